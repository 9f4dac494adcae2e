/*
 * Settles a rewarded video once it has ended. The request's type chooses what `grant` credits and
 * how the announcement begins. The profile is saved before anything is shown, so the credit does
 * not wait for the player to close the announcement. Closing it, or having none to show, leads to
 * the same function, which calls the requester back.
 */
#include "game/meta/DorvAds.h"

#include "game/Locale.h"
#include "game/Registry.h"
#include "game/meta/LifeRules.h"
#include "kiln/core/Callbacks.h"
#include "kiln/utils/KlnU.h"

namespace game {
namespace {

std::string youGot(const std::string& what) {
    return Locale::text(YOU_GOT) + what + ".\n\n";
}

/// Returns the announcement's first paragraph, which names what was really granted, or nothing when nothing could be.
std::optional<std::string> grant(const std::string& type) {
    if (type == DorvAds::ADD_COINS) {
        player().totalCoins = KlnU::addCapped(player().totalCoins, Registry::REWARDED_ADD_COINS);
        return youGot(std::to_string(Registry::REWARDED_ADD_COINS) + " " + Locale::text(COINS));
    }
    if (type == DorvAds::ADD_LIFE) {
        // The lives may have filled up while the video played.
        if (!LifeRules::addRewardedLife())
            return std::nullopt;
        return youGot("1 " + Locale::text(LIFE));
    }
    // Nothing is credited for these two, nor for the daily card: only the text is made here.
    if (type == DorvAds::ADD_MOVES || type == DorvAds::ADD_SECONDS)
        return youGot(Locale::text(type == DorvAds::ADD_MOVES ? MORE_MOVES : MORE_TIME));
    // An unknown type gives an empty text and not `nullopt`, so it is still announced, with the
    // closing words alone.
    return type == DorvAds::ADD_DAILY_CARD ? Locale::text(DR_EXTRA_FLIP) + "\n\n" : "";
}

} // namespace

void DorvAds::displayRewardedPopup() {
    const KlnRewardedObj& request = _rewardedObj.value();
    const std::optional<std::string> granted = grant(request.rewardedType);
    saveProfile();
    // Holds its own copy of the callback, because it may run long after this method has returned
    // and must not rely on `request` still being there.
    std::function<void()> onClosed = [this, callback = request.rewardedCB] {
        cacheRewarded();
        callIfSet(callback);
    };
    if (announce && granted)
        announce(Locale::text(REWARD_WATCHED), *granted + Locale::text(GREAT), std::move(onClosed));
    else
        onClosed();
}

void DorvAds::displayRewardedCanceledPopup() {
    callIfSet(_rewardedObj.value().rewardedCanceledCB);
}

} // namespace game
