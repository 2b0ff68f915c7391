#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "platform/base/Value.hpp"
#include "services/modelService/abstract/ICollectionItem.hpp"
#include "services/modelService/interfaces/IFriends.hpp"

namespace services::modelService::models {

// A friend or a host of the member.
class FriendModel : public virtual interfaces::IFriendModel, public virtual abstract::ICollectionItem {
public:
    static constexpr const char* QUALIFIED_NAME = "com.pomarly.services.modelService.models::FriendModel";
    std::string qualifiedClassName() const override { return QUALIFIED_NAME; }

    int32_t id() const override { return id_; }
    int32_t worldId() const override { return worldId_; }
    int32_t esId() const override { return esId_; }
    int32_t friendGroupId() const override { return friendGroupId_; }
    const std::optional<std::string>& name() const override { return name_; }
    const std::optional<std::string>& label() const override { return label_; }
    int32_t status() const override { return status_; }
    int32_t dndStatus() const override { return dndStatus_; }
    bool hasQuestPet() const override { return hasQuestPet_; }
    std::shared_ptr<records::IPIcon> avatar() const override { return avatar_; }
    void setStatus(int32_t value) override { status_ = value; }
    void setDndStatus(int32_t value) override { dndStatus_ = value; }
    std::shared_ptr<records::IPUser> pUser() const override;
    bool isNPC() const override { return isNPC_; }

    // From a user, host or page record: each field the record has; the
    // others keep their values.
    void setDataFromObject(const platform::base::Value& record);
    // From a legacy friend node (plain object of the parser utility's form);
    // a missing number reads 0.
    void setDataFromXML(const platform::base::Value& node);
    // Whether a record stands for a host: a host record, or an own isNPC
    // field of true or 1 (also the text "1").
    static bool isHostRecord(const platform::base::Value& record);

private:
    // The label follows the name.
    void setName(std::optional<std::string> name);

    int32_t id_ = -1;
    int32_t worldId_ = 0;
    int32_t esId_ = -1;
    int32_t friendGroupId_ = -1;
    std::optional<std::string> name_;
    std::optional<std::string> label_;
    int32_t status_ = -1;
    int32_t dndStatus_ = -1;
    bool hasQuestPet_ = false;
    std::shared_ptr<records::IPIcon> avatar_;
    bool isNPC_ = false;
};

using FriendModelPtr = std::shared_ptr<FriendModel>;

}  // namespace services::modelService::models
