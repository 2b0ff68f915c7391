/*
 * Builds a log-in form on top of the shared screen base and turns its two text fields into one
 * credentials record for the controller. Construction runs in a fixed order: the button
 * description goes to the base, createLayout() makes the buttons, then initialize() creates the
 * fields and hooks up their events. From there the fields drive everything: focus events swap the
 * placeholder words in and out, and change events decide whether Send can be pressed. A click on
 * Send copies the fields, wipes the password and calls the controller last. After cleanup() the
 * fields and the controller pointer are null, which the click handlers check for.
 */
#include "gameBase/views/StandAloneGameView.hpp"

#include "gameBase/componenets/CredentialsVO.hpp"
#include "gameBase/interfaces/IScreenActions.hpp"
#include "gameBase/enum/Constants.hpp"
#include "gameBase/rewardData/RewardData.hpp"
#include "platform/display/Events.hpp"
#include "platform/display/MovieClip.hpp"
#include "services/deviceDataService/IDeviceDataService.hpp"

namespace gameBase::views {

using platform::display::DisplayObjectContainer;
using platform::display::MovieClip;
using platform::display::TextField;
using platform::display::FocusEvents;
using Constants = enums::Constants;

// describe(this) runs before the members of this class are constructed, so it may store the
// pointer in the button handlers but must not read a member through it. createLayout() has to come
// before initialize(), because initialize() switches off a button by index and aligns children of
// the fitted clip.
StandAloneGameView::StandAloneGameView(interfaces::ISendZuzerodiActions* controller,
                                       const platform::display::DisplayObjectPtr& screenAsset,
                                       ServiceAggregation* serviceAggregation)
    : ScreenView(controller, screenAsset, serviceAggregation, describe(this)), _sendZuzerodiController(controller) {
    if (serviceAggregation) _screenSize = serviceAggregation->screenSize();
    createLayout();
    initialize();
}

StandAloneGameView::StandAloneGameView(interfaces::ISendZuzerodiActions* controller, const AssetGroupPtr&,
                                       const platform::display::DisplayObjectPtr& screenAsset,
                                       ServiceAggregation* serviceAggregation)
    : StandAloneGameView(controller, screenAsset, serviceAggregation) {}

StandAloneGameView::~StandAloneGameView() = default;

// Back and Send (blue), side by side on a landscape screen.
ScreenDescription StandAloneGameView::describe(StandAloneGameView* self) {
    ScreenDescription d;
    d.rowInLandscape = true;
    // The order of the two entries fixes their indexes: Back is 0 and Send is 1. The calls to
    // setButtonEnabledByIndex(1, ...) rely on that, so a button inserted before Send would shift
    // the target.
    d.buttons.push_back({"Back", [self](platform::events::Event& e) { self->backClickHandler(e); }});
    d.buttons.push_back(
        {"Send", [self](platform::events::Event& e) { self->loginAndSendZuzerodiClickHandler(e); }, true});
    return d;
}

// The text format and the three listeners must be filled in before createInputField() is called,
// since it hands them to the new field. Clip children are looked up by name and may be missing: a
// field without its holder still exists and can be read, but is not put on display.
void StandAloneGameView::initialize() {
    _standAlonePanel = screenAsset();
    // Send starts switched off because both fields are about to show placeholders, which do not
    // count as input.
    setButtonEnabledByIndex(1, false);
    _inputFormat = platform::display::TextFormat();
    _inputFormat.font = "_sans";
    _inputFormat.size = 50;
    _inputFormat.bold = true;
    _inputFormat.align = "left";
    _credentials = std::make_shared<componenets::CredentialsVO>();

    _focusInListener = [this](platform::events::Event& e) { onFocusIn(e); };
    _focusOutListener = [this](platform::events::Event& e) { onFocusOut(e); };
    _changeListener = [this](platform::events::Event& e) { onChange(e); };
    // Both fields are created before either placeholder is shown, because showPlaceholder()
    // recognises the password field by comparing its address with _passwordInput.
    _userNameInput = createInputField();
    _passwordInput = createInputField();
    showPlaceholder(*_userNameInput);
    showPlaceholder(*_passwordInput);

    auto middle = childAs<DisplayObjectContainer>(_standAlonePanel.get(), "middle");
    if (auto holder = childAs<DisplayObjectContainer>(middle.get(), "userNameHolder")) holder->addChild(_userNameInput);
    if (auto holder = childAs<DisplayObjectContainer>(middle.get(), "passwordHolder")) holder->addChild(_passwordInput);

    _connectionMsg2 = childAs<MovieClip>(_standAlonePanel.get(), "connectionMsg2");
    _zuzeRodiSentMessage = childAs<MovieClip>(_standAlonePanel.get(), "zuzeRodiSentMessage");
    alignToScreen(_connectionMsg2.get(), Constants::BOTTOM, Constants::LEFT);
    alignToScreen(_zuzeRodiSentMessage.get(), Constants::BOTTOM, Constants::CENTER);
    setVisible(_zuzeRodiSentMessage.get(), false);
    showNetworkStatus();
    setPomarlyFont(childAs<TextField>(middle.get(), "cashTxt").get());
    setPomarlyFont(childAs<TextField>(middle.get(), "cashShadowTxt").get());
    showZuzerodi();
}

// A new field listens for focus-in and change but not for focus-out; onFocusIn() adds that one
// when the field gains the focus.
std::shared_ptr<TextField> StandAloneGameView::createInputField() {
    auto field = std::make_shared<TextField>();
    field->setType(platform::display::TextFieldType::INPUT);
    field->selectable = true;
    field->setMaxChars(MAX_CHAR);
    field->setDefaultTextFormat(_inputFormat);
    field->setWidth(410);
    field->setHeight(70);
    field->addEventListener(FocusEvents::FOCUS_IN, _focusInListener);
    field->addEventListener(platform::events::Event::CHANGE, _changeListener);
    return field;
}

// The field's placeholder, in grey and in clear.
void StandAloneGameView::showPlaceholder(TextField& field) {
    // The two fields are told apart by address, not by content. Masking is switched off first so
    // that the word "Password" can be read, and the grey is applied after the text is set; the
    // default format given in createInputField() is not changed here.
    bool password = &field == _passwordInput.get();
    field.setDisplayAsPassword(false);
    field.setText(password ? DEFAULT_PASSWORD_INPUT : DEFAULT_USER_INPUT);
    platform::display::TextFormat grey;
    grey.color = PLACEHOLDER_COLOR;
    field.setTextFormat(grey);
}

namespace {
// Compares with both words whichever field the text came from, so callers need not say which field
// they are asking about.
bool isPlaceholder(const std::string& text) {
    return text == StandAloneGameView::DEFAULT_USER_INPUT || text == StandAloneGameView::DEFAULT_PASSWORD_INPUT;
}
}  // namespace

// Swaps the field's focus-in listener for the focus-out one, so that just one of the pair is
// attached at a time; onFocusOut() swaps them back. The swap comes before setFocus(), so a
// focus-in raised by that call would not run this handler again.
void StandAloneGameView::onFocusIn(platform::events::Event& event) {
    auto* field = dynamic_cast<TextField*>(event.currentTarget());
    if (!field) return;
    field->removeEventListener(FocusEvents::FOCUS_IN, _focusInListener);
    field->addEventListener(FocusEvents::FOCUS_OUT, _focusOutListener);
    if (field->stage()) field->stage()->setFocus(field);
    // A placeholder is emptied on entry, while text typed earlier stays for further editing. The
    // password field is masked while still empty, so that the first character does not appear in
    // clear.
    if (isPlaceholder(field->text())) {
        field->setText("");
        if (field == _passwordInput.get()) field->setDisplayAsPassword(true);
    }
}

void StandAloneGameView::onFocusOut(platform::events::Event& event) {
    auto* field = dynamic_cast<TextField*>(event.currentTarget());
    if (!field) return;
    field->removeEventListener(FocusEvents::FOCUS_OUT, _focusOutListener);
    field->addEventListener(FocusEvents::FOCUS_IN, _focusInListener);
    // A field left empty gets its placeholder back, in clear; a password that was really typed
    // stays masked.
    if (isPlaceholder(field->text()) || field->text().empty()) showPlaceholder(*field);
    else if (field == _passwordInput.get()) field->setDisplayAsPassword(true);
}

void StandAloneGameView::onChange(platform::events::Event& event) {
    // The player is typing again: the last attempt's message has been read.
    hideMessage();
    // A typed password is masked from its first character on.
    if (event.currentTarget() == _passwordInput.get() && !isPlaceholder(_passwordInput->text()))
        _passwordInput->setDisplayAsPassword(true);
    updateSendButton();
}

// Send needs real text in both fields. With user "ann" and password "Password" the result is
// false, as that is still the placeholder; with "ann" and "x" it is true. Length and spaces are
// not checked, so a single blank counts as text.
void StandAloneGameView::updateSendButton() {
    if (!_userNameInput || !_passwordInput) return;
    std::string user = _userNameInput->text(), password = _passwordInput->text();
    bool ready = !password.empty() && password != DEFAULT_PASSWORD_INPUT && !user.empty() && user != DEFAULT_USER_INPUT;
    setButtonEnabledByIndex(1, ready);
}

// The base call goes first and the state of Send is set after it, so enabling the panel does not
// leave Send pressable while a field is still unfilled.
void StandAloneGameView::setEnabled(bool value) {
    ScreenView::setEnabled(value);
    if (value) updateSendButton();
    else setButtonEnabledByIndex(1, false);
}

void StandAloneGameView::loginAndSendZuzerodiClickHandler(platform::events::Event&) {
    if (!_userNameInput || !_passwordInput) return;
    // The attempt goes out in a record of its own; the panel keeps no copy
    // of the password once it has been handed over.
    auto attempt = std::make_shared<componenets::CredentialsVO>();
    // The id is carried over from the panel's own record, or is -1 when there is none. The name
    // and password are read from the fields here, before the password field is wiped below.
    attempt->setUserId(_credentials ? _credentials->userId() : -1);
    attempt->setUsername(_userNameInput->text());
    attempt->setPassword(_passwordInput->text());
    if (_credentials) _credentials->setUsername(_userNameInput->text());
    // While the field has the focus it is just emptied: onFocusIn() has already run for it, so a
    // placeholder put in now would stay in front of the player's typing. Without the focus it can
    // show the placeholder as usual.
    if (_passwordInput->stage() && _passwordInput->stage()->focus() == _passwordInput.get()) {
        _passwordInput->setText("");
    } else {
        showPlaceholder(*_passwordInput);
    }
    // The password is now empty or a placeholder, so this switches Send off until a password is
    // typed again.
    updateSendButton();
    // The controller is called last, and no member of the view is touched once the call returns.
    if (_sendZuzerodiController)
        _sendZuzerodiController->loginAndSendZuzerodiClickHandler(attempt, _credentialCheckStatus,
                                                                   [](platform::events::Event*) {});
}

void StandAloneGameView::backClickHandler(platform::events::Event& event) {
    if (_sendZuzerodiController) _sendZuzerodiController->backClickHandler(event);
}

// The same text goes to "cashTxt" and "cashShadowTxt", which keeps the two in step. Without a
// service aggregation or reward data the amount is taken as 0.
void StandAloneGameView::showZuzerodi() {
    auto reward = serviceAggregation() ? serviceAggregation()->rewardData() : nullptr;
    std::string text = std::to_string(reward ? reward->getZuzerodi() : 0) + " PC";
    auto middle = childAs<DisplayObjectContainer>(_standAlonePanel.get(), "middle");
    for (const char* name : {"cashTxt", "cashShadowTxt"})
        if (auto field = childAs<TextField>(middle.get(), name)) field->setText(text);
}

void StandAloneGameView::standaloneShowZuzerodiSentStatus(bool visible) {
    setVisible(_zuzeRodiSentMessage.get(), visible);
}

void StandAloneGameView::showNetworkStatus() {
    if (!_connectionMsg2) return;
    auto* device = serviceAggregation() ? serviceAggregation()->deviceDataService() : nullptr;
    // Frame 1 stands for a network being available and frame 2 for none; a missing device service
    // counts as none.
    _connectionMsg2->gotoAndStop(device && device->isNetworkAvailable() ? 1 : 2);
}

// The input fields sit in holders inside the clip, so removeChildren() on the view does not take
// them out of those holders and each is removed from its parent separately. Both focus listeners
// are taken off because either may be the one attached at this moment. All this must happen before
// the pointers are reset.
void StandAloneGameView::cleanup() {
    removeChildren();
    for (auto* field : {_userNameInput.get(), _passwordInput.get()}) {
        if (!field) continue;
        field->removeEventListener(FocusEvents::FOCUS_IN, _focusInListener);
        field->removeEventListener(FocusEvents::FOCUS_OUT, _focusOutListener);
        field->removeEventListener(platform::events::Event::CHANGE, _changeListener);
        field->removeFromParent();
    }
    _userNameInput.reset();
    _passwordInput.reset();
    _standAlonePanel.reset();
    if (_credentials) _credentials->clearPassword();
    _credentials.reset();
    _screenSize = {};
    _sendZuzerodiController = nullptr;
}

}  // namespace gameBase::views
