#pragma once
#include <string>
#include <vector>

#include "subApplications/vozizidOru/enum/Constants.hpp"

namespace subApplications::vozizidOru::gameObjects {
class IBoard;
class Group;
class Node;
}  // namespace subApplications::vozizidOru::gameObjects

namespace subApplications::vozizidOru::controllers {

// The claim step of a turn: collects the special atoms of the found lines,
// marks the lines for removal, runs the chain reaction in waves, pays the
// points and turns the roots of lines of four or more into special atoms.
class BonusNodeController {
public:
    explicit BonusNodeController(gameObjects::IBoard* board);

    // The claim step; returns the strongest kind it formed.
    enum_::TurnKind claim(const std::vector<gameObjects::Group*>& lines);
    // The claim step with that kind's text: "BA", "UA" or empty.
    std::string searchForBonusesToClaimAndSetNewBonuses(const std::vector<gameObjects::Group*>& lines) {
        return enum_::textOf(claim(lines));
    }
    // Every cell index 0 to 63 free.
    void reset();
    void getRandomTiles(std::vector<gameObjects::Node*>& list, int count);
    void getAllSameColour(std::vector<gameObjects::Node*>& list, int colorIndex);
    void cleanup();

    int popCounter() const { return popCounter_; }
    const std::vector<int>& freeCells() const { return freeCells_; }

private:
    void chainReaction();

    gameObjects::IBoard* board_;
    int popCounter_ = 1;
    std::vector<int> freeCells_;
    std::vector<gameObjects::Node*> swept_, drawn_, bonusList_, unstableList_;
};

}  // namespace subApplications::vozizidOru::controllers
