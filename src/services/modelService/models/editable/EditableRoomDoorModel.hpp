/*
 * Holds the two values of a door while a caller edits them, until toAMFObject copies them into a
 * record. The setters store what they are given without a range check, and a change made after
 * toAMFObject needs another call to reach an entry.
 */
#pragma once
#include "services/modelService/models/editable/EditableModel.hpp"

namespace services::modelService::models::editable {

// Builds a PRoomDoor entry with the skin and the destination room id.
class EditableRoomDoorModel : public EditableModel, public virtual interfaces::IEditableRoomDoorModel {
public:
    static constexpr const char* QUALIFIED_NAME =
        "com.pomarly.services.modelService.models.editable::EditableRoomDoorModel";
    std::string qualifiedClassName() const override { return QUALIFIED_NAME; }

    std::shared_ptr<records::IPContainerEntry> toAMFObject() override;
    int32_t skin() const override { return skin_; }
    void setSkin(int32_t value) override { skin_ = value; }
    int32_t destinationRoomId() const override { return destinationRoomId_; }
    void setDestinationRoomId(int32_t value) override { destinationRoomId_ = value; }

private:
    // Zero until set, so a door left untouched is still built, with both ids 0.
    int32_t skin_ = 0;
    int32_t destinationRoomId_ = 0;
};

}  // namespace services::modelService::models::editable
