/*
 * Keeps the mouse cursor's visibility, current name and registered pictures in one shared state,
 * and passes changes on to SDL when its video part is initialised. Without video the bookkeeping
 * still works: names can be registered and selected, with a null SDL cursor behind them. A custom
 * name must be registered before setCursor accepts it.
 */
#include "platform/device/Mouse.hpp"

#include <SDL.h>

#include <map>

namespace platform::device {

namespace {
struct State {
    bool visible = true;
    std::string current = "auto";
    std::map<std::string, SDL_Cursor*> cursors;
    SDL_Cursor* arrow = nullptr;
    SDL_Cursor* hand = nullptr;
};
State& state() {
    // Not deleted at exit, so static destructors that still call in find it intact.
    static State* s = new State();
    return *s;
}
bool haveVideo() { return SDL_WasInit(SDL_INIT_VIDEO) != 0; }
}  // namespace

void Mouse::hide() {
    state().visible = false;
    if (haveVideo()) SDL_ShowCursor(SDL_DISABLE);
}

void Mouse::show() {
    state().visible = true;
    if (haveVideo()) SDL_ShowCursor(SDL_ENABLE);
}

bool Mouse::isVisible() { return state().visible; }

bool Mouse::registerCursor(const std::string& name, const draw::BitmapData& picture, int hotX, int hotY) {
    if (name.empty() || picture.width() <= 0 || picture.height() <= 0) return false;
    auto& s = state();
    SDL_Cursor* c = nullptr;
    if (haveVideo()) {
        SDL_Surface* surf = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint32_t*>(picture.data()), picture.width(),
                                                               picture.height(), 32, picture.width() * 4,
                                                               SDL_PIXELFORMAT_ARGB8888);
        if (!surf) return false;
        // The hot spot must lie inside the picture: for a width of 32, a hotX of 40 becomes 31.
        // SDL copies the pixels into the cursor, so the surface can be freed right after.
        c = SDL_CreateColorCursor(surf, std::clamp(hotX, 0, picture.width() - 1),
                                  std::clamp(hotY, 0, picture.height() - 1));
        SDL_FreeSurface(surf);
        if (!c) return false;
    }
    if (auto it = s.cursors.find(name); it != s.cursors.end() && it->second) SDL_FreeCursor(it->second);
    s.cursors[name] = c;
    return true;
}

bool Mouse::setCursor(const std::string& name) {
    auto& s = state();
    SDL_Cursor* c = nullptr;
    // Built-in names are tested first, so a picture registered as "hand" is not the one selected.
    if (name == "auto" || name == "arrow" || name == "button" || name == "hand") {
        if (haveVideo()) {
            // Bound to the slot in the shared state, so a system cursor is created on first use
            // and reused until reset.
            SDL_Cursor*& sys = (name == "button" || name == "hand") ? s.hand : s.arrow;
            if (!sys)
                sys = SDL_CreateSystemCursor((name == "button" || name == "hand") ? SDL_SYSTEM_CURSOR_HAND
                                                                                   : SDL_SYSTEM_CURSOR_ARROW);
            c = sys;
        }
    } else {
        auto it = s.cursors.find(name);
        if (it == s.cursors.end()) return false;
        c = it->second;
    }
    s.current = name;
    if (c) SDL_SetCursor(c);
    return true;
}

const std::string& Mouse::cursor() { return state().current; }

void Mouse::reset() {
    auto& s = state();
    for (auto& [n, c] : s.cursors)
        if (c) SDL_FreeCursor(c);
    s.cursors.clear();
    if (s.arrow) SDL_FreeCursor(s.arrow);
    if (s.hand) SDL_FreeCursor(s.hand);
    s.arrow = s.hand = nullptr;
    s.current = "auto";
    s.visible = true;
}

}  // namespace platform::device
