/*
 * Drives InputRouter with pointer, key and SDL events and checks who receives them. Classic
 * display objects on the stage get the first claim on a press; one they leave unclaimed goes to
 * the GPU layer, where it turns into touch phases. The side that takes a press keeps it until the
 * release or the next press. The routing tests share a Fixture with a 200 by 100 display, and
 * several cover part of its board with a classic panel so that the x coordinate picks the side.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstring>

#include "platform/screen/InputRouter.hpp"
#include "platform/device/Mouse.hpp"
#include "platform/display/Events.hpp"
#include "platform/display/Shape.hpp"
#include "platform/display/SimpleButton.hpp"
#include "platform/display/TextField.hpp"
#include "platform/gpu/Layer.hpp"
#include "platform/gpu/Mesh.hpp"
#include "platform/screen/Display.hpp"
#include "platform/testing/ManualClock.hpp"
#include "support/GpuScene.hpp"

using namespace platform;
using display::MouseEvent;

namespace {
// Builds a Null-backend display whose GPU scene is filled by one quad, and records the phase of
// each touch on that quad. Members are constructed in declaration order, so the display must stay
// above the scene that is built from it. The touch listener captures this, so a Fixture must stay
// where it was made.
struct Fixture {
    Fixture() : d(testsupport::displayOptions(200, 100, screen::Backend::Null)), scene(d) {
        board = std::make_shared<gpu::Quad>(200, 100);
        scene.root().addChild(board);
        board->addEventListener(gpu::TouchEvent::TOUCH, events::Listener([this](events::Event& e) {
            auto t = static_cast<gpu::TouchEvent&>(e).getTouch(board.get());
            if (t) touches.push_back(t->phase());
        }));
    }
    // The fill gives the sprite an area that can be hit. The size goes into the drawn rectangle,
    // while x and y move the whole sprite.
    static std::shared_ptr<display::Sprite> panel(double x, double y, double w, double h) {
        auto s = std::make_shared<display::Sprite>();
        s->graphics().beginFill(0);
        s->graphics().drawRect(0, 0, w, h);
        s->setX(x), s->setY(y);
        return s;
    }
    platform::testing::ManualClock clock;
    screen::Display d;
    testsupport::GpuScene scene;
    std::shared_ptr<gpu::Quad> board;
    std::vector<std::string> touches;
};
}  // namespace

TEST(InputRouting, AnOverlayBlocksTheBoardAndOnlyUnclaimedPointersBecomeTouches) {
    Fixture f;
    auto curtain = Fixture::panel(0, 0, 100, 100);  // covers the left half
    f.d.stage()->addChild(curtain);
    std::vector<std::string> mouse;
    curtain->addEventListener(MouseEvent::CLICK, events::Listener([&](events::Event& e) { mouse.push_back(e.type()); }));
    auto& in = f.d.input();
    in.pointerDown(50, 50);
    in.pointerMove(150, 50);  // a press stays with the side that took it
    // The pointer is back over the curtain when it is released, so press and release share a
    // target and count as a click.
    in.pointerUp(50, 50);
    EXPECT_EQ(mouse, (std::vector<std::string>{"click"}));
    EXPECT_TRUE(f.touches.empty());
    in.pointerDown(150, 50);
    in.pointerUp(150, 50);
    // After the touch ends the pointer is still over the board, which is reported as a further
    // hover phase.
    EXPECT_EQ(f.touches, (std::vector<std::string>{"began", "ended", "hover"}));
    // A sprite that does not take the mouse lets the pointer through.
    f.touches.clear();
    curtain->mouseEnabled = false;
    in.pointerDown(50, 50);
    EXPECT_EQ(f.touches, (std::vector<std::string>{"began"}));
    in.pointerUp(50, 50);
}

// The release of a press can be lost (the window loses the button-up, a
// finger and the mouse overlap): the next press ends it as a release
// outside, and the click after it counts, on either side.
TEST(InputRouting, APressWhoseReleaseNeverCameEndsAtTheNextPress) {
    Fixture f;
    auto curtain = Fixture::panel(0, 0, 100, 100);  // the left half is classic
    f.d.stage()->addChild(curtain);
    std::vector<std::string> mouse, stageUps;
    for (const char* type : {MouseEvent::MOUSE_DOWN, MouseEvent::MOUSE_UP, MouseEvent::CLICK})
        curtain->addEventListener(type, events::Listener([&](events::Event& e) { mouse.push_back(e.type()); }));
    f.d.stage()->addEventListener(MouseEvent::MOUSE_UP, events::Listener([&](events::Event& e) {
        // A normal mouseUp bubbles here from the curtain with the curtain as its target. A release
        // outside has the stage itself as target, and only that kind is counted.
        if (e.target() == f.d.stage().get()) stageUps.push_back(e.type());
    }));
    auto& in = f.d.input();

    in.pointerDown(50, 50);  // its release is lost
    in.pointerDown(50, 50);
    in.pointerUp(50, 50);
    EXPECT_EQ(mouse, (std::vector<std::string>{"mouseDown", "mouseDown", "mouseUp", "click"}));
    EXPECT_EQ(stageUps.size(), 1u);  // the lost one ended outside: no click of its own

    // A lost GPU press ends its touch; the classic click after it counts.
    mouse.clear();
    in.pointerDown(150, 50);
    in.pointerDown(50, 50);
    in.pointerUp(50, 50);
    // The touch is closed by the next press, not by a release, so no hover follows its end.
    EXPECT_EQ(f.touches, (std::vector<std::string>{"began", "ended"}));
    EXPECT_EQ(mouse, (std::vector<std::string>{"mouseDown", "mouseUp", "click"}));

    // A lost classic press does not keep the next GPU press from its touch.
    f.touches.clear();
    in.pointerDown(50, 50);
    in.pointerDown(150, 50);
    in.pointerUp(150, 50);
    EXPECT_EQ(f.touches, (std::vector<std::string>{"began", "ended", "hover"}));

    // Two GPU presses: the first touch ends before the second begins.
    f.touches.clear();
    in.pointerDown(150, 50);
    in.pointerDown(160, 50);
    in.pointerUp(160, 50);
    EXPECT_EQ(f.touches, (std::vector<std::string>{"began", "ended", "began", "ended", "hover"}));
}

TEST(InputRouting, ClassicTargetsFollowMouseChildrenAndTheHandCursor) {
    Fixture f;
    auto screen = Fixture::panel(0, 0, 200, 100);
    auto button = Fixture::panel(10, 10, 40, 20);
    auto label = std::make_shared<display::TextField>();
    label->setWidth(20), label->setHeight(10);
    button->addChild(label);
    screen->addChild(button);
    f.d.stage()->addChild(screen);
    auto& in = f.d.input();
    // The label sits at the button's origin, so on the stage it covers x 10 to 30 and y 10 to 20,
    // and (15, 15) falls inside it.
    EXPECT_EQ(in.classicTargetAt(15, 15), label.get());
    button->mouseChildren = false;
    EXPECT_EQ(in.classicTargetAt(15, 15), button.get());
    EXPECT_EQ(in.classicTargetAt(150, 50), screen.get());
    button->buttonMode = true;
    in.pointerMove(15, 15);
    EXPECT_TRUE(in.handCursor());
    in.pointerMove(150, 50);
    EXPECT_FALSE(in.handCursor());
    std::vector<std::string> seen;
    events::Listener rec([&](events::Event& e) { seen.push_back(e.type()); });
    for (auto t : {MouseEvent::ROLL_OVER, MouseEvent::ROLL_OUT, MouseEvent::MOUSE_DOWN, MouseEvent::MOUSE_UP,
                   MouseEvent::CLICK})
        button->addEventListener(t, rec);
    // The pointer rests at (150, 50) when the listeners are added, so this move is a true entry
    // and gives one rollOver.
    in.pointerMove(15, 15);
    in.pointerDown(15, 15);
    in.pointerUp(15, 15);
    in.pointerMove(150, 50);
    EXPECT_EQ(seen, (std::vector<std::string>{"rollOver", "mouseDown", "mouseUp", "click", "rollOut"}));
}

TEST(InputRouting, SimpleButtonStatesFollowThePointer) {
    Fixture f;
    auto up = Fixture::panel(0, 0, 30, 30), over = Fixture::panel(0, 0, 30, 30), down = Fixture::panel(0, 0, 30, 30);
    // The three panels are 30 by 30 at the origin, so a change of state does not move the button
    // out from under the pointer at (10, 10).
    auto b = std::make_shared<display::SimpleButton>(up, over, down, up);
    f.d.stage()->addChild(b);
    auto& in = f.d.input();
    in.pointerMove(10, 10);
    EXPECT_STREQ(b->state(), "over");
    EXPECT_TRUE(in.handCursor());
    in.pointerDown(10, 10);
    EXPECT_STREQ(b->state(), "down");
    EXPECT_EQ(b->getChildAt(0), down);
    in.pointerUp(10, 10);
    EXPECT_STREQ(b->state(), "over");
    in.pointerMove(100, 80);
    EXPECT_STREQ(b->state(), "up");
}

TEST(InputRouting, KeysGoToTheFocusedInputField) {
    Fixture f;
    auto field = std::make_shared<display::TextField>();
    field->setType(display::TextFieldType::INPUT);
    field->setWidth(100), field->setHeight(20);
    field->setMaxChars(5);
    f.d.stage()->addChild(field);
    int changes = 0;
    field->addEventListener(events::Event::CHANGE, events::Listener([&](events::Event&) { ++changes; }));
    auto& in = f.d.input();
    in.textInput("ignored");  // no focus yet
    in.pointerDown(10, 10);
    in.pointerUp(10, 10);
    ASSERT_EQ(f.d.stage()->focus(), field.get());
    in.textInput("hello world");  // cut at five characters
    EXPECT_EQ(field->text(), "hello");
    in.keyDown(display::keys::BACKSPACE);
    // After the backspace the text is "hell" with the caret at its end. LEFT puts the caret before
    // the last l, so the p goes in there and gives "helpl".
    in.keyDown(display::keys::LEFT);
    in.textInput("p");
    EXPECT_EQ(field->text(), "helpl");
    // The shortened insertion, the backspace and the p each changed the text. Moving the caret did
    // not, and neither did the text sent before the field had focus.
    EXPECT_EQ(changes, 3);
    in.pointerDown(150, 80);  // pressing elsewhere takes the focus away
    in.pointerUp(150, 80);
    EXPECT_EQ(f.d.stage()->focus(), nullptr);
    in.textInput("x");
    EXPECT_EQ(field->text(), "helpl");
}

TEST(Mouse, VisibilityAndRegisteredCursors) {
    // Mouse is used through static calls, so its state outlives a test; it is reset here and again
    // at the end.
    device::Mouse::reset();
    device::Mouse::hide();
    EXPECT_FALSE(device::Mouse::isVisible());
    device::Mouse::show();
    EXPECT_TRUE(device::Mouse::isVisible());
    display::BitmapData arrow(8, 8, true, 0xFF000000);
    EXPECT_TRUE(device::Mouse::registerCursor("lab", arrow, 1, 1));
    EXPECT_FALSE(device::Mouse::registerCursor("empty", display::BitmapData(0, 0)));
    EXPECT_TRUE(device::Mouse::setCursor("lab"));
    EXPECT_EQ(device::Mouse::cursor(), "lab");
    // An unregistered name is refused and leaves the current cursor in place.
    EXPECT_FALSE(device::Mouse::setCursor("unknown"));
    EXPECT_EQ(device::Mouse::cursor(), "lab");
    device::Mouse::reset();
}

TEST(InputRouting, SdlMouseFingersKeysAndTextMakeOnePointer) {
    Fixture f;
    auto field = std::make_shared<display::TextField>();
    field->setType(display::TextFieldType::INPUT);
    field->setWidth(50), field->setHeight(20);
    field->setX(150);
    f.d.stage()->addChild(field);
    auto& in = f.d.input();
    SDL_Event e{};
    e.type = SDL_FINGERDOWN;
    e.tfinger.x = 0.25f, e.tfinger.y = 0.5f;  // window fractions: (50, 50)
    EXPECT_TRUE(in.handleSdlEvent(e));
    e.type = SDL_FINGERUP;
    in.handleSdlEvent(e);
    // SDL's mouse events made from touches are dropped: the finger already counted.
    e = SDL_Event{};
    e.type = SDL_MOUSEBUTTONDOWN;
    e.button.which = SDL_TOUCH_MOUSEID;
    e.button.button = SDL_BUTTON_LEFT;
    EXPECT_FALSE(in.handleSdlEvent(e));
    EXPECT_EQ(f.touches, (std::vector<std::string>{"began", "ended", "hover"}));
    // SDL_Event is a union, so it is cleared before a new kind of event is filled in; otherwise
    // bytes of the previous kind would show through in the fields left unset. Here that also
    // removes the SDL_TOUCH_MOUSEID mark, so this press counts as a real mouse.
    e = SDL_Event{};
    e.type = SDL_MOUSEBUTTONDOWN;
    e.button.button = SDL_BUTTON_LEFT;
    // Inside the field, which spans x 150 to 200 and y 0 to 20, so the press gives it the focus
    // that the typed text needs.
    e.button.x = 160, e.button.y = 5;
    in.handleSdlEvent(e);
    e.type = SDL_MOUSEBUTTONUP;
    in.handleSdlEvent(e);
    EXPECT_EQ(f.d.stage()->focus(), field.get());
    e = SDL_Event{};
    e.type = SDL_TEXTINPUT;
    std::strcpy(e.text.text, "ab");
    in.handleSdlEvent(e);
    e = SDL_Event{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = SDLK_BACKSPACE;
    in.handleSdlEvent(e);
    EXPECT_EQ(field->text(), "a");
}

// The window's size changes reach the display and its stage; the GPU layer
// is then fitted at one scale and centred, and touches land where it is
// drawn.
TEST(InputRouting, TheWindowsSizeChangesResizeTheStageAndRefitTheLayers) {
    Fixture f;
    int resizes = 0;
    f.d.stage()->addEventListener(events::Event::RESIZE, events::Listener([&](events::Event&) { ++resizes; }));
    std::vector<double> touchedAt;
    f.board->addEventListener(gpu::TouchEvent::TOUCH, events::Listener([&](events::Event& e) {
        auto t = static_cast<gpu::TouchEvent&>(e).getTouch(f.board.get());
        if (t && t->phase() == "began") touchedAt.push_back(t->globalX());
    }));
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = SDL_WINDOWEVENT_SIZE_CHANGED;
    e.window.data1 = 400, e.window.data2 = 100;
    EXPECT_TRUE(f.d.input().handleSdlEvent(e));
    EXPECT_EQ(resizes, 1);
    EXPECT_EQ(f.d.width(), 400);
    EXPECT_EQ(f.d.stage()->stageWidth(), 400);
    EXPECT_EQ(f.d.stage()->stageHeight(), 100);
    // The layer keeps its 200 by 100 proportions: the scale is the smaller of 400/200 and 100/100,
    // which is 1, and the spare 200 pixels are split into 100 on each side.
    auto m = f.d.layerTransform(*f.d.layers().front());
    EXPECT_EQ(m, (draw::Matrix{1, 0, 0, 1, 100, 0}));
    auto& in = f.d.input();
    in.pointerDown(50, 50);  // beside the layer
    in.pointerUp(50, 50);
    in.pointerDown(150, 50);
    in.pointerUp(150, 50);
    // The press at 50 falls in the left margin and starts no touch. The one at 150 loses the 100
    // of that margin, so globalX is 50.
    EXPECT_EQ(touchedAt, (std::vector<double>{50}));
    f.d.input().handleSdlEvent(e);  // the same size again: nothing happens
    EXPECT_EQ(resizes, 1);

    // An off-screen display draws at its new size.
    screen::Display offscreen(testsupport::displayOptions(20, 10, screen::Backend::Software));
    offscreen.resize(30, 12);
    // The display was built at 20 by 10, so a frame of 30 by 12 shows that drawing followed the
    // resize.
    auto frame = offscreen.captureFrame();
    ASSERT_TRUE(frame);
    EXPECT_EQ(frame->width(), 30);
    EXPECT_EQ(frame->height(), 12);
}
