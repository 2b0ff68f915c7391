/*
 * Shows message plates and takes them away again, one PanelProxy for each plate. addPanel puts the
 * proxy into the layer and then starts it; start builds the plate, runs the entrance and arranges
 * the exit by tween or mouse press. Both exits meet in complete, which clears the plate before it
 * calls back. PanelManager::cleanup ends plates early and drops their callbacks.
 */
#include "gameBase/panels/PanelManager.hpp"

#include <cmath>

#include "gameBase/ServiceAggregation.hpp"
#include "gameBase/componenets/Plate.hpp"
#include "platform/anim/Tweening.hpp"
#include "platform/display/Events.hpp"
#include "platform/gpu/Touch.hpp"

namespace gameBase::panels {

using platform::anim::Tweening;
using platform::anim::TweenVars;

PanelProxy::PanelProxy(PanelManager* layer, PanelDataPtr panelData, std::function<void()> callback)
    : layer_(layer), data_(std::move(panelData)), callback_(std::move(callback)) {
    serviceAggregation_ = layer_ ? layer_->serviceAggregation() : nullptr;
    press_ = platform::events::Listener::bind(this, &PanelProxy::onPress);
}

// The stage may outlive the proxy, so the press listener bound to this object has to come off here
// if cleanup has not run.
PanelProxy::~PanelProxy() {
    if (pressStage_) pressStage_->removeEventListener(platform::display::MouseEvent::MOUSE_DOWN, press_);
    if (plate_) Tweening::killTweensOf(plate_.get());
}

double PanelProxy::screenWidth() const { return serviceAggregation_ ? serviceAggregation_->width() : 0; }
double PanelProxy::screenHeight() const { return serviceAggregation_ ? serviceAggregation_->height() : 0; }
// Needs plate_, so start calls it only after building the plate. A screen 800 wide and a plate 301
// wide give 400 - 150.5 = 249.5, cut to 249.
int32_t PanelProxy::centreX() const { return int32_t(std::trunc(screenWidth() * 0.5 - plate_->width() * 0.5)); }
// Puts the plate's y at 40% of the height without regard to the plate's own height: 600 gives 240.
int32_t PanelProxy::centreY() const { return int32_t(std::trunc(screenHeight() * 0.4)); }

void PanelProxy::start() {
    if (!data_) return;
    plate_ = std::make_shared<componenets::Plate>(data_->labelText(), data_->fontSize());
    plate_->setScale(data_->startScale());
    addChild(plate_);

    std::string ease = data_->transitionIn().value_or(PanelData::EASE_OUT_BACK);
    const std::string& in = data_->typeIn();
    if (in == PanelData::NONE) {
        plate_->setX(centreX());
        plate_->setY(centreY());
    } else if (in == PanelData::TWEEN_PARAMS_OBJECT) {
        // No position is set in this branch; the plate moves only by what the given vars contain.
        if (data_->paramsIn()) Tweening::to(plate_, data_->paramsIn()->duration, data_->paramsIn()->vars);
    } else if (in == PanelData::FADE_IN) {
        // Placed at the centre and faded in from the data's start alpha.
        plate_->setX(centreX());
        plate_->setY(centreY());
        plate_->setAlpha(data_->startAlpha() < 1 ? data_->startAlpha() : 0);
        TweenVars v;
        v.properties = {{"alpha", 1}};
        v.ease = ease;
        Tweening::to(plate_, data_->timeIn(), v);
    } else {
        // Any other type slides in from the left, starting one plate width outside the edge.
        plate_->setX(-plate_->width());
        plate_->setY(centreY());
        TweenVars v;
        v.properties = {{"x", double(centreX())}};
        v.ease = ease;
        Tweening::to(plate_, data_->timeIn(), v);
    }

    std::string easeOut = data_->transitionOut().value_or(PanelData::EASE_IN_BACK);
    const std::string& out = data_->typeOut();
    // The completion holds the proxy weakly, so a waiting tween does not keep it alive. This needs
    // a proxy already owned by a shared_ptr, which is why this work is in start and not in the
    // constructor.
    std::weak_ptr<PanelProxy> self = sharedAs<PanelProxy>();
    auto done = [self] {
        if (auto p = self.lock()) p->complete();
    };
    if (out == PanelData::TWEEN_PARAMS_OBJECT) {
        if (data_->paramsOut()) {
            // The record's own completion is swapped for done, so that it runs from complete once
            // the plate has been cleared.
            gameCompletion_ = data_->paramsOut()->vars.onComplete;
            TweenVars v = data_->paramsOut()->vars;
            v.onComplete = done;
            Tweening::to(plate_, data_->paramsOut()->duration, v);
        }
    } else if (out == PanelData::NONE || out == PanelData::REMOVE_ON_MOUSE_DOWN) {
        // The listener goes on the stage because the layer turns off pointer input for its
        // children; a press anywhere ends the plate.
        if (layer_ && layer_->stage()) {
            pressStage_ = layer_->stage();
            pressStage_->addEventListener(platform::display::MouseEvent::MOUSE_DOWN, press_);
        }
    } else {
        TweenVars v;
        // The delay counts from now, not from the end of the entrance, so timeIn is added: 1 + 1.5
        // = 2.5. It is added even when typeIn is NONE.
        v.delay = data_->timeIn() + data_->delay();
        v.ease = easeOut;
        v.onComplete = done;
        if (out == PanelData::FADE_OUT) v.properties = {{"alpha", 0}};
        else v.properties = {{"x", screenWidth()}};
        Tweening::to(plate_, data_->timeOut(), v);
    }
}

void PanelProxy::onPress(platform::events::Event&) { complete(); }

void PanelProxy::complete() {
    // cleanup empties both members, so they are moved to locals first. A second call finds them
    // empty and calls nothing, and the callbacks run with the plate already gone.
    auto callback = std::move(callback_);
    auto game = std::move(gameCompletion_);
    cleanup();
    if (callback) callback();
    if (game) game();
}

void PanelProxy::animateWithCustomTweens(const std::shared_ptr<componenets::Plate>& plate,
                                         const PanelData::TweenParams& paramsCenter,
                                         const PanelData::TweenParams& paramsOut) {
    if (!plate) return;
    // Both tweens are handed over at once; only a delay in paramsOut.vars puts the exit after the
    // entrance.
    Tweening::to(plate, paramsCenter.duration, paramsCenter.vars);
    Tweening::to(plate, paramsOut.duration, paramsOut.vars);
}

// Drops the callbacks first and kills the tweens before releasing the plate, so an early end calls
// nobody. A repeated call finds null pointers and does nothing more.
void PanelProxy::cleanup() {
    callback_ = nullptr;
    gameCompletion_ = nullptr;
    if (pressStage_) pressStage_->removeEventListener(platform::display::MouseEvent::MOUSE_DOWN, press_);
    pressStage_ = nullptr;
    if (plate_) {
        Tweening::killTweensOf(plate_.get());
        plate_->cleanup();
        plate_->removeChildren();
        plate_->removeFromParent();
        plate_->setVisible(false);
        plate_.reset();
    }
    data_.reset();
    layer_ = nullptr;
    serviceAggregation_ = nullptr;
}

PanelManager::PanelManager(ServiceAggregation* serviceAggregation) : serviceAggregation_(serviceAggregation) {
    mouseChildren = false;
}

void PanelManager::addPanel(const PanelDataPtr& panelData, std::function<void()> callback) {
    auto proxy = std::make_shared<PanelProxy>(this, panelData, std::move(callback));
    // The display list becomes the proxy's owner; without it the proxy would die with the local
    // pointer when this method returns.
    addChild(proxy);
    proxy->start();
}

void PanelManager::cleanup() {
    // A proxy's cleanup detaches its plate, not itself, so the child list does not change during
    // the loop.
    for (const auto& child : children())
        if (auto proxy = std::dynamic_pointer_cast<PanelProxy>(child)) proxy->cleanup();
    removeChildren();
}

}  // namespace gameBase::panels
