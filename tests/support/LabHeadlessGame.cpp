/*
 * Plays a seeded game by asking for a hint, finding the neighbour to swap with, touching both
 * nodes and advancing the juggler until the engine is idle. The constructor wires reward, status,
 * board and optional listeners together before it creates the first level. Every turn feeds the
 * fingerprint in the report, so two runs with the same options can be compared by one number.
 * play() repeats playTurn(), which can also be called directly.
 */
#include "support/LabHeadlessGame.hpp"

#include "subApplications/vozizidOru/controllers/HintController.hpp"
#include "subApplications/vozizidOru/controllers/NodeController.hpp"
#include "subApplications/vozizidOru/events/CollapseEvent.hpp"
#include "subApplications/vozizidOru/events/FeedbackEvent.hpp"

namespace labtest {

namespace vo = subApplications::vozizidOru;
using vo::gameObjects::Node;

namespace {
// The counts leave out the node itself, so two equal neighbours on one axis make a line of three.
// One on the left and one on the right are enough; one on the left and one above are not.
bool lineThrough(const Node* n) {
    return n->getLeftCount() + n->getRightCount() >= 2 || n->getTopCount() + n->getBottomCount() >= 2;
}
}  // namespace

// Tries each neighbour by exchanging colours only, and puts them back before it returns, so the
// board is unchanged. The first neighbour that works wins, in the order left, right, top, bottom.
Node* lineMakingPartner(Node* moving) {
    if (!moving) return nullptr;
    for (Node* q : {moving->left(), moving->right(), moving->top(), moving->bottom()}) {
        if (!q) continue;
        const int c = moving->colorIndex();
        moving->setColorIndex(q->colorIndex());
        q->setColorIndex(c);
        const bool line = lineThrough(moving) || lineThrough(q);
        // The neighbour is restored first, while `moving` still holds its colour. With colours 2
        // and 5, `moving` is 5 during the trial: q gets 5 back, then `moving` gets 2.
        q->setColorIndex(moving->colorIndex());
        moving->setColorIndex(c);
        if (line) return q;
    }
    return nullptr;
}

HeadlessGame::HeadlessGame(Options options) : options_(options) {
    reward_ = std::make_shared<gameBase::rewardData::RewardData>();
    reward_->setZuzerodiRatio(0.005);
    status_ = std::make_shared<vo::enum_::StatusObject>(reward_.get());
    board_ = std::make_shared<vo::gameObjects::Board>(status_.get(),
                                                      std::make_shared<vo::utils::RandomStream>(options.seed));
    board_->setJuggler(&juggler_);
    // These are borrowed pointers, collected once and used for every later level; the board keeps
    // the nodes alive.
    for (auto& n : board_->nods()) nodes_.push_back(n.get());
    if (options_.record) {
        using vo::events::FeedbackEvent;
        auto feedback = [this](platform::events::Event& e) {
            record(e.type() + " " + static_cast<FeedbackEvent&>(e).text);
        };
        for (auto* t : {FeedbackEvent::PLAY_SOUND, FeedbackEvent::SHOW_BANNER, FeedbackEvent::INVALID_MOVE,
                        FeedbackEvent::SHOW_HIGHLIGHT, FeedbackEvent::HIDE_HIGHLIGHT})
            board_->addEventListener(t, feedback);
        auto turn = [this](platform::events::Event& e) {
            std::string s = e.type();
            if (e.type() == vo::events::CollapseEvent::COLLAPSE_COMPLETE)
                s += " " + static_cast<vo::events::CollapseEvent&>(e).bonusType();
            record(s);
        };
        for (auto* t : {vo::controllers::NodeController::START_SWAP_FOR_FOUND_GROUP,
                        vo::controllers::NodeController::SWAP_BACK_COMPLETE,
                        vo::events::CollapseEvent::COLLAPSE_COMPLETE})
            board_->nodeController()->addEventListener(t, turn);
    }
    // The listeners are already attached here, so events from creating the first level are
    // recorded too.
    board_->createLevel(levels_.incrementLevel(levelId_));
}

HeadlessGame::~HeadlessGame() {
    // The board was given a pointer to juggler_, so it is cleaned up while the juggler exists;
    // animations still left are purged afterwards.
    board_->cleanup();
    juggler_.purge();
}

void HeadlessGame::record(const std::string& line) {
    report_.events.push_back(line);
    fold(line);
}

// Each byte is XORed in and the result multiplied, wrapping at 64 bits, so the order of the texts
// matters. A fingerprint of 0 means nothing has been folded yet and selects the starting value.
void HeadlessGame::fold(const std::string& text) {
    uint64_t h = report_.fingerprint ? report_.fingerprint : 14695981039346656037ULL;
    for (unsigned char c : text) h = (h ^ c) * 1099511628211ULL;
    report_.fingerprint = h;
}

std::string HeadlessGame::boardText() const {
    std::string s;
    for (auto* n : nodes_) {
        s += n->colorIndex() < 0 ? '.' : "bgopurwy"[n->colorIndex()];
        s += n->kind() == Node::Kind::BonusFour ? '4' : n->kind() == Node::Kind::BonusFive ? '5' : ' ';
    }
    return s;
}

void HeadlessGame::settle() {
    auto* engine = board_->nodeController();
    // An idle engine gets no advance at all. The count bounds the loop, which also ends when the
    // engine is still busy after 100000 steps.
    for (int i = 0; i < 100000 && engine->busy(); ++i) juggler_.advanceTime(options_.step);
}

bool HeadlessGame::playTurn() {
    vo::controllers::HintController hints;
    Node* moving = hints.findHints(nodes_);
    if (!moving) {
        report_.outOfMoves = true;
        return false;
    }
    Node* partner = lineMakingPartner(moving);
    if (!partner) {
        report_.outOfMoves = true;
        return false;
    }
    status_->reset();
    board_->setEnabled(true);
    board_->touchBegan(moving);
    board_->touchBegan(partner);
    settle();
    ++report_.turns;
    if (status_->checkForNextLevel()) {
        // levelId_ counts from 0 and the report from 1: after the first rise levelId_ is 1 and
        // levelReached is 2.
        ++levelId_;
        board_->createLevel(levels_.incrementLevel(levelId_));
        report_.levelReached = levelId_ + 1;
        if (options_.record) record("LEVEL " + std::to_string(levelId_ + 1));
    }
    report_.score = reward_->getScore();
    // record() folds its line as well, so both branches change the fingerprint, but over different
    // text. Fingerprints are comparable only between runs with the same `record` setting.
    if (options_.record) record(boardText() + " " + std::to_string(report_.score));
    else fold(std::to_string(report_.score));
    return true;
}

GameReport HeadlessGame::play() {
    while (report_.turns < options_.maxTurns && playTurn()) {
    }
    report_.score = reward_->getScore();
    return report_;
}

}  // namespace labtest
