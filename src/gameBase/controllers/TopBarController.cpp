/*
 * Builds an info bar and keeps its numbers in step with the reward data. The bar is either the
 * standard view or one described by XML, and is added as a child of this controller itself, not
 * through loadComponent. The create methods make single labels for it from background pieces and
 * data records. Once a bar is set up, each reward data update travels through onUpdateValue to
 * setValue, which passes it to whichever bars exist.
 */
#include "gameBase/controllers/TopBarController.hpp"

#include "gameBase/ServiceAggregation.hpp"
#include "gameBase/enum/AssetNames.hpp"
#include "gameBase/events/RewardDataEvent.hpp"
#include "gameBase/rewardData/RewardData.hpp"
#include "gameBase/topBarComponent/customAssetComponents/CustomAssetInfoBar.hpp"
#include "gameBase/utils/BitmapUtil.hpp"
#include "gameBase/views/TopBarView.hpp"
#include "services/assetLoaderService/interfaces/IAssetLoaderObject.hpp"

namespace gameBase::controllers {

using platform::display::DisplayObjectPtr;
using topBarComponent::IconLabel;
using topBarComponent::SimpleLabel;
using topBarComponent::TimerLabel;

TopBarController::TopBarController(IAssetLoaderObjectPtr assetObject, IAssetLoaderObjectPtr gameBaseAssets,
                                   int32_t width, int32_t height, ServiceAggregation* serviceAggregation)
    : gameAssets_(std::move(assetObject)), gameBaseAssets_(std::move(gameBaseAssets)), width_(width), height_(height) {
    // Set in the body because it is a member of the base class, which the initializer list cannot
    // reach. initialize is not needed for the bars, as the constructor already takes all they use.
    serviceAggregation_ = serviceAggregation;
    updateListener_ = platform::events::Listener::bind(this, &TopBarController::onUpdateValue);
}

TopBarController::~TopBarController() { destroy(); }

// Never returns null: a given piece is used as it is, otherwise a new clip is made, which stays
// empty if the bitmap is not found.
DisplayObjectPtr TopBarController::piece(const DisplayObjectPtr& given, const char* symbol, bool right) const {
    if (given) return given;
    auto clip = std::make_shared<platform::display::MovieClip>();
    if (gameBaseAssets_) {
        if (auto bitmap = gameBaseAssets_->getBitmapAsset(enums::AssetNames::GAMEBASE_JSON_LIBRARY_ASSET_ID,
                                                          std::string(symbol))) {
            // Starts the right end one unit to the left of its clip's origin.
            if (right) bitmap->setX(-1);
            clip->addChild(bitmap);
        }
    }
    return clip;
}

// The shared last step of the three create methods; Kind is the label class to make. Each
// background piece left null is filled with the framework's default.
template <class Kind>
std::shared_ptr<Kind> TopBarController::label(const std::string& id, const DisplayObjectPtr& leftAsset,
                                              const DisplayObjectPtr& midAsset, const DisplayObjectPtr& rightAsset,
                                              std::vector<DataObjects::TopBarDataObjectPtr> records) const {
    return SimpleLabel::make<Kind>(id, piece(leftAsset, "buttonLeft", false), piece(midAsset, "buttonCenterFill", false),
                                   piece(rightAsset, "buttonRight", true), std::move(records), serviceAggregation_);
}

std::shared_ptr<SimpleLabel> TopBarController::createSimpleLabel(const std::string& id, const std::string& headerStr,
                                                                 const std::string& defaultValue,
                                                                 DisplayObjectPtr leftAsset, DisplayObjectPtr midAsset,
                                                                 DisplayObjectPtr rightAsset) {
    // The header record carries the plain id and the value record id + VALUE. setValue and
    // incrementValue address the standard bar with the same pair, so the two names must stay in
    // step.
    std::vector<DataObjects::TopBarDataObjectPtr> records{
        std::make_shared<DataObjects::LabelDataObject>(id, headerStr, "left"),
        std::make_shared<DataObjects::LabelDataObject>(id + VALUE, defaultValue, "right")};
    return label<SimpleLabel>(id, leftAsset, midAsset, rightAsset, std::move(records));
}

std::shared_ptr<interfaces::ITimerHandler> TopBarController::createTimerLabel(
    const std::string& id, const std::string& headerStr, const std::string& defaultValue, DisplayObjectPtr leftAsset,
    DisplayObjectPtr midAsset, DisplayObjectPtr rightAsset) {
    // The same two records as a simple label; only the class differs, and the caller gets it as a
    // timer handler.
    std::vector<DataObjects::TopBarDataObjectPtr> records{
        std::make_shared<DataObjects::LabelDataObject>(id, headerStr, "left"),
        std::make_shared<DataObjects::LabelDataObject>(id + VALUE, defaultValue, "right")};
    return label<TimerLabel>(id, leftAsset, midAsset, rightAsset, std::move(records));
}

// The id serves both as the icon's asset name and as the stem of the record names. A custom icon
// comes from the game's assets, any other from the framework's. With no asset group the icon stays
// null, but its record is still made.
std::shared_ptr<IconLabel> TopBarController::createIconLabel(const std::string& id, const std::string& defaultValue,
                                                             bool iconIsCustom, DisplayObjectPtr leftAsset,
                                                             DisplayObjectPtr midAsset, DisplayObjectPtr rightAsset) {
    std::shared_ptr<platform::display::Bitmap> icon;
    if (!iconIsCustom) {
        if (gameBaseAssets_) icon = gameBaseAssets_->getBitmapAsset(enums::AssetNames::GAMEBASE_JSON_LIBRARY_ASSET_ID, id);
    } else if (gameAssets_) {
        icon = gameAssets_->getBitmapAsset(enums::AssetNames::JSON_LIBRARY_ASSET_ID, id);
        // A bitmap that is missing or has no area, such as 0 by 20, is replaced by one made from
        // the display object of the same name.
        if (!icon || icon->width() == 0 || icon->height() == 0)
            icon = utils::BitmapUtil::createBitmap(
                gameAssets_->getAsset(enums::AssetNames::JSON_LIBRARY_ASSET_ID, id).asRefOf<platform::display::DisplayObject>());
    }
    std::vector<DataObjects::TopBarDataObjectPtr> records{
        std::make_shared<DataObjects::IconDataObject>(id + "Icon", icon),
        std::make_shared<DataObjects::LabelDataObject>(id + VALUE, defaultValue, "right")};
    return label<IconLabel>(id, leftAsset, midAsset, rightAsset, std::move(records));
}

// Keeps one subscription even if both init methods run. If there is no reward data yet, nothing is
// stored, so a later init call tries again; the same holds once the data listened to has been
// freed.
void TopBarController::listenToRewardData() {
    if (!listenedRewardData_.expired()) return;
    auto reward = serviceAggregation_ ? serviceAggregation_->rewardData() : nullptr;
    if (!reward) return;
    reward->addEventListener(events::RewardDataEvent::UPDATE_VALUE, updateListener_);
    listenedRewardData_ = reward;
}

void TopBarController::initTopBar(const topBarComponent::TopBarParameterObjectPtr& params) {
    params_ = params;
    topBarView_ = std::make_shared<views::TopBarView>(gameAssets_, gameBaseAssets_, width_, height_,
                                                      serviceAggregation_, params);
    addChild(topBarView_);
    // Runs after the view is in place, so that the first update already has a bar to reach.
    listenToRewardData();
}

void TopBarController::initCustomAssetInfoBar(const platform::xml::XmlNode& data, int32_t artAssetScreenWidth,
                                              int32_t artAssetScreenHeight) {
    customBar_ = std::make_shared<topBarComponent::customAssetComponents::CustomAssetInfoBar>(
        serviceAggregation_, data, artAssetScreenWidth, artAssetScreenHeight, gameBaseAssets_, gameAssets_);
    customBar_->build();
    addChild(customBar_);
    listenToRewardData();
}

std::shared_ptr<topBarComponent::customAssetComponents::BaseComponent> TopBarController::getChildById(
    const std::string& bindableId) const {
    return customBar_ ? customBar_->getChildById(bindableId) : nullptr;
}

void TopBarController::onUpdateValue(platform::events::Event& e) {
    auto* update = dynamic_cast<events::RewardDataEvent*>(&e);
    if (!update) return;
    setValue(update->variableId(), platform::base::numberToString(update->value()));
    // A new score also changes the ZuzeRodi, so that figure is read again and shown with it. It
    // comes from the object being listened to, not from whatever the access point holds now.
    if (update->variableId() == rewardData::RewardData::SCORE) {
        auto reward = listenedRewardData_.lock();
        auto* data = dynamic_cast<rewardData::RewardData*>(reward.get());
        if (data) setValue(ZUZERODI, platform::base::numberToString(data->getZuzerodi()));
    }
}

// The standard bar needs both the label's id and its value record's id, while the custom bar finds
// its component by the plain id.
void TopBarController::setValue(const std::string& bindableId, const std::string& value) {
    if (topBarView_) topBarView_->setValue(bindableId, bindableId + VALUE, value);
    if (customBar_) customBar_->setValue(bindableId, value);
}

// Reaches the standard bar only; a custom bar gets its numbers through setValue.
void TopBarController::incrementValue(const std::string& componentId, int32_t value) {
    if (topBarView_) topBarView_->incrementValue(componentId, componentId + VALUE, value);
}

void TopBarController::setSoundButtonStateOn() {
    if (topBarView_) topBarView_->setSoundButtonStateOn();
    if (customBar_) customBar_->setSoundButtonStateOn();
}

// Can be called before the destructor, which calls it again: by then the pointers are empty and
// the steps find nothing to do. The listener is bound to this object, so it must come off before
// the object goes.
void TopBarController::destroy() {
    // Uses the remembered object, so the listener leaves the one it was added to even if the
    // access point has since moved to another.
    if (auto reward = listenedRewardData_.lock())
        reward->removeEventListener(events::RewardDataEvent::UPDATE_VALUE, updateListener_);
    listenedRewardData_.reset();
    gameAssets_.reset();
    gameBaseAssets_.reset();
    params_.reset();
    if (topBarView_) topBarView_->cleanup();
    if (customBar_) customBar_->cleanup();
    topBarView_.reset();
    customBar_.reset();
    ScreenController::destroy();
    // The bars were added to this controller directly, so the base's destroy does not take them
    // out.
    removeChildren();
}

}  // namespace gameBase::controllers
