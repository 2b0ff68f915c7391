#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/events/EventDispatcher.hpp"

namespace platform::display {

class DisplayObjectContainer;
class Stage;

struct Rectangle {
    double x = 0, y = 0, width = 0, height = 0;
    bool isEmpty() const { return width <= 0 || height <= 0; }
    double right() const { return x + width; }
    double bottom() const { return y + height; }
    bool operator==(const Rectangle&) const = default;
};

// A node of the display tree. Parents hold their children by shared_ptr;
// a child's parent and stage pointers never own.
class DisplayObject : public events::EventDispatcher {
public:
    DisplayObject() = default;
    ~DisplayObject() override = default;

    double x() const { return x_; }
    double y() const { return y_; }
    void setX(double v) { x_ = v; }
    void setY(double v) { y_ = v; }
    double scaleX() const { return scaleX_; }
    double scaleY() const { return scaleY_; }
    void setScaleX(double v) { scaleX_ = v; }
    void setScaleY(double v) { scaleY_ = v; }
    double rotation() const { return rotation_; }
    void setRotation(double degrees) { rotation_ = degrees; }
    double alpha() const { return alpha_; }
    void setAlpha(double v) { alpha_ = v; }
    bool visible() const { return visible_; }
    void setVisible(bool v) { visible_ = v; }
    const std::string& name() const { return name_; }
    void setName(std::string n) { name_ = std::move(n); }

    // Size of the content in the parent's space (scale applied).
    virtual double width() const;
    virtual double height() const;
    virtual void setWidth(double w);
    virtual void setHeight(double h);
    // The unscaled extent of this object's own content and its children.
    virtual Rectangle localBounds() const { return {}; }

    DisplayObjectContainer* parent() const { return parent_; }
    Stage* stage() const { return stage_; }

    // Set by containers.
    void setParentInternal(DisplayObjectContainer* p) { parent_ = p; }
    virtual void setStageInternal(Stage* s);

private:
    double x_ = 0, y_ = 0, scaleX_ = 1, scaleY_ = 1, rotation_ = 0, alpha_ = 1;
    bool visible_ = true;
    std::string name_;
    DisplayObjectContainer* parent_ = nullptr;
    Stage* stage_ = nullptr;
};

using DisplayObjectPtr = std::shared_ptr<DisplayObject>;

class DisplayObjectContainer : public DisplayObject {
public:
    DisplayObjectContainer() = default;
    ~DisplayObjectContainer() override;

    DisplayObjectPtr addChild(const DisplayObjectPtr& child);
    DisplayObjectPtr addChildAt(const DisplayObjectPtr& child, int index);
    DisplayObjectPtr removeChild(const DisplayObjectPtr& child);
    DisplayObjectPtr removeChildAt(int index);
    void removeChildren();
    DisplayObjectPtr getChildAt(int index) const;
    DisplayObjectPtr getChildByName(const std::string& name) const;
    int getChildIndex(const DisplayObject* child) const;
    void setChildIndex(const DisplayObjectPtr& child, int index);
    bool contains(const DisplayObject* object) const;
    int numChildren() const { return static_cast<int>(children_.size()); }
    const std::vector<DisplayObjectPtr>& children() const { return children_; }

    Rectangle localBounds() const override;
    void setStageInternal(Stage* s) override;

private:
    std::vector<DisplayObjectPtr> children_;
};

class Sprite : public DisplayObjectContainer {
public:
    Sprite() = default;
    bool buttonMode = false;
    bool mouseChildren = true;
    bool mouseEnabled = true;
};

// The root of the tree: the window's content area.
class Stage : public DisplayObjectContainer {
public:
    Stage(int width = 0, int height = 0) : stageWidth_(width), stageHeight_(height) { setStageInternal(this); }
    int stageWidth() const { return stageWidth_; }
    int stageHeight() const { return stageHeight_; }
    // Changes the size and sends "resize".
    void resize(int width, int height);

private:
    int stageWidth_;
    int stageHeight_;
};

}  // namespace platform::display
