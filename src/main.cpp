// Starts the program: a landscape window on the runtime's event loop.
#include <SDL.h>

#include "platform/base/Trace.hpp"
#include "platform/loop/EventLoop.hpp"

int main(int, char**) {
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        platform::base::trace(std::string("[main] SDL could not start: ") + SDL_GetError());
        return 1;
    }
    SDL_Window* window = SDL_CreateWindow("Tumlet's Lab", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 1280, 800,
                                          SDL_WINDOW_SHOWN | SDL_WINDOW_RESIZABLE);
    if (!window) {
        platform::base::trace(std::string("[main] no window: ") + SDL_GetError());
        SDL_Quit();
        return 1;
    }
    auto& loop = platform::loop::EventLoop::instance();
    loop.addFrameHook(platform::loop::FramePhase::Input, [&] {
        SDL_Event e;
        while (SDL_PollEvent(&e)) {
            if (e.type == SDL_QUIT) loop.quit();
        }
    });
    loop.run();
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
