#pragma once
#include <cstdint>
#include <functional>
#include <list>
#include <memory>
#include <optional>

#include "platform/events/Event.hpp"
#include "services/transportHTTPService/AMFResponse.hpp"

namespace services::modelService::models {

// ZuzeRodi earned while the device had no network, kept in the member's
// USER_INFO_TABLE row (column zuzeRodi) and awarded to the account with
// "UserService.awardZuzerodi" once the member is known and the network and a
// session are there.
//
// What it guarantees: an amount added is never lost and never awarded twice
// while the program runs. Adjustments change the row relatively (row +=
// delta), so statements that overlap never overwrite each other; amounts
// added before the member is known wait in memory and go to the row when the
// id is set. At most one award is in flight; its success takes off exactly
// what it carried. An award whose outcome is not known (its answer was lost,
// cut or late) is not sent again: the next server user record of the member
// settles it (balance before + amount: credited; balance before: not), and
// the store asks for one ("UserService.getInfo") when it can.
class StoredZuzeRodiHandler {
public:
    static constexpr const char* QUALIFIED_NAME = "com.pomarly.services.modelService.models::StoredZuzeRodiHandler";
    static constexpr const char* INVALID_RESULT = "onGetStoredZuzerodi invalid result";

    // What the store reads of its user model.
    struct Links {
        std::function<int32_t()> accountBalance;  // -1 until the server gave one
        std::function<int32_t()> tier;
    };

    explicit StoredZuzeRodiHandler(Links links);
    ~StoredZuzeRodiHandler();
    StoredZuzeRodiHandler(const StoredZuzeRodiHandler&) = delete;
    StoredZuzeRodiHandler& operator=(const StoredZuzeRodiHandler&) = delete;

    // The member whose row is used; reads the stored amount.
    void changeUserID(int32_t userID);
    // Adds delta (wrapping at 32 bits) and answers the new total at once;
    // never sends an award.
    int32_t adjustOfflineZuzeRodi(int32_t delta);
    int32_t offLineZuzeRodi() const { return total_; }
    // The account balance that a server user record of the member carried.
    void onAccountBalance(int32_t userId, int32_t balance);

    int32_t userID() const { return userId_; }
    bool userKnown() const { return known_; }
    bool awardInFlight() const { return inFlight_.has_value(); }
    bool awardUncertain() const { return uncertain_.has_value(); }
    // Stops listening to the network.
    void cleanup();

private:
    struct Award {
        int32_t userId;
        int32_t amount;
        int32_t balanceBefore;
    };
    struct Read {
        int32_t userId;
        int32_t laterDelta = 0;  // adjustments made after the select was handed over
    };

    void getStoredZuzeRodi();
    void onGetStoredZuzerodi(const std::shared_ptr<Read>& read, const platform::base::Value& rows);
    void sendAwardIfDue();
    void onSync(const services::transportHTTPService::AMFResponsePtr& reply);
    void onAwardFailed(const services::transportHTTPService::AMFResponsePtr& reply);
    void credited(const Award& award);
    void askForBalance();
    void addToRow(int32_t userId, int32_t delta, bool mayInsert = true);
    void onNetworkStatusChange(platform::events::Event& event);
    bool networkAvailable() const;
    bool sessionAvailable() const;

    Links links_;
    int32_t userId_ = 0;
    bool known_ = false;
    bool loaded_ = false;
    int32_t total_ = 0;
    int32_t pending_ = 0;  // added before the member was known
    std::list<std::shared_ptr<Read>> reads_;
    std::optional<Award> inFlight_;
    std::optional<Award> uncertain_;
    bool balanceAsked_ = false;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    platform::events::Listener networkListener_;
    bool listening_ = false;
};

}  // namespace services::modelService::models
