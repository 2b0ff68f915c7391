#pragma once
#include <memory>
#include <string>

#include "gameBase/ServiceAggregation.hpp"
#include "gameBase/views/ScreenView.hpp"

namespace platform::display {
class MovieClip;
}
namespace gameBase::interfaces {
class ISendZuzerodiActions;
}
namespace gameBase::componenets {
class CredentialsVO;
}

namespace gameBase::views {

// The stand-alone log-in panel on the game base's clip
// "standAlonePanelLandscape" or "standAlonePanePortrait": a user-name and a
// password field with placeholders, the ZuzeRodi to be sent, network and
// sent-status notes, "Back" and "Send". It only collects the credentials;
// the password is masked from the first character typed and leaves the
// panel only in the record handed to the controller's log-in.
class StandAloneGameView : public ScreenView {
public:
    static constexpr const char* DEFAULT_USER_INPUT = "User Name";
    static constexpr const char* DEFAULT_PASSWORD_INPUT = "Password";
    static constexpr int MAX_CHAR = 20;
    static constexpr uint32_t PLACEHOLDER_COLOR = 0x999999;

    StandAloneGameView(interfaces::ISendZuzerodiActions* controller,
                       const platform::display::DisplayObjectPtr& screenAsset,
                       ServiceAggregation* serviceAggregation);
    // The same; the asset group is not needed by the panel.
    StandAloneGameView(interfaces::ISendZuzerodiActions* controller, const AssetGroupPtr& assetObject,
                       const platform::display::DisplayObjectPtr& screenAsset,
                       ServiceAggregation* serviceAggregation);
    ~StandAloneGameView() override;

    // Runs once, from the constructor.
    void initialize();
    void showNetworkStatus();
    void standaloneShowZuzerodiSentStatus(bool visible);
    void showZuzerodi();
    void setEnabled(bool value) override;
    void cleanup();

    // For tests.
    const std::shared_ptr<platform::display::TextField>& userNameInput() const { return _userNameInput; }
    const std::shared_ptr<platform::display::TextField>& passwordInput() const { return _passwordInput; }
    const std::shared_ptr<platform::display::MovieClip>& zuzeRodiSentMessage() const { return _zuzeRodiSentMessage; }
    const std::shared_ptr<platform::display::MovieClip>& connectionMsg2() const { return _connectionMsg2; }

private:
    static ScreenDescription describe(StandAloneGameView* self);
    void loginAndSendZuzerodiClickHandler(platform::events::Event& event);
    void backClickHandler(platform::events::Event& event);
    void onFocusIn(platform::events::Event& event);
    void onFocusOut(platform::events::Event& event);
    void onChange(platform::events::Event& event);
    void updateSendButton();
    std::shared_ptr<platform::display::TextField> createInputField();
    void showPlaceholder(platform::display::TextField& field);

    interfaces::ISendZuzerodiActions* _sendZuzerodiController = nullptr;
    std::shared_ptr<componenets::CredentialsVO> _credentials;
    platform::draw::Rectangle _screenSize;
    std::shared_ptr<platform::display::MovieClip> _zuzeRodiSentMessage;
    std::shared_ptr<platform::display::MovieClip> _connectionMsg2;
    std::shared_ptr<platform::display::TextField> _userNameInput;
    std::shared_ptr<platform::display::TextField> _passwordInput;
    bool _credentialCheckStatus = true;
    std::shared_ptr<platform::display::DisplayObjectContainer> _standAlonePanel;
    platform::display::TextFormat _inputFormat;
    platform::events::Listener _focusInListener;
    platform::events::Listener _focusOutListener;
    platform::events::Listener _changeListener;
};

}  // namespace gameBase::views
