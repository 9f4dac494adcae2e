// The least a window can cost: SDL opens it with a plain surface, paints it once and waits for the window manager to
// close it. bench/window.sh compares the game with it.
#include <SDL.h>

#include <cstdio>
#include <cstdlib>

int main(int /*argc*/, char** /*argv*/) {
    constexpr int WIDTH = 480;
    constexpr int HEIGHT = 800;
    constexpr Uint32 GREY = 0x808080;
    constexpr Uint32 FRAME_MS = 16;

    // As the game does: loading OpenGL to copy a finished frame would cost more than the rest of the start-up.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "%s\n", SDL_GetError());
        return EXIT_FAILURE;
    }
    SDL_Window* window =
        SDL_CreateWindow("Bare window", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, WIDTH, HEIGHT, 0);
    SDL_Surface* surface = window ? SDL_GetWindowSurface(window) : nullptr;
    if (!surface) {
        std::fprintf(stderr, "%s\n", SDL_GetError());
        return EXIT_FAILURE;
    }
    SDL_FillRect(surface, nullptr, GREY);
    SDL_UpdateWindowSurface(window);
    std::fprintf(stderr, "The first frame is up\n");

    for (SDL_Event event; SDL_WaitEventTimeout(&event, FRAME_MS) >= 0;)
        if (event.type == SDL_QUIT)
            break;
    SDL_DestroyWindow(window);
    SDL_Quit();
    return EXIT_SUCCESS;
}
