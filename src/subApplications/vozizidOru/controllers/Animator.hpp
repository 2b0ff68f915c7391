#pragma once
#include <string>

#include "platform/events/EventDispatcher.hpp"

namespace subApplications::vozizidOru::gameObjects {
class IBoard;
class Node;
}  // namespace subApplications::vozizidOru::gameObjects

namespace subApplications::vozizidOru::controllers {

// The swap and fall tweens of the turn engine, on the board's animation
// clock. Tweens move a Node's shown position (x, y); the view follows it.
class Animator : public platform::events::EventDispatcher {
public:
    static constexpr const char* SWAP_COMPLETE = "SWAP_COMPLETE";
    static constexpr const char* FALLING_COMPLETE = "FALLING_COMPLETE";
    static constexpr double SWAP_TIME = 0.3;
    static constexpr double TIME_PER_TILE = 0.4;
    static constexpr const char* SWAP_EASING = "easeOutSine";
    // The fall's easing (the rules name none).
    static constexpr const char* FALL_EASING = "easeInQuad";
    // The invalid swap's sound.
    static constexpr const char* INVALID_SWAP_SOUND = "quickBuzz";

    explicit Animator(gameObjects::IBoard* board) : board_(board) {}

    // Valid (found): the colours have changed places already; each view
    // starts at the other's cell and slides home in 0.3 s. Invalid: both go
    // to each other's cell and back, 0.3 s each way. "SWAP_COMPLETE" when
    // the second atom is home.
    void swapNodes(gameObjects::Node* first, gameObjects::Node* second, bool found);
    // One fall from startY to the atom's own y, after T × order × 0.2 s,
    // T = 0.4 × (1 + 0.05 × rows fallen); "FALLING_COMPLETE" on landing.
    void addVerticalFall(gameObjects::Node* node, double startY, int order);
    // The fall's time and delay by the rules above.
    static double fallTime(double startY, double endY);
    static double fallDelay(double startY, double endY, int order);

    int tweensRunning() const { return running_; }
    void cleanup() {}

private:
    void tweenTo(gameObjects::Node* node, double x, double y, double time, double delay, const char* easing,
                 std::function<void()> onComplete);

    gameObjects::IBoard* board_;
    int running_ = 0;
};

}  // namespace subApplications::vozizidOru::controllers
