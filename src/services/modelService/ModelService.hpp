/*
 * Declares the service that holds the signed-in member's models and hands them out, mostly as
 * interface pointers, so that other code need not know the concrete classes. Changes come in
 * through the bridge and legacy methods, while event handlers, a start-up timer and readiness
 * flags drive its life between init and unload. The models are shared pointers that callers may
 * keep, whereas the controllers belong to the service alone and are lent out as raw pointers. Most
 * members start out null, so what a getter returns depends on how far start-up has come.
 */
#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/events/Event.hpp"
#include "platform/loop/Timer.hpp"
#include "serviceBase/ServiceBase.hpp"
#include "services/modelService/interfaces/IModelService.hpp"

namespace services::modelService {

namespace collections {
// Declarations are enough here because the service holds these classes only through smart
// pointers. Code that calls into one of them has to include its full header.
class PetsCollection;
class ViewsCollection;
class FriendsCollection;
class ActionsCollection;
class RoomsCollection;
class VisitorRoomsCollection;
}  // namespace collections
namespace models {
class UserModel;
class MapModel;
}  // namespace models
namespace controller {
class MissionRelay;
class TipController;
class HostController;
class NotificationController;
class AMFResponseHandler;
class HttpResponseHandler;
class BridgeProxy_updateLegacy;
}  // namespace controller

// The world client's model of the signed-in member (content name
// "ModelService"). It makes every model at init, hands each AMF answer of
// the transport to the answer router and each RPC answer to the legacy
// reader, and empties the models at log-out. Started only by an in-world
// start-up list.
class ModelService : public serviceBase::ServiceBase, public virtual interfaces::IModelService {
public:
    static constexpr const char* QUALIFIED_NAME = "com.pomarly.services.modelService::ModelService";
    static constexpr const char* VERSION =
        "2.0.1 Handling AMF responses (now AMF used on mobile devidces and HTTP+AMF for WEB). Added PModel.";
    // Off a device with a token, start-up waits for the first configuration
    // this long at most before the service reports ready without one.
    static constexpr int STARTUP_WAIT_MS = 60000;

    // Declared here and defined elsewhere because the unique_ptr members point to incomplete
    // types. Both the constructor and the destructor need the full controller classes, since
    // either may have to destroy those members; an inline default in this header would not compile
    // for files that lack them.
    ModelService();
    ~ModelService() override;
    // The one instance (null before it is made and after it is gone).
    static ModelService* getInstance();

    // ServiceUtilityAccessor::CORE starts null, and the accessor's comment names this method as
    // the place that sets it, so code reading that slot has to run after init.
    void init() override;
    void unload() override;

    // IModelService
    std::shared_ptr<records::IPConfig> getPConfig() const override { return _pConfig; }
    // Not inline like getPConfig: turning a held pointer into an interface pointer needs the full
    // class, which this header only declares. getPConfig stores and returns the same type, so it
    // needs no conversion.
    interfaces::IUserModelPtr getUserModel() const override;
    std::shared_ptr<interfaces::IPetsCollection> getPetsCollection() const override;
    // Not const, unlike getUserModel or getPetsCollection, so it cannot be called through a const
    // service. The same holds for the dock, medallion and friends getters.
    interfaces::IViewModelPtr getViewModel(int32_t viewId) override;
    interfaces::IDockViewModelPtr getDockViewModel() override;
    interfaces::IDockViewModelPtr getMedallionViewModel() override;
    std::shared_ptr<interfaces::IActionsCollection> getActionsCollection() const override;
    std::shared_ptr<interfaces::IFriendsCollection> getFriendsCollection() override;
    interfaces::IRoomsCollectionPtr getRoomsCollection() const override;
    interfaces::IRoomsCollectionPtr getVisitorRoomsCollection() const override;
    interfaces::IRoomsCollectionPtr getActiveRoomsCollection() const override;
    bool isVisitorRoomsCollectionActive() const override;
    std::shared_ptr<interfaces::IMapModel> getMapModel() const override;
    interfaces::IPetModelPtr getCurrentPet() const override;
    // The bridge methods take a generic Value, so the compiler cannot check the shape of the data.
    // A renamed or missing field shows up only at run time.
    void friendsUpdateFromBridge(const platform::base::Value& friends) override;
    void userUpdateFromBridge(const platform::base::Value& user) override;
    void petUpdateFromBridge(const platform::base::Value& pet) override;
    void bonusEventFromBridge(const platform::base::Value& bonus) override;
    void logPAPIPetInteraction(const platform::base::Value& interaction) override;
    // The type is chosen at run time by its name, so the result comes back as the base interface
    // and a caller that needs more has to cast it.
    std::shared_ptr<records::IPContainerEntry> getBlankContainerEntry(const platform::reflect::TypeName& type) override;
    std::shared_ptr<records::IPContainerEntryData> getBlankEntryData(const platform::reflect::TypeName& type) override;
    std::shared_ptr<records::IPObject> createPObject(const platform::reflect::TypeName& type) override;
    // Returns a copy, so editing the result leaves the service unchanged; a new list has to go in
    // through setDockItemTypes.
    std::vector<int32_t> getDockItemTypes() const override { return _dockItemTypes; }
    void setDockItemTypes(std::vector<int32_t> types) override;
    std::vector<int32_t> getAllItemTypes() const override;
    void itemDropAcceptedByLegacy(int32_t classId) override;
    void itemDropRejectedByLegacy(int32_t classId) override;
    void updateItemCollectionFromLegacy(const platform::base::Value& itemGroup) override;
    void triggerBasicPetTip(const platform::base::Value& tip) override;
    void reloadRoom() override;
    void reloadMissions() override;
    void progressMissions(const platform::base::Value& progress) override;
    // Defaults are taken from the static type of the caller's pointer, so a call through
    // IModelService uses the defaults declared there and not these; keep the two in step. To pass
    // isAlwaysShown, both icon arguments must be given too, as std::nullopt if there is no icon.
    void doClientSidePetTip(const std::string& text, const std::optional<std::string>& iconType = std::nullopt,
                            const std::optional<std::string>& iconName = std::nullopt,
                            bool isAlwaysShown = false) override;
    void doPetEmote(const std::string& mood, int32_t time) override;
    // Either callback may be left out. To give only the error callback, pass nullptr for the
    // first.
    void setActivePet(int32_t petId, AMFCallback successCallback = nullptr, AMFCallback errorCallback = nullptr) override;
    void performSync(const interfaces::IEditablePetModelPtr& pet) override;
    void setPetAction(const std::string& actionName) override;
    void sendPetClothingToPAPI(int32_t petId) override;
    interfaces::IEditableItemModelPtr getEditableItemModel(int32_t descriptorId) override;
    void invokeSleepPetTip() override;
    void decrementMessageCenterCount() override;
    void decrementRezodidaCount() override;
    bool isAffordableUsingZuzeRodi(int32_t cost) const override;
    void notifySubApplicationChangedState(int32_t subApplicationId, const std::string& newState,
                                          const std::optional<std::string>& oldState = std::nullopt) override;
    // Friend and host ids travel as double, which holds whole numbers exactly up to 2^53, far
    // beyond the int32_t used for pet and view ids. Narrowing one is valid only while it fits, at
    // most 2147483647.
    void legacyRemoveFriend(double friendId) override;
    double getHostIdByName(const std::string& hostName) const override;
    std::string getHostNameById(double hostId) const override;
    std::shared_ptr<records::IPIcon> getHostIcon(int32_t hostId, const std::string& iconType) const override;
    void invokeFriendRequest(int32_t viewId) override;
    void showNPCFriendInvite(double hostId) override;
    void requestEstorePointUpdate() override;
    // Only stores the flag and dispatches nothing, so interested code has to ask
    // getLoadingScreenState.
    void setLoadingScreenState(bool value) override { _loadingScreenState = value; }
    bool getLoadingScreenState() const override { return _loadingScreenState; }

    // Used by the world model's own classes.
    void setPConfig(const std::shared_ptr<records::IPConfig>& config);
    void initComplete();
    // A trace line, then the event on the bus.
    bool proxyDispatchEvent(const platform::events::EventPtr& event);
    // Gives the concrete collection rather than an interface, and shares ownership with the
    // caller.
    std::shared_ptr<collections::ViewsCollection> getViewsCollection() const { return viewsCollection; }
    void setActiveRoomsCollection(const std::shared_ptr<collections::RoomsCollection>& collection);
    void requestPetActions();
    bool isReady() const { return ready_; }
    // The four controller accessors lend a pointer that the service still owns: do not delete it
    // or keep it past the service's life, and expect null while the controller has not been made.
    controller::AMFResponseHandler* amfResponseHandler() const { return _amfResponseHandler.get(); }
    controller::HttpResponseHandler* httpResponseHandler() const { return _httpResponseHandler.get(); }
    controller::HostController* hostController() const { return _hostController.get(); }
    controller::NotificationController* notificationController() const { return _notificationHandler.get(); }

    // These pointers are public, so other code can replace them as well as read them. A copy taken
    // elsewhere keeps the old object alive after the service lets go of it.
    std::shared_ptr<collections::PetsCollection> petsCollection;
    std::shared_ptr<collections::ViewsCollection> viewsCollection;
    std::shared_ptr<collections::FriendsCollection> friendsCollection;
    std::shared_ptr<collections::ActionsCollection> actionsCollection;
    std::shared_ptr<collections::RoomsCollection> roomsCollection;
    std::shared_ptr<collections::VisitorRoomsCollection> visitorRoomsCollection;
    // Shares ownership of its collection, so resetting roomsCollection alone does not free a
    // collection that is also active.
    std::shared_ptr<collections::RoomsCollection> activeRoomsCollection;
    std::shared_ptr<models::UserModel> userModel;
    std::shared_ptr<controller::MissionRelay> missionRelay;
    std::shared_ptr<controller::TipController> tipController;

    // The package's registration: the class and its accessor's slots.
    static void registerPackage();

private:
    void onHTTPResponse(platform::events::Event& event);
    void resetServiceOnUserLogout(platform::events::Event& event);
    void onAllCoreContentLoaded(platform::events::Event& event);
    void onStartupLoginFailed(platform::events::Event& event);
    void reportReady(const char* why);
    void stopStartupWait();
    void removeListeners();

    std::shared_ptr<records::IPConfig> _pConfig;
    std::shared_ptr<models::MapModel> _mapModel;
    // Members are destroyed in reverse order of declaration: listeners first, then the timer, then
    // these controllers, and the public models last. Moving a declaration changes what a
    // controller's destructor can still reach.
    std::unique_ptr<controller::HostController> _hostController;
    std::unique_ptr<controller::NotificationController> _notificationHandler;
    std::unique_ptr<controller::AMFResponseHandler> _amfResponseHandler;
    std::unique_ptr<controller::HttpResponseHandler> _httpResponseHandler;
    std::unique_ptr<controller::BridgeProxy_updateLegacy> _bridgeSummary;
    std::vector<int32_t> _dockItemTypes;
    bool _loadingScreenState = false;
    bool ready_ = false;
    bool waitingForConfig_ = false;
    // Timer for the start-up wait, whose limit STARTUP_WAIT_MS is 60000 ms, or one minute.
    std::shared_ptr<platform::loop::Timer> startupWait_;

    platform::events::Listener responseListener_;
    platform::events::Listener logoutListener_;
    platform::events::Listener contentLoadedListener_;
    platform::events::Listener loginFailedListener_;
    platform::events::Listener startupWaitListener_;
    bool listeningToCore_ = false;
};

}  // namespace services::modelService
