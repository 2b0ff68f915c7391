/*
 * Fills a prepared board with the result of a level. The constructor builds the board and the
 * button once and loads the molecule descriptions; each displayData() then swaps the molecule,
 * writes the texts and restarts the button's fade. A press goes to the close handler. Missing
 * assets, button or callbacks are tolerated and their part is left out.
 */
#include "subApplications/vozizidOru/gameObjects/gameView/LevelBoard.hpp"

#include <algorithm>

#include "platform/anim/Tweening.hpp"
#include "platform/gpu/TextField.hpp"
#include "subApplications/vozizidOru/characterBaseObjects/Factory.hpp"
#include "subApplications/vozizidOru/resource/Assets.hpp"

namespace subApplications::vozizidOru::gameObjects::gameView {

using characterBaseObjects::Factory;

namespace {
// Searches depth first and returns the first text field of that name, or null. A child with the
// right name but another type does not end the search; its own children are still looked through.
platform::gpu::TextField* findField(platform::display::DisplayObjectContainer& c, const std::string& name) {
    for (auto& child : c.children()) {
        if (child->name() == name)
            if (auto* t = dynamic_cast<platform::gpu::TextField*>(child.get())) return t;
        if (auto* cc = dynamic_cast<platform::display::DisplayObjectContainer*>(child.get()))
            if (auto* t = findField(*cc, name)) return t;
    }
    return nullptr;
}
}  // namespace

LevelBoard::LevelBoard(BonusSource endLevelBonus, std::function<void()> closeHandler, const ButtonMaker& makeButton)
    : bonus_(std::move(endLevelBonus)), close_(std::move(closeHandler)) {
    triggered_ = platform::events::Listener::bind(this, &LevelBoard::onTriggered);
    board_ = Factory::createCharacterForXmlAssetName("levelBoardSprite.xml");
    if (board_) addChild(board_);
    auto* assets = resource::Assets::getInstance();
    auto doc = assets ? assets->getLoadedXML("levelMoleculesCollection.xml") : nullptr;
    if (doc && doc->root()) molecules_ = characterBaseObjects::SpriteDescription::fromXml(doc->root());
    button_ = makeButton ? makeButton() : nullptr;
    if (button_) {
        button_->setX(180);
        button_->setY(380);
        addChild(button_);
        button_->addEventListener(platform::gpu::Button::TRIGGERED, triggered_);
    }
    moleculeController_ = std::make_unique<MoleculeController>();
}

LevelBoard::~LevelBoard() { releaseButton(); }

// The button's fade stops and its handler comes off.
void LevelBoard::releaseButton() {
    if (button_) {
        platform::anim::Tweening::killTweensOf(button_.get());
        button_->removeEventListener(platform::gpu::Button::TRIGGERED, triggered_);
    }
}

void LevelBoard::showButton() {
    if (!button_) return;
    // An earlier fade must go first, or its completion would turn touches on while the new fade is
    // still running.
    platform::anim::Tweening::killTweensOf(button_.get());
    button_->setTouchable(false);
    button_->setAlpha(0);
    // The completion callback holds the button weakly, so it does not keep the button alive itself
    // and does nothing once the button is gone.
    std::weak_ptr<platform::gpu::Button> weak = button_;
    platform::anim::TweenVars vars;
    vars.properties = {{"alpha", 1}};
    vars.onComplete = [weak] {
        if (auto b = weak.lock()) b->setTouchable(true);
    };
    platform::anim::Tweening::to(button_, BUTTON_ARM_TIME, vars);
}

void LevelBoard::onTriggered(platform::events::Event&) {
    if (close_) close_();
}

void LevelBoard::setField(const std::string& name, const std::string& text) {
    if (!board_) return;
    if (auto* f = findField(*board_, name)) f->setText(text);
}

void LevelBoard::displayData(int n, bool) {
    // The previous level's molecule goes before the new one is chosen, so a level without a
    // molecule shows none.
    if (molecule_) {
        molecule_->cleanup();
        molecule_->removeFromParent();
        molecule_ = nullptr;
    }
    // Levels past the last molecule repeat it: level 25 becomes 21 and reads index 20. The range
    // test below also covers a number under 1 and a collection with fewer entries.
    int m = std::min(n, TOTAL_MOLECULES);
    if (m >= 1 && molecules_ && m <= int(molecules_->children().size())) {
        molecule_ = Factory::createCharacter(molecules_->children()[size_t(m - 1)], nullptr, nullptr,
                                             MOLECULE_SCALE_MODIFIER);
        addChild(molecule_);
    }
    setField("level_txt", "Level " + std::to_string(n) + " Complete");
    setField("bonusLabel_txt", "Level Bonus:");
    // Asking for the bonus also credits it, so it is called once for each showing and the result
    // is kept for the text.
    int bonus = bonus_ ? bonus_() : 0;
    setField("bonus_txt", std::to_string(bonus));
    showButton();
}

void LevelBoard::cleanup() {
    if (board_) board_->cleanup();
    if (molecule_) molecule_->cleanup();
    if (moleculeController_) moleculeController_->cleanup();
    moleculeController_.reset();
    // Runs before the children are removed, so no fade or press can reach the board after its
    // callbacks are cleared.
    releaseButton();
    bonus_ = nullptr;
    close_ = nullptr;
    removeChildren();
    board_ = molecule_ = nullptr;
}

}  // namespace subApplications::vozizidOru::gameObjects::gameView
