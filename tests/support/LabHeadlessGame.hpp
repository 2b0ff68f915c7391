#pragma once
// One seeded game of the lab board without a screen, played by a simple
// player that always takes the hint. The board's animation clock is
// advanced in steps of the caller's choosing: large steps collapse every
// animation, 1/24 s steps play them frame by frame; the order of events is
// the same either way.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/anim/Juggler.hpp"
#include "subApplications/vozizidOru/enum/Levels.hpp"
#include "subApplications/vozizidOru/enum/StatusObject.hpp"
#include "subApplications/vozizidOru/gameObjects/Board.hpp"

namespace labtest {

// The neighbour of `moving` whose swap with it makes a line of three (a
// hint names only the atom that moves); null when none does.
subApplications::vozizidOru::gameObjects::Node* lineMakingPartner(subApplications::vozizidOru::gameObjects::Node* moving);

struct GameReport {
    int score = 0;
    int levelReached = 1;
    int turns = 0;
    bool outOfMoves = false;
    uint64_t fingerprint = 0;
    std::vector<std::string> events;
};

class HeadlessGame {
public:
    struct Options {
        uint64_t seed = 1;
        int maxTurns = 200;
        double step = 10.0;  // seconds of animation clock per advance
        bool record = false;
    };

    explicit HeadlessGame(Options options);
    ~HeadlessGame();

    // Plays until no move is left or maxTurns turns were played.
    GameReport play();
    // One turn with the hint's swap; false when the board has no move.
    bool playTurn();
    // Runs the animation clock until the turn engine is idle.
    void settle();

    subApplications::vozizidOru::gameObjects::Board& board() { return *board_; }
    const GameReport& report() const { return report_; }
    // The board as 64 colour letters with a kind mark per cell.
    std::string boardText() const;

private:
    void record(const std::string& line);
    void fold(const std::string& text);

    Options options_;
    platform::anim::Juggler juggler_;
    std::shared_ptr<gameBase::rewardData::RewardData> reward_;
    std::shared_ptr<subApplications::vozizidOru::enum_::StatusObject> status_;
    subApplications::vozizidOru::enum_::Levels levels_;
    std::shared_ptr<subApplications::vozizidOru::gameObjects::Board> board_;
    std::vector<subApplications::vozizidOru::gameObjects::Node*> nodes_;
    int levelId_ = 0;
    GameReport report_;
};

}  // namespace labtest
