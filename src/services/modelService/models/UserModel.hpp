#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "platform/base/Value.hpp"
#include "platform/events/Event.hpp"
#include "services/modelService/interfaces/IUserModel.hpp"
#include "services/modelService/models/StoredZuzeRodiHandler.hpp"
#include "services/notificationService/NotificationEvent.hpp"

namespace services::modelService::models {

// The signed-in member: identity, balances, tier and deluxe flag, quest
// park, unread counts, and the ZuzeRodi earned offline (its store).
class UserModel : public virtual interfaces::IUserModel {
public:
    static constexpr const char* QUALIFIED_NAME = "com.pomarly.services.modelService.models::UserModel";
    std::string qualifiedClassName() const override { return QUALIFIED_NAME; }

    // Makes the offline store, asks for the remembered log-in, pulls the
    // configuration and listens for "CONFIG_READY".
    UserModel();
    ~UserModel() override;

    int32_t id() const override { return id_; }
    const std::string& username() const override { return username_; }
    const std::string& firstName() const override { return firstName_; }
    int32_t zuzeRodi() const override { return zuzeRodi_; }
    int32_t estorePoints() const override { return estorePoints_; }
    int32_t recurring() const override { return recurring_; }
    void setRecurring(int32_t value) { recurring_ = value; }
    std::string fullUserExpiryDate() const override;
    bool isDeluxe() const override { return isDeluxe_; }
    int32_t familyScore() const override { return familyScore_; }
    int32_t petCareDailyBonus() const override { return petCareDailyBonus_; }
    bool hasQuestPet() const override { return hasQuestPet_; }
    void setHasQuestPet(bool value) override { hasQuestPet_ = value; }
    int32_t questUserStatus() const override { return questUserStatus_; }
    uint32_t questParkRegularDigs() const override { return questParkRegularDigs_; }
    void setQuestParkRegularDigs(uint32_t value) { questParkRegularDigs_ = value; }
    uint32_t questParkBonusDigs() const override { return questParkBonusDigs_; }
    void setQuestParkBonusDigs(uint32_t value) { questParkBonusDigs_ = value; }
    uint32_t questParkDigs() const override { return questParkDigs_; }
    // Raises "QUEST_PARK_DIGS_CHANGED" on every write.
    void setQuestParkDigs(uint32_t value);
    int32_t worldId() const override { return worldId_; }
    int32_t tier() const override { return tier_; }
    std::shared_ptr<records::IPUser> pUser() const override;
    int32_t adjustOfflineZuzeRodi(int32_t delta) override;
    int32_t offLineZuzeRodi() const override { return store_->offLineZuzeRodi(); }
    int32_t messageCenterCount() const override { return messageCenterCount_; }
    int32_t rezodidaCount() const override { return rezodidaCount_; }
    void clear() override;

    // A user record (PUser, the local row) or a page object.
    void setDataFromObject(const platform::base::Value& user);
    // The user record of an AMF answer, a legacy node or the local row.
    void updateOnHttpResponse(const platform::base::Value& user, bool isInitCall = false);
    // Configuration and bonus events of an answer.
    void updateOnAMFEvents(const platform::base::Value& events);
    void updateOnNotificationEvent(const notificationService::NotificationEvent& event);
    // Takes each count that differs and is not negative.
    void updateUnreadMessageCounts(int32_t newRezodidaCount, int32_t newMessageCenterCount);
    // The USER_INFO_TABLE insert's parameters.
    platform::base::Value toParams() const;
    StoredZuzeRodiHandler& offlineStore() { return *store_; }
    // Stops listening (the model service's tear-down).
    void cleanup();

    // An integer read the way numbers are read from text: a leading sign
    // and digits; none for a value without digits (not a number).
    static std::optional<int32_t> readInteger(const platform::base::Value& v);

private:
    void askForRememberedLogin();
    void pullPConfigValues();
    void setUserId(int32_t id);
    void setUserName(const std::string& name);
    void applyTier(const platform::base::Value& tier);
    bool updateValues(const platform::base::Value& user);
    void raise(const char* identifier);

    int32_t id_ = -1;
    std::string username_;
    std::string firstName_;
    int32_t zuzeRodi_ = -1;
    int32_t estorePoints_ = -1;
    bool isDeluxe_ = false;
    int32_t familyScore_ = 0;
    int32_t petCareDailyBonus_ = 0;
    int32_t recurring_ = 0;
    bool hasQuestPet_ = false;
    int32_t questUserStatus_ = -1;
    uint32_t questParkRegularDigs_ = 0;
    uint32_t questParkBonusDigs_ = 0;
    uint32_t questParkDigs_ = 0;
    int32_t worldId_ = 0;
    int32_t tier_ = 0;
    int32_t rezodidaCount_ = 0;
    int32_t messageCenterCount_ = 0;
    std::unique_ptr<StoredZuzeRodiHandler> store_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    platform::events::Listener configListener_;
    bool listening_ = false;
};

using UserModelPtr = std::shared_ptr<UserModel>;

}  // namespace services::modelService::models
