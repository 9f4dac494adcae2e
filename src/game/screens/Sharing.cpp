/*
 * Composes the pictures that players share and hands them to the platform's share sheet. A Poster
 * draws a symbol from the art as the background, fills the text slots common to both kinds of
 * picture, and then lets each builder add its own slots. Positions, sizes and colours come from
 * the slots in the art, so the code only names them.
 */
#include "game/screens/Sharing.h"

#include "game/Assets.h"
#include "game/Locale.h"
#include "game/hud/kit/Pictures.h"
#include "kiln/text/KlnText.h"
#include "kiln/utils/KlnU.h"
#include "platform/Runtime.h"
#include "platform/services/Services.h"

namespace game {
namespace {

constexpr Argb PAPER = 0xFFFFFFFF;

/// A share symbol, with its slots being filled.
class Poster {
public:
    Poster(std::string_view symbol, int score)
        : _art(runtime().art().symbol(symbol)),
          _picture(static_cast<int>(_art.width), static_cast<int>(_art.height), PAPER) {
        _picture.draw(runtime().art().rasterise(symbol, 1, 1));
        write("txtTitle", Locale::text(GAME_TITLE));
        // The same number goes into two slots, the shadow first so that the score itself is drawn
        // over it.
        write("txtScoreShadow", KlnU::getComaFormat(score));
        write("txtScore", KlnU::getComaFormat(score));
        write("txtComment", Locale::text(SHARE_COMMENT));
    }

    void write(const std::string& slotName, const std::string& text) {
        // A slot name that the symbol lacks makes at() throw, so the names here must match the
        // art.
        const ArtSlot& slot = _art.slots.at(slotName);
        const KlnText label(text, {.font = Assets::Monof,
                                   .size = inUnits(slot.fontSize),
                                   .color = slot.color,
                                   .width = static_cast<int>(slot.box.width),
                                   .height = static_cast<int>(slot.box.height),
                                   .fixedWidth = true,
                                   .fixedHeight = true});
        label.drawInto(_picture, Matrix::translation(slot.box.topLeft()));
    }

    void stamp(const std::string& slotName, std::string_view symbol, int frame) {
        _picture.drawAt(runtime().art().rasterise(symbol, frame, 1), _art.slots.at(slotName).box.topLeft());
    }

    // The reference is valid only as long as the poster, so the builders return their picture by
    // value.
    const Bitmap& picture() const { return _picture; }

private:
    // Must stay declared before _picture, whose initialiser reads the width and height from it:
    // members are initialised in order of declaration.
    const ArtSymbol& _art;
    Bitmap _picture;
};

} // namespace

Bitmap levelSharePicture(int iLevel, int score, int nbStars) {
    Poster poster("SharedPicFromLevel", score);
    poster.write("txtLevel", levelTitle(iLevel));
    // Frame 1 is for no stars, so three stars use frame 4.
    poster.stamp("stars", "SharedStars", nbStars + 1);
    return poster.picture();
}

Bitmap gameModeSharePicture(GameType gameType, int score) {
    Poster poster("SharedPicFromFarming", score);
    poster.write("txtGameMode", Locale::text(gameType == GameType::Chrono ? SHARE_MODE_TIME : SHARE_MODE_HITS));
    return poster.picture();
}

void sharePicture(const Bitmap& picture) {
    const Services& services = runtime().services();
    // Permission is requested only while the player has not decided yet. The call to share follows
    // in every case.
    if (services.shareSheet->storagePermission() == Permission::NotDetermined)
        services.shareSheet->requestStoragePermission();
    services.shareSheet->share(services.phoneSettings().storeLink, picture);
}

} // namespace game
