/*
 * Exercises asset libraries from packed bytes to living objects. A JSON description and named
 * blobs are packed into one file, which is decoded, installed and then asked for clips, pictures,
 * buttons and sounds by symbol name. The same bytes also go through Loader, which finishes later
 * and reports by events, so those tests must run the manual clock until it is done. Installed
 * symbols are visible through process-wide registries, and several tests therefore check who owns
 * a name and when it goes away.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/display/MovieClip.hpp"
#include "platform/display/Shape.hpp"
#include "platform/display/SimpleButton.hpp"
#include "platform/display/TextField.hpp"
#include "platform/library/AssetLibrary.hpp"
#include "platform/library/Loader.hpp"
#include "platform/reflect/ClassRegistry.hpp"
#include "platform/sound/RecordingAudio.hpp"
#include "platform/testing/ManualClock.hpp"
#include "support/AssetFiles.hpp"

namespace {

using namespace platform;
using library::AssetLibrary;
using library::Loader;
using testsupport::alibBytes;
using testsupport::pngBytes;
using testsupport::wavBytes;

// Symbols refer to each other by name and may do so ahead of their definition, as Main does with
// EndScreen. The star exists only from frame 12 to 24 and moves at frame 18, which gives the first
// test three states to look at. PlayButton leaves out its down state on purpose.
const char* kScreenLibrary = R"({
  "name": "screens",
  "root": "Main",
  "symbols": [
    {"name": "Main", "type": "clip", "children": [
      {"name": "endScreen", "symbol": "EndScreen", "x": 10, "y": 20},
      {"name": "audio", "symbol": "Audio"}]},
    {"name": "EndScreen", "type": "clip", "frames": 24, "labels": {"intro": 1, "loop": 12},
     "children": [
      {"name": "background", "symbol": "Background"},
      {"name": "scoreText", "x": 320, "y": 200,
       "text": {"text": "0", "font": "Pomarly Med", "size": 28, "color": "#FF8000", "align": "center",
                "width": 200, "height": 36, "bold": true}},
      {"name": "hitArea", "shape": {"kind": "rect", "width": 100, "height": 40, "color": "0x000000", "alpha": 0}},
      {"name": "star", "symbol": "Star", "from": 12, "to": 24,
       "keyframes": [{"frame": 18, "x": 5, "y": 6, "alpha": 0.5}]}],
     "sounds": [{"frame": 12, "symbol": "fanfare"}]},
    {"name": "Audio", "type": "clip", "frames": 3},
    {"name": "Background", "type": "bitmap", "blob": "bg.png", "smoothing": true},
    {"name": "Star", "type": "bitmap", "blob": "star.png"},
    {"name": "PlayButton", "type": "button", "up": "Star", "over": "Background"},
    {"name": "fanfare", "type": "sound", "blob": "fanfare.wav"}
  ]})";

// The names must match the "blob" entries of the description. Each picture has its own size and
// colour, so a mix-up between them shows.
std::vector<std::pair<std::string, std::vector<uint8_t>>> screenBlobs() {
    return {{"bg.png", pngBytes(64, 48, 0xFF2040A0)},
            {"star.png", pngBytes(8, 8, 0xFFFFFF00)},
            {"fanfare.wav", wavBytes(100)}};
}

std::shared_ptr<AssetLibrary> installed(const std::vector<uint8_t>& bytes, std::string* error) {
    // Sounds need an audio back end to decode into. The recording one is put in place only if it
    // is not already there, so a recorder set up by an earlier call is kept.
    if (!dynamic_cast<sound::RecordingAudio*>(&sound::audio())) sound::RecordingAudio::install();
    auto decoded = AssetLibrary::decode(std::make_shared<std::vector<uint8_t>>(bytes), error);
    // A failure in either step ends as null with the reason in error: decoding judges the bytes,
    // installing makes the symbols available.
    return decoded ? AssetLibrary::install(decoded, error) : nullptr;
}

TEST(AssetLibrary, BuildsClipsWithNamedChildrenFramesAndPlacements) {
    std::string error;
    auto lib = installed(alibBytes(kScreenLibrary, screenBlobs()), &error);
    ASSERT_TRUE(lib) << error;

    auto root = lib->createRoot();
    // The root is the clip named by "root" in the description, here Main, and its child carries
    // the instance name endScreen, not the symbol name EndScreen.
    auto end = std::dynamic_pointer_cast<display::MovieClip>(root->getChildByName("endScreen"));
    ASSERT_TRUE(end);
    EXPECT_EQ(end->x(), 10);
    EXPECT_EQ(end->y(), 20);
    EXPECT_EQ(end->totalFrames(), 24);
    EXPECT_EQ(end->labels().at("loop"), 12);

    auto background = std::dynamic_pointer_cast<display::Bitmap>(end->getChildByName("background"));
    ASSERT_TRUE(background && background->bitmapData());
    EXPECT_EQ(background->bitmapData()->width(), 64);
    // PNG loses nothing, so the exact colour can be expected, alpha included.
    EXPECT_EQ(background->bitmapData()->getPixel32(3, 3), 0xFF2040A0u);
    EXPECT_TRUE(background->smoothing);

    auto score = std::dynamic_pointer_cast<display::TextField>(end->getChildByName("scoreText"));
    ASSERT_TRUE(score);
    EXPECT_EQ(score->text(), "0");
    // The format's fields are optional; the fallback values differ from the expected ones, so a
    // field never set fails here.
    EXPECT_EQ(score->defaultTextFormat().font.value_or(""), "Pomarly Med");
    EXPECT_EQ(score->defaultTextFormat().color.value_or(0), 0xFF8000u);
    EXPECT_EQ(score->defaultTextFormat().align.value_or(""), "center");
    EXPECT_TRUE(score->defaultTextFormat().bold.value_or(false));
    EXPECT_EQ(score->x(), 320);
    EXPECT_FALSE(score->selectable);

    EXPECT_TRUE(std::dynamic_pointer_cast<display::Shape>(end->getChildByName("hitArea")));
    // The star exists from frame 12 and takes its keyframe's placement at 18.
    EXPECT_FALSE(end->getChildByName("star"));
    // The label stands for frame 12, the first on which the star exists.
    end->gotoAndStop("loop");
    ASSERT_TRUE(end->getChildByName("star"));
    // Frame 20 has no keyframe of its own, so the placement set at 18 must still hold.
    end->gotoAndStop(20);
    EXPECT_EQ(end->getChildByName("star")->x(), 5);
    EXPECT_DOUBLE_EQ(end->getChildByName("star")->alpha(), 0.5);
}

TEST(AssetLibrary, SymbolsAreClassesOfTheirKind) {
    std::string error;
    auto lib = installed(alibBytes(kScreenLibrary, screenBlobs()), &error);
    ASSERT_TRUE(lib) << error;

    auto star = lib->getDefinition("Star");
    ASSERT_TRUE(star);
    EXPECT_TRUE(star->isBitmapData());
    // A bitmap symbol makes bare pixel data here, while as a child of a clip it appears as a
    // Bitmap showing them.
    auto pixels = star->newInstance().asRefOf<display::BitmapData>();
    ASSERT_TRUE(pixels);
    EXPECT_EQ(pixels->width(), 8);

    auto button = lib->getDefinition("PlayButton")->newInstance().asRefOf<display::SimpleButton>();
    ASSERT_TRUE(button);
    EXPECT_TRUE(std::dynamic_pointer_cast<display::Bitmap>(button->upState()));
    // A missing state shows the up state.
    EXPECT_TRUE(button->downState());

    auto fanfare = lib->getDefinition("fanfare")->newInstance().asRefOf<sound::Sound>();
    ASSERT_TRUE(fanfare);
    // The blob is 100 ms long; one millisecond is allowed for rounding to whole samples.
    EXPECT_NEAR(fanfare->length(), 100, 1);
    EXPECT_FALSE(lib->getDefinition("Nothing"));
    EXPECT_FALSE(lib->getDefinition(""));
    EXPECT_TRUE(lib->createDisplayObject("EndScreen"));
    // A sound is a valid symbol but nothing that can be shown, so it gives null just as an unknown
    // name would.
    EXPECT_FALSE(lib->createDisplayObject("fanfare"));
}

TEST(AssetLibrary, TwoLibrariesKeepTheirOwnSymbolsAndLeaveWhenDropped) {
    // Both libraries use the same symbol and blob names and differ only in the picture's width, 2
    // against 3, which tells whose symbol was found.
    auto one = R"({"symbols": [{"name": "Art", "type": "bitmap", "blob": "a.png"}]})";
    std::string error;
    auto a = installed(alibBytes(one, {{"a.png", pngBytes(2, 2, 0xFF000000)}}), &error);
    auto b = installed(alibBytes(one, {{"a.png", pngBytes(3, 3, 0xFF000000)}}), &error);
    ASSERT_TRUE(a && b) << error;
    EXPECT_EQ(a->getDefinition("Art")->newInstance().asRefOf<display::BitmapData>()->width(), 2);
    EXPECT_EQ(b->getDefinition("Art")->newInstance().asRefOf<display::BitmapData>()->width(), 3);
    // The plain name must not reach the shared table, or the second library would replace the
    // first one's picture. Entries there carry a prefix for their library.
    EXPECT_FALSE(display::SymbolLibrary::instance().has("Art"));
    auto& symbols = display::SymbolLibrary::instance();
    size_t before = 0;
    for (auto& n : {std::string("alib#1/Art"), std::string("alib#2/Art")}) before += symbols.has(n);
    // These are the last references, and letting go of them is what must take the symbols out of
    // the shared table.
    a.reset();
    b.reset();
    size_t after = 0;
    for (auto& n : {std::string("alib#1/Art"), std::string("alib#2/Art")}) after += symbols.has(n);
    EXPECT_LE(after, before);
    EXPECT_EQ(after, 0u);
}

struct Compiled : base::Object {
    // Written with "::" here and with a dot in the library's description; both spellings must lead
    // to the same class.
    static constexpr const char* QUALIFIED_NAME = "com.example::Skin";
};

TEST(AssetLibrary, ApplicationDomainPrefersCompiledClassesAndEarlierLibraries) {
    reflect::ClassRegistry::instance().registerClass(reflect::classInfo<Compiled>());
    // Both loaders get the same two names. Skin also exists as a compiled class, Own exists only
    // in the libraries.
    auto desc = R"({"symbols": [{"name": "com.example.Skin", "type": "clip"}, {"name": "Own", "type": "clip"}]})";
    platform::testing::ManualClock clock;
    auto first = std::make_shared<Loader>();
    auto second = std::make_shared<Loader>();
    first->loadBytes(std::make_shared<std::vector<uint8_t>>(alibBytes(desc, {})));
    second->loadBytes(std::make_shared<std::vector<uint8_t>>(alibBytes(desc, {})));
    // Loading only starts in loadBytes, so neither library can be asked for anything before the
    // clock has run.
    ASSERT_TRUE(clock.runUntil([&] { return first->content() && second->content(); }));

    auto& domain = library::ApplicationDomain::instance();
    EXPECT_EQ(domain.getDefinition("com.example.Skin")->kind(), library::ClassDefinition::Kind::Compiled);
    // Own is in both libraries, and the one loaded first answers.
    EXPECT_EQ(domain.getDefinition("Own"), first->library()->getDefinition("Own"));
    // Unloading withdraws the first library although its loader lives on, and the second one's Own
    // takes over.
    first->unloadAndStop();
    EXPECT_EQ(domain.getDefinition("Own"), second->library()->getDefinition("Own"));
    // Dropping the loader itself must have the same effect as unloading: no library is left to
    // answer.
    second.reset();
    EXPECT_FALSE(domain.getDefinition("Own"));
}

TEST(AssetLibrary, LoaderDecodesPicturesAndLibrariesLater) {
    platform::testing::ManualClock clock;
    sound::RecordingAudio::install();
    auto loader = std::make_shared<Loader>();
    int complete = 0;
    events::Listener onComplete([&](events::Event&) { ++complete; });
    loader->addEventListener(Loader::COMPLETE, onComplete);
    auto png = pngBytes(5, 4, 0xFF00FF00);
    loader->loadBytes(std::make_shared<std::vector<uint8_t>>(png));
    // Nothing may complete inside loadBytes, since a caller could still be about to add its
    // listener.
    EXPECT_EQ(complete, 0);
    ASSERT_TRUE(clock.runUntil([&] { return complete == 1; }));
    auto bitmap = std::dynamic_pointer_cast<display::Bitmap>(loader->content());
    ASSERT_TRUE(bitmap);
    EXPECT_EQ(bitmap->bitmapData()->height(), 4);
    // The size counted is that of the encoded file, not of the decoded pixels.
    EXPECT_EQ(loader->bytesTotal(), double(png.size()));
    EXPECT_EQ(loader->numChildren(), 1);
    EXPECT_FALSE(loader->library());

    // The same loader is used again; the new content replaces the picture, and this time there is
    // a library behind it.
    loader->loadBytes(std::make_shared<std::vector<uint8_t>>(alibBytes(kScreenLibrary, screenBlobs())));
    ASSERT_TRUE(clock.runUntil([&] { return complete == 2; }));
    ASSERT_TRUE(loader->library());
    EXPECT_TRUE(std::dynamic_pointer_cast<display::MovieClip>(loader->content()));
    // The listener refers to a local counter, so it is taken off before that goes out of scope.
    loader->removeEventListener(Loader::COMPLETE, onComplete);
}

// Clips C0 ⊃ C1 ⊃ … ⊃ Cn-1, listed from the top or from the middle.
std::string deepChain(int n, bool fromTheMiddle) {
    std::vector<std::string> symbols;
    for (int i = 0; i < n; ++i) {
        // Each clip holds the next and the last holds none: for n = 3, C0 contains C1, C1 contains
        // C2, and C2 has no children.
        std::string children = i + 1 < n ? R"(, "children": [{"symbol": "C)" + std::to_string(i + 1) + R"("}])" : "";
        symbols.push_back(R"({"name": "C)" + std::to_string(i) + R"(", "type": "clip")" + children + "}");
    }
    // With n = 70 the list starts at C35 and ends with C34. From C35 down there are only 35
    // levels, within the limit of 64, so a check that does not add up depths across clips already
    // visited would miss that C0 is too deep.
    if (fromTheMiddle) std::rotate(symbols.begin(), symbols.begin() + n / 2, symbols.end());
    std::string out = R"({"symbols": [)";
    for (size_t i = 0; i < symbols.size(); ++i) out += (i ? "," : "") + symbols[i];
    return out + "]}";
}

// Broken files: a clear message, never a crash, nothing installed.
TEST(AssetLibrary, BrokenFilesGiveClearErrors) {
    // A small valid file from which the damaged ones are made. Its header takes 16 bytes; the
    // directory entry for the blob follows, with the offset at byte 16 and the length at byte 20,
    // both lowest byte first.
    auto good = alibBytes(R"({"symbols": [{"name": "A", "type": "bitmap", "blob": "a.png"}]})",
                          {{"a.png", pngBytes(2, 2, 0xFF000000)}});
    auto withLength = [&](uint32_t length) {
        auto b = good;
        // The huge length used below, 0xFFFFFFF0, would wrap round to a small number if offset and
        // length were added in 32 bits; the file must be refused all the same.
        b[16 + 4] = uint8_t(length);
        b[16 + 5] = uint8_t(length >> 8);
        b[16 + 6] = uint8_t(length >> 16);
        b[16 + 7] = uint8_t(length >> 24);
        return b;
    };
    auto withOffset = [&](uint32_t offset) {
        auto b = good;
        // An offset of 3 lies within the file but inside its header, where no blob may start.
        for (int i = 0; i < 4; ++i) b[16 + i] = uint8_t(offset >> (8 * i));
        return b;
    };
    auto described = [](const std::string& json) {
        // Both blobs are always packed, so a case that names the wrong kind fails for its content
        // and not because the blob is absent.
        return alibBytes(json, {{"a.png", pngBytes(2, 2, 0xFF000000)}, {"s.wav", wavBytes(10)}});
    };
    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
        const char* message;
    };
    // Ten bytes end inside the header, and twenty end halfway through the directory entry. The
    // cases after the magic number have sound packing and a faulty description, each with its own
    // message.
    std::vector<Case> cases = {
        {"empty", {}, "truncated header"},
        {"truncated header", std::vector<uint8_t>(good.begin(), good.begin() + 10), "truncated header"},
        {"truncated directory", std::vector<uint8_t>(good.begin(), good.begin() + 20), "truncated blob directory"},
        {"truncated blob", std::vector<uint8_t>(good.begin(), good.end() - 1), "outside the file"},
        {"length past the end", withLength(0xFFFFFFF0u), "outside the file"},
        {"offset inside the header", withOffset(3), "outside the file"},
        {"bad magic", [&] { auto b = good; b[0] = 'X'; return b; }(), "bad magic"},
        {"missing blob", described(R"({"symbols": [{"name": "A", "type": "bitmap", "blob": "gone.png"}]})"),
         "blob \"gone.png\" is not in the file"},
        {"not a picture", described(R"({"symbols": [{"name": "A", "type": "bitmap", "blob": "s.wav"}]})"),
         "is no picture"},
        {"not a sound", described(R"({"symbols": [{"name": "A", "type": "sound", "blob": "a.png"}]})"),
         "is no sound"},
        {"unknown child", described(R"({"symbols": [{"name": "C", "type": "clip",
            "children": [{"symbol": "Nope"}]}]})"), "names no symbol \"Nope\""},
        {"cycle", described(R"({"symbols": [
            {"name": "C", "type": "clip", "children": [{"symbol": "D"}]},
            {"name": "D", "type": "clip", "children": [{"symbol": "C"}]}]})"), "contains itself"},
        {"self button", described(R"({"symbols": [
            {"name": "B", "type": "button", "up": "C"},
            {"name": "C", "type": "clip", "children": [{"symbol": "B"}]}]})"), "contains itself"},
        {"too deep", described(deepChain(70, false)), "nested deeper than 64"},
        {"too deep, listed from the middle", described(deepChain(70, true)), "nested deeper than 64"},
        {"twice", described(R"({"symbols": [{"name": "C", "type": "clip"}, {"name": "C", "type": "clip"}]})"),
         "defined twice"},
        {"two sounds on a frame", described(R"({"symbols": [{"name": "S", "type": "sound", "blob": "s.wav"},
            {"name": "C", "type": "clip", "sounds": [{"frame": 1, "symbol": "S"}, {"frame": 1, "symbol": "S"}]}]})"),
         "two sounds start on frame 1"},
        {"label past the end", described(R"({"symbols": [{"name": "C", "type": "clip", "frames": 2,
            "labels": {"x": 3}}]})"), "names no frame"},
        {"no symbols", described(R"({"name": "x"})"), "\"symbols\" is missing"},
        {"bad root", described(R"({"root": "A", "symbols": [{"name": "A", "type": "bitmap", "blob": "a.png"}]})"),
         "no clip symbol"},
    };
    platform::testing::ManualClock clock;
    sound::RecordingAudio::install();
    for (auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::string error;
        // First the direct way, where the error comes back at once.
        EXPECT_FALSE(installed(c.bytes, &error));
        EXPECT_NE(error.find(c.message), std::string::npos) << error;

        auto loader = std::make_shared<Loader>();
        std::string reported;
        // The cast relies on IO_ERROR being sent with an IOErrorEvent, which carries the text.
        events::Listener onError([&](events::Event& e) { reported = static_cast<library::IOErrorEvent&>(e).text; });
        loader->addEventListener(library::IOErrorEvent::IO_ERROR, onError);
        loader->loadBytes(std::make_shared<std::vector<uint8_t>>(c.bytes));
        // The loader reports later, so the clock runs until a message is there; an event with an
        // empty text would not end the wait.
        ASSERT_TRUE(clock.runUntil([&] { return !reported.empty(); }));
        EXPECT_FALSE(loader->content());
        // The listener writes to a string that dies with this round of the loop, so it must not
        // stay attached.
        loader->removeEventListener(library::IOErrorEvent::IO_ERROR, onError);
    }
}

}  // namespace
