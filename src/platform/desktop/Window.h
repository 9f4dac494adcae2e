#pragma once

#include "platform/gfx/Bitmap.h"

#include <chrono>

namespace platform {

class Runtime;

/// Where the main loop shows its frames.
class FrameTarget {
public:
    virtual ~FrameTarget() = default;

    /// False while the window is unmapped or minimised.
    virtual bool isShown() const = 0;
    /// Shows the changed area of the frame.
    virtual void present(const Bitmap& frame, const Rect& changed) = 0;
};

/// The desktop window: it shows finished frames and reports what the player does. It draws nothing itself.
class Window : public FrameTarget {
public:
    /// Without a size it is portrait and as tall as fits the display. Throws std::runtime_error without a display.
    Window(const std::string& title, std::optional<Size> size);
    ~Window() override;

    /// In real pixels, which on a high-density display are more than the desktop's units.
    Size pixelSize() const;
    void setIcon(const Bitmap& icon);

    /// Hands every waiting event to the runtime. Closing the window deactivates it, then makes it exit.
    void pumpEvents(Runtime& runtime);
    /// Returns at that time, or as soon as an event comes, which it leaves for pumpEvents.
    void waitForEvent(std::chrono::steady_clock::time_point until);
    bool isShown() const override;
    /// Shows the changed area of the frame, or all of it if the desktop has asked for that since the last time.
    void present(const Bitmap& frame, const Rect& changed) override;

private:
    struct Native;
    std::unique_ptr<Native> _native;
};

} // namespace platform
