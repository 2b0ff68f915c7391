/*
 * Replaces the remembered log-in by hashing the password, emptying the auth table and then
 * inserting one row. storeCredentials starts the asynchronous hash, whose answer goes on to store;
 * store fills credentials_ and runs the delete, and onDeleted builds the insert from it. Both
 * callbacks reach the controller through a weak pointer to alive_, so they do nothing once it is
 * destroyed.
 */
#include "services/localStorageService/controllers/CredentialsController.hpp"

#include "platform/crypto/PasswordHash.hpp"
#include "services/localStorageService/controllers/StatementHelpers.hpp"
#include "services/localStorageService/queries/AuthQueries.hpp"

namespace services::localStorageService::controllers {
namespace {

const interfaces::IAuthQueries& auth(interfaces::ILocalStorageService& s) {
    return querySetOr<queries::AuthQueries>(s.authQueries());
}

}  // namespace

CredentialsController::CredentialsController(interfaces::ILocalStorageService* service)
    : service_(service), alive_(std::make_shared<CredentialsController*>(this)) {}

CredentialsController::~CredentialsController() { cleanup(); }

void CredentialsController::storeCredentials(int32_t userId, const std::optional<std::string>& username,
                                             const std::optional<std::string>& password) {
    // A hash is used only while its store's number is current: with stores 1 and 2 both hashing,
    // the answer to 1 finds generation_ at 2 and is dropped.
    uint64_t generation = ++generation_;
    // Without a password the old row is still deleted, but onDeleted inserts nothing.
    if (!password || password->empty()) {
        store(userId, username, std::nullopt);
        return;
    }
    std::weak_ptr<CredentialsController*> self = alive_;
    platform::crypto::hashPasswordAsync(*password, [self, generation, userId, username](std::string hash) {
        auto alive = self.lock();
        if (!alive) return;
        CredentialsController* c = *alive;
        if (c->generation_ != generation) return;  // a later store or a forget came first
        // A failed hash is stored as no password: nothing is remembered.
        c->store(userId, username, hash.empty() ? std::nullopt : std::optional<std::string>(std::move(hash)));
    });
}

void CredentialsController::store(int32_t userId, std::optional<std::string> username,
                                  std::optional<std::string> hash) {
    if (!credentials_) credentials_ = std::make_unique<CredentialsVO>();
    credentials_->setValues(userId, std::move(username), std::move(hash));
    if (!service_) return;
    std::weak_ptr<CredentialsController*> self = alive_;
    executeThen(*service_, auth(*service_).deleteAll(), [self] {
        if (auto alive = self.lock()) (*alive)->onDeleted();
    });
}

void CredentialsController::onDeleted() {
    if (!service_ || !credentials_ || !credentials_->password()) return;
    service_->executeSQLStatement(auth(*service_).insert(), credentials_->toObject(), nullptr);
    // toObject has already copied the values out, and with the password gone a further onDeleted
    // inserts nothing.
    credentials_->reset();
}

void CredentialsController::forgetCredentials() {
    // Makes a hash still being computed stale, so its answer cannot store the log-in after this
    // delete.
    ++generation_;
    if (!service_) return;
    service_->executeSQLStatement(auth(*service_).deleteAll(), nullptr, nullptr);
}

void CredentialsController::cleanup() {
    service_ = nullptr;
    ++generation_;
}

}  // namespace services::localStorageService::controllers
