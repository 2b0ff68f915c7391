#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "platform/base/Object.hpp"
#include "services/modelService/interfaces/Records.hpp"

namespace services::modelService::interfaces {

// The signed-in member's account as the rest of the client reads it.
class IUserModel : public virtual platform::base::Object {
public:
    static constexpr const char* QUALIFIED_NAME = "com.pomarly.services.modelService.interfaces::IUserModel";

    virtual int32_t id() const = 0;
    virtual const std::string& username() const = 0;
    virtual const std::string& firstName() const = 0;
    // The account's balance as the server last gave it; -1 until then.
    virtual int32_t zuzeRodi() const = 0;
    virtual int32_t estorePoints() const = 0;
    virtual int32_t recurring() const = 0;
    // The configuration's account expiry date, or "".
    virtual std::string fullUserExpiryDate() const = 0;
    virtual bool isDeluxe() const = 0;
    virtual int32_t familyScore() const = 0;
    virtual int32_t petCareDailyBonus() const = 0;
    virtual bool hasQuestPet() const = 0;
    virtual void setHasQuestPet(bool value) = 0;
    virtual int32_t questUserStatus() const = 0;
    virtual uint32_t questParkRegularDigs() const = 0;
    virtual uint32_t questParkBonusDigs() const = 0;
    virtual uint32_t questParkDigs() const = 0;
    virtual int32_t worldId() const = 0;
    virtual int32_t tier() const = 0;
    // A new user record with id, money, name, tier, world id and family score.
    virtual std::shared_ptr<records::IPUser> pUser() const = 0;
    // Adds delta to the ZuzeRodi earned offline (stored at once, awarded to
    // the account later), raises "MODEL_UPDATE_USER" and answers the total.
    virtual int32_t adjustOfflineZuzeRodi(int32_t delta) = 0;
    virtual int32_t offLineZuzeRodi() const = 0;
    virtual int32_t messageCenterCount() const = 0;
    virtual int32_t rezodidaCount() const = 0;
    // Sets both unread counts to 0.
    virtual void clear() = 0;
};

using IUserModelPtr = std::shared_ptr<IUserModel>;

}  // namespace services::modelService::interfaces
