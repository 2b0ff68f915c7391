#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/display/DisplayObject.hpp"
#include "platform/display/Shape.hpp"
#include "platform/display/TextField.hpp"
#include "platform/events/EventDispatcher.hpp"
#include "platform/events/HeldListener.hpp"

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
// button; the clip's "btnHolder<n>" as the buttons' places; whether the
// view's scaleRatio() is the larger screen-to-clip ratio (the end screen's)
// rather than the one the clip is drawn at.
struct ScreenDescription {
    std::vector<ScreenButton> buttons;
    double fontScale = 1;
    double gapYScale = 1;
    double bottomOffsetScale = 1;
    bool rowInLandscape = false;
    bool closeButton = false;
    bool buttonHolders = false;
    bool largerScaleRatio = false;
};

// The base of the game base's full-screen views: one editor-drawn screen
// clip fitted to the screen (its child "background" makes the fit
// proportional; "topLeft", "topRight", "bottomLeft" and "bottomRight" stay
// in the screen's corners), text buttons sized as a share of the screen
// width near the bottom, an optional circular close button at the top right
// and a message line at the top left. The view takes every pointer press
// over the whole screen, so nothing below it hears one.
//
// A concrete view hands the base its description (ScreenDescription) at
// construction and, in its own constructor, takes what it needs from the
// clip and calls createLayout(), which fits the clip and makes the buttons.
// Three operations are the concrete views' to replace: setEnabled (end
// screen, log-in panel), closeScreenHandler (start menu, instruction pages)
// and destroy (end screen, instruction pages).
//
// Scales: the clip is drawn at the smaller screen-to-clip ratio;
// scaleFactor() is the larger one; scaleRatio() the drawn one, or the
// larger where the description says so. All are 1 off a device.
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

    // Called on every opening; does nothing.
    void resetData(platform::events::Event* event);
    virtual void setEnabled(bool value);
    void setButtonsVisible(bool value);
    std::shared_ptr<platform::display::TextField> showMessage(const std::string& text);
    void hideMessage();
    // Puts the clip's children back where they were drawn, detaches every
    // handler and removes every child; the view stays in its parent.
    virtual void destroy();

    double scaleRatio() const { return _description.largerScaleRatio ? _maxScale : _scale; }
    double scaleFactor() const { return _maxScale; }
    bool setButtonLabelForIndex(int index, const std::string& label);
    void setButtonEnabledByIndex(int index, bool enabled);
    // vertical "top", "bottom" or "center"; horizontal "left", "right" or
    // "center", in the clip's coordinates.
    void alignToScreen(platform::display::DisplayObject* object, const std::string& vertical,
                       const std::string& horizontal);
    void setPomarlyFont(platform::display::TextField* field);
    void setVisibleAndText(platform::display::TextField* field, bool visible, const std::string& text = "");
    void setVisible(platform::display::DisplayObject* object, bool visible);
    // What the close button does: nothing here.
    virtual void closeScreenHandler(platform::events::Event& event);

    // For the owner and for tests.
    const std::shared_ptr<platform::display::DisplayObjectContainer>& screenAsset() const { return _fit.clip; }
    const std::vector<std::shared_ptr<componenets::TextButton>>& uiButtons() const { return _made.buttons; }
    std::vector<std::string> buttonLabels() const;
    const std::shared_ptr<componenets::UISimpleButton>& closeButton() const { return _made.closeButton; }
    const std::shared_ptr<platform::display::TextField>& messageText() const { return _messageText; }
    const std::shared_ptr<platform::display::Shape>& messagePlate() const { return _messagePlate; }
    bool enabled() const { return _enabled; }
    double buttonScale() const { return _buttonScale; }
    int screenWidth() const { return _width; }
    int screenHeight() const { return _height; }

protected:
    // The layout step: fits the clip, makes the buttons and the close
    // button, and puts the clip beneath them. A concrete view runs it once,
    // from its constructor.
    void createLayout();
    ServiceAggregation* serviceAggregation() const { return _links.access; }
    // The child of that name in a container, as T (null when absent or of another kind).
    template <class T>
    static std::shared_ptr<T> childAs(platform::display::DisplayObjectContainer* parent, const std::string& name) {
        return parent ? std::dynamic_pointer_cast<T>(parent->getChildByName(name)) : nullptr;
    }

private:
    // The clip and its fit: the clip's "background", its unscaled size
    // (recorded by the proportional fit) and where each child was drawn.
    struct Fit {
        std::shared_ptr<platform::display::DisplayObjectContainer> clip;
        platform::display::DisplayObjectPtr background;
        double originalWidth = 0;
        double originalHeight = 0;
        std::map<std::string, std::pair<double, double>> drawnAt;
        // Every child with a recorded place goes back to it.
        void putBack() const;
    };
    // What the view made; each button holds its handler while it is here.
    struct Made {
        std::vector<std::shared_ptr<componenets::TextButton>> buttons;
        std::vector<platform::events::HeldListener> clicks;
        std::shared_ptr<componenets::UISimpleButton> closeButton;
        platform::events::HeldListener closeRelease;
    };
    struct Links {
        ServiceAggregation* access = nullptr;           // never owns
        interfaces::IScreenProxy* controller = nullptr;  // never owns
    };

    void scaleAndPositionScreenAsset();
    void scaleScreenAssetProportionally();
    void scaleScreenAssetNonProportionally();
    std::shared_ptr<componenets::TextButtonObject> getTextButtonObject() const;
    void createButtons();
    void createRoundCloseXButton();
    void setButtonPosition(platform::display::DisplayObject& button, int index, int count);
    void alignInsideVBox(platform::display::DisplayObject& button, int index, int count);
    void alignInsideHBox(platform::display::DisplayObject& button, int index, int count);
    void alignCenterX(platform::display::DisplayObject& button);
    // The message line's plate: a tab that hangs from the screen's top edge
    // behind the text, so the line reads over any picture.
    void drawMessagePlate();

    ScreenDescription _description;
    Links _links;
    Fit _fit;
    int _width = 0;
    int _height = 0;
    double _minScale = 1;
    double _maxScale = 1;
    double _scale = 1;
    double _buttonScale = 1;
    std::shared_ptr<componenets::TextButtonObject> _textButtonObject;
    Made _made;
    std::shared_ptr<platform::display::TextField> _messageText;
    std::shared_ptr<platform::display::Shape> _messagePlate;
    bool _enabled = false;
};

}  // namespace gameBase::views
