// The floor of the start-up figures: the least an SDL2 program pays to show
// its first frame in a window of the designer's size, drawn in software as
// the designer's is. It opens the window, fills it with one colour, presents
// that once, tells the wall-clock time of that present on standard error
// ("first present at SECONDS", as kestravo does under
// KESTRAVO_REPORT_FIRST_PRESENT) and waits until Esc or a close of the
// window. Measured beside the designer in the same run, start-up time and
// peak memory read as multiples of this. It also takes keys as they come
// and draws nothing for them; at Print Screen it writes the number of keys
// taken before it to window-floor-keys in its folder: the floor of a flood
// of queued keys, what SDL itself spends handing them over.
//
//   window_floor WIDTH HEIGHT
#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>

int main(int argc, char** argv) {
    const int width = argc == 3 ? std::atoi(argv[1]) : 0, height = argc == 3 ? std::atoi(argv[2]) : 0;
    if (width <= 0 || height <= 0) {
        std::fprintf(stderr, "usage: window_floor WIDTH HEIGHT\n");
        return 2;
    }
    // The window's own frame buffer, as the designer draws into.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "window_floor: %s\n", SDL_GetError());
        return 1;
    }
    SDL_Window* window =
        SDL_CreateWindow("window floor", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, 0);
    SDL_Surface* frame = window ? SDL_GetWindowSurface(window) : nullptr;
    if (!frame) {
        std::fprintf(stderr, "window_floor: %s\n", SDL_GetError());
        return 1;
    }
    SDL_FillRect(frame, nullptr, SDL_MapRGB(frame->format, 0, 0, 170));
    SDL_UpdateWindowSurface(window);
    timespec t{};
    clock_gettime(CLOCK_REALTIME, &t);
    std::fprintf(stderr, "first present at %lld.%09ld\n", static_cast<long long>(t.tv_sec), t.tv_nsec);
    SDL_Event e;
    long keys = 0;
    while (SDL_WaitEvent(&e)) {
        if (e.type == SDL_QUIT || (e.type == SDL_KEYDOWN && e.key.keysym.sym == SDLK_ESCAPE)) break;
        if (e.type != SDL_KEYDOWN) continue;
        if (e.key.keysym.sym != SDLK_PRINTSCREEN) {
            ++keys;
        } else if (std::FILE* out = std::fopen("window-floor-keys", "w")) {
            std::fprintf(out, "%ld\n", keys);
            std::fclose(out);
        }
    }
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
