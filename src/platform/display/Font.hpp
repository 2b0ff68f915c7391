#pragma once
#include <string>
#include <vector>

typedef struct _TTF_Font TTF_Font;

namespace platform::display {

// TrueType faces by font name. "_sans", "_serif" and "_typewriter" are the
// device fonts; the brand names are registered to files (or fall back to
// "_sans" with a trace, once per name). Faces stay open for the process.
class Font {
public:
    static void registerFont(const std::string& name, const std::string& path, bool bold = false,
                             bool italic = false);
    static bool isRegistered(const std::string& name);
    // The registered (embedded) font names in the order of their first
    // registration, then the device fonts when asked for.
    static std::vector<std::string> enumerateFonts(bool enumerateDeviceFonts = false);
    // An open face at a pixel size, or null when no file could be opened.
    static TTF_Font* face(const std::string& name, int size, bool bold, bool italic);
    // Where the device fonts are looked for.
    static void setFontDirectory(const std::string& dir);
    static const std::string& fontDirectory();
    // Closes every face (tests, shut-down).
    static void closeAll();
};

}  // namespace platform::display
