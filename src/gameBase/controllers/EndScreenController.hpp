#pragma once
#include <memory>
#include <string>

#include "gameBase/controllers/ScreenController.hpp"
#include "gameBase/interfaces/IScreenActions.hpp"
#include "gameBase/controllers/ZuzeRodiSend.hpp"
#include "platform/events/Event.hpp"
#include "services/transportHTTPService/AMFResponse.hpp"

namespace gameBase::views {
class GameEndView;
}

namespace gameBase::controllers {

// The end screen: score, earned and bonus ZuzeRodi, best score, the two
// animations; stand-alone it sends at once when a member is logged in.
class EndScreenController : public ScreenController, public virtual interfaces::IEndScreenActions {
public:
    EndScreenController();
    ~EndScreenController() override;

    void loadComponent(const platform::events::EventPtr& event = nullptr) override;
    // Stand-alone: the second button follows the log-in, network and ZuzeRodi.
    void switchButtonLabelIfApplicable();
    void showSendZuzerodiSuccessMessage(bool success, const std::string& message);

    // The view's buttons.
    void replayClickHandler(platform::events::Event& event) override;
    void arcadeClickHandler(platform::events::Event& event) override;
    void sendZuzerodiClickHandler(platform::events::Event& event) override;
    void onClickAppStore(platform::events::Event& event) override;

    // The automatic send's answer.
    void sendZuzeRodiSuccesHandler(const services::transportHTTPService::AMFResponsePtr& response);
    void sendZuzeRodiFailureHandler(const services::transportHTTPService::AMFResponsePtr& result);
    void sendZuzeRodiUnconfirmed();

    void destroy() override;

    std::shared_ptr<views::GameEndView> endView() const;
    // Shared with the log-in panel by the screen flow.
    void setSendLedger(ZuzeRodiSendPtr ledger);
    const ZuzeRodiSendPtr& sendLedger() const { return sends_; }
    // The text last shown on the view's message line.
    const std::string& lastMessage() const { return message_; }

protected:
    std::shared_ptr<views::ScreenView> createView() override;
    std::string getJsonAssetName() override;
    std::string getMainSymbolAssetName() override;

private:
    void submitAnswer(const services::transportHTTPService::AMFResponsePtr& response);
    void updateValues();
    void runAnimations();
    void onNetworkStatusChange(platform::events::Event& event);
    void listenForNetwork(bool on);
    void say(const std::string& text);

    ZuzeRodiSendPtr sends_ = std::make_shared<ZuzeRodiSend>();
    platform::events::Listener networkListener_;
    bool listening_ = false;
    std::string message_;
    // Liveness for answers that arrive after destroy.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace gameBase::controllers
