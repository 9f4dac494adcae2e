/*
 * Opens an SDL window, copies finished frames to its surface and turns SDL events into calls on a
 * Runtime. The constructor starts the video subsystem, creates the window and measures how many
 * surface pixels make one desktop unit; mouse positions are later scaled by that ratio. Event
 * handling and present() share a flag: an exposed or resized window sets it, and the next
 * present() clears it and copies the whole frame.
 */
#include "platform/desktop/Window.h"

#include "platform/Runtime.h"
#include "platform/core/ReleasePool.h"
#include "platform/gfx/SdlSurface.h"

#include <utility>

namespace platform {
namespace {

constexpr Size REFERENCE_SIZE = {480, 800};
/// Leaves room for the title bar, and for panels that the desktop does not declare.
constexpr double SHARE_OF_DISPLAY = 0.9;
/// The default size goes in steps of an eighth of the reference size, which keeps most art on whole pixels.
constexpr int STEPS_PER_REFERENCE = 8;

// Ties the video subsystem to an object's lifetime. If the constructor throws, the destructor does
// not run, so SDL_QuitSubSystem is called only after a successful start.
struct VideoSystem {
    VideoSystem() {
        // The frame is finished before SDL sees it; loading OpenGL to copy it would triple the start-up time.
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        // The click that gives the window focus also counts as a click in it.
        SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
        // SDL would otherwise ask the X11 compositor to step aside for this window.
        SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
#if defined(__linux__) && !defined(__ANDROID__)
        // Left to itself SDL falls back on drivers that show nothing. Its Wayland driver has no plain surfaces, so X11
        // comes first even there.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11",
                                SDL_HINT_DEFAULT);
#endif
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
            throw sdl::failure("There is no display to open a window on");
        // The driver's name is known only once the subsystem runs, so the hint is set for all
        // drivers and withdrawn here for any but X11.
        if (SDL_strcmp(SDL_GetCurrentVideoDriver(), "x11") != 0)
            SDL_ResetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION);
    }
    ~VideoSystem() {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
};

Size sizeThatFitsTheDisplay() {
    SDL_Rect usable;
    // Without usable bounds there is nothing to scale by.
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0)
        return REFERENCE_SIZE;
    // The tighter side decides. On a usable area of 1920x1040 the width allows 4 and the height
    // 0.9 * 1040 / 800 = 1.17, so the scale is 1.17.
    const double scale =
        std::min(1.0 * usable.w / REFERENCE_SIZE.width, SHARE_OF_DISPLAY * usable.h / REFERENCE_SIZE.height);
    // Cutting off the fraction keeps the window within the limit: 1.17 * 8 = 9.36 gives 9 steps,
    // or 540x900. The floor of 2 steps gives 120x200.
    const int nbSteps = std::max(static_cast<int>(scale * STEPS_PER_REFERENCE), 2);
    return {REFERENCE_SIZE.width * nbSteps / STEPS_PER_REFERENCE,
            REFERENCE_SIZE.height * nbSteps / STEPS_PER_REFERENCE};
}

Key keyOf(SDL_Keycode code) {
    switch (code) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK:
        return Key::Back;
    case SDLK_BACKSPACE:
        return Key::Backspace;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
        return Key::Enter;
    default:
        return Key::Other;
    }
}

} // namespace

// Members are destroyed in reverse order, so `video` must stay above `window`: the window has to
// go before the subsystem that it belongs to.
struct Window::Native {
    VideoSystem video;
    Handle<SDL_Window, SDL_DestroyWindow> window;
    Size pixelSize;
    double pixelsPerUnit = 1;
    bool needsFullRepaint = true;

    // Asked for at each use and not kept, because SDL discards the old surface when the window
    // changes size.
    SDL_Surface& surface() const {
        SDL_Surface* surface = SDL_GetWindowSurface(window.get());
        if (!surface)
            throw sdl::failure("Cannot draw in the window");
        return *surface;
    }

    Point toPixels(int x, int y) const { return Point{1.0 * x, 1.0 * y} * pixelsPerUnit; }

    void handle(const SDL_Event& event, Runtime& runtime);
    void handleButton(const SDL_MouseButtonEvent& event, Pointer& pointer) const;
    void handleWindowChange(Uint8 change, Runtime& runtime);
};

// SDL reports the first finger on a touch screen as the left mouse button, and leaves the others out.
void Window::Native::handle(const SDL_Event& event, Runtime& runtime) {
    switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        return handleButton(event.button, runtime.pointer());
    case SDL_MOUSEMOTION:
        return runtime.pointer().move(toPixels(event.motion.x, event.motion.y));
    case SDL_KEYDOWN:
        // Holding a key down counts as one press, except for Backspace, which goes on repeating.
        if (const Key key = keyOf(event.key.keysym.sym); !event.key.repeat || key == Key::Backspace)
            runtime.pressKey(key);
        return;
    case SDL_TEXTINPUT:
        return runtime.textTyped.emit(event.text.text);
    case SDL_WINDOWEVENT:
        return handleWindowChange(event.window.event, runtime);
    case SDL_APP_WILLENTERBACKGROUND:
    case SDL_APP_DIDENTERFOREGROUND:
        return runtime.setActive(event.type == SDL_APP_DIDENTERFOREGROUND);
    case SDL_QUIT:
        runtime.setActive(false);
        return runtime.exit();
    default:
        return;
    }
}

void Window::Native::handleButton(const SDL_MouseButtonEvent& event, Pointer& pointer) const {
    if (event.button != SDL_BUTTON_LEFT)
        return;
    if (event.state == SDL_PRESSED)
        return pointer.press(toPixels(event.x, event.y));
    // release() takes no position, so the pointer is first moved to where the button came up.
    pointer.move(toPixels(event.x, event.y));
    pointer.release();
}

void Window::Native::handleWindowChange(Uint8 change, Runtime& runtime) {
    if (change == SDL_WINDOWEVENT_FOCUS_GAINED || change == SDL_WINDOWEVENT_FOCUS_LOST)
        runtime.setActive(change == SDL_WINDOWEVENT_FOCUS_GAINED);
    if (change == SDL_WINDOWEVENT_EXPOSED || change == SDL_WINDOWEVENT_SIZE_CHANGED)
        needsFullRepaint = true;
}

// Native is made in the initialiser list, so video is already running when the display is measured
// and the window created.
Window::Window(const std::string& title, std::optional<Size> size) : _native(std::make_unique<Native>()) {
    const auto [width, height] = size ? *size : sizeThatFitsTheDisplay();
    _native->window.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                           SDL_WINDOW_ALLOW_HIGHDPI));
    if (!_native->window)
        throw sdl::failure("Cannot open a window");

    const SDL_Surface& surface = _native->surface();
    int widthInUnits = width;
    // The window is asked for its width, since it may not have got the one requested. If it is 540
    // units wide and its surface 1080 pixels, the ratio is 2. Both the ratio and pixelSize are set
    // only here.
    SDL_GetWindowSize(_native->window.get(), &widthInUnits, nullptr);
    _native->pixelSize = {surface.w, surface.h};
    _native->pixelsPerUnit = 1.0 * surface.w / widthInUnits;
}

Window::~Window() = default;

Size Window::pixelSize() const {
    return _native->pixelSize;
}

void Window::setIcon(const Bitmap& icon) {
    // SDL keeps its own copy of the icon, so the temporary surface may go at the end of the
    // statement.
    SDL_SetWindowIcon(_native->window.get(), sdl::toSurface(icon).get());
}

void Window::pumpEvents(Runtime& runtime) {
    // hasExited() is tested before polling, so that no further event is taken from the queue after
    // an exit.
    for (SDL_Event event; !runtime.hasExited() && SDL_PollEvent(&event);) {
        const ReleasePool pool;
        _native->handle(event, runtime);
    }
}

void Window::waitForEvent(std::chrono::steady_clock::time_point until) {
    using namespace std::chrono;
    // Rounded up, or it would wake just short of the time and spin until it.
    const auto timeout = ceil<milliseconds>(until - steady_clock::now()).count();
    // A time already past returns at once; a timeout of -1 would make SDL wait without end.
    if (timeout > 0)
        SDL_WaitEventTimeout(nullptr, static_cast<int>(timeout));
}

bool Window::isShown() const {
    return (SDL_GetWindowFlags(_native->window.get()) & (SDL_WINDOW_HIDDEN | SDL_WINDOW_MINIMIZED)) == 0;
}

void Window::present(const Bitmap& frame, const Rect& changed) {
    // The flag is taken before the test for emptiness, so a due repaint happens even when nothing
    // in the frame has changed.
    const Rect wanted = std::exchange(_native->needsFullRepaint, false) ? frame.rect() : changed;
    if (wanted.isEmpty())
        return;
    // A tiling window manager may have given the window another size than it asked for.
    SDL_Surface& surface = _native->surface();
    // Clipping to the surface keeps the copy below from writing past its end.
    const Rect area = wanted.intersected(Rect::fromSize({surface.w, surface.h}));
    const SDL_Rect rect{static_cast<int>(area.x), static_cast<int>(area.y), static_cast<int>(area.width),
                        static_cast<int>(area.height)};

    // In bytes, while the source index below counts pixels. With a pitch of 2160 and 4 bytes per
    // pixel, (10, 2) is at 2 * 2160 + 10 * 4 = 4360.
    const int targetOffset = rect.y * surface.pitch + rect.x * surface.format->BytesPerPixel;
    SDL_ConvertPixels(rect.w, rect.h, SDL_PIXELFORMAT_XRGB8888, &frame.pixels()[rect.y * frame.width() + rect.x],
                      frame.width() * static_cast<int>(sizeof(Pixel)), surface.format->format,
                      static_cast<Uint8*>(surface.pixels) + targetOffset, surface.pitch);
    SDL_UpdateWindowSurfaceRects(_native->window.get(), &rect, 1);
}

} // namespace platform
