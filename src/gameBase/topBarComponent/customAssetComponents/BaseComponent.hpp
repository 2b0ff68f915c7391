/*
 * Declares the node types for a bar described by XML: a display sprite as the common base, a
 * layout that arranges child nodes, and nodes for figures, timers and buttons. A node receives its
 * element, scale and asset provider on construction, but its content is made later by create(),
 * because a virtual call from a constructor would not reach the derived override. The positions
 * follow in a second pass, createLayout(), once the tree exists. Every node carries the same
 * pointers to the services and the provider, and cleanup() is the virtual step for taking a node
 * down.
 */
#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "gameBase/interfaces/ITimerHandler.hpp"
#include "gameBase/rewardData/TimerHandler.hpp"
#include "platform/display/DisplayObject.hpp"
#include "platform/display/MovieClip.hpp"
#include "platform/display/TextField.hpp"
#include "platform/loop/Timer.hpp"
#include "platform/xml/XmlDocument.hpp"

namespace gameBase {
class ServiceAggregation;
}
namespace gameBase::componenets {
class UISimpleButton;
}

namespace gameBase::topBarComponent::customAssetComponents {

// Declared ahead only: the bar derives from BaseComponent and its header includes this one, so
// including it here would make a circle.
class CustomAssetInfoBar;

// A node of the XML-described bar, made from one element.
class BaseComponent : public platform::display::Sprite {
public:
    static constexpr const char* ALIGH_H_ATTRIBUTE = "alignH";
    static constexpr const char* ALIGH_V_ATTRIBUTE = "alignV";
    static constexpr const char* LEFT = "left";
    static constexpr const char* RIGHT = "right";
    static constexpr const char* TOP = "top";
    static constexpr const char* BOTTOM = "bottom";
    static constexpr const char* CENTER = "center";
    static constexpr const char* BINDABLE_ID_ATTRIBUTE = "bindableId";
    static constexpr const char* ASSET_ID_ATTRIBUTE = "assetId";

    // The bar passes itself as assetProvider while it is still under construction, so this
    // constructor may keep the pointer but must not call through it.
    BaseComponent(ServiceAggregation* serviceAggregation, platform::xml::XmlNode data, double scale,
                  CustomAssetInfoBar* assetProvider);
    ~BaseComponent() override;

    // Builds the node and its subtree.
    virtual void create();
    // Runs after create(). The bar passes the screen size to its top layouts. Default arguments
    // follow the static type of the call, so overrides should repeat these zeros to behave alike
    // through either type.
    virtual void createLayout(double width = 0, double height = 0);
    // This node when its id matches, else the first match below, depth first.
    std::shared_ptr<BaseComponent> getChildById(const std::string& bindableId);
    virtual void setValue(const std::string& bindableId, const std::string& value);
    const std::string& alignH() const { return alignH_; }
    const std::string& alignV() const { return alignV_; }
    const std::optional<std::string>& bindableId() const { return bindableId_; }
    // A reference to the live list, so adding or removing children while looping over it
    // invalidates the iterators.
    const std::vector<std::shared_ptr<BaseComponent>>& components() const { return children_; }
    const platform::display::DisplayObjectPtr& picture() const { return picture_; }
    virtual void cleanup();

    bool hasAttribute(const std::string& name) const;
    std::string getAttributeValue(const std::string& name, const std::string& defaultValue = "") const;
    int32_t intAttribute(const std::string& name, int32_t defaultValue) const;

protected:
    // The component step shared by every kind: alignment, ids, picture.
    void createBase();
    // A hook that a kind of node can replace; Layout turns it off with an empty body.
    virtual void setScale();
    // The neutral factor is 1; CloseButton supplies its own.
    virtual double scaleFactor() const { return 1; }

    // Not owned, and it may be null: the bar tests it before reading the screen size and clears it
    // in its cleanup().
    ServiceAggregation* serviceAggregation_;
    platform::xml::XmlNode data_;
    double scale_;
    // A raw back pointer. The bar owns its layouts through shared pointers, so an owning pointer
    // back to it would form a cycle and keep the tree alive. In the bar itself it points to the
    // same object.
    CustomAssetInfoBar* assetProvider_;
    // These values stand until something assigns others, so a node starts out aligned to the left
    // and top.
    std::string alignH_ = LEFT, alignV_ = TOP;
    // Empty optionals keep a missing id apart from an id that is an empty string.
    std::optional<std::string> bindableId_, assetId_;
    platform::display::DisplayObjectPtr picture_;
    // Ownership of the child nodes. The bar also adds each one to its display list, so a child
    // belongs in both places.
    std::vector<std::shared_ptr<BaseComponent>> children_;
};

using BaseComponentPtr = std::shared_ptr<BaseComponent>;

// Rows and columns of components with margins, gaps and alignment.
class Layout : public BaseComponent {
public:
    static constexpr const char* ORIENTATION_ATTRIBUTE = "orientation";
    static constexpr const char* HORIZONTAL = "horizontal";
    static constexpr const char* VERTICAL = "vertical";
    static constexpr const char* MARGIN_START_ATTRIBUTE = "marginStart";
    static constexpr const char* MARGIN_END_ATTRIBUTE = "marginEnd";
    static constexpr const char* MARGIN_TOP_ATTRIBUTE = "marginTop";
    static constexpr const char* MARGIN_BOTTOM_ATTRIBUTE = "marginBottom";
    static constexpr const char* MARGIN_X_ATTRIBUTE = "marginX";
    static constexpr const char* MARGIN_Y_ATTRIBUTE = "marginY";
    // Element names, unlike the attribute names above.
    static constexpr const char* CLOSE_BTN_TAG = "closeButton";
    static constexpr const char* INFO_DISPLAY_TAG = "infoDisplay";
    static constexpr const char* SOUND_TOGGLE_BTN_TAG = "soundToggleButton";
    static constexpr const char* TIMER_DISPLAY_TAG = "timerDisplay";

    using BaseComponent::BaseComponent;
    void create() override;
    void createLayout(double width = 0, double height = 0) override;
    // The layout's own figures, kept apart from the display object's measured width() and
    // height().
    double boxWidth() const { return boxW_; }
    double boxHeight() const { return boxH_; }
    platform::draw::Rectangle box() const { return {0, 0, boxW_, boxH_}; }
    // The bar forwards its own call of this name to each of its top layouts.
    void setSoundButtonStateOn();

protected:
    // Empty on purpose of the override: a row or column does not take the scaling step that other
    // nodes inherit.
    void setScale() override {}

private:
    std::string orientation_ = HORIZONTAL;
    int32_t marginStart_ = 0, marginEnd_ = 0, marginTop_ = 0, marginBottom_ = 0, marginX_ = 0, marginY_ = 0;
    double sumW_ = 0, sumH_ = 0;
    // Zero until assigned, so box() is an empty rectangle at the origin before that.
    double boxW_ = 0, boxH_ = 0;
};

// A figure with an optional label on an optional picture.
class InfoDisplay : public BaseComponent {
public:
    using BaseComponent::BaseComponent;
    void create() override;
    void setValue(const std::string& bindableId, const std::string& value) override;
    void setColor(int32_t color);
    // Holds null until a text field has been assigned, so test it before use on a display that has
    // not been created.
    const std::shared_ptr<platform::display::TextField>& textField() const { return textField_; }
    const std::string& label() const { return label_; }
    void cleanup() override;
    // The shared format (made with the first display; tests reset it).
    static void resetSharedFormatForTests();

protected:
    std::shared_ptr<platform::display::TextField> textField_;
    std::string label_;
};

// A count-down display: shows "<label> <time>", white, 0xCD0000 when warning.
class TimerDisplay : public InfoDisplay, public rewardData::ClockedTimerHandler {
public:
    // Declared instead of inherited, since an inherited constructor would leave the timer base to
    // its default constructor.
    TimerDisplay(ServiceAggregation* serviceAggregation, platform::xml::XmlNode data, double scale,
                 CustomAssetInfoBar* assetProvider);
    ~TimerDisplay() override;
    // The default for warningSoundId applies to calls through this type; a call through a base
    // uses the default declared there.
    void init(double minutes, double seconds, int32_t warningTime, bool showingMinutes,
              std::optional<std::string> warningSoundId = std::nullopt) override;
    void cleanup() override;
};

// The circular close button.
class CloseButton : public BaseComponent {
public:
    using BaseComponent::BaseComponent;
    void create() override;
    // Null until the button has been assigned.
    const std::shared_ptr<componenets::UISimpleButton>& button() const { return button_; }
    void cleanup() override;

protected:
    double scaleFactor() const override;

private:
    void onClose(platform::events::Event&);
    std::shared_ptr<componenets::UISimpleButton> button_;
    platform::events::Listener close_;
};

// A sound button: a two-frame clip, or an on and an off picture.
class SoundButton : public BaseComponent {
public:
    static constexpr const char* SOUND_BUTTON_DEFAULT_ASSET = "soundBtn";
    SoundButton(ServiceAggregation* serviceAggregation, platform::xml::XmlNode data, double scale,
                CustomAssetInfoBar* assetProvider);
    ~SoundButton() override;
    void create() override;
    void setStateOn();
    void setStateOff();
    bool isOn() const;
    void cleanup() override;

private:
    void onClick(platform::events::Event&);
    // Both start as null, so neither can be assumed present before create().
    platform::display::DisplayObjectPtr on_, off_;
    platform::events::Listener click_;
};

}  // namespace gameBase::topBarComponent::customAssetComponents
