/*
 * Assembles a bar across the screen from two end pieces and a tiled middle, then places a close
 * button, a sound toggle and the game's components on it. The constructor's steps build on one
 * another: the scale is settled first, the backing yields the bar's height, the close button is
 * placed from the right end and the toggle from the close button. Clicks leave as
 * GameInfoBarEvents on the Dispatcher. Values come in by component name through a dictionary
 * filled while the components are laid out.
 */
#include "gameBase/views/TopBarView.hpp"

#include <cmath>

#include "gameBase/AssetLookup.hpp"
#include "gameBase/componenets/UISimpleButton.hpp"
#include "gameBase/dispatcher/Dispatcher.hpp"
#include "gameBase/enum/AssetNames.hpp"
#include "gameBase/events/GameInfoBarEvent.hpp"
#include "gameBase/topBarComponent/BaseTopBarComponent.hpp"
#include "gameBase/utils/ButtonCreator.hpp"
#include "platform/draw/BitmapData.hpp"
#include "platform/display/Events.hpp"
#include "services/deviceDataService/IDeviceDataService.hpp"

namespace gameBase::views {

using platform::display::DisplayObjectPtr;

TopBarView::TopBarView(AssetGroupPtr assetObject, AssetGroupPtr gameBaseAssets, int width, int height,
                       ServiceAggregation* serviceAggregation,
                       std::shared_ptr<topBarComponent::TopBarParameterObject> params)
    : _serviceAggregation(serviceAggregation),
      _gameBaseDefaultAssets(std::move(gameBaseAssets)),
      _customAssets(std::move(assetObject)),
      _params(std::move(params)),
      _screenWidth(width),
      _screenHeight(height) {
    _soundButtonAsset = assetDisplayObject(_gameBaseDefaultAssets, enums::AssetNames::GAMEBASE_JSON_LIBRARY_ASSET_ID,
                                           "soundBtn");
    _leftEdge = takePiece("topBarLeft");
    _centerFill = takePiece("topBarCenter");
    _rightEdge = takePiece("topBarRight");
    // Without a service aggregation the screen is treated as landscape.
    bool landscape = !_serviceAggregation || _serviceAggregation->isLandscapeOrientation();
    // The scale is worked out on a device alone, and the height test guards the division below.
    // The target height is cut to a whole number first: a target of 60 for a left piece 40 high
    // gives a scale of 1.5. The three pieces share that scale, so they still fit together.
    if (isDevice() && _leftEdge && _leftEdge->height() > 0) {
        int barHeight = int(_screenHeight * (landscape ? DEVICE_HEIGHT_PERCENTAGE_FOR_LANDSCAPE
                                                       : DEVICE_HEIGHT_PERCENTAGE_FOR_PORTRAIT));
        _barScaling = barHeight / _leftEdge->height();
        for (auto* piece : {_leftEdge.get(), _centerFill.get(), _rightEdge.get()})
            if (piece) piece->setScale(_barScaling);
    }
    buildTopBacking();
    addCloseButton();
    addSoundToggle();
    addComponents();
}

TopBarView::~TopBarView() = default;

bool TopBarView::isDevice() const {
    auto* device = _serviceAggregation ? _serviceAggregation->deviceDataService() : nullptr;
    return device && device->isDevice();
}

// The game's own artwork wins piece by piece; a piece it lacks comes from the default library.
DisplayObjectPtr TopBarView::takePiece(const std::string& name) {
    if (auto own = assetDisplayObject(_customAssets, name)) return own;
    return assetDisplayObject(_gameBaseDefaultAssets, enums::AssetNames::GAMEBASE_JSON_LIBRARY_ASSET_ID, name);
}

// Both end pieces are needed: without them no backing is drawn and the bar's width and height are
// not set here. A missing middle piece just leaves the strip between the ends unpainted.
void TopBarView::buildTopBacking() {
    if (!_leftEdge || !_rightEdge) return;
    addChild(_leftEdge);
    addChild(_rightEdge);
    _centerBar = std::make_shared<platform::display::Shape>();
    // The extra 1 makes the strip overlap the right piece, so no gap shows at the seam. On a
    // screen 800 wide with ends of 50, the strip is 701 wide and starts at 50; the right piece
    // starts at 50 + 701 - 1 = 750 and ends at 800.
    double stripWidth = _screenWidth - _rightEdge->width() - _leftEdge->width() + 1;
    if (_centerFill) {
        // Rounded up so that a fractional edge of the scaled piece still fits in the tile.
        int w = int(std::ceil(_centerFill->width())), h = int(std::ceil(_centerFill->height()));
        auto tile = std::make_shared<platform::draw::BitmapData>(w, h, false, 0xFFFFFFFF);
        platform::draw::Matrix m;
        auto bounds = _centerFill->getBounds(_centerFill.get());
        // The drawing is moved to the origin before it is scaled. With bounds.x at -10 and a scale
        // of 1.5, the left edge goes to 0 and stays there; in the reverse order it would land at
        // -5 and be cut off.
        m.translate(-bounds.x, -bounds.y);
        m.scale(_barScaling, _barScaling);
        if (w > 0 && h > 0) tile->draw(*_centerFill, m, nullptr, true);
        auto& g = _centerBar->graphics();
        g.beginBitmapFill(tile, nullptr, true, true);
        g.drawRect(0, 0, stripWidth, _rightEdge->height());
        g.endFill();
    }
    _leftEdge->setX(0);
    _centerBar->setX(_leftEdge->width());
    _rightEdge->setX(_centerBar->x() + stripWidth - 1);
    _barWidth = int(_leftEdge->width() + stripWidth + _rightEdge->width());
    _barHeight = int(_leftEdge->height());
    addChild(_centerBar);
}

void TopBarView::addCloseButton() {
    _closeListener = [this](platform::events::Event& e) { onClose(e); };
    _closeButton = utils::ButtonCreator::createCirclePomarlyCloseButton(this, _closeListener);
    _closeButton->useHandCursor = true;
    bool landscape = !_serviceAggregation || _serviceAggregation->isLandscapeOrientation();
    // The factor comes to 0.54 of the bar's scale in landscape and 0.45 in portrait. Width and
    // height are then cut to whole numbers, before the position is derived from them.
    _closeButton->setScale(_barScaling * 0.45 * (landscape ? 1.2 : 1));
    _closeButton->setWidth(std::trunc(_closeButton->width()));
    _closeButton->setHeight(std::trunc(_closeButton->height()));
    double rightEnd = _rightEdge ? _rightEdge->x() + _rightEdge->width() : _screenWidth;
    // Leaves about a tenth of the button's width free at the right. With the right end at 800 and
    // a button 36 wide, 800 - 39.6 = 760.4 becomes 760.
    _closeButton->setX(std::trunc(rightEnd - _closeButton->width() * 1.1));
    _closeButton->setY(std::trunc(_barHeight * 0.045));
}

// Must run after addCloseButton(), whose x position is the toggle's right-hand limit. If the sound
// asset is not a MovieClip there is no toggle, and later calls that use it check for null.
void TopBarView::addSoundToggle() {
    auto clip = std::dynamic_pointer_cast<platform::display::MovieClip>(_soundButtonAsset);
    if (!clip) return;
    _soundToggle = std::make_shared<topBarComponent::SoundToggleButton>("soundToggle", clip);
    _soundToggle->setScale(_barScaling);
    _soundToggle->setWidth(std::trunc(_soundToggle->width()));
    _soundToggle->setHeight(std::trunc(_soundToggle->height()));
    double closeX = _closeButton ? _closeButton->x() : _screenWidth;
    _soundToggle->setX(std::trunc(closeX - _soundToggle->width() * 1.1));
    _soundToggle->setY(0);
    addChild(_soundToggle);
    _soundListener = [this](platform::events::Event& e) { onSoundToggle(e); };
    _soundToggle->addEventListener(platform::display::MouseEvent::CLICK, _soundListener);
}

// Lays the components out from left to right, with a gap before each. Off a device a bar 50 high
// gives a gap of 10, so components 100 and 80 wide start at 10 and 120. The scale is set first
// because the widths and heights read afterwards depend on it.
void TopBarView::addComponents() {
    if (!_params) return;
    double end = 0;
    double gap = isDevice() ? _barHeight * 0.05 * _barScaling : _barHeight * 0.2;
    for (auto& component : _params->componentList()) {
        if (!component) continue;
        component->setScale(_barScaling);
        component->setX(end + gap);
        end = component->x() + component->width();
        component->setY(std::trunc((_barHeight - component->height()) * 0.5));
        // If two components share a name, both are displayed but the later one is the one found by
        // setValue() and incrementValue().
        _componentDictionary[component->componentname()] = component;
        addChild(component);
    }
}

void TopBarView::onClose(platform::events::Event&) {
    dispatcher::Dispatcher::getInstance()->dispatchEvent(
        std::make_shared<events::GameInfoBarEvent>(events::GameInfoBarEvent::CLOSE_BUTTON_CLICKED));
}

void TopBarView::onSoundToggle(platform::events::Event&) {
    dispatcher::Dispatcher::getInstance()->dispatchEvent(
        std::make_shared<events::GameInfoBarEvent>(events::GameInfoBarEvent::TOGGLE_SOUND));
}

// An unknown component name, or a component that is not a SimpleLabel, is ignored without an
// error.
void TopBarView::setValue(const std::string& componentName, const std::string& fieldName, const std::string& value) {
    auto it = _componentDictionary.find(componentName);
    if (it == _componentDictionary.end()) return;
    if (auto* label = dynamic_cast<topBarComponent::SimpleLabel*>(it->second.get())) label->updateValue(fieldName, value);
}

void TopBarView::incrementValue(const std::string& componentName, const std::string& fieldName, int value) {
    auto it = _componentDictionary.find(componentName);
    if (it == _componentDictionary.end()) return;
    if (auto* label = dynamic_cast<topBarComponent::SimpleLabel*>(it->second.get()))
        label->updateNumericField(fieldName, value);
}

void TopBarView::setSoundButtonStateOn() {
    if (_soundToggle) _soundToggle->setStateOn();
}

// The listeners capture this, so they are taken off while the buttons are still at hand; a button
// kept alive elsewhere then no longer calls back into the view. With the dictionary cleared and
// the toggle reset, later value updates and setSoundButtonStateOn() do nothing.
void TopBarView::cleanup() {
    if (_soundToggle && _soundListener)
        _soundToggle->removeEventListener(platform::display::MouseEvent::CLICK, _soundListener);
    if (_closeButton && _closeListener)
        _closeButton->removeEventListener(platform::display::MouseEvent::MOUSE_UP, _closeListener);
    removeChildren();
    _soundButtonAsset.reset();
    _soundToggle.reset();
    _closeButton.reset();
    _serviceAggregation = nullptr;
    _gameBaseDefaultAssets.reset();
    _customAssets.reset();
    _params.reset();
    _componentDictionary.clear();
    _leftEdge.reset();
    _centerFill.reset();
    _rightEdge.reset();
    _centerBar.reset();
}

}  // namespace gameBase::views
