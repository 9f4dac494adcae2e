/*
 * Checks how KlnSave moves a profile between a game's fields and its store, and what the player is
 * told when that fails. Most of the work follows one order: bind a store, register the profile,
 * register its items, then change fields and save. Tests of a single run use a memory store whose
 * outcome they set, while tests across runs put a new FileStorage on a temporary folder for each
 * start. The fixture gathers notices, outcomes and log lines, and tests that loop clear the
 * notices after each round.
 */
#include "kiln/save/KlnSave.h"
#include "harness/TempFolder.h"
#include "platform/core/Json.h"
#include "platform/store/FileStorage.h"
#include "platform/store/StoreFile.h"
#include "support/FaultyDisk.h"
#include "support/LogCapture.h"
#include "support/RuntimeTest.h"

#include <gmock/gmock.h>

using namespace kiln;
using namespace testing;
using Outcome = harness::MemoryStore::Outcome;

namespace {

// A profile with one field of each kind the tests need. The fields are bound to the members
// themselves, so a plain assignment such as hero.coins = 1 shows in what is saved later, and set()
// writes to the members.
struct Hero : KlnSaveProfile {
    int coins = 100;
    bool isNew = true;
    double time = 0;
    std::string title = "page";
    std::optional<std::string> motto;
    std::array<int, 3> slots{7, 8, 9};
    ItemContainer levels;

    Hero() : KlnSaveProfile("hero") {
        // The 1 after slots is the first index on offer: slot1 and slot2 stand for slots[1] and
        // slots[2], while slots[0] is never saved and slot0 is an unknown name.
        bindFields({
            {"coins", coins},
            {"isNew", isNew},
            {"time", time},
            {"title", title},
            {"motto", motto},
            {"slot", slots, 1},
            {"levels", levels},
            {"quest", nullptr},
        });
    }
};

class KlnSaveTest : public RuntimeTest {
protected:
    KlnSaveTest() {
        save.noticed.connect(listener, [this](SaveNotice notice) { notices.push_back(notice); });
    }

    /// What a game does at start-up.
    bool load(Hero& profile) {
        const bool isBound = save.bind("Game");
        save.registerProfile(profile);
        // Containers are skipped here because their entries are registered one by one, as level_0
        // is below.
        for (const auto& [name, field] : profile.fields())
            if (field.isScalar())
                save.registerItem(name);
        save.registerItem("level_0", "levels", -1);
        return isBound;
    }

    KlnSave::Completion noteOutcome() {
        return [this](bool hasSucceeded) { outcomes.push_back(hasSucceeded); };
    }

    // The same store that bind("Game") opens, so a test can fill it before loading and look into
    // it after saving.
    harness::MemoryStore& store = recorders.storage->store("Game");
    LogCapture output;
    Hero hero;
    KlnSave save;
    std::vector<bool> outcomes;
    Owner listener;
    std::vector<SaveNotice> notices;
};

TEST_F(KlnSaveTest, AProfileOffersItsFieldsByName) {
    hero.set("slot2", 5);
    hero.set("levels.level_3", 2);
    hero.set("motto", "onward");
    EXPECT_EQ(hero.toJson(), R"({"name": "hero", "coins": 100, "isNew": true, "time": 0, "title": "page",
        "motto": "onward", "slot1": 8, "slot2": 5, "levels": {"level_3": 2}, "quest": null})"_json);
    EXPECT_EQ(hero.get("levels.level_3"), 2);
    EXPECT_EQ(hero.get("levels.level_4"), nullptr);

    const Json before = hero.toJson();
    // The last entry holds a good value beside a bad one. The container must be refused as a
    // whole, without keeping "a", which the comparison with the earlier JSON proves.
    const std::pair<const char*, Json> refused[] = {
        {"slot0", 1}, {"coins", "1"}, {"coins.a", 1}, {"levels.a", true}, {"levels", {{"a", 1}, {"b", "2"}}}};
    for (const auto& [path, value] : refused)
        EXPECT_THROW(hero.set(path, value), std::invalid_argument) << path;
    EXPECT_EQ(hero.toJson(), before);
}

TEST_F(KlnSaveTest, AStoredValueBeatsTheDefaultOnlyIfItFits) {
    struct Case {
        const char* field;
        const char* stored;
        Json fallback;
        Json expected;
    };
    // A null fallback leaves the profile's own default in place, so coins ends at 100 and not at
    // 5. A fraction is cut to fit an int, but 2147483648, one above the largest int, is refused
    // and not clamped.
    const Case cases[] = {
        {"coins", "0", 5, 0},
        {"isNew", "false", true, false},
        {"title", R"("")", "x", ""},
        {"coins", "3.9", 5, 3},
        {"time", "1741338000000", 5, 1741338000000.0},
        {"coins", "-2147483648", 5, -2147483648},
        {"coins", "2147483648", 5, 5},
        {"coins", "-1e300", 5, 5},
        {"coins", "null", 5, 5},
        {"coins", "null", nullptr, 100},
        {"coins", R"("12")", 5, 5},
        {"coins", "true", nullptr, 100},
        {"isNew", "0", nullptr, true},
        {"title", "[]", "x", "x"},
        {"motto", "4", nullptr, nullptr},
        {"motto", "null", "x", "x"},
    };
    for (const Case& test : cases) {
        // Replaces the whole record, so nothing from the case before can answer for this field.
        store.data()["hero"] = {{test.field, Json::parse(test.stored)}};
        Hero profile;
        save.bind("Game");
        save.registerProfile(profile);
        save.registerItem(test.field, "", test.fallback);
        EXPECT_EQ(profile.get(test.field), test.expected) << test.field << " = " << test.stored;
    }
}

TEST_F(KlnSaveTest, RegisteringFillsTheRecordWithoutFlushing) {
    // No record, a record that is not an object, and a container that is not one: registering has
    // to make each of them usable in memory.
    for (const char* stored : {"{}", R"({"hero": 3})", R"({"hero": {"levels": [1]}})"}) {
        store.preload(stored);
        load(hero);
        save.registerItem("level_0", "levels", 3);
        EXPECT_EQ(hero.levels.at("level_0"), -1) << "the first default stays";
        EXPECT_EQ(save.data()->at("hero").at("coins"), 100);
    }
    EXPECT_EQ(store.nbFlushes, 0);
}

TEST_F(KlnSaveTest, SaveAllReplacesTheRecordWhichThenFollowsTheProfile) {
    store.preload(R"({"other": 1, "hero": {"gone": 1, "levels": {"level_0": 2, "level_40": 3}}})");
    load(hero);
    save.saveAll();
    // The record is replaced and not merged: "gone" is no field and level_40 was never registered,
    // so both disappear, while the neighbour "other" stays.
    EXPECT_EQ(store.saved(), Json({{"other", 1}, {"hero", hero.toJson()}}));
    EXPECT_EQ(hero.levels, (ItemContainer{{"level_0", 2}}));

    hero.coins = 1;
    // Registering again must not bring back the stored 100 or the default 50 over a value the game
    // has changed; motto, still without a value, does take its default.
    save.registerItem("coins", "", 50);
    save.registerItem("motto", "", "onward");
    EXPECT_EQ(hero.coins, 1);
    EXPECT_EQ(hero.motto, "onward");
    hero.coins = 2;
    // After saveAll the record follows the profile, so a flush alone is enough to write the new
    // coins.
    save.flush();
    EXPECT_EQ(store.saved()["hero"]["coins"], 2);

    EXPECT_TRUE(save.erase());
    // A flush after erasing must not write the profile back, though the hero in memory keeps its
    // values.
    save.flush();
    EXPECT_EQ(store.saved(), Json::object());
    EXPECT_EQ(hero.coins, 2);
}

TEST_F(KlnSaveTest, AStoredNameCannotMoveTheRecordOutOfTheNextRunsReach) {
    // If the stored name were taken over, saveAll would write under "stranger", and the next run,
    // which looks for "hero", would find nothing.
    store.preload(R"({"hero": {"name": "stranger", "title": "knight"}})");
    load(hero);
    hero.coins = 1;
    save.saveAll();
    Hero next;
    load(next);
    EXPECT_EQ(next.coins, 1);
    EXPECT_EQ(next.title, "knight");
}

TEST_F(KlnSaveTest, AStoredProfileThatDoesNotLoadWholeIsKeptAside) {
    // The flag tells whether the stored text is set aside. Nothing stored, a missing item or an
    // unknown extra one is no reason; a value of the wrong type is, and so is a store with other
    // content but no hero.
    const std::pair<const char*, bool> cases[] = {
        {"{}", false},
        {R"({"hero": null})", false},
        {R"({"hero": {"coins": 3, "levels": {"level_0": 1}}})", false},
        {R"({"hero": {"coins": 3, "newer": [1], "levels": {"level_0": 1, "level_999": 2}}})", false},
        {R"({"other": {}, "hero": {"coins": 3}})", false},
        {R"({"hezo": {"coins": 3}})", true},
        {R"({"hero": 3})", true},
        {R"({"hero": {"coins": "3"}})", true},
        {R"({"hero": {"levels": [1]}})", true},
        {R"({"hero": {"levels": {"level_0": "1"}}})", true},
    };
    for (const auto& [stored, isKept] : cases) {
        // The stored text doubles as the store's name, which gives each case a store of its own.
        harness::MemoryStore& next = recorders.storage->store(stored);
        next.preload(stored);
        Hero profile;
        save.bind(stored);
        save.registerProfile(profile);
        save.registerItem("coins");
        save.registerItem("level_0", "levels", -1);
        EXPECT_EQ(next.isSetAsideAsUnfit, isKept) << stored;
        EXPECT_EQ(notices.size(), isKept ? 1 : 0) << stored;
        notices.clear();
    }
}

TEST_F(KlnSaveTest, AStoredProfileThatDoesNotFitIsKeptAsideAcrossRuns) {
    const harness::TempFolder folder;
    runtime.services().storage = std::make_shared<FileStorage>(folder.path());
    Hero first;
    load(first);
    first.coins = 7;
    first.title = "knight";
    save.saveAll();
    const Json stored = Json::parse(readFile(folder / "Game.json"));
    Json newer = stored;
    newer["hero"]["coins"] = "seven";
    // Written through the storage, so the file is well formed and only the type of coins is wrong.
    runtime.services().storage->open("Game")->data() = newer;
    runtime.services().storage->open("Game")->flush(0);
    // The copy gets the same bytes, since an older copy that fits would be preferred and hide what
    // is tested here.
    writeFile(folder / "Game.json.bak", readFile(folder / "Game.json"));
    const std::string newerBytes = readFile(folder / "Game.json");

    for (int run = 0; run < 3; ++run) {
        runtime.services().storage = std::make_shared<FileStorage>(folder.path());
        Hero next;
        load(next);
        EXPECT_EQ(next.title, "knight") << run;
        EXPECT_EQ(next.coins, 100) << run;
        save.saveAll();
        // The first run sets the file aside and saves a record that fits, so later runs have
        // nothing to tell.
        EXPECT_EQ(notices.size(), run == 0 ? 1 : 0) << run;
        notices.clear();
    }
    // The kept file must match byte for byte, and a second one would mean that a later run set
    // something aside again.
    EXPECT_EQ(readFile(folder / "Game.json.unfit-1"), newerBytes);
    EXPECT_FALSE(std::filesystem::exists(folder / "Game.json.unfit-2"));
}

TEST_F(KlnSaveTest, WhatDoesNotFitOrIsDamagedGivesWayToACopyThatFitsWholeAndHoldsProgress) {
    const std::string good = R"({"hero":{"coins":4242,"levels":{"level_0":3}}})";
    const std::string unfit = R"({"hero":{"coins":"many","title":"knight"}})";
    struct Case {
        std::string main;
        /// Nothing: no copy.
        std::optional<std::string> copy;
        int coins;
        std::string title;
        std::vector<SaveNotice> notices;
    };
    const std::vector<SaveNotice> setAside = {SaveNotice::SetAside};
    const std::vector<SaveNotice> afresh = {SaveNotice::StartedAfresh};
    // A copy that fits whole and holds progress beats a main file that does not fit. If neither
    // fits, the main file's good parts are used, and if the main file is damaged, the copy's. The
    // two are never mixed: beside the squire copy, coins is 100 and not the 3 of the main file.
    // Starting afresh is left for damage without a copy that has anything of the hero.
    const Case cases[] = {
        {withCheck(R"({"hero":"x"})"), withCheck(good), 4242, "page", setAside},
        {withCheck(unfit), withCheck(good), 4242, "page", setAside},
        {withCheck(R"({"tool":{"size":3}})"), withCheck(good), 4242, "page", setAside},
        {withCheck(unfit), std::nullopt, 100, "knight", setAside},
        {withCheck(unfit), "{}", 100, "knight", setAside},
        {withCheck(unfit), withCheck("{}"), 100, "knight", setAside},
        {withCheck(R"({"hero":{"coins":3,"isNew":"no"}})"), withCheck(R"({"hero":{"title":"squire"}})"), 100, "squire",
         setAside},
        {withCheck(unfit), withCheck(R"({"hero":{"coins":"few","title":"squire"}})"), 100, "knight", setAside},
        {"damaged", withCheck(unfit), 100, "knight", setAside},
        {"damaged", withCheck(good), 4242, "page", {}},
        {"damaged", "{}", 100, "page", afresh},
        {"damaged", withCheck("{}"), 100, "page", afresh},
        {"damaged", withCheck(R"({"tool":{"size":3}})"), 100, "page", afresh},
        {"damaged", withCheck(R"({"hero":"x"})"), 100, "page", afresh},
    };
    // What one start shows, the next shows too, whether or not the first saved anything.
    for (const bool isSavedBetween : {true, false})
        for (const Case& test : cases) {
            const harness::TempFolder folder;
            writeFile(folder / "Game.json", test.main);
            if (test.copy)
                writeFile(folder / "Game.json.bak", *test.copy);
            const std::string what =
                test.main + " beside " + test.copy.value_or("nothing") + (isSavedBetween ? ", saved" : ", not saved");
            // The second run opens the same folder with new objects, as a restart would.
            for (int run = 0; run < 2; ++run) {
                runtime.services().storage = std::make_shared<FileStorage>(folder.path());
                Hero profile;
                save.bind("Game");
                save.registerProfile(profile);
                // As a game stamps its first run, once the profile is registered and before its items are.
                profile.time = 7;
                for (const auto& [name, field] : profile.fields())
                    if (field.isScalar())
                        save.registerItem(name);
                save.registerItem("level_0", "levels", -1);
                if (isSavedBetween)
                    save.saveAll();
                EXPECT_EQ(profile.coins, test.coins) << what << ", run " << run;
                EXPECT_EQ(profile.title, test.title) << what << ", run " << run;
                EXPECT_EQ(profile.time, 7) << what << ", run " << run;
                // In the rounds without a save this holds only if the first run has already left
                // its choice on disk.
                EXPECT_EQ(notices, run == 0 ? test.notices : std::vector<SaveNotice>()) << what << ", run " << run;
                notices.clear();
            }
            if (test.notices == setAside) {
                // The file set aside is the one that did not fit: the copy when the main file was
                // damaged, otherwise the main file.
                EXPECT_EQ(readFile(folder / "Game.json.unfit-1"), test.main == "damaged" ? *test.copy : test.main)
                    << what;
            }
        }
}

TEST_F(KlnSaveTest, WhatCannotBeReadNowIsToldAndLoadsAtALaterRun) {
    const std::string good = withCheck(R"({"hero":{"coins":4242,"title":"knight"}})");
    struct Case {
        const char* what;
        std::string main;
        std::function<void(FaultyDisk&, const std::filesystem::path&)> fail;
        std::vector<SaveNotice> notices;
    };
    // In each case a good copy exists but cannot be reached for now, so the game must not treat
    // the player as new.
    const Case cases[] = {
        {"both files",
         good,
         [](FaultyDisk& disk, const auto& folder) {
             disk.unreadable = {folder / "Game.json", folder / "Game.json.bak"};
         },
         {SaveNotice::CannotRead}},
        {"the folder", good, [](FaultyDisk& disk, const auto&) { disk.isFolderShut = true; }, {SaveNotice::CannotRead}},
        {"the copy, beside damage",
         "damaged",
         [](FaultyDisk& disk, const auto& folder) { disk.unreadable = {folder / "Game.json.bak"}; },
         {SaveNotice::CannotRead}},
    };
    for (const Case& test : cases) {
        const harness::TempFolder folder;
        writeFile(folder / "Game.json", test.main);
        writeFile(folder / "Game.json.bak", good);
        const auto disk = std::make_shared<FaultyDisk>();
        test.fail(*disk, folder.path());
        runtime.services().storage = std::make_shared<FileStorage>(folder.path(), disk);
        Hero first;
        EXPECT_TRUE(load(first)) << test.what;
        EXPECT_EQ(first.coins, 100) << test.what;
        // Saving has to fail here, as it would put the defaults of this run over progress that is
        // merely out of reach.
        EXPECT_FALSE(save.saveAll()) << test.what;
        EXPECT_FALSE(save.erase()) << test.what;
        EXPECT_EQ(notices, test.notices) << test.what << ": nothing more when a save fails";
        EXPECT_EQ(readFile(folder / "Game.json.bak"), good) << test.what;
        notices.clear();

        // The new storage works without the faulty disk, as if the trouble had passed by the next
        // start.
        runtime.services().storage = std::make_shared<FileStorage>(folder.path());
        Hero later;
        load(later);
        EXPECT_EQ(later.coins, 4242) << test.what;
        EXPECT_EQ(later.title, "knight") << test.what;
        EXPECT_THAT(notices, IsEmpty()) << test.what;
        notices.clear();
    }
}

TEST_F(KlnSaveTest, AStoreThatStartedAfreshIsToldOnce) {
    store.found.isFileDamaged = true;
    load(hero);
    // Neither loading again nor a save in between may repeat the notice.
    load(hero);
    save.saveAll();
    load(hero);
    EXPECT_THAT(notices, ElementsAre(SaveNotice::StartedAfresh));
}

TEST_F(KlnSaveTest, WithoutAStoreTheGameGoesOnAndThePlayerIsToldOnce) {
    recorders.storage->canOpen = false;
    EXPECT_FALSE(load(hero));
    // Items still get their defaults without a store, so the game can run on them.
    EXPECT_EQ(hero.levels.at("level_0"), -1);
    save.saveAll();
    save.saveAll();
    EXPECT_THAT(output.lines, ElementsAre(AllOf(HasSubstr("not being saved"), HasSubstr("Cannot open Game"))));
    EXPECT_THAT(notices, ElementsAre(SaveNotice::NotSaved));
    EXPECT_FALSE(save.erase());
    // A refused close returns false and leaves its callback uncalled.
    EXPECT_FALSE(save.close(0, noteOutcome()));
    EXPECT_THAT(outcomes, IsEmpty());

    recorders.storage->canOpen = true;
    load(hero);
    save.saveAll();
    EXPECT_EQ(save.name(), "Game") << "the refused close is forgotten";
}

TEST_F(KlnSaveTest, AFailedWriteIsToldOnceUntilAWriteHasWorked) {
    load(hero);
    store.outcome = Outcome::Failure;
    hero.coins = 1;
    save.saveAll();
    // Unlike a refused close, a failed flush does call back, with false. Together with the saves
    // around it, it still makes a single log line and a single notice.
    EXPECT_FALSE(save.flush(0, noteOutcome()));
    EXPECT_FALSE(save.erase());
    EXPECT_THAT(outcomes, ElementsAre(false));
    EXPECT_THAT(output.lines, ElementsAre(HasSubstr("not being saved")));
    store.outcome = Outcome::Success;
    // A write that works rearms the notice, which is why the later failure is told again.
    save.saveAll();
    EXPECT_EQ(store.saved()["hero"]["coins"], 1);
    EXPECT_THAT(notices, ElementsAre(SaveNotice::NotSaved));

    store.outcome = Outcome::Pending;
    save.saveAll();
    // A write that fails after it was pending counts like one that fails at once.
    store.settle(false);
    save.saveAll();
    EXPECT_THAT(notices, ElementsAre(SaveNotice::NotSaved, SaveNotice::NotSaved));
}

TEST_F(KlnSaveTest, APendingWriteReportsOnceToTheLatestCallback) {
    load(hero);
    store.outcome = Outcome::Pending;
    // This callback hears false while the write is pending. The next flush takes its place, so the
    // later success must not reach it, or its check would fail.
    save.flush(0, [](bool hasSucceeded) { EXPECT_FALSE(hasSucceeded); });
    EXPECT_FALSE(save.flush(0, noteOutcome()));
    store.settle(true);
    // Settling a second time must not report again.
    store.settle(true);
    EXPECT_THAT(outcomes, ElementsAre(false, true));
    EXPECT_THAT(output.lines, IsEmpty());

    save.close(0, noteOutcome());
    EXPECT_EQ(save.data(), nullptr);
    // Closing has reported false for the pending write and dropped the store, so the success that
    // comes now is told to nobody. The profile stays registered.
    store.settle(true);
    EXPECT_THAT(outcomes, ElementsAre(false, true, false));
    EXPECT_EQ(save.getProfile(), &hero);
}

TEST_F(KlnSaveTest, MisuseThrows) {
    // No profile is registered yet, which is an error in the calling code and not a state to
    // recover from.
    EXPECT_THAT([this] { save.registerItem("coins"); },
                ThrowsMessage<std::logic_error>("KlnSave::_profile can not be null"));
    load(hero);
    EXPECT_THROW(save.registerItem("a", "noSuchContainer", 0), std::invalid_argument);
    EXPECT_THROW(save.registerItem("noSuchField"), std::invalid_argument);
}

TEST_F(KlnSaveTest, AnyStoredBytesGiveAProfileThatSavesAndLoadsAgain) {
    constexpr std::string_view TELLING_BYTES = "{}[]\",:-.e0199";
    // Close to the largest int, 2147483647, so a single inserted digit can push the number out of
    // range.
    hero.levels["level_0"] = 2000000000;
    const std::string sound = Json({{"hero", hero.toJson()}}).dump();
    Random random(1);
    for (int round = 0; round < 300; ++round) {
        std::string bytes = sound;
        // Three rounds in four use a character that means something in JSON, as random bytes alone
        // would seldom reach beyond the parser.
        const char byte = round % 4 ? TELLING_BYTES[random.below(TELLING_BYTES.size())] : char(random.below(256));
        // Replaces up to two bytes with up to two copies of the chosen one, which covers deleting,
        // inserting and overwriting.
        bytes.replace(random.below(bytes.size()), random.below(3), random.below(3), byte);

        const harness::TempFolder folder;
        writeFile(folder / "Game.json", bytes);
        std::array<Hero, 2> runs;
        for (Hero& profile : runs) {
            runtime.services().storage = std::make_shared<FileStorage>(folder.path());
            ASSERT_TRUE(load(profile)) << bytes;
            save.saveAll();
        }
        // Whatever the first run made of the bytes, the second must load exactly that from the
        // first one's save.
        EXPECT_EQ(runs[0].toJson(), runs[1].toJson()) << bytes;
    }
}

} // namespace
