/*
 * Sets the game up on the game base and passes the base's start, end and clean-up hooks on to the
 * scene held in startup_. userInit wires things in a fixed order: shared slots and status object,
 * reward data, asset store, top bar, and the scene near the end, because it is handed what the
 * earlier steps made. A loss reported by the dispatcher and the end callback given to Startup both
 * go through gameOverFromInfoBarHandler. Once cleanupGpuLayer has dropped the scene, the hooks
 * that use startup_ do nothing.
 */
#include "subApplications/vozizidOru/VozizidOru.hpp"

#include "gameBase/ServiceAggregation.hpp"
#include "gameBase/config/GameFrameworkConfig.hpp"
#include "gameBase/controllers/TopBarController.hpp"
#include "gameBase/dispatcher/Dispatcher.hpp"
#include "gameBase/events/GameBaseEvent.hpp"
#include "gameBase/rewardData/RewardData.hpp"
#include "gameBase/rewardData/TimerHandler.hpp"
#include "gameBase/componenets/TextButtonObject.hpp"
#include "gameBase/topBarComponent/BaseTopBarComponent.hpp"
#include "gameBase/utils/ButtonCreator.hpp"
#include "platform/gpu/Button.hpp"
#include "subApplications/vozizidOru/gameObjects/gameView/LevelBoard.hpp"
#include "platform/display/DisplayObject.hpp"
#include "platform/reflect/ClassRegistry.hpp"
#include "services/assetLoaderService/interfaces/IAssetLoaderObject.hpp"
#include "subApplications/vozizidOru/ServiceUtilityAccessor.hpp"
#include "subApplications/vozizidOru/Startup.hpp"
#include "subApplications/vozizidOru/enum/Config.hpp"
#include "subApplications/vozizidOru/enum/Constants.hpp"
#include "subApplications/vozizidOru/enum/StatusObject.hpp"
#include "subApplications/vozizidOru/resource/Assets.hpp"

namespace subApplications::vozizidOru {

using enum_::Config;
using enum_::Constants;

VozizidOru::VozizidOru() : GameBase(QUALIFIED_NAME) {
    setSubApplicationVersion(VERSION);
    // Bound once and kept as a member, so that userInit adds and the clean-up removes the same
    // listener.
    gameLost_ = platform::events::Listener::bind(this, &VozizidOru::onGameLost);
}

void VozizidOru::registerPackage() {
    auto& registry = platform::reflect::ClassRegistry::instance();
    registry.registerClass(platform::reflect::classInfo<VozizidOru>({gameBase::GameBase::QUALIFIED_NAME}));
    ServiceUtilityAccessor::registerSlots();
}

// Left to the compiler, members would go in reverse order of declaration, which puts startup_
// after the status object and the assets; that is why it is reset by hand here. The slots are
// cleared just when GAME still names this object: if another game has run userInit since, they
// hold that game's objects and must stay.
VozizidOru::~VozizidOru() {
    if (listening_)
        gameBase::dispatcher::Dispatcher::getInstance()->removeEventListener(gameBase::events::GameBaseEvent::GAME_LOST,
                                                                           gameLost_);
    // The scene goes first: tearing it down still reads the status, the
    // assets and the timer the game holds.
    startup_.reset();
    // The registry's slots outlive the game: none may point into it.
    if (ServiceUtilityAccessor::GAME == this) {
        ServiceUtilityAccessor::GAME = nullptr;
        ServiceUtilityAccessor::ASSET_LOADER_OBJECT = nullptr;
        ServiceUtilityAccessor::SOUND_MANAGER = nullptr;
        ServiceUtilityAccessor::STATUS_OBJECT = nullptr;
        ServiceUtilityAccessor::TIMER_DISPLAY = nullptr;
    }
}

void VozizidOru::userInit() {
    // 1. The registry of shared objects.
    ServiceUtilityAccessor::GAME = this;
    // The slots are raw pointers and keep nothing alive, so each is valid only while its owner
    // holds the object.
    ServiceUtilityAccessor::ASSET_LOADER_OBJECT = assetObject().get();
    ServiceUtilityAccessor::SOUND_MANAGER = soundManager().get();
    // Made before the top bar and the scene, since createTopBar0 and the scene's setup both use
    // it.
    statusObject_ = std::make_unique<enum_::StatusObject>(rewardData().get());
    ServiceUtilityAccessor::STATUS_OBJECT = statusObject_.get();
    // 2. Reward data: endless, lost without levels until play ends, one
    // ZuzeRodi for every 200 points.
    rewardData()->setGameType(gameBase::rewardData::RewardData::GAME_TYPE_ENDLESS);
    rewardData()->setResultFlag(gameBase::rewardData::RewardData::GAME_RESULT_LOST_NO_LEVELS);
    rewardData()->setZuzerodiRatio(Constants::POINTS_TO_PLOM);
    // 3. Screen backgrounds aligned by the smaller scale.
    gameFrameworkConfig()->usingBackgroundMinScalingForAlignment = true;
    // 4. The media store; filled once the GPU layer exists.
    assets_ = std::make_unique<resource::Assets>();
    // 5. The count-down.
    ServiceUtilityAccessor::TIMER_DISPLAY = rewardData()->getTimerHandler().get();
    // The reward data's timer is the default count-down. createTopBar0 replaces it, in the slot
    // and in the status object alike, when there is a bar; on a device this one stays.
    statusObject_->setCountDown(ServiceUtilityAccessor::TIMER_DISPLAY);
    // 6. Device or not.
    // The game's settings keep them; the game itself works from what it found.
    auto* device = serviceAggregation()->deviceDataService();
    // Without a device service the game counts as off a device, and so asks for the top bar.
    const bool onDevice = device && device->isDevice();
    Config::isDevice = onDevice;
    Config::hasTopToolBar = !onDevice;
    // 7. Off a device: the classic top bar and the cursor.
    int toolBarHeight = 0;
    if (!onDevice) {
        toolBarHeight = createTopBar0();
        if (auto group = assetObject()) {
            auto cursor = group->getAsset("assets", "cursor");
            if (auto sprite = std::dynamic_pointer_cast<platform::display::Sprite>(cursor.asRef()))
                gameFrameworkConfig()->cursorSprite = sprite;
        }
    }
    // 8. The scene's layer, and the game base's "lost" as an end of play.
    // The scene is given everything it uses; the level board's "NEXT LEVEL"
    // comes from the game base's button factory.
    SceneSetup setup;
    setup.status = statusObject_.get();
    setup.seed = playSeed();
    setup.onDevice = onDevice;
    setup.hasTopToolBar = !onDevice;
    setup.toolBarHeight = toolBarHeight;
    setup.rewardData = rewardData();
    setup.levelBoardButton = [] {
        return gameBase::utils::ButtonCreator::createUIGpuButton(
            gameObjects::gameView::LevelBoard::BUTTON_LABEL, 1.2,
            std::make_shared<gameBase::componenets::TextButtonObject>(200, 54, 24), "YellowBtnUpState",
            "YellowBtnDownState");
    };
    const int width = serviceAggregation()->width(), height = serviceAggregation()->height();
    // The end callback captures this, which holds because startup_ is owned here and released
    // before the game is gone. Width and height are captured by value, so the other callback does
    // not depend on the locals of userInit.
    startup_ = std::make_unique<Startup>(
        stage(), [this] { gameOverFromInfoBarHandler(nullptr); }, rewardData().get(), width, height, setup,
        // Once the layer's root exists, the game's constants take the screen's size.
        [width, height] {
            Constants::screen_width = width;
            Constants::screen_height = height;
        });
    // Added after startup_ is set, so that a loss finds a scene to stop. The flag lets cleanupGame
    // and the destructor run one after the other with a single removal.
    gameBase::dispatcher::Dispatcher::getInstance()->addEventListener(gameBase::events::GameBaseEvent::GAME_LOST,
                                                                      gameLost_);
    listening_ = true;
}

int VozizidOru::createTopBar0() {
    setIsInfoBarEnabled(true);
    createTopBar();
    auto& bar = getTopBarController();
    if (!bar) return 0;
    auto params = std::make_shared<gameBase::topBarComponent::TopBarParameterObject>();
    params->addComponent(bar->createSimpleLabel(gameBase::rewardData::RewardData::SCORE, "Score", "00000"));
    params->addComponent(bar->createSimpleLabel(gameBase::rewardData::RewardData::LEVEL, "Level", "00000"));
    params->addComponent(bar->createIconLabel(gameBase::controllers::TopBarController::ZUZERODI, "0000"));
    // One object plays two parts: as a timer it becomes the count-down, as a component it is shown
    // in the bar, hence the cast between the two interfaces. timerLabel_ keeps it alive behind the
    // raw pointers in the slot and the status object.
    timerLabel_ = bar->createTimerLabel(Constants::TIME_ID, "Time", "00000");
    if (auto component = std::dynamic_pointer_cast<gameBase::topBarComponent::BaseTopBarComponent>(timerLabel_))
        params->addComponent(component);
    ServiceUtilityAccessor::TIMER_DISPLAY = timerLabel_.get();
    if (statusObject_) statusObject_->setCountDown(timerLabel_.get());
    bar->initTopBar(params);
    // The size is read after initTopBar has received the components, and is cut to a whole number:
    // a height of 40.6 would give 40.
    Config::toolBarHeight = int(bar->height());
    Config::toolBarWidth = int(bar->width());
    // Blanks the time field, which was created with "00000".
    bar->setValue(Constants::TIME_ID, "");
    return Config::toolBarHeight;
}

void VozizidOru::startGame() {
    if (startup_) startup_->replay();
}

// The base ends play first, then the scene stops. The scene's own callback passes no event, so evt
// may be null; startup_ is null before userInit and after the clean-up.
void VozizidOru::gameOverFromInfoBarHandler(platform::events::Event* evt) {
    GameBase::gameOverFromInfoBarHandler(evt);
    if (startup_) startup_->exitGameViaTopBar();
}

void VozizidOru::onGameLost(platform::events::Event& e) { gameOverFromInfoBarHandler(&e); }

// The scene is destroyed before its layer, and the owner is released last. The early return makes
// a second call harmless, as when cleanupGame follows a direct call.
void VozizidOru::cleanupGpuLayer() {
    if (!startup_) return;
    startup_->destroyGame();
    startup_->cleanupGpuLayer();
    startup_.reset();
}

// Unsubscribing comes first so that a loss cannot reach a scene that is being taken down. The
// assets are cleaned after the scene, whose parts draw their textures. The shared slots stay set
// until the destructor.
void VozizidOru::cleanupGame() {
    if (listening_) {
        gameBase::dispatcher::Dispatcher::getInstance()->removeEventListener(
            gameBase::events::GameBaseEvent::GAME_LOST, gameLost_);
        listening_ = false;
    }
    cleanupGpuLayer();
    if (assets_) assets_->cleanup();
}

// Without a top bar, as on a device, the value is dropped.
void VozizidOru::setTopBarValue(const std::string& componentId, const std::string& value) {
    if (auto& bar = getTopBarController()) bar->setValue(componentId, value);
}

}  // namespace subApplications::vozizidOru
