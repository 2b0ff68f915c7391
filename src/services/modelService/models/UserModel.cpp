#include "services/modelService/models/UserModel.hpp"

#include <cctype>
#include <cmath>
#include <limits>

#include "base/Report.hpp"
#include "services/modelService/ModelService.hpp"
#include "services/modelService/ServiceUtilityAccessor.hpp"
#include "services/modelService/collections/PetsCollection.hpp"
#include "services/modelService/events/BonusEvent.hpp"
#include "services/modelService/events/ModelEvent.hpp"
#include "services/modelService/events/UserModelEvent.hpp"
#include "services/modelService/transport/AMFObjectFactory.hpp"
#include "utilities/pObjectLibrary/amf/object/model/container/PUser.hpp"
#include "utilities/pObjectLibrary/amf/object/model/localDB/LocalDBPUser.hpp"
#include "utilities/pObjectLibrary/interfaces/amf/event/IPBonusEvent.hpp"
#include "utilities/pObjectLibrary/interfaces/amf/event/IPConfigEvent.hpp"
#include "utilities/pObjectLibrary/interfaces/amf/rezodida/IPMessageCenterState.hpp"
#include "utilities/pObjectLibrary/interfaces/amf/rezodida/IPRezodidaState.hpp"

namespace services::modelService::models {

using platform::base::Value;
using services::transportHTTPService::memberOf;
using PUser = ::utilities::pObjectLibrary::amf::object::model::container::PUser;
using LocalDBPUser = ::utilities::pObjectLibrary::amf::object::model::localDB::LocalDBPUser;
namespace ev = ::utilities::pObjectLibrary::interfaces::amf::event;

namespace {

// The member of a record or plain object, or none when it has none.
std::optional<Value> field(const Value& record, std::string_view name) {
    Value v = memberOf(record, name);
    if (v.isUndefined()) return std::nullopt;
    return v;
}

bool isServerUser(const Value& v) { return v.asRefOf<PUser>() != nullptr; }

}  // namespace

std::optional<int32_t> UserModel::readInteger(const Value& v) {
    if (v.isNumber()) {
        double d = v.toNumber();
        if (std::isnan(d)) return std::nullopt;
        return Value(std::trunc(d)).toInt32();
    }
    if (!v.isString()) return std::nullopt;
    const std::string& s = v.asString();
    size_t i = 0;
    while (i < s.size() && std::isspace(static_cast<unsigned char>(s[i]))) ++i;
    bool negative = false;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) negative = s[i++] == '-';
    double value = 0;
    size_t digits = 0;
    for (; i < s.size() && std::isdigit(static_cast<unsigned char>(s[i])); ++i, ++digits)
        value = value * 10 + (s[i] - '0');
    if (digits == 0) return std::nullopt;
    return Value(negative ? -value : value).toInt32();
}

UserModel::UserModel()
    : store_(std::make_unique<StoredZuzeRodiHandler>(StoredZuzeRodiHandler::Links{
          [this] { return zuzeRodi_; }, [this] { return tier_; }})) {
    askForRememberedLogin();
    pullPConfigValues();
    std::weak_ptr<bool> alive = alive_;
    configListener_ = platform::events::Listener([this, alive](platform::events::Event&) {
        if (alive.lock()) pullPConfigValues();
    });
    subscriptions_.add(ModelService::getInstance(), events::ModelEvent::CONFIG_READY, configListener_);
}

UserModel::~UserModel() {
    *alive_ = false;
    cleanup();
}

void UserModel::cleanup() {
    store_->cleanup();
    subscriptions_.removeAll();
}

void UserModel::askForRememberedLogin() {
    auto* storage = ServiceUtilityAccessor::LOCAL_STORAGE_SERVICE;
    if (!storage || !storage->authQueries()) return;
    std::weak_ptr<bool> alive = alive_;
    using Result = std::shared_ptr<services::localStorageService::interfaces::ISQLResultProxy>;
    storage->executeSQLStatement(
        storage->authQueries()->selectNotNullCredentials(), nullptr, [this, alive](const Result& first) {
            if (!alive.lock() || !first) return;
            Value rows = first->data();
            auto* device = ServiceUtilityAccessor::DEVICE_DATA_SERVICE;
            auto* storage = ServiceUtilityAccessor::LOCAL_STORAGE_SERVICE;
            if (!rows.isArray() || rows.size() == 0 || !device || device->isNetworkAvailable() || !storage ||
                !storage->authQueries())
                return;
            Value row = rows.at(0);
            storage->executeSQLStatement(
                storage->authQueries()->selectByNamePassword(),
                Value::object({{"username", memberOf(row, "username")}, {"password", memberOf(row, "password")}}),
                [this, alive](const Result& second) {
                    if (!alive.lock() || !second) return;
                    Value matches = second->data();
                    if (matches.isArray() && matches.size() > 0)
                        setUserId(readInteger(memberOf(matches.at(0), "userId")).value_or(0));
                });
        });
}

std::string UserModel::fullUserExpiryDate() const {
    auto* service = ModelService::getInstance();
    auto config = service ? service->getPConfig() : nullptr;
    if (!config) return "";
    auto date = config->getAccountExpiryDate();
    return date && !date->empty() ? *date : std::string();
}

void UserModel::setQuestParkDigs(uint32_t value) {
    questParkDigs_ = value;
    raise(events::UserModelEvent::QUEST_PARK_DIGS_CHANGED);
}

std::shared_ptr<records::IPUser> UserModel::pUser() const {
    auto user = transport::AMFObjectFactory::newPUser();
    user->setId(id_);
    user->setMoney(zuzeRodi_);
    user->setName(username_);
    user->setTier(tier_);
    user->setWorldId(worldId_);
    user->setFamilyScore(familyScore_);
    return user;
}

int32_t UserModel::adjustOfflineZuzeRodi(int32_t delta) {
    int32_t total = store_->adjustOfflineZuzeRodi(delta);
    raise(events::UserModelEvent::MODEL_UPDATE_USER);
    return total;
}

void UserModel::clear() {
    rezodidaCount_ = 0;
    messageCenterCount_ = 0;
}

void UserModel::raise(const char* identifier) {
    auto* service = ModelService::getInstance();
    if (!service) return;
    auto self = std::dynamic_pointer_cast<interfaces::IUserModel>(
        std::const_pointer_cast<platform::base::Object>(weak_from_this().lock()));
    service->proxyDispatchEvent(
        std::make_shared<events::UserModelEvent>(service->coreRef(), service->serviceName(), identifier, self));
}

void UserModel::setUserId(int32_t id) {
    id_ = id;
    if (auto* notifications = ServiceUtilityAccessor::NOTIFICATION_SERVICE) notifications->setUserId(id);
    raise(events::UserModelEvent::USERID_IS_SET);
}

void UserModel::setUserName(const std::string& name) {
    username_ = name;
    if (auto* notifications = ServiceUtilityAccessor::NOTIFICATION_SERVICE) notifications->setUserName(name);
}

void UserModel::applyTier(const Value& tier) {
    int32_t t = readInteger(tier).value_or(0);
    if (t == 4) {
        isDeluxe_ = true;
        tier_ = 2;
    } else {
        isDeluxe_ = false;
        tier_ = t;
    }
}

bool UserModel::updateValues(const Value& user) {
    bool changed = false;
    struct Slot {
        const char* name;
        int32_t* held;
    };
    for (Slot s : {Slot{"money", &zuzeRodi_}, Slot{"estorePoints", &estorePoints_}, Slot{"familyScore", &familyScore_},
                   Slot{"petCareDailyBonus", &petCareDailyBonus_}}) {
        auto v = field(user, s.name);
        if (!v) continue;
        auto n = readInteger(*v);
        if (!n || *n != *s.held) {  // not a number differs from every value
            *s.held = n.value_or(0);
            changed = true;
        }
    }
    return changed;
}

void UserModel::setDataFromObject(const Value& user) {
    bool server = isServerUser(user);
    if (!server) {
        if (auto quest = field(user, "hasQuestPet")) hasQuestPet_ = quest->truthy();
    } else {
        worldId_ = readInteger(memberOf(user, "worldId")).value_or(0);
        recurring_ = readInteger(memberOf(user, "recurring")).value_or(0);
        applyTier(memberOf(user, "tier"));
        int32_t id = readInteger(memberOf(user, "id")).value_or(0);
        setUserId(id);
        store_->changeUserID(id);
        Value name = memberOf(user, "name");
        setUserName(name.isString() ? name.asString() : std::string());
    }
    if (updateValues(user)) raise(events::UserModelEvent::MODEL_UPDATE_USER);
}

void UserModel::updateOnHttpResponse(const Value& user, bool isInitCall) {
    if (user.isNullish()) return;
    bool server = isServerUser(user);
    if (!server) {
        if (auto quest = field(user, "quest"))
            if ((quest->isString() && quest->asString() == "1") || (quest->isNumber() && quest->toNumber() == 1))
                hasQuestPet_ = true;
        Value status = memberOf(user, "qpUserStatus");
        Value first = status.isArray() ? status.at(0) : Value();
        if (!first.isNullish()) {
            Value value = memberOf(first, "value");
            if (!value.isNullish()) {
                int32_t s = readInteger(value).value_or(0);
                questUserStatus_ = (s == 1 || s == 2) ? s : 0;
                raise(events::UserModelEvent::QUEST_USER_STATUS_CHANGED);
            }
        }
    }
    bool changed = updateValues(user);
    if (server) applyTier(memberOf(user, "tier"));
    if (changed) raise(events::UserModelEvent::MODEL_UPDATE_USER);
    if (server && !user.asRefOf<LocalDBPUser>())
        store_->onAccountBalance(readInteger(memberOf(user, "id")).value_or(0), zuzeRodi_);
    if (username_.empty() || isInitCall) setDataFromObject(user);
}

void UserModel::pullPConfigValues() {
    auto* service = ModelService::getInstance();
    auto config = service ? service->getPConfig() : nullptr;
    if (!config) return;
    auto first = config->getFirstName();
    if (first && !first->empty()) firstName_ = *first;
    auto rezodida = config->getRezodidaState();
    auto messageCenter = config->getMessageCenterState();
    if (rezodida && messageCenter) updateUnreadMessageCounts(rezodida->getUnread(), messageCenter->getUnread());
}

void UserModel::updateOnAMFEvents(const Value& events) {
    if (!events.isArray()) return;
    auto* service = ModelService::getInstance();
    for (size_t i = 0; i < events.size(); ++i) {
        Value e = events.at(i);
        if (auto config = e.asRefOf<ev::IPConfigEvent>()) {
            if (auto target = config->targetCasted(); target && service) service->setPConfig(target);
        } else if (auto bonus = e.asRefOf<ev::IPBonusEvent>()) {
            auto type = bonus->getBonusType();
            const char* id = !type                        ? nullptr
                             : *type == "money"            ? events::BonusEvent::CASH_BONUS
                             : *type == "familyScore"      ? events::BonusEvent::FAMILY_SCORE_BONUS
                                                           : nullptr;
            if (id && service) {
                auto value = bonus->getValue();
                service->proxyDispatchEvent(std::make_shared<events::BonusEvent>(
                    service->coreRef(), service->serviceName(), id, value ? Value(*value) : Value(nullptr)));
            }
        }
    }
}

void UserModel::updateOnNotificationEvent(const notificationService::NotificationEvent& event) {
    using notificationService::NotificationEvent;
    // A count at the top of its range stays there.
    auto oneMore = [](int32_t count) { return count == std::numeric_limits<int32_t>::max() ? count : count + 1; };
    if (event.topic() == NotificationEvent::REZODIDA_NOTIFICATION)
        updateUnreadMessageCounts(oneMore(rezodidaCount_), messageCenterCount_);
    else if (event.topic() == NotificationEvent::MESSAGECENTER_NOTIFICATION)
        updateUnreadMessageCounts(rezodidaCount_, oneMore(messageCenterCount_));
}

void UserModel::updateUnreadMessageCounts(int32_t newRezodidaCount, int32_t newMessageCenterCount) {
    bool changed = false;
    if (newRezodidaCount != rezodidaCount_ && newRezodidaCount >= 0) {
        rezodidaCount_ = newRezodidaCount;
        changed = true;
    }
    if (newMessageCenterCount != messageCenterCount_ && newMessageCenterCount >= 0) {
        messageCenterCount_ = newMessageCenterCount;
        changed = true;
    }
    if (changed) raise(events::UserModelEvent::MODEL_UPDATE_USER);
}

Value UserModel::toParams() const {
    int32_t currentPetId = -1;
    if (auto* service = ModelService::getInstance())
        if (auto pet = service->getCurrentPet()) currentPetId = pet->id();
    return Value::object({{"userId", id_}, {"zuzeRodi", 0}, {"currentPetId", currentPetId}, {"tier", tier_}});
}

}  // namespace services::modelService::models
