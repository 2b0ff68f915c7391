/*
 * Turns the bytes of an asset library into symbols that can be instantiated by name. The
 * description is first read into plain structs, where a failed check throws Bad and parse turns
 * that into an error text; references between symbols are checked once the whole list is read.
 * decode then prepares the pictures, and install decodes the sounds and registers display symbols
 * in the shared SymbolLibrary under names private to this library. Those symbols refer to each
 * other by private name, and the destructor removes them. Callers use the plain names, which lead
 * to class definitions, display objects or sounds.
 */
#include "platform/library/AssetLibrary.hpp"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <functional>
#include <numbers>
#include <set>

#include "platform/base/Text.hpp"
#include "platform/display/Shape.hpp"
#include "platform/display/SimpleButton.hpp"
#include "platform/sound/Sound.hpp"

namespace platform::library {

using base::Value;
using Desc = LibraryDescription;

namespace {

// A failure while reading the description: the place and what is wrong.
struct Bad {
    std::string text;
};

// Starts an error text, such as: symbol "hero", child "arm".
std::string where(const std::string& symbol, const std::string& member = "") {
    std::string w = "symbol \"" + symbol + "\"";
    if (!member.empty()) w += ", " + member;
    return w;
}

// An undefined member reads like a missing one, and so does any member of a value that is no
// object; the readers below then use their fallback.
const Value* member(const Value& object, const char* key) {
    if (!object.isObject() || !object.asObject()) return nullptr;
    const Value* v = object.asObject()->find(key);
    return v && !v->isUndefined() ? v : nullptr;
}

// The fallback stands in only for a missing member. One of the wrong type is refused even when it
// is optional.
std::string textOf(const Value& object, const char* key, const std::string& place, bool required = false,
                   std::string fallback = "") {
    const Value* v = member(object, key);
    if (!v) {
        if (required) throw Bad{place + ": \"" + key + "\" is missing"};
        return fallback;
    }
    if (!v->isString()) throw Bad{place + ": \"" + key + "\" is not a text"};
    return v->asString();
}

// The fallback is returned before the range test, so a caller may pass one outside lo to hi as a
// sign that the member was missing. NaN and infinities are refused whatever the limits.
double numberOf(const Value& object, const char* key, const std::string& place, double fallback, double lo,
                double hi) {
    const Value* v = member(object, key);
    if (!v) return fallback;
    if (!v->isNumber()) throw Bad{place + ": \"" + key + "\" is not a number"};
    double d = v->toNumber();
    if (!std::isfinite(d) || d < lo || d > hi) throw Bad{place + ": \"" + key + "\" is out of range"};
    return d;
}

// numberOf settles range and finiteness before the cast, so int(d) cannot overflow. 3.0 passes and
// 3.5 is refused.
int wholeOf(const Value& object, const char* key, const std::string& place, int fallback, int lo, int hi) {
    double d = numberOf(object, key, place, fallback, lo, hi);
    if (d != std::floor(d)) throw Bad{place + ": \"" + key + "\" is not a whole number"};
    return int(d);
}

bool flagOf(const Value& object, const char* key, const std::string& place, bool fallback) {
    const Value* v = member(object, key);
    if (!v) return fallback;
    if (!v->isBool()) throw Bad{place + ": \"" + key + "\" is not true or false"};
    return v->asBool();
}

// Takes a whole number from 0 to 0xFFFFFF, or a text with a prefix and exactly six hex digits:
// "#FF8000" and "0xFF8000" both give 16744448, while "FF8000" without a prefix and the short
// "#F80" are refused.
uint32_t colourOf(const Value& object, const char* key, const std::string& place, uint32_t fallback) {
    const Value* v = member(object, key);
    if (!v) return fallback;
    if (v->isNumber()) {
        double d = v->toNumber();
        // The range is written negated so that NaN, which fails both comparisons, is refused too.
        if (!(d >= 0 && d <= 0xFFFFFF) || d != std::floor(d)) throw Bad{place + ": \"" + key + "\" is no colour"};
        return uint32_t(d);
    }
    if (v->isString()) {
        std::string s = v->asString();
        size_t skip = s.rfind('#', 0) == 0 ? 1 : (s.rfind("0x", 0) == 0 || s.rfind("0X", 0) == 0) ? 2 : 0;
        std::string digits = s.substr(skip);
        // The digits are checked before stoul, which would otherwise accept a leading sign or
        // blanks, or stop early at a stray letter.
        if (skip && digits.size() == 6 && digits.find_first_not_of("0123456789abcdefABCDEF") == std::string::npos)
            return uint32_t(std::stoul(digits, nullptr, 16));
    }
    throw Bad{place + ": \"" + key + "\" is no colour (\"#RRGGBB\")"};
}

// A missing list reads as empty, so callers can loop without a null test. That empty list is one
// static object shared by all calls, so nothing may be added to it.
const std::shared_ptr<base::Array>& arrayOf(const Value& object, const char* key, const std::string& place) {
    static const std::shared_ptr<base::Array> none = std::make_shared<base::Array>();
    const Value* v = member(object, key);
    if (!v) return none;
    if (!v->isArray() || !v->asArray()) throw Bad{place + ": \"" + key + "\" is not a list"};
    return v->asArray();
}

// Applies scale first, then the rotation given in degrees, then the move to x, y. With scaleX 2,
// scaleY 1 and rotation 90 the cosine is about 0 and the sine 1, giving about {0, 2, -1, 0, x, y}.
// Members left out take the defaults written here, not the values in base, which supplies only
// what this function does not set.
display::Placement placementOf(const Value& object, const std::string& place, const display::Placement& base) {
    constexpr double BIG = 1e7;
    double x = numberOf(object, "x", place, 0, -BIG, BIG);
    double y = numberOf(object, "y", place, 0, -BIG, BIG);
    double sx = numberOf(object, "scaleX", place, 1, -1e4, 1e4);
    double sy = numberOf(object, "scaleY", place, 1, -1e4, 1e4);
    double rotation = numberOf(object, "rotation", place, 0, -36000, 36000) * std::numbers::pi / 180;
    display::Placement p = base;
    double c = std::cos(rotation), s = std::sin(rotation);
    p.matrix = draw::Matrix{sx * c, sx * s, -sy * s, sy * c, x, y};
    p.alpha = numberOf(object, "alpha", place, 1, 0, 1);
    p.visible = flagOf(object, "visible", place, true);
    return p;
}

// Format members are set only when the description has them, so one left out stays as the new
// format had it, and the fallbacks passed for them are not used. The box and behaviour members do
// get a value each time, such as 100 by 20 for a text without a size.
Desc::TextPlaceholder textPlaceholderOf(const Value& t, const std::string& place) {
    if (!t.isObject()) throw Bad{place + ": \"text\" is not an object"};
    Desc::TextPlaceholder p;
    p.text = textOf(t, "text", place);
    auto& f = p.format;
    if (member(t, "font")) f.font = textOf(t, "font", place);
    if (member(t, "size")) f.size = numberOf(t, "size", place, 12, 1, 1000);
    if (member(t, "color")) f.color = colourOf(t, "color", place, 0);
    if (member(t, "bold")) f.bold = flagOf(t, "bold", place, false);
    if (member(t, "italic")) f.italic = flagOf(t, "italic", place, false);
    if (member(t, "underline")) f.underline = flagOf(t, "underline", place, false);
    if (member(t, "align")) {
        std::string a = textOf(t, "align", place);
        if (a != "left" && a != "right" && a != "center" && a != "justify")
            throw Bad{place + ": \"align\" is not left, right, center or justify"};
        f.align = a;
    }
    if (member(t, "leading")) f.leading = numberOf(t, "leading", place, 0, -1000, 1000);
    if (member(t, "letterSpacing")) f.letterSpacing = numberOf(t, "letterSpacing", place, 0, -1000, 1000);
    p.width = numberOf(t, "width", place, 100, 0, 16384);
    p.height = numberOf(t, "height", place, 20, 0, 16384);
    p.multiline = flagOf(t, "multiline", place, false);
    p.wordWrap = flagOf(t, "wordWrap", place, false);
    p.embedFonts = flagOf(t, "embedFonts", place, false);
    p.selectable = flagOf(t, "selectable", place, false);
    p.type = textOf(t, "type", place, false, "dynamic");
    if (p.type != "dynamic" && p.type != "input") throw Bad{place + ": \"type\" is not dynamic or input"};
    p.autoSize = textOf(t, "autoSize", place, false, "none");
    if (p.autoSize != "none" && p.autoSize != "left" && p.autoSize != "right" && p.autoSize != "center")
        throw Bad{place + ": \"autoSize\" is not none, left, right or center"};
    return p;
}

// A shape without a width or height gets 0 for it; one without colour and alpha is opaque black.
Desc::ShapeSpec shapeOf(const Value& s, const std::string& place) {
    if (!s.isObject()) throw Bad{place + ": \"shape\" is not an object"};
    Desc::ShapeSpec spec;
    spec.kind = textOf(s, "kind", place, false, "rect");
    if (spec.kind != "rect" && spec.kind != "ellipse") throw Bad{place + ": \"kind\" is not rect or ellipse"};
    spec.width = numberOf(s, "width", place, 0, 0, 16384);
    spec.height = numberOf(s, "height", place, 0, 0, 16384);
    spec.color = colourOf(s, "color", place, 0);
    spec.alpha = numberOf(s, "alpha", place, 1, 0, 1);
    return spec;
}

// Reads one symbol and checks what can be checked from it alone. Names of other symbols are only
// stored, since those may come later in the list, and checkReferences tests them afterwards. Until
// the name is known, errors give the symbol's index, counted from 0.
Desc::Symbol symbolOf(const Value& s, size_t index, const AssetLibraryFile* file) {
    if (!s.isObject()) throw Bad{"symbol " + std::to_string(index) + " is not an object"};
    Desc::Symbol sym;
    sym.name = textOf(s, "name", "symbol " + std::to_string(index), true);
    if (sym.name.empty()) throw Bad{"symbol " + std::to_string(index) + " has an empty name"};
    const std::string place = where(sym.name);
    std::string type = textOf(s, "type", place, true);
    // The blob is looked up only when a file was passed; without one, just its name is read.
    auto needBlob = [&] {
        sym.blob = textOf(s, "blob", place, true);
        if (file && !file->findBlob(sym.blob)) throw Bad{place + ": blob \"" + sym.blob + "\" is not in the file"};
    };
    if (type == "clip") {
        sym.type = Desc::SymbolType::Clip;
        // Read before the labels, children and sounds, because the frame count is the upper limit
        // for their frame numbers.
        sym.frames = wholeOf(s, "frames", place, 1, 1, Desc::MAX_FRAMES);
        if (const Value* labels = member(s, "labels")) {
            if (!labels->isObject()) throw Bad{place + ": \"labels\" is not an object"};
            for (auto& [label, frame] : *labels->asObject()) {
                if (label.empty()) throw Bad{place + ": a label is empty"};
                // Frames count from 1. NaN fails the whole-number test, as it differs from itself,
                // and infinity fails the upper limit, so the cast below stays in range.
                if (!frame.isNumber() || frame.toNumber() != std::floor(frame.toNumber()) || frame.toNumber() < 1 ||
                    frame.toNumber() > sym.frames)
                    throw Bad{place + ": label \"" + label + "\" names no frame of the clip"};
                sym.labels[label] = int(frame.toNumber());
            }
        }
        auto& children = arrayOf(s, "children", place);
        if (children->size() > Desc::MAX_CHILDREN) throw Bad{place + ": too many children"};
        std::set<std::string> names;
        for (size_t i = 0; i < children->size(); ++i) {
            const Value& c = (*children)[i];
            std::string cplace = place + ", child " + std::to_string(i);
            if (!c.isObject()) throw Bad{cplace + " is not an object"};
            Desc::Child child;
            child.name = textOf(c, "name", cplace);
            // Several children may go without a name, but a name that is given may occur just once
            // in the clip. From here on, errors cite the name instead of the index.
            if (!child.name.empty()) {
                cplace = where(sym.name, "child \"" + child.name + "\"");
                if (!names.insert(child.name).second) throw Bad{cplace + " is named twice"};
            }
            // Counted rather than tested in turn, so that a child with both a text and a shape is
            // refused instead of silently losing one of them.
            int kinds = (member(c, "symbol") ? 1 : 0) + (member(c, "text") ? 1 : 0) + (member(c, "shape") ? 1 : 0);
            if (kinds != 1) throw Bad{cplace + ": needs exactly one of \"symbol\", \"text\" and \"shape\""};
            if (member(c, "symbol")) {
                child.kind = Desc::Child::Kind::Symbol;
                child.symbol = textOf(c, "symbol", cplace, true);
            } else if (const Value* t = member(c, "text")) {
                child.kind = Desc::Child::Kind::Text;
                child.text = textPlaceholderOf(*t, cplace);
            } else {
                child.kind = Desc::Child::Kind::Shape;
                child.shape = shapeOf(*member(c, "shape"), cplace);
            }
            // The span covers the whole clip by default. "to" has child.from as its lower limit,
            // so the span holds at least one frame. In a clip of 10 frames, "from" 4 alone gives
            // frames 4 to 10.
            child.from = wholeOf(c, "from", cplace, 1, 1, sym.frames);
            child.to = wholeOf(c, "to", cplace, sym.frames, child.from, sym.frames);
            display::Placement first = placementOf(c, cplace, {});
            // The child's own position, scale and so on form its first keyframe, so there is one
            // at child.from even when no list is given. A listed keyframe on that frame replaces
            // it, and of two on one frame the later wins.
            child.keyframes[child.from] = first;
            auto& keys = arrayOf(c, "keyframes", cplace);
            if (keys->size() > size_t(Desc::MAX_FRAMES)) throw Bad{cplace + ": too many keyframes"};
            for (auto& k : *keys) {
                if (!k.isObject()) throw Bad{cplace + ": a keyframe is not an object"};
                // A missing "frame" comes back as the fallback 0, and the test below refuses it
                // before 0 can become a key.
                int frame = wholeOf(k, "frame", cplace + ", keyframe", 0, child.from, child.to);
                if (!member(k, "frame")) throw Bad{cplace + ": a keyframe has no \"frame\""};
                // A keyframe is a complete placement: a member it leaves out goes back to the
                // default (x 0, scale 1, alpha 1) and is not carried over from the keyframe
                // before.
                child.keyframes[frame] = placementOf(k, cplace + ", keyframe " + std::to_string(frame), {});
            }
            sym.children.push_back(std::move(child));
        }
        for (auto& snd : *arrayOf(s, "sounds", place)) {
            if (!snd.isObject()) throw Bad{place + ": a frame sound is not an object"};
            Desc::FrameSound fs;
            fs.frame = wholeOf(snd, "frame", place + ", sound", 1, 1, sym.frames);
            fs.symbol = textOf(snd, "symbol", place + ", sound", true);
            // The timeline keeps one sound per frame, so a second on the same frame would
            // overwrite the first; it is refused here instead.
            for (auto& other : sym.sounds)
                if (other.frame == fs.frame)
                    throw Bad{place + ": two sounds start on frame " + std::to_string(fs.frame)};
            sym.sounds.push_back(std::move(fs));
        }
    } else if (type == "bitmap") {
        sym.type = Desc::SymbolType::Bitmap;
        needBlob();
        sym.smoothing = flagOf(s, "smoothing", place, false);
    } else if (type == "button") {
        sym.type = Desc::SymbolType::Button;
        sym.up = textOf(s, "up", place, true);
        // These three may be left out; the button then uses its up symbol for that state.
        sym.over = textOf(s, "over", place);
        sym.down = textOf(s, "down", place);
        sym.hit = textOf(s, "hit", place);
    } else if (type == "sound") {
        sym.type = Desc::SymbolType::Sound;
        needBlob();
    } else {
        throw Bad{place + ": type \"" + type + "\" is not clip, bitmap, button or sound"};
    }
    return sym;
}

// Every reference names a symbol of a kind that can stand there, and no
// clip or button contains itself.
void checkReferences(const Desc& d) {
    // The names are distinct by now, because parse refuses a repeated one before it calls this
    // function. The pointers lead into d.symbols, which must not change while they are in use.
    std::map<std::string, const Desc::Symbol*> byName;
    for (auto& s : d.symbols) byName[s.name] = &s;
    // Clips, bitmaps and buttons can all be shown, so a sound is the only kind refused here.
    auto displayable = [&](const std::string& name, const std::string& place) {
        auto it = byName.find(name);
        if (it == byName.end()) throw Bad{place + ": names no symbol \"" + name + "\""};
        if (it->second->type == Desc::SymbolType::Sound) throw Bad{place + ": \"" + name + "\" is a sound"};
    };
    for (auto& s : d.symbols) {
        for (auto& c : s.children)
            if (c.kind == Desc::Child::Kind::Symbol) displayable(c.symbol, where(s.name, "child \"" + c.name + "\""));
        // defineSymbols later uses the symbol it finds for a frame sound without a null test, and
        // this check is what allows that.
        for (auto& fs : s.sounds) {
            auto it = byName.find(fs.symbol);
            if (it == byName.end() || it->second->type != Desc::SymbolType::Sound)
                throw Bad{where(s.name, "sound at frame " + std::to_string(fs.frame)) + ": \"" + fs.symbol +
                          "\" is no sound symbol"};
        }
        if (s.type == Desc::SymbolType::Button) {
            for (auto* state : {&s.up, &s.over, &s.down, &s.hit}) {
                if (state->empty()) continue;
                displayable(*state, where(s.name, "state"));
                // Just the state itself is tested. A button deeper inside a clip that serves as a
                // state passes, as long as it closes no cycle.
                if (byName[*state]->type == Desc::SymbolType::Button)
                    throw Bad{where(s.name) + ": a button state is itself a button"};
            }
        }
    }
    if (!d.root.empty()) {
        auto it = byName.find(d.root);
        if (it == byName.end() || it->second->type != Desc::SymbolType::Clip)
            throw Bad{"the root \"" + d.root + "\" is no clip symbol"};
    }
    // Depth-first search for a cycle through children and button states,
    // measuring how deep each symbol nests (the recursion stays within the
    // limit, since a deeper path is refused as soon as it is seen).
    enum Mark { White, Grey, Black };
    // White is the first enumerator and so 0, which makes a symbol not yet in the map read as
    // White through operator[].
    std::map<std::string, Mark> mark;
    // The number of levels below each finished symbol. For A holding B holding C these are 2, 1
    // and 0.
    std::map<std::string, int> height;
    auto tooDeep = [&](const Desc::Symbol& s) {
        return Bad{where(s.name) + " is nested deeper than " + std::to_string(Desc::MAX_DEPTH) + " levels"};
    };
    // Grey marks a symbol on the current path, so meeting one again closes a cycle. Black marks a
    // finished one, whose stored height is reused instead of walking it again. The lambda calls
    // itself, hence the std::function.
    std::function<int(const Desc::Symbol&, int)> visit = [&](const Desc::Symbol& s, int depth) -> int {
        if (depth > Desc::MAX_DEPTH) throw tooDeep(s);
        mark[s.name] = Grey;
        int tallest = 0;
        auto edge = [&](const std::string& to) {
            if (to.empty()) return;
            Mark m = mark[to];
            if (m == Grey) throw Bad{where(s.name) + " contains itself through \"" + to + "\""};
            // byName[to] is not null here, because the references were all checked above.
            int h = m == White ? visit(*byName[to], depth + 1) : height[to];
            tallest = std::max(tallest, h + 1);
        };
        for (auto& c : s.children)
            if (c.kind == Desc::Child::Kind::Symbol) edge(c.symbol);
        if (s.type == Desc::SymbolType::Button)
            for (auto* state : {&s.up, &s.over, &s.down, &s.hit}) edge(*state);
        // A Black child is not entered again, so the depth test at the top cannot see how far it
        // reaches from here; adding its height does. If a child finished earlier with height 3 is
        // met from a symbol at depth 5, tallest becomes 4 and the path ends at level 9.
        if (depth + tallest > Desc::MAX_DEPTH) throw tooDeep(s);
        mark[s.name] = Black;
        height[s.name] = tallest;
        return tallest;
    };
    // Starts from every unvisited symbol, not just the root, since a cycle may lie in symbols the
    // root does not reach.
    for (auto& s : d.symbols)
        if (mark[s.name] == White) visit(s, 0);
}

// Numbers the libraries of the process, so that two with a symbol of the same name register it
// under different private names.
std::atomic<uint64_t> nextSerial{1};

}  // namespace

// A linear search. Names are distinct after parse, so the first match is the only one; the pointer
// holds while the list of symbols is left unchanged.
const Desc::Symbol* Desc::find(const std::string& n) const {
    for (auto& s : symbols)
        if (s.name == n) return &s;
    return nullptr;
}

// The checks report by throwing, and the half-read description goes with the try block, so a
// caller gets either a fully checked one or nullopt. error may be null.
std::optional<Desc> Desc::parse(const Value& description, const AssetLibraryFile* file, std::string* error) {
    try {
        if (!description.isObject()) throw Bad{"the description is not an object"};
        Desc d;
        d.name = textOf(description, "name", "the description");
        d.root = textOf(description, "root", "the description");
        const Value* symbols = member(description, "symbols");
        if (!symbols || !symbols->isArray() || !symbols->asArray()) throw Bad{"\"symbols\" is missing or not a list"};
        if (symbols->asArray()->size() > MAX_SYMBOLS) throw Bad{"too many symbols"};
        std::set<std::string> names;
        size_t index = 0;
        for (auto& s : *symbols->asArray()) {
            Desc::Symbol sym = symbolOf(s, index++, file);
            if (!names.insert(sym.name).second) throw Bad{where(sym.name) + " is defined twice"};
            d.symbols.push_back(std::move(sym));
        }
        // Runs after the loop, since a symbol may refer to one that stands later in the list.
        checkReferences(d);
        return d;
    } catch (const Bad& bad) {
        if (error) *error = bad.text;
        return std::nullopt;
    } catch (const std::exception& e) {
        if (error) *error = std::string("the description could not be read: ") + e.what();
        return std::nullopt;
    }
}

// The library ---------------------------------------------------------------

std::shared_ptr<AssetLibrary::Decoded> AssetLibrary::decode(std::shared_ptr<const std::vector<uint8_t>> bytes,
                                                            std::string* error) {
    // Stops at the first failure and returns null with the reason. No symbol is registered at this
    // stage; that is left to install.
    std::string why;
    auto file = AssetLibraryFile::read(std::move(bytes), &why);
    if (!file) {
        if (error) *error = "asset library: " + why;
        return nullptr;
    }
    // file must still be whole here, because parse looks up blob names in it. It is moved from
    // only afterwards.
    auto description = Desc::parse(file->description, &*file, &why);
    if (!description) {
        if (error) *error = "asset library: " + why;
        return nullptr;
    }
    auto decoded = std::make_shared<Decoded>();
    decoded->file = std::move(*file);
    decoded->description = std::move(*description);
    for (auto& s : decoded->description.symbols) {
        // Bitmap symbols that name the same blob share one picture.
        if (s.type != Desc::SymbolType::Bitmap || decoded->pictures.count(s.blob)) continue;
        std::string why;
        auto picture = draw::BitmapData::fromEncoded(
            std::make_shared<const std::vector<uint8_t>>(decoded->file.blobBytes(s.blob)), &why);
        if (!picture) {
            if (error) *error = "asset library: " + where(s.name) + ": blob \"" + s.blob + "\" is no picture (" + why + ")";
            return nullptr;
        }
        decoded->pictures[s.blob] = std::move(picture);
    }
    return decoded;
}

std::shared_ptr<AssetLibrary> AssetLibrary::install(std::shared_ptr<Decoded> decoded, std::string* error) {
    // A null from a failed decode passes through without touching error, so the reason decode left
    // survives when both are given the same string.
    if (!decoded) return nullptr;
    // The sounds are decoded before the library object exists, so a bad one returns null with
    // nothing registered. They are keyed by blob, and symbols with the same blob share one sound.
    std::map<std::string, Value> sounds;
    for (auto& s : decoded->description.symbols) {
        if (s.type != Desc::SymbolType::Sound || sounds.count(s.blob)) continue;
        std::string why;
        platform::sound::SoundPtr decodedSound = platform::sound::decodeSound(decoded->file.blobBytes(s.blob), &why);
        Value sound = decodedSound ? Value(decodedSound) : Value();
        if (!decodedSound) {
            if (error) *error = "asset library: " + where(s.name) + ": blob \"" + s.blob + "\" is no sound (" + why + ")";
            return nullptr;
        }
        sounds[s.blob] = std::move(sound);
    }
    std::shared_ptr<AssetLibrary> library(new AssetLibrary(std::move(decoded)));
    // Must come before defineSymbols, which puts these sounds into the timelines and class
    // definitions.
    library->sounds_ = std::move(sounds);
    library->defineSymbols();
    return library;
}

AssetLibrary::AssetLibrary(std::shared_ptr<Decoded> decoded)
    : decoded_(std::move(decoded)), serial_(nextSerial.fetch_add(1)) {}

// Takes back what defineSymbols registered, the text and shape parts included. Class definitions
// of clips and buttons that are still held elsewhere look up their symbol by name on each call, so
// they need this library alive; those of bitmaps and sounds hold their own data.
AssetLibrary::~AssetLibrary() {
    for (auto& name : defined_) display::SymbolLibrary::instance().remove(name);
}

// With serial 3, "hero" becomes "alib#3/hero".
std::string AssetLibrary::privateName(const std::string& symbol) const {
    return "alib#" + std::to_string(serial_) + "/" + symbol;
}

// Registers a private display symbol for each clip, bitmap and button, and makes a class
// definition under the plain name for every symbol, sounds included. The stored factories capture
// copies and shared pointers, so none of them points back into this object.
void AssetLibrary::defineSymbols() {
    auto& symbols = display::SymbolLibrary::instance();
    for (auto& s : decoded_->description.symbols) {
        display::SymbolDefinition def;
        def.name = privateName(s.name);
        const std::string name = s.name;
        ClassDefinition::Kind kind = ClassDefinition::Kind::Clip;
        switch (s.type) {
        case Desc::SymbolType::Clip: {
            // The timeline itself, shared by every instance; the factory adds
            // the frame sounds to each new clip.
            auto timeline = std::make_shared<display::SymbolDefinition>();
            timeline->name = def.name;
            timeline->totalFrames = s.frames;
            timeline->labels = s.labels;
            int index = 0;
            for (auto& c : s.children) {
                display::SymbolDefinition::Child child;
                child.name = c.name;
                child.firstFrame = c.from;
                child.lastFrame = c.to;
                child.keyframes = c.keyframes;
                if (c.kind == Desc::Child::Kind::Symbol) {
                    // Stored as a name, not a pointer, so the child's symbol may be defined later
                    // in this loop.
                    child.symbol = privateName(c.symbol);
                } else {
                    // Text fields and shapes are private symbols of their own.
                    child.symbol = def.name + "#" + std::to_string(index);
                    display::SymbolDefinition part;
                    part.name = child.symbol;
                    if (c.kind == Desc::Child::Kind::Text) {
                        // Copied, because the factory runs later and may run many times.
                        auto spec = c.text;
                        part.factory = [spec]() -> display::DisplayObjectPtr {
                            auto field = std::make_shared<display::TextField>();
                            field->setWidth(spec.width);
                            field->setHeight(spec.height);
                            field->setMultiline(spec.multiline);
                            field->setWordWrap(spec.wordWrap);
                            field->embedFonts = spec.embedFonts;
                            field->selectable = spec.selectable;
                            field->setType(spec.type);
                            field->setDefaultTextFormat(spec.format);
                            field->setText(spec.text);
                            field->setAutoSize(spec.autoSize);
                            return field;
                        };
                    } else {
                        auto spec = c.shape;
                        part.factory = [spec]() -> display::DisplayObjectPtr {
                            auto shape = std::make_shared<display::Shape>();
                            shape->graphics().beginFill(spec.color, spec.alpha);
                            if (spec.kind == "ellipse")
                                shape->graphics().drawEllipse(0, 0, spec.width, spec.height);
                            else
                                shape->graphics().drawRect(0, 0, spec.width, spec.height);
                            shape->graphics().endFill();
                            return shape;
                        };
                    }
                    symbols.define(std::move(part));
                    defined_.push_back(child.symbol);
                }
                timeline->children.push_back(std::move(child));
                ++index;
            }
            // Both lookups succeed: checkReferences made sure that the name is a sound symbol, and
            // install decoded the blob of each of those.
            for (auto& fs : s.sounds)
                timeline->sounds[fs.frame] = sounds_[decoded_->description.find(fs.symbol)->blob]
                                                 .asRefOf<platform::sound::Sound>();
            // Const from here on, since the clips made from this symbol share it. The factory's
            // copy of the pointer keeps the timeline alive.
            std::shared_ptr<const display::SymbolDefinition> shared = timeline;
            def.factory = [shared]() -> display::DisplayObjectPtr {
                return std::make_shared<display::MovieClip>(shared);
            };
            kind = ClassDefinition::Kind::Clip;
            break;
        }
        case Desc::SymbolType::Bitmap: {
            // decode filled pictures for each bitmap symbol's blob, so this lookup adds no entry.
            auto picture = decoded_->pictures[s.blob];
            bool smoothing = s.smoothing;
            // The Bitmaps made here are all given the same picture, unlike the class definition
            // further down, which hands out clones.
            def.factory = [picture, smoothing]() -> display::DisplayObjectPtr {
                picture->decodeSoon();  // made to be shown: decoding starts now, beside the rest
                return std::make_shared<display::Bitmap>(picture, smoothing);
            };
            kind = ClassDefinition::Kind::BitmapData;
            break;
        }
        case Desc::SymbolType::Button: {
            std::string up = privateName(s.up);
            auto state = [this](const std::string& n) { return n.empty() ? std::string() : privateName(n); };
            std::string over = state(s.over), down = state(s.down), hit = state(s.hit);
            // A button gets four objects of its own. An empty state name creates another instance
            // of up instead of reusing the first: with only up and down given, up is created three
            // times.
            def.factory = [up, over, down, hit]() -> display::DisplayObjectPtr {
                auto& lib = display::SymbolLibrary::instance();
                auto make = [&](const std::string& n) { return lib.create(n.empty() ? up : n); };
                return std::make_shared<display::SimpleButton>(make(up), make(over), make(down), make(hit));
            };
            kind = ClassDefinition::Kind::Button;
            break;
        }
        case Desc::SymbolType::Sound:
            kind = ClassDefinition::Kind::Sound;
            break;
        }
        // Taken before def is moved from; the name is still needed for defined_ and for the maker
        // below.
        std::string privateSymbol = def.name;
        // A sound has nothing to show, so its display definition is dropped and only the class
        // definition remains.
        if (s.type != Desc::SymbolType::Sound) {
            symbols.define(std::move(def));
            defined_.push_back(privateSymbol);
        }

        std::function<Value()> make;
        if (s.type == Desc::SymbolType::Bitmap) {
            auto picture = decoded_->pictures[s.blob];
            make = [picture]() -> Value {
                picture->decodeSoon();
                // Cloned on each call, so that a caller who changes the pixels leaves the shared
                // picture as it is.
                return Value(std::shared_ptr<draw::BitmapData>(picture->clone()));
            };
        } else if (s.type == Desc::SymbolType::Sound) {
            // Each call returns this one sound; it is not copied as a picture is.
            Value sound = sounds_[s.blob];
            make = [sound]() -> Value { return sound; };
        } else {
            make = [privateSymbol]() -> Value {
                auto object = display::SymbolLibrary::instance().create(privateSymbol);
                return object ? Value(object) : Value(nullptr);
            };
        }
        classes_[name] = std::make_shared<ClassDefinition>(name, kind, std::move(make));
    }
}

// Takes the plain name from the description. The text and shape parts are not entered in classes_,
// so they cannot be reached this way.
ClassPtr AssetLibrary::getDefinition(std::string_view name) const {
    if (name.empty()) return nullptr;
    auto it = classes_.find(name);
    return it == classes_.end() ? nullptr : it->second;
}

// Keeps the description's order and includes the sounds.
std::vector<std::string> AssetLibrary::symbolNames() const {
    std::vector<std::string> names;
    for (auto& s : decoded_->description.symbols) names.push_back(s.name);
    return names;
}

// Asks the description first, so a sound or an unknown name gives null before any private name is
// looked up.
display::DisplayObjectPtr AssetLibrary::createDisplayObject(const std::string& symbol) const {
    const Desc::Symbol* s = decoded_->description.find(symbol);
    if (!s || s->type == Desc::SymbolType::Sound) return nullptr;
    return display::SymbolLibrary::instance().create(privateName(symbol));
}

// Does not return null: without a root, or when the root yields no MovieClip, the caller gets a
// new empty clip.
std::shared_ptr<display::MovieClip> AssetLibrary::createRoot() const {
    const std::string& root = decoded_->description.root;
    if (!root.empty())
        if (auto clip = std::dynamic_pointer_cast<display::MovieClip>(createDisplayObject(root))) return clip;
    return std::make_shared<display::MovieClip>();
}

// Goes from the symbol to its blob, since sounds_ is keyed by blob. An unknown name or a symbol of
// another kind gives a default Value.
Value AssetLibrary::sound(const std::string& symbol) const {
    const Desc::Symbol* s = decoded_->description.find(symbol);
    if (!s || s->type != Desc::SymbolType::Sound) return Value();
    auto it = sounds_.find(s->blob);
    return it == sounds_.end() ? Value() : it->second;
}

}  // namespace platform::library
