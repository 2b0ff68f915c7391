#pragma once
#include <memory>
#include <optional>
#include <utility>

#include "gameBase/ServiceAggregation.hpp"
#include "gameBase/rewardData/RewardData.hpp"
#include "platform/anim/Juggler.hpp"
#include "platform/display/FrameDriver.hpp"
#include "platform/screen/Display.hpp"
#include "platform/testing/ManualClock.hpp"
#include "subApplications/vozizidOru/Startup.hpp"
#include "subApplications/vozizidOru/VozizidOruGame.hpp"
#include "subApplications/vozizidOru/enum/StatusObject.hpp"
#include "support/LabAssets.hpp"

namespace subApplications::vozizidOru::gameObjects {
class Board;
class Node;
}  // namespace subApplications::vozizidOru::gameObjects

namespace testsupport {

// A swap that makes a line on the board, scanned row by row: the two atoms,
// or none when the board has no move.
std::optional<std::pair<subApplications::vozizidOru::gameObjects::Node*, subApplications::vozizidOru::gameObjects::Node*>>
findLineMove(subApplications::vozizidOru::gameObjects::Board& board);

// The lab game's scene on a GPU layer of a display, with the shipped art,
// a plain access point, reward data, the status object and the registry's
// slots, all on the manual clock. The scene is built once the layer has
// made its root (the constructor runs that far).
struct LabScene {
    // Nothing is drawn but the frames that are captured. Without `build`
    // the layer has not made its root yet (the loop has not run).
    LabScene(int width, int height, platform::screen::Backend backend = platform::screen::Backend::Null,
             std::optional<uint64_t> seed = 7, bool device = true, bool build = true);
    ~LabScene();
    LabScene(const LabScene&) = delete;
    LabScene& operator=(const LabScene&) = delete;

    subApplications::vozizidOru::VozizidOruGame& scene() { return *startup->scene(); }
    void frames(int n) { clock.runFrames(n); }
    // A swap that makes a line, as a tap on each atom; false when the board
    // has none.
    bool playOneMove();

    platform::testing::ManualClock clock;
    LabAssets assets;
    std::shared_ptr<gameBase::rewardData::RewardData> reward;
    std::unique_ptr<gameBase::ServiceAggregation> access;
    std::unique_ptr<subApplications::vozizidOru::enum_::StatusObject> status;
    std::unique_ptr<platform::screen::Display> display;
    std::unique_ptr<platform::display::FrameDriver> frameDriver;
    std::unique_ptr<platform::anim::AnimationDriver> animationDriver;
    std::unique_ptr<subApplications::vozizidOru::Startup> startup;
};

}  // namespace testsupport
