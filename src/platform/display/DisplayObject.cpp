#include "platform/display/DisplayObject.hpp"

#include <algorithm>
#include <cmath>

namespace platform::display {

double DisplayObject::width() const { return localBounds().width * std::abs(scaleX_); }
double DisplayObject::height() const { return localBounds().height * std::abs(scaleY_); }
void DisplayObject::setWidth(double w) {
    double lw = localBounds().width;
    if (lw > 0) scaleX_ = w / lw;
}
void DisplayObject::setHeight(double h) {
    double lh = localBounds().height;
    if (lh > 0) scaleY_ = h / lh;
}

void DisplayObject::setStageInternal(Stage* s) {
    if (s == stage_) return;
    Stage* old = stage_;
    stage_ = s;
    if (old && !s) dispatchEvent(std::make_shared<events::Event>(events::Event::REMOVED_FROM_STAGE));
    if (s) dispatchEvent(std::make_shared<events::Event>(events::Event::ADDED_TO_STAGE));
}

DisplayObjectContainer::~DisplayObjectContainer() {
    for (auto& c : children_) c->setParentInternal(nullptr);
}

DisplayObjectPtr DisplayObjectContainer::addChild(const DisplayObjectPtr& child) {
    return addChildAt(child, numChildren() - (child && child->parent() == this ? 1 : 0));
}

DisplayObjectPtr DisplayObjectContainer::addChildAt(const DisplayObjectPtr& child, int index) {
    if (!child || child.get() == this) return child;
    if (auto* p = child->parent()) {
        if (p == this) {
            setChildIndex(child, index);
            return child;
        }
        p->removeChild(child);
    }
    index = std::clamp(index, 0, numChildren());
    children_.insert(children_.begin() + index, child);
    child->setParentInternal(this);
    child->dispatchEvent(std::make_shared<events::Event>(events::Event::ADDED, true));
    if (stage()) child->setStageInternal(stage());
    return child;
}

DisplayObjectPtr DisplayObjectContainer::removeChild(const DisplayObjectPtr& child) {
    int i = getChildIndex(child.get());
    if (i < 0) return nullptr;
    return removeChildAt(i);
}

DisplayObjectPtr DisplayObjectContainer::removeChildAt(int index) {
    if (index < 0 || index >= numChildren()) return nullptr;
    DisplayObjectPtr child = children_[static_cast<size_t>(index)];
    child->dispatchEvent(std::make_shared<events::Event>(events::Event::REMOVED, true));
    if (child->stage()) child->setStageInternal(nullptr);
    int now = getChildIndex(child.get());
    if (now >= 0) children_.erase(children_.begin() + now);
    child->setParentInternal(nullptr);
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

void DisplayObjectContainer::setChildIndex(const DisplayObjectPtr& child, int index) {
    int i = getChildIndex(child.get());
    if (i < 0) return;
    children_.erase(children_.begin() + i);
    index = std::clamp(index, 0, numChildren());
    children_.insert(children_.begin() + index, child);
}

bool DisplayObjectContainer::contains(const DisplayObject* object) const {
    if (object == this) return true;
    for (const auto& c : children_) {
        if (c.get() == object) return true;
        if (auto* cc = dynamic_cast<const DisplayObjectContainer*>(c.get()); cc && cc->contains(object)) return true;
    }
    return false;
}

Rectangle DisplayObjectContainer::localBounds() const {
    bool any = false;
    double l = 0, t = 0, r = 0, b = 0;
    for (const auto& c : children_) {
        Rectangle cb = c->localBounds();
        if (cb.isEmpty()) continue;
        // Axis-aligned bounds of the child's scaled box in this space.
        double cx = c->x() + cb.x * c->scaleX(), cy = c->y() + cb.y * c->scaleY();
        double cw = cb.width * c->scaleX(), ch = cb.height * c->scaleY();
        double x0 = std::min(cx, cx + cw), x1 = std::max(cx, cx + cw);
        double y0 = std::min(cy, cy + ch), y1 = std::max(cy, cy + ch);
        if (!any) {
            l = x0, t = y0, r = x1, b = y1;
            any = true;
        } else {
            l = std::min(l, x0), t = std::min(t, y0), r = std::max(r, x1), b = std::max(b, y1);
        }
    }
    return any ? Rectangle{l, t, r - l, b - t} : Rectangle{};
}

void DisplayObjectContainer::setStageInternal(Stage* s) {
    if (s == stage()) return;
    DisplayObject::setStageInternal(s);
    auto snapshot = children_;
    for (auto& c : snapshot) c->setStageInternal(s);
}

void Stage::resize(int width, int height) {
    stageWidth_ = width;
    stageHeight_ = height;
    dispatchEvent(std::make_shared<events::Event>(events::Event::RESIZE));
}

}  // namespace platform::display
