#pragma once
#include <functional>
#include <memory>

#include "gameBase/controllers/EndScreenController.hpp"
#include "gameBase/controllers/ScreenController.hpp"
#include "gameBase/controllers/StandAloneGameController.hpp"
#include "gameBase/events/StartMenuEvent.hpp"
#include "platform/events/Event.hpp"

namespace gameBase::dispatcher {
class Dispatcher;
}

namespace core::interfaces {
class ICore;
}
namespace gameBase::config {
class GameFrameworkConfig;
}
namespace gameBase::rewardData {
class RewardData;
}
namespace gameBase::sound {
class SoundManager;
}

namespace gameBase::controllers {

// The screen flow: owns the screen controllers, puts their views into one
// container and moves between them on the Dispatcher's events.
class GameBaseController {
public:
    using StartGameHandler = std::function<void(events::StartMenuEvent&)>;
    using GameOverHandler = std::function<void()>;

    explicit GameBaseController(bool infoBarEnabled);
    virtual ~GameBaseController();

    // A game may set its own subclasses here before initialize.
    std::shared_ptr<SplashScreenController> splashScreenProxy;
    std::shared_ptr<InstructionScreenController> instructionScreenProxy;
    std::shared_ptr<EndScreenController> endScreenProxy;
    std::shared_ptr<StandAloneGameController> standAloneGameCredentialsProxy;

    // coreRef and gameFrameworkConfig are accepted and not used.
    void initialize(core::interfaces::ICore* coreRef, std::shared_ptr<config::GameFrameworkConfig> gameFrameworkConfig,
                    ServiceAggregation* serviceAggregation, sound::SoundManager* soundManager,
                    IAssetLoaderObjectPtr assetObject,
                    const std::shared_ptr<platform::display::DisplayObjectContainer>& container,
                    StartGameHandler startGameHandler, GameOverHandler gameOverFromInfoBarHandler);
    void openSplashScreen();
    void removeSplashScreen();
    void gameOverHandler(const platform::events::EventPtr& event = nullptr);
    void destroy();

    bool isInfoBarEnabled() const { return infoBarEnabled_; }

protected:
    virtual void mapAllEvents();
    void exitSubApplicationHandler(platform::events::Event& event);
    void loginAndSendZuzerodi(platform::events::Event& event);
    void loginAndSendZuzerodiResultHandler(platform::events::Event& event);
    // The player quit: marks it in the reward data and ends play.
    void gameOverFromInfoBarHandler();

private:
    void onInstructions(platform::events::Event& event);
    void onPlay(platform::events::Event& event);
    void onInstructionsClose(platform::events::Event& event);
    void onReplay(platform::events::Event& event);
    struct Mapping {
        const char* type;
        platform::events::Listener listener;
    };
    std::vector<Mapping> mappings_;
    // The dispatcher they were added to (a later instance never had them).
    std::weak_ptr<dispatcher::Dispatcher> mappedOn_;
    void unmapAllEvents();

    bool infoBarEnabled_;
    ServiceAggregation* serviceAggregation_ = nullptr;
    std::shared_ptr<rewardData::RewardData> rewardData_;
    sound::SoundManager* soundManager_ = nullptr;
    StartGameHandler startGameHandler_;
    GameOverHandler gameOverFromInfoBarHandler_;
};

}  // namespace gameBase::controllers
