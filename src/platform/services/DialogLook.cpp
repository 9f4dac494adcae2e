/*
 * Finds the words for the platform's own dialogs. A phrase is looked up in the program's custom
 * wording first, then in a built-in table, where the language code chooses between French and
 * English.
 */
#include "platform/services/DialogLook.h"

#include "platform/core/Strings.h"

namespace platform {
namespace {

struct Translations {
    const char* english;
    const char* french;
};

// Every Phrase needs an entry, since text() looks it up with at(), which throws for a missing one.
// The no-break spaces keep French punctuation on the same line as the word before it.
const std::map<Phrase, Translations> BUILT_IN_WORDING = {
    {Phrase::Ok, {"OK", "OK"}},
    {Phrase::AdBadge, {"Ad", "Pub"}},
    {Phrase::AdHeadline, {"Take a breather!", "Une petite pause\u00A0!"}},
    {Phrase::AdSlogan,
     {"Enjoying the game? Tell a friend!", "Le jeu vous plaît\u00A0? Parlez-en autour de vous\u00A0!"}},
    {Phrase::AdTapToContinue, {"Tap to continue", "Touchez pour continuer"}},
    {Phrase::AdRewardHeadline, {"Your reward is on its way!", "Votre récompense arrive\u00A0!"}},
    {Phrase::AdRewardHint, {"Watch to the end to collect it.", "Regardez jusqu’au bout pour la recevoir."}},
    {Phrase::PermissionTitle, {"Allow notifications?", "Autoriser les notifications\u00A0?"}},
    {Phrase::PermissionQuestion,
     {"The game would like to send you reminders while it runs in the background.",
      "Le jeu souhaite vous envoyer des rappels lorsqu’il est en arrière-plan."}},
    {Phrase::PermissionAllow, {"Allow", "Autoriser"}},
    {Phrase::PermissionDeny, {"Don’t allow", "Refuser"}},
    {Phrase::ShareTitle, {"Ready to share", "Prêt à partager"}},
    {Phrase::SharePictureSaved, {"Your picture is saved here:", "Votre image est enregistrée ici\u00A0:"}},
    {Phrase::ShareLinkCopied, {"The link is on the clipboard.", "Le lien est dans le presse-papiers."}},
    {Phrase::ShareFailed, {"The picture could not be saved.", "L’image n’a pas pu être enregistrée."}},
    {Phrase::FailureTitle, {"Sorry!", "Désolé\u00A0!"}},
    {Phrase::AddressFailed,
     {"This page cannot be opened on this computer.", "Cette page ne peut pas être ouverte sur cet ordinateur."}},
    {Phrase::PrivacyTitle, {"Your privacy", "Votre vie privée"}},
};

} // namespace

bool DialogLook::isFrench() const {
    // Lowered first, so "fr", "FR" and "fr-CA" all match; an empty code gives English.
    return toLower(languageCode).find("fr") != std::string::npos;
}

std::string DialogLook::text(Phrase phrase) const {
    // Custom wording wins in either language, and even an empty text counts as a replacement.
    if (const auto custom = wording.find(phrase); custom != wording.end())
        return custom->second;
    const Translations& builtIn = BUILT_IN_WORDING.at(phrase);
    return isFrench() ? builtIn.french : builtIn.english;
}

} // namespace platform
