#pragma once

#include "platform/core/Handle.h"
#include "platform/gfx/Bitmap.h"

#include <SDL.h>

#include <stdexcept>
#include <string>
#include <string_view>

/// Bridges to SDL's pictures and streams, for the platform's own source files.
namespace platform::sdl {

using Surface = Handle<SDL_Surface, SDL_FreeSurface>;

/// An exception with SDL's last error after the given words.
std::runtime_error failure(const std::string& what);

/// A stream over the bytes, which the SDL function that takes it must be told to free.
SDL_RWops* streamOver(std::string_view bytes);

Bitmap toBitmap(SDL_Surface& surface);
/// A copy with straight alpha.
Surface toSurface(const Bitmap& bitmap);

} // namespace platform::sdl
