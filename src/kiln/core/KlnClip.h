#pragma once

#include "kiln/core/MovingPicture.h"

namespace kiln {

/// A picture that steps through frames, at a steady rate or along a named animation. It advances only while it is
/// playing and listed with the root, by at most one step an update.
class KlnClip : public MovingPicture {
public:
    /// With `addAnimation` it lists itself and plays "Default": every frame in turn, for `fRate` milliseconds each.
    explicit KlnClip(std::vector<BitmapPtr> framesBMPD = {}, bool addAnimation = false, int fRate = 24,
                     std::string type = "");

    /// Off: the clip stops on its last step and sends `completed`.
    bool loop = true;
    Signal<> completed;

    /// One frame index and one duration in milliseconds per step. The first registration of a name wins.
    void registerAnimation(const std::string& name, std::vector<int> frames, std::vector<double> durations);
    /// An unknown name plays whatever was playing.
    void playAnimation(const std::string& name, bool reset = true);
    /// Empty while the clip runs through its plain frames.
    const std::string& playingAnimation() const { return _playingAnimation; }

    void update() override;
    void pause() { isPlaying = false; }
    /// Also goes back to the first step.
    void stop() override;

    int currentFrame() const { return _currentFrame; }
    /// Below 0 gives 0; past the end wraps to 0, or ends a clip that does not loop.
    void setCurrentFrame(int step);
    /// As given to the constructor.
    int totalFrames() const { return _totalFrames; }
    /// The live list. Editing it does not change the picture shown.
    std::vector<BitmapPtr>& frames() { return _frames; }
    void setFrames(std::vector<BitmapPtr> frames);
    /// Enlarges every frame into blocks of that many pixels.
    void scaleFrames(int scaleFactor);

    int frameRate() const { return _frameRate; }
    void setFrameRate(int frameRate) { _frameRate = frameRate; }

    /// Also leaves the root's list.
    void dispose() override;

private:
    struct Animation {
        std::vector<int> frames;
        std::vector<double> durations;
    };

    const Animation* animation() const;
    int nbSteps() const;
    double stepDurationMs() const;
    const BitmapPtr& currentPicture() const;

    std::vector<BitmapPtr> _frames;
    int _currentFrame = 0;
    int _totalFrames;
    int _frameRate;
    /// Nothing until the first step or animation, so that a clip started by `play` steps at once.
    std::optional<double> _previousStepMs;
    std::map<std::string, Animation> _animations;
    std::string _playingAnimation;
};

} // namespace kiln
