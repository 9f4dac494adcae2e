#pragma once

#include "platform/scene/Container.h"

namespace platform {

/// The root of a displayed tree, one unit to the pixel. It takes every press that hits nothing else.
class Stage : public Container {
public:
    explicit Stage(Size size) : _size(size) { _isOnStage = true; }

    int stageWidth() const { return _size.width; }
    int stageHeight() const { return _size.height; }
    Size size() const { return _size; }

private:
    Size _size;
};

} // namespace platform
