#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "gameBase/ServiceAggregation.hpp"
#include "platform/display/DisplayObject.hpp"
#include "platform/display/Shape.hpp"
#include "platform/events/Event.hpp"
#include "subApplicationBase/SubApplicationBase.hpp"

namespace platform::display {
class MovieClip;
}
namespace gameBase::controllers {
class GameAssetsController;
class GameBaseController;
class SplashScreenController;
class InstructionScreenController;
class EndScreenController;
class TopBarController;
}  // namespace gameBase::controllers
namespace gameBase::sound {
class SoundManager;
}
namespace gameBase::panels {
class PanelManager;
class PanelData;
}
namespace gameBase::views {
class CustomCursor;
}

namespace gameBase {

class GPUAccelerationDetector;

// The base of every game sub-application. The loader gives it its base
// properties and the game's asset group, calls coreInit and init, and waits
// for "GAME_BASE_ASSETS_LOADED_AND_GAME_INITED". A game takes part only
// through the protected hooks; init, cleanup and gameOverHandler are final.
class GameBase : public subApplicationBase::SubApplicationBase {
public:
    static constexpr const char* QUALIFIED_NAME = "com.pomarly.gameBase::GameBase";
    static constexpr const char* GAME_BASE_ASSETS_LOADED_AND_GAME_INITED = "GAME_BASE_ASSETS_LOADED_AND_GAME_INITED";
    // The view id of the game base's own asset group.
    static constexpr int GAME_BASE_VIEW = 4289;

    // Makes the in-world access point; the in-world client registers one.
    // Without it an in-world start falls back to the plain access point.
    using AccessPointFactory = std::function<std::shared_ptr<ServiceAggregation>(
        core::interfaces::ICore* core, AssetGroupPtr assetObject, const std::string& subApplicationName,
        int subApplicationId, const std::string& subApplicationVersion, const std::string& statsPrefix)>;
    static void setInWorldAccessPointFactory(AccessPointFactory factory);
    // The play seed of the games that the world client starts, which no
    // shell hands one (for repeatable runs); none: they seed themselves.
    static void setInWorldPlaySeed(std::optional<uint64_t> seed);

    explicit GameBase(std::string qualifiedClassName = QUALIFIED_NAME);
    ~GameBase() override;

    void init() final;
    void cleanup() final;

    // A fixed seed for the game's random play, given before the game
    // starts (the shell's, or the world client's in-world seed taken up by
    // init, for repeatable runs); none: the game seeds itself.
    void setPlaySeed(std::optional<uint64_t> seed) { _playSeed = seed; }
    const std::optional<uint64_t>& playSeed() const { return _playSeed; }

    // The game's own asset group (the sub-application assets).
    AssetGroupPtr assetObject() const;
    const std::shared_ptr<ServiceAggregation>& serviceAggregation() const { return _serviceAggregation; }
    const std::shared_ptr<rewardData::RewardData>& rewardData() const { return _rewardData; }
    const std::shared_ptr<sound::SoundManager>& soundManager() const { return _soundManager; }
    const std::shared_ptr<config::GameFrameworkConfig>& gameFrameworkConfig() const { return _gameFrameworkConfig; }
    const std::shared_ptr<controllers::GameBaseController>& gameBaseController() const { return _gameBaseController; }
    bool isInfoBarEnabled() const { return _isInfoBarEnabled; }
    // Also switches the process-wide RewardData::isInfoBarEnabled.
    void setIsInfoBarEnabled(bool value);
    const std::shared_ptr<panels::PanelManager>& panelManager() const { return _panelManager; }
    std::string corePath() const;
    void sync(AMFCallback successCallBack, AMFCallback errorCallback);
    platform::base::Value pGameState() const;
    bool isCE() const;

    // Play flow.
    void createTopBar();
    void toggleTopbarSound(platform::events::Event* event = nullptr);
    void killTopBar();
    // Ends play as the player's quit (result flag 0).
    virtual void gameOverFromInfoBarHandler(platform::events::Event* evt = nullptr);
    void addMobileFrame();
    void removeMobileFrame();
    // A debug button clip: a grey box with a white caption, scaled.
    std::shared_ptr<platform::display::MovieClip> getCheatMC(double bgWidth, double bgHeight, double scale,
                                                             const std::string& copy);
    // Where the bitmap cursor is drawn (null without a custom cursor).
    const std::shared_ptr<platform::display::Sprite>& customCursorLayer() const { return _customCursorLayer; }
    const std::shared_ptr<views::CustomCursor>& customCursor() const { return _customCursor; }
    const std::shared_ptr<controllers::TopBarController>& getTopBarController() const { return topBarController; }

protected:
    // Hooks for a game, in the order in which they come into play.
    virtual void userInit() {}
    virtual void startGame() {}
    virtual void startGameByOption(int /*playOptionId*/) {}
    virtual void startPlayingOnStartPanelGone() {}
    virtual void successInitAMFCallBack(const services::transportHTTPService::AMFResponsePtr& response);
    virtual void gameWonHandler(platform::events::Event* event = nullptr);
    virtual void gameLostHandler(platform::events::Event* event = nullptr);
    virtual void onGameEnd(bool isCalledFromInfoBar = false);
    // The last step of every game: clears the game's display and opens the end screen.
    void gameOverHandler(platform::events::Event* event = nullptr);
    virtual void resetGame() {}
    virtual void cleanupGame() {}

    int _width = 0;
    int _height = 0;
    std::shared_ptr<GPUAccelerationDetector> _gpuAccelerationDetector;
    AssetGroupPtr _gameBaseDefaultAssets;
    std::shared_ptr<controllers::SplashScreenController> splashScreenProxy;
    std::shared_ptr<controllers::InstructionScreenController> instructionScreenProxy;
    std::shared_ptr<controllers::EndScreenController> endScreenProxy;
    std::shared_ptr<controllers::TopBarController> topBarController;

private:
    void onGameBaseAssetsLoaded(AssetGroupPtr group);
    void codeInit();
    void makeAMFLoadCall(int playOptionId);
    void showTopBarAndStartGame();
    void startCustomCursor();
    void stopCustomCursor();
    void onStageMouseMove(platform::events::Event& event);
    void onTopBarClose(platform::events::Event& event);
    void onTopBarToggleSound(platform::events::Event& event);
    void onMobileFrameClose(platform::events::Event& event);
    // Whether an end of play is taken: one per game, and only while one runs.
    bool beginEndOfPlay();
    // The end of play as won or lost: the result, then the plate (when the
    // game has one) before the game is over.
    void endPlayWith(int32_t resultFlag, const std::shared_ptr<panels::PanelData>& plate);
    bool isLastingChild(const platform::display::DisplayObject* child) const;
    bool isDevice() const;

    std::shared_ptr<ServiceAggregation> _serviceAggregation;
    std::shared_ptr<controllers::GameAssetsController> _gameBaseAssetsController;
    std::shared_ptr<platform::display::Shape> _mask;
    std::shared_ptr<rewardData::RewardData> _rewardData;
    std::shared_ptr<sound::SoundManager> _soundManager;
    std::shared_ptr<config::GameFrameworkConfig> _gameFrameworkConfig;
    std::shared_ptr<controllers::GameBaseController> _gameBaseController;
    std::shared_ptr<panels::PanelManager> _panelManager;
    std::shared_ptr<platform::display::Sprite> _customCursorLayer;
    std::shared_ptr<views::CustomCursor> _customCursor;
    platform::display::DisplayObjectPtr _arcadeBG;
    std::shared_ptr<platform::display::Sprite> _uiContainer;
    platform::display::DisplayObjectPtr _mobileFrame;
    bool _isMuted = false;
    std::optional<uint64_t> _playSeed;
    bool _isInfoBarEnabled = false;
    int _playOptionId = -1;
    // Whether a game is being played (between Play and its end).
    bool _playing = false;
    platform::display::Stage* _cursorStage = nullptr;
    bool _topBarListening = false;
    std::shared_ptr<platform::events::EventDispatcher> _topBarDispatcher;
    platform::events::Listener _mouseMoveListener;
    platform::events::Listener _topBarCloseListener;
    platform::events::Listener _toggleSoundListener;
    platform::events::Listener _mobileFrameCloseListener;
};

}  // namespace gameBase
