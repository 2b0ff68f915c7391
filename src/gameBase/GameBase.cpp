/*
 * Carries a game from start to release. init chooses the access point and requests the base's
 * assets; their arrival builds the shared models, runs userInit and then codeInit, which opens the
 * splash screen. A start menu choice goes through makeAMFLoadCall to showTopBarAndStartGame, which
 * sets _playing and calls a start hook. Quit, won and lost all pass beginEndOfPlay, so that one
 * end is taken per play, and by default lead to gameOverHandler. Late callbacks hold a weak
 * reference to the game, and cleanup undoes listeners and bare pointers before it frees their
 * targets.
 */
#include "gameBase/GameBase.hpp"

#include "base/Report.hpp"
#include "core/interfaces/ICore.hpp"
#include "gameBase/AssetLookup.hpp"
#include "gameBase/GPUAccelerationDetector.hpp"
#include "gameBase/config/GameFrameworkConfig.hpp"
#include "gameBase/controllers/EndScreenController.hpp"
#include "gameBase/controllers/GameAssetsController.hpp"
#include "gameBase/controllers/GameBaseController.hpp"
#include "gameBase/controllers/ScreenController.hpp"
#include "gameBase/controllers/TopBarController.hpp"
#include "gameBase/dispatcher/Dispatcher.hpp"
#include "gameBase/enum/AssetNames.hpp"
#include "gameBase/events/GameInfoBarEvent.hpp"
#include "gameBase/events/StartMenuEvent.hpp"
#include "gameBase/panels/PanelManager.hpp"
#include "gameBase/rewardData/RewardData.hpp"
#include "gameBase/sound/SoundManager.hpp"
#include "gameBase/views/CustomCursor.hpp"
#include "platform/base/Trace.hpp"
#include "platform/screen/InputRouter.hpp"
#include "platform/display/Events.hpp"
#include "platform/display/Graphics.hpp"
#include "platform/display/MovieClip.hpp"
#include "platform/display/TextField.hpp"
#include "platform/screen/Display.hpp"
#include "services/assetLoaderService/interfaces/IAssetLoaderObject.hpp"
#include "services/deviceDataService/IDeviceDataService.hpp"

namespace gameBase {

using platform::display::MouseEvent;
using Names = enums::AssetNames;

namespace {
// Held in a function-local static, which is built on first use, so a registration made during
// another file's static initialization still finds it ready.
GameBase::AccessPointFactory& inWorldFactory() {
    static GameBase::AccessPointFactory factory;
    return factory;
}
std::optional<uint64_t>& inWorldSeed() {
    static std::optional<uint64_t> seed;
    return seed;
}
}  // namespace

// init reads the factory once, so a change touches only games initialized afterwards. An empty
// function withdraws the registration, because init tests it before the call.
void GameBase::setInWorldAccessPointFactory(AccessPointFactory factory) { inWorldFactory() = std::move(factory); }
void GameBase::setInWorldPlaySeed(std::optional<uint64_t> seed) { inWorldSeed() = seed; }

GameBase::GameBase(std::string qualifiedClassName) : SubApplicationBase(std::move(qualifiedClassName)) {
    setSubApplicationVersion("2.0.0 - Game base with plain and in-world access points");
}

GameBase::~GameBase() = default;

AssetGroupPtr GameBase::assetObject() const {
    // The cast gives null when no assets are set or they are of another type, so callers test the
    // result.
    return std::dynamic_pointer_cast<services::assetLoaderService::interfaces::IAssetLoaderObject>(
        subApplicationAssets());
}

bool GameBase::isDevice() const {
    // Before init has made the access point, and again after cleanup, the answer is false.
    auto* device = _serviceAggregation ? _serviceAggregation->deviceDataService() : nullptr;
    return device && device->isDevice();
}

// --- start -------------------------------------------------------------------

void GameBase::init() {
    // The core is asked directly because isDevice() needs the access point, which does not exist
    // yet. Without a core or a device service the start counts as in-world.
    auto device = coreRef() ? coreRef()->getInstanceByInterface<services::deviceDataService::IDeviceDataService>()
                            : nullptr;
    bool standalone = device && device->isStandalone();
    if (!standalone && inWorldFactory()) {
        _serviceAggregation = inWorldFactory()(coreRef(), assetObject(), subApplicationName(), subApplicationId(),
                                               subApplicationVersion(), statsPrefix());
        // A seed already given through setPlaySeed wins over the process-wide one.
        if (!_playSeed) _playSeed = inWorldSeed();
    }
    // Covers a standalone start, a missing factory and a factory that returned null.
    if (!_serviceAggregation) {
        if (!standalone) traceOut("no in-world access point is available; the plain one serves");
        _serviceAggregation = std::make_shared<ServiceAggregation>(coreRef(), assetObject(), subApplicationName(),
                                                                   subApplicationId(), subApplicationVersion(),
                                                                   statsPrefix());
    }
    _width = _serviceAggregation->width();
    _height = _serviceAggregation->height();

    _gameBaseAssetsController = std::make_shared<controllers::GameAssetsController>();
    // The assets may arrive after the game is gone, so the callback tests this weak reference
    // before it touches the game. It works only for a game owned by a shared_ptr; otherwise the
    // reference is empty and the callback does nothing.
    std::weak_ptr<platform::base::Object> alive = weak_from_this();
    _gameBaseAssetsController->loadAssets(
        [this, alive](const AssetGroupPtr& group) {
            if (alive.lock()) onGameBaseAssetsLoaded(group);
        },
        _serviceAggregation.get(), GAME_BASE_VIEW);

    bool direct = _serviceAggregation->checkIsDirectWMode();
    // Clips the game to its own width and height. Direct mode is left out: there codeInit may
    // place the arcade frame at a negative offset, outside this rectangle, where the mask would
    // cut it off.
    if (!isDevice() && !direct) {
        _mask = std::make_shared<platform::display::Shape>();
        _mask->graphics().beginFill(0xFFFFFF);
        _mask->graphics().drawRect(0, 0, _width, _height);
        _mask->graphics().endFill();
        addChild(_mask);
        setMask(_mask);
    }
    if (direct) _gpuAccelerationDetector = std::make_shared<GPUAccelerationDetector>(stage(), _serviceAggregation.get());
}

void GameBase::onGameBaseAssetsLoaded(AssetGroupPtr group) {
    // _rewardData doubles as the mark that this step has run: a second delivery is ignored, and so
    // is one that comes after cleanup has dropped the access point.
    if (!_serviceAggregation || _rewardData) return;
    _serviceAggregation->setGameBaseAssets(group);
    _gameBaseDefaultAssets = group;
    _rewardData = std::make_shared<rewardData::RewardData>();
    _soundManager = std::make_shared<sound::SoundManager>();
    _gameFrameworkConfig = std::make_shared<config::GameFrameworkConfig>();
    _serviceAggregation->setRewardData(_rewardData);
    _serviceAggregation->setGameFrameworkConfig(_gameFrameworkConfig);
    if (auto assets = assetObject()) {
        auto music = assets->getAsset(Names::JSON_BACKGROUND_MUSIC_ID);
        if (auto sound = music.asRef()) _soundManager->addSound(sound, Names::BACKGROUND_MUSIC_ID, true);
    }
    // userInit comes before codeInit so that a game can still set its configuration, screen
    // proxies and info bar flag, which codeInit reads. The event goes out last, when the splash
    // screen has been opened.
    userInit();
    codeInit();
    dispatchEvent(std::make_shared<platform::events::Event>(GAME_BASE_ASSETS_LOADED_AND_GAME_INITED));
}

void GameBase::codeInit() {
    _gameBaseController = std::make_shared<controllers::GameBaseController>(_isInfoBarEnabled);
    if (splashScreenProxy) _gameBaseController->splashScreenProxy = splashScreenProxy;
    if (instructionScreenProxy) _gameBaseController->instructionScreenProxy = instructionScreenProxy;
    if (endScreenProxy) _gameBaseController->endScreenProxy = endScreenProxy;
    // A top bar that the game made itself in userInit is kept.
    if (_isInfoBarEnabled && !topBarController) createTopBar();
    _panelManager = std::make_shared<panels::PanelManager>(_serviceAggregation.get());

    auto& cursorSprite = _gameFrameworkConfig->cursorSprite;
    // A sprite without area gives no custom cursor; startCustomCursor and stopCustomCursor then
    // return at once.
    if (cursorSprite && cursorSprite->width() > 0 && cursorSprite->height() > 0) {
        _customCursorLayer = std::make_shared<platform::display::Sprite>();
        // The layer lies under the pointer, so it must not take the mouse events meant for the
        // game below it.
        _customCursorLayer->mouseEnabled = false;
        _customCursorLayer->mouseChildren = false;
        _customCursor = std::make_shared<views::CustomCursor>(cursorSprite, _serviceAggregation.get());
        _customCursor->setDisplayCursorLayer(_customCursorLayer.get());
    }
    if (!_arcadeBG && _serviceAggregation->checkIsDirectWMode() && !isDevice()) {
        _arcadeBG = assetDisplayObject(_gameBaseDefaultAssets, Names::GAMEBASE_JSON_LIBRARY_ASSET_ID, "arcadeFrame");
        if (_arcadeBG) {
            _arcadeBG->setX(-468);
            _arcadeBG->setY(-244);
            addChild(_arcadeBG);
        }
    }
    // Added after the arcade frame so that its content is drawn above the frame.
    _uiContainer = std::make_shared<platform::display::Sprite>();
    addChild(_uiContainer);
    _gameBaseController->initialize(
        coreRef(), _gameFrameworkConfig, _serviceAggregation.get(), _soundManager.get(), assetObject(), _uiContainer,
        [this](events::StartMenuEvent& event) { makeAMFLoadCall(event.playOptionId()); },
        [this] { gameOverFromInfoBarHandler(); });
    _gameFrameworkConfig->initialize(_rewardData);
    _gameBaseController->openSplashScreen();
}

// --- play --------------------------------------------------------------------

void GameBase::makeAMFLoadCall(int playOptionId) {
    // Kept in a member because the start may wait for the server's answer; showTopBarAndStartGame
    // reads it then.
    _playOptionId = playOptionId;
    auto* device = _serviceAggregation->deviceDataService();
    // A device without network skips the call and starts play at once.
    if (device && device->isDevice() && !device->isNetworkAvailable()) {
        showTopBarAndStartGame();
        return;
    }
    std::weak_ptr<platform::base::Object> alive = weak_from_this();
    // A failed call starts the game too; only the ratio from the server is then left unset.
    _serviceAggregation->makeInitAMFCall(
        [this, alive](const services::transportHTTPService::AMFResponsePtr& response) {
            if (alive.lock()) successInitAMFCallBack(response);
        },
        [this, alive](const services::transportHTTPService::AMFResponsePtr&) {
            if (alive.lock()) showTopBarAndStartGame();
        });
}

// An override must call this base version: showTopBarAndStartGame is private, so without the call
// a successful answer would never start the game.
void GameBase::successInitAMFCallBack(const services::transportHTTPService::AMFResponsePtr& response) {
    if (_serviceAggregation) _serviceAggregation->setZuzeRodiRatioFromServer(response);
    showTopBarAndStartGame();
}

void GameBase::showTopBarAndStartGame() {
    // Ignores a second start while a game runs, and a start after cleanup has released the
    // controller.
    if (_playing || !_gameBaseController) return;
    _gameBaseController->removeSplashScreen();
    if (topBarController) {
        if (!_soundManager->isBackgroundMusicMuted()) topBarController->setSoundButtonStateOn();
        topBarController->setVisible(_gameFrameworkConfig->topBarVisible());
        addChild(topBarController);
    }
    // Added after the top bar so that plates lie above it. gameOverHandler takes both off the
    // display, which is why each play adds them again.
    addChild(_panelManager);
    // Set before the start hooks, because a game that ends within its own startGame would
    // otherwise be refused by beginEndOfPlay.
    _playing = true;
    // The start plate does not hold back the start hook below, which runs right away. A game that
    // wants to wait for the plate to go begins its action in startPlayingOnStartPanelGone.
    if (_gameFrameworkConfig->startPlateData) {
        std::weak_ptr<platform::base::Object> alive = weak_from_this();
        _panelManager->addPanel(_gameFrameworkConfig->startPlateData, [this, alive] {
            if (alive.lock()) startPlayingOnStartPanelGone();
        });
    }
    startCustomCursor();
    if (!_soundManager->backgroundMusicMutedOnStart) _soundManager->playBackgroundMusic();
    // -1 means that no option was chosen; an option of 2, for example, calls startGameByOption(2).
    if (_playOptionId == -1) startGame();
    else startGameByOption(_playOptionId);
}

void GameBase::startCustomCursor() {
    if (!_customCursor) return;
    if (auto* s = stage()) {
        _mouseMoveListener = [this](platform::events::Event& e) { onStageMouseMove(e); };
        s->addEventListener(MouseEvent::MOUSE_MOVE, _mouseMoveListener);
        // Remembered so that the listener is later removed from the same stage, even if the game
        // has left it by then.
        _cursorStage = s;
    }
    // Puts the cursor at the present pointer position, so that it does not wait for the first
    // mouse move.
    platform::draw::Point mouse;
    if (auto* display = platform::screen::Display::current())
        mouse = globalToLocal({display->input().pointerX(), display->input().pointerY()});
    _customCursor->update(int(mouse.x), int(mouse.y));
    _customCursor->showCustomCursor();
    addChild(_customCursorLayer);
}

void GameBase::onStageMouseMove(platform::events::Event& event) {
    auto* mouse = dynamic_cast<MouseEvent*>(&event);
    if (!mouse || !_customCursor) return;
    // The event carries stage coordinates, while the cursor layer is a child of the game. The
    // casts cut off fractions: 12.7 becomes 12.
    auto local = globalToLocal({mouse->stageX, mouse->stageY});
    _customCursor->update(int(local.x), int(local.y));
}

void GameBase::stopCustomCursor() {
    if (!_customCursor) return;
    if (_cursorStage && _mouseMoveListener) _cursorStage->removeEventListener(MouseEvent::MOUSE_MOVE, _mouseMoveListener);
    _cursorStage = nullptr;
    _customCursor->hideCustomCursor();
    // gameOverHandler and cleanup both come here, so the layer may already be off the display.
    if (_customCursorLayer && _customCursorLayer->parent() == this) removeChild(_customCursorLayer);
}

// --- ends of play ------------------------------------------------------------

bool GameBase::beginEndOfPlay() {
    if (!_playing) return false;
    _playing = false;
    return true;
}

void GameBase::gameOverFromInfoBarHandler(platform::events::Event*) {
    // A quit shows no plate and reaches onGameEnd directly, with true as the sign of a quit.
    if (!beginEndOfPlay()) return;
    _rewardData->setResultFlag(rewardData::RewardData::GAME_RESULT_USER_QUIT);
    onGameEnd(true);
}

void GameBase::gameWonHandler(platform::events::Event*) {
    endPlayWith(rewardData::RewardData::GAME_RESULT_WON, _gameFrameworkConfig->wonPlateData);
}

void GameBase::gameLostHandler(platform::events::Event*) {
    endPlayWith(rewardData::RewardData::GAME_RESULT_LOST_NO_LEVELS, _gameFrameworkConfig->lostPlateData);
}

void GameBase::endPlayWith(int32_t resultFlag, const std::shared_ptr<panels::PanelData>& plate) {
    if (!beginEndOfPlay()) return;
    _rewardData->setResultFlag(resultFlag);
    // With a plate, its closing leads straight to gameOverHandler and onGameEnd is not called;
    // without one, onGameEnd(false) runs at once.
    if (plate) {
        std::weak_ptr<platform::base::Object> alive = weak_from_this();
        _panelManager->addPanel(plate, [this, alive] {
            if (alive.lock()) gameOverHandler();
        });
        return;
    }
    onGameEnd(false);
}

// An override that delays the end, for an animation say, has to call gameOverHandler itself when
// done, or the end screen does not open.
void GameBase::onGameEnd(bool) { gameOverHandler(); }

// These children outlast a play. gameOverHandler treats everything else on the display as
// belonging to the finished game, so a new permanent child must be listed here.
bool GameBase::isLastingChild(const platform::display::DisplayObject* child) const {
    return child == _mask.get() || child == _arcadeBG.get() || child == _uiContainer.get() ||
           child == _mobileFrame.get();
}

void GameBase::gameOverHandler(platform::events::Event*) {
    if (!_gameBaseController) return;
    if (_soundManager) _soundManager->stopAllSounds();
    if (_panelManager) _panelManager->cleanup();
    stopCustomCursor();
    // Runs from the last child down, because each removal shifts the indexes above it: with five
    // children, removing index 4 leaves 0 to 3 as they were.
    for (int i = numChildren() - 1; i >= 0; --i) {
        auto child = getChildAt(i);
        if (!isLastingChild(child.get())) removeChildAt(i);
    }
    _gameBaseController->gameOverHandler();
}

// --- top bar, sound, phone frame ---------------------------------------------

void GameBase::setIsInfoBarEnabled(bool value) {
    // codeInit reads this flag, so userInit is the last hook in which setting it brings up the bar
    // by itself; later, createTopBar has to be called as well.
    _isInfoBarEnabled = value;
    rewardData::RewardData::isInfoBarEnabled = value;
}

void GameBase::createTopBar() {
    if (!_isInfoBarEnabled || !_serviceAggregation) return;
    // Off a device the bar is 450 wide with the phone frame and 800 without it, so addMobileFrame
    // has to come before createTopBar to get the narrow bar.
    int width = isDevice() ? _width : (_mobileFrame ? 450 : 800);
    topBarController = std::make_shared<controllers::TopBarController>(assetObject(), _gameBaseDefaultAssets, width,
                                                                        _height, _serviceAggregation.get());
    // A further call replaces the bar but must not subscribe again: two sound listeners would mute
    // and unmute on the same click.
    if (_topBarListening) return;
    _topBarListening = true;
    _topBarDispatcher = dispatcher::Dispatcher::getInstance();
    _topBarCloseListener = [this](platform::events::Event& e) { onTopBarClose(e); };
    _toggleSoundListener = [this](platform::events::Event& e) { onTopBarToggleSound(e); };
    _topBarDispatcher->addEventListener(events::GameInfoBarEvent::CLOSE_BUTTON_CLICKED, _topBarCloseListener);
    _topBarDispatcher->addEventListener(events::GameInfoBarEvent::TOGGLE_SOUND, _toggleSoundListener);
}

void GameBase::onTopBarClose(platform::events::Event& event) { gameOverFromInfoBarHandler(&event); }

void GameBase::onTopBarToggleSound(platform::events::Event& event) { toggleTopbarSound(&event); }

void GameBase::toggleTopbarSound(platform::events::Event*) {
    if (!_soundManager) return;
    // The flag starts as false, so the first toggle mutes. It is not reset between plays.
    if (_isMuted) {
        _soundManager->unmuteBackgroundMusic();
        _isMuted = false;
    } else {
        _soundManager->muteBackgroundMusic();
        _isMuted = true;
    }
}

void GameBase::killTopBar() {
    if (topBarController) topBarController->destroy();
}

void GameBase::addMobileFrame() {
    if (isDevice()) return;
    // A repeated call replaces the earlier frame instead of stacking a second one on it.
    if (_mobileFrame && _mobileFrame->parent() == this) removeChild(_mobileFrame);
    _mobileFrame = assetDisplayObject(_gameBaseDefaultAssets, Names::GAMEBASE_JSON_LIBRARY_ASSET_ID, "tallMobileFrame");
    if (!_mobileFrame) return;
    addChild(_mobileFrame);
    auto* frame = dynamic_cast<platform::display::DisplayObjectContainer*>(_mobileFrame.get());
    // A frame that is no container, or has no child of this name, is still shown, just without a
    // working close button.
    auto close = frame ? frame->getChildByName("close_btn") : nullptr;
    if (auto* sprite = dynamic_cast<platform::display::Sprite*>(close.get())) sprite->buttonMode = true;
    if (close) {
        _mobileFrameCloseListener = [this](platform::events::Event& e) { onMobileFrameClose(e); };
        close->addEventListener(MouseEvent::CLICK, _mobileFrameCloseListener);
    }
}

void GameBase::onMobileFrameClose(platform::events::Event& event) { gameOverFromInfoBarHandler(&event); }

void GameBase::removeMobileFrame() {
    if (!_mobileFrame) return;
    // Only the display loses the frame. The member stays, so cleanup can still find the close
    // button and createTopBar still picks the narrow width.
    if (_mobileFrame->parent() == this) removeChild(_mobileFrame);
    else platform::base::trace("mobile frame was not a child or was removed twice");
}

std::shared_ptr<platform::display::MovieClip> GameBase::getCheatMC(double bgWidth, double bgHeight, double scale,
                                                                   const std::string& copy) {
    auto clip = std::make_shared<platform::display::MovieClip>();
    clip->buttonMode = true;
    clip->useHandCursor = true;
    // Clicks then land on the clip itself and not on its caption.
    clip->mouseChildren = false;
    clip->graphics().beginFill(0x555555);
    clip->graphics().drawRect(0, 0, bgWidth, bgHeight);
    clip->graphics().endFill();
    auto label = std::make_shared<platform::display::TextField>();
    label->setAutoSize(platform::display::TextFieldAutoSize::LEFT);
    label->setTextColor(0xFFFFFF);
    label->setText(copy);
    label->setTextColor(0xFFFFFF);
    // Must follow setText, since the automatic size makes the label's width depend on the text. A
    // box of 100 and a label of 60 give x = 20; a label of 140 gives -20 and overhangs on both
    // sides.
    label->setX((bgWidth - label->width()) / 2);
    label->setY(0);
    clip->addChild(label);
    clip->setScale(scale);
    return clip;
}

// --- access point pass-throughs ----------------------------------------------

std::string GameBase::corePath() const { return coreRef() ? coreRef()->PATH_PREFIX() : std::string(); }

void GameBase::sync(AMFCallback successCallBack, AMFCallback errorCallback) {
    // Without an access point neither callback is called.
    if (_serviceAggregation) _serviceAggregation->sync(std::move(successCallBack), std::move(errorCallback));
}

platform::base::Value GameBase::pGameState() const {
    return _serviceAggregation ? _serviceAggregation->pGameState() : platform::base::Value(nullptr);
}

bool GameBase::isCE() const { return _serviceAggregation && _serviceAggregation->isCE(); }

// --- release -----------------------------------------------------------------

void GameBase::cleanup() {
    base::Report::TRACE_INFO(this, "cleanup");
    // The game's own hook runs first, while the access point, sounds and panels still exist.
    cleanupGame();
    // Has to precede the next line, since assetObject() reads the very property that it clears.
    if (auto assets = assetObject()) assets->destroy();
    setSubApplicationAssets(nullptr);
    if (_panelManager) {
        _panelManager->cleanup();
        _panelManager->removeFromParent();
        _panelManager.reset();
    }
    if (_customCursor) {
        // Must come before the reset: without _customCursor it returns early, and the stage would
        // keep a listener that points to this game.
        stopCustomCursor();
        _customCursor->cleanup();
        _customCursor.reset();
        _customCursorLayer.reset();
    }
    if (_soundManager) {
        _soundManager->stopAllSounds();
        _soundManager->cleanup();
        _soundManager.reset();
    }
    if (_gameBaseAssetsController) _gameBaseAssetsController->cleanup();
    if (topBarController) topBarController->destroy();
    // The dispatcher is obtained through getInstance and may outlive the game, while both
    // listeners hold a bare this; left in place, they would reach into a freed object.
    if (_topBarDispatcher) {
        _topBarDispatcher->removeEventListener(events::GameInfoBarEvent::CLOSE_BUTTON_CLICKED, _topBarCloseListener);
        _topBarDispatcher->removeEventListener(events::GameInfoBarEvent::TOGGLE_SOUND, _toggleSoundListener);
        _topBarDispatcher.reset();
        _topBarListening = false;
    }
    // Done while _mobileFrame is still held, as the button is reached through it.
    if (_mobileFrame && _mobileFrameCloseListener) {
        auto* frame = dynamic_cast<platform::display::DisplayObjectContainer*>(_mobileFrame.get());
        if (auto close = frame ? frame->getChildByName("close_btn") : nullptr)
            close->removeEventListener(MouseEvent::CLICK, _mobileFrameCloseListener);
    }
    if (_gameBaseController) _gameBaseController->destroy();
    if (_serviceAggregation) _serviceAggregation->destroy();
    if (_rewardData) _rewardData->destroy();
    // The detector keeps a bare pointer to the access point, so it goes before _serviceAggregation
    // is released below.
    if (_gpuAccelerationDetector) {
        _gpuAccelerationDetector->cleanup();
        _gpuAccelerationDetector.reset();
    }
    _playing = false;
    // The references are dropped only after the destroy calls above, because the controller, the
    // panels and the top bar were given bare pointers to the access point.
    _gameBaseAssetsController.reset();
    topBarController.reset();
    _gameBaseController.reset();
    _serviceAggregation.reset();
    _rewardData.reset();
    _arcadeBG.reset();
    _mobileFrame.reset();
    SubApplicationBase::cleanup();
    // init set the mask both as a child and as the clip, so both are undone here.
    if (mask()) setMask(nullptr);
    removeChildren();
}

}  // namespace gameBase
