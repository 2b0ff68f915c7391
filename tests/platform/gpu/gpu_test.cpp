/*
 * Checks the GPU display classes: atlas regions, clip timing, the start of a layer, touch
 * delivery, button states and text that shrinks to its box. The atlas and clip tests work on blank
 * textures and look at geometry and timing alone. The layer, touch and button tests run on the
 * null backend, where input is fed in as stage coordinates and the outcome is read from recorded
 * events and states. The text test registers a small bitmap font so that both kinds of font go
 * through the same checks.
 */
#include <gtest/gtest.h>

#include "platform/base/Trace.hpp"
#include "platform/screen/InputRouter.hpp"
#include "platform/gpu/Button.hpp"
#include "platform/gpu/Layer.hpp"
#include "platform/gpu/MovieClip.hpp"
#include "platform/gpu/BitmapFont.hpp"
#include "platform/gpu/TextField.hpp"
#include "platform/gpu/TextureAtlas.hpp"
#include "platform/screen/Display.hpp"
#include "platform/testing/ManualClock.hpp"
#include "support/GpuScene.hpp"

using namespace platform;
using display::BitmapData;
using gpu::TexturePtr;

namespace {
// The pixels are transparent and never looked at; callers need only the size and a texture of
// their own to compare.
TexturePtr page(int w, int h) { return gpu::Texture::fromBitmapData(std::make_shared<BitmapData>(w, h, true, 0)); }
}  // namespace

TEST(TextureAtlas, LooksUpByNameAndByPrefixInAscendingNameOrder) {
    // The names are listed out of order so that the sorted result cannot come from the order in
    // the file.
    gpu::TextureAtlas atlas(page(64, 64), R"(<TextureAtlas>
        <SubTexture name="walk_10" x="0" y="0" width="4" height="4"/>
        <SubTexture name="walk_02" x="4" y="0" width="4" height="4"/>
        <SubTexture name="idle" x="8" y="0" width="4" height="4"/>
        <SubTexture name="walk_01" x="12" y="0" width="4" height="4"/>
        <SubTexture name="bad" x="oops" y="0" width="2" height="2"/></TextureAtlas>)");
    EXPECT_EQ(atlas.getNames("walk_"), (std::vector<std::string>{"walk_01", "walk_02", "walk_10"}));
    ASSERT_EQ(atlas.getTextures("walk_").size(), 3u);
    // Both lookups must give the same texture object, not two equal ones.
    EXPECT_EQ(atlas.getTextures("walk_")[0], atlas.getTexture("walk_01"));
    EXPECT_TRUE(atlas.getTextures("run").empty());
    EXPECT_EQ(atlas.getTexture("nothing"), nullptr);
    ASSERT_TRUE(atlas.getTexture("bad"));  // an unreadable number counts as 0
    EXPECT_DOUBLE_EQ(atlas.getTexture("bad")->regionPixels().x, 0);
    std::string err;
    EXPECT_FALSE(atlas.parse("<TextureAtlas><SubTexture", &err));
    EXPECT_FALSE(err.empty());
    EXPECT_TRUE(atlas.getTexture("idle"));  // regions read before stay
}

TEST(TextureAtlas, RotatedRegionsTrimFramesAndScaleViews) {
    // The second region was trimmed: its negative frame offsets say that the 10 by 10 pixels sit 2
    // to the right and 3 down inside a picture of 16 by 18.
    gpu::TextureAtlas atlas(page(100, 100), R"(<TextureAtlas>
        <SubTexture name="r" x="10" y="20" width="30" height="40" rotated="true"/>
        <SubTexture name="t" x="0" y="0" width="10" height="10" frameX="-2" frameY="-3" frameWidth="16" frameHeight="18"/>
        </TextureAtlas>)");
    auto r = atlas.getTexture("r");
    ASSERT_TRUE(r);
    EXPECT_TRUE(r->rotated());
    EXPECT_DOUBLE_EQ(r->width(), 40);  // shown turned back: 40 wide, 30 high
    EXPECT_DOUBLE_EQ(r->height(), 30);
    // The shown top-left corner comes from the stored region's top-right corner.
    display::Point uv = r->pageUV(0, 0);
    EXPECT_DOUBLE_EQ(uv.x, 0.4);
    EXPECT_DOUBLE_EQ(uv.y, 0.2);
    auto t = atlas.getTexture("t");
    EXPECT_EQ(t->contentRect(), (display::Rectangle{2, 3, 10, 10}));
    // A scale of 2 halves the full frame, not the trimmed content: 16 by 18 becomes 8 by 9. The
    // view makes no page of its own.
    auto half = gpu::Texture::fromTexture(t, std::nullopt, std::nullopt, false, 2);
    EXPECT_DOUBLE_EQ(half->width(), 8);
    EXPECT_DOUBLE_EQ(half->height(), 9);
    EXPECT_EQ(half->page(), t->page());
}

TEST(MovieClip, PerFrameDurationsLoopingAndComplete) {
    auto a = page(4, 4), b = page(8, 8), c = page(2, 2);
    // At 10 frames a second each frame lasts 0.1 s. With the middle one stretched to 0.3 s the
    // frames begin at 0, 0.1 and 0.4, and the clip ends at 0.5. The three sizes differ so that the
    // width tells which texture is shown.
    auto clip = std::make_shared<gpu::MovieClip>(std::vector<TexturePtr>{a, b, c}, 10);
    clip->setFrameDuration(1, 0.3);
    EXPECT_NEAR(clip->totalTime(), 0.5, 1e-9);
    int completes = 0;
    clip->addEventListener(events::Event::COMPLETE, events::Listener([&](events::Event&) { ++completes; }));
    clip->advanceTime(0.15);
    EXPECT_EQ(clip->currentFrame(), 1);
    EXPECT_DOUBLE_EQ(clip->width(), 8);  // the image follows the frame's texture
    // The time is now 0.45, inside the last frame.
    clip->advanceTime(0.3);
    EXPECT_EQ(clip->currentFrame(), 2);
    // The time reaches 0.55, which wraps round to 0.05 in the first frame and reports one
    // completion.
    clip->advanceTime(0.1);  // past the end: loops
    EXPECT_EQ(completes, 1);
    EXPECT_EQ(clip->currentFrame(), 0);
    clip->loop = false;
    // Without looping, the surplus time is dropped: the clip stops on its last frame and reports
    // completion once more.
    clip->advanceTime(1);
    EXPECT_EQ(completes, 2);
    EXPECT_EQ(clip->currentFrame(), 2);
    EXPECT_FALSE(clip->isPlaying());
    // Frame 1 begins at 0.1, so 0.11 lies just inside it. Setting the time works on a stopped clip
    // too.
    clip->setCurrentTime(0.11);
    EXPECT_EQ(clip->currentFrame(), 1);
}

TEST(Layer, CreatesItsRootOnTheNextTurnAndAdvancesItsJuggler) {
    platform::testing::ManualClock clock;
    auto o = testsupport::displayOptions(200, 100, screen::Backend::Null);
    o.installFrameHooks = true;
    screen::Display d(o);
    // The layer gets a function instead of a finished root, because the root is made later, once
    // the context exists. The events recorded below confirm that order.
    gpu::Layer layer([] { return std::make_shared<gpu::Sprite>(); }, &d);
    std::vector<std::string> seen;
    events::Listener rec([&](events::Event& e) { seen.push_back(e.type()); });
    layer.addEventListener(gpu::Layer::CONTEXT3D_CREATE, rec);
    layer.addEventListener(gpu::Layer::ROOT_CREATED, rec);
    EXPECT_EQ(layer.root(), nullptr);
    layer.start();
    int calls = 0;
    // The delayed call runs only if the layer advances its own juggler with the frames, as nothing
    // here does so by hand.
    layer.juggler().delayCall([&] { ++calls; }, 0.1);
    clock.runFrames(3);
    EXPECT_EQ(seen, (std::vector<std::string>{"context3DCreate", "rootCreated"}));
    ASSERT_TRUE(layer.root());
    EXPECT_EQ(layer.root()->stage(), layer.stage().get());
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(layer.driverInfo(), "null");
    // Disposing must also take the layer out of the display's list.
    layer.dispose();
    EXPECT_TRUE(d.layers().empty());
}

TEST(Touch, PhasesTargetsAndMovementUnderScale) {
    platform::testing::ManualClock clock;
    screen::Display d(testsupport::displayOptions(200, 100, screen::Backend::Null));
    testsupport::GpuScene scene(d);
    auto board = std::make_shared<gpu::Sprite>();
    auto cell = std::make_shared<gpu::Quad>(50, 50);
    board->addChild(cell);
    // With the scale of 2 and the shift of 10, the 50-unit cell covers 10 to 110 across and 0 to
    // 100 down on the stage. The stage point (20, 20) is (5, 10) on the board.
    board->setScale(2);
    board->setX(10);
    scene.root().addChild(board);
    std::vector<std::string> phases;
    std::vector<display::Point> moves;
    board->addEventListener(gpu::TouchEvent::TOUCH, events::Listener([&](events::Event& e) {
        auto& te = static_cast<gpu::TouchEvent&>(e);
        // Asking for a touch on the board gives nothing once the pointer has left it; that is how
        // the end of a hover is told apart here.
        auto t = te.getTouch(board.get());
        if (!t) {
            phases.push_back("left");
            return;
        }
        phases.push_back(t->phase());
        if (t->phase() == gpu::TouchPhase::MOVED) moves.push_back(t->getMovement(board.get()));
        // The listener sits on the board, but the target is the cell that was hit: the event came
        // up from the child.
        EXPECT_EQ(t->target(), cell.get());
    }));
    auto& in = d.input();
    in.pointerMove(20, 20);
    in.pointerDown(20, 20);
    in.pointerMove(30, 26);
    in.pointerUp(30, 26);
    in.pointerMove(190, 90);  // off the board: the hover leaves
    EXPECT_EQ(phases, (std::vector<std::string>{"hover", "began", "moved", "ended", "hover", "left"}));
    ASSERT_EQ(moves.size(), 1u);
    EXPECT_DOUBLE_EQ(moves[0].x, 5);  // 10 stage pixels are 5 board units
    EXPECT_DOUBLE_EQ(moves[0].y, 3);
}

TEST(Button, TriggersWhenATouchEndsOnIt) {
    platform::testing::ManualClock clock;
    screen::Display d(testsupport::displayOptions(200, 100, screen::Backend::Null));
    testsupport::GpuScene scene(d);
    // Three separate textures, so that every state has a picture of its own.
    auto up = page(40, 20), down = page(40, 20), over = page(40, 20);
    auto button = std::make_shared<gpu::Button>(up, "OK", down, over);
    scene.root().addChild(button);
    int triggered = 0;
    button->addEventListener(gpu::Button::TRIGGERED, events::Listener([&](events::Event&) { ++triggered; }));
    auto& in = d.input();
    in.pointerMove(10, 10);
    EXPECT_EQ(button->state(), "over");
    in.pointerDown(10, 10);
    EXPECT_EQ(button->state(), "down");
    in.pointerUp(10, 10);
    EXPECT_EQ(triggered, 1);
    EXPECT_EQ(button->state(), "over");  // still hovered after the release
    in.pointerDown(10, 10);
    // The button is 40 by 20 at the origin, so (150, 90) is well outside it. The press is given up
    // there, and releasing outside must not trigger.
    in.pointerMove(150, 90);  // dragged far away
    EXPECT_EQ(button->state(), "up");
    in.pointerUp(150, 90);
    EXPECT_EQ(triggered, 1);
    // A disabled button gets the same press and release that triggered before, and the count must
    // stay at 1.
    button->setEnabled(false);
    in.pointerDown(10, 10);
    in.pointerUp(10, 10);
    EXPECT_EQ(triggered, 1);
}

// An auto-scaled field draws a text that would not fit its box smaller, by
// as much as it takes, and keeps its size for a text that fits; the TrueType
// and the bitmap-font paths alike.
TEST(GpuTextField, AutoScaleShrinksATextThatDoesNotFitItsBox) {
    auto page = std::make_shared<BitmapData>(8, 8, true, 0);
    page->fillRect({0, 0, 6, 8}, 0xFFFFFFFF);
    std::string xml = R"(<font><info face="digits" size="8"/><common lineHeight="10" base="8"/><chars>)";
    // Every character used in the texts below needs an entry. They all share the one 6 by 8 block
    // on the page and advance by 7 units at the font's size of 8.
    for (int c : {'0', '1', '9', ' ', 'S', 'c', 'o', 'r', 'e'})
        xml += "<char id=\"" + std::to_string(c) + R"(" x="0" y="0" width="6" height="8" xadvance="7"/>)";
    xml += "</chars></font>";
    gpu::TextField::registerBitmapFont(gpu::BitmapFont::fromXml(gpu::Texture::fromBitmapData(page), xml), "digits");
    for (const char* font : {"_sans", "digits"}) {
        // The box is chosen so that the first text just fits. In the bitmap font its seven
        // characters take 7 * 7 * 26 / 8 = 159.25 of the 160 pixels, and a line takes 10 * 26 / 8
        // = 32.5 of the 33. Three more characters, as in "Score 1000", already need 227.5.
        auto tf = std::make_shared<gpu::TextField>(160, 33, "Score 0", font, 26, 0xFFFFFF, true);
        tf->setWordWrap(false);
        tf->setAutoScale(true);
        EXPECT_DOUBLE_EQ(tf->shownFontSize(), 26) << font;
        for (const char* text : {"Score 1000", "Score 99999", "Score 1000000"}) {
            tf->setText(text);
            auto b = tf->textBounds();
            EXPECT_LT(tf->shownFontSize(), 26) << font << " " << text;
            // The lower bound catches a field that shrinks further than needed. The longest text
            // has 13 characters, or 91 units, which fit 160 pixels at a size of about 14.
            EXPECT_GT(tf->shownFontSize(), 12) << font << " " << text;
            EXPECT_GE(b.x, 0) << font << " " << text;
            EXPECT_LE(b.x + b.width, 160.01) << font << " " << text;
            EXPECT_LE(b.height, 33.01) << font << " " << text;
        }
        // Switching it off brings back the full size and the overflow, which shows that the text
        // was fitted by the scaling alone.
        tf->setAutoScale(false);
        EXPECT_DOUBLE_EQ(tf->shownFontSize(), 26) << font;
        EXPECT_GT(tf->textBounds().width, 160) << font << ": without auto-scale the text reaches out";
    }
    // The font is registered by name outside any field, so it is taken out again to keep it from
    // later tests.
    gpu::TextField::unregisterBitmapFont("digits");
}
