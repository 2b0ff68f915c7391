/*
 * Makes the records behind PObjectLibrary's getters and does the two kinds of registration the
 * records need. Construction registers the remote aliases, while the static registerPackage enters
 * this class and the record classes in the class registry; neither calls the other. Each getter
 * then builds a new concrete record and returns it as its interface, keeping no reference. The
 * concrete record headers are included here because make_shared needs the complete types, which
 * leaves users of the library's own header depending on the interfaces alone.
 */
#include "utilities/pObjectLibrary/PObjectLibrary.hpp"

#include "platform/reflect/ClassRegistry.hpp"
#include "utilities/pObjectLibrary/RecordClasses.hpp"
#include "utilities/pObjectLibrary/RemoteAliases.hpp"
#include "utilities/pObjectLibrary/amf/object/containerEntryData/P2dPosition.hpp"
#include "utilities/pObjectLibrary/amf/object/model/PRoomDoor.hpp"
#include "utilities/pObjectLibrary/amf/object/model/container/PRoom.hpp"
#include "utilities/pObjectLibrary/amf/object/PPetTip.hpp"
#include "utilities/pObjectLibrary/amf/object/PContainerEntry.hpp"
#include "utilities/pObjectLibrary/amf/object/model/container/PItem.hpp"
#include "utilities/pObjectLibrary/amf/object/containerEntryData/PIsoPosition.hpp"
#include "utilities/pObjectLibrary/amf/object/model/container/PPet.hpp"
#include "utilities/pObjectLibrary/amf/object/model/container/PView.hpp"
#include "utilities/pObjectLibrary/amf/object/model/PInventoryItem.hpp"
#include "utilities/pObjectLibrary/amf/object/model/container/PUser.hpp"
#include "utilities/pObjectLibrary/amf/object/PInteraction.hpp"
#include "utilities/pObjectLibrary/amf/dadareDparkTrek/PSync.hpp"
#include "utilities/pObjectLibrary/amf/petWishService/PPetWish.hpp"
#include "utilities/pObjectLibrary/amf/petWishService/PPetWishDescriptor.hpp"
#include "utilities/pObjectLibrary/amf/navMenu/PNavMenuItem.hpp"
#include "utilities/pObjectLibrary/amf/event/PViewLauncherEvent.hpp"
#include "utilities/pObjectLibrary/amf/rezodida/PMail.hpp"
#include "utilities/pObjectLibrary/amf/rezodida/PRezodidaOptions.hpp"
#include "utilities/pObjectLibrary/amf/rezodida/PRezodidaState.hpp"
#include "utilities/pObjectLibrary/amf/game/PGameList.hpp"
#include "utilities/pObjectLibrary/amf/game/PGame.hpp"
#include "utilities/pObjectLibrary/amf/object/modelService/PUserList.hpp"
#include "utilities/pObjectLibrary/amf/rezodida/PMailList.hpp"
#include "utilities/pObjectLibrary/amf/object/modelService/PNPC.hpp"
#include "utilities/pObjectLibrary/amf/registry/PRegistry.hpp"
#include "utilities/pObjectLibrary/amf/event/PNotificationEvent.hpp"
#include "utilities/pObjectLibrary/amf/notification/PPartyRightNow.hpp"
#include "utilities/pObjectLibrary/amf/object/PFamilyScorePrize.hpp"
#include "utilities/pObjectLibrary/amf/referral/PReferralState.hpp"
#include "utilities/pObjectLibrary/amf/floatyClicky/PFloatyClickyList.hpp"
#include "utilities/pObjectLibrary/amf/floatyClicky/PFloatyClicky.hpp"
#include "utilities/pObjectLibrary/amf/object/PIcon.hpp"
#include "utilities/pObjectLibrary/amf/PTutorialObject.hpp"
#include "utilities/pObjectLibrary/amf/object/PVideo.hpp"
#include "utilities/pObjectLibrary/amf/adoption/PAdoptionCenterState.hpp"
#include "utilities/pObjectLibrary/amf/adoption/PAccount.hpp"
#include "utilities/pObjectLibrary/amf/achievement/PAchievementList.hpp"
#include "utilities/pObjectLibrary/amf/watchAndWin/PWatchAndWinViewState.hpp"

namespace utilities::pObjectLibrary {

// The base is built first, from a static constant that is ready before any instance exists, and
// the aliases are registered in the body. Each further instance runs the alias registration again.
// Constructing the library does not enter anything in the class registry itself; that is the work
// of registerPackage.
PObjectLibrary::PObjectLibrary() : UtilityBase(QUALIFIED_NAME) { registerRemoteAliases(); }

// Needs no instance, so it can run before the library is constructed. The two lists repeat by hand
// the base class and interface given in the class declaration; a change to the inheritance there
// has to be carried over here, as the compiler does not compare the names with the real bases.
void PObjectLibrary::registerPackage() {
    ::platform::reflect::ClassRegistry::instance().registerClass(::platform::reflect::classInfo<PObjectLibrary>(
        {::utilityBase::UtilityBase::QUALIFIED_NAME}, {interfaces::IPObjectLibrary::QUALIFIED_NAME}));
    // The record classes come along with the library's own entry, so a caller that registers this
    // package need not call registerRecordClasses separately.
    registerRecordClasses();
}

// The pattern for all the getters below: make_shared creates the concrete record with its default
// constructor, and the pointer converts to the interface on return. Two calls give two independent
// records, and the caller's pointer is the only owner at first. The result is not null; a failed
// allocation throws instead. Note the spelling: the method has a capital D, the class P2dPosition
// a small one.
std::shared_ptr<::utilities::pObjectLibrary::interfaces::amf::object::containerEntryData::IP2dPosition> PObjectLibrary::getP2DPosition() const { return std::make_shared<::utilities::pObjectLibrary::amf::object::containerEntryData::P2dPosition>(); }
// A new record type needs the same four pieces as this one: the getter in the interface, the
// override in the class declaration, the include of the concrete header above, and a line here
// naming both types.
std::shared_ptr<::utilities::pObjectLibrary::interfaces::amf::object::model::IPRoomDoor> PObjectLibrary::getPRoomDoor() const { return std::make_shared<::utilities::pObjectLibrary::amf::object::model::PRoomDoor>(); }
std::shared_ptr<::utilities::pObjectLibrary::interfaces::amf::object::model::container::IPRoom> PObjectLibrary::getPRoom() const { return std::make_shared<::utilities::pObjectLibrary::amf::object::model::container::PRoom>(); }
// The interface sits directly in the interfaces namespace, while the concrete class is in
// amf::object. The two paths therefore do not mirror each other as they do for most of the
// getters, and one cannot be derived from the other.
std::shared_ptr<::utilities::pObjectLibrary::interfaces::IPPetTip> PObjectLibrary::getPPetTip() const { return std::make_shared<::utilities::pObjectLibrary::amf::object::PPetTip>(); }
std::shared_ptr<::utilities::pObjectLibrary::interfaces::amf::object::IPContainerEntry> PObjectLibrary::getPContainerEntry() const { return std::make_shared<::utilities::pObjectLibrary::amf::object::PContainerEntry>(); }
std::shared_ptr<::utilities::pObjectLibrary::interfaces::amf::object::model::container::IPItem> PObjectLibrary::getPItem() const { return std::make_shared<::utilities::pObjectLibrary::amf::object::model::container::PItem>(); }
// Shares its namespace with P2dPosition but is returned through an interface of its own, so the
// caller chooses the kind of position by choosing the getter.
std::shared_ptr<::utilities::pObjectLibrary::interfaces::amf::object::containerEntryData::IPIsoPosition> PObjectLibrary::getPIsoPosition() const { return std::make_shared<::utilities::pObjectLibrary::amf::object::containerEntryData::PIsoPosition>(); }
std::shared_ptr<::utilities::pObjectLibrary::interfaces::amf::object::model::container::IPPet> PObjectLibrary::getPPet() const { return std::make_shared<::utilities::pObjectLibrary::amf::object::model::container::PPet>(); }
std::shared_ptr<::utilities::pObjectLibrary::interfaces::amf::object::model::container::IPView> PObjectLibrary::getPView() const { return std::make_shared<::utilities::pObjectLibrary::amf::object::model::container::PView>(); }
// Lives in amf::object::model, one level above the container namespace that holds PItem, PRoom,
// PPet, PView and PUser; the include path follows the same split.
std::shared_ptr<::utilities::pObjectLibrary::interfaces::amf::object::model::IPInventoryItem> PObjectLibrary::getPInventoryItem() const { return std::make_shared<::utilities::pObjectLibrary::amf::object::model::PInventoryItem>(); }
std::shared_ptr<::utilities::pObjectLibrary::interfaces::amf::object::model::container::IPUser> PObjectLibrary::getPUser() const { return std::make_shared<::utilities::pObjectLibrary::amf::object::model::container::PUser>(); }
std::shared_ptr<::utilities::pObjectLibrary::interfaces::amf::object::IPInteraction> PObjectLibrary::getPInteraction() const { return std::make_shared<::utilities::pObjectLibrary::amf::object::PInteraction>(); }
std::shared_ptr<::utilities::pObjectLibrary::interfaces::amf::dadareDparkTrek::IPSync> PObjectLibrary::getPSync() const { return std::make_shared<::utilities::pObjectLibrary::amf::dadareDparkTrek::PSync>(); }
std::shared_ptr<::utilities::pObjectLibrary::interfaces::amf::petWishService::IPPetWish> PObjectLibrary::getPPetWish() const { return std::make_shared<::utilities::pObjectLibrary::amf::petWishService::PPetWish>(); }
// Separate from getPPetWish: neither getter calls the other, so code that needs a wish and a
// descriptor asks for both and connects them itself.
std::shared_ptr<::utilities::pObjectLibrary::interfaces::amf::petWishService::IPPetWishDescriptor> PObjectLibrary::getPPetWishDescriptor() const { return std::make_shared<::utilities::pObjectLibrary::amf::petWishService::PPetWishDescriptor>(); }
// Another pair whose paths differ: the interface is directly in interfaces, the concrete class in
// amf::navMenu.
std::shared_ptr<::utilities::pObjectLibrary::interfaces::IPNavMenuItem> PObjectLibrary::getPNavMenuItem() const { return std::make_shared<::utilities::pObjectLibrary::amf::navMenu::PNavMenuItem>(); }
std::shared_ptr<::utilities::pObjectLibrary::interfaces::amf::event::IPViewLauncherEvent> PObjectLibrary::getPViewLauncherEvent() const { return std::make_shared<::utilities::pObjectLibrary::amf::event::PViewLauncherEvent>(); }
std::shared_ptr<::utilities::pObjectLibrary::interfaces::amf::rezodida::IPMail> PObjectLibrary::getPMail() const { return std::make_shared<::utilities::pObjectLibrary::amf::rezodida::PMail>(); }
std::shared_ptr<::utilities::pObjectLibrary::interfaces::amf::rezodida::IPRezodidaOptions> PObjectLibrary::getPRezodidaOptions() const { return std::make_shared<::utilities::pObjectLibrary::amf::rezodida::PRezodidaOptions>(); }
std::shared_ptr<::utilities::pObjectLibrary::interfaces::amf::rezodida::IPRezodidaState> PObjectLibrary::getPRezodidaState() const { return std::make_shared<::utilities::pObjectLibrary::amf::rezodida::PRezodidaState>(); }
// Makes the list record and does not call getPGame, so game records to go with it are requested
// one by one from the getter below.
std::shared_ptr<::utilities::pObjectLibrary::interfaces::amf::game::IPGameList> PObjectLibrary::getPGameList() const { return std::make_shared<::utilities::pObjectLibrary::amf::game::PGameList>(); }
std::shared_ptr<::utilities::pObjectLibrary::interfaces::amf::game::IPGame> PObjectLibrary::getPGame() const { return std::make_shared<::utilities::pObjectLibrary::amf::game::PGame>(); }
// The list is in amf::object::modelService, although the PUser record made by getPUser is in
// amf::object::model::container.
std::shared_ptr<::utilities::pObjectLibrary::interfaces::amf::object::modelService::IPUserList> PObjectLibrary::getPUserList() const { return std::make_shared<::utilities::pObjectLibrary::amf::object::modelService::PUserList>(); }
// Declared apart from getPMail but in the same rezodida namespace; as with the other lists, this
// getter asks for no entries.
std::shared_ptr<::utilities::pObjectLibrary::interfaces::amf::rezodida::IPMailList> PObjectLibrary::getPMailList() const { return std::make_shared<::utilities::pObjectLibrary::amf::rezodida::PMailList>(); }
std::shared_ptr<::utilities::pObjectLibrary::interfaces::amf::object::modelService::IPNPC> PObjectLibrary::getPNPC() const { return std::make_shared<::utilities::pObjectLibrary::amf::object::modelService::PNPC>(); }
std::shared_ptr<::utilities::pObjectLibrary::interfaces::amf::registry::IPRegistry> PObjectLibrary::getPRegistry() const { return std::make_shared<::utilities::pObjectLibrary::amf::registry::PRegistry>(); }
// Event records come from two getters, this one and getPViewLauncherEvent. They return different
// interfaces, and calling a getter only creates the record; nothing is dispatched here.
std::shared_ptr<::utilities::pObjectLibrary::interfaces::amf::event::IPNotificationEvent> PObjectLibrary::getPNotificationEvent() const { return std::make_shared<::utilities::pObjectLibrary::amf::event::PNotificationEvent>(); }
std::shared_ptr<::utilities::pObjectLibrary::interfaces::amf::notification::IPPartyRightNow> PObjectLibrary::getPPartyRightNow() const { return std::make_shared<::utilities::pObjectLibrary::amf::notification::PPartyRightNow>(); }
std::shared_ptr<::utilities::pObjectLibrary::interfaces::amf::object::IPFamilyScorePrize> PObjectLibrary::getPFamilyScorePrize() const { return std::make_shared<::utilities::pObjectLibrary::amf::object::PFamilyScorePrize>(); }
std::shared_ptr<::utilities::pObjectLibrary::interfaces::amf::referral::IPReferralState> PObjectLibrary::getPReferralState() const { return std::make_shared<::utilities::pObjectLibrary::amf::referral::PReferralState>(); }
// The list and the single PFloatyClicky are independent objects; changing a record from the next
// getter affects this list only if the caller has put it there.
std::shared_ptr<::utilities::pObjectLibrary::interfaces::amf::floatyClicky::IPFloatyClickyList> PObjectLibrary::getPFloatyClickyList() const { return std::make_shared<::utilities::pObjectLibrary::amf::floatyClicky::PFloatyClickyList>(); }
std::shared_ptr<::utilities::pObjectLibrary::interfaces::amf::floatyClicky::IPFloatyClicky> PObjectLibrary::getPFloatyClicky() const { return std::make_shared<::utilities::pObjectLibrary::amf::floatyClicky::PFloatyClicky>(); }
// The return type is the icon type that IconLoaderUtility::getIconUsingPIcon accepts, so the
// record can be handed over without a cast once its fields are filled. For a picture to have an
// address, its name must not be empty, "." or "..", and its icon type needs a URL template.
std::shared_ptr<::utilities::pObjectLibrary::interfaces::IPIcon> PObjectLibrary::getPIconInstance() const { return std::make_shared<::utilities::pObjectLibrary::amf::object::PIcon>(); }
// The concrete class is directly in amf, not in amf::object like the PIcon and PVideo records on
// either side.
std::shared_ptr<::utilities::pObjectLibrary::interfaces::IPTutorialObject> PObjectLibrary::getPTutorialObject() const { return std::make_shared<::utilities::pObjectLibrary::amf::PTutorialObject>(); }
// Like getPIconInstance, this name ends in Instance where the other getters use the bare record
// name; as an override it has to match the interface exactly.
std::shared_ptr<::utilities::pObjectLibrary::interfaces::IPVideo> PObjectLibrary::getPVideoInstance() const { return std::make_shared<::utilities::pObjectLibrary::amf::object::PVideo>(); }
std::shared_ptr<::utilities::pObjectLibrary::interfaces::amf::adoption::IPAdoptionCenterState> PObjectLibrary::getPAdoptionCenterState() const { return std::make_shared<::utilities::pObjectLibrary::amf::adoption::PAdoptionCenterState>(); }
std::shared_ptr<::utilities::pObjectLibrary::interfaces::amf::adoption::IPAccount> PObjectLibrary::getPAccount() const { return std::make_shared<::utilities::pObjectLibrary::amf::adoption::PAccount>(); }
// A list without a companion getter: this class declares none for a single achievement.
std::shared_ptr<::utilities::pObjectLibrary::interfaces::amf::achievement::IPAchievementList> PObjectLibrary::getPAchievementList() const { return std::make_shared<::utilities::pObjectLibrary::amf::achievement::PAchievementList>(); }
std::shared_ptr<::utilities::pObjectLibrary::interfaces::amf::watchAndWin::IPWatchAndWinViewState> PObjectLibrary::getPWatchAndWinViewState() const { return std::make_shared<::utilities::pObjectLibrary::amf::watchAndWin::PWatchAndWinViewState>(); }

}  // namespace utilities::pObjectLibrary
