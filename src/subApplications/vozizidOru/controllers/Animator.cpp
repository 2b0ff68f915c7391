/*
 * Builds the tweens for swaps and falls and hands them to the board's juggler, which runs them.
 * The nodes are put at their starting positions first, and completion callbacks then chain second
 * legs, clear selection, play sounds and dispatch the events that tell listeners a movement has
 * ended. A running count goes up as a tween is added and down as it completes, before any event
 * goes out, so a listener can read it to see whether other tweens are still under way.
 */
#include "subApplications/vozizidOru/controllers/Animator.hpp"

#include <cmath>

#include "platform/anim/Juggler.hpp"
#include "subApplications/vozizidOru/enum/Config.hpp"
#include "subApplications/vozizidOru/events/FeedbackEvent.hpp"
#include "subApplications/vozizidOru/gameObjects/IBoard.hpp"
#include "subApplications/vozizidOru/gameObjects/Node.hpp"

namespace subApplications::vozizidOru::controllers {

using gameObjects::Node;
using platform::anim::Tween;

void Animator::tweenTo(Node* node, double x, double y, double time, double delay, const char* easing,
                       std::function<void()> onComplete) {
    // shared_from_this needs the node to be owned by a shared_ptr already. The completion callback
    // captures this, so the animator must outlive its tweens.
    auto tween = std::make_shared<Tween>(node->shared_from_this(), time, easing);
    tween->animate(
        "x", x, [node] { return node->x(); }, [node](double v) { node->setX(v); });
    tween->animate(
        "y", y, [node] { return node->y(); }, [node](double v) { node->setY(v); });
    if (delay > 0) tween->setDelay(delay);
    ++running_;
    tween->onComplete = [this, done = std::move(onComplete)] {
        // Dropped before done runs, since done may start another tween or dispatch an event whose
        // listener reads the count.
        --running_;
        if (done) done();
    };
    board_->juggler().add(tween);
}

void Animator::swapNodes(Node* first, Node* second, bool found) {
    // Both cells are read before either node moves, because the found branch overwrites the
    // positions.
    const double x1 = std::trunc(first->x()), y1 = std::trunc(first->y());
    const double x2 = std::trunc(second->x()), y2 = std::trunc(second->y());
    first->setSelected(true);
    second->setSelected(true);
    if (found) {
        // With first at x = 0 and second at x = 50, first jumps to 50 and slides back to 0 while
        // second does the reverse; each node ends where it began.
        first->setX(x2);
        first->setY(y2);
        second->setX(x1);
        second->setY(y1);
        tweenTo(first, x1, y1, SWAP_TIME, 0, SWAP_EASING, [first] { first->setSelected(false); });
        // The event hangs on the second node's tween alone, so a swap yields one SWAP_COMPLETE,
        // not two.
        tweenTo(second, x2, y2, SWAP_TIME, 0, SWAP_EASING, [this, second] {
            second->setSelected(false);
            dispatchEvent(std::make_shared<platform::events::Event>(SWAP_COMPLETE));
        });
        return;
    }
    tweenTo(first, x2, y2, SWAP_TIME, 0, SWAP_EASING, [this, first, x1, y1] {
        tweenTo(first, x1, y1, SWAP_TIME, 0, SWAP_EASING, [first] { first->setSelected(false); });
    });
    // The sound and the feedback come at the turning point, after 0.3 s; the event follows when
    // the return leg ends, at 0.6 s.
    tweenTo(second, x1, y1, SWAP_TIME, 0, SWAP_EASING, [this, second, x2, y2] {
        board_->playSound(INVALID_SWAP_SOUND);
        board_->feedback(events::FeedbackEvent::INVALID_MOVE);
        tweenTo(second, x2, y2, SWAP_TIME, 0, SWAP_EASING, [this, second] {
            second->setSelected(false);
            dispatchEvent(std::make_shared<platform::events::Event>(SWAP_COMPLETE));
        });
    });
}

double Animator::fallTime(double startY, double endY) {
    // Each row adds 5 % to the base time: one row takes 0.4 × 1.05 = 0.42 s, five rows 0.4 × 1.25
    // = 0.5 s.
    return TIME_PER_TILE * (1 + 0.05 * (endY - startY) / enum_::Config::tileHeightPlusOffset);
}

double Animator::fallDelay(double startY, double endY, int order) { return fallTime(startY, endY) * order * 0.2; }

void Animator::addVerticalFall(Node* node, double startY, int order) {
    // The node's y must already be its landing place; it is read here before the next line moves
    // the node up to startY.
    const double endY = std::trunc(node->y());
    node->setY(startY);
    const double time = fallTime(startY, endY);
    auto tween = std::make_shared<Tween>(node->shared_from_this(), time, FALL_EASING);
    tween->animate(
        "y", endY, [node] { return node->y(); }, [node](double v) { node->setY(v); });
    // The same rule as fallDelay, so change both together. Order 0 starts at once; order 3 over
    // one row waits 0.42 × 3 × 0.2 = 0.252 s.
    const double delay = time * order * 0.2;
    if (delay > 0) tween->setDelay(delay);
    ++running_;
    tween->onComplete = [this] {
        --running_;
        board_->playSound("marble");
        dispatchEvent(std::make_shared<platform::events::Event>(FALLING_COMPLETE));
    };
    board_->juggler().add(tween);
}

}  // namespace subApplications::vozizidOru::controllers
