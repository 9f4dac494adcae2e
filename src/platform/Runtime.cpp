/*
 * Holds the one live runtime behind a pointer that the constructor sets and the destructor clears,
 * and feeds it frames, keys and activation changes. Frames, key presses and activation changes
 * each open a release pool first, so that it outlasts every listener they call.
 */
#include "platform/Runtime.h"

#include "platform/core/ReleasePool.h"
#include "platform/scene/Compositor.h"
#include "platform/services/Services.h"

#include <stdexcept>

namespace platform {
namespace {

Runtime* current = nullptr;

} // namespace

Runtime& runtime() {
    if (!current)
        throw std::logic_error("There is no runtime");
    return *current;
}

Runtime::Runtime(const FileSet& assets, Size screenSize, Clock& clock, std::uint64_t seed)
    : _assets(assets), _clock(clock), _random(seed), _art(assets), _tweens(clock), _audio(clock),
      _stage(std::make_shared<Stage>(screenSize)), _systemLayer(std::make_shared<Stage>(screenSize)),
      _pointer(*_stage, *_systemLayer, clock) {
    if (current)
        throw std::logic_error("There is a runtime already");
    // This comes last, so a refused second runtime leaves the pointer at the first: a constructor
    // that throws runs no destructor.
    current = this;
}

Runtime::~Runtime() {
    // The services end while runtime() still works, so their destructors may call it.
    _services.reset();
    current = nullptr;
}

void Runtime::step() {
    const ReleasePool pool;
    _clock.tick();
    _audio.step();
    clockTicked.emit();
    _tweens.step();
    enterFrame.emit();
    frameConstructed.emit();
}

void Runtime::pressKey(Key key) {
    const ReleasePool pool;
    // The event is taken by value, so a listener that stops keyDown does not keep keyUp from being
    // sent.
    const auto send = [](Signal<KeyEvent&>& signal, KeyEvent event) {
        signal.emitUntil([&event] { return event.isStopped; }, event);
        return event.isStopped;
    };
    if (send(systemKeyDown, {key}))
        return;
    send(keyDown, {key});
    send(keyUp, {key});
}

void Runtime::setActive(bool isActive) {
    if (_isActive == isActive)
        return;
    const ReleasePool pool;
    // The new state is stored before any listener runs, so isActive() already agrees with the
    // signal.
    _isActive = isActive;
    if (!isActive)
        _pointer.cancel();
    (isActive ? activated : deactivated).emit();
}

void Runtime::install(Services services) {
    _services = std::make_unique<Services>(std::move(services));
}

Services& Runtime::services() const {
    if (!_services)
        throw std::logic_error("No services are installed");
    return *_services;
}

Bitmap Runtime::screenshot() const {
    Compositor compositor(_stage->size());
    compositor.update({_stage.get(), _systemLayer.get()});
    return compositor.frame();
}

} // namespace platform
