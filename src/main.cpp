// Starts the program: the landscape window and its display on the
// runtime's event loop.
#include <SDL.h>

#include "platform/base/Trace.hpp"
#include "platform/loop/EventLoop.hpp"
#include "platform/screen/Display.hpp"

int main(int, char**) {
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        platform::base::trace(std::string("[main] SDL could not start: ") + SDL_GetError());
        return 1;
    }
    int code = 0;
    {
        platform::screen::DisplayOptions options;
        options.backend = platform::screen::Backend::Window;
        platform::screen::Display display(options);
        if (!display.ok()) {
            platform::base::trace(std::string("[main] no window: ") + SDL_GetError());
            code = 1;
        } else {
            platform::loop::EventLoop::instance().run();
        }
    }
    SDL_Quit();
    return code;
}
