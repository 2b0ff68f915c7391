/*
 * Runs the life of one screen's view: initialize stores what the screen needs, loadComponent
 * builds the view when there is none and shows it, and removeComponent takes it off. Subclasses
 * steer this through virtual hooks that name the art's symbol and build the view. The base keeps
 * its view between showings, while the start menu and the instruction pages drop theirs and build
 * a new one from the same art.
 */
#include "gameBase/controllers/ScreenController.hpp"

#include <algorithm>

#include "gameBase/ServiceAggregation.hpp"
#include "gameBase/enum/AssetNames.hpp"
#include "gameBase/views/InstructionsView.hpp"
#include "gameBase/views/ScreenView.hpp"
#include "gameBase/views/StartMenuView.hpp"

namespace gameBase::controllers {

ScreenController::ScreenController() = default;
ScreenController::~ScreenController() = default;

void ScreenController::initialize(const std::shared_ptr<platform::display::DisplayObjectContainer>& container,
                                  ServiceAggregation* serviceAggregation, IAssetLoaderObjectPtr assetObject) {
    container_ = container;
    serviceAggregation_ = serviceAggregation;
    assetObject_ = std::move(assetObject);
}

// Needs initialize first, since the art and the view are made from what it stored. A lookup that
// failed leaves art_ or view_ null and is tried again on the next call; without a view nothing is
// shown.
void ScreenController::loadComponent(const platform::events::EventPtr& event) {
    if (!art_) art_ = getAssetFromMainSymbol();
    if (!view_) view_ = createView();
    if (!view_) return;
    view_->setEnabled(true);
    view_->setButtonsVisible(true);
    view_->setAlpha(1);
    view_->resetData(event.get());
    view_->hideMessage();
    if (auto container = container_.lock()) container->addChild(view_);
}

void ScreenController::removeComponent() {
    auto container = container_.lock();
    // A view that now sits under another parent is left there.
    if (view_ && container && view_->parent() == container.get()) container->removeChild(view_);
}

void ScreenController::setEnabled(bool value) {
    if (view_) view_->setEnabled(value);
}

void ScreenController::setButtonsVisible(bool value) {
    if (view_) view_->setButtonsVisible(value);
}

void ScreenController::setViewAlpha(double value) {
    if (view_) view_->setAlpha(std::clamp(value, 0.0, 1.0));
}

void ScreenController::destroy() {
    // Must run before container_ is reset, because it needs the container to take the view out. An
    // override may already have cleared view_ by then.
    removeComponent();
    container_.reset();
    serviceAggregation_ = nullptr;
    assetObject_.reset();
    view_.reset();
}

std::shared_ptr<views::ScreenView> ScreenController::createView() { return nullptr; }

std::string ScreenController::getJsonAssetName() { return enums::AssetNames::JSON_LIBRARY_ASSET_ID; }

std::string ScreenController::getMainSymbolAssetName() { return ""; }

// A square screen, or no access point, counts as not landscape: 800 by 600 gives true, 600 by 600
// gives false.
bool ScreenController::isLandscape() const {
    return serviceAggregation_ && serviceAggregation_->width() > serviceAggregation_->height();
}

std::shared_ptr<platform::display::DisplayObjectContainer> ScreenController::artContainer() const {
    return std::dynamic_pointer_cast<platform::display::DisplayObjectContainer>(art_);
}

// The start menu.
std::string SplashScreenController::getMainSymbolAssetName() { return enums::AssetNames::SPLASH_SCREEN_ASSET_ID; }

std::shared_ptr<views::ScreenView> SplashScreenController::createView() {
    auto art = artContainer();
    return art ? std::make_shared<views::StartMenuView>(this, art, serviceAggregation_) : nullptr;
}

void SplashScreenController::removeComponent() {
    // The base call reads view_ to find its parent, so it has to run before the view is destroyed.
    ScreenController::removeComponent();
    if (view_) view_->destroy();
    view_.reset();
}

// The instruction pages.
std::string InstructionScreenController::getMainSymbolAssetName() {
    return enums::AssetNames::INSRUCTIONS_SCREEN_ASSET_ID;
}

std::shared_ptr<views::ScreenView> InstructionScreenController::createView() {
    auto art = artContainer();
    return art ? std::make_shared<views::InstructionsView>(this, art, serviceAggregation_) : nullptr;
}

void InstructionScreenController::removeComponent() {
    ScreenController::removeComponent();
    if (view_) view_->destroy();
    view_.reset();
}

}  // namespace gameBase::controllers
