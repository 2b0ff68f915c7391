#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/display/DrawTypes.hpp"
#include "platform/events/EventDispatcher.hpp"

namespace platform::display {

class DisplayObjectContainer;
class Stage;
using FilterPtr = std::shared_ptr<BitmapFilter>;

// A node of the display tree, shared by the classic tree and the GPU-drawn
// layer. Parents hold their children by shared_ptr; a child's parent and
// stage pointers never own.
//
// Geometry: the local point p maps into the parent as L·(p − pivot) + t,
// where t = (x, y) and L is built from scale, skew and rotation (or set
// directly with setTransformationMatrix). `rotation()` is in degrees (the
// classic tree's unit); `rotationRadians()` and the skews are in radians.
class DisplayObject : public events::EventDispatcher, public IBitmapDrawable {
public:
    DisplayObject() = default;
    ~DisplayObject() override;
    DisplayObject(const DisplayObject&) = delete;
    DisplayObject& operator=(const DisplayObject&) = delete;

    double x() const { return x_; }
    double y() const { return y_; }
    void setX(double v);
    void setY(double v);
    double pivotX() const { return pivotX_; }
    double pivotY() const { return pivotY_; }
    void setPivotX(double v);
    void setPivotY(double v);
    double scaleX() const { return scaleX_; }
    double scaleY() const { return scaleY_; }
    void setScaleX(double v);
    void setScaleY(double v);
    void setScale(double v) {
        setScaleX(v);
        setScaleY(v);
    }
    double rotation() const;  // degrees
    void setRotation(double degrees);
    double rotationRadians() const { return rotation_; }
    void setRotationRadians(double radians);
    double skewX() const { return skewX_; }
    double skewY() const { return skewY_; }
    void setSkewX(double radians);
    void setSkewY(double radians);
    double alpha() const { return alpha_; }
    void setAlpha(double v);
    bool visible() const { return visible_; }
    void setVisible(bool v);
    const std::string& name() const { return name_; }
    void setName(std::string n) { name_ = std::move(n); }
    // Whether hit tests may find this object or its children (GPU layer).
    bool touchable() const { return touchable_; }
    void setTouchable(bool v) { touchable_ = v; }
    // Classic pointer input: whether this object takes mouse events.
    bool mouseEnabled = true;

    // Local → parent transform.
    Matrix transformationMatrix() const;
    // Sets L and t from the matrix; the pivot stays and keeps acting.
    void setTransformationMatrix(const Matrix& m);
    // Local → targetSpace (null: the topmost ancestor).
    Matrix getTransformationMatrix(const DisplayObject* targetSpace) const;

    const ColorTransform& colorTransform() const { return colorTransform_; }
    void setColorTransform(const ColorTransform& ct);
    // The colour transform of this object concatenated with its ancestors'.
    ColorTransform concatenatedColorTransform() const;

    const std::vector<FilterPtr>& filters() const { return filters_; }
    void setFilters(std::vector<FilterPtr> f);
    // Only what the mask covers is drawn; the mask itself is not drawn.
    // A mask without a parent is placed in this object's own space.
    const std::shared_ptr<DisplayObject>& mask() const { return mask_; }
    void setMask(std::shared_ptr<DisplayObject> m);
    bool isMask() const { return !maskUsers_.empty(); }

    // Size in the parent's space (transform applied).
    virtual double width() const;
    virtual double height() const;
    virtual void setWidth(double w);
    virtual void setHeight(double h);
    // The extent of this object's own content and its children, untransformed.
    virtual Rectangle localBounds() const { return {}; }
    // Bounds in targetSpace (null: the topmost ancestor; this: own space).
    Rectangle getBounds(const DisplayObject* targetSpace) const;

    Point localToGlobal(Point p) const;
    Point globalToLocal(Point p) const;

    // The topmost object under a local point, or null. Invisible and
    // non-touchable objects (with their subtrees) are skipped.
    virtual DisplayObject* hitTest(Point local);
    // Whether a point of the topmost ancestor's space lies on this object.
    bool hitTestPoint(double x, double y) const;
    // Classic input: whether the object takes pointer events itself.
    virtual bool isInteractive() const { return false; }

    DisplayObjectContainer* parent() const { return parent_; }
    Stage* stage() const { return stage_; }
    DisplayObject* root();
    void removeFromParent();

    // Draws this object's own content (not its children).
    virtual void render(DrawContext&) {}
    // Marks this object and its ancestors as changed inside (treeVersion);
    // the display draws again when a stage's tree version moved.
    // A mask's change marks the objects it masks too, since a mask need
    // not sit in their tree.
    void setRequiresRedraw();
    // The change count at the last change of this object or of anything
    // inside it (its properties, content, children): drawings of the subtree
    // kept from an earlier frame hold while it stays the same.
    uint64_t treeVersion() const { return treeVersion_; }
    // What the renderer keeps for this object between frames (a composed
    // drawing of its subtree); dropped with the object and when its filters
    // or mask change.
    struct RenderCache {
        virtual ~RenderCache() = default;
    };
    std::unique_ptr<RenderCache>& renderCache() { return renderCache_; }

    // Capture, target and bubbling phases along the ancestors.
    bool dispatchEvent(const events::EventPtr& event) override;
    // The same, never rerouted: the runtime delivers its own events (input,
    // stage and child changes) this way, so that classes which send their
    // own events elsewhere still receive native ones.
    bool dispatchNativeEvent(const events::EventPtr& event);
    using events::EventDispatcher::dispatchEvent;
    void addEventListener(const std::string& type, const events::Listener& listener, bool useCapture = false,
                          int priority = 0, bool useWeakReference = false) override;
    void removeEventListener(const std::string& type, const events::Listener& listener,
                             bool useCapture = false) override;
    // Enter-frame once, to every on-stage object with a listener, in the
    // order the objects first registered one.
    static void broadcastEnterFrame();

    // Set by containers.
    void setParentInternal(DisplayObjectContainer* p) { parent_ = p; }
    virtual void setStageInternal(Stage* s);

protected:
    // Hit test against the object's own content only.
    virtual bool hitContent(Point local) const { return localBounds().contains(local.x, local.y); }
    bool maskAllows(Point local) const;

private:
    void updateLinear();
    void markChanged(uint64_t version);
    double x_ = 0, y_ = 0, pivotX_ = 0, pivotY_ = 0;
    double scaleX_ = 1, scaleY_ = 1, rotation_ = 0, skewX_ = 0, skewY_ = 0;
    double a_ = 1, b_ = 0, c_ = 0, d_ = 1;
    double alpha_ = 1;
    bool visible_ = true;
    bool touchable_ = true;
    std::string name_;
    ColorTransform colorTransform_;
    std::vector<FilterPtr> filters_;
    std::shared_ptr<DisplayObject> mask_;
    std::vector<DisplayObject*> maskUsers_;  // the objects this one masks; never owns
    uint64_t treeVersion_ = 0;
    std::unique_ptr<RenderCache> renderCache_;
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
    DisplayObject* removeChild(DisplayObject* child);
    DisplayObjectPtr removeChildAt(int index);
    void removeChildren();
    DisplayObjectPtr getChildAt(int index) const;
    DisplayObjectPtr getChildByName(const std::string& name) const;
    int getChildIndex(const DisplayObject* child) const;
    void setChildIndex(const DisplayObjectPtr& child, int index);
    void swapChildren(const DisplayObjectPtr& a, const DisplayObjectPtr& b);
    bool contains(const DisplayObject* object) const;
    int numChildren() const { return static_cast<int>(children_.size()); }
    const std::vector<DisplayObjectPtr>& children() const { return children_; }

    // Classic input: whether children may take pointer events.
    bool mouseChildren = true;

    Rectangle localBounds() const override;
    DisplayObject* hitTest(Point local) override;
    bool isInteractive() const override { return true; }
    void setStageInternal(Stage* s) override;

private:
    std::vector<DisplayObjectPtr> children_;
};

class Graphics;

// A container with its own vector drawing beneath its children.
class Sprite : public DisplayObjectContainer {
public:
    Sprite();
    ~Sprite() override;
    bool buttonMode = false;
    bool useHandCursor = true;
    Graphics& graphics();
    Rectangle localBounds() const override;
    void render(DrawContext& ctx) override;

protected:
    bool hitContent(Point local) const override;

private:
    std::unique_ptr<Graphics> graphics_;
};

// The root of a tree: the window's content area (or the GPU layer's root).
class Stage : public DisplayObjectContainer {
public:
    Stage(int width = 0, int height = 0) : stageWidth_(width), stageHeight_(height) { setStageInternal(this); }
    // Children that live on elsewhere leave the stage first.
    ~Stage() override;
    int stageWidth() const { return stageWidth_; }
    int stageHeight() const { return stageHeight_; }
    // Changes the size and sends "resize".
    void resize(int width, int height);
    // The stage answers hits anywhere inside it.
    DisplayObject* hitTest(Point local) override;

    // Keyboard focus (a text field or other interactive object); never owns.
    DisplayObject* focus() const { return focus_; }
    void setFocus(DisplayObject* object);
    uint32_t color = 0xFFFFFF;

private:
    int stageWidth_;
    int stageHeight_;
    DisplayObject* focus_ = nullptr;
};

}  // namespace platform::display
