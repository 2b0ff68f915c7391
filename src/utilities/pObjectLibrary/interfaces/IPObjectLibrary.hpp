/*
 * Abstract factory for the data records: a caller asks by interface and gets a shared_ptr back, so
 * it need not name the concrete class. An implementation has to override each getter before it can
 * be instantiated. Despite the get prefix these calls create, so asking twice gives two records,
 * and a caller that wants to go on using one must keep the pointer. The getters take no arguments,
 * which leaves filling the record to the caller. Full interface headers are included, so the
 * results can be used at once.
 */
#pragma once
#include <memory>

#include "core/interfaces/IServiceBase.hpp"
#include "utilities/pObjectLibrary/interfaces/amf/object/containerEntryData/IP2dPosition.hpp"
#include "utilities/pObjectLibrary/interfaces/amf/object/model/IPRoomDoor.hpp"
#include "utilities/pObjectLibrary/interfaces/amf/object/model/container/IPRoom.hpp"
#include "utilities/pObjectLibrary/interfaces/IPPetTip.hpp"
#include "utilities/pObjectLibrary/interfaces/amf/object/IPContainerEntry.hpp"
#include "utilities/pObjectLibrary/interfaces/amf/object/model/container/IPItem.hpp"
#include "utilities/pObjectLibrary/interfaces/amf/object/containerEntryData/IPIsoPosition.hpp"
#include "utilities/pObjectLibrary/interfaces/amf/object/model/container/IPPet.hpp"
#include "utilities/pObjectLibrary/interfaces/amf/object/model/container/IPView.hpp"
#include "utilities/pObjectLibrary/interfaces/amf/object/model/IPInventoryItem.hpp"
#include "utilities/pObjectLibrary/interfaces/amf/object/model/container/IPUser.hpp"
#include "utilities/pObjectLibrary/interfaces/amf/object/IPInteraction.hpp"
#include "utilities/pObjectLibrary/interfaces/amf/dadareDparkTrek/IPSync.hpp"
#include "utilities/pObjectLibrary/interfaces/amf/petWishService/IPPetWish.hpp"
#include "utilities/pObjectLibrary/interfaces/amf/petWishService/IPPetWishDescriptor.hpp"
#include "utilities/pObjectLibrary/interfaces/IPNavMenuItem.hpp"
#include "utilities/pObjectLibrary/interfaces/amf/event/IPViewLauncherEvent.hpp"
#include "utilities/pObjectLibrary/interfaces/amf/rezodida/IPMail.hpp"
#include "utilities/pObjectLibrary/interfaces/amf/rezodida/IPRezodidaOptions.hpp"
#include "utilities/pObjectLibrary/interfaces/amf/rezodida/IPRezodidaState.hpp"
#include "utilities/pObjectLibrary/interfaces/amf/game/IPGameList.hpp"
#include "utilities/pObjectLibrary/interfaces/amf/game/IPGame.hpp"
#include "utilities/pObjectLibrary/interfaces/amf/object/modelService/IPUserList.hpp"
#include "utilities/pObjectLibrary/interfaces/amf/rezodida/IPMailList.hpp"
#include "utilities/pObjectLibrary/interfaces/amf/object/modelService/IPNPC.hpp"
#include "utilities/pObjectLibrary/interfaces/amf/registry/IPRegistry.hpp"
#include "utilities/pObjectLibrary/interfaces/amf/event/IPNotificationEvent.hpp"
#include "utilities/pObjectLibrary/interfaces/amf/notification/IPPartyRightNow.hpp"
#include "utilities/pObjectLibrary/interfaces/amf/object/IPFamilyScorePrize.hpp"
#include "utilities/pObjectLibrary/interfaces/amf/referral/IPReferralState.hpp"
#include "utilities/pObjectLibrary/interfaces/amf/floatyClicky/IPFloatyClickyList.hpp"
#include "utilities/pObjectLibrary/interfaces/amf/floatyClicky/IPFloatyClicky.hpp"
#include "utilities/pObjectLibrary/interfaces/IPIcon.hpp"
#include "utilities/pObjectLibrary/interfaces/IPTutorialObject.hpp"
#include "utilities/pObjectLibrary/interfaces/IPVideo.hpp"
#include "utilities/pObjectLibrary/interfaces/amf/adoption/IPAdoptionCenterState.hpp"
#include "utilities/pObjectLibrary/interfaces/amf/adoption/IPAccount.hpp"
#include "utilities/pObjectLibrary/interfaces/amf/achievement/IPAchievementList.hpp"
#include "utilities/pObjectLibrary/interfaces/amf/watchAndWin/IPWatchAndWinViewState.hpp"

namespace utilities::pObjectLibrary::interfaces {

// The data-object library: each operation makes a new, empty record.
class IPObjectLibrary : public virtual ::core::interfaces::IUtilityBase {
public:
    // Written by hand, since this interface does not use the record macros that take the package
    // as an argument. Keep it in step with the class name and package if either is renamed.
    static constexpr const char* QUALIFIED_NAME = "com.pomarly.utilities.pObjectLibrary.interfaces::IPObjectLibrary";

    // Positions come in two return types, this one and IPIsoPosition below. No argument selects
    // the kind, so the caller picks the getter.
    virtual std::shared_ptr<::utilities::pObjectLibrary::interfaces::amf::object::containerEntryData::IP2dPosition> getP2DPosition() const = 0;
    // Doors and inventory items are declared in model itself, while rooms, items, pets, views and
    // users sit in model::container.
    virtual std::shared_ptr<::utilities::pObjectLibrary::interfaces::amf::object::model::IPRoomDoor> getPRoomDoor() const = 0;
    virtual std::shared_ptr<::utilities::pObjectLibrary::interfaces::amf::object::model::container::IPRoom> getPRoom() const = 0;
    // The tip starts empty, so its text and icon are for the caller to set; getPIconInstance makes
    // an icon to put in it.
    virtual std::shared_ptr<::utilities::pObjectLibrary::interfaces::IPPetTip> getPPetTip() const = 0;
    // Gives the entry alone; positions and container models have getters of their own.
    virtual std::shared_ptr<::utilities::pObjectLibrary::interfaces::amf::object::IPContainerEntry> getPContainerEntry() const = 0;
    virtual std::shared_ptr<::utilities::pObjectLibrary::interfaces::amf::object::model::container::IPItem> getPItem() const = 0;
    virtual std::shared_ptr<::utilities::pObjectLibrary::interfaces::amf::object::containerEntryData::IPIsoPosition> getPIsoPosition() const = 0;
    virtual std::shared_ptr<::utilities::pObjectLibrary::interfaces::amf::object::model::container::IPPet> getPPet() const = 0;
    virtual std::shared_ptr<::utilities::pObjectLibrary::interfaces::amf::object::model::container::IPView> getPView() const = 0;
    // Returns a different interface from getPItem, so choose by the type the receiving code
    // expects.
    virtual std::shared_ptr<::utilities::pObjectLibrary::interfaces::amf::object::model::IPInventoryItem> getPInventoryItem() const = 0;
    virtual std::shared_ptr<::utilities::pObjectLibrary::interfaces::amf::object::model::container::IPUser> getPUser() const = 0;
    virtual std::shared_ptr<::utilities::pObjectLibrary::interfaces::amf::object::IPInteraction> getPInteraction() const = 0;
    virtual std::shared_ptr<::utilities::pObjectLibrary::interfaces::amf::dadareDparkTrek::IPSync> getPSync() const = 0;
    // The wish and its descriptor are separate records; code that needs both makes both calls.
    virtual std::shared_ptr<::utilities::pObjectLibrary::interfaces::amf::petWishService::IPPetWish> getPPetWish() const = 0;
    virtual std::shared_ptr<::utilities::pObjectLibrary::interfaces::amf::petWishService::IPPetWishDescriptor> getPPetWishDescriptor() const = 0;
    // Fill in the fields after the call. type, viewId and priority are integers, while icon and
    // link are text.
    virtual std::shared_ptr<::utilities::pObjectLibrary::interfaces::IPNavMenuItem> getPNavMenuItem() const = 0;
    virtual std::shared_ptr<::utilities::pObjectLibrary::interfaces::amf::event::IPViewLauncherEvent> getPViewLauncherEvent() const = 0;
    virtual std::shared_ptr<::utilities::pObjectLibrary::interfaces::amf::rezodida::IPMail> getPMail() const = 0;
    virtual std::shared_ptr<::utilities::pObjectLibrary::interfaces::amf::rezodida::IPRezodidaOptions> getPRezodidaOptions() const = 0;
    virtual std::shared_ptr<::utilities::pObjectLibrary::interfaces::amf::rezodida::IPRezodidaState> getPRezodidaState() const = 0;
    // The list starts without games; make each one with getPGame.
    virtual std::shared_ptr<::utilities::pObjectLibrary::interfaces::amf::game::IPGameList> getPGameList() const = 0;
    virtual std::shared_ptr<::utilities::pObjectLibrary::interfaces::amf::game::IPGame> getPGame() const = 0;
    virtual std::shared_ptr<::utilities::pObjectLibrary::interfaces::amf::object::modelService::IPUserList> getPUserList() const = 0;
    // As with games, the list and the mails in it are made by separate calls, here and in
    // getPMail.
    virtual std::shared_ptr<::utilities::pObjectLibrary::interfaces::amf::rezodida::IPMailList> getPMailList() const = 0;
    // Declared in modelService, beside the user list, and not in model::container with the user
    // and the pet.
    virtual std::shared_ptr<::utilities::pObjectLibrary::interfaces::amf::object::modelService::IPNPC> getPNPC() const = 0;
    virtual std::shared_ptr<::utilities::pObjectLibrary::interfaces::amf::registry::IPRegistry> getPRegistry() const = 0;
    virtual std::shared_ptr<::utilities::pObjectLibrary::interfaces::amf::event::IPNotificationEvent> getPNotificationEvent() const = 0;
    virtual std::shared_ptr<::utilities::pObjectLibrary::interfaces::amf::notification::IPPartyRightNow> getPPartyRightNow() const = 0;
    virtual std::shared_ptr<::utilities::pObjectLibrary::interfaces::amf::object::IPFamilyScorePrize> getPFamilyScorePrize() const = 0;
    virtual std::shared_ptr<::utilities::pObjectLibrary::interfaces::amf::referral::IPReferralState> getPReferralState() const = 0;
    // Makes only the list; single entries come from getPFloatyClicky.
    virtual std::shared_ptr<::utilities::pObjectLibrary::interfaces::amf::floatyClicky::IPFloatyClickyList> getPFloatyClickyList() const = 0;
    virtual std::shared_ptr<::utilities::pObjectLibrary::interfaces::amf::floatyClicky::IPFloatyClicky> getPFloatyClicky() const = 0;
    // This getter and getPVideoInstance carry an Instance suffix that the others lack. The word
    // does not mean a shared instance: the rule of a new record per call holds here too.
    virtual std::shared_ptr<::utilities::pObjectLibrary::interfaces::IPIcon> getPIconInstance() const = 0;
    // The record can hold display objects and a callback through shared_ptr, so keeping it longer
    // than the tutorial step may keep those alive as well.
    virtual std::shared_ptr<::utilities::pObjectLibrary::interfaces::IPTutorialObject> getPTutorialObject() const = 0;
    // The fields open to the caller are url, skin, autoPlay and cta; the tour and tutorial names
    // in the same interface are marked FIELD_GET.
    virtual std::shared_ptr<::utilities::pObjectLibrary::interfaces::IPVideo> getPVideoInstance() const = 0;
    virtual std::shared_ptr<::utilities::pObjectLibrary::interfaces::amf::adoption::IPAdoptionCenterState> getPAdoptionCenterState() const = 0;
    virtual std::shared_ptr<::utilities::pObjectLibrary::interfaces::amf::adoption::IPAccount> getPAccount() const = 0;
    virtual std::shared_ptr<::utilities::pObjectLibrary::interfaces::amf::achievement::IPAchievementList> getPAchievementList() const = 0;
    // PWatchAndWinViewState implements this interface, but the return type keeps callers
    // independent of it.
    virtual std::shared_ptr<::utilities::pObjectLibrary::interfaces::amf::watchAndWin::IPWatchAndWinViewState> getPWatchAndWinViewState() const = 0;
};

}  // namespace utilities::pObjectLibrary::interfaces
