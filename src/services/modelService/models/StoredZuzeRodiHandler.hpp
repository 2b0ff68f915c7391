#pragma once
#include <cstdint>
#include <functional>
#include <list>
#include <map>
#include <memory>
#include <optional>

#include "platform/events/Event.hpp"
#include "services/modelService/abstract/Subscriptions.hpp"
#include "services/transportHTTPService/AMFResponse.hpp"
#include "services/transportHTTPService/interfaces/IRequest.hpp"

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
// id is set; a change the row refused (a full disk) is kept in memory and
// written again, and no award leaves while one is unwritten. At most one
// award is in flight; its success takes off exactly what it carried; one
// known not to have reached the server stays stored and goes with the next
// award. An award whose outcome is not known is not sent again: a balance
// of before + amount settles it as credited, and only a balance the store
// asks for ("UserService.getInfo") after the server can no longer be
// carrying it out settles it as not credited (docs/architecture.md, "Offline
// ZuzeRodi").
class StoredZuzeRodiHandler {
public:
    static constexpr const char* QUALIFIED_NAME = "com.pomarly.services.modelService.models::StoredZuzeRodiHandler";
    static constexpr const char* INVALID_RESULT = "onGetStoredZuzerodi invalid result";
    // How long after an award that ended without any answer (timed out,
    // cut, an HTTP error) the server may still be carrying it out, on the
    // loop's clock: a balance read before then cannot show that it was not
    // credited. Longer than the transport waits for any answer.
    static constexpr double LATE_AWARD_MS = 60000;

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
    // The loop time from which the store asks for the balance that settles
    // an award whose outcome is not known; none without such an award.
    std::optional<double> balanceCheckFrom() const;
    // What the member's row lacks of the total: changes it refused.
    int32_t unwritten() const;
    // An award, a balance request, a read or a write of the row is under way.
    bool busy() const {
        return inFlight_.has_value() || balanceAsked_ || !reads_.empty() || writes_ > 0;
    }
    // Stops listening to the network and drops the timer.
    void cleanup();

private:
    struct Award {
        int32_t userId;
        int32_t amount;
        int32_t balanceBefore;
        uint64_t serial;
    };
    struct Read {
        int32_t userId;
        int32_t laterDelta = 0;  // changes handed to the row after the select
    };

    void getStoredZuzeRodi();
    void onGetStoredZuzerodi(const std::shared_ptr<Read>& read, const platform::base::Value& rows);
    void sendAwardIfDue();
    void onSync(const services::transportHTTPService::AMFResponsePtr& reply);
    void onAwardFailed(const services::transportHTTPService::AMFResponsePtr& reply,
                       services::transportHTTPService::interfaces::CallFailure how);
    void credited(const Award& award);
    void notCredited();
    void askForBalance();
    void onBalance(uint64_t serial, const services::transportHTTPService::AMFResponsePtr& reply);
    void forgetUncertain();
    // Hands a change to the row; one that fails is kept in memory.
    void writeDelta(int32_t userId, int32_t delta, bool readAfter = false);
    void addToRow(int32_t userId, int32_t delta, bool readAfter, bool mayInsert = true);
    void onRowWritten(int32_t userId);
    void onRowRefused(int32_t userId, int32_t delta);
    void onNetworkStatusChange(platform::events::Event& event);
    bool networkAvailable() const;
    bool sessionAvailable() const;

    Links links_;
    int32_t userId_ = 0;
    bool known_ = false;
    bool loaded_ = false;
    int32_t total_ = 0;
    int32_t pending_ = 0;  // added before the member was known
    // By member: changes the row refused, to be written again.
    std::map<int32_t, int32_t> unwritten_;
    std::list<std::shared_ptr<Read>> reads_;
    std::optional<Award> inFlight_;
    std::optional<Award> uncertain_;
    double checkFrom_ = 0;  // loop time from which a balance may show uncertain_ not credited
    uint64_t serial_ = 0;
    bool balanceAsked_ = false;
    uint64_t timer_ = 0;
    int writes_ = 0;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    platform::events::Listener networkListener_;
    abstract::Subscriptions subscriptions_;
};

}  // namespace services::modelService::models
