#include "services/modelService/models/StoredZuzeRodiHandler.hpp"

#include "base/Report.hpp"
#include "platform/loop/EventLoop.hpp"
#include "services/modelService/ServiceUtilityAccessor.hpp"
#include "services/modelService/models/UserModel.hpp"
#include "services/modelService/transport/TransportHandler.hpp"

namespace services::modelService::models {

using base::Report;
using platform::base::Value;
using services::transportHTTPService::AMFResponsePtr;
using services::transportHTTPService::memberOf;
using services::transportHTTPService::interfaces::CallFailure;

namespace {

// Sums wrap at 32 bits, as the stored column is read back.
int32_t add32(int32_t a, int32_t b) {
    return static_cast<int32_t>(static_cast<uint32_t>(a) + static_cast<uint32_t>(b));
}

services::localStorageService::interfaces::ILocalStorageService* storage() {
    return ServiceUtilityAccessor::LOCAL_STORAGE_SERVICE;
}

platform::loop::EventLoop& loop() { return platform::loop::EventLoop::instance(); }

// The error record of a reply carries a message: the server refused.
bool refused(const AMFResponsePtr& reply) {
    if (!reply || reply->error.isNullish()) return false;
    Value message = memberOf(reply->error, "message");
    return message.isString() ? !message.asString().empty() : !message.isNullish();
}

// The account balance of the member's user record in the reply, or none
// (no record, or another member's).
std::optional<int32_t> balanceIn(const AMFResponsePtr& reply, int32_t userId) {
    if (!reply || reply->user.isNullish()) return std::nullopt;
    if (UserModel::readInteger(memberOf(reply->user, "id")) != userId) return std::nullopt;
    return UserModel::readInteger(memberOf(reply->user, "money"));
}

}  // namespace

StoredZuzeRodiHandler::StoredZuzeRodiHandler(Links links) : links_(std::move(links)) {
    std::weak_ptr<bool> alive = alive_;
    networkListener_ = platform::events::Listener([this, alive](platform::events::Event& e) {
        if (alive.lock()) onNetworkStatusChange(e);
    });
    subscriptions_.add(ServiceUtilityAccessor::DEVICE_DATA_SERVICE, "NETWORK_STATUS_CHANGE", networkListener_);
}

StoredZuzeRodiHandler::~StoredZuzeRodiHandler() {
    *alive_ = false;
    cleanup();
}

void StoredZuzeRodiHandler::cleanup() {
    subscriptions_.removeAll();
    if (timer_) loop().clearTimer(timer_);
    timer_ = 0;
}

bool StoredZuzeRodiHandler::networkAvailable() const {
    auto* device = ServiceUtilityAccessor::DEVICE_DATA_SERVICE;
    return !device || device->isNetworkAvailable();
}

bool StoredZuzeRodiHandler::sessionAvailable() const {
    auto* transport = ServiceUtilityAccessor::TRANSPORT_HTTP_SERVICE;
    return transport && transport->isCommunicationAvailable();
}

std::optional<double> StoredZuzeRodiHandler::balanceCheckFrom() const {
    if (!uncertain_) return std::nullopt;
    return checkFrom_;
}

int32_t StoredZuzeRodiHandler::unwritten() const {
    auto it = unwritten_.find(userId_);
    return it == unwritten_.end() ? 0 : it->second;
}

void StoredZuzeRodiHandler::changeUserID(int32_t userID) {
    if (!known_ || userID != userId_) {
        if (known_) {
            // Another member: what belongs to the previous one stays in its
            // row; an award still under way for it settles on its own row.
            forgetUncertain();
            total_ = 0;
        }
        userId_ = userID;
        known_ = true;
        loaded_ = false;
        if (pending_ != 0) {
            total_ = pending_;
            writeDelta(userId_, pending_);
            pending_ = 0;
        }
    }
    getStoredZuzeRodi();
}

int32_t StoredZuzeRodiHandler::adjustOfflineZuzeRodi(int32_t delta) {
    total_ = add32(total_, delta);
    if (!known_) {
        pending_ = add32(pending_, delta);
        return total_;
    }
    writeDelta(userId_, delta);
    return total_;
}

void StoredZuzeRodiHandler::getStoredZuzeRodi() {
    auto* s = storage();
    if (!s || !s->userQueries()) return;
    auto read = std::make_shared<Read>(Read{userId_});
    reads_.push_back(read);
    std::weak_ptr<bool> alive = alive_;
    auto done = [this, alive, read](const Value& rows) {
        if (!alive.lock()) return;
        reads_.remove(read);
        onGetStoredZuzerodi(read, rows);
    };
    s->executeSQLStatement(
        s->userQueries()->select(), Value::object({{"userId", userId_}}),
        [done](const std::shared_ptr<services::localStorageService::interfaces::ISQLResultProxy>& result) {
            done(result ? result->data() : Value());
        },
        [done](const std::shared_ptr<platform::sql::SQLError>&) { done(Value()); });
}

void StoredZuzeRodiHandler::onGetStoredZuzerodi(const std::shared_ptr<Read>& read, const Value& rows) {
    if (!known_ || read->userId != userId_) return;  // read for a member no longer signed in
    if (!rows.isArray() || rows.size() == 0) {
        Report::ERROR(QUALIFIED_NAME, Report::SEV_4_ERROR(), INVALID_RESULT, std::nullopt, std::nullopt, true);
        return;
    }
    Value stored = memberOf(rows.at(0), "zuzeRodi");
    int32_t missing = unwritten();
    total_ = add32(add32(stored.isNullish() ? 0 : stored.toInt32(), read->laterDelta), missing);
    loaded_ = true;
    if (missing != 0) {
        // The row lacks changes it refused: they go to it first, and only
        // what the row holds is ever awarded.
        unwritten_.erase(userId_);
        writeDelta(userId_, missing, true);
        return;
    }
    sendAwardIfDue();
}

void StoredZuzeRodiHandler::sendAwardIfDue() {
    if (!known_ || !loaded_ || inFlight_) return;
    if (!networkAvailable() || !sessionAvailable()) return;
    if (uncertain_) {
        askForBalance();
        return;
    }
    if (total_ <= 0 || unwritten() != 0) return;
    int32_t balance = links_.accountBalance ? links_.accountBalance() : -1;
    if (balance < 0) return;  // without the balance an unknown outcome could not be settled
    inFlight_ = Award{userId_, total_, balance, ++serial_};
    std::weak_ptr<bool> alive = alive_;
    transport::TransportHandler::getInstance().awardOfflinePlomscash(
        transport::TransportHandler::AMFCallback([this, alive](const AMFResponsePtr& reply) {
            if (alive.lock()) onSync(reply);
        }),
        transport::TransportHandler::AMFFailureCallback([this, alive](const AMFResponsePtr& reply, CallFailure how) {
            if (alive.lock()) onAwardFailed(reply, how);
        }),
        total_);
}

void StoredZuzeRodiHandler::onSync(const AMFResponsePtr& reply) {
    if (!inFlight_) return;
    Award award = *inFlight_;
    inFlight_.reset();
    if (refused(reply)) {
        auto balance = balanceIn(reply, award.userId);
        if (balance && *balance == add32(award.balanceBefore, award.amount) && award.amount != 0) {
            credited(award);  // the server credited it all the same
            return;
        }
        Report::TRACE_INFO(QUALIFIED_NAME, "(onSync) the award was refused; the amount stays stored");
        return;
    }
    credited(award);
}

void StoredZuzeRodiHandler::onAwardFailed(const AMFResponsePtr& reply, CallFailure how) {
    if (!inFlight_) return;
    Award award = *inFlight_;
    inFlight_.reset();
    if (how == CallFailure::NotSent) {
        // The server never had it: the amount stays stored and goes with
        // the next award.
        Report::TRACE_INFO(QUALIFIED_NAME, "(onAwardFailed) the award was not sent; the amount stays stored");
        return;
    }
    // Sent, and what the server did is not known. A reply (an error record
    // that ended the call) comes from a server done with the call; without
    // one the server may still carry it out for a while.
    uncertain_ = award;
    checkFrom_ = loop().now() + (reply ? 0 : LATE_AWARD_MS);
    askForBalance();
}

void StoredZuzeRodiHandler::credited(const Award& award) {
    writeDelta(award.userId, -award.amount);
    if (known_ && award.userId == userId_) {
        total_ = add32(total_, -award.amount);
        getStoredZuzeRodi();  // sends the remainder when there is one
    }
}

void StoredZuzeRodiHandler::notCredited() {
    forgetUncertain();
    getStoredZuzeRodi();  // sends the amount again
}

void StoredZuzeRodiHandler::forgetUncertain() {
    uncertain_.reset();
    if (timer_) loop().clearTimer(timer_);
    timer_ = 0;
}

void StoredZuzeRodiHandler::askForBalance() {
    if (!uncertain_ || balanceAsked_ || !networkAvailable() || !sessionAvailable()) return;
    double now = loop().now();
    if (now < checkFrom_) {
        // Too early for a balance to tell: ask when it can.
        if (!timer_) {
            std::weak_ptr<bool> alive = alive_;
            timer_ = loop().setTimeout(checkFrom_ - now, [this, alive] {
                if (!alive.lock()) return;
                timer_ = 0;
                askForBalance();
            });
        }
        return;
    }
    balanceAsked_ = true;
    uint64_t serial = uncertain_->serial;
    std::weak_ptr<bool> alive = alive_;
    transport::TransportHandler::getInstance().getUserInformation(
        transport::TransportHandler::AMFCallback([this, alive, serial](const AMFResponsePtr& reply) {
            if (!alive.lock()) return;
            balanceAsked_ = false;
            onBalance(serial, reply);
        }),
        transport::TransportHandler::AMFCallback([this, alive](const AMFResponsePtr&) {
            if (alive.lock()) balanceAsked_ = false;  // asked again at the next log-in or network change
        }));
}

void StoredZuzeRodiHandler::onBalance(uint64_t serial, const AMFResponsePtr& reply) {
    if (!uncertain_ || uncertain_->serial != serial) return;  // settled meanwhile
    Award award = *uncertain_;
    auto balance = balanceIn(reply, award.userId);
    if (!balance) return;
    if (*balance == add32(award.balanceBefore, award.amount)) {
        forgetUncertain();
        credited(award);
    } else if (*balance == award.balanceBefore) {
        notCredited();
    } else {
        // The balance moved by other means as well: the award cannot be told
        // apart. It is neither sent again nor taken off while this runs.
        Report::TRACE_INFO(QUALIFIED_NAME, "(onBalance) an earlier award cannot be settled from this balance");
    }
}

void StoredZuzeRodiHandler::onAccountBalance(int32_t userId, int32_t balance) {
    // Any balance can show the award credited; only the store's own request,
    // made once the server cannot still be carrying it out, shows that it
    // was not (an older or earlier balance proves nothing).
    if (!uncertain_ || uncertain_->userId != userId) return;
    Award award = *uncertain_;
    if (balance != add32(award.balanceBefore, award.amount)) return;
    forgetUncertain();
    credited(award);
}

void StoredZuzeRodiHandler::writeDelta(int32_t userId, int32_t delta, bool readAfter) {
    if (delta == 0) return;
    // Reads already handed over find the row without this change.
    for (auto& read : reads_)
        if (read->userId == userId) read->laterDelta = add32(read->laterDelta, delta);
    addToRow(userId, delta, readAfter);
}

void StoredZuzeRodiHandler::addToRow(int32_t userId, int32_t delta, bool readAfter, bool mayInsert) {
    auto* s = storage();
    if (!s || !s->userQueries()) return;
    using Result = std::shared_ptr<services::localStorageService::interfaces::ISQLResultProxy>;
    using Failure = std::shared_ptr<platform::sql::SQLError>;
    std::weak_ptr<bool> alive = alive_;
    auto refusedBy = [this, userId, delta](const Failure& error) {
        Report::ERROR(QUALIFIED_NAME, Report::SEV_3_ERROR(),
                      "Offline ZuzeRodi could not be stored: " + (error ? error->message : std::string("no row")),
                      std::nullopt, std::nullopt, true);
        onRowRefused(userId, delta);
    };
    ++writes_;
    s->executeSQLStatement(
        s->userQueries()->addOfflineEarnedZuzerodi(), Value::object({{"userId", userId}, {"delta", delta}}),
        [this, alive, userId, delta, readAfter, mayInsert, refusedBy](const Result& result) {
            if (!alive.lock()) return;
            --writes_;
            if (!result) {
                refusedBy(nullptr);
                return;
            }
            if (result->rowsAffected() > 0) {
                if (readAfter || !mayInsert) onRowWritten(userId);
                return;
            }
            if (!mayInsert) {
                refusedBy(nullptr);
                return;
            }
            // No row yet: make it with the amount; when it appeared meanwhile
            // (the log-in's own insert), add to it instead.
            auto* st = storage();
            if (!st || !st->userQueries()) {
                refusedBy(nullptr);
                return;
            }
            int32_t tier = links_.tier ? links_.tier() : 0;
            ++writes_;
            st->executeSQLStatement(
                st->userQueries()->insert(),
                Value::object({{"userId", userId}, {"zuzeRodi", delta}, {"currentPetId", -1}, {"tier", tier}}),
                [this, alive, userId](const Result&) {
                    if (!alive.lock()) return;
                    --writes_;
                    onRowWritten(userId);
                },
                [this, alive, userId, delta](const Failure&) {
                    if (!alive.lock()) return;
                    --writes_;
                    addToRow(userId, delta, true, false);
                });
        },
        [this, alive, refusedBy](const Failure& error) {
            if (!alive.lock()) return;
            --writes_;
            refusedBy(error);
        });
}

void StoredZuzeRodiHandler::onRowWritten(int32_t userId) {
    // The member's row holds the change only now: read it, so that what is
    // there can go to the account.
    if (known_ && userId == userId_) getStoredZuzeRodi();
}

void StoredZuzeRodiHandler::onRowRefused(int32_t userId, int32_t delta) {
    // The total in memory counts the change; the row does not. It is written
    // again at the next read, and no award leaves until it is.
    int32_t& missing = unwritten_[userId];
    missing = add32(missing, delta);
    if (missing == 0) unwritten_.erase(userId);
}

void StoredZuzeRodiHandler::onNetworkStatusChange(platform::events::Event&) {
    if (!networkAvailable() || !known_) return;
    getStoredZuzeRodi();
}

}  // namespace services::modelService::models
