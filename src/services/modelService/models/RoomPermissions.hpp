/*
 * Holds what a room allows and answers a refused action. Setters write the flags and the
 * interface's getters read them, while the tip answers live in a separate map. The two sides do
 * not consult each other, so the caller must already know that an action was refused when it asks
 * for a tip.
 */
#pragma once
#include <map>
#include <memory>
#include <string>

#include "services/modelService/interfaces/IRooms.hpp"

namespace services::modelService::models::petRules {
// A forward declaration is enough because shared_ptr can hold an incomplete type; code that
// creates or calls a response needs the full header.
class PetTipResponse;
}

namespace services::modelService::models {

// The six permission flags of a room and the tip answers of refused actions.
class RoomPermissions : public virtual interfaces::IRoomPermissions {
public:
    static constexpr const char* QUALIFIED_NAME = "com.pomarly.services.modelService.models::RoomPermissions";
    static constexpr const char* DROP_ISOITEM_IN_ROOM = "DROP_ISOITEM_IN_ROOM";
    std::string qualifiedClassName() const override { return QUALIFIED_NAME; }

    RoomPermissions();
    ~RoomPermissions() override;

    bool editItemPositiontAllowed() const override { return editItemPositiontAllowed_; }
    bool dropIsoItemInRoomAllowed() const override { return dropIsoItemInRoomAllowed_; }
    bool savePetPositionAllowed() const override { return savePetPositionAllowed_; }
    bool mapAccessAllowed() const override { return mapAccessAllowed_; }
    bool rideAccessAllowed() const override { return rideAccessAllowed_; }
    bool panZoomAllowed() const override { return panZoomAllowed_; }
    void setEditItemPositiontAllowed(bool v) { editItemPositiontAllowed_ = v; }
    void setDropIsoItemInRoomAllowed(bool v) { dropIsoItemInRoomAllowed_ = v; }
    void setSavePetPositionAllowed(bool v) { savePetPositionAllowed_ = v; }
    void setMapAccessAllowed(bool v) { mapAccessAllowed_ = v; }
    void setRideAccessAllowed(bool v) { rideAccessAllowed_ = v; }
    void setPanZoomAllowed(bool v) { panZoomAllowed_ = v; }

    void responseWithPetTipToAction(const std::string& name);
    // Calls cleanup on each kept response before the map lets go of it; the flags keep their
    // values, and the next refused drop builds a new response.
    void cleanup();

private:
    // Every flag starts as true, so a room permits everything until a setter says otherwise.
    bool editItemPositiontAllowed_ = true;
    bool dropIsoItemInRoomAllowed_ = true;
    bool savePetPositionAllowed_ = true;
    bool mapAccessAllowed_ = true;
    bool rideAccessAllowed_ = true;
    bool panZoomAllowed_ = true;
    std::map<std::string, std::shared_ptr<petRules::PetTipResponse>> responses_;
};

}  // namespace services::modelService::models
