#pragma once
#include <optional>
#include <string>
#include <vector>

typedef struct _TTF_Font TTF_Font;

namespace platform::text {

// Where the system's own font files are (Debian's fonts-dejavu).
constexpr const char* SYSTEM_FONT_DIRECTORY = "/usr/share/fonts/truetype/dejavu/";

// The text renderer's fonts: embedded fonts registered by name from font
// files (SDL2_ttf), and the device fonts "_sans", "_serif" and
// "_typewriter", which are always there.
class FontRegistry {
public:
    static FontRegistry& instance();

    // Registers the file under a font name. False (and a trace) when the
    // file cannot be opened as a font; registering a name again replaces
    // its file and keeps its place.
    bool registerFont(const std::string& fontName, const std::string& path);

    // The names of the embedded fonts in registration order, followed by
    // the device fonts when asked for.
    std::vector<std::string> enumerateFonts(bool enumerateDeviceFonts = false) const;
    bool isEmbedded(const std::string& fontName) const;
    static bool isDeviceFont(const std::string& fontName);

    // The file behind a name: an embedded font's own, a device font's, or
    // none for an unknown name.
    std::optional<std::string> fileOf(const std::string& fontName) const;

    // An open face at a pixel size; unknown names use "_sans". Faces stay
    // open until closeAll(). Null when no file can be opened.
    TTF_Font* face(const std::string& fontName, int pixelSize);
    void closeAll();

    void resetForTests();

private:
    FontRegistry() = default;
    struct Entry {
        std::string name;
        std::string path;
    };
    std::vector<Entry> embedded_;
    struct Open {
        std::string name;
        int size;
        TTF_Font* font;
    };
    std::vector<Open> open_;
};

}  // namespace platform::text
