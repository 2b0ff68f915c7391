#pragma once
#include <memory>
#include <string>

#include "gameBase/views/ScreenView.hpp"

namespace platform::display {
class MovieClip;
}
namespace gameBase::interfaces {
class IEndScreenActions;
}

namespace gameBase::views {

// The parts the end screen takes out of its clip, and the handler of the
// app store message: destroy() lets go of them together, the handler
// coming off the message as it goes.
struct GameEndViewParts {
    platform::display::DisplayObjectPtr _bgClip;
    std::shared_ptr<platform::display::MovieClip> _piggyBank;
    std::shared_ptr<platform::display::MovieClip> _gameOverAnimation;
    std::shared_ptr<platform::display::DisplayObjectContainer> _scoreValues;
    std::shared_ptr<platform::display::MovieClip> _connectionMsg;
    std::shared_ptr<platform::display::MovieClip> _connectionMsg2;
    std::shared_ptr<platform::display::MovieClip> _zuzeRodiSentMessage;
    std::shared_ptr<platform::display::MovieClip> _downloadAppMessage;
    std::shared_ptr<platform::display::MovieClip> _bestScoreIcon;
    platform::display::DisplayObjectPtr _bonusLabel;
    std::shared_ptr<platform::display::TextField> _scoreTextField, _cashTextField, _bonusTextField;
    std::shared_ptr<platform::display::TextField> _scoreTextField2, _cashTextField2, _bonusTextField2;
    platform::events::HeldListener _appStoreClick;
};

// The end screen on the game base's clip "GameEndScreenWeb" (landscape) or
// "GameEndScreenMobile" (portrait): score, ZuzeRodi and bonus, the
// best-score icon, the piggy-bank and title animations, network notes and
// Replay with, stand-alone, "Send Zuzerodi" / "Switch Account" (in-world,
// "Arcade").
class GameEndView : public ScreenView, private GameEndViewParts {
public:
    // The gap, in the clip's units, between the companion-app link and the
    // network note below it when the two would overlap.
    static constexpr double NOTE_GAP = 4;

    GameEndView(interfaces::IEndScreenActions* controller,
                const platform::display::DisplayObjectPtr& screenAsset,
                ServiceAggregation* serviceAggregation);
    ~GameEndView() override;

    void updateButtonTextForStandaloneGame();
    void setStandaloneButtonState();
    // Does nothing on the end screen: the log-in panel shows its own note.
    void standaloneShowZuzerodiSentStatus(bool visible);
    void updateScore(int score);
    void updateZuzerodi(int zuzeRodi);
    void updateZuzerodiBonus(int bonusZuzerodi);
    void runPiggyBankAnimation();
    void runGameOverTitleAnimation();
    void stopAnimations();
    void showNetworkStatus();
    void showBestScoreIcon();
    void hideBestScoreIcon();
    void hideBonusZuzerodi();

    void setEnabled(bool value) override;
    void destroy() override;

    // For tests.
    const std::shared_ptr<platform::display::MovieClip>& piggyBank() const { return _piggyBank; }
    const std::shared_ptr<platform::display::MovieClip>& gameOverAnimation() const { return _gameOverAnimation; }
    const std::shared_ptr<platform::display::MovieClip>& bestScoreIcon() const { return _bestScoreIcon; }
    const std::shared_ptr<platform::display::MovieClip>& connectionMsg2() const { return _connectionMsg2; }
    const std::shared_ptr<platform::display::MovieClip>& downloadAppMessage() const { return _downloadAppMessage; }
    const std::shared_ptr<platform::display::TextField>& scoreTextField() const { return _scoreTextField; }
    const std::shared_ptr<platform::display::TextField>& cashTextField() const { return _cashTextField; }
    const std::shared_ptr<platform::display::TextField>& bonusTextField() const { return _bonusTextField; }
    const std::shared_ptr<platform::display::TextField>& bonusTextField2() const { return _bonusTextField2; }
    const platform::display::DisplayObjectPtr& bonusLabel() const { return _bonusLabel; }

private:
    static ScreenDescription describe(interfaces::IEndScreenActions* controller);
    void ripAssets();
    void initForStandalone();
    void onAppStoreClick(platform::events::Event& event);
    bool isStandalone() const;

    interfaces::IEndScreenActions* _endScreenController = nullptr;
    std::string _score, _zuzeRodi, _bonusZuzerodi;
};

}  // namespace gameBase::views
