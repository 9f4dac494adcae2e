#pragma once

#include "platform/scene/Container.h"

namespace platform {

/// A window of fixed size onto a larger content, which neither shows nor takes the pointer outside it.
class Viewport : public Container {
public:
    Viewport(double width, double height) : _content(add<Container>()) { clipRect = Rect{0, 0, width, height}; }

    Container& content() const { return *_content; }

private:
    std::shared_ptr<Container> _content;
};

} // namespace platform
