#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/display/DisplayObject.hpp"
#include "platform/display/Shape.hpp"
#include "platform/display/TextField.hpp"
#include "platform/events/EventDispatcher.hpp"

namespace gameBase {
class ServiceAggregation;
}
namespace gameBase::interfaces {
class IScreenProxy;
}
namespace gameBase::componenets {
class TextButton;
class TextButtonObject;
class UISimpleButton;
}  // namespace gameBase::componenets

namespace gameBase::views {

// One button of a screen: its label, its skin and what a click does (none:
// a trace asks for a handler).
struct ScreenButton {
    std::string label;
    platform::events::Listener handler;
    bool blue = false;  // the blue skin, else the yellow one
};

// A screen as its view is made: its buttons; how they are sized and placed,
// as shares of the base's metrics (ScreenView::BUTTON_FONT_SIZE,
// GAP_BETWEEN_BUTTONS_Y, GAP_BETWEEN_BUTTON_AND_BOTTOM_OF_SCREEN_Y) and side
// by side on a landscape screen or one above the other; the round close
// button; the clip's "btnHolder<n>" as the buttons' places.
struct ScreenDescription {
    std::vector<ScreenButton> buttons;
    double fontScale = 1;
    double gapYScale = 1;
    double bottomOffsetScale = 1;
    bool rowInLandscape = false;
    bool closeButton = false;
    bool buttonHolders = false;
};

// The base of the game base's full-screen views: one editor-drawn screen
// clip fitted to the screen (its child "background" makes the fit
// proportional; "topLeft", "topRight", "bottomLeft" and "bottomRight" stay
// in the screen's corners), text buttons sized as a share of the screen
// width near the bottom, an optional circular close button at the top right
// and a message line at the top left. The view takes every pointer press
// over the whole screen, so nothing below it hears one.
//
// A concrete view hands the base its description (ScreenDescription) and
// calls createLayout() at the end of its constructor; its own override lays
// out what is its own and runs this base's.
//
// Scales: scaleRatio() is the scale the clip is drawn at (_scale, the
// smaller screen-to-clip ratio), scaleFactor() the larger ratio (_maxScale);
// both 1 off a device.
class ScreenView : public platform::display::Sprite {
public:
    static constexpr double BUTTON_RATIO_LANSCAPE = 0.3125;
    static constexpr double BUTTON_RATIO_PORTRAIT = 0.45;
    static constexpr double BUTTON_ASSET_WIDTH = 200;
    static constexpr double BUTTON_ASSET_HEIGHT = 44;
    static constexpr double GAP_BETWEEN_BUTTONS_X = 25;
    static constexpr double GAP_BETWEEN_BUTTONS_Y = 12;
    static constexpr double GAP_BETWEEN_BUTTON_AND_BOTTOM_OF_SCREEN_Y = 20;
    static constexpr double BUTTON_FONT_SIZE = 24;
    static constexpr double BACK_TO_MAIN_MENU_FONT_SCALE_ADJUSTMENT = 0.8;
    static constexpr double START_INSTRUCTIONS_OFFSET_SCALE_ADJUSTMENT = 0.5;
    static constexpr double END_SCREEN_BOTTOM_OFFSET_SCALE_ADJUSTMENT = 2.75;
    static constexpr double MESSAGE_FONT_SIZE = 28;
    static constexpr double MESSAGE_X = 10;

    // The screen clip may be absent (null) or any container.
    ScreenView(interfaces::IScreenProxy* controller, const platform::display::DisplayObjectPtr& screenAsset,
               ServiceAggregation* serviceAggregation, ScreenDescription description = {});
    ~ScreenView() override;

    // Called on every opening; does nothing here.
    virtual void resetData(platform::events::Event* event);
    virtual void setEnabled(bool value);
    virtual void setButtonsVisible(bool value);
    virtual std::shared_ptr<platform::display::TextField> showMessage(const std::string& text);
    virtual void hideMessage();
    // Puts the clip's children back where they were drawn, detaches every
    // handler and removes every child; the view stays in its parent.
    virtual void destroy();

    virtual double scaleRatio() const { return _scale; }
    virtual double scaleFactor() const { return _maxScale; }
    virtual bool setButtonLabelForIndex(int index, const std::string& label);
    virtual void setButtonEnabledByIndex(int index, bool enabled);
    // vertical "top", "bottom" or "center"; horizontal "left", "right" or
    // "center", in the clip's coordinates.
    virtual void alignToScreen(platform::display::DisplayObject* object, const std::string& vertical,
                               const std::string& horizontal);
    virtual void setPomarlyFont(platform::display::TextField* field);
    virtual void setVisibleAndText(platform::display::TextField* field, bool visible, const std::string& text = "");
    virtual void setVisible(platform::display::DisplayObject* object, bool visible);
    virtual void closeScreenHandler(platform::events::Event& event);

    // For the owner and for tests.
    const std::shared_ptr<platform::display::DisplayObjectContainer>& screenAsset() const { return _screenAsset; }
    const std::vector<std::shared_ptr<componenets::TextButton>>& uiButtons() const { return _uiButtons; }
    const std::vector<std::string>& buttonLabels() const { return _buttonLabels; }
    const std::shared_ptr<componenets::UISimpleButton>& closeButton() const { return _closeButton; }
    const std::shared_ptr<platform::display::TextField>& messageText() const { return _messageText; }
    const std::shared_ptr<platform::display::Shape>& messagePlate() const { return _messagePlate; }
    bool enabled() const { return _enabled; }
    double buttonScale() const { return _buttonScale; }
    int screenWidth() const { return _width; }
    int screenHeight() const { return _height; }

protected:
    virtual void createLayout();
    virtual void createButtons();
    virtual void createRoundCloseXButton();
    virtual void scaleAndPositionScreenAsset();
    virtual void scaleScreenAssetProportionally();
    virtual void scaleScreenAssetNonProportionally();
    virtual std::shared_ptr<componenets::TextButtonObject> getTextButtonObject();
    virtual void setButtonPosition(platform::display::DisplayObject& button, int index, int count);
    virtual void alignInsideVBox(platform::display::DisplayObject& button, int index, int count);
    virtual void alignInsideHBox(platform::display::DisplayObject& button, int index, int count);
    virtual void alignCenterX(platform::display::DisplayObject& button);
    // The child of that name in a container, as T (null when absent or of another kind).
    template <class T>
    static std::shared_ptr<T> childAs(platform::display::DisplayObjectContainer* parent, const std::string& name) {
        return parent ? std::dynamic_pointer_cast<T>(parent->getChildByName(name)) : nullptr;
    }
    void attachClickHandler(int index);
    void detachClickHandler(int index);

    ScreenDescription _description;
    std::shared_ptr<platform::display::DisplayObjectContainer> _screenAsset;
    ServiceAggregation* _serviceAggregation = nullptr;
    interfaces::IScreenProxy* _controller = nullptr;
    int _width = 0;
    int _height = 0;
    double _minScale = 1;
    double _maxScale = 1;
    double _scale = 1;
    double _originalWidth = 0;
    double _originalHeight = 0;
    double _buttonScale = 1;
    platform::display::DisplayObjectPtr _background;
    std::shared_ptr<componenets::UISimpleButton> _closeButton;
    platform::events::Listener _closeListener;
    bool _ifAddCloseButton = false;
    bool _useButtonHolderForPosition = false;
    std::shared_ptr<platform::display::TextField> _messageText;
    // The message line's plate: a tab that hangs from the screen's top edge
    // behind the text, so the line reads over any picture.
    std::shared_ptr<platform::display::Shape> _messagePlate;
    void drawMessagePlate();
    bool _enabled = false;
    std::map<std::string, double> _childX;
    std::map<std::string, double> _childY;
    std::vector<std::shared_ptr<componenets::TextButton>> _uiButtons;
    std::vector<std::string> _buttonLabels;
    std::vector<platform::events::Listener> _buttonHandlers;
    // The handler each button holds (the given one or the default).
    std::vector<platform::events::Listener> _attachedHandlers;
    std::shared_ptr<componenets::TextButtonObject> _textButtonObject;
};

}  // namespace gameBase::views
