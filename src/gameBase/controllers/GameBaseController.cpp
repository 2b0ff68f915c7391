/*
 * Directs the flow between the splash, instruction, end and log-in screens. Each screen has its
 * own controller, and their buttons reach this class as events on the process-wide dispatcher,
 * where mapAllEvents() ties every event type to a handler. Starting the game and ending it from
 * the info bar are passed on to handlers supplied by the owner. initialize() has to run first, and
 * destroy() ends the flow and releases the screens.
 */
#include "gameBase/controllers/GameBaseController.hpp"

#include "base/Report.hpp"
#include "gameBase/ServiceAggregation.hpp"
#include "gameBase/dispatcher/Dispatcher.hpp"
#include "gameBase/events/GameEndScreenEvent.hpp"
#include "gameBase/events/InstructionScreenEvent.hpp"
#include "gameBase/events/SendZuzerodiResultEvent.hpp"
#include "gameBase/rewardData/RewardData.hpp"

namespace gameBase::controllers {

using platform::events::Listener;

GameBaseController::GameBaseController(bool infoBarEnabled) : infoBarEnabled_(infoBarEnabled) {}

// Torn down without destroy(): the process-wide dispatcher must not keep
// listeners that point here.
GameBaseController::~GameBaseController() { unmapAllEvents(); }

void GameBaseController::initialize(core::interfaces::ICore*, std::shared_ptr<config::GameFrameworkConfig>,
                                    ServiceAggregation* serviceAggregation, sound::SoundManager* soundManager,
                                    IAssetLoaderObjectPtr assetObject,
                                    const std::shared_ptr<platform::display::DisplayObjectContainer>& container,
                                    StartGameHandler startGameHandler, GameOverHandler gameOverFromInfoBarHandler) {
    // Only missing controllers are created, so one assigned beforehand is kept and merely
    // initialized.
    if (!splashScreenProxy) splashScreenProxy = std::make_shared<SplashScreenController>();
    if (!instructionScreenProxy) instructionScreenProxy = std::make_shared<InstructionScreenController>();
    if (!endScreenProxy) endScreenProxy = std::make_shared<EndScreenController>();
    if (!standAloneGameCredentialsProxy) standAloneGameCredentialsProxy = std::make_shared<StandAloneGameController>();

    IAssetLoaderObjectPtr gameBaseAssets = serviceAggregation ? serviceAggregation->gameBaseAssets() : nullptr;
    // The splash and instruction screens take their art from the game's own assets, the end screen
    // and log-in panel from the game base's. Without a service aggregation the latter two receive
    // null.
    splashScreenProxy->initialize(container, serviceAggregation, assetObject);
    instructionScreenProxy->initialize(container, serviceAggregation, assetObject);
    endScreenProxy->initialize(container, serviceAggregation, gameBaseAssets);
    standAloneGameCredentialsProxy->initialize(container, serviceAggregation, gameBaseAssets);
    // One record of this game's send, shared by the end screen and the panel.
    standAloneGameCredentialsProxy->setSendLedger(endScreenProxy->sendLedger());

    serviceAggregation_ = serviceAggregation;
    rewardData_ = serviceAggregation ? serviceAggregation->rewardData() : nullptr;
    soundManager_ = soundManager;
    startGameHandler_ = std::move(startGameHandler);
    gameOverFromInfoBarHandler_ = std::move(gameOverFromInfoBarHandler);
    // Paired with the busy-end call in destroy().
    if (serviceAggregation_) serviceAggregation_->dispatchViewEventUserBusyStart();
    // Mapping comes last, so that an event can reach a handler only once the screens and the
    // stored handlers are in place. It replaces mappings_ without removing earlier listeners, so
    // destroy() belongs between two calls of initialize().
    mapAllEvents();
}

void GameBaseController::mapAllEvents() {
    // One listener serves the three event types that leave the game.
    auto exit = Listener::bind(this, &GameBaseController::exitSubApplicationHandler);
    mappings_ = {
        {events::StartMenuEvent::BACK_TO_ARCADE_BUTTON_CLICKED, exit},
        {events::StartMenuEvent::CLOSE_BUTTON_CLICKED, exit},
        {events::StartMenuEvent::INSTRUCTIONS_BUTTON_CLICKED, Listener::bind(this, &GameBaseController::onInstructions)},
        {events::StartMenuEvent::PLAY_BUTTON_CLICKED, Listener::bind(this, &GameBaseController::onPlay)},
        {events::InstructionScreenEvent::CLOSE_BUTTON_CLICKED,
         Listener::bind(this, &GameBaseController::onInstructionsClose)},
        {events::GameEndScreenEvent::REPLAY, Listener::bind(this, &GameBaseController::onReplay)},
        {events::GameEndScreenEvent::ARCADE, exit},
        {events::GameEndScreenEvent::LOGIN_AND_SEND_ZUZERODI,
         Listener::bind(this, &GameBaseController::loginAndSendZuzerodi)},
        {events::SendZuzerodiResultEvent::COMPLETE,
         Listener::bind(this, &GameBaseController::loginAndSendZuzerodiResultHandler)},
    };
    auto dispatcher = dispatcher::Dispatcher::getInstance();
    for (const auto& m : mappings_) dispatcher->addEventListener(m.type, m.listener);
    // Remembers which dispatcher holds the listeners, so that they are removed from that one and
    // not from whichever instance is current later.
    mappedOn_ = dispatcher;
}

// Can be called repeatedly: after the first call the list is empty and the dispatcher forgotten,
// so the destructor has nothing left to do after destroy().
void GameBaseController::unmapAllEvents() {
    if (auto dispatcher = mappedOn_.lock())
        for (const auto& m : mappings_) dispatcher->removeEventListener(m.type, m.listener);
    mappings_.clear();
    mappedOn_.reset();
}

void GameBaseController::openSplashScreen() {
    if (splashScreenProxy) splashScreenProxy->loadComponent();
}

void GameBaseController::removeSplashScreen() {
    if (splashScreenProxy) splashScreenProxy->removeComponent();
}

void GameBaseController::gameOverHandler(const platform::events::EventPtr&) {
    if (endScreenProxy) endScreenProxy->loadComponent();
}

void GameBaseController::exitSubApplicationHandler(platform::events::Event&) {
    if (serviceAggregation_) serviceAggregation_->exitSubApplication();
}

void GameBaseController::onInstructions(platform::events::Event& event) {
    // The handler has only a reference, while loadComponent() takes a shared pointer, so it is
    // given a clone.
    if (instructionScreenProxy) instructionScreenProxy->loadComponent(event.clone());
}

void GameBaseController::onPlay(platform::events::Event& event) {
    // Rewards of the previous game are cleared before the start handler runs, so the new game does
    // not begin with them.
    if (rewardData_) rewardData_->reset();
    // The splash screen is only disabled, which stops a second click; removeSplashScreen() takes
    // it away.
    if (splashScreenProxy) splashScreenProxy->setEnabled(false);
    if (!startGameHandler_) return;
    if (auto* start = dynamic_cast<events::StartMenuEvent*>(&event)) {
        startGameHandler_(*start);
    } else {
        // The start handler expects a StartMenuEvent. An event of another class, such as a plain
        // Event with the play type, is wrapped in one that carries the same type string but none
        // of its other data.
        events::StartMenuEvent plain(event.type());
        startGameHandler_(plain);
    }
}

void GameBaseController::onInstructionsClose(platform::events::Event&) {
    if (instructionScreenProxy) instructionScreenProxy->removeComponent();
    openSplashScreen();
}

// Replay goes back to the splash screen and does not start a game directly; the rewards are reset
// when Play is clicked there.
void GameBaseController::onReplay(platform::events::Event&) {
    if (endScreenProxy) endScreenProxy->removeComponent();
    openSplashScreen();
}

void GameBaseController::loginAndSendZuzerodi(platform::events::Event&) {
    // The end screen stays loaded but disabled behind the log-in panel, and the result handler
    // enables it again.
    if (endScreenProxy) endScreenProxy->setEnabled(false);
    if (standAloneGameCredentialsProxy) standAloneGameCredentialsProxy->loadComponent();
}

void GameBaseController::loginAndSendZuzerodiResultHandler(platform::events::Event& event) {
    if (standAloneGameCredentialsProxy) standAloneGameCredentialsProxy->removeComponent();
    if (!endScreenProxy) return;
    // Enabled whatever the result was, so a failed or abandoned log-in does not leave the end
    // screen blocked.
    endScreenProxy->setEnabled(true);
    endScreenProxy->switchButtonLabelIfApplicable();
    // Only a SendZuzerodiResultEvent carries a message; with any other event class the screen is
    // restored without one.
    if (auto* result = dynamic_cast<events::SendZuzerodiResultEvent*>(&event))
        endScreenProxy->showSendZuzerodiSuccessMessage(result->success(), result->additionalMessage());
}

void GameBaseController::gameOverFromInfoBarHandler() {
    // The quit flag is set before the owner's handler runs, so that the handler can already read
    // it from the reward data.
    if (rewardData_) rewardData_->setUserQuitGame(true);
    if (gameOverFromInfoBarHandler_) gameOverFromInfoBarHandler_();
}

// The order matters: busy-end needs the service aggregation that is cleared last, and the
// listeners come off before Dispatcher::cleanup(). The screens are destroyed before their pointers
// are dropped, since others may still share them. A second call skips whatever is already null but
// still runs the dispatcher cleanup, which affects the whole process.
void GameBaseController::destroy() {
    if (serviceAggregation_) serviceAggregation_->dispatchViewEventUserBusyEnd();
    unmapAllEvents();
    ::base::Report::TRACE_INFO("GameBaseController", "ScreenFlow.destroy()");
    rewardData_.reset();
    startGameHandler_ = nullptr;
    gameOverFromInfoBarHandler_ = nullptr;
    if (splashScreenProxy) splashScreenProxy->destroy();
    if (instructionScreenProxy) instructionScreenProxy->destroy();
    if (endScreenProxy) endScreenProxy->destroy();
    if (standAloneGameCredentialsProxy) standAloneGameCredentialsProxy->destroy();
    dispatcher::Dispatcher::cleanup();
    splashScreenProxy.reset();
    instructionScreenProxy.reset();
    endScreenProxy.reset();
    standAloneGameCredentialsProxy.reset();
    serviceAggregation_ = nullptr;
    soundManager_ = nullptr;
}

}  // namespace gameBase::controllers
