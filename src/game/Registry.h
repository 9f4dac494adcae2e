#pragma once

#include "game/meta/Player.h"
#include "kiln/save/KlnSave.h"

#include <memory>
#include <string_view>
#include <vector>

namespace platform {
class Picture;
} // namespace platform

namespace kiln {
class KlnCSV;
}

namespace game {

class DorvAds;

/// The state of this run, none of it saved, and every number that tunes the game.
class Registry {
public:
    Registry() = delete;

    static inline std::shared_ptr<Player> player;
    static inline std::shared_ptr<DorvAds> dorvAds;
    static inline std::shared_ptr<KlnCSV> csvLevels;
    /// The highest level number. Levels count from 0, so there is one more than this.
    static inline int nbLevels = 0;
    /// The landscape behind every screen.
    static inline std::shared_ptr<Picture> globalBG;
    /// What the save of this run has to tell the player, whichever save `openProfile` made last. Listen before calling
    /// it: the store may have news as soon as it is opened.
    static inline Signal<SaveNotice> saveNoticed;

    static inline int nbStarsTotal = 0;
    static inline std::vector<int> nbStarsInWorld;
    /// Play screens opened, and games won since the last interstitial: they pace the ads and the rating prompt.
    static inline int cumulatedPlays = 0;
    static inline int cumulatedGames = 0;
    static inline int cumulatedWins = 0;
    /// Of the game last played.
    static inline int nbTilesKilledForSession = 0;
    static inline int nbCombosForSession = 0;
    /// The first level had never been won at start-up.
    static inline bool isFirstSession = false;
    /// Switches for trying boards out at a desk; set them from a debugger.
    static inline bool isControlDown = false;
    static inline bool isShiftDown = false;

    /// Makes the profile and the save, binds them to the store and loads them.
    static void openProfile();
    /// Reads the level table and fills the profile, which must be registered with the save, from the store. Whatever is
    /// stored out of range is put right. Nothing is written to the device.
    static void loadLocalSave();
    /// Back to the state before start-up.
    static void reset();

    // Prices, in coins.
    static constexpr int PRICE_LIFE_REFILL = 250;
    static constexpr int CHANGE_DECK_PRICE = 20;
    static constexpr int GAME_MODES_CHRONO_HITS_PRICE = 1200;
    static constexpr int removeAdPrice = 10000;
    /// By combo id.
    static constexpr std::array comboPrices = {0, 0, 500, 200, 300, 400, 500, 1000};
    /// By list position.
    static constexpr std::array skinPrices = {0, 800, 800, 800, 800, 800, 800};
    /// Three packs for each booster type in turn.
    static constexpr std::array packPrices = {100, 280, 500, 100, 280, 500, 100, 280, 500};
    static constexpr std::array packQuantities = {1, 3, 6, 1, 3, 6, 1, 3, 6};

    // Rewards. The chests' maxima are excluded.
    static constexpr int REWARDED_ADD_COINS = 10;
    static constexpr int REWARDED_ADD_HITS = 5;
    static constexpr int MIN_COINS_CHEST_LEVELS = 5;
    static constexpr int MAX_COINS_CHEST_LEVELS = 10;
    static constexpr int MIN_COINS_CHEST_STARS = 5;
    static constexpr int MAX_COINS_CHEST_STARS = 10;
    /// The cards of the daily gift and of the chests, and how much each holds.
    static constexpr std::array<std::string_view, 6> DR_TYPES = {"coinsSmall",    "coinsMedium", "coinsBig",
                                                                 "boosterDelOne", "boosterLine", "boosterOneColor"};
    static constexpr std::array DR_QTIES = {5, 10, 15, 1, 1, 1};

    // Waits, in minutes.
    static constexpr int LIFE_TIME = 20;
    static constexpr int DAILY_REWARDS_TIME = 1440;
    static constexpr int FREE_CHANGE_TIME = 60;
    /// In seconds.
    static constexpr int TWO_DAYS_REMINDER = 172800;

    // Pacing.
    static constexpr int MAX_NB_LIVES = 5;
    static constexpr int nbLevelsPerWorld = 25;
    static constexpr std::array NB_STARS_REQUIRED_FOR_WORLD = {0, 65, 130, 200};
    static constexpr int STAR_REQ_FOR_CHEST = 20;
    static constexpr int LEVEL_PACE_FOR_CHEST = 10;
    static constexpr int LEVEL_PACE_FOR_BG = 10;
    /// Only later levels show interstitials.
    static constexpr int LEVEL_FOR_INTERSTITIALS = 6;
    static constexpr int REQ_NB_GAMES_FOR_RATING = 1;
    static constexpr int REQ_TOTAL_GAMES_FOR_RATING = 1;
    static constexpr int GAME_MODE_NB_MOVES = 30;
    static constexpr int GAME_MODE_NB_SECONDS = 30;

    // The kinds of reminder.
    static constexpr std::string_view NOTIFICATION_48 = "NOTIFICATION_48";
    static constexpr std::string_view NOTIFICATION_GIFT = "NOTIFICATION_GIFT";
    static constexpr std::string_view NOTIFICATION_LIVES = "NOTIFICATION_LIVES";

    // Reserved: no rule consults these, so changing them changes nothing.
    static constexpr int COINS_FOR_0_STAR = 0;
    static constexpr int COINS_FOR_1_STAR = 5;
    static constexpr int COINS_FOR_2_STARS = 10;
    static constexpr int COINS_FOR_3_STARS = 15;
    static constexpr int LEVEL_1ST_CHEST = 10;
    static constexpr int LEVEL_2ND_CHEST = 25;
    static constexpr int COINS_1ST_CHEST = 30;
    static constexpr int COINS_2ND_CHEST = 50;
    static constexpr int WORLD_COINS_100 = 100;
    static constexpr int GAME_MODE_HIT_PRICE = 1500;
    static constexpr int GAME_MODE_CHRONO_PRICE = 1200;
    static constexpr int PRICE_ADD_HITS = 75;
    static constexpr int REWARDED_ADD_TIME = 5;
    static constexpr int REQ_WINS_FOR_AD = 1;
    static constexpr std::string_view debugLog{};
    static constexpr bool firstWorldOpening = true;
    static constexpr bool isAdLaunched = false;
    static constexpr int adWidth = -1;
    static constexpr int adHeight = -1;
    static constexpr std::array<std::string_view, 5> color = {"blue", "green", "purple", "red", "yellow"};
};

inline Player& player() {
    return *Registry::player;
}

/// Writes the whole profile to the device. Whoever changes the profile calls this; it never saves itself. True when
/// it has been written.
bool saveProfile();

} // namespace game
