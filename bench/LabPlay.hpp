#pragma once
// One frame of the lab game as the benchmarks play it: a move as soon as
// the board waits for one, a new game begun when one ends.
#include "subApplications/vozizidOru/controllers/NodeController.hpp"
#include "subApplications/vozizidOru/gameObjects/Board.hpp"
#include "subApplications/vozizidOru/gameObjects/gameView/LevelBoard.hpp"
#include "support/LabScene.hpp"

namespace benchlab {

inline void playFrame(testsupport::LabScene& s) {
    auto& scene = s.scene();
    if (scene.waitingForMove() && !s.playOneMove()) scene.replay();
    if (!scene.board()->enabled() && !scene.waitingForMove() &&
        scene.board()->nodeController()->outstandingAnimations() == 0 && scene.levelBoard() &&
        scene.levelBoard()->parent())
        scene.removeLevelBoard();
    s.frames(1);
}

}  // namespace benchlab
