#pragma once
#include <string>
#include <vector>

#include "platform/gpu/Mesh.hpp"
#include "subApplications/vozizidOru/characterBaseObjects/ChildSprite.hpp"

namespace subApplications::vozizidOru::gameObjects::gameView {

// Tumlet, who stands beside the board: idles clean or smudged, and plays
// one of 17 speeches with its recorded line on the game's occasions.
class TumletCharacter : public platform::gpu::Sprite {
public:
    static constexpr const char* ASSET = "dadareDprites.xml";
    static constexpr int SPEECH_FRAME = 7;
    static constexpr const char* NONE = "none";
    // The 19 animations by their position in the character file.
    static const std::vector<std::string>& animationNames();

    static TumletCharacter* instance;

    TumletCharacter();
    ~TumletCharacter() override;

    // The occasion code and time flag of callers change nothing.
    void playSpeech(const std::string& speechName, int occasion = 0, bool timeFlag = false);

    // Choosers: a speech name for an occasion (r is drawn anew, 0 to 99).
    // A finished turn: the bonus kind it formed ("BA", "UA") when there is
    // one, else its combo level.
    std::string valid(const std::string& bonusType, int comboLevel);
    std::string invalid();
    std::string timeAlmostUp();
    std::string noMovesLeft();
    std::string gameOver();
    std::string endLevel();
    static std::string validFor(const std::string& bonusType, int comboLevel, int r);
    static std::string invalidFor(int r);
    static std::string timeAlmostUpFor(int r);
    static std::string noMovesLeftFor(int r);
    static std::string gameOverFor(int r);

    void idle();
    void smudge();
    void idleCleanAgain();
    void cleanup();

    const std::string& currentSpeech() const { return speech_; }
    bool smudged() const { return smudged_; }
    const characterBaseObjects::ChildSpritePtr& container() const { return container_; }

private:
    static int draw();
    void build(int position);
    void tick(platform::events::Event&);
    void onContainerAdded(platform::events::Event&);
    void onRemoved(platform::events::Event&);

    characterBaseObjects::SpriteDescriptionPtr file_;
    characterBaseObjects::ChildSpritePtr container_;
    std::string speech_ = "idle_nosmudge";
    bool smudged_ = false, spoken_ = false, started_ = false, gone_ = false;
    int frame_ = 0;
    platform::events::Listener tick_, added_, removed_;
};

}  // namespace subApplications::vozizidOru::gameObjects::gameView
