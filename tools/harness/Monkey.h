#pragma once

#include "harness/HeadlessGame.h"
#include "harness/TempFolder.h"

namespace harness {

/// Plays the real game at random, to find what nobody thought of. The same seed gives the same run.
class Monkey {
public:
    explicit Monkey(std::uint64_t seed) : _random(seed) {}

    /// Makes up a device and a player, opens that screen, acts, and then finds its way to the map. Throws
    /// std::runtime_error when the profile goes out of range, the board stops answering or the map cannot be reached.
    void roam(const std::string& screen, int nbActions);

private:
    template <class Values>
    auto pick(const Values& values) {
        return *std::next(std::begin(values), _random.below(static_cast<int>(std::size(values))));
    }
    bool oneIn(int count) { return _random.below(count) == 0; }
    platform::Point anyPoint();

    void makeUpPlayer();
    void restart();
    void act();

    void tapAnywhere();
    void tapButton();
    void playMove();
    void slide();
    void holdOrRelease();
    void pressBack();
    void type();
    void toggleForeground();
    void jumpClock();
    void waitAMoment();
    void waitAWhile();

    void expectTheBoardToAnswer();
    void findTheMap();

    TempFolder _dataFolder;
    platform::Random _random;
    GameOptions _options;
    std::optional<HeadlessGame> _game;
};

} // namespace harness
