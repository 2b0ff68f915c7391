/*
 * Turns a font name, pixel size and style into an open SDL_ttf face, and keeps each opened face
 * for later requests. face() asks the cache first, then the registered files, then the device
 * fonts. Registrations, cache and font directory sit in one process-wide State without a lock, so
 * calls must not overlap between threads. A new registration or directory does not touch faces
 * already cached; they keep their file until closeAll().
 */
#include "platform/display/Font.hpp"

#include <SDL_ttf.h>

#include <map>
#include <set>
#include <tuple>

#include "platform/base/Trace.hpp"

namespace platform::display {

namespace {
struct State {
    std::string dir = "/usr/share/fonts/truetype/dejavu";
    std::map<std::tuple<std::string, bool, bool>, std::string> files;
    // Keyed by what was asked for, not by the file found: two names that fall back to the same
    // file get separate handles, so bold set on one does not show on the other.
    std::map<std::tuple<std::string, int, bool, bool>, TTF_Font*> open;
    std::set<std::string> warned;
    std::vector<std::string> order;  // registered names, first registration first
};
// Never destroyed: open faces stay valid until the process ends.
State& state() {
    static State* s = new State();
    return *s;
}

// The device's own faces by the names a text format may give them: the
// text field's default face and the common system faces stand for the
// device's serif, sans and typewriter faces.
const char* deviceFamily(const std::string& name) {
    static const std::map<std::string, const char*> families = {
        {"_sans", "_sans"},          {"_serif", "_serif"},         {"_typewriter", "_typewriter"},
        {"Times New Roman", "_serif"}, {"Times", "_serif"},          {"Georgia", "_serif"},
        {"Arial", "_sans"},          {"Helvetica", "_sans"},       {"Tahoma", "_sans"},
        {"Verdana", "_sans"},        {"Courier New", "_typewriter"}, {"Courier", "_typewriter"},
    };
    // Names match exactly, case included. Null means "not a device name", which face() uses to
    // decide on a warning.
    auto it = families.find(name);
    return it == families.end() ? nullptr : it->second;
}

// Builds the path for a device face; an unknown name counts as "_sans". "Georgia" in bold italic
// gives the directory plus "/DejaVuSerif-BoldItalic.ttf".
std::string deviceFile(const std::string& requested, bool bold, bool italic) {
    const char* family = deviceFamily(requested);
    const std::string name = family ? family : "_sans";
    std::string base = "DejaVuSans";
    std::string style = bold && italic ? "-BoldOblique" : bold ? "-Bold" : italic ? "-Oblique" : "";
    if (name == "_serif") {
        base = "DejaVuSerif";
        // The serif files say "Italic" where the sans and mono files say "Oblique", so the suffix
        // is chosen again.
        style = bold && italic ? "-BoldItalic" : bold ? "-Bold" : italic ? "-Italic" : "";
    } else if (name == "_typewriter") {
        base = "DejaVuSansMono";
    }
    return state().dir + "/" + base + style + ".ttf";
}
}  // namespace

void Font::registerFont(const std::string& name, const std::string& path, bool bold, bool italic) {
    auto& s = state();
    // Must run before the file is stored: afterwards isRegistered() would find the new name and it
    // would never enter the order list.
    if (!isRegistered(name)) s.order.push_back(name);
    s.files[{name, bold, italic}] = path;
}

std::vector<std::string> Font::enumerateFonts(bool enumerateDeviceFonts) {
    std::vector<std::string> names = state().order;
    if (enumerateDeviceFonts) names.insert(names.end(), {"_sans", "_serif", "_typewriter"});
    return names;
}

bool Font::isRegistered(const std::string& name) {
    for (auto& [k, v] : state().files)
        if (std::get<0>(k) == name) return true;
    return false;
}

void Font::setFontDirectory(const std::string& dir) { state().dir = dir; }
const std::string& Font::fontDirectory() { return state().dir; }

TTF_Font* Font::face(const std::string& name, int size, bool bold, bool italic) {
    // Done before the key is built, so sizes 0, -3 and 1 share one cache entry.
    if (size <= 0) size = 1;
    if (!TTF_WasInit() && TTF_Init() != 0) return nullptr;
    auto& s = state();
    auto key = std::make_tuple(name, size, bold, italic);
    if (auto it = s.open.find(key); it != s.open.end()) return it->second;
    std::string path;
    bool synthBold = false;
    // The exact style wins; next comes the name's plain file, with bold synthesised if asked for;
    // last the device font.
    if (auto it = s.files.find({name, bold, italic}); it != s.files.end()) {
        path = it->second;
    } else if (auto plain = s.files.find({name, false, false}); plain != s.files.end()) {
        path = plain->second;
        synthBold = bold;
    } else {
        // insert() reports true only for a new name, which limits the trace to once. An empty name
        // takes the fallback silently.
        if (!deviceFamily(name) && !name.empty() && s.warned.insert(name).second)
            base::trace("[Font] no face \"" + name + "\", using _sans");
        path = deviceFile(name, bold, italic);
    }
    TTF_Font* f = TTF_OpenFont(path.c_str(), size);
    // Second try with plain sans, skipped when that is the file that has just failed.
    if (!f && path != deviceFile("_sans", false, false)) f = TTF_OpenFont(deviceFile("_sans", false, false).c_str(), size);
    // A failure is not cached, so the next request tries the files again.
    if (!f) return nullptr;
    if (synthBold) TTF_SetFontStyle(f, TTF_STYLE_BOLD);
    s.open[key] = f;
    return f;
}

// Pointers handed out by face() dangle after this. The map is cleared too, or face() would return
// closed fonts; registrations stay.
void Font::closeAll() {
    for (auto& [k, f] : state().open) TTF_CloseFont(f);
    state().open.clear();
}

}  // namespace platform::display
