#pragma once
#include <cstdint>
#include <string>

#include "platform/base/Value.hpp"

namespace gameBase::componenets {

// The typed log-in of the stand-alone panel. The password lives only here
// and goes only to the log-in call; clear() wipes it.
class CredentialsVO {
public:
    int32_t userId() const { return userId_; }
    void setUserId(int32_t v) { userId_ = v; }
    const std::string& username() const { return username_; }
    void setUsername(std::string v) { username_ = std::move(v); }
    const std::string& password() const { return password_; }
    void setPassword(std::string v) { password_ = std::move(v); }
    // "userId", "username", "password".
    platform::base::Value toObject() const {
        return platform::base::Value::object({{"userId", userId_}, {"username", username_}, {"password", password_}});
    }
    // Forgets the password (its bytes overwritten).
    void clearPassword() {
        for (auto& c : password_) c = '\0';
        password_.clear();
    }

private:
    int32_t userId_ = -1;
    std::string username_;
    std::string password_;
};

}  // namespace gameBase::componenets
