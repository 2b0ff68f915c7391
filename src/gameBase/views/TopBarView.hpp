/*
 * A display object for a game's top bar, holding the pieces it is put together from, its two
 * buttons and a set of components found by name. Callers hand over two asset groups, a width and
 * height, the services and the parameters once, in the constructor, and afterwards reach the bar
 * by component and field name through setValue and incrementValue. The private build steps share
 * the edge pieces, the bar's size and its scaling as members. Button events come back in through
 * onClose and onSoundToggle.
 */
#pragma once
#include <map>
#include <memory>
#include <string>

#include "gameBase/ServiceAggregation.hpp"
#include "platform/display/DisplayObject.hpp"
#include "platform/display/MovieClip.hpp"
#include "platform/display/Shape.hpp"

namespace gameBase::topBarComponent {
// Declared only by name: the members hold these types through shared_ptr, which accepts an
// incomplete type, so users of this header need not include theirs.
class TopBarParameterObject;
class BaseTopBarComponent;
class SoundToggleButton;
}  // namespace gameBase::topBarComponent
namespace gameBase::componenets {
class UISimpleButton;
}

namespace gameBase::views {

// The classic top bar: a left piece, a repeated centre piece and a right
// piece across the game area, the game's labels from the left, a circular
// close button at the right end and a sound toggle left of it. Its buttons
// send "GameBaseEvent.GameInfoBarEvent.CLOSE_BUTTON_CLICKED" and
// "GameBaseEvent.TOGGLE_SOUND" on the Dispatcher.
class TopBarView : public platform::display::MovieClip {
public:
    // Both limits are fractions of one, not of a hundred: 0.11 of a height of 1000 is 110.
    static constexpr double DEVICE_HEIGHT_PERCENTAGE_FOR_LANDSCAPE = 0.11;
    static constexpr double DEVICE_HEIGHT_PERCENTAGE_FOR_PORTRAIT = 0.07;

    TopBarView(AssetGroupPtr assetObject, AssetGroupPtr gameBaseAssets, int width, int height,
               ServiceAggregation* serviceAggregation, std::shared_ptr<topBarComponent::TopBarParameterObject> params);
    ~TopBarView() override;

    void setValue(const std::string& componentName, const std::string& fieldName, const std::string& value);
    void incrementValue(const std::string& componentName, const std::string& fieldName, int value);
    void setSoundButtonStateOn();
    void cleanup();

    // For tests.
    int barWidth() const { return _barWidth; }
    int barHeight() const { return _barHeight; }
    double barScaling() const { return _barScaling; }
    const std::shared_ptr<componenets::UISimpleButton>& closeButton() const { return _closeButton; }
    const std::shared_ptr<topBarComponent::SoundToggleButton>& soundToggle() const { return _soundToggle; }
    const platform::display::DisplayObjectPtr& rightEdge() const { return _rightEdge; }

private:
    platform::display::DisplayObjectPtr takePiece(const std::string& name);
    void buildTopBacking();
    void addCloseButton();
    void addSoundToggle();
    void addComponents();
    void onClose(platform::events::Event& event);
    void onSoundToggle(platform::events::Event& event);
    bool isDevice() const;

    platform::display::DisplayObjectPtr _soundButtonAsset;
    std::shared_ptr<topBarComponent::SoundToggleButton> _soundToggle;
    std::shared_ptr<componenets::UISimpleButton> _closeButton;
    // A raw pointer keeps nothing alive, so the aggregation has to exist for as long as this view
    // uses it.
    ServiceAggregation* _serviceAggregation = nullptr;
    AssetGroupPtr _gameBaseDefaultAssets;
    AssetGroupPtr _customAssets;
    std::shared_ptr<topBarComponent::TopBarParameterObject> _params;
    int _screenWidth = 0;
    int _screenHeight = 0;
    int _barWidth = 0;
    int _barHeight = 0;
    platform::display::DisplayObjectPtr _leftEdge, _centerFill, _rightEdge;
    std::shared_ptr<platform::display::Shape> _centerBar;
    // Starts at 1, a neutral factor, so a product with it changes nothing until another value is
    // set.
    double _barScaling = 1;
    // An ordered map with one component per name; iterating it goes by name, not by order of
    // insertion.
    std::map<std::string, std::shared_ptr<topBarComponent::BaseTopBarComponent>> _componentDictionary;
    platform::events::Listener _closeListener;
    platform::events::Listener _soundListener;
};

}  // namespace gameBase::views
