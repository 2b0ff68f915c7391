/*
 * Keeps the fields and children of a room under construction, with no record behind them until
 * toAMFObject is called. Items, doors and pets sit in one list through their common editable base,
 * in the order they were added. Setters change this object alone, so an entry built earlier has to
 * be built again to show a later change to the room's fields.
 */
#pragma once
#include <vector>

#include "services/modelService/interfaces/IRooms.hpp"
#include "services/modelService/models/editable/EditableModel.hpp"

namespace services::modelService::models::editable {

// Builds a PRoom entry whose contents are its children's entries.
class EditableRoomModel : public EditableModel, public virtual interfaces::IEditableRoomModel {
public:
    static constexpr const char* QUALIFIED_NAME = "com.pomarly.services.modelService.models.editable::EditableRoomModel";
    std::string qualifiedClassName() const override { return QUALIFIED_NAME; }

    // The model is read during construction and its pointer is not kept, so it need not outlive
    // the room.
    explicit EditableRoomModel(const interfaces::IRoomModel* roomModel = nullptr);
    std::shared_ptr<records::IPContainerEntry> toAMFObject() override;
    interfaces::IEditableItemModelPtr addItem(interfaces::IItemModelPtr baseModel = nullptr) override;
    std::shared_ptr<interfaces::IEditableRoomDoorModel> addDoor() override;
    interfaces::IEditablePetModelPtr addPet(interfaces::IPetModelPtr baseModel = nullptr) override;
    interfaces::IEditablePetModelPtr addCurrentPet() override;
    int32_t id() const override { return id_; }
    void setId(int32_t value) override { id_ = value; }
    int32_t roomType() const override { return roomType_; }
    void setRoomType(int32_t value) override { roomType_ = value; }
    int32_t sizeX() const override { return sizeX_; }
    void setSizeX(int32_t value) override { sizeX_ = value; }
    int32_t sizeY() const override { return sizeY_; }
    void setSizeY(int32_t value) override { sizeY_ = value; }
    const std::optional<std::string>& roomName() const override { return roomName_; }
    void setRoomName(std::optional<std::string> value) override { roomName_ = std::move(value); }
    int32_t zoom() const override { return zoom_; }
    void setZoom(int32_t value) override { zoom_ = value; }

private:
    int32_t id_ = 0;
    int32_t roomType_ = 0;
    int32_t sizeX_ = 0;
    int32_t sizeY_ = 0;
    // An absent name stays distinct from an empty one and is handed to the record in that form.
    std::optional<std::string> roomName_;
    int32_t zoom_ = 0;
    // Ownership is shared with the callers that hold the returned models; the class has no way to
    // remove a child and does not look for duplicates.
    std::vector<interfaces::IEditableModelPtr> children_;
};

}  // namespace services::modelService::models::editable
