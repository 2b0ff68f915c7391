#pragma once
#include <functional>
#include <memory>

#include "gameBase/interfaces/IScreenProxy.hpp"
#include "platform/events/Event.hpp"

namespace gameBase::componenets {
class CredentialsVO;
}

namespace gameBase::interfaces {

// What the end screen's buttons ask of their controller.
class IEndScreenActions : public virtual IScreenProxy {
public:
    virtual void replayClickHandler(platform::events::Event& event) = 0;
    virtual void arcadeClickHandler(platform::events::Event& event) = 0;
    virtual void sendZuzerodiClickHandler(platform::events::Event& event) = 0;
    virtual void onClickAppStore(platform::events::Event& event) = 0;
};

// What the log-in panel's buttons ask of their controller.
class ISendZuzerodiActions : public virtual IScreenProxy {
public:
    virtual void loginAndSendZuzerodiClickHandler(
        const std::shared_ptr<componenets::CredentialsVO>& credentials, bool ifSaveCredentials = false,
        std::function<void(platform::events::Event*)> pageViewFailureHandler = nullptr) = 0;
    // The view's "Back".
    virtual void backClickHandler(platform::events::Event& event) = 0;
};

}  // namespace gameBase::interfaces
