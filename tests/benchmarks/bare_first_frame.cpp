// For comparison with the game's start: the least an SDL program does to show a frame, a 720 x 1280 window with
// the accelerated renderer cleared and presented. Prints the wall-clock time of that frame, in seconds since the
// epoch, and ends; tools/scripts/measure.sh measures it from the process's start.
#include <chrono>
#include <cstdio>

#include <SDL.h>

int main() {
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "no display: %s\n", SDL_GetError());
        return 1;
    }
    SDL_Window* window = SDL_CreateWindow("Glintbay bare frame", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 720,
                                          1280, SDL_WINDOW_SHOWN);
    SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED) : nullptr;
    if (!renderer) {
        std::fprintf(stderr, "cannot draw: %s\n", SDL_GetError());
        return 1;
    }
    SDL_SetRenderDrawColor(renderer, 40, 120, 200, 255);
    SDL_RenderClear(renderer);
    SDL_RenderPresent(renderer);
    const auto shown = std::chrono::system_clock::now().time_since_epoch();
    std::printf("%.6f\n", std::chrono::duration<double>(shown).count());
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
