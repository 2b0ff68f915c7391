#include "services/modelService/models/StoredZuzeRodiHandler.hpp"

#include "base/Report.hpp"
#include "services/modelService/ServiceUtilityAccessor.hpp"
#include "services/modelService/transport/TransportHandler.hpp"

namespace services::modelService::models {

using base::Report;
using platform::base::Value;
using services::transportHTTPService::AMFResponsePtr;
using services::transportHTTPService::memberOf;

namespace {

// Sums wrap at 32 bits, as the stored column is read back.
int32_t add32(int32_t a, int32_t b) {
    return static_cast<int32_t>(static_cast<uint32_t>(a) + static_cast<uint32_t>(b));
}

services::localStorageService::interfaces::ILocalStorageService* storage() {
    return ServiceUtilityAccessor::LOCAL_STORAGE_SERVICE;
}

// The error record of a reply carries a message: the server refused.
bool refused(const AMFResponsePtr& reply) {
    if (!reply || reply->error.isNullish()) return false;
    Value message = memberOf(reply->error, "message");
    return message.isString() ? !message.asString().empty() : !message.isNullish();
}

// The account balance of the reply's user record, or none.
std::optional<int32_t> balanceIn(const AMFResponsePtr& reply) {
    if (!reply || reply->user.isNullish()) return std::nullopt;
    Value money = memberOf(reply->user, "money");
    if (!money.isNumber()) return std::nullopt;
    return money.toInt32();
}

}  // namespace

StoredZuzeRodiHandler::StoredZuzeRodiHandler(Links links) : links_(std::move(links)) {
    std::weak_ptr<bool> alive = alive_;
    networkListener_ = platform::events::Listener([this, alive](platform::events::Event& e) {
        if (alive.lock()) onNetworkStatusChange(e);
    });
    if (auto* device = ServiceUtilityAccessor::DEVICE_DATA_SERVICE) {
        device->addEventListener("NETWORK_STATUS_CHANGE", networkListener_);
        listening_ = true;
    }
}

StoredZuzeRodiHandler::~StoredZuzeRodiHandler() {
    *alive_ = false;
    cleanup();
}

void StoredZuzeRodiHandler::cleanup() {
    if (!listening_) return;
    listening_ = false;
    if (auto* device = ServiceUtilityAccessor::DEVICE_DATA_SERVICE)
        device->removeEventListener("NETWORK_STATUS_CHANGE", networkListener_);
}

bool StoredZuzeRodiHandler::networkAvailable() const {
    auto* device = ServiceUtilityAccessor::DEVICE_DATA_SERVICE;
    return !device || device->isNetworkAvailable();
}

bool StoredZuzeRodiHandler::sessionAvailable() const {
    auto* transport = ServiceUtilityAccessor::TRANSPORT_HTTP_SERVICE;
    return transport && transport->isCommunicationAvailable();
}

void StoredZuzeRodiHandler::changeUserID(int32_t userID) {
    if (!known_ || userID != userId_) {
        if (known_) {
            // Another member: what belongs to the previous one stays in its
            // row; an award still under way for it settles on its own row.
            uncertain_.reset();
            total_ = 0;
        }
        userId_ = userID;
        known_ = true;
        loaded_ = false;
        balanceAsked_ = false;
        if (pending_ != 0) {
            total_ = pending_;
            addToRow(userId_, pending_);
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
    for (auto& read : reads_)
        if (read->userId == userId_) read->laterDelta = add32(read->laterDelta, delta);
    addToRow(userId_, delta);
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
    total_ = add32(stored.isNullish() ? 0 : stored.toInt32(), read->laterDelta);
    loaded_ = true;
    sendAwardIfDue();
}

void StoredZuzeRodiHandler::sendAwardIfDue() {
    if (!known_ || !loaded_ || inFlight_ || total_ <= 0) return;
    if (!networkAvailable() || !sessionAvailable()) return;
    if (uncertain_) {
        askForBalance();
        return;
    }
    int32_t balance = links_.accountBalance ? links_.accountBalance() : -1;
    if (balance < 0) return;  // without the balance an unknown outcome could not be settled
    inFlight_ = Award{userId_, total_, balance};
    std::weak_ptr<bool> alive = alive_;
    transport::TransportHandler::getInstance().awardOfflinePlomscash(
        transport::TransportHandler::AMFCallback([this, alive](const AMFResponsePtr& reply) {
            if (alive.lock()) onSync(reply);
        }),
        transport::TransportHandler::AMFCallback([this, alive](const AMFResponsePtr& reply) {
            if (alive.lock()) onAwardFailed(reply);
        }),
        total_);
}

void StoredZuzeRodiHandler::onSync(const AMFResponsePtr& reply) {
    if (!inFlight_) return;
    Award award = *inFlight_;
    inFlight_.reset();
    if (refused(reply)) {
        auto balance = balanceIn(reply);
        if (balance && *balance == add32(award.balanceBefore, award.amount) && award.amount != 0) {
            credited(award);  // the server credited it all the same
            return;
        }
        Report::TRACE_INFO(QUALIFIED_NAME, "(onSync) the award was refused; the amount stays stored");
        return;
    }
    credited(award);
}

void StoredZuzeRodiHandler::onAwardFailed(const AMFResponsePtr&) {
    if (!inFlight_) return;
    // Sent, and no answer came (lost, cut, late or refused unsent): whether
    // the server credited it is not known.
    uncertain_ = *inFlight_;
    inFlight_.reset();
    balanceAsked_ = false;
    if (networkAvailable() && sessionAvailable()) askForBalance();
}

void StoredZuzeRodiHandler::credited(const Award& award) {
    addToRow(award.userId, -award.amount);
    if (known_ && award.userId == userId_) {
        total_ = add32(total_, -award.amount);
        for (auto& read : reads_)
            if (read->userId == userId_) read->laterDelta = add32(read->laterDelta, -award.amount);
        getStoredZuzeRodi();  // sends the remainder when there is one
    }
}

void StoredZuzeRodiHandler::askForBalance() {
    if (balanceAsked_) return;
    balanceAsked_ = true;
    transport::TransportHandler::getInstance().getUserInformation(nullptr, nullptr);
}

void StoredZuzeRodiHandler::onAccountBalance(int32_t userId, int32_t balance) {
    if (!uncertain_ || uncertain_->userId != userId) return;
    Award award = *uncertain_;
    if (balance == add32(award.balanceBefore, award.amount)) {
        uncertain_.reset();
        balanceAsked_ = false;
        credited(award);
    } else if (balance == award.balanceBefore) {
        uncertain_.reset();
        balanceAsked_ = false;
        if (known_ && award.userId == userId_) getStoredZuzeRodi();
    } else {
        // The balance moved by other means as well: the award cannot be told
        // apart. It is neither sent again nor taken off while this runs.
        balanceAsked_ = false;
        Report::TRACE_INFO(QUALIFIED_NAME, "(onAccountBalance) an earlier award cannot be settled from this balance");
    }
}

void StoredZuzeRodiHandler::addToRow(int32_t userId, int32_t delta, bool mayInsert) {
    auto* s = storage();
    if (delta == 0 || !s || !s->userQueries()) return;
    std::weak_ptr<bool> alive = alive_;
    auto failed = [](const std::shared_ptr<platform::sql::SQLError>& error) {
        Report::ERROR(QUALIFIED_NAME, Report::SEV_3_ERROR(),
                      "Offline ZuzeRodi could not be stored: " + (error ? error->message : std::string("no database")),
                      std::nullopt, std::nullopt, true);
    };
    s->executeSQLStatement(
        s->userQueries()->addOfflineEarnedZuzerodi(), Value::object({{"userId", userId}, {"delta", delta}}),
        [this, alive, userId, delta, mayInsert,
         failed](const std::shared_ptr<services::localStorageService::interfaces::ISQLResultProxy>& result) {
            if (!alive.lock() || !result || result->rowsAffected() > 0) return;
            if (!mayInsert) {
                failed(nullptr);
                return;
            }
            // No row yet: make it with the amount; when it appeared meanwhile
            // (the log-in's own insert), add to it instead.
            auto* st = storage();
            if (!st || !st->userQueries()) return;
            int32_t tier = links_.tier ? links_.tier() : 0;
            st->executeSQLStatement(
                st->userQueries()->insert(),
                Value::object({{"userId", userId}, {"zuzeRodi", delta}, {"currentPetId", -1}, {"tier", tier}}),
                nullptr, [this, alive, userId, delta](const std::shared_ptr<platform::sql::SQLError>&) {
                    if (alive.lock()) addToRow(userId, delta, false);
                });
        },
        failed);
}

void StoredZuzeRodiHandler::onNetworkStatusChange(platform::events::Event&) {
    if (!networkAvailable() || !known_) return;
    balanceAsked_ = false;
    getStoredZuzeRodi();
}

}  // namespace services::modelService::models
