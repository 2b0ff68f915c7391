/*
 * Checks the display tree: how position, pivot, scale, rotation and skew combine into one matrix,
 * how bounds and hits follow from it, and how events pass through parents. An object's stage link
 * is set when its tree joins a stage and cleared when the tree is removed or the stage is
 * destroyed. The event tests build a small tree, let listeners append names to a list, and compare
 * that list, so the order of calls is checked as well as their number. Frame events also need a
 * clock and a FrameDriver.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "platform/display/DisplayObject.hpp"
#include "platform/display/Events.hpp"
#include "platform/display/FrameDriver.hpp"
#include "platform/display/Shape.hpp"
#include "platform/testing/ManualClock.hpp"

using namespace platform::display;
using platform::events::Event;
using platform::events::EventPhase;
using platform::events::Listener;

namespace {
using std::numbers::pi;

std::shared_ptr<Shape> box(double w, double h) {
    auto s = std::make_shared<Shape>();
    s->graphics().beginFill(0xFF0000);
    s->graphics().drawRect(0, 0, w, h);
    s->graphics().endFill();
    return s;
}

void expectNear(Point p, double x, double y) {
    EXPECT_NEAR(p.x, x, 1e-9);
    EXPECT_NEAR(p.y, y, 1e-9);
}
}  // namespace

// The pivot is subtracted first, then the linear part applies, then the position is added. In the
// row with pivot (10, 0), the point (10, 0) becomes (0, 0), which scale and rotation cannot move,
// and so lands on the position (100, 0).
TEST(SceneGraph, LocalPointMapsThroughPivotLinearPartAndTranslation) {
    struct Case {
        // The rotation is given in degrees but the two skews in radians.
        double x, y, px, py, sx, sy, rotDeg, skewX, skewY;
        Point in, out;
    };
    const Case cases[] = {
        {10, 20, 0, 0, 1, 1, 0, 0, 0, {1, 1}, {11, 21}},
        {10, 20, 5, 5, 1, 1, 0, 0, 0, {5, 5}, {10, 20}},     // the pivot lands on the position
        {0, 0, 0, 0, 2, 3, 0, 0, 0, {1, 1}, {2, 3}},
        {0, 0, 0, 0, -1, 1, 0, 0, 0, {4, 2}, {-4, 2}},       // mirror
        {0, 0, 0, 0, 1, 1, 90, 0, 0, {1, 0}, {0, 1}},
        {100, 0, 10, 0, 2, 2, 90, 0, 0, {10, 0}, {100, 0}},  // rotation about the pivot
        {0, 0, 0, 0, 1, 1, 0, pi / 4, 0, {0, 1}, {-std::sin(pi / 4), std::cos(pi / 4)}},
        {0, 0, 0, 0, 1, 1, 0, 0, pi / 4, {1, 0}, {std::cos(pi / 4), std::sin(pi / 4)}},
    };
    for (const auto& c : cases) {
        Shape s;
        s.setX(c.x), s.setY(c.y), s.setPivotX(c.px), s.setPivotY(c.py);
        s.setScaleX(c.sx), s.setScaleY(c.sy), s.setRotation(c.rotDeg), s.setSkewX(c.skewX), s.setSkewY(c.skewY);
        expectNear(s.transformationMatrix().transformPoint(c.in), c.out.x, c.out.y);
    }
}

TEST(SceneGraph, SettingAMatrixThenAPivotKeepsLinearPartAndTranslation) {
    Shape s;
    Matrix m{0.5, 0.2, -0.3, 1.5, 40, 50};  // a shear, not a rotation
    s.setTransformationMatrix(m);
    EXPECT_EQ(s.transformationMatrix(), m);
    s.setPivotX(10);
    s.setPivotY(4);
    Matrix after = s.transformationMatrix();
    EXPECT_DOUBLE_EQ(after.a, m.a);
    EXPECT_DOUBLE_EQ(after.d, m.d);
    // p → L·(p − pivot) + t: the pivot now lands on t.
    expectNear(after.transformPoint({10, 4}), 40, 50);
    // A negative determinant (mirror) survives the decomposition.
    s.setPivotX(0), s.setPivotY(0);
    // The point (1, 1) gives -2 + 1 = -1 and 3 + 1 = 4. It is checked again after x and rotation
    // are set to their own values, to show that the components reproduce the mirror.
    s.setTransformationMatrix({-2, 0, 0, 3, 1, 1});
    expectNear(s.transformationMatrix().transformPoint({1, 1}), -1, 4);
    s.setX(s.x());  // a component change rebuilds L from the components
    s.setRotation(s.rotation());
    expectNear(s.transformationMatrix().transformPoint({1, 1}), -1, 4);
}

// Angles are brought into the range from -pi to pi by whole turns, so 4 becomes about -2.28 and 20
// loses three turns to become about 1.15. Both ends of the range are allowed.
TEST(SceneGraph, RotationWrapsIntoOneTurnAndIgnoresNonFiniteAngles) {
    struct Case {
        double in, out;
    };
    const Case cases[] = {
        {0.5, 0.5},          {pi, pi},
        {-pi, -pi},          {4, 4 - 2 * pi},
        {-4, 2 * pi - 4},    {20, 20 - 6 * pi},
        {3 * pi, pi},        {-3 * pi, -pi},  // a half turn keeps the side it came from
        {-5 * pi, -pi},
    };
    for (const auto& c : cases) {
        Shape s;
        s.setRotationRadians(c.in);
        EXPECT_NEAR(s.rotationRadians(), c.out, 1e-12) << c.in;
    }
    // Huge angles land inside one turn at once; infinite and undefined ones
    // are ignored.
    Shape s;
    // Taking off one turn at a time would make no progress at this size, since neighbouring
    // doubles near 1e20 lie much further apart than 2 pi.
    s.setRotationRadians(1e20);
    EXPECT_LE(std::abs(s.rotationRadians()), pi);
    s.setRotationRadians(1.0);
    for (double bad : {INFINITY, -INFINITY, NAN}) {
        s.setRotationRadians(bad);
        EXPECT_EQ(s.rotationRadians(), 1.0);
        s.setRotation(bad);
        EXPECT_EQ(s.rotationRadians(), 1.0);
    }
    s.setRotation(1e300);
    EXPECT_LE(std::abs(s.rotationRadians()), pi);
}

TEST(SceneGraph, BoundsWidthSettersAndGlobalLocal) {
    auto root = std::make_shared<Sprite>();
    auto child = std::make_shared<Sprite>();
    auto b = box(10, 20);
    child->addChild(b);
    root->addChild(child);
    child->setX(100);
    child->setScale(2);
    EXPECT_EQ(b->getBounds(root.get()), (Rectangle{100, 0, 20, 40}));
    EXPECT_DOUBLE_EQ(child->width(), 20);
    // Unscaled, the content is 10 wide, so a width of 50 sets scaleX to 5. The vertical scale
    // stays 2, which the rotated width below relies on.
    child->setWidth(50);  // a width setter scales
    EXPECT_DOUBLE_EQ(child->scaleX(), 5);
    child->setRotation(90);
    Rectangle r = child->getBounds(root.get());
    EXPECT_NEAR(r.width, 2 * 20, 1e-9);  // height × scaleY becomes the width
    Point g = b->localToGlobal({1, 0});
    Point back = b->globalToLocal(g);
    expectNear(back, 1, 0);
    EXPECT_TRUE(b->hitTestPoint(g.x, g.y));
}

// Siblings are tried from the last added to the first, and a hit inside a container yields the
// child that was struck. Each step takes one candidate out, so the same point falls through to the
// next one below.
TEST(SceneGraph, HitOrderSkipsInvisibleAndNonTouchableSubtrees) {
    auto root = std::make_shared<Sprite>();
    auto bottom = box(100, 100), middle = box(100, 100);
    auto top = std::make_shared<Sprite>();
    auto topChild = box(100, 100);
    top->addChild(topChild);
    root->addChild(bottom), root->addChild(middle), root->addChild(top);
    EXPECT_EQ(root->hitTest({50, 50}), topChild.get());
    top->setTouchable(false);
    EXPECT_EQ(root->hitTest({50, 50}), middle.get());
    middle->setVisible(false);
    EXPECT_EQ(root->hitTest({50, 50}), bottom.get());
    EXPECT_EQ(root->hitTest({150, 50}), nullptr);
    // A mask limits hits to what it covers.
    auto m = box(10, 10);
    bottom->setMask(m);
    // The point lies on the drawn area of bottom but outside its 10 by 10 mask, and no other
    // candidate is left.
    EXPECT_EQ(root->hitTest({50, 50}), nullptr);
    EXPECT_EQ(root->hitTest({5, 5}), bottom.get());
}

TEST(SceneGraph, ChildOperationsAndStageEvents) {
    auto stage = std::make_shared<Stage>(100, 100);
    auto parent = std::make_shared<Sprite>();
    auto a = box(1, 1), b = box(1, 1);
    std::vector<std::string> seen;
    Listener log([&](Event& e) { seen.push_back(e.type()); });
    for (auto t : {Event::ADDED, Event::REMOVED, Event::ADDED_TO_STAGE, Event::REMOVED_FROM_STAGE})
        a->addEventListener(t, log);
    parent->addChild(a);
    parent->addChildAt(b, 0);
    EXPECT_EQ(parent->getChildIndex(a.get()), 1);
    stage->addChild(parent);
    EXPECT_EQ(a->stage(), stage.get());
    parent->swapChildren(a, b);
    EXPECT_EQ(parent->getChildAt(0), a);
    stage->removeChild(parent);
    EXPECT_EQ(a->stage(), nullptr);
    parent->removeChild(a);
    EXPECT_EQ(a->parent(), nullptr);
    // Taking the parent off the stage gives a only removedFromStage, as its own parent link is
    // intact; removed comes once a itself is taken out. The swap adds no event.
    EXPECT_EQ(seen, (std::vector<std::string>{"added", "addedToStage", "removedFromStage", "removed"}));
    // A container never becomes its own descendant.
    auto inner = std::make_shared<Sprite>();
    parent->addChild(inner);
    // The call has no effect; accepting it would make parent and inner hold each other in a cycle.
    inner->addChild(parent);
    EXPECT_EQ(parent->parent(), nullptr);
}

TEST(SceneGraph, EnterFrameReachesOnlyOnStageListenersInRegistrationOrder) {
    platform::testing::ManualClock clock;
    FrameDriver driver;
    auto stage = std::make_shared<Stage>(10, 10);
    auto a = std::make_shared<Sprite>(), b = std::make_shared<Sprite>(), off = std::make_shared<Sprite>();
    std::vector<std::string> order;
    // b registers before a but joins the stage after it, so the expected order of b, then a, comes
    // from registration and not from the child list.
    b->addEventListener(Event::ENTER_FRAME, Listener([&](Event&) { order.push_back("b"); }));
    a->addEventListener(Event::ENTER_FRAME, Listener([&](Event&) { order.push_back("a"); }));
    off->addEventListener(Event::ENTER_FRAME, Listener([&](Event&) { order.push_back("off"); }));
    stage->addChild(a), stage->addChild(b);
    clock.runFrames(2);
    EXPECT_EQ(order, (std::vector<std::string>{"b", "a", "b", "a"}));
    // Listeners dropped wholesale and added again are called once a frame.
    order.clear();
    a->removeAllEventListeners();
    a->addEventListener(Event::ENTER_FRAME, Listener([&](Event&) { order.push_back("a"); }));
    clock.runFrames(1);
    // A registration left over from before removeAllEventListeners would show up as a second a in
    // this frame.
    EXPECT_EQ(order, (std::vector<std::string>{"b", "a"}));
}

TEST(SceneGraph, MouseEventsTravelCaptureTargetBubbleAndStop) {
    auto stage = std::make_shared<Stage>(10, 10);
    auto outer = std::make_shared<Sprite>(), inner = std::make_shared<Sprite>();
    stage->addChild(outer);
    outer->addChild(inner);
    std::vector<std::string> seen;
    auto rec = [&](const char* who) {
        return Listener([&seen, who](Event& e) {
            seen.push_back(std::string(who) + ":" + std::to_string(int(e.eventPhase())));
        });
    };
    // The third argument asks for the capture phase. The recorded digit is the phase: 1 on the way
    // down from the stage, 2 at the target, 3 on the way back up.
    stage->addEventListener(MouseEvent::CLICK, rec("stage-capture"), true);
    outer->addEventListener(MouseEvent::CLICK, rec("outer-capture"), true);
    inner->addEventListener(MouseEvent::CLICK, rec("inner"));
    outer->addEventListener(MouseEvent::CLICK, rec("outer"));
    stage->addEventListener(MouseEvent::CLICK, rec("stage"));
    inner->dispatchEvent(std::make_shared<MouseEvent>(MouseEvent::CLICK));
    EXPECT_EQ(seen, (std::vector<std::string>{"stage-capture:1", "outer-capture:1", "inner:2", "outer:3",
                                              "stage:3"}));
    seen.clear();
    Listener stop([](Event& e) { e.stopPropagation(); });
    outer->addEventListener(MouseEvent::CLICK, stop);
    inner->dispatchEvent(std::make_shared<MouseEvent>(MouseEvent::CLICK));
    // The recorder on outer was registered before the stopping listener, so it still runs and
    // leaves the last entry.
    EXPECT_EQ(seen.back(), "outer:3");  // the stage's bubbling listener is not reached
}

TEST(SceneGraph, ObjectsThatOutliveTheirStageLeaveIt) {
    auto kept = std::make_shared<Sprite>();
    auto child = box(1, 1);
    kept->addChild(child);
    int removed = 0;
    child->addEventListener(Event::REMOVED_FROM_STAGE, Listener([&](Event&) { ++removed; }));
    {
        // The stage lives only in this block, while kept and child live on outside it. The focus
        // is set so that the stage ends while still referring to an object in its tree, and child
        // must hear of the end exactly once.
        auto stage = std::make_shared<Stage>(10, 10);
        stage->addChild(kept);
        stage->setFocus(child.get());
        EXPECT_EQ(child->stage(), stage.get());
    }
    EXPECT_EQ(kept->stage(), nullptr);
    EXPECT_EQ(child->stage(), nullptr);
    EXPECT_EQ(removed, 1);
}
