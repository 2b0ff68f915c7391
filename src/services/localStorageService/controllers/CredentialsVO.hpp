/*
 * Holds one log-in between the call that stores it and the insert of its row.
 * CredentialsController fills it with setValues, checks password() to decide whether to insert,
 * turns it into statement parameters with toObject, and then empties it with reset.
 */
#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "platform/base/Value.hpp"

namespace services::localStorageService::controllers {

// The remembered log-in: user id, user name and password hash.
class CredentialsVO {
public:
    static constexpr const char* QUALIFIED_NAME = "com.pomarly.services.localStorageService.controllers::CredentialsVO";

    void setValues(int32_t userId, std::optional<std::string> username, std::optional<std::string> password) {
        userId_ = userId;
        username_ = std::move(username);
        // CredentialsController passes the password's hash here, not the plain text.
        password_ = std::move(password);
    }
    void reset() { setValues(-1, std::nullopt, std::nullopt); }

    int32_t userId() const { return userId_; }
    const std::optional<std::string>& username() const { return username_; }
    const std::optional<std::string>& password() const { return password_; }

    // The parameters of the auth insert.
    platform::base::Value toObject() const {
        // A missing text becomes a null member, so the object has the same three keys whatever is
        // set.
        auto text = [](const std::optional<std::string>& s) { return s ? platform::base::Value(*s) : nullptr; };
        return platform::base::Value::object({{"userId", userId_}, {"username", text(username_)},
                                              {"password", text(password_)}});
    }

private:
    int32_t userId_ = -1;
    std::optional<std::string> username_;
    std::optional<std::string> password_;
};

}  // namespace services::localStorageService::controllers
