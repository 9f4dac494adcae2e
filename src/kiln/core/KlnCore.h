#pragma once

#include "kiln/core/ClipList.h"
#include "kiln/core/KlnScreen.h"
#include "platform/scene/Stage.h"

namespace kiln {

class KlnSave;

/// The application root: the stage's bottom child. It works out how the reference layout scales to the device, holds
/// the current screen and updates it every frame. There is one at a time, so its state is static.
class KlnCore : public Container {
public:
    static constexpr std::string_view currentVersion = "1.3";

    explicit KlnCore(bool hasLateralFrames = false, int wRef = 480, int hRef = 800);

    /// Null until the first frame.
    static inline Stage* stage = nullptr;
    /// The application makes and binds it.
    static inline std::shared_ptr<KlnSave> localSave;
    static inline std::shared_ptr<KlnScreen> currentScreen;
    /// For the application's own use.
    static inline int currentWorld = 0;
    static inline int currentLevel = 0;
    static inline std::string currentLevelName;

    static inline bool hasLateralFrames = false;
    static inline int wRef = 480;
    static inline int hRef = 800;
    /// Width over height.
    static inline double actualScreenRatio = 0;
    static inline double referenceScreenRatio = 0;
    /// Pixels per reference unit: the smaller of scaleX and scaleY, so that the whole reference area fits.
    static inline double scale = 1;
    static inline double scaleX = 1;
    static inline double scaleY = 1;

    /// Runs once, in the next switch that has a screen to unload.
    static inline std::function<void()> onUnloadedScreenCB;
    static inline ClipList clips;
    static inline std::shared_ptr<Container> containerStats;

    /// For a screen base to announce that it has emptied the clip list, so that the next screen can list its clips
    /// again.
    Signal<> disposed;

    /// Null until the first frame.
    static KlnCore* getKlnCore() { return _instance; }

    /// Unloads the current screen and puts the new one on top. Throws std::invalid_argument before the first frame.
    static void switchToScreen(std::shared_ptr<KlnScreen> newScreen);

    static void registerAnimatedClip(KlnClip& clip) { clips.add(clip); }
    static void unregisterAnimatedClip(const KlnClip& clip) { clips.remove(clip); }
    /// Empties the list. The clips are neither stopped nor disposed; with `removeChildren` they leave their parents.
    static void unregisterAnimatedClips(bool removeChildren = true);
    static void stopAnimatedClips();

    static void showStats(double scale = 1);
    static void hideStats();

    /// Stop and resume the updates of the current screen.
    virtual void pauseAll();
    virtual void unpauseAll();

    /// Drops the screen, the save and every other static, so that another root can start afresh.
    static void reset();

protected:
    /// The set-up, on the first frame. An override calls this one first.
    virtual void addedToStage();

private:
    static inline KlnCore* _instance = nullptr;

    ListenerId _firstFrameListener{};
    ListenerId _frameListener{};
};

/// Reference units to pixels.
inline double scaled(double units) {
    return units * KlnCore::scale;
}

inline Point scaled(Point units) {
    return units * KlnCore::scale;
}

/// The same, cut to whole pixels.
inline int scaledInt(double units) {
    return static_cast<int>(scaled(units));
}

} // namespace kiln
