#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "services/localStorageService/controllers/CredentialsVO.hpp"
#include "services/localStorageService/interfaces/ILocalStorageService.hpp"

namespace services::localStorageService::controllers {

// Keeps the one remembered log-in in AUTH_TABLE. The password is kept only
// as a salted one-way hash; hashing runs off the loop thread, and only the
// latest store (or forget) takes effect, so a log-out that follows a store
// always leaves the table empty.
class CredentialsController {
public:
    static constexpr const char* QUALIFIED_NAME =
        "com.pomarly.services.localStorageService.controllers::CredentialsController";

    explicit CredentialsController(interfaces::ILocalStorageService* service);
    ~CredentialsController();

    void storeCredentials(int32_t userId, const std::optional<std::string>& username,
                          const std::optional<std::string>& password);
    void forgetCredentials();
    void cleanup();

private:
    void store(int32_t userId, std::optional<std::string> username, std::optional<std::string> hash);
    void onDeleted();

    interfaces::ILocalStorageService* service_;  // not owned
    std::unique_ptr<CredentialsVO> credentials_;
    // Answers of hashing jobs find the controller (or nothing) through it.
    std::shared_ptr<CredentialsController*> alive_;
    uint64_t generation_ = 0;
};

}  // namespace services::localStorageService::controllers
