#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/anim/Juggler.hpp"
#include "subApplications/vozizidOru/gameStates/Level.hpp"
#include "subApplications/vozizidOru/utils/RandomStream.hpp"

namespace subApplications::vozizidOru::enum_ {
class StatusObject;
}

namespace subApplications::vozizidOru::gameObjects {

class Node;

// The board as its cells and the turn engine see it: the cells, the level,
// the status object, the game stream, the animation clock and what the
// scene should show or play. Board is the one implementation.
class IBoard {
public:
    virtual ~IBoard() = default;

    virtual Node* getNodeAt(int column, int row) const = 0;
    virtual const std::vector<std::shared_ptr<Node>>& nods() const = 0;
    virtual Node* node(int index) const = 0;
    virtual const gameStates::LevelPtr& level() const = 0;
    virtual enum_::StatusObject* statusObject() const = 0;
    virtual int rows() const = 0;
    virtual int columns() const = 0;
    virtual int total() const = 0;
    // A colour of the level, never currentColorIndex when it is in the list.
    virtual void setNodeRandomColorIndex(Node* node, int currentColorIndex = -1) = 0;

    // Whether the scene runs on a device; the frames of an explosion played
    // without a view.
    virtual bool onDevice() const = 0;
    virtual int explodeFrames() const = 0;

    virtual utils::RandomStream& random() = 0;
    virtual platform::anim::Juggler& juggler() const = 0;

    // Sends a FeedbackEvent "PLAY_SOUND" (only when someone listens).
    virtual void playSound(const char* id) = 0;
    // Sends a FeedbackEvent "SHOW_BANNER" with its pop-in and display times.
    virtual void showBanner(const std::string& text, double animationTime = 0.5, double displayTime = 0.5) = 0;
    // Sends a FeedbackEvent of that type without payload.
    virtual void feedback(const char* type) = 0;
};

}  // namespace subApplications::vozizidOru::gameObjects
