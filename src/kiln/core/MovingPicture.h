#pragma once

#include "kiln/interfaces/IDisposable.h"
#include "platform/scene/Container.h"
#include "platform/scene/Picture.h"

namespace kiln {

/// What clips and sprites share: one picture around a pivot, with steady motion and oscillations applied at each
/// update.
class MovingPicture : public Container, public IDisposable {
public:
    /// The pixels are the piece's own enlarged copies rather than the cache's.
    bool isBitmapDataDirty = false;
    bool isPlaying = false;
    /// Where the picture's top left lies: the pivot point, negated.
    int pivotX = 0;
    int pivotY = 0;
    /// Per update, in degrees and pixels.
    int angularSpeed = 0;
    double xSpeed = 0;
    double ySpeed = 0;

    Picture& getBitmap() const { return *_bitmap; }

    /// Puts that point of the picture on the origin.
    void setPivot(int x, int y);
    void centerPivot();
    /// The same, without moving the picture on screen.
    void centerPivotAndReposition();

    /// Swings a property between two bounds by `speed` an update, upwards first, for `maxLoops` turns (0: for ever).
    void addPropertyTweening(Property property, double speed, double min, double max, int maxLoops = 0);

    virtual void update();
    void play() { isPlaying = true; }
    virtual void stop() { isPlaying = false; }
    void dispose() override;

protected:
    /// Without pixels, a hidden placeholder stands in.
    MovingPicture(BitmapPtr pixels, std::string type);

    /// On first reaching the stage, a piece that nobody listens to for clicks or for the pointer entering stops taking
    /// the pointer, so that decoration never blocks a control.
    virtual void onAdded();
    void enteredStage() override;
    void show(BitmapPtr pixels);

    /// A free label for derived classes.
    std::string _type;

private:
    struct Oscillation {
        Property property;
        double speed;
        double min;
        double max;
        int maxLoops;
        int nbTurns = 0;
    };

    void swing(Oscillation& oscillation);

    std::shared_ptr<Picture> _bitmap;
    std::vector<Oscillation> _oscillations;
    bool _hasBeenAdded = false;
};

} // namespace kiln
