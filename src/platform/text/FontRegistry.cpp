/*
 * Maps font names to files and caches the SDL_ttf faces opened from them, one per name and pixel
 * size. face() resolves a name through fileOf(), which looks among the embedded fonts before the
 * device fonts. Registering a name again, closeAll() and resetForTests() close cached faces, so a
 * pointer got from face() before that must not be used afterwards.
 */
#include "platform/text/FontRegistry.hpp"

#include <SDL_ttf.h>

#include "platform/base/Trace.hpp"

namespace platform::text {

namespace {
bool ensureTtf() {
    // TTF_Init() counts its calls, so it is made only when the library is not yet running.
    if (TTF_WasInit()) return true;
    if (TTF_Init() == 0) return true;
    base::trace(std::string("[FontRegistry] the text renderer could not start: ") + TTF_GetError());
    return false;
}
}  // namespace

// Never destroyed: open faces stay valid until the process ends.
FontRegistry& FontRegistry::instance() {
    static FontRegistry* r = new FontRegistry();
    return *r;
}

bool FontRegistry::isDeviceFont(const std::string& n) { return n == "_sans" || n == "_serif" || n == "_typewriter"; }

bool FontRegistry::registerFont(const std::string& fontName, const std::string& path) {
    // Device names are refused because fileOf() searches embedded fonts first: an embedded "_sans"
    // would also take over the fallback for unknown names.
    if (fontName.empty() || isDeviceFont(fontName)) {
        base::trace("[FontRegistry] refused font name \"" + fontName + "\"");
        return false;
    }
    if (!ensureTtf()) return false;
    // Opened only to prove that the file is a font. This comes before any change, so a failed
    // registration leaves the old file and its faces in place.
    TTF_Font* probe = TTF_OpenFont(path.c_str(), 12);
    if (!probe) {
        base::trace("[FontRegistry] " + fontName + ": " + path + " is no font file (" + TTF_GetError() + ")");
        return false;
    }
    TTF_CloseFont(probe);
    for (auto& e : embedded_) {
        if (e.name == fontName) {
            e.path = path;
            // Faces of the old file are closed at every size; otherwise face() would go on serving
            // them from the cache.
            for (auto it = open_.begin(); it != open_.end();) {
                if (it->name == fontName) {
                    TTF_CloseFont(it->font);
                    it = open_.erase(it);
                } else {
                    ++it;
                }
            }
            return true;
        }
    }
    embedded_.push_back({fontName, path});
    return true;
}

std::vector<std::string> FontRegistry::enumerateFonts(bool enumerateDeviceFonts) const {
    std::vector<std::string> names;
    for (const auto& e : embedded_) names.push_back(e.name);
    if (enumerateDeviceFonts) names.insert(names.end(), {"_sans", "_serif", "_typewriter"});
    return names;
}

bool FontRegistry::isEmbedded(const std::string& fontName) const {
    for (const auto& e : embedded_)
        if (e.name == fontName) return true;
    return false;
}

std::optional<std::string> FontRegistry::fileOf(const std::string& fontName) const {
    for (const auto& e : embedded_)
        if (e.name == fontName) return e.path;
    // Only the path is built here; whether the file exists shows when face() opens it.
    std::string dir = SYSTEM_FONT_DIRECTORY;
    if (fontName == "_sans") return dir + "DejaVuSans.ttf";
    if (fontName == "_serif") return dir + "DejaVuSerif.ttf";
    if (fontName == "_typewriter") return dir + "DejaVuSansMono.ttf";
    return std::nullopt;
}

TTF_Font* FontRegistry::face(const std::string& fontName, int pixelSize) {
    if (pixelSize < 1) pixelSize = 1;
    // Resolved before the cache search, so an unknown name at size 14 shares the "_sans" face of
    // size 14. It also ensures that fileOf(name) has a value below.
    std::string name = fileOf(fontName) ? fontName : "_sans";
    for (const auto& o : open_)
        if (o.name == name && o.size == pixelSize) return o.font;
    if (!ensureTtf()) return nullptr;
    TTF_Font* f = TTF_OpenFont(fileOf(name)->c_str(), pixelSize);
    if (!f) {
        base::trace("[FontRegistry] " + name + " could not be opened: " + TTF_GetError());
        return nullptr;
    }
    // Only successful opens are cached, so a failed one is tried again on the next call.
    open_.push_back({name, pixelSize, f});
    return f;
}

void FontRegistry::closeAll() {
    for (auto& o : open_) TTF_CloseFont(o.font);
    open_.clear();
}

void FontRegistry::resetForTests() {
    closeAll();
    embedded_.clear();
}

}  // namespace platform::text
