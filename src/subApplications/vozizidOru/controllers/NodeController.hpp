#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/events/EventDispatcher.hpp"
#include "subApplications/vozizidOru/controllers/Animator.hpp"
#include "subApplications/vozizidOru/controllers/BonusNodeController.hpp"
#include "subApplications/vozizidOru/enum/Constants.hpp"
#include "subApplications/vozizidOru/gameObjects/Group.hpp"

namespace subApplications::vozizidOru::controllers {

// The turn engine: accepts a swap only when it makes a line, animates it,
// removes the lines' atoms, lets atoms fall and refill, repeats while lines
// form and reports the end of the turn with its special kind. Counts the
// animations in flight instead of locking.
class NodeController : public platform::events::EventDispatcher {
public:
    static constexpr const char* START_SWAP_FOR_FOUND_GROUP = "START_SWAP_FOR_FOUND_GROUP";
    static constexpr const char* SWAP_BACK_COMPLETE = "SWAP_BACK_COMPLETE";

    explicit NodeController(gameObjects::IBoard* board);
    ~NodeController() override;

    // The swap request; true when it makes a line. Refused (false, nothing
    // changed) while a swap or a fall is under way.
    bool switchSpots(gameObjects::Node* first, gameObjects::Node* second);
    void resetAllVisited();
    void cleanup();

    bool swapping() const { return swapping_; }
    bool falling() const { return falling_; }
    // Fall tweens not yet landed; removal animations not yet over.
    int atomsFalling() const { return atomsFalling_; }
    int atomsBeingRemoved() const { return atomsRemoving_; }
    // Animations the turn waits for.
    int outstandingAnimations() const { return atomsFalling_ + atomsRemoving_ + (swapping_ ? 1 : 0); }
    // A turn is under way (from an accepted request to its last event).
    bool busy() const { return busy_; }
    // The strongest special kind the turn formed so far.
    enum_::TurnKind turnKind() const { return turnKind_; }
    const std::vector<gameObjects::Group*>& foundLines() const { return found_; }
    BonusNodeController& bonusController() { return *bonus_; }
    Animator& animator() { return *animator_; }

    // The line search over a set of atoms (in order); true when a line of
    // three or more was kept.
    bool search(const std::vector<gameObjects::Node*>& set);
    // Merges a kind into the turn kind (bonus beats unstable beats none);
    // the second form on the kinds' texts ("BA", "UA", "").
    static enum_::TurnKind mergeKind(enum_::TurnKind into, enum_::TurnKind kind) { return kind > into ? kind : into; }
    static void mergeKind(std::string& into, const std::string& kind);

private:
    void onSwapComplete(platform::events::Event&);
    void onFallingComplete(platform::events::Event&);
    void onExplodeComplete(platform::events::Event&);
    void claimAndRemove();
    void startRemoval();
    void startFalls();
    void releaseLines();
    gameObjects::Group* takeLine();
    void tryLine(gameObjects::Node* node, bool horizontal);

    gameObjects::IBoard* board_;
    std::unique_ptr<BonusNodeController> bonus_;
    std::shared_ptr<Animator> animator_;
    bool swapping_ = false, falling_ = false, busy_ = false;
    int atomsFalling_ = 0, atomsRemoving_ = 0;
    enum_::TurnKind turnKind_ = enum_::TurnKind::None;
    std::vector<gameObjects::Node*> searchSet_;
    std::vector<std::unique_ptr<gameObjects::Group>> lines_;
    std::vector<gameObjects::Group*> pool_;
    std::vector<gameObjects::Group*> found_;
    std::vector<gameObjects::Node*> allNodes_;
};

}  // namespace subApplications::vozizidOru::controllers
