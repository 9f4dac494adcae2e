/*
 * Saves, breaks, damages and reopens a store on disk, and checks that the saved coins survive.
 * Each save goes to a copy and then to the file; on opening, the copy stands in for a file that is
 * missing, damaged or unreadable. Every open() builds a new FileStorage, so savedCoins() sees what
 * a next run would. FaultyDisk counts the steps taken on the disk, and breakStep picks the one
 * that fails, counted from the moment of the call. The last tests turn to the lock that DataFolder
 * holds.
 */
#include "harness/TempFolder.h"
#include "platform/core/FileSet.h"
#include "platform/core/Json.h"
#include "platform/store/DataFolder.h"
#include "platform/store/FileStorage.h"
#include "platform/store/StoreFile.h"
#include "support/FaultyDisk.h"
#include "support/LogCapture.h"
#include "support/SavedProgress.h"

#include <gmock/gmock.h>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <functional>
#include <set>

using namespace platform;
using namespace testing;
namespace fs = std::filesystem;

namespace {

class StoreTest : public Test {
protected:
    /// The copy's write, sync and rename, the same for the file, and the folder's sync.
    static constexpr int NB_STEPS = 7;

    /// As a new run of the program does.
    std::shared_ptr<Store> open() { return FileStorage(folder.path(), disk).open("Game"); }

    static void save(Store& store, int coins) {
        store.data()["coins"] = coins;
        store.flush(0);
    }

    // Gives -1 when the store has no coins. This is a full opening with its effects: it sets
    // damage aside, writes to the log and uses up disk steps, so it must not come between
    // breakStep and the action under test.
    int savedCoins() { return open()->data().value("coins", -1); }

    /// The bytes of the file after saving those coins in one run, and then these in another; both files hold the
    /// second.
    std::pair<std::string, std::string> saveTwice(int coins, int thenCoins) {
        save(*open(), coins);
        std::string before = readFile(file);
        save(*open(), thenCoins);
        return {std::move(before), readFile(file)};
    }

    // Counts from 0 at the next step. In a plain save, 0 to 2 belong to the copy, 3 to 5 to the
    // file and 6 to the folder's sync. In an opening, step 0 is the read of the file. A fatal
    // fault throws Killed, as if the program ended there.
    void breakStep(int step, bool isFatal) {
        disk->faultyStep = disk->nbSteps + step;
        disk->isFatal = isFatal;
    }

    // Has to stay ahead of file and copy, which are built from it in the order of declaration.
    harness::TempFolder folder;
    fs::path file = folder / "Game.json";
    fs::path copy = folder / "Game.json.bak";
    // Shared by all the stores that a test opens, so the count of steps and the faults carry over
    // from one run to the next.
    std::shared_ptr<FaultyDisk> disk = std::make_shared<FaultyDisk>();
    LogCapture output;
};

TEST_F(StoreTest, OutlivesTheRunAndIsOnlyWrittenWhenChanged) {
    FileStorage(folder.path()).open("Game")->flush(0);
    save(*open(), 7);

    const auto store = open();
    // Taken after the opening, whose read counts as a step too. Saving 7 again must then cost
    // nothing, and two saves of 8 only one round of seven steps.
    const int nbStepsBefore = disk->nbSteps;
    save(*store, 7);
    EXPECT_EQ(disk->nbSteps, nbStepsBefore);
    save(*store, 8);
    save(*store, 8);
    EXPECT_EQ(disk->nbSteps, nbStepsBefore + NB_STEPS);
    EXPECT_EQ(savedCoins(), 8);
    EXPECT_THAT(output.lines, IsEmpty());
}

TEST_F(StoreTest, AKillAtAnyStepLeavesTheOldStoreOrTheNew) {
    for (int step = 0; step < NB_STEPS; ++step) {
        const auto store = open();
        save(*store, 1);
        breakStep(step, true);
        EXPECT_THROW(save(*store, 2), Killed);
        // Either will do, as long as it is whole. The empty log shows that a kill leaves nothing
        // behind that the next run takes for damage.
        EXPECT_THAT(savedCoins(), AnyOf(1, 2)) << step;
        EXPECT_THAT(output.lines, IsEmpty()) << step;
    }
}

TEST_F(StoreTest, AFailedStepIsReportedLeavesTheOldStoreAndTheNextFlushWritesBothFiles) {
    for (int step = 0; step < NB_STEPS; ++step) {
        const auto store = open();
        // The round before left step - 1 here, and the first round finds -1, so the save below
        // always changes the coins and has something to write.
        const int coinsBefore = savedCoins();
        breakStep(step, false);
        EXPECT_THROW(save(*store, step), std::runtime_error) << step;
        // This holds for the last step too, when the new file is already in place: after a failed
        // sync of the folder, the old one has to be put back.
        EXPECT_EQ(savedCoins(), coinsBefore) << step;
        EXPECT_FALSE(fs::exists(folder / "Game.json.tmp")) << step;
        EXPECT_FALSE(fs::exists(folder / "Game.json.bak.tmp")) << step;
        // The data has not changed since the failed save, so the store has to remember by itself
        // that it still owes a write.
        store->flush(0);
        EXPECT_EQ(savedCoins(), step) << step;
        fs::remove(file);
        EXPECT_EQ(savedCoins(), step) << "the copy, after " << step;
    }
}

TEST_F(StoreTest, AFileLeftInDoubtIsWrittenAgainAtTheNextFlush) {
    const auto store = open();
    save(*store, 1);
    // The folder's sync fails, and so does putting the file back.
    breakStep(NB_STEPS - 1, false);
    // Arms the fault again from within the first one, at the count reached by then, so that the
    // repair fails as well. The store then cannot know which contents the file has.
    disk->atFault = [this] { disk->faultyStep = disk->nbSteps; };
    EXPECT_THROW(save(*store, 2), std::runtime_error);
    const int nbStepsBefore = disk->nbSteps;
    store->flush(0);
    EXPECT_GT(disk->nbSteps, nbStepsBefore);
    EXPECT_EQ(savedCoins(), 2);
}

TEST_F(StoreTest, EachDamagedFileIsSetAsideAndTheCopyUsed) {
    const std::string abyss = "{\"a\":" + std::string(100000, '[') + std::string(100000, ']') + "}";
    // In turn: empty, cut off, not an object, a number beyond a double, a byte that is not UTF-8,
    // and arrays 100,000 deep, which could exhaust the stack of a parser that recurses without a
    // limit.
    const std::vector<std::string> damages = {"", "{\"coins\": 1", "[1]", "{\"a\": 1e999}", "{\"\xFF\": 1}", abyss};
    for (const std::string& damage : damages) {
        save(*open(), 5);
        writeFile(file, damage);
        // From the second round on, the opening just above has found no file and logged its use of
        // the copy; those lines must not count here.
        output.lines.clear();
        EXPECT_EQ(savedCoins(), 5);
        EXPECT_THAT(output.lines, ElementsAre(HasSubstr("set aside"), HasSubstr("last good copy")));
        EXPECT_EQ(savedCoins(), 5) << "also for a next run, with nothing saved in between";
    }
    for (std::size_t i = 0; i < damages.size(); ++i)
        EXPECT_EQ(readFile(folder / ("Game.json.damaged-" + std::to_string(i + 1))), damages[i]);
}

TEST_F(StoreTest, StartsEmptyWhenTheCopyIsDamagedToo) {
    writeFile(file, "one");
    writeFile(folder / "Game.json.bak", "two");
    const auto store = open();
    EXPECT_EQ(store->data(), Json::object());
    EXPECT_THAT(output.lines, Contains(HasSubstr("starting afresh")));
    save(*store, 1);
    // The file and the copy are numbered apart, so both start at 1.
    EXPECT_EQ(readFile(folder / "Game.json.damaged-1"), "one");
    EXPECT_EQ(readFile(folder / "Game.json.bak.damaged-1"), "two");
}

TEST_F(StoreTest, WhatCannotBeReadAsAFileIsDamageAndTheCopyIsUsed) {
    const std::pair<const char*, std::function<void()>> plantings[] = {
        {"a folder", [&] { fs::create_directories(file / "inside"); }},
        {"a pipe", [&] { ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0); }},
        {"a file too large", [&] { std::ofstream(file).close(), fs::resize_file(file, MAX_FILE_SIZE + 1); }},
        {"a link to an endless device", [&] { fs::create_symlink("/dev/zero", file); }},
        {"a link to a good store", [&] { fs::create_symlink(folder / "elsewhere.json", file); }},
    };
    // A genuine store with 9 coins, kept under another name. If the last planting's link were
    // followed, 9 would show instead of the copy's 5.
    save(*open(), 9);
    fs::rename(file, folder / "elsewhere.json");
    for (const auto& [planting, plant] : plantings) {
        save(*open(), 5);
        // The name has to be free, since neither a folder, a pipe nor a link can be made where a
        // file stands.
        fs::remove(file);
        plant();
        output.lines.clear();
        EXPECT_EQ(savedCoins(), 5) << planting;
        EXPECT_THAT(output.lines, ElementsAre(HasSubstr("set aside"), HasSubstr("last good copy"))) << planting;
    }
    // What was planted is moved as it is, not read and written anew, so the folder keeps its
    // contents, and the pipe and the link stay what they are.
    EXPECT_TRUE(fs::is_directory(folder / "Game.json.damaged-1/inside"));
    EXPECT_TRUE(fs::is_fifo(folder / "Game.json.damaged-2"));
    EXPECT_TRUE(fs::is_symlink(folder / "Game.json.damaged-4"));
    EXPECT_THROW(FileStorage(folder.path()).open("../Game"), std::invalid_argument);
}

TEST_F(StoreTest, FindsAFreeNameForDamageByLookingAtNamesOnly) {
    save(*open(), 5);
    std::ofstream(folder / "Game.json.damaged-1").close();
    fs::resize_file(folder / "Game.json.damaged-1", MAX_FILE_SIZE + 1);
    ASSERT_EQ(::mkfifo((folder / "Game.json.damaged-2").c_str(), 0600), 0);
    // The link leads nowhere, so a check that follows links would take this name for free, and the
    // move would then replace the link.
    fs::create_symlink("nowhere", folder / "Game.json.damaged-3");
    writeFile(file, "damaged");
    const int nbStepsBefore = disk->nbSteps;
    EXPECT_EQ(savedCoins(), 5);
    EXPECT_EQ(disk->nbSteps, nbStepsBefore + 3) << "a read, the move aside, the copy's read";
    EXPECT_EQ(readFile(folder / "Game.json.damaged-4"), "damaged");
}

TEST_F(StoreTest, AFileThatVanishesWhileItIsReadIsNoDamage) {
    save(*open(), 5);
    // Step 0 is the opening's read of the file. The file is deleted at that very moment, so the
    // failed read has to count as a missing file, with nothing to set aside.
    breakStep(0, false);
    disk->atFault = [&] { fs::remove(file); };
    output.lines.clear();
    EXPECT_EQ(savedCoins(), 5);
    EXPECT_THAT(output.lines, ElementsAre(HasSubstr("last good copy")));
    EXPECT_FALSE(fs::exists(folder / "Game.json.damaged-1"));
}

TEST_F(StoreTest, WhatCannotBeReadNowIsLeftAsItIsAndNothingIsWrittenUntilALaterRunCanReadIt) {
    // The file now holds 5 and the copy 4, so the coins shown tell which of the two was read, and
    // -1 that neither was.
    const auto [four, five] = saveTwice(4, 5);
    writeFile(copy, four);
    const std::tuple<const char*, std::function<void()>, int> cases[] = {
        {"the file", [&] { disk->unreadable = {file}; }, 4},
        {"the copy", [&] { disk->unreadable = {copy}; }, 5},
        {"both",
         [&] {
             disk->unreadable = {file, copy};
         },
         -1},
        {"the folder", [&] { disk->isFolderShut = true; }, -1},
    };
    for (const auto& [unreadable, fail, coinsShown] : cases) {
        fail();
        const auto store = open();
        EXPECT_EQ(store->data().value("coins", -1), coinsShown) << unreadable;
        EXPECT_THAT(store->opening().cannotRead, Not(IsEmpty())) << unreadable;
        // Refused even when only one of the two cannot be read. With the file unreadable the store
        // shows 4, and a save would put an older state over the 5 that is still there.
        EXPECT_THAT([&] { save(*store, 6); }, ThrowsMessage<std::runtime_error>(HasSubstr("cannot be read now")));
        EXPECT_THROW(store->clear(), std::runtime_error) << unreadable;
        disk->unreadable.clear();
        disk->isFolderShut = false;
        // The disk can be read again, but this store's data still comes from the time when it
        // could not, so only a new opening may write.
        EXPECT_THROW(save(*store, 7), std::runtime_error) << "for as long as it is open: " << unreadable;

        // A set, because a folder is listed in no particular order. An exact match also rules out
        // temporary files and anything set aside.
        std::set<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder.path()))
            names.insert(entry.path().filename().string());
        EXPECT_THAT(names, ElementsAre("Game.json", "Game.json.bak")) << unreadable;
        EXPECT_EQ(readFile(file), five) << unreadable;
        EXPECT_EQ(readFile(copy), four) << unreadable;
        const auto later = open();
        EXPECT_EQ(later->data()["coins"], 5) << unreadable;
        EXPECT_THAT(later->opening().cannotRead, IsEmpty()) << unreadable;
    }
}

TEST_F(StoreTest, DamageThatCannotBeSetAsideIsNeverWrittenOver) {
    save(*open(), 5);
    writeFile(file, "damaged");
    // Step 0 is the read of the file and step 1 the move aside, which fails. The store opens from
    // the copy all the same and keeps the move as a debt.
    breakStep(1, false);
    const auto store = open();
    EXPECT_EQ(store->data()["coins"], 5);
    EXPECT_THAT(output.lines, ElementsAre(HasSubstr("cannot be set aside"), HasSubstr("last good copy")));

    // The save's first step is now the move still owed. When that fails again, the save has to
    // give up before it touches the damaged file; the next one pays the debt and goes through.
    breakStep(0, false);
    EXPECT_THROW(save(*store, 6), std::runtime_error);
    EXPECT_EQ(readFile(file), "damaged");
    save(*store, 6);
    EXPECT_EQ(readFile(folder / "Game.json.damaged-1"), "damaged");
    EXPECT_EQ(savedCoins(), 6);
}

TEST_F(StoreTest, DamageThatCannotBeSetAsideAndIsThenDeletedStopsNoSave) {
    save(*open(), 5);
    writeFile(file, "damaged");
    breakStep(1, false);
    const auto store = open();
    // The move still owed has nothing left to move. That must not count as a failure, neither in
    // the first save nor in the second.
    fs::remove(file);
    save(*store, 6);
    save(*store, 7);
    EXPECT_EQ(savedCoins(), 7);
    EXPECT_FALSE(fs::exists(folder / "Game.json.damaged-1"));
}

TEST_F(StoreTest, NoLinkIsWrittenThrough) {
    const harness::TempFolder outside;
    const fs::path target = outside / "Game.json";
    save(*FileStorage(outside.path()).open("Game"), 9);
    const std::string targetBytes = readFile(target);
    // The temporary names matter as much as the final ones: opened in the ordinary way, a link
    // there would send the new bytes to the target and destroy its 9 coins.
    for (const char* name : {"Game.json.tmp", "Game.json", "Game.json.bak", "Game.json.bak.tmp"}) {
        save(*open(), 1);
        fs::remove(folder / name);
        fs::create_symlink(target, folder / name);
        save(*open(), 2);
        EXPECT_EQ(readFile(target), targetBytes) << name;
        EXPECT_EQ(savedCoins(), 2) << name;
        EXPECT_FALSE(fs::is_symlink(file)) << name;
        // Leaves only the copy, which must have been written as well, whichever of the four names
        // held the link.
        fs::remove(file);
        EXPECT_EQ(savedCoins(), 2) << "the copy " << name;
    }
}

TEST_F(StoreTest, AStoreFromBeforeTheCheckLoadsWholeAndIsCheckedAtTheFirstFlush) {
    writeFile(file, PROGRESS_WITHOUT_CHECK);
    const Json progress = Json::parse(PROGRESS_WITHOUT_CHECK);
    const auto store = open();
    EXPECT_EQ(store->data(), progress);
    // Nothing has changed, yet this has to write, because the file still lacks its check.
    store->flush(0);
    const std::string checked = readFile(file);
    EXPECT_THAT(checked, EndsWith("}"));
    EXPECT_EQ(Json::parse(checked).size(), progress.size() + 1) << "still JSON, with one member more";
    EXPECT_EQ(open()->data(), progress);
    EXPECT_THAT(output.lines, IsEmpty());

    // The same data with other white space: indented, or with a blank at the end. Without a check,
    // a file is accepted only in the compact form, and with one, a single added byte is noticed.
    const std::string unlike[] = {Json(progress).dump(1), std::string(PROGRESS_WITHOUT_CHECK) + " ", checked + " "};
    for (const std::string& damage : unlike) {
        writeFile(file, damage);
        EXPECT_EQ(open()->data(), progress);
        // The data is the same whether it came from the file or the copy, so only the log shows
        // that the file was refused.
        EXPECT_THAT(output.lines, Contains(HasSubstr("set aside"))) << damage;
        output.lines.clear();
    }
}

TEST_F(StoreTest, AnyFlippedBitIsSeenAndTheCopyKeepsTheProgress) {
    const auto store = open();
    store->data() = Json::parse(PROGRESS_WITHOUT_CHECK);
    store->flush(0);
    const Json progress = store->data();
    const std::string sound = readFile(file);
    int nbSetAside = 0;
    // Every byte, each at another of its bits.
    for (std::size_t at = 0; at < sound.size(); ++at) {
        std::string damaged = sound;
        // The bit goes 0, 3, 6, 1, 4, 7, 2, 5 and round again, so eight bytes in a row cover all
        // eight bits.
        damaged[at] = static_cast<char>(damaged[at] ^ (1 << (at * 3 % 8)));
        writeFile(file, damaged);
        output.lines.clear();
        const auto next = open();
        const bool isSetAside = fs::exists(folder / "Game.json.damaged-1");
        nbSetAside += isSetAside;
        ASSERT_EQ(next->data(), progress) << at;
        ASSERT_EQ(output.lines.size(), isSetAside ? 2 : 0) << at;
        // The data is unchanged, but the file has been moved away, so this has to write it again
        // and leave a sound copy too.
        next->flush(0);
        fs::remove(file);
        ASSERT_EQ(open()->data(), progress) << "the copy, after " << at;
        // Frees the name for the next round, where its presence is the sign that the damage was
        // seen.
        fs::remove(folder / "Game.json.damaged-1");
        writeFile(file, sound);
    }
    EXPECT_EQ(nbSetAside, static_cast<int>(sound.size()));
}

TEST_F(StoreTest, AStoreThatDoesNotFitIsSetAsideOnceHoweverOftenItComesBack) {
    const auto [first, second] = saveTwice(1, 2);
    std::vector<bool> setAside;
    // The fourth is the first again, with another in between, so bytes have to be compared with
    // all that were set aside before and not just with the latest.
    for (const std::string* bytes : {&first, &second, &second, &first, &first}) {
        writeFile(file, *bytes);
        const auto store = open();
        setAside.push_back(store->setAside(Origin::File));
        EXPECT_FALSE(store->setAside(Origin::File));
        EXPECT_EQ(readFile(file), *bytes) << "until a save replaces it";
    }
    EXPECT_THAT(setAside, ElementsAre(true, true, false, false, false));
    EXPECT_EQ(readFile(folder / "Game.json.unfit-1"), first);
    EXPECT_EQ(readFile(folder / "Game.json.unfit-2"), second);
    EXPECT_FALSE(fs::exists(folder / "Game.json.unfit-3"));
}

TEST_F(StoreTest, WhatDoesNotFitGivesWayToTheCopyWhichThenFollowsEverySave) {
    const std::string first = saveTwice(1, 2).first;
    // The file now says 1 and the copy 2, so the coins show which one the store has adopted. The
    // file comes first until it is set aside.
    writeFile(file, first);
    const auto store = open();
    EXPECT_THAT(store->opening().candidates, ElementsAre(Origin::File, Origin::Copy));
    EXPECT_EQ(store->data()["coins"], 1);
    EXPECT_TRUE(store->setAside(Origin::File));
    store->adopt(Origin::Copy);
    EXPECT_EQ(store->data()["coins"], 2);
    EXPECT_EQ(readFile(folder / "Game.json.unfit-1"), first);
    store->adopt(Origin::File);
    EXPECT_EQ(store->data()["coins"], 1) << "as it was read, once set aside";
    store->adopt(Origin::Copy);

    save(*store, 6);
    // Takes a second save to show that the copy is written each time, and not just left at the
    // state that was adopted.
    save(*store, 7);
    fs::remove(file);
    EXPECT_EQ(savedCoins(), 7);
}

TEST_F(StoreTest, AStoreThatDoesNotFitIsNeverWrittenOverBeforeItIsSetAside) {
    const auto [inCopy, inFile] = saveTwice(1, 2);
    writeFile(copy, inCopy);
    // Opening still works, but nothing can be moved or written. Setting aside returns true all the
    // same: the store has taken it on and owes it until a save can do it.
    disk->isReadOnly = true;
    const auto store = open();
    EXPECT_TRUE(store->setAside(Origin::File));
    store->adopt(Origin::Copy);
    EXPECT_TRUE(store->setAside(Origin::Copy));
    EXPECT_THAT(output.lines, Each(HasSubstr("cannot be set aside yet")));

    EXPECT_THROW(save(*store, 3), std::runtime_error);
    disk->isReadOnly = false;
    save(*store, 3);
    EXPECT_EQ(savedCoins(), 3);
    // Unlike damage, unfit stores from the file and the copy share one row of numbers, so the
    // order of the moves decides the names.
    EXPECT_EQ(readFile(folder / "Game.json.unfit-1"), inCopy) << "the copy is written first";
    EXPECT_EQ(readFile(folder / "Game.json.unfit-2"), inFile);
}

TEST_F(StoreTest, AStoreThatAGameWroteButThisOneCannotReadIsSetAsideAsUnfit) {
    // Both carry a correct check, so their bytes are as a game wrote them; they are refused for
    // arrays 70 deep and for a number above the largest double, about 1.8e308. That makes them
    // unfit, not damaged.
    const std::string unreadable[] = {"{\"a\":" + std::string(70, '[') + std::string(70, ']') + "}", R"({"a":1e309})"};
    for (const std::string& text : unreadable) {
        save(*open(), 5);
        writeFile(file, withCheck(text));
        output.lines.clear();
        const auto store = open();
        EXPECT_EQ(store->data()["coins"], 5) << text;
        EXPECT_TRUE(store->opening().hasSetAsideUnfit) << text;
        EXPECT_THAT(store->opening().candidates, ElementsAre(Origin::Copy)) << text;
        EXPECT_THAT(output.lines, ElementsAre(HasSubstr("does not fit"), HasSubstr("last good copy"))) << text;
        EXPECT_EQ(readFile(file), withCheck(text)) << "until a save replaces it";
        // The same bytes are aside already, so a second opening finds nothing new to keep.
        EXPECT_FALSE(open()->opening().hasSetAsideUnfit) << "once: " << text;
    }
    EXPECT_EQ(readFile(folder / "Game.json.unfit-1"), withCheck(unreadable[0]));
    EXPECT_EQ(readFile(folder / "Game.json.unfit-2"), withCheck(unreadable[1]));
    EXPECT_FALSE(fs::exists(folder / "Game.json.damaged-1"));
}

TEST_F(StoreTest, WhatCouldNotBeReadBackIsNeverWritten) {
    const auto store = open();
    save(*store, 5);
    const std::string saved = readFile(file);
    // Of the largest file that can be read.
    const std::size_t longestName = MAX_FILE_SIZE - saved.size() - std::string(R"(,"name":"")").size();
    Json deep = 1;
    for (int depth = 0; depth < 70; ++depth)
        deep = Json::array({deep});
    // The first makes the file one byte too large, counting the 10 bytes of the member's comma,
    // name, colon and quotes; the second is too deep. Both have to be refused before the first
    // step, as the copy is written before the file.
    for (const Json& refused : {Json(std::string(longestName + 1, 'x')), deep}) {
        store->data()["name"] = refused;
        EXPECT_THROW(store->flush(0), std::runtime_error);
        EXPECT_EQ(readFile(file), saved);
        EXPECT_EQ(readFile(copy), saved);
    }
}

TEST_F(StoreTest, WhatCannotBeReadAtTheCopysNameIsSetAsideBeforeTheCopyIsWritten) {
    save(*open(), 5);
    fs::remove(copy);
    // A folder in the copy's place, and not an empty one, so no rename of a file could ever
    // replace it.
    fs::create_directories(copy / "inside");
    disk->isReadOnly = true;
    const auto store = open();
    EXPECT_EQ(store->data()["coins"], 5);
    EXPECT_THAT(output.lines, ElementsAre(HasSubstr("cannot be set aside")));
    EXPECT_FALSE(store->opening().isFileDamaged) << "the file itself is sound";
    // The file is sound and the data unchanged, but the copy is missing, so the flush has work to
    // do, and it fails while the folder cannot be moved.
    EXPECT_THROW(store->flush(0), std::runtime_error);

    disk->isReadOnly = false;
    store->flush(0);
    EXPECT_TRUE(fs::is_directory(folder / "Game.json.bak.damaged-1/inside"));
    fs::remove(file);
    EXPECT_EQ(savedCoins(), 5);
}

TEST_F(StoreTest, AClearedStoreDoesNotComeBackFromItsCopyAndAFailedClearLosesNothing) {
    for (int step = 0; step < NB_STEPS; ++step) {
        const auto store = open();
        save(*store, 5);
        // Clearing takes the same seven steps as a save. From step 3 on the copy is empty already
        // and the file alone holds the 5; at the last step the old file has to be put back.
        breakStep(step, false);
        EXPECT_THROW(store->clear(), std::runtime_error) << step;
        EXPECT_EQ(savedCoins(), 5) << "the copy is emptied first, " << step;
        // After a failed clear the store still has its 5 coins, and a flush without any change has
        // to bring the copy back in line.
        store->flush(0);
        fs::remove(file);
        EXPECT_EQ(savedCoins(), 5) << "the next flush writes the copy, " << step;
    }
    const auto store = open();
    save(*store, 5);
    store->clear();
    EXPECT_EQ(store->data(), Json::object());
    fs::remove(file);
    EXPECT_EQ(savedCoins(), -1);
}

TEST_F(StoreTest, TheMemberCheckAtTheTopIsTheFilesOwn) {
    writeFile(file, R"({"check":"1234abcd","coins":3})");
    EXPECT_EQ(open()->data(), Json({{"coins", 3}})) << "from an older game";

    const auto store = open();
    store->data()["check"] = "mine";
    store->flush(0);
    const std::string written = readFile(file);
    // One occurrence only: the game's own member is left out when the file adds its check, and the
    // next opening does not show it either.
    EXPECT_EQ(written.find("\"check\""), written.rfind("\"check\""));
    EXPECT_EQ(open()->data(), Json({{"coins", 3}}));

    // As a game that wrote such a member would have checked it.
    writeFile(file, "{\"check\":\"mine\",\"coins\":3,\n\"check\":\"efb56d7b\"}");
    EXPECT_EQ(open()->data(), Json({{"coins", 3}}));
    EXPECT_FALSE(fs::exists(folder / "Game.json.damaged-1"));
}

TEST_F(StoreTest, AFolderThatCannotBeUsedIsNamedWithItsCause) {
    writeFile(folder / "in-the-way", "");
    EXPECT_THAT([&] { FileStorage(folder / "in-the-way").open("Game"); },
                ThrowsMessage<std::runtime_error>(
                    StrEq("Cannot look into the folder " + (folder / "in-the-way").string() + ": Not a directory")));

    const auto store = FileStorage(folder / "new/game").open("Game");
    // A plain file can take this name only because opening the store has not made the folder; that
    // waits for the first save, which now fails.
    writeFile(folder / "new", "");
    EXPECT_THAT([&] { save(*store, 1); },
                ThrowsMessage<std::runtime_error>(
                    StrEq("Cannot make the folder " + (folder / "new/game").string() + ": Not a directory")));
}

TEST_F(StoreTest, ADataFolderServesOneInstanceAtATime) {
    const fs::path path = folder / "new/data";
    {
        const DataFolder first(path);
        // Both are in one process, so a lock that belongs to the process as a whole would let the
        // second through.
        EXPECT_THAT([&] { DataFolder second(path); }, ThrowsMessage<std::runtime_error>(HasSubstr("already running")));
    }
    // The lock goes with the object, so the folder is free again after the block.
    EXPECT_NO_THROW(DataFolder{path});
}

/// As a process that has used up its files.
void withNoFileLeft(const std::function<void()>& step) {
    rlimit before{};
    ASSERT_EQ(::getrlimit(RLIMIT_NOFILE, &before), 0);
    // The system hands out the lowest free number. With 5, for instance, 0 to 4 are all in use,
    // and a limit of 5 refuses any new file while those already open go on working.
    const int lowestFree = ::open("/dev/null", O_RDONLY);
    ASSERT_GE(lowestFree, 0);
    ::close(lowestFree);
    rlimit none = before;
    none.rlim_cur = static_cast<rlim_t>(lowestFree);
    ASSERT_EQ(::setrlimit(RLIMIT_NOFILE, &none), 0);
    // Has to return normally: the limit is put back only afterwards, and later steps could open
    // nothing without it.
    step();
    ASSERT_EQ(::setrlimit(RLIMIT_NOFILE, &before), 0);
}

TEST_F(StoreTest, TheGameKeepsItsOwnLockOnItsDataFolder) {
    const fs::path path = folder / "data";
    const auto alreadyRunning = ThrowsMessage<std::runtime_error>(HasSubstr("already running"));
    {
        const DataFolder first(path);
        const auto store = FileStorage(first).open("Game");
        save(*store, 1);
        fs::rename(path, folder / "moved");
        // The folder has gone from its path, so this save makes a new one there. That one is then
        // deleted and the first put back, whose lock from the start must not pass for another
        // game's.
        save(*store, 2);
        fs::remove_all(path);
        fs::rename(folder / "moved", path);
        EXPECT_NO_THROW(save(*store, 3)) << "the first folder, put back";
        EXPECT_NO_THROW(save(*store, 4));
        EXPECT_THAT([&] { DataFolder second(path); }, alreadyRunning);
    }
    // A start that could not open the folder.
    std::optional<DataFolder> first;
    // The folder cannot be opened to lock it, yet the start has to succeed. The saves below must
    // then take the lock, since a second instance is refused after them.
    withNoFileLeft([&] { first.emplace(path); });
    const auto store = FileStorage(*first).open("Game");
    EXPECT_NO_THROW(save(*store, 5));
    EXPECT_NO_THROW(save(*store, 6));
    EXPECT_THAT([&] { DataFolder second(path); }, alreadyRunning);
}

TEST_F(StoreTest, ADataFolderMadeAgainWhileTheGameRunsIsHeldAsAtStart) {
    const fs::path path = folder / "data";
    const auto alreadyRunning = ThrowsMessage<std::runtime_error>(HasSubstr("already running"));
    for (const bool isMoved : {true, false}) {
        const DataFolder first(path);
        const auto store = FileStorage(first).open("Game");
        save(*store, 1);
        if (isMoved)
            fs::rename(path, folder / "moved");
        else
            fs::remove_all(path);
        // Makes the folder again, and has to lock the new one as well: a lock left on the moved or
        // deleted folder would not keep a second instance out.
        save(*store, 2);
        EXPECT_THAT([&] { DataFolder second(path); }, alreadyRunning) << isMoved;
        // Clears the way for the rename in a later round; after a deletion there is nothing here,
        // which does no harm.
        fs::remove_all(folder / "moved");
    }

    const DataFolder first(path);
    const auto store = FileStorage(first).open("Game");
    fs::remove_all(path);
    // Here another instance makes the folder first and locks it, so the save of the first has to
    // fail instead of writing into a folder that is no longer its own.
    const DataFolder second(path);
    EXPECT_THAT([&] { save(*store, 3); }, alreadyRunning) << "another game has made it again first";
}

} // namespace
