/*
 * Keeps one application event dispatcher and one keep-awake flag for the whole process; the flag
 * is stored even before SDL's video runs, so that it can be applied later.
 */
#include "platform/screen/Application.hpp"

#include <SDL.h>

namespace platform::screen {

events::EventDispatcher& applicationEvents() {
    static events::EventDispatcher dispatcher;
    return dispatcher;
}

namespace {
bool& keepAwakeFlag() {
    static bool on = false;
    return on;
}
}  // namespace

void setKeepAwake(bool on) {
    keepAwakeFlag() = on;
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0) return;  // applied when the video starts
    if (on) SDL_DisableScreenSaver();
    else SDL_EnableScreenSaver();
}

bool keepAwake() { return keepAwakeFlag(); }

}  // namespace platform::screen
