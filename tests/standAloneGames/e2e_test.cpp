// The whole stand-alone app as a player meets it: the real start-up lists,
// the shipped data, a world server on loopback, the manual clock and the
// off-screen renderer. Everything is done through pointer and keyboard
// input where it is drawn: Play, a seeded game played by a simple player
// into level 2, the count-down running out, the explosion, the end screen,
// the log-in panel's fields and Send, Replay.
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "gameBase/GameBase.hpp"
#include "gameBase/componenets/TextButton.hpp"
#include "gameBase/controllers/EndScreenController.hpp"
#include "gameBase/controllers/GameBaseController.hpp"
#include "gameBase/controllers/ScreenController.hpp"
#include "gameBase/controllers/StandAloneGameController.hpp"
#include "gameBase/rewardData/RewardData.hpp"
#include "gameBase/views/GameEndView.hpp"
#include "gameBase/views/ScreenView.hpp"
#include "gameBase/views/StandAloneGameView.hpp"
#include "platform/base/Random.hpp"
#include "platform/base/Trace.hpp"
#include "platform/device/SdlDevice.hpp"
#include "services/deviceDataService/IDeviceDataService.hpp"
#include "platform/anim/Juggler.hpp"
#include "platform/display/Events.hpp"
#include "platform/display/FrameDriver.hpp"
#include "platform/display/TextField.hpp"
#include "platform/fs/FileSystem.hpp"
#include "platform/gpu/Button.hpp"
#include "platform/screen/Display.hpp"
#include "platform/screen/InputRouter.hpp"
#include "platform/sound/RecordingAudio.hpp"
#include "platform/testing/ManualClock.hpp"
#include "services/transportHTTPService/controller/TimeoutController.hpp"
#include "services/transportHTTPService/proxies/AMFServerProxy.hpp"
#include "services/transportHTTPService/interfaces/ITransportHTTPService.hpp"
#include "standAloneGames/Main.hpp"
#include "standAloneGames/Packages.hpp"
#include "subApplications/vozizidOru/Startup.hpp"
#include "subApplications/vozizidOru/ServiceUtilityAccessor.hpp"
#include "gameBase/interfaces/ITimerHandler.hpp"
#include "subApplications/vozizidOru/VozizidOru.hpp"
#include "subApplications/vozizidOru/VozizidOruGame.hpp"
#include "subApplications/vozizidOru/controllers/HintController.hpp"
#include "subApplications/vozizidOru/gameObjects/Board.hpp"
#include "subApplications/vozizidOru/gameObjects/BoardView.hpp"
#include "subApplications/vozizidOru/gameObjects/gameView/Explosion.hpp"
#include "subApplications/vozizidOru/gameObjects/gameView/LevelBoard.hpp"
#include "subApplications/vozizidOru/gameObjects/ui/UI.hpp"
#include "support/AppHarness.hpp"
#include "support/Golden.hpp"
#include "support/LabHeadlessGame.hpp"
#include "support/TempDir.hpp"
#include "support/worldServer/WorldServer.hpp"

using namespace platform;
namespace vo = subApplications::vozizidOru;
using gameBase::views::ScreenView;
using services::transportHTTPService::proxies::AMFServerProxy;

namespace {

constexpr int kWidth = 1280;
constexpr int kHeight = 800;
constexpr uint64_t kSeed = 7;


// A frame in the golden images' folder: written with TUMLET_UPDATE_GOLDENS=1.
constexpr const char* kGoldens = "standAloneGames/golden/";


// SDL's video with a hidden window of the app's size and the recording
// audio: made before the app and let go after it.
struct DesktopWindow {
    DesktopWindow() {
        audio = sound::RecordingAudio::install();
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0)
            window = SDL_CreateWindow("Tumlet's Lab", 0, 0, kWidth, kHeight, SDL_WINDOW_HIDDEN);
    }
    ~DesktopWindow() {
        if (window) SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        sound::setAudio(nullptr);
    }
    std::shared_ptr<sound::RecordingAudio> audio;
    SDL_Window* window = nullptr;
};

// The frame runs timelines, enter-frame and the animation clock; the
// off-screen surface is drawn only for the frames looked at. The desktop
// device measures the hidden window, as the app's window is measured; the
// settings name the server as the API host and no asset host.
testsupport::AppHarness::Options appOptions(SDL_Window* window) {
    testsupport::AppHarness::Options o;
    o.width = kWidth;
    o.height = kHeight;
    o.backend = screen::Backend::Software;
    o.drawEveryFrame = false;
    if (window) o.device = std::make_shared<device::SdlDevice>(window);
    o.addresses = [](const std::string& url) { return standAloneGames::ServerAddresses{url + "/", ""}; };
    return o;
}

// The app of main.cpp on an off-screen surface: the packages registered
// against the loopback world server, the entry view on the stage, the
// first layout.
class App : public ::testing::Test, protected DesktopWindow, public testsupport::AppHarness {
protected:
    App() : AppHarness(appOptions(window)) {
        server.addAccount({7, "tumlet", "secret", "tumlet-token", 0});
        platform::base::seedRandom(uint32_t(kSeed));  // Tumlet's moods
    }

    void SetUp() override {
        ASSERT_TRUE(window) << SDL_GetError();
        ASSERT_TRUE(display->ok());
    }

    void start() {
        entry = std::make_shared<standAloneGames::Main>();
        entry->setGameSeed(kSeed);
        show(entry);
    }

    // Frames one at a time (frame() waits for a call on the wire first).
    void frames(int n) {
        for (int i = 0; i < n; ++i) frame();
    }
    // A click in the middle of a classic object, which must be what the
    // pointer finds there.
    void click(display::DisplayObject& target) { ASSERT_TRUE(AppHarness::click(target)); }

    // --- what is on the screen -------------------------------------------

    gameBase::GameBase* game() const { return entry ? entry->game().get() : nullptr; }
    gameBase::controllers::GameBaseController* flow() const {
        return game() ? game()->gameBaseController().get() : nullptr;
    }
    ScreenView* shown(gameBase::controllers::ScreenController* c) const {
        if (!c || !c->view()) return nullptr;
        return c->view()->stage() ? c->view().get() : nullptr;
    }
    ScreenView* startMenu() const { return flow() ? shown(flow()->splashScreenProxy.get()) : nullptr; }
    ScreenView* endScreen() const { return flow() ? shown(flow()->endScreenProxy.get()) : nullptr; }
    gameBase::views::StandAloneGameView* panel() const {
        if (!flow()) return nullptr;
        return dynamic_cast<gameBase::views::StandAloneGameView*>(shown(flow()->standAloneGameCredentialsProxy.get()));
    }
    vo::Startup* startup() const {
        auto* lab = dynamic_cast<vo::VozizidOru*>(game());
        return lab ? lab->startup() : nullptr;
    }
    vo::VozizidOruGame* scene() const { return startup() ? startup()->scene() : nullptr; }
    gameBase::rewardData::RewardData* reward() const { return game() ? game()->rewardData().get() : nullptr; }
    bool levelBoardUp() const {
        return scene() && scene()->levelBoard() && scene()->levelBoard()->parent() != nullptr;
    }
    bool exploding() const { return scene() && scene()->explosion() && scene()->explosion()->parent() != nullptr; }

    // --- input, where things are drawn ----------------------------------

    void clickButton(ScreenView& view, const std::string& label) {
        const auto& labels = view.buttonLabels();
        for (size_t i = 0; i < labels.size(); ++i)
            if (labels[i] == label) {
                auto& button = view.uiButtons().at(i);
                ASSERT_NE(button->stateType(), gameBase::componenets::BaseButton::DISABLED_STATE) << label << " is not enabled";
                click(*button);
                return;
            }
        FAIL() << "no button " << label;
    }
    // A GPU-drawn object's middle in window pixels (the layer's stage is
    // fitted into the window).
    draw::Point onWindow(display::DisplayObject& object) {
        auto& layer = *display->layers().front();
        auto b = object.getBounds(&layer);
        return display->layerTransform(layer).transformPoint({b.x + b.width / 2, b.y + b.height / 2});
    }
    // The window made another size by its user, between two frames: SDL's
    // window (which the device measures) and the display.
    void resizeWindow(int width, int height) {
        SDL_SetWindowSize(window, width, height);
        display->resize(width, height);
    }
    void tap(display::DisplayObject& object) {
        auto p = onWindow(object);
        ASSERT_EQ(display->input().classicTargetAt(p.x, p.y), nullptr) << "a screen covers the board";
        pointAt(p.x, p.y);
    }

    // --- the simple player -----------------------------------------------

    // The hint's swap as two taps on the atoms; false when there is none.
    bool playOneMove() {
        std::vector<vo::gameObjects::Node*> nodes;
        for (auto& n : scene()->board()->nods()) nodes.push_back(n.get());
        vo::controllers::HintController hints;
        auto* moving = hints.findHints(nodes);
        auto* partner = labtest::lineMakingPartner(moving);
        if (!partner) return false;
        tap(*viewOf(moving));
        tap(*viewOf(partner));
        return true;
    }
    display::DisplayObject* viewOf(vo::gameObjects::Node* node) {
        for (auto& v : scene()->boardView()->nodeViews())
            if (v->node() == node) return v.get();
        return nullptr;
    }
    // Plays a move whenever the board waits, after a look of `think` frames
    // (the count-down only runs while the board waits, and each swap
    // starts its second again), until done() holds.
    bool playUntil(const std::function<bool()>& done, int limit, int think = 30) {
        int waited = 0;
        for (int i = 0; i < limit; ++i) {
            if (done()) return true;
            if (scene()->waitingForMove() && scene()->board()->enabled() && ++waited > think) {
                if (!playOneMove()) return done();
                waited = 0;
            }
            frame();
        }
        return done();
    }

    void saveFrame(const std::string& name) {
        auto frame = display->captureFrame();
        ASSERT_TRUE(frame);
        EXPECT_TRUE(testsupport::matchesGolden(*frame, kGoldens + name)) << name;
    }

    // --- the run ------------------------------------------------------------

    // The start-up reads files and asks the server on other threads; a
    // frame goes by only once their completions have stopped coming
    // (settledFrame), so the game's timelines stand at the same frame in
    // every run however busy the machine is.
    void startToMenu() {
        start();
        for (int i = 0; i < 24 * 60 && !startMenu(); ++i) settledFrame();
        ASSERT_TRUE(startMenu()) << "no start menu";
        for (int i = 0; i < 12; ++i) settledFrame();
    }

    // Play, level 1 played to its end, level 2 begun, the player stops, the
    // count-down runs out, the lab explodes, the end screen shows.
    void playToEndScreen(bool looks) {
        clickButton(*startMenu(), "Play");
        ASSERT_TRUE(framesUntil([&] { return scene() && scene()->waitingForMove(); }, 24 * 10))
            << "play did not start";
        EXPECT_EQ(startMenu(), nullptr);
        EXPECT_EQ(reward()->getLevel(), 1);

        ASSERT_TRUE(playUntil([&] { return levelBoardUp(); }, 24 * 180)) << "level 1 not played to its end";
        EXPECT_EQ(reward()->getLevel(), 2);
        const double left = vo::ServiceUtilityAccessor::TIMER_DISPLAY->getTime();
        EXPECT_LT(left, 90) << "the count-down ran";
        EXPECT_GT(left, 0);
        frames(24);
        if (looks) saveFrame("level_complete.png");
        auto* next = scene()->levelBoard()->button().get();
        ASSERT_TRUE(next);
        tap(*next);
        ASSERT_TRUE(framesUntil([&] { return !levelBoardUp() && scene()->waitingForMove(); }, 24 * 5))
            << "level 2 did not start";
        playUntil([] { return false; }, 24 * 4);
        if (looks) saveFrame("level_two.png");

        ASSERT_TRUE(framesUntil([&] { return exploding(); }, 24 * 90)) << "the count-down did not end play";
        frames(24);
        if (looks) saveFrame("explosion.png");
        ASSERT_TRUE(framesUntil([&] { return endScreen() != nullptr; }, 24 * 10)) << "no end screen";
        frames(48);
    }

    // The end screen's "Send Zuzerodi", the panel's two fields typed into, Send.
    void logInAndSend(const std::string& user, const std::string& password, bool looks) {
        clickButton(*endScreen(), "Send Zuzerodi");
        ASSERT_TRUE(framesUntil([&] { return panel() != nullptr; }, 24)) << "no log-in panel";
        auto* form = panel();
        click(*form->userNameInput());
        type(user);
        click(*form->passwordInput());
        type(password);
        frames(6);
        EXPECT_EQ(form->userNameInput()->text(), user);
        if (looks) saveFrame("login_panel.png");
        clickButton(*form, "Send");
        ASSERT_TRUE(framesUntil([&] { return panel() == nullptr; }, 24 * 10)) << "the panel stayed";
        frames(24);
    }

    size_t callsOf(const std::string& method) const {
        size_t n = 0;
        for (const auto& m : server.methods()) n += m == method;
        return n;
    }

    std::shared_ptr<standAloneGames::Main> entry;
};

}  // namespace


// What a clean run prints that a player's log should not show: warnings,
// error reports, missing faces and record classes, lost sessions. Two
// atmosphere sounds are named by the game but not shipped; their warnings
// are expected, as is the note that this off-screen surface is drawn in
// software.
std::vector<std::string> unexpectedWarnings(const platform::base::CapturingTraceSink& sink) {
    std::vector<std::string> out;
    for (const auto& line : sink.lines()) {
        if (line.find("pomarly_activate_loop3") != std::string::npos ||
            line.find("key in JSON: idle_nosmudge") != std::string::npos ||
            line.find("software rendering mode detected") != std::string::npos)
            continue;
        for (const char* bad : {"WARNING", "error report", "no face", "no class is registered", "was not sent back"})
            if (line.find(bad) != std::string::npos) {
                out.push_back(line);
                break;
            }
    }
    return out;
}

TEST_F(App, StartPlayEndSendReplay) {
    platform::base::CapturingTraceSink sink;
    ASSERT_NO_FATAL_FAILURE(startToMenu());
    saveFrame("start_menu.png");
    ASSERT_NO_FATAL_FAILURE(playToEndScreen(true));
    saveFrame("end_screen.png");

    // Score and ZuzeRodi on the end screen; nobody is logged in, so
    // nothing went out.
    auto* end = dynamic_cast<gameBase::views::GameEndView*>(endScreen());
    ASSERT_TRUE(end);
    const int score = reward()->getScore(), zuzeRodi = reward()->getZuzerodi();
    EXPECT_GE(score, 300) << "level 1 was completed";
    EXPECT_EQ(zuzeRodi, score / 200);
    EXPECT_GT(zuzeRodi, 0);
    EXPECT_EQ(end->scoreTextField()->text(), std::to_string(score));
    EXPECT_EQ(end->cashTextField()->text(), std::to_string(zuzeRodi));
    EXPECT_EQ(server.methods(), std::vector<std::string>{"RegistryService.getClientRegistry"});

    ASSERT_NO_FATAL_FAILURE(logInAndSend("tumlet", "secret", true));
    saveFrame("zuzerodi_sent.png");
    EXPECT_EQ(server.methods(), (std::vector<std::string>{"RegistryService.getClientRegistry", "AccountService.login",
                                                          "VozizidOruService.unload"}));
    EXPECT_EQ(server.zuzeRodiOf("tumlet"), zuzeRodi);
    EXPECT_EQ(flow()->endScreenProxy->lastMessage(), "Zuzerodi sent!");
    // Sent: the second button now offers another account.
    EXPECT_EQ(endScreen()->buttonLabels().at(1), "Switch Account");

    // Replay: the start menu, then a fresh game.
    clickButton(*endScreen(), "Replay");
    ASSERT_TRUE(framesUntil([&] { return startMenu() != nullptr; }, 24 * 5)) << "Replay did not open the start menu";
    EXPECT_EQ(endScreen(), nullptr);
    clickButton(*startMenu(), "Play");
    ASSERT_TRUE(framesUntil([&] { return scene()->waitingForMove(); }, 24 * 10));
    EXPECT_EQ(reward()->getScore(), 0);
    EXPECT_EQ(reward()->getLevel(), 1);
    EXPECT_FALSE(exploding());
    EXPECT_EQ(scene()->levelId(), 0);
    EXPECT_EQ(callsOf("VozizidOruService.unload"), 1u);
    EXPECT_EQ(server.zuzeRodiOf("tumlet"), zuzeRodi);
    EXPECT_EQ(unexpectedWarnings(sink), std::vector<std::string>{});
}

// The same game with the world server gone from the start: the game plays
// all the same, the end screen says the network is needed and offers no
// send, nothing goes out and nothing waits. Once the server answers again
// the device notices on its next probe (every 10 s of the manual clock)
// and the send goes through.
TEST_F(App, OfflineThenBack) {
    server.stop();  // the port refuses connections
    ASSERT_NO_FATAL_FAILURE(startToMenu());
    auto* device = game()->serviceAggregation()->deviceDataService();
    EXPECT_FALSE(device->isNetworkAvailable());
    ASSERT_NO_FATAL_FAILURE(playToEndScreen(false));
    saveFrame("end_screen_offline.png");

    auto* end = dynamic_cast<gameBase::views::GameEndView*>(endScreen());
    ASSERT_TRUE(end);
    const int zuzeRodi = reward()->getZuzerodi();
    ASSERT_GT(zuzeRodi, 0);
    ASSERT_TRUE(end->connectionMsg2());
    EXPECT_TRUE(end->connectionMsg2()->visible());
    EXPECT_EQ(end->connectionMsg2()->currentFrame(), 2) << "the offline note";
    EXPECT_EQ(end->uiButtons().at(1)->stateType(), gameBase::componenets::BaseButton::DISABLED_STATE);
    EXPECT_EQ(server.callCount(), 0u);

    // The network is back: within one probe interval the note changes and
    // Send is offered.
    ASSERT_EQ(server.start(port), port);
    ASSERT_TRUE(framesUntil([&] { return device->isNetworkAvailable(); }, 24 * 12)) << "the probe did not notice";
    frames(2);
    EXPECT_EQ(end->connectionMsg2()->currentFrame(), 1);
    ASSERT_NO_FATAL_FAILURE(logInAndSend("tumlet", "secret", false));
    EXPECT_EQ(callsOf("VozizidOruService.unload"), 1u);
    EXPECT_EQ(server.zuzeRodiOf("tumlet"), zuzeRodi);
    EXPECT_EQ(flow()->endScreenProxy->lastMessage(), "Zuzerodi sent!");
}

// The world server takes the log-in but never answers it: the panel's call
// ends by the transport's time-out (frames of the manual clock), the panel
// says so and takes a new Send; nothing was sent meanwhile, and the send
// that follows credits the account once.
TEST_F(App, ALogInTheServerNeverAnswersTimesOut) {
    ASSERT_NO_FATAL_FAILURE(startToMenu());
    ASSERT_NO_FATAL_FAILURE(playToEndScreen(false));
    const int zuzeRodi = reward()->getZuzerodi();
    ASSERT_GT(zuzeRodi, 0);

    server.script("AccountService.login", worldserver::Behaviour::Late);
    waitForWire = false;  // the frames go on while the log-in is held
    clickButton(*endScreen(), "Send Zuzerodi");
    ASSERT_TRUE(framesUntil([&] { return panel() != nullptr; }, 24));
    auto* form = panel();
    auto* panelFlow = flow()->standAloneGameCredentialsProxy.get();
    click(*form->userNameInput());
    type("tumlet");
    click(*form->passwordInput());
    type("secret");
    clickButton(*form, "Send");
    ASSERT_TRUE(framesUntil([&] { return callsOf("AccountService.login") == 1; }, 24 * 5)) << "no log-in went out";
    EXPECT_TRUE(panelFlow->isCallInProcess());
    const int limit = services::transportHTTPService::controller::TimeoutController::TIME_OUT + 48;
    ASSERT_TRUE(framesUntil([&] { return !panelFlow->isCallInProcess(); }, limit)) << "the log-in never ended";
    EXPECT_EQ(panel(), form) << "the panel stays for another try";
    EXPECT_FALSE(panelFlow->lastMessage().empty());
    EXPECT_EQ(callsOf("VozizidOruService.unload"), 0u);
    frames(6);
    saveFrame("login_timed_out.png");

    // The server answers again; the held reply, when it comes, changes nothing.
    server.script("AccountService.login", worldserver::Behaviour::Normal);
    server.release();
    waitForWire = true;
    frames(24);
    EXPECT_EQ(callsOf("VozizidOruService.unload"), 0u);
    click(*form->passwordInput());
    type("secret");
    clickButton(*form, "Send");
    ASSERT_TRUE(framesUntil([&] { return panel() == nullptr; }, 24 * 10)) << "the panel stayed";
    EXPECT_EQ(callsOf("VozizidOruService.unload"), 1u);
    EXPECT_EQ(server.zuzeRodiOf("tumlet"), zuzeRodi);
}

// --- the world server lost while the game runs ---------------------------

class ServerLost : public App {
protected:
    void earnAndClose() {
        clickButton(*startMenu(), "Play");
        ASSERT_TRUE(framesUntil([&] { return scene() && scene()->waitingForMove(); }, 24 * 10));
        ASSERT_TRUE(playUntil([&] { return reward()->getZuzerodi() > 0; }, 24 * 120)) << "no ZuzeRodi earned";
        tap(*scene()->hud()->closeButton());
        ASSERT_TRUE(framesUntil([&] { return endScreen() != nullptr; }, 24 * 10)) << "no end screen";
    }
    gameBase::views::GameEndView* end() const { return dynamic_cast<gameBase::views::GameEndView*>(endScreen()); }
    services::deviceDataService::IDeviceDataService* device() const {
        return game()->serviceAggregation()->deviceDataService();
    }
    void sendFromPanel(const std::string& password) {
        auto* form = panel();
        ASSERT_TRUE(form);
        click(*form->passwordInput());
        type(password);
        clickButton(*form, "Send");
    }
};

// The log-in goes out to a server that is gone: the failed call tells the
// device at once, so the panel speaks of the connection (a refused log-in
// still speaks of the account), the notes behind it say offline, and once
// the server is back the next probe brings Send back and the send credits
// the account once.
TEST_F(ServerLost, ALogInToAServerThatIsGoneSpeaksOfTheConnection) {
    ASSERT_NO_FATAL_FAILURE(startToMenu());
    ASSERT_NO_FATAL_FAILURE(earnAndClose());
    const int zuzeRodi = reward()->getZuzerodi();
    ASSERT_TRUE(device()->isNetworkAvailable());
    EXPECT_EQ(end()->connectionMsg2()->currentFrame(), 1) << "online";

    clickButton(*endScreen(), "Send Zuzerodi");
    ASSERT_TRUE(framesUntil([&] { return panel() != nullptr; }, 24));
    auto* panelFlow = flow()->standAloneGameCredentialsProxy.get();
    click(*panel()->userNameInput());
    type("tumlet");
    ASSERT_NO_FATAL_FAILURE(sendFromPanel("wrong"));
    ASSERT_TRUE(framesUntil([&] { return !panelFlow->isCallInProcess(); }, 24 * 5));
    EXPECT_EQ(panelFlow->lastMessage(), "Sorry, that account information is not correct.");

    server.stop();
    click(*panel()->passwordInput());
    for (int i = 0; i < 5; ++i) display->input().keyDown(platform::display::keys::BACKSPACE), frame();
    const int framesBefore = int(clock.frameCount());
    ASSERT_NO_FATAL_FAILURE(sendFromPanel("secret"));
    ASSERT_TRUE(framesUntil([&] { return !panelFlow->isCallInProcess(); }, 24 * 5)) << "the log-in never ended";
    EXPECT_LT(int(clock.frameCount()) - framesBefore, 24) << "known at once, not at a later probe";
    EXPECT_EQ(panelFlow->lastMessage(), "Sorry, a Wi-Fi or mobile connection is required.");
    EXPECT_FALSE(device()->isNetworkAvailable());
    EXPECT_EQ(panel()->connectionMsg2()->currentFrame(), 2) << "the panel's note says offline";
    EXPECT_EQ(end()->connectionMsg2()->currentFrame(), 2) << "so does the end screen's";
    saveFrame("login_server_gone.png");

    ASSERT_EQ(server.start(port), port);
    ASSERT_TRUE(framesUntil([&] { return device()->isNetworkAvailable(); }, 24 * 12)) << "the probe did not notice";
    frames(2);
    EXPECT_EQ(panelFlow->lastMessage(), "") << "the line asking for a connection outlived it";
    EXPECT_FALSE(panel()->messageText() && panel()->messageText()->visible());
    ASSERT_NO_FATAL_FAILURE(sendFromPanel("secret"));
    ASSERT_TRUE(framesUntil([&] { return panel() == nullptr; }, 24 * 10)) << "the panel stayed";
    EXPECT_EQ(flow()->endScreenProxy->lastMessage(), "Zuzerodi sent!");
    EXPECT_EQ(callsOf("VozizidOruService.unload"), 1u);
    EXPECT_EQ(server.zuzeRodiOf("tumlet"), zuzeRodi);
}

// A member logged in; the server goes away during the next game. The end
// screen's automatic send fails, and the end screen says offline at once
// and takes its send button away, instead of promising a send for the 10 s
// to the next probe.
TEST_F(ServerLost, TheAutomaticSendToAServerGoneMidGameTurnsTheNoteOfflineAtOnce) {
    ASSERT_NO_FATAL_FAILURE(startToMenu());
    ASSERT_NO_FATAL_FAILURE(earnAndClose());
    ASSERT_NO_FATAL_FAILURE(logInAndSend("tumlet", "secret", false));
    ASSERT_EQ(flow()->endScreenProxy->lastMessage(), "Zuzerodi sent!");
    clickButton(*endScreen(), "Replay");
    ASSERT_TRUE(framesUntil([&] { return startMenu() != nullptr; }, 24 * 5));

    clickButton(*startMenu(), "Play");
    ASSERT_TRUE(framesUntil([&] { return scene()->waitingForMove(); }, 24 * 10));
    ASSERT_TRUE(playUntil([&] { return reward()->getZuzerodi() > 0; }, 24 * 120));
    server.stop();  // mid-game
    tap(*scene()->hud()->closeButton());
    ASSERT_TRUE(framesUntil([&] { return endScreen() != nullptr; }, 24 * 10));
    ASSERT_TRUE(framesUntil([&] { return !flow()->endScreenProxy->lastMessage().empty(); }, 24 * 2))
        << "the automatic send did not end at once";
    EXPECT_EQ(flow()->endScreenProxy->lastMessage(), "Zuzerodi sending failed.");
    EXPECT_FALSE(device()->isNetworkAvailable());
    EXPECT_EQ(end()->connectionMsg2()->currentFrame(), 2) << "offline";
    EXPECT_EQ(end()->uiButtons().at(1)->stateType(), gameBase::componenets::BaseButton::DISABLED_STATE);
    EXPECT_GT(reward()->getZuzerodi(), 0) << "kept for a later send";
}

// The window made another size by its user while the game plays: the
// classic layer and the GPU scene are fitted by one scale and offset,
// centred, with bars of the scene's colour on two opposite sides at most;
// back at its first size the window shows exactly what it showed before;
// and the pointer lands where things are drawn at any size (atoms swapped,
// the HUD's close, the end screen's Replay).
TEST_F(App, AResizedWindowKeepsTheGameWholeCentredAndUnderThePointer) {
    ASSERT_NO_FATAL_FAILURE(startToMenu());
    clickButton(*startMenu(), "Play");
    ASSERT_TRUE(framesUntil([&] { return scene() && scene()->waitingForMove(); }, 24 * 10));
    frames(24);
    const auto before = display->captureFrame()->clone();
    // All taken between two frames: one moment of the game at every size.
    const struct {
        int width, height;
        const char* golden;
    } sizes[] = {{900, 800, "resized_900x800.png"}, {1500, 700, "resized_1500x700.png"}, {640, 400, "resized_640x400.png"}};
    for (const auto& size : sizes) {
        SCOPED_TRACE(size.golden);
        resizeWindow(size.width, size.height);
        const auto& layer = *display->layers().front();
        ASSERT_EQ(layer.stageWidth(), kWidth) << "the game keeps its first layout";
        const draw::Matrix fit = display->layerTransform(layer);
        const double scale = std::min(size.width / double(kWidth), size.height / double(kHeight));
        EXPECT_DOUBLE_EQ(fit.a, scale);
        EXPECT_DOUBLE_EQ(fit.d, scale);
        EXPECT_TRUE(fit.tx == 0 || fit.ty == 0) << "bars on two opposite sides at most";
        EXPECT_DOUBLE_EQ(fit.tx, (size.width - kWidth * scale) / 2);
        EXPECT_DOUBLE_EQ(fit.ty, (size.height - kHeight * scale) / 2);
        auto* classic = entry->game().get();
        EXPECT_DOUBLE_EQ(classic->scaleX(), fit.a) << "the classic layer at the scene's scale";
        EXPECT_DOUBLE_EQ(classic->scaleY(), fit.d);
        EXPECT_DOUBLE_EQ(classic->x(), fit.tx);
        EXPECT_DOUBLE_EQ(classic->y(), fit.ty);
        saveFrame(size.golden);
    }
    resizeWindow(kWidth, kHeight);
    EXPECT_TRUE(testsupport::compareFrames(*display->captureFrame(), *before, {}, "back at 1280 x 800"));

    resizeWindow(1500, 700);
    frames(2);
    const int score = reward()->getScore();
    ASSERT_TRUE(playOneMove());
    ASSERT_TRUE(framesUntil([&] { return reward()->getScore() > score; }, 24 * 5)) << "the swap was not made";
    resizeWindow(640, 400);
    ASSERT_TRUE(framesUntil([&] { return scene()->waitingForMove(); }, 24 * 10));
    tap(*scene()->hud()->closeButton());
    ASSERT_TRUE(framesUntil([&] { return endScreen() != nullptr; }, 24 * 10)) << "the HUD's close was not hit";
    frames(24);
    clickButton(*endScreen(), "Replay");
    ASSERT_TRUE(framesUntil([&] { return startMenu() != nullptr; }, 24 * 5)) << "Replay was not hit";
}
