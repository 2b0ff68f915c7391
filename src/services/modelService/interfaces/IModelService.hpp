/*
 * Gives the rest of the client one entry point to the member's world. Callers take a collection or
 * model from a getter and read it there; changes come in through the bridge and legacy methods,
 * which pass on data from other parts of the client, and through requests such as setActivePet.
 * Requests return nothing, so their outcome has to be observed through callbacks, events or the
 * models. Several getters can answer null depending on the session, so callers should fetch again
 * rather than keep a pointer across a log-out.
 */
#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/interfaces/IServiceBase.hpp"
#include "platform/base/Value.hpp"
#include "platform/reflect/Record.hpp"
#include "services/modelService/interfaces/IActionsCollection.hpp"
#include "services/modelService/interfaces/IEditableModels.hpp"
#include "services/modelService/interfaces/IFriends.hpp"
#include "services/modelService/interfaces/IMapModel.hpp"
#include "services/modelService/interfaces/IPetsCollection.hpp"
#include "services/modelService/interfaces/IRooms.hpp"
#include "services/modelService/interfaces/IUserModel.hpp"
#include "services/modelService/interfaces/IViewModels.hpp"
#include "services/modelService/interfaces/Records.hpp"
#include "services/transportHTTPService/interfaces/IRequest.hpp"

namespace services::modelService::interfaces {

// The world model of the signed-in member: user and account, friends and
// hosts, pets, rooms, the inventory dock and medallions, kept in step with
// every server answer. Its events travel on the event bus as
// "ModelService_<identifier>" ("ModelService_CONFIG_READY").
class IModelService : public virtual core::interfaces::IServiceBase {
public:
    static constexpr const char* QUALIFIED_NAME = "com.pomarly.services.modelService.interfaces::IModelService";
    using AMFCallback = services::transportHTTPService::interfaces::AMFCallback;

    // Null before the first configuration and after log-out.
    virtual std::shared_ptr<records::IPConfig> getPConfig() const = 0;
    virtual IUserModelPtr getUserModel() const = 0;
    virtual std::shared_ptr<IPetsCollection> getPetsCollection() const = 0;
    // Never null: an empty model is made for an id the collection lacks.
    virtual IViewModelPtr getViewModel(int32_t viewId) = 0;
    // Not const, unlike most plain getters here, so it needs a mutable service. The medallion view
    // has the same type as the dock view, and the compiler will not notice if the two are mixed
    // up.
    virtual IDockViewModelPtr getDockViewModel() = 0;
    virtual IDockViewModelPtr getMedallionViewModel() = 0;
    virtual std::shared_ptr<IActionsCollection> getActionsCollection() const = 0;
    // Asks an empty collection for its first items before answering it.
    virtual std::shared_ptr<IFriendsCollection> getFriendsCollection() = 0;
    // The member's own rooms. Code that should follow the member into a visited house uses
    // getActiveRoomsCollection instead, and isVisitorRoomsCollectionActive tells which of the two
    // is in use.
    virtual IRoomsCollectionPtr getRoomsCollection() const = 0;
    virtual IRoomsCollectionPtr getVisitorRoomsCollection() const = 0;
    virtual IRoomsCollectionPtr getActiveRoomsCollection() const = 0;
    virtual bool isVisitorRoomsCollectionActive() const = 0;
    // Null after a log-out.
    virtual std::shared_ptr<IMapModel> getMapModel() const = 0;
    virtual IPetModelPtr getCurrentPet() const = 0;
    // The bridge methods take untyped Values, so the compiler cannot check the shape of the data;
    // a friends value passed to userUpdateFromBridge still compiles.
    virtual void friendsUpdateFromBridge(const platform::base::Value& friends) = 0;
    virtual void userUpdateFromBridge(const platform::base::Value& user) = 0;
    virtual void petUpdateFromBridge(const platform::base::Value& pet) = 0;
    virtual void bonusEventFromBridge(const platform::base::Value& bonus) = 0;
    virtual void logPAPIPetInteraction(const platform::base::Value& interaction) = 0;
    // The type name selects the record at run time, but the result is typed only as a container
    // entry. A caller that needs the specific model has to cast it.
    virtual std::shared_ptr<records::IPContainerEntry> getBlankContainerEntry(const platform::reflect::TypeName& type) = 0;
    virtual std::shared_ptr<records::IPContainerEntryData> getBlankEntryData(const platform::reflect::TypeName& type) = 0;
    virtual std::shared_ptr<records::IPObject> createPObject(const platform::reflect::TypeName& type) = 0;
    // The dock's types can be replaced through setDockItemTypes, while getAllItemTypes has no
    // setter. Both getters return copies, so editing the result changes nothing in the service.
    virtual std::vector<int32_t> getDockItemTypes() const = 0;
    virtual void setDockItemTypes(std::vector<int32_t> types) = 0;
    virtual std::vector<int32_t> getAllItemTypes() const = 0;
    // Reports how a pending drop ended, together with itemDropRejectedByLegacy. A dock item shows
    // its total less what is pending: with 5 held and 1 pending it shows 4.
    virtual void itemDropAcceptedByLegacy(int32_t classId) = 0;
    virtual void itemDropRejectedByLegacy(int32_t classId) = 0;
    virtual void updateItemCollectionFromLegacy(const platform::base::Value& itemGroup) = 0;
    virtual void triggerBasicPetTip(const platform::base::Value& tip) = 0;
    virtual void reloadRoom() = 0;
    virtual void reloadMissions() = 0;
    virtual void progressMissions(const platform::base::Value& progress) = 0;
    // The icon type and icon name are separate optional values, so a tip without an icon leaves
    // both out. To set isAlwaysShown, all earlier arguments must be given too.
    virtual void doClientSidePetTip(const std::string& text, const std::optional<std::string>& iconType = std::nullopt,
                                    const std::optional<std::string>& iconName = std::nullopt,
                                    bool isAlwaysShown = false) = 0;
    virtual void doPetEmote(const std::string& mood, int32_t time) = 0;
    // Both callbacks have the same type, so swapping them compiles: success comes first. Either
    // may be left out.
    virtual void setActivePet(int32_t petId, AMFCallback successCallback = nullptr,
                              AMFCallback errorCallback = nullptr) = 0;
    // Takes the editable form of a pet, which IPetModel::getEditableModel provides, not the
    // read-only model.
    virtual void performSync(const IEditablePetModelPtr& pet) = 0;
    virtual void setPetAction(const std::string& actionName) = 0;
    virtual void sendPetClothingToPAPI(int32_t petId) = 0;
    virtual IEditableItemModelPtr getEditableItemModel(int32_t descriptorId) = 0;
    virtual void invokeSleepPetTip() = 0;
    virtual void decrementMessageCenterCount() = 0;
    virtual void decrementRezodidaCount() = 0;
    virtual bool isAffordableUsingZuzeRodi(int32_t cost) const = 0;
    // The arguments follow the order of SubApplicationStateEvent: the new state comes before the
    // old one. Leave out the old state when there is none to report.
    virtual void notifySubApplicationChangedState(int32_t subApplicationId, const std::string& newState,
                                                  const std::optional<std::string>& oldState = std::nullopt) = 0;
    virtual void legacyRemoveFriend(double friendId) = 0;
    // Host ids are doubles in the name lookups, but getHostIcon takes an int32_t, so passing this
    // result there narrows it.
    virtual double getHostIdByName(const std::string& hostName) const = 0;
    virtual std::string getHostNameById(double hostId) const = 0;
    virtual std::shared_ptr<records::IPIcon> getHostIcon(int32_t hostId, const std::string& iconType) const = 0;
    virtual void invokeFriendRequest(int32_t viewId) = 0;
    virtual void showNPCFriendInvite(double hostId) = 0;
    virtual void requestEstorePointUpdate() = 0;
    virtual void setLoadingScreenState(bool value) = 0;
    virtual bool getLoadingScreenState() const = 0;
};

}  // namespace services::modelService::interfaces
