/*
 * Keeps the display tree: transforms, bounds, hit tests, child lists, stage membership and event
 * routing. A setter that changes how a node looks stamps a new version on the node, its ancestors
 * and the objects it masks, which tells the renderer what to draw again. Points and boxes travel
 * between spaces through matrices built along the parent chain. Adding and removing children
 * updates parent and stage pointers and sends events on the way; since listeners may change the
 * tree, the code works on snapshots or checks its state again after dispatching.
 */
#include "platform/display/DisplayObject.hpp"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <numbers>

#include "platform/display/Graphics.hpp"
#include "platform/draw/DrawContext.hpp"

namespace platform::display {

namespace {
using std::numbers::pi;
// Source of version numbers. Objects start at version 0 and the first change takes 2, so a fresh
// number never equals one already stamped.
std::atomic<uint64_t> changes{1};

// Objects with enter-frame listeners, in the order they first added one.
std::vector<DisplayObject*>& enterFrameObjects() {
    static std::vector<DisplayObject*> list;
    return list;
}
void unregisterEnterFrame(DisplayObject* o) {
    auto& l = enterFrameObjects();
    l.erase(std::remove(l.begin(), l.end(), o), l.end());
}
}  // namespace

// The enter-frame list and the mask's user list hold raw pointers, so both must forget this object
// before its memory goes. The opposite case needs no care: users own their mask, so it outlives
// its entries in maskUsers_.
DisplayObject::~DisplayObject() {
    unregisterEnterFrame(this);
    if (mask_) std::erase(mask_->maskUsers_, this);
}

void DisplayObject::setRequiresRedraw() { markChanged(++changes); }

// Climbs to the root and branches into the users of each mask it meets. Stopping at a node that
// has this version loses nothing, because the walk that stamped it also covers its users and
// ancestors.
void DisplayObject::markChanged(uint64_t version) {
    for (DisplayObject* o = this; o; o = o->parent_) {
        if (o->treeVersion_ == version) return;  // reached already in this pass (masks may form a ring)
        o->treeVersion_ = version;
        for (DisplayObject* user : o->maskUsers_) user->markChanged(version);
    }
}

void DisplayObject::setX(double v) {
    if (x_ != v) x_ = v, setRequiresRedraw();
}
void DisplayObject::setY(double v) {
    if (y_ != v) y_ = v, setRequiresRedraw();
}
void DisplayObject::setPivotX(double v) {
    if (pivotX_ != v) pivotX_ = v, setRequiresRedraw();
}
void DisplayObject::setPivotY(double v) {
    if (pivotY_ != v) pivotY_ = v, setRequiresRedraw();
}
// Setting what a property already holds changes nothing, so an animation
// that sets every frame marks only the frames that differ.
void DisplayObject::setScaleX(double v) {
    if (scaleX_ == v) return;
    scaleX_ = v;
    updateLinear();
}
void DisplayObject::setScaleY(double v) {
    if (scaleY_ == v) return;
    scaleY_ = v;
    updateLinear();
}
double DisplayObject::rotation() const { return rotation_ * 180.0 / pi; }
// Folds the angle into [-180, 180] before converting: 270 becomes -90, and 540 becomes 180.
void DisplayObject::setRotation(double degrees) {
    double r = std::fmod(degrees, 360.0);
    if (r > 180) r -= 360;
    if (r < -180) r += 360;
    setRotationRadians(r * pi / 180.0);
}
void DisplayObject::setRotationRadians(double radians) {
    // Kept in [-π, π]: a turn past π lands in (-π, π], one past -π in
    // [-π, π). An infinite or undefined angle leaves the rotation as it is.
    if (!std::isfinite(radians)) return;
    double r = std::remainder(radians, 2 * pi);
    // remainder() rounds an exact half quotient to the even side, so either end can come out
    // whatever the direction of the turn. The sign of the input picks the end.
    if (r == -pi && radians > 0) r = pi;
    if (r == pi && radians < 0) r = -pi;
    if (rotation_ == r) return;
    rotation_ = r;
    updateLinear();
}
void DisplayObject::setSkewX(double v) {
    if (skewX_ == v) return;
    skewX_ = v;
    updateLinear();
}
void DisplayObject::setSkewY(double v) {
    if (skewY_ == v) return;
    skewY_ = v;
    updateLinear();
}
void DisplayObject::setAlpha(double v) {
    // Clamped before the comparison, so setting 1.5 on an opaque object changes nothing.
    v = std::clamp(v, 0.0, 1.0);
    if (alpha_ != v) alpha_ = v, setRequiresRedraw();
}
void DisplayObject::setVisible(bool v) {
    if (visible_ != v) visible_ = v, setRequiresRedraw();
}

// Rebuilds the linear part from scale, skew and rotation. (a, b) is where the local x axis lands,
// turned by rotation + skewY; (c, d) is the y axis, turned by rotation + skewX. A quarter turn
// with scaleX 2 gives a = 0, b = 2 up to rounding. Any setter of these components must end here,
// or the matrix goes stale.
void DisplayObject::updateLinear() {
    a_ = std::cos(rotation_ + skewY_) * scaleX_;
    b_ = std::sin(rotation_ + skewY_) * scaleX_;
    c_ = -std::sin(rotation_ + skewX_) * scaleY_;
    d_ = std::cos(rotation_ + skewX_) * scaleY_;
    setRequiresRedraw();
}

Matrix DisplayObject::transformationMatrix() const {
    // The translation is chosen so that the pivot lands on (x, y). With x 100, pivotX 10 and scale
    // 2, tx is 80, and local 10 maps to 2 * 10 + 80 = 100.
    return Matrix{a_, b_, c_, d_, x_ - (a_ * pivotX_ + c_ * pivotY_), y_ - (b_ * pivotX_ + d_ * pivotY_)};
}

void DisplayObject::setTransformationMatrix(const Matrix& m) {
    // Compared before any field is overwritten; afterwards the old matrix could not be rebuilt.
    const bool same = transformationMatrix() == m;
    a_ = m.a, b_ = m.b, c_ = m.c, d_ = m.d;
    // Undoes the pivot term of transformationMatrix(): tx 80 with pivotX 10 and scale 2 gives x
    // 100 again.
    x_ = m.tx + (a_ * pivotX_ + c_ * pivotY_);
    y_ = m.ty + (b_ * pivotX_ + d_ * pivotY_);
    // The components that give the same linear part.
    scaleX_ = std::sqrt(m.a * m.a + m.b * m.b);
    scaleY_ = std::sqrt(m.c * m.c + m.d * m.d);
    // Reverses updateLinear(): sy is rotation + skewY and sx is rotation + skewX.
    double sy = std::atan2(m.b, m.a);
    double sx = std::atan2(-m.c, m.d);
    if (m.determinant() < 0) {
        // A mirror: keep it in scaleY so rotation stays readable.
        scaleY_ = -scaleY_;
        // With scaleY negative, c and d have changed sign, so the angle is read from their
        // negatives. A horizontal flip (-1, 0, 0, 1) thus reads as scaleX 1, scaleY -1 and a half
        // turn.
        sx = std::atan2(m.c, -m.d);
    }
    // Equal angles mean a plain rotation; otherwise both go into the skews and rotation is 0. The
    // linear part stays exactly as given until a scale, skew or rotation setter rebuilds it from
    // these components.
    if (std::abs(sx - sy) < 1e-9) {
        rotation_ = sy;
        skewX_ = skewY_ = 0;
    } else {
        rotation_ = 0;
        skewX_ = sx;
        skewY_ = sy;
    }
    if (!same) setRequiresRedraw();
}

// Collects matrices upwards and stops early if the target is an ancestor. Otherwise it goes out
// through the topmost ancestor and back down by the inverse of the target's own path. With null,
// the topmost ancestor's own transform is included, whereas naming that ancestor as the target
// leaves it out.
Matrix DisplayObject::getTransformationMatrix(const DisplayObject* targetSpace) const {
    if (targetSpace == this) return Matrix{};
    // this → root.
    Matrix toRoot;
    for (const DisplayObject* o = this; o; o = o->parent()) {
        if (o == targetSpace) return toRoot;
        toRoot.concat(o->transformationMatrix());
    }
    if (!targetSpace) return toRoot;
    Matrix targetToRoot = targetSpace->getTransformationMatrix(nullptr);
    targetToRoot.invert();
    return toRoot.concatenated(targetToRoot);
}

void DisplayObject::setColorTransform(const ColorTransform& ct) {
    if (colorTransform_ == ct) return;
    colorTransform_ = ct;
    setRequiresRedraw();
}

ColorTransform DisplayObject::concatenatedColorTransform() const {
    ColorTransform ct = colorTransform_;
    for (const DisplayObject* p = parent(); p; p = p->parent()) {
        ColorTransform outer = p->colorTransform();
        // The ancestor is the receiver and the result so far the argument; keep this order, as
        // concatenation need not commute.
        outer.concat(ct);
        ct = outer;
    }
    return ct;
}

void DisplayObject::setFilters(std::vector<FilterPtr> f) {
    // Nulls go before the comparison, so a list that differs only by nulls counts as unchanged.
    // Filters compare by pointer, not by content.
    f.erase(std::remove(f.begin(), f.end(), nullptr), f.end());
    if (filters_ == f) return;
    filters_ = std::move(f);
    renderCache_.reset();
    setRequiresRedraw();
}

void DisplayObject::setMask(std::shared_ptr<DisplayObject> m) {
    if (m.get() == this || m == mask_) return;
    // Must come before the assignment below, which may release the last owner of the old mask.
    if (mask_) std::erase(mask_->maskUsers_, this);
    mask_ = std::move(m);
    if (mask_) mask_->maskUsers_.push_back(this);
    renderCache_.reset();
    setRequiresRedraw();
}

double DisplayObject::width() const { return getBounds(parent()).width; }
double DisplayObject::height() const { return getBounds(parent()).height; }

// Scales in proportion to the measured size: 50 wide at scaleX 1, set to 100, gives scaleX 2. A
// zero scale is first set to 1, since nothing could be measured at 0. An object without extent
// keeps its scale.
void DisplayObject::setWidth(double w) {
    if (scaleX_ == 0) setScaleX(1);
    double cur = width();
    if (cur > 0) setScaleX(scaleX_ * w / cur);
}
void DisplayObject::setHeight(double h) {
    if (scaleY_ == 0) setScaleY(1);
    double cur = height();
    if (cur > 0) setScaleY(scaleY_ * h / cur);
}

Rectangle DisplayObject::getBounds(const DisplayObject* targetSpace) const {
    Rectangle local = localBounds();
    if (targetSpace == this) return local;
    Matrix m = getTransformationMatrix(targetSpace);
    // An empty extent at the origin becomes a zero-size box at the place where the origin lands.
    if (local.width <= 0 && local.height <= 0 && local.x == 0 && local.y == 0) {
        Point p = m.transformPoint({0, 0});
        return {p.x, p.y, 0, 0};
    }
    return m.transformRect(local);
}

Point DisplayObject::localToGlobal(Point p) const { return getTransformationMatrix(nullptr).transformPoint(p); }
Point DisplayObject::globalToLocal(Point p) const {
    return getTransformationMatrix(nullptr).inverted().transformPoint(p);
}

bool DisplayObject::maskAllows(Point local) const {
    if (!mask_) return true;
    // A mask with a parent is reached through the tree; one without is placed in this object's
    // space, so only its own transform is undone.
    Matrix toMask = mask_->parent() ? getTransformationMatrix(mask_.get())
                                    : mask_->transformationMatrix().inverted();
    Point mp = toMask.transformPoint(local);
    // The bounds count besides the hit test, so a mask that is invisible or not touchable still
    // lets points within its box through.
    return mask_->hitTest(mp) != nullptr || mask_->localBounds().contains(mp.x, mp.y);
}

DisplayObject* DisplayObject::hitTest(Point local) {
    if (!visible_ || !touchable_) return nullptr;
    if (!maskAllows(local)) return nullptr;
    return hitContent(local) ? this : nullptr;
}

// Tests the bounding box in local space, children included; visibility, touchability and masks
// play no part.
bool DisplayObject::hitTestPoint(double x, double y) const {
    Point p = globalToLocal({x, y});
    return getBounds(this).contains(p.x, p.y);
}

DisplayObject* DisplayObject::root() {
    DisplayObject* o = this;
    while (o->parent()) o = o->parent();
    return o;
}

void DisplayObject::removeFromParent() {
    if (parent_) parent_->removeChild(this);
}

// The new stage is stored before anything is sent, so listeners see the final state. Focus is
// given up first on the old stage. A direct move from one stage to another sends only
// ADDED_TO_STAGE.
void DisplayObject::setStageInternal(Stage* s) {
    if (s == stage_) return;
    Stage* old = stage_;
    stage_ = s;
    if (old && old->focus() == this) old->setFocus(nullptr);
    if (old && !s) dispatchNativeEvent(std::make_shared<events::Event>(events::Event::REMOVED_FROM_STAGE));
    if (s) dispatchNativeEvent(std::make_shared<events::Event>(events::Event::ADDED_TO_STAGE));
}

bool DisplayObject::dispatchEvent(const events::EventPtr& event) { return dispatchNativeEvent(event); }

// Fixes the route before the first listener runs, so moving objects during dispatch does not alter
// it. For root > a > b with b as the target, the order is root, a, then b, then a, root if the
// event bubbles. Stopping propagation ends the walk at the next step. The result is false for a
// null event or a prevented default.
bool DisplayObject::dispatchNativeEvent(const events::EventPtr& event) {
    if (!event) return false;
    events::EventPtr e = prepare(event);
    // Ancestors, nearest first; kept alive while the event travels.
    std::vector<std::shared_ptr<base::Object>> keep;
    std::vector<DisplayObject*> chain;
    for (DisplayObject* p = parent(); p; p = p->parent()) {
        chain.push_back(p);
        keep.push_back(p->weak_from_this().lock());
    }
    keep.push_back(weak_from_this().lock());
    e->setPhase(events::EventPhase::Capturing);
    for (auto it = chain.rbegin(); it != chain.rend() && !e->propagationStopped(); ++it) (*it)->deliverHere(*e, true);
    if (!e->propagationStopped()) {
        e->setPhase(events::EventPhase::AtTarget);
        deliverHere(*e, false);
    }
    if (e->bubbles()) {
        e->setPhase(events::EventPhase::Bubbling);
        for (DisplayObject* p : chain) {
            if (e->propagationStopped()) break;
            p->deliverHere(*e, false);
        }
    }
    e->setPhase(events::EventPhase::None);
    e->setCurrentTarget(nullptr);
    return !e->isDefaultPrevented();
}

void DisplayObject::addEventListener(const std::string& type, const events::Listener& listener, bool useCapture,
                                     int priority, bool useWeakReference) {
    events::EventDispatcher::addEventListener(type, listener, useCapture, priority, useWeakReference);
    // Asked after the base call, so only an object that really has a listener enters the list. It
    // enters once, however many listeners it gains, and keeps its place.
    if (type == events::Event::ENTER_FRAME && hasEventListener(type)) {
        auto& l = enterFrameObjects();
        if (std::find(l.begin(), l.end(), this) == l.end()) l.push_back(this);
    }
}

void DisplayObject::removeEventListener(const std::string& type, const events::Listener& listener, bool useCapture) {
    events::EventDispatcher::removeEventListener(type, listener, useCapture);
    // The object stays listed until its last enter-frame listener is gone.
    if (type == events::Event::ENTER_FRAME && !hasEventListener(type)) unregisterEnterFrame(this);
}

void DisplayObject::broadcastEnterFrame() {
    // Listeners may add, remove or destroy objects during the pass. Objects added now wait for the
    // next frame, and each pointer is looked up in the live list before it is used, because a
    // destroyed object has taken itself off.
    auto snapshot = enterFrameObjects();
    for (DisplayObject* o : snapshot) {
        auto& live = enterFrameObjects();
        if (std::find(live.begin(), live.end(), o) == live.end()) continue;
        if (!o->stage()) continue;
        auto keep = o->weak_from_this().lock();
        // The base dispatch is named explicitly, so the event takes no route through ancestors and
        // skips dispatchEvent overrides.
        o->events::EventDispatcher::dispatchEvent(std::make_shared<events::Event>(events::Event::ENTER_FRAME));
    }
}

// Containers ------------------------------------------------------------

DisplayObjectContainer::~DisplayObjectContainer() {
    // Children with other owners live on and must not keep a pointer to this container.
    for (auto& c : children_) c->setParentInternal(nullptr);
}

DisplayObjectPtr DisplayObjectContainer::addChild(const DisplayObjectPtr& child) {
    // A child already here is taken out before it is put back, so its last place is one lower:
    // index 2 among three children.
    return addChildAt(child, numChildren() - (child && child->parent() == this ? 1 : 0));
}

DisplayObjectPtr DisplayObjectContainer::addChildAt(const DisplayObjectPtr& child, int index) {
    if (!child || child.get() == this) return child;
    // A container cannot become its own descendant.
    if (auto* cc = dynamic_cast<DisplayObjectContainer*>(child.get()); cc && cc->contains(this)) return child;
    if (auto* p = child->parent()) {
        if (p == this) {
            setChildIndex(child, index);
            return child;
        }
        p->removeChild(child);
    }
    // Clamped only now, because leaving the old parent runs listeners that may have changed the
    // number of children here.
    index = std::clamp(index, 0, numChildren());
    children_.insert(children_.begin() + index, child);
    child->setParentInternal(this);
    setRequiresRedraw();
    child->dispatchNativeEvent(std::make_shared<events::Event>(events::Event::ADDED, true));
    // An ADDED listener may have moved the child away, so the parent is checked again before the
    // child joins the stage.
    if (stage() && child->parent() == this) child->setStageInternal(stage());
    return child;
}

DisplayObjectPtr DisplayObjectContainer::removeChild(const DisplayObjectPtr& child) {
    int i = getChildIndex(child.get());
    if (i < 0) return nullptr;
    return removeChildAt(i);
}

DisplayObject* DisplayObjectContainer::removeChild(DisplayObject* child) {
    int i = getChildIndex(child);
    if (i < 0) return nullptr;
    auto keep = removeChildAt(i);
    return keep.get();
}

// REMOVED and the stage change are sent while the child still has its parent, so they can travel
// along the ancestors. The local pointer keeps the child alive meanwhile.
DisplayObjectPtr DisplayObjectContainer::removeChildAt(int index) {
    if (index < 0 || index >= numChildren()) return nullptr;
    DisplayObjectPtr child = children_[static_cast<size_t>(index)];
    child->dispatchNativeEvent(std::make_shared<events::Event>(events::Event::REMOVED, true));
    if (child->stage()) child->setStageInternal(nullptr);
    // Listeners may have reordered the list or taken the child out, so the index passed in no
    // longer counts.
    int now = getChildIndex(child.get());
    if (now >= 0) children_.erase(children_.begin() + now);
    child->setParentInternal(nullptr);
    setRequiresRedraw();
    return child;
}

void DisplayObjectContainer::removeChildren() {
    while (numChildren() > 0) removeChildAt(numChildren() - 1);
}

DisplayObjectPtr DisplayObjectContainer::getChildAt(int index) const {
    if (index < 0 || index >= numChildren()) return nullptr;
    return children_[static_cast<size_t>(index)];
}

DisplayObjectPtr DisplayObjectContainer::getChildByName(const std::string& name) const {
    for (const auto& c : children_)
        if (c->name() == name) return c;
    return nullptr;
}

int DisplayObjectContainer::getChildIndex(const DisplayObject* child) const {
    for (size_t i = 0; i < children_.size(); ++i)
        if (children_[i].get() == child) return static_cast<int>(i);
    return -1;
}

// The index counts positions after the child is taken out: moving A to 2 in A, B, C gives B, C, A.
// Values out of range go to the nearest end, and no events are sent.
void DisplayObjectContainer::setChildIndex(const DisplayObjectPtr& child, int index) {
    int i = getChildIndex(child.get());
    if (i < 0) return;
    children_.erase(children_.begin() + i);
    index = std::clamp(index, 0, numChildren());
    children_.insert(children_.begin() + index, child);
    setRequiresRedraw();
}

void DisplayObjectContainer::swapChildren(const DisplayObjectPtr& a, const DisplayObjectPtr& b) {
    int i = getChildIndex(a.get()), j = getChildIndex(b.get());
    if (i < 0 || j < 0) return;
    std::swap(children_[size_t(i)], children_[size_t(j)]);
    setRequiresRedraw();
}

// Searches the whole subtree and counts the container itself; addChildAt() relies on this to
// refuse cycles.
bool DisplayObjectContainer::contains(const DisplayObject* object) const {
    if (object == this) return true;
    for (const auto& c : children_) {
        if (c.get() == object) return true;
        if (auto* cc = dynamic_cast<const DisplayObjectContainer*>(c.get()); cc && cc->contains(object)) return true;
    }
    return false;
}

Rectangle DisplayObjectContainer::localBounds() const {
    Rectangle r;
    bool any = false;
    for (const auto& c : children_) {
        Rectangle cb = c->getBounds(this);
        if (!any) {
            // The first box is taken as it is. Joining it to the empty default would pull in the
            // origin: a child at (50, 50) sized 10 by 10 would then give a box 60 wide.
            r = cb;
            any = true;
        } else {
            double l = std::min(r.x, cb.x), t = std::min(r.y, cb.y);
            r = {l, t, std::max(r.right(), cb.right()) - l, std::max(r.bottom(), cb.bottom()) - t};
        }
    }
    return r;
}

// Goes from the last child to the first, so the front one wins, and takes the point into each
// child's space. Masks are skipped as they are not drawn. If no child answers, hitContent()
// decides: a plain container takes any point within its bounds, a Sprite only points on its own
// drawing.
DisplayObject* DisplayObjectContainer::hitTest(Point local) {
    if (!visible() || !touchable()) return nullptr;
    if (!maskAllows(local)) return nullptr;
    for (int i = numChildren() - 1; i >= 0; --i) {
        DisplayObject* c = children_[size_t(i)].get();
        if (c->isMask()) continue;
        Point p = c->transformationMatrix().inverted().transformPoint(local);
        if (DisplayObject* hit = c->hitTest(p)) return hit;
    }
    return hitContent(local) ? this : nullptr;
}

void DisplayObjectContainer::setStageInternal(Stage* s) {
    if (s == stage()) return;
    DisplayObject::setStageInternal(s);
    // This node hears of the change before its children do. Its listeners may have changed the
    // list, so a copy is walked and children that have left are passed over.
    auto snapshot = children_;
    for (auto& c : snapshot)
        if (c->parent() == this) c->setStageInternal(s);
}

// Sprite ----------------------------------------------------------------

Sprite::Sprite() = default;
// Defined here, where Graphics is a complete type, as the unique_ptr needs that to delete it.
Sprite::~Sprite() = default;

Graphics& Sprite::graphics() {
    if (!graphics_) graphics_ = std::make_unique<Graphics>(this);
    return *graphics_;
}

Rectangle Sprite::localBounds() const {
    Rectangle r = DisplayObjectContainer::localBounds();
    // Without children the base result is an empty box at the origin, which must not be joined to
    // the drawing's bounds.
    if (graphics_ && !graphics_->empty()) r = numChildren() ? r.united(graphics_->bounds()) : graphics_->bounds();
    return r;
}

void Sprite::render(draw::DrawContext& ctx) {
    if (graphics_) graphics_->render(ctx);
}

bool Sprite::hitContent(Point local) const { return graphics_ && graphics_->hitTest(local); }

// Stage -----------------------------------------------------------------

Stage::~Stage() {
    // Cleared first, so that children leaving below do not make a dying stage send focus events.
    focus_ = nullptr;
    auto kids = children();
    for (auto& c : kids)
        if (c->stage() == this) c->setStageInternal(nullptr);
}

// The new size is stored before the event goes out; the event is sent even when the size is the
// same.
void Stage::resize(int width, int height) {
    stageWidth_ = width;
    stageHeight_ = height;
    setRequiresRedraw();
    dispatchEvent(std::make_shared<events::Event>(events::Event::RESIZE));
}

DisplayObject* Stage::hitTest(Point local) {
    if (DisplayObject* hit = DisplayObjectContainer::hitTest(local)) return hit;
    if (!visible() || !touchable()) return nullptr;
    // The right and bottom edges lie outside: on a stage 800 wide, x = 0 hits and x = 800 does
    // not.
    bool inside = local.x >= 0 && local.y >= 0 && local.x < stageWidth_ && local.y < stageHeight_;
    return inside ? this : nullptr;
}

void Stage::setFocus(DisplayObject* object) {
    if (object == focus_) return;
    DisplayObject* old = focus_;
    focus_ = object;
    // Both draw differently now (an input field's caret).
    if (old) old->setRequiresRedraw();
    if (object) object->setRequiresRedraw();
    if (old) old->dispatchNativeEvent(std::make_shared<events::Event>("focusOut", true));
    // A "focusOut" listener may have moved the focus on; that inner call has sent its own events,
    // so "focusIn" is sent only if the object still holds the focus.
    if (focus_ == object && object) object->dispatchNativeEvent(std::make_shared<events::Event>("focusIn", true));
}

}  // namespace platform::display
