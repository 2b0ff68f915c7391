/*
 * Runs the end screen: it finds the named parts of a supplied clip, fills in score, money and
 * bonus, and plays the title, piggy bank and best score animations. Button clicks go straight to
 * the controller through handlers made in describe, and the app link goes through onAppStoreClick.
 * Stand-alone and in-world games differ in the second button, the network note and the link. Parts
 * absent from the clip stay null, so an asset may leave some out. After destroy the view no longer
 * forwards link clicks.
 */
#include "gameBase/views/GameEndView.hpp"

#include "gameBase/ServiceAggregation.hpp"
#include "gameBase/componenets/TextButton.hpp"
#include "gameBase/config/GameFrameworkConfig.hpp"
#include "gameBase/interfaces/IScreenActions.hpp"
#include "gameBase/enum/Constants.hpp"
#include "gameBase/rewardData/RewardData.hpp"
#include "platform/display/Events.hpp"
#include "platform/display/MovieClip.hpp"
#include "services/deviceDataService/IDeviceDataService.hpp"
#include "services/styleService/interfaces/IStyleService.hpp"
#include "services/styleService/interfaces/ITextStyler.hpp"

namespace gameBase::views {

using platform::display::DisplayObjectContainer;
using platform::display::MovieClip;
using platform::display::TextField;
using Constants = enums::Constants;

// describe receives the controller as an argument because the base class is built before
// _endScreenController is set. In the body ripAssets has to run first, as the later steps work on
// the parts it finds. showNetworkStatus comes after initForStandalone, which hides and places the
// notes that it may then show.
GameEndView::GameEndView(interfaces::IEndScreenActions* controller,
                         const platform::display::DisplayObjectPtr& screenAsset, ServiceAggregation* serviceAggregation)
    : ScreenView(controller, screenAsset, serviceAggregation, describe(controller)), _endScreenController(controller) {
    ripAssets();
    createLayout();
    initForStandalone();
    hideBonusZuzerodi();
    showNetworkStatus();
    if (serviceAggregation) serviceAggregation->loadInterstitialAd();
}

// Replay (blue) and, stand-alone, Send Zuzerodi, else Arcade; side by side
// on a landscape screen, higher above the bottom than the base's; its
// scale ratio is the larger screen-to-clip ratio.
ScreenDescription GameEndView::describe(interfaces::IEndScreenActions* c) {
    ScreenDescription d;
    d.bottomOffsetScale = END_SCREEN_BOTTOM_OFFSET_SCALE_ADJUSTMENT;
    d.rowInLandscape = true;
    d.largerScaleRatio = true;
    // The order of these entries fixes the button indices: Replay is 0 and the second button is 1,
    // the index used when its label or enabled state changes. The handlers hold the controller
    // pointer itself, not the view, so clearing _endScreenController in destroy does not reach
    // them; the controller must outlive the buttons.
    d.buttons.push_back({"Replay",
                         [c](platform::events::Event& e) {
                             if (c) c->replayClickHandler(e);
                         },
                         true});
    if (config::GameFrameworkConfig::isStandalone())
        d.buttons.push_back({"Send Zuzerodi", [c](platform::events::Event& e) {
                                 if (c) c->sendZuzerodiClickHandler(e);
                             }});
    else
        d.buttons.push_back({"Arcade", [c](platform::events::Event& e) {
                                 if (c) c->arcadeClickHandler(e);
                             }});
    return d;
}

GameEndView::~GameEndView() = default;

bool GameEndView::isStandalone() const { return config::GameFrameworkConfig::isStandalone(); }

// Looks up the parts by instance name, so renaming one in the asset leaves its pointer null and
// its feature off without an error. The numbers are searched for inside "scoreValues", and without
// that container none of them is shown.
void GameEndView::ripAssets() {
    auto* clip = screenAsset().get();
    _connectionMsg2 = childAs<MovieClip>(clip, "connectionMsg2");
    _zuzeRodiSentMessage = childAs<MovieClip>(clip, "zuzeRodiSentMessage");
    _downloadAppMessage = childAs<MovieClip>(clip, "downloadAppMessage");
    setVisible(_connectionMsg2.get(), false);
    setVisible(_zuzeRodiSentMessage.get(), false);

    _bgClip = clip ? clip->getChildByName("background") : nullptr;
    _gameOverAnimation = childAs<MovieClip>(clip, "gameOverAnimation");
    // Holds the title still until runGameOverTitleAnimation starts it.
    if (_gameOverAnimation) _gameOverAnimation->stop();
    _connectionMsg = childAs<MovieClip>(clip, "connectionMsg");
    _piggyBank = childAs<MovieClip>(clip, "PiggyBank");
    _scoreValues = childAs<DisplayObjectContainer>(clip, "scoreValues");
    auto* values = _scoreValues.get();
    _bonusLabel = values ? values->getChildByName("bonusLabel") : nullptr;
    _scoreTextField = childAs<TextField>(values, "score");
    _cashTextField = childAs<TextField>(values, "cash");
    _bonusTextField = childAs<TextField>(values, "bonus");
    _scoreTextField2 = childAs<TextField>(values, "score2");
    _cashTextField2 = childAs<TextField>(values, "cash2");
    _bonusTextField2 = childAs<TextField>(values, "bonus2");
    _bestScoreIcon = childAs<MovieClip>(values, "bestScoreIcon");
    // The icon may sit among the score values or, under another name, directly in the screen clip;
    // the first place wins.
    if (!_bestScoreIcon) _bestScoreIcon = childAs<MovieClip>(clip, "bestScore");

    auto* style = serviceAggregation() ? serviceAggregation()->styleService() : nullptr;
    if (auto* styler = style ? style->textStyler() : nullptr) {
        for (auto* field : {_scoreTextField.get(), _cashTextField.get(), _bonusTextField.get(), _scoreTextField2.get(),
                            _cashTextField2.get(), _bonusTextField2.get()})
            if (field) styler->formatTextField(*field);
    }
    if (_bestScoreIcon) _bestScoreIcon->setVisible(false);
    if (_piggyBank) {
        auto* piggy = _piggyBank.get();
        // Frame scripts count from 0 while gotoAndStop counts from 1, so totalFrames() - 1 is the
        // last frame: with 20 frames the script sits at 19. The piggy bank then returns to its
        // first frame, whereas the title below stays on its last. The script holds a plain pointer
        // because a shared one, kept by the clip itself, would keep the clip alive for good.
        _piggyBank->addFrameScript(_piggyBank->totalFrames() - 1, [piggy] { piggy->gotoAndStop(1); });
    }
    if (_gameOverAnimation) {
        auto* title = _gameOverAnimation.get();
        _gameOverAnimation->addFrameScript(_gameOverAnimation->totalFrames() - 1, [title] { title->stop(); });
    }
}

void GameEndView::initForStandalone() {
    setVisible(_zuzeRodiSentMessage.get(), false);
    // The link to the world's app is the stand-alone app's: inside the
    // world the member is in it already. The view lets it be.
    if (!isStandalone() && _downloadAppMessage) {
        setVisible(_downloadAppMessage.get(), false);
        // Dropping the pointer as well as hiding the clip makes the placement and click steps
        // below pass it over.
        _downloadAppMessage.reset();
    }
    if (isStandalone()) setVisible(_connectionMsg.get(), false);
    // Alignment comes before the overlap test, which compares the places the parts really take on
    // the screen.
    alignToScreen(_connectionMsg2.get(), Constants::BOTTOM, Constants::LEFT);
    alignToScreen(_zuzeRodiSentMessage.get(), Constants::BOTTOM, Constants::CENTER);
    alignToScreen(_downloadAppMessage.get(), Constants::BOTTOM, Constants::CENTER);
    // Both stand on the screen's bottom edge: where the link would cover
    // or touch the network note in either of its looks (online, offline),
    // it stands on top of the note instead.
    if (_downloadAppMessage && _connectionMsg2 && screenAsset()) {
        auto link = _downloadAppMessage->getBounds(screenAsset().get());
        platform::draw::Rectangle note;
        // The note's frames can differ in size, so it is stepped through all of them and their
        // bounds are joined. The frame it showed is put back afterwards.
        int shown = _connectionMsg2->currentFrame();
        for (int frame = 1; frame <= _connectionMsg2->totalFrames(); ++frame) {
            _connectionMsg2->gotoAndStop(frame);
            note = note.united(_connectionMsg2->getBounds(screenAsset().get()));
        }
        _connectionMsg2->gotoAndStop(shown);
        // Widened by NOTE_GAP on both sides, so a link that stands closer to the note than the gap
        // counts as overlapping too.
        platform::draw::Rectangle beside{link.x - NOTE_GAP, link.y, link.width + 2 * NOTE_GAP, link.height};
        // The link rises by the depth of the overlap plus the gap. With its bottom at 600 and the
        // note's top at 570 it moves up 30 + NOTE_GAP, which leaves its bottom NOTE_GAP above the
        // note.
        if (!beside.intersection(note).isEmpty())
            _downloadAppMessage->setY(_downloadAppMessage->y() - (link.bottom() - note.y) - NOTE_GAP);
    }
    if (_downloadAppMessage) {
        _downloadAppMessage->buttonMode = true;
        _appStoreClick = {_downloadAppMessage, platform::display::MouseEvent::CLICK,
                          [this](platform::events::Event& e) { onAppStoreClick(e); }, true};
    }
}

void GameEndView::onAppStoreClick(platform::events::Event& event) {
    if (_endScreenController) _endScreenController->onClickAppStore(event);
}

// Refreshes the second button after a login or reward change. In-world games keep their label and
// state, but the sent message is hidden in both cases.
void GameEndView::updateButtonTextForStandaloneGame() {
    if (isStandalone()) {
        bool loggedIn = serviceAggregation() && serviceAggregation()->loggedIn();
        setButtonLabelForIndex(1, loggedIn ? "Switch Account" : "Send Zuzerodi");
        setStandaloneButtonState();
    }
    setVisible(_zuzeRodiSentMessage.get(), false);
}

void GameEndView::setStandaloneButtonState() {
    auto* device = serviceAggregation() ? serviceAggregation()->deviceDataService() : nullptr;
    auto reward = serviceAggregation() ? serviceAggregation()->rewardData() : nullptr;
    // All the conditions must hold: a device service, a network, reward data and an amount above
    // 0. A missing service therefore disables the button.
    bool enabled = device && device->isNetworkAvailable() && reward && reward->getZuzerodi() > 0;
    setButtonEnabledByIndex(1, enabled);
}

void GameEndView::standaloneShowZuzerodiSentStatus(bool) {}

namespace {
// Each number can appear in two fields, such as "score" and "score2"; both get the same text and
// either may be missing.
void showNumber(const std::shared_ptr<TextField>& a, const std::shared_ptr<TextField>& b, const std::string& text) {
    if (a) a->setText(text);
    if (b) b->setText(text);
}
}  // namespace

void GameEndView::updateScore(int score) {
    _score = std::to_string(score);
    showNumber(_scoreTextField, _scoreTextField2, _score);
}

void GameEndView::updateZuzerodi(int zuzeRodi) {
    _zuzeRodi = std::to_string(zuzeRodi);
    showNumber(_cashTextField, _cashTextField2, _zuzeRodi);
}

void GameEndView::updateZuzerodiBonus(int bonusZuzerodi) {
    _bonusZuzerodi = std::to_string(bonusZuzerodi);
    // A bonus of 0 hides the label and both fields instead of showing "0". Any other value has to
    // make them visible again, since the constructor and an earlier 0 leave them hidden.
    if (_bonusZuzerodi == "0") {
        hideBonusZuzerodi();
        return;
    }
    setVisible(_bonusLabel.get(), true);
    setVisibleAndText(_bonusTextField.get(), true, _bonusZuzerodi);
    setVisibleAndText(_bonusTextField2.get(), true, _bonusZuzerodi);
}

void GameEndView::hideBonusZuzerodi() {
    setVisible(_bonusLabel.get(), false);
    setVisible(_bonusTextField.get(), false);
    setVisible(_bonusTextField2.get(), false);
}

void GameEndView::runPiggyBankAnimation() {
    if (_piggyBank) _piggyBank->gotoAndPlay(1);
}

void GameEndView::runGameOverTitleAnimation() {
    if (_gameOverAnimation) _gameOverAnimation->gotoAndPlay(1);
}

// Rewinds the title only; the piggy bank ends by itself through the script on its last frame.
void GameEndView::stopAnimations() {
    if (_gameOverAnimation) _gameOverAnimation->gotoAndStop(1);
}

void GameEndView::showBestScoreIcon() {
    if (!_bestScoreIcon) return;
    _bestScoreIcon->setVisible(true);
    _bestScoreIcon->gotoAndPlay(1);
}

// Rewinds as well as hides, so the icon does not go on playing unseen.
void GameEndView::hideBestScoreIcon() {
    if (!_bestScoreIcon) return;
    _bestScoreIcon->setVisible(false);
    _bestScoreIcon->gotoAndStop(1);
}

// Starts by hiding both notes, so it can be called again whenever the network changes. Off a
// device, or without a device service, they stay hidden.
void GameEndView::showNetworkStatus() {
    setVisible(_connectionMsg.get(), false);
    setVisible(_connectionMsg2.get(), false);
    auto* device = serviceAggregation() ? serviceAggregation()->deviceDataService() : nullptr;
    if (!device || !device->isDevice()) return;
    bool network = device->isNetworkAvailable();
    if (!isStandalone()) {
        // The in-world note is framed and placed but, as in the world
        // client, left hidden.
        if (_connectionMsg) {
            // This clip is addressed by the frame labels "true" and "false", while the stand-alone
            // note below uses frame numbers, 1 for online and 2 for offline.
            _connectionMsg->gotoAndStop(network ? "true" : "false");
            _connectionMsg->setScale(scaleRatio());
            _connectionMsg->setX(screenWidth() * 0.5);
            _connectionMsg->setY(screenHeight());
            addChild(_connectionMsg);
        }
        return;
    }
    if (_connectionMsg2) {
        _connectionMsg2->gotoAndStop(network ? 1 : 2);
        _connectionMsg2->setVisible(true);
    }
}

void GameEndView::setEnabled(bool value) {
    ScreenView::setEnabled(value);
    // Taken off before it is put on, so enabling twice in a row leaves one listener and one call
    // per click.
    _appStoreClick.off();
    if (value) _appStoreClick.on();
}

// The frame scripts are removed while the clips can still be reached, because they hold plain
// pointers to them and the clips may live on elsewhere. Assigning an empty GameEndViewParts then
// resets every member of that base in one step, so a part added there needs no line here. The base
// class is torn down last.
void GameEndView::destroy() {
    if (_piggyBank) _piggyBank->addFrameScript(_piggyBank->totalFrames() - 1, nullptr);
    if (_gameOverAnimation) _gameOverAnimation->addFrameScript(_gameOverAnimation->totalFrames() - 1, nullptr);
    static_cast<GameEndViewParts&>(*this) = {};
    _endScreenController = nullptr;
    ScreenView::destroy();
}

}  // namespace gameBase::views
