#include "harness/TempFolder.h"
#include "platform/core/FileSet.h"
#include "platform/core/Json.h"
#include "platform/store/DataFolder.h"
#include "platform/store/FileStorage.h"
#include "support/LogCapture.h"

#include <gmock/gmock.h>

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

private:
    void step() {
        if (nbSteps++ != faultyStep)
            return;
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

TEST_F(StoreTest, DoesNotOpenOverAFileThatItCannotReadOrSetAside) {
    writeFile(file, "damaged");
    for (int step = 0; step < 3; ++step) {
        breakStep(step, false);
        EXPECT_THROW(open(), std::runtime_error);
        EXPECT_EQ(readFile(file), "damaged");
    }
    fs::create_directory(folder / "Folder.json");
    EXPECT_THROW(FileStorage(folder.path()).open("Folder"), std::runtime_error);
    EXPECT_THROW(FileStorage(folder.path()).open("../Game"), std::invalid_argument);
}

TEST_F(StoreTest, AClearedStoreDoesNotComeBackFromItsCopy) {
    const auto store = open();
    save(*store, 5);
    store->clear();
    EXPECT_EQ(store->data(), Json::object());
    fs::remove(file);
    EXPECT_EQ(savedCoins(), -1);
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
