/*
 * Puts the lab game's scene together without the rest of the app, drives it with moves and takes
 * it down again. The constructor first clears process-wide state, then makes the reward data,
 * status object, display and drivers, and passes them to the startup object, whose posted work
 * builds the scene. The registry's slots hold raw pointers into members of the fixture, so the
 * destructor clears them before those members go. Moves are found by trying colour swaps on the
 * live board and are then played as touches.
 */
#include "support/LabScene.hpp"

#include "gameBase/assets/SoundScheduler.hpp"
#include "gameBase/dispatcher/Dispatcher.hpp"
#include "gameBase/rewardData/TimerHandler.hpp"
#include "platform/anim/Juggler.hpp"
#include "services/fontService/FontService.hpp"
#include "subApplications/vozizidOru/ServiceUtilityAccessor.hpp"
#include "subApplications/vozizidOru/characterBaseObjects/Factory.hpp"
#include "subApplications/vozizidOru/gameObjects/Board.hpp"

namespace testsupport {

using namespace subApplications::vozizidOru;
using namespace platform;

LabScene::LabScene(int width, int height, screen::Backend backend, std::optional<uint64_t> seed, bool device,
                   bool build) {
    // Both resets act on static state, so leftovers of an earlier scene are dropped before this
    // one fills the slots.
    gameBase::assets::SoundScheduler::resetForTests();
    ServiceUtilityAccessor::resetForTests();
    services::fontService::FontService::registerEmbeddedFonts();  // the brand faces, as at start-up
    assets.loadShipped();
    reward = std::make_shared<gameBase::rewardData::RewardData>();
    reward->setZuzerodiRatio(0.005);
    access = std::make_unique<gameBase::ServiceAggregation>(nullptr, nullptr, "vozizid-oru", 1025, "1.0.0",
                                                             "/vozizid-oru/1025/");
    access->setRewardData(reward);
    status = std::make_unique<enum_::StatusObject>(reward.get());
    ServiceUtilityAccessor::STATUS_OBJECT = status.get();
    ServiceUtilityAccessor::TIMER_DISPLAY = reward->getTimerHandler().get();
    screen::DisplayOptions o;
    o.width = width;
    o.height = height;
    o.backend = backend;
    o.installFrameHooks = false;
    display = std::make_unique<screen::Display>(o);
    {
        frameDriver = std::make_unique<display::FrameDriver>();
        animationDriver = std::make_unique<anim::AnimationDriver>();
    }
    status->setCountDown(ServiceUtilityAccessor::TIMER_DISPLAY);
    // The board plays a bonus blast by the desktop's rule: the scene alone
    // has no device service to ask. A device shows the scene's own HUD.
    SceneSetup setup;
    setup.status = status.get();
    setup.seed = seed;
    setup.hasTopToolBar = !device;
    setup.rewardData = reward;
    startup = std::make_unique<Startup>(display->stage().get(), nullptr, reward.get(), width, height, setup);
    if (build) clock.runPosted();  // the layer makes its root; the scene is built
}

LabScene::~LabScene() {
    // The startup object goes first, because it was given raw pointers to the stage, the reward
    // data and the status object.
    startup.reset();
    assets.cleanup();
    animationDriver.reset();
    frameDriver.reset();
    display.reset();
    // The default juggler is shared and outlives the fixture, so its remaining animations must not
    // reach the next scene.
    anim::defaultJuggler().purge();
    gameBase::dispatcher::Dispatcher::cleanup();
    ServiceUtilityAccessor::resetForTests();
    gameBase::assets::SoundScheduler::resetForTests();
}

// Pairs each atom with its right and lower neighbours only, which covers every adjacent pair once.
std::optional<std::pair<gameObjects::Node*, gameObjects::Node*>> findLineMove(gameObjects::Board& board) {
    // Counts start at 1 for the cell itself: two equal atoms to its left and none to its right
    // give h = 3. The cell must hold a node, since n is used unchecked.
    auto runs = [&](int c, int r) {
        auto* n = board.getNodeAt(c, r);
        int color = n->colorIndex();
        auto same = [&](int cc, int rr) {
            // A missing node ends a run; the loops rely on this at the board's edges.
            auto* m = board.getNodeAt(cc, rr);
            return m && m->colorIndex() == color;
        };
        int h = 1, v = 1;
        for (int i = c - 1; same(i, r); --i) ++h;
        for (int i = c + 1; same(i, r); ++i) ++h;
        for (int i = r - 1; same(c, i); --i) ++v;
        for (int i = r + 1; same(c, i); ++i) ++v;
        return h >= 3 || v >= 3;
    };
    for (int r = 0; r < 8; ++r) {
        for (int c = 0; c < 8; ++c) {
            for (auto [dc, dr] : {std::pair{1, 0}, std::pair{0, 1}}) {
                auto* a = board.getNodeAt(c, r);
                auto* b = board.getNodeAt(c + dc, r + dr);
                if (!a || !b || a->colorIndex() == b->colorIndex()) continue;
                int ca = a->colorIndex(), cb = b->colorIndex();
                a->setColorIndex(cb), b->setColorIndex(ca);
                // Either atom may complete a line in its new place, so both cells are checked.
                bool ok = runs(c, r) || runs(c + dc, r + dr);
                // The colours go back before the result is used, so a search leaves the board as
                // it was.
                a->setColorIndex(ca), b->setColorIndex(cb);
                if (ok) return std::pair{a, b};
            }
        }
    }
    return std::nullopt;
}

// A missing or disabled board also gives false, so false alone does not mean that no move is left.
bool LabScene::playOneMove() {
    auto* board = scene().board();
    if (!board || !board->enabled()) return false;
    auto move = findLineMove(*board);
    if (!move) return false;
    board->touchBegan(move->first);
    board->touchBegan(move->second);
    return true;
}

}  // namespace testsupport
