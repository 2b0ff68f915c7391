#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/draw/BitmapData.hpp"
#include "platform/display/DisplayObject.hpp"
#include "platform/display/MovieClip.hpp"
#include "platform/display/TextField.hpp"
#include "platform/library/AssetLibraryFile.hpp"
#include "platform/library/ClassDomain.hpp"

namespace platform::library {

// The symbols of a library description, checked: every name is unique,
// every reference names a symbol of the right kind, every blob exists, and
// no clip or button contains itself.
struct LibraryDescription {
    enum class SymbolType { Clip, Bitmap, Button, Sound };

    struct TextPlaceholder {
        std::string text;
        display::TextFormat format;
        double width = 100, height = 20;
        bool multiline = false, wordWrap = false, embedFonts = false, selectable = false;
        std::string type = "dynamic";
        std::string autoSize = "none";
    };
    struct ShapeSpec {
        std::string kind = "rect";  // "rect" or "ellipse"
        double width = 0, height = 0;
        uint32_t color = 0;
        double alpha = 1;
    };
    struct Child {
        enum class Kind { Symbol, Text, Shape };
        Kind kind = Kind::Symbol;
        std::string name;
        std::string symbol;
        TextPlaceholder text;
        ShapeSpec shape;
        int from = 1, to = 1;
        std::map<int, display::Placement> keyframes;
    };
    struct FrameSound {
        int frame = 1;
        std::string symbol;
    };
    struct Symbol {
        std::string name;
        SymbolType type = SymbolType::Clip;
        int frames = 1;
        std::map<std::string, int> labels;
        std::vector<Child> children;
        std::vector<FrameSound> sounds;
        std::string blob;  // bitmaps and sounds
        bool smoothing = false;
        std::string up, over, down, hit;  // buttons
    };

    static constexpr int MAX_FRAMES = 100000;
    static constexpr size_t MAX_SYMBOLS = 65536;
    static constexpr size_t MAX_CHILDREN = 10000;
    // Clips and buttons inside one another, at most this deep.
    static constexpr int MAX_DEPTH = 64;

    std::string name;
    std::string root;  // the symbol whose instance is the library's content, or empty
    std::vector<Symbol> symbols;

    const Symbol* find(const std::string& name) const;
    // Reads a description; `blobs` names the blobs that exist (null: none are checked).
    [[nodiscard]] static std::optional<LibraryDescription> parse(const base::Value& description, const AssetLibraryFile* file,
                                                   std::string* error);
};

// A loaded asset library: its symbols as classes (clips with their frames,
// labels and named children, bitmap data, buttons, sounds) and its root
// clip. Made in two steps: `decode` reads the file and its pictures (any
// thread); `install` makes the sounds and puts the symbols into the display
// runtime's symbol library under names private to this library (loop
// thread). The symbols leave it when the library is destroyed.
class AssetLibrary : public ClassDomain, public std::enable_shared_from_this<AssetLibrary> {
public:
    struct Decoded {
        AssetLibraryFile file;
        LibraryDescription description;
        std::map<std::string, draw::BitmapDataPtr> pictures;  // by blob name
    };

    static std::shared_ptr<Decoded> decode(std::shared_ptr<const std::vector<uint8_t>> bytes, std::string* error);
    static std::shared_ptr<AssetLibrary> install(std::shared_ptr<Decoded> decoded, std::string* error);

    ~AssetLibrary() override;
    AssetLibrary(const AssetLibrary&) = delete;
    AssetLibrary& operator=(const AssetLibrary&) = delete;

    const std::string& name() const { return decoded_->description.name; }
    const LibraryDescription& description() const { return decoded_->description; }
    size_t bytesTotal() const { return decoded_->file.bytes ? decoded_->file.bytes->size() : 0; }

    ClassPtr getDefinition(std::string_view name) const override;
    std::vector<std::string> symbolNames() const;
    // A new instance of the root symbol; an empty clip when there is none.
    std::shared_ptr<display::MovieClip> createRoot() const;
    // A new display object of a symbol (clip, bitmap or button), or null.
    display::DisplayObjectPtr createDisplayObject(const std::string& symbol) const;
    // The decoded sound of a sound symbol, or undefined.
    base::Value sound(const std::string& symbol) const;

private:
    explicit AssetLibrary(std::shared_ptr<Decoded> decoded);
    std::string privateName(const std::string& symbol) const;
    void defineSymbols();

    std::shared_ptr<Decoded> decoded_;
    uint64_t serial_;
    std::map<std::string, ClassPtr, std::less<>> classes_;
    std::map<std::string, base::Value> sounds_;
    std::vector<std::string> defined_;
};

}  // namespace platform::library
