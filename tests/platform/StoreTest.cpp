#include "harness/TempFolder.h"
#include "platform/core/FileSet.h"
#include "platform/core/Json.h"
#include "platform/store/DataFolder.h"
#include "platform/store/FileStorage.h"
#include "support/LogCapture.h"
#include "support/SavedProgress.h"

#include <gmock/gmock.h>

#include <sys/stat.h>

#include <fstream>
#include <functional>
#include <set>

using namespace platform;
using namespace testing;
namespace fs = std::filesystem;

namespace {

/// Nothing in the store catches it, so nothing is tidied up.
struct Killed {};

/// The real disk, until the step that is to go wrong. A kill is also a power cut: unsynced bytes are lost.
class FaultyDisk : public Disk {
public:
    int faultyStep = -1;
    bool isFatal = false;
    int nbSteps = 0;
    /// What else happens at the faulty step, before it fails.
    std::function<void()> atFault;

    std::optional<std::string> read(const Path& file) override {
        step();
        return _disk->read(file);
    }

    void write(const Path& file, const std::string& bytes) override {
        _disk->write(file, bytes.substr(0, bytes.size() / 2));
        _unsynced.insert(file);
        step();
        _disk->write(file, bytes);
    }

    void sync(const Path& path) override {
        step();
        _unsynced.erase(path);
    }

    void rename(const Path& from, const Path& to) override {
        step();
        _disk->rename(from, to);
        if (_unsynced.erase(from))
            _unsynced.insert(to);
    }

    void remove(const Path& file) override {
        step();
        _disk->remove(file);
    }

    bool exists(const Path& file) override { return _disk->exists(file); }
    void makeFolder(const Path& folder) override { _disk->makeFolder(folder); }

private:
    void step() {
        if (nbSteps++ != faultyStep)
            return;
        if (atFault)
            std::exchange(atFault, nullptr)();
        if (!isFatal)
            throw std::runtime_error("The disk failed");
        for (const Path& file : _unsynced)
            _disk->write(file, "");
        throw Killed{};
    }

    std::shared_ptr<Disk> _disk = makeSystemDisk();
    std::set<Path> _unsynced;
};

class StoreTest : public Test {
protected:
    /// Write, sync, rename and the folder's sync; then three more for the copy.
    static constexpr int NB_VITAL_STEPS = 4;
    static constexpr int NB_STEPS = 7;

    /// As a new run of the program does.
    std::shared_ptr<Store> open() { return FileStorage(folder.path(), disk).open("Game"); }

    static void save(Store& store, int coins) {
        store.data()["coins"] = coins;
        store.flush(0);
    }

    int savedCoins() { return open()->data().value("coins", -1); }

    void breakStep(int step, bool isFatal) {
        disk->faultyStep = disk->nbSteps + step;
        disk->isFatal = isFatal;
    }

    harness::TempFolder folder;
    fs::path file = folder / "Game.json";
    std::shared_ptr<FaultyDisk> disk = std::make_shared<FaultyDisk>();
    LogCapture output;
};

TEST_F(StoreTest, OutlivesTheRunAndIsOnlyWrittenWhenChanged) {
    FileStorage(folder.path()).open("Game")->flush(0);
    save(*open(), 7);

    const auto store = open();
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
        EXPECT_THAT(savedCoins(), AnyOf(1, 2)) << step;
        EXPECT_THAT(output.lines, IsEmpty()) << step;
    }
}

TEST_F(StoreTest, AFailedStepIsReportedLeavesTheOldStoreAndCanBeRetried) {
    for (int step = 0; step < NB_VITAL_STEPS; ++step) {
        const auto store = open();
        const int coinsBefore = savedCoins();
        breakStep(step, false);
        EXPECT_THROW(save(*store, step), std::runtime_error);
        EXPECT_EQ(savedCoins(), coinsBefore);
        EXPECT_FALSE(fs::exists(folder / "Game.json.tmp"));
        store->flush(0);
        EXPECT_EQ(savedCoins(), step);
    }
}

TEST_F(StoreTest, AFailureOfTheCopyAloneIsNoFailure) {
    for (int step = NB_VITAL_STEPS; step < NB_STEPS; ++step) {
        const auto store = open();
        breakStep(step, false);
        save(*store, step);
        EXPECT_EQ(savedCoins(), step);
    }
}

TEST_F(StoreTest, EachDamagedFileIsSetAsideAndTheCopyUsed) {
    const std::string abyss = "{\"a\":" + std::string(100000, '[') + std::string(100000, ']') + "}";
    const std::vector<std::string> damages = {"", "{\"coins\": 1", "[1]", "{\"a\": 1e999}", "{\"\xFF\": 1}", abyss};
    for (const std::string& damage : damages) {
        save(*open(), 5);
        writeFile(file, damage);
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
        {"a file that fails to read",
         [&] { writeFile(file, readFile(folder / "elsewhere.json")), breakStep(0, false); }},
    };
    save(*open(), 9);
    fs::rename(file, folder / "elsewhere.json");
    for (const auto& [planting, plant] : plantings) {
        save(*open(), 5);
        fs::remove(file);
        plant();
        output.lines.clear();
        EXPECT_EQ(savedCoins(), 5) << planting;
        EXPECT_THAT(output.lines, ElementsAre(HasSubstr("set aside"), HasSubstr("last good copy"))) << planting;
    }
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
    fs::create_symlink("nowhere", folder / "Game.json.damaged-3");
    writeFile(file, "damaged");
    const int nbStepsBefore = disk->nbSteps;
    EXPECT_EQ(savedCoins(), 5);
    EXPECT_EQ(disk->nbSteps, nbStepsBefore + 3) << "a read, the move aside, the copy's read";
    EXPECT_EQ(readFile(folder / "Game.json.damaged-4"), "damaged");
}

TEST_F(StoreTest, AFileThatVanishesWhileItIsReadIsNoDamage) {
    save(*open(), 5);
    breakStep(0, false);
    disk->atFault = [&] { fs::remove(file); };
    output.lines.clear();
    EXPECT_EQ(savedCoins(), 5);
    EXPECT_THAT(output.lines, ElementsAre(HasSubstr("last good copy")));
    EXPECT_FALSE(fs::exists(folder / "Game.json.damaged-1"));
}

TEST_F(StoreTest, DamageThatCannotBeSetAsideIsNeverWrittenOver) {
    save(*open(), 5);
    writeFile(file, "damaged");
    breakStep(1, false);
    const auto store = open();
    EXPECT_EQ(store->data()["coins"], 5);
    EXPECT_THAT(output.lines, ElementsAre(HasSubstr("cannot be set aside"), HasSubstr("last good copy")));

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
    for (const char* name : {"Game.json.tmp", "Game.json", "Game.json.bak", "Game.json.bak.tmp"}) {
        save(*open(), 1);
        fs::remove(folder / name);
        fs::create_symlink(target, folder / name);
        save(*open(), 2);
        EXPECT_EQ(readFile(target), targetBytes) << name;
        EXPECT_EQ(savedCoins(), 2) << name;
        EXPECT_FALSE(fs::is_symlink(file)) << name;
        fs::remove(file);
        EXPECT_EQ(savedCoins(), 2) << "the copy " << name;
    }
}

TEST_F(StoreTest, AStoreFromBeforeTheCheckLoadsWholeAndIsCheckedAtTheFirstFlush) {
    writeFile(file, PROGRESS_WITHOUT_CHECK);
    const Json progress = Json::parse(PROGRESS_WITHOUT_CHECK);
    const auto store = open();
    EXPECT_EQ(store->data(), progress);
    store->flush(0);
    const std::string checked = readFile(file);
    EXPECT_THAT(checked, EndsWith("}"));
    EXPECT_EQ(Json::parse(checked).size(), progress.size() + 1) << "still JSON, with one member more";
    EXPECT_EQ(open()->data(), progress);
    EXPECT_THAT(output.lines, IsEmpty());

    const std::string unlike[] = {Json(progress).dump(1), std::string(PROGRESS_WITHOUT_CHECK) + " ", checked + " "};
    for (const std::string& damage : unlike) {
        writeFile(file, damage);
        EXPECT_EQ(open()->data(), progress);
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
        damaged[at] = static_cast<char>(damaged[at] ^ (1 << (at * 3 % 8)));
        writeFile(file, damaged);
        output.lines.clear();
        const auto next = open();
        const bool isSetAside = fs::exists(folder / "Game.json.damaged-1");
        nbSetAside += isSetAside;
        ASSERT_EQ(next->data(), progress) << at;
        ASSERT_EQ(output.lines.size(), isSetAside ? 2 : 0) << at;
        next->flush(0);
        fs::remove(file);
        ASSERT_EQ(open()->data(), progress) << "the copy, after " << at;
        fs::remove(folder / "Game.json.damaged-1");
        writeFile(file, sound);
    }
    EXPECT_EQ(nbSetAside, static_cast<int>(sound.size()));
}

TEST_F(StoreTest, AStoreThatLoadedInPartKeepsItsCopyAndIsSetAsideOnce) {
    save(*open(), 5);
    const std::string loaded = readFile(file);
    const auto store = open();
    EXPECT_TRUE(store->keepCopy());
    EXPECT_FALSE(store->keepCopy());
    EXPECT_THAT(output.lines, ElementsAre(HasSubstr("set aside as " + (folder / "Game.json.unfit-1").string())));
    save(*store, 6);
    fs::remove(file);
    EXPECT_EQ(savedCoins(), 5);
    EXPECT_EQ(readFile(folder / "Game.json.unfit-1"), loaded);

    fs::remove(folder / "Game.json.unfit-1");
    EXPECT_TRUE(open()->keepCopy()) << "the copy, from which the store loaded";
    EXPECT_FALSE(open()->keepCopy()) << "the same bytes, for a run that saved nothing";
    EXPECT_FALSE(fs::exists(folder / "Game.json.unfit-2"));
    EXPECT_EQ(readFile(folder / "Game.json.unfit-1"), loaded);
}

TEST_F(StoreTest, AClearedStoreDoesNotComeBackFromItsCopy) {
    for (const bool isCopyKept : {false, true}) {
        const auto store = open();
        save(*store, 5);
        if (isCopyKept)
            open()->keepCopy();
        store->clear();
        EXPECT_EQ(store->data(), Json::object());
        fs::remove(file);
        EXPECT_EQ(savedCoins(), -1) << isCopyKept;
    }
}

TEST_F(StoreTest, TheMemberCheckAtTheTopIsTheFilesOwn) {
    writeFile(file, R"({"check":"1234abcd","coins":3})");
    EXPECT_EQ(open()->data(), Json({{"coins", 3}})) << "from an older game";

    const auto store = open();
    store->data()["check"] = "mine";
    store->flush(0);
    const std::string written = readFile(file);
    EXPECT_EQ(written.find("\"check\""), written.rfind("\"check\""));
    EXPECT_EQ(open()->data(), Json({{"coins", 3}}));

    // As a game that wrote such a member would have checked it.
    writeFile(file, "{\"check\":\"mine\",\"coins\":3,\n\"check\":\"efb56d7b\"}");
    EXPECT_EQ(open()->data(), Json({{"coins", 3}}));
    EXPECT_FALSE(fs::exists(folder / "Game.json.damaged-1"));
}

TEST_F(StoreTest, AFolderThatCannotBeMadeIsNamedWithItsCause) {
    writeFile(folder / "in-the-way", "");
    EXPECT_THAT([&] { FileStorage(folder / "in-the-way").open("Game"); },
                ThrowsMessage<std::runtime_error>(
                    StrEq("Cannot make the folder " + (folder / "in-the-way").string() + ": Not a directory")));

    const auto store = FileStorage(folder / "new/game").open("Game");
    writeFile(folder / "new", "");
    EXPECT_THAT([&] { save(*store, 1); },
                ThrowsMessage<std::runtime_error>(
                    StrEq("Cannot make the folder " + (folder / "new/game").string() + ": Not a directory")));
}

TEST_F(StoreTest, ADataFolderServesOneInstanceAtATime) {
    const fs::path path = folder / "new/data";
    {
        const DataFolder first(path);
        EXPECT_THAT([&] { DataFolder second(path); }, ThrowsMessage<std::runtime_error>(HasSubstr("already running")));
    }
    EXPECT_NO_THROW(DataFolder{path});
}

} // namespace
