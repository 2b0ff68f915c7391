/*
 * Declares a record factory whose callers see only interfaces: each getter promises a shared
 * pointer to an interface type, and the concrete record classes are named in the implementation
 * alone. Construction prepares the remote aliases, so an instance should exist before replies are
 * decoded, while registerPackage is static and serves lookup through the class registry. The
 * getters are const and hold no records between calls, so the library keeps no list of what it has
 * handed out.
 */
#pragma once
#include "utilities/pObjectLibrary/interfaces/IPObjectLibrary.hpp"
#include "utilityBase/UtilityBase.hpp"

namespace utilities::pObjectLibrary {

// The utility through which the world server's records exist at run time:
// constructing it registers every record class under its remote alias
// (before the first reply is decoded); afterwards it makes empty records.
class PObjectLibrary : public ::utilityBase::UtilityBase, public virtual interfaces::IPObjectLibrary {
public:
    // Passed to UtilityBase by the constructor. Being a static compile-time constant, it can be
    // read before the base part of the object exists, which a normal member could not.
    static constexpr const char* QUALIFIED_NAME = "com.pomarly.utilities.pObjectLibrary::PObjectLibrary";
    // The package of the game-state records, where game states are looked up by name.
    static constexpr const char* GAME_STATES_PACKAGE = "com.pomarly.utilities.pObjectLibrary.amf.game.gameStates";

    // Has the side effect of registering aliases for the whole program, not just for this object.
    // An instance built only to obtain one empty record does this work too.
    PObjectLibrary();

    // Each getter is an override, so a signature that drifts from IPObjectLibrary stops the build
    // instead of adding an unrelated method. Keep the full namespace in the return types, since
    // the interfaces are spread over many namespaces.
    std::shared_ptr<::utilities::pObjectLibrary::interfaces::amf::object::containerEntryData::IP2dPosition> getP2DPosition() const override;
    std::shared_ptr<::utilities::pObjectLibrary::interfaces::amf::object::model::IPRoomDoor> getPRoomDoor() const override;
    std::shared_ptr<::utilities::pObjectLibrary::interfaces::amf::object::model::container::IPRoom> getPRoom() const override;
    // Returned from the short interfaces namespace, as are the nav menu item, icon, tutorial
    // object and video; the remaining getters use interfaces under interfaces::amf.
    std::shared_ptr<::utilities::pObjectLibrary::interfaces::IPPetTip> getPPetTip() const override;
    std::shared_ptr<::utilities::pObjectLibrary::interfaces::amf::object::IPContainerEntry> getPContainerEntry() const override;
    std::shared_ptr<::utilities::pObjectLibrary::interfaces::amf::object::model::container::IPItem> getPItem() const override;
    std::shared_ptr<::utilities::pObjectLibrary::interfaces::amf::object::containerEntryData::IPIsoPosition> getPIsoPosition() const override;
    std::shared_ptr<::utilities::pObjectLibrary::interfaces::amf::object::model::container::IPPet> getPPet() const override;
    std::shared_ptr<::utilities::pObjectLibrary::interfaces::amf::object::model::container::IPView> getPView() const override;
    std::shared_ptr<::utilities::pObjectLibrary::interfaces::amf::object::model::IPInventoryItem> getPInventoryItem() const override;
    // A fresh record, not the current user: the library holds no session state and looks nothing
    // up. The same goes for the room, pet and item getters.
    std::shared_ptr<::utilities::pObjectLibrary::interfaces::amf::object::model::container::IPUser> getPUser() const override;
    std::shared_ptr<::utilities::pObjectLibrary::interfaces::amf::object::IPInteraction> getPInteraction() const override;
    std::shared_ptr<::utilities::pObjectLibrary::interfaces::amf::dadareDparkTrek::IPSync> getPSync() const override;
    std::shared_ptr<::utilities::pObjectLibrary::interfaces::amf::petWishService::IPPetWish> getPPetWish() const override;
    std::shared_ptr<::utilities::pObjectLibrary::interfaces::amf::petWishService::IPPetWishDescriptor> getPPetWishDescriptor() const override;
    std::shared_ptr<::utilities::pObjectLibrary::interfaces::IPNavMenuItem> getPNavMenuItem() const override;
    std::shared_ptr<::utilities::pObjectLibrary::interfaces::amf::event::IPViewLauncherEvent> getPViewLauncherEvent() const override;
    // Creates a blank mail record in memory; nothing is fetched or sent by asking for it.
    std::shared_ptr<::utilities::pObjectLibrary::interfaces::amf::rezodida::IPMail> getPMail() const override;
    std::shared_ptr<::utilities::pObjectLibrary::interfaces::amf::rezodida::IPRezodidaOptions> getPRezodidaOptions() const override;
    std::shared_ptr<::utilities::pObjectLibrary::interfaces::amf::rezodida::IPRezodidaState> getPRezodidaState() const override;
    std::shared_ptr<::utilities::pObjectLibrary::interfaces::amf::game::IPGameList> getPGameList() const override;
    std::shared_ptr<::utilities::pObjectLibrary::interfaces::amf::game::IPGame> getPGame() const override;
    std::shared_ptr<::utilities::pObjectLibrary::interfaces::amf::object::modelService::IPUserList> getPUserList() const override;
    std::shared_ptr<::utilities::pObjectLibrary::interfaces::amf::rezodida::IPMailList> getPMailList() const override;
    std::shared_ptr<::utilities::pObjectLibrary::interfaces::amf::object::modelService::IPNPC> getPNPC() const override;
    // Not the class registry used by registerPackage: this is one more data record, made anew for
    // each call.
    std::shared_ptr<::utilities::pObjectLibrary::interfaces::amf::registry::IPRegistry> getPRegistry() const override;
    std::shared_ptr<::utilities::pObjectLibrary::interfaces::amf::event::IPNotificationEvent> getPNotificationEvent() const override;
    std::shared_ptr<::utilities::pObjectLibrary::interfaces::amf::notification::IPPartyRightNow> getPPartyRightNow() const override;
    std::shared_ptr<::utilities::pObjectLibrary::interfaces::amf::object::IPFamilyScorePrize> getPFamilyScorePrize() const override;
    std::shared_ptr<::utilities::pObjectLibrary::interfaces::amf::referral::IPReferralState> getPReferralState() const override;
    std::shared_ptr<::utilities::pObjectLibrary::interfaces::amf::floatyClicky::IPFloatyClickyList> getPFloatyClickyList() const override;
    std::shared_ptr<::utilities::pObjectLibrary::interfaces::amf::floatyClicky::IPFloatyClicky> getPFloatyClicky() const override;
    // Gives the record that describes an icon, not a picture. Loading and drawing belong to
    // IconLoaderUtility, which takes this interface type.
    std::shared_ptr<::utilities::pObjectLibrary::interfaces::IPIcon> getPIconInstance() const override;
    std::shared_ptr<::utilities::pObjectLibrary::interfaces::IPTutorialObject> getPTutorialObject() const override;
    std::shared_ptr<::utilities::pObjectLibrary::interfaces::IPVideo> getPVideoInstance() const override;
    std::shared_ptr<::utilities::pObjectLibrary::interfaces::amf::adoption::IPAdoptionCenterState> getPAdoptionCenterState() const override;
    std::shared_ptr<::utilities::pObjectLibrary::interfaces::amf::adoption::IPAccount> getPAccount() const override;
    std::shared_ptr<::utilities::pObjectLibrary::interfaces::amf::achievement::IPAchievementList> getPAchievementList() const override;
    // State records such as this one, the adoption center, referral and rezodida states are
    // snapshots owned by the caller; two calls do not share state.
    std::shared_ptr<::utilities::pObjectLibrary::interfaces::amf::watchAndWin::IPWatchAndWinViewState> getPWatchAndWinViewState() const override;

    // The package's registration: this class and every record class.
    static void registerPackage();
};

}  // namespace utilities::pObjectLibrary
