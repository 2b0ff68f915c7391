#pragma once
#include <functional>

#include "platform/gpu/Button.hpp"
#include "platform/gpu/Mesh.hpp"
#include "subApplications/vozizidOru/characterBaseObjects/ChildSprite.hpp"

namespace subApplications::vozizidOru::enumerations {
class StatusObject;
}

namespace subApplications::vozizidOru::gameObjects::gameView {

// A touch-drag aid for a molecule's atom pictures; the board makes one and
// never hands it a molecule.
class MoleculeController {
public:
    void cleanup() {}
};

// The board between two levels: "Level <n> Complete", the level bonus, the
// molecule of the completed level and the "NEXT LEVEL" button.
class LevelBoard : public platform::gpu::Sprite {
public:
    static constexpr double MOLECULE_SCALE_MODIFIER = 1.545;
    static constexpr const char* BUTTON_LABEL = "NEXT LEVEL";
    static constexpr int TOTAL_MOLECULES = 21;
    // The button lies over the board's bottom-right cells: at each showing
    // it fades in over this time (seconds, on the animation clock) and takes
    // touches only once it is fully shown, so a tap meant for the board as
    // the level ends does not start the next level unseen.
    static constexpr double BUTTON_ARM_TIME = 0.5;

    // The bonus of the completed level, credited as it is asked for.
    using BonusSource = std::function<int()>;
    // Makes the "NEXT LEVEL" button (the game gives the game base's button
    // factory); no button without one.
    using ButtonMaker = std::function<std::shared_ptr<platform::gpu::Button>()>;
    LevelBoard(BonusSource endLevelBonus, std::function<void()> closeHandler, const ButtonMaker& makeButton = nullptr);
    ~LevelBoard() override;

    // levelId: the number of the level just completed, from 1.
    void displayData(int levelId, bool won = false);
    void cleanup();

    const characterBaseObjects::ChildSpritePtr& board() const { return board_; }
    const characterBaseObjects::ChildSpritePtr& molecule() const { return molecule_; }
    const std::shared_ptr<platform::gpu::Button>& button() const { return button_; }
    // Whether the button takes touches (it has finished appearing).
    bool buttonArmed() const { return button_ && button_->touchable(); }

private:
    void onTriggered(platform::events::Event&);
    void showButton();
    void releaseButton();
    void setField(const std::string& name, const std::string& text);

    BonusSource bonus_;
    std::function<void()> close_;
    characterBaseObjects::ChildSpritePtr board_, molecule_;
    characterBaseObjects::SpriteDescriptionPtr molecules_;
    std::shared_ptr<platform::gpu::Button> button_;
    std::unique_ptr<MoleculeController> moleculeController_;
    platform::events::Listener triggered_;
};

}  // namespace subApplications::vozizidOru::gameObjects::gameView
