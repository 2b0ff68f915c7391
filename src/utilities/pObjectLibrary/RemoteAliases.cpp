/*
 * Ties the library's record classes to the class names that typed objects carry in AMF data, so
 * that a named object can be matched to a C++ class. It is one straight run of calls on the shared
 * ClassAliasRegistry, with no branch, no result and no state of its own, so its whole effect is
 * what it leaves in that registry. It has to run before the first message that relies on one of
 * these names is read or written. In each call the template argument gives the class and the
 * string gives the alias. The two are independent, and in eight of the calls they differ.
 */
#include "utilities/pObjectLibrary/RemoteAliases.hpp"

#include "platform/amf/ClassAliasRegistry.hpp"
#include "utilities/pObjectLibrary/amf/PCategory.hpp"
#include "utilities/pObjectLibrary/amf/PConfig.hpp"
#include "utilities/pObjectLibrary/amf/PModelData.hpp"
#include "utilities/pObjectLibrary/amf/PObject.hpp"
#include "utilities/pObjectLibrary/amf/PProduct.hpp"
#include "utilities/pObjectLibrary/amf/PSeasonWeather.hpp"
#include "utilities/pObjectLibrary/amf/PSimpleProduct.hpp"
#include "utilities/pObjectLibrary/amf/PTutorialObject.hpp"
#include "utilities/pObjectLibrary/amf/PViewState.hpp"
#include "utilities/pObjectLibrary/amf/achievement/PAchievementList.hpp"
#include "utilities/pObjectLibrary/amf/achievement/PBadge.hpp"
#include "utilities/pObjectLibrary/amf/adoption/PAccount.hpp"
#include "utilities/pObjectLibrary/amf/adoption/PAdoptionCenterState.hpp"
#include "utilities/pObjectLibrary/amf/dadareDparkTrek/AreaInfo.hpp"
#include "utilities/pObjectLibrary/amf/dadareDparkTrek/LevelInfo.hpp"
#include "utilities/pObjectLibrary/amf/dadareDparkTrek/PSync.hpp"
#include "utilities/pObjectLibrary/amf/dadareDparkTrek/PUserArea.hpp"
#include "utilities/pObjectLibrary/amf/dadareDparkTrek/PUserLevel.hpp"
#include "utilities/pObjectLibrary/amf/decoration/PColour.hpp"
#include "utilities/pObjectLibrary/amf/decoration/PControllable.hpp"
#include "utilities/pObjectLibrary/amf/decoration/PDispenser.hpp"
#include "utilities/pObjectLibrary/amf/decoration/PFloor.hpp"
#include "utilities/pObjectLibrary/amf/decoration/PGiftBoxNature.hpp"
#include "utilities/pObjectLibrary/amf/decoration/PSound.hpp"
#include "utilities/pObjectLibrary/amf/decoration/PStateChanger.hpp"
#include "utilities/pObjectLibrary/amf/decoration/PTileTexture.hpp"
#include "utilities/pObjectLibrary/amf/decoration/PViewLauncher.hpp"
#include "utilities/pObjectLibrary/amf/decoration/PWallpaper.hpp"
#include "utilities/pObjectLibrary/amf/decoration/isoItem/PIsoItem.hpp"
#include "utilities/pObjectLibrary/amf/decoration/isoItem/interactiveItem/PFunctionItem.hpp"
#include "utilities/pObjectLibrary/amf/decoration/isoItem/interactiveItem/PInteractiveItem.hpp"
#include "utilities/pObjectLibrary/amf/decoration/isoItem/interactiveItem/PItemHolderItem.hpp"
#include "utilities/pObjectLibrary/amf/decoration/isoItem/interactiveItem/PPetHolderItem.hpp"
#include "utilities/pObjectLibrary/amf/decoration/isoItem/interactiveItem/PPetPathItem.hpp"
#include "utilities/pObjectLibrary/amf/delight/DialOfDelightGameModel.hpp"
#include "utilities/pObjectLibrary/amf/delight/DialOfDelightPrize.hpp"
#include "utilities/pObjectLibrary/amf/event/PBonusEvent.hpp"
#include "utilities/pObjectLibrary/amf/event/PConfigEvent.hpp"
#include "utilities/pObjectLibrary/amf/event/PContainerEvent.hpp"
#include "utilities/pObjectLibrary/amf/event/PFriendEvent.hpp"
#include "utilities/pObjectLibrary/amf/event/PInventoryItemUpdateEvent.hpp"
#include "utilities/pObjectLibrary/amf/event/PMissionEvent.hpp"
#include "utilities/pObjectLibrary/amf/event/PMissionPrizeAwardEvent.hpp"
#include "utilities/pObjectLibrary/amf/event/PMissionTaskCompleteEvent.hpp"
#include "utilities/pObjectLibrary/amf/event/PNotificationEvent.hpp"
#include "utilities/pObjectLibrary/amf/event/PPetEvent.hpp"
#include "utilities/pObjectLibrary/amf/event/PPetTipEvent.hpp"
#include "utilities/pObjectLibrary/amf/event/PPetWishCompleteEvent.hpp"
#include "utilities/pObjectLibrary/amf/event/PPetWishEvent.hpp"
#include "utilities/pObjectLibrary/amf/event/PSystemMessageEvent.hpp"
#include "utilities/pObjectLibrary/amf/event/PUserUpdateEvent.hpp"
#include "utilities/pObjectLibrary/amf/event/PViewLauncherEvent.hpp"
#include "utilities/pObjectLibrary/amf/floatyClicky/PFloatyClicky.hpp"
#include "utilities/pObjectLibrary/amf/floatyClicky/PFloatyClickyList.hpp"
#include "utilities/pObjectLibrary/amf/game/PGame.hpp"
#include "utilities/pObjectLibrary/amf/game/PGameList.hpp"
#include "utilities/pObjectLibrary/amf/game/PGameState.hpp"
#include "utilities/pObjectLibrary/amf/game/gameStates/PBlendGrooveState.hpp"
#include "utilities/pObjectLibrary/amf/game/gameStates/PBrambleRosterState.hpp"
#include "utilities/pObjectLibrary/amf/game/gameStates/PBrickSpiresState.hpp"
#include "utilities/pObjectLibrary/amf/game/gameStates/PBrindlecoveState.hpp"
#include "utilities/pObjectLibrary/amf/game/gameStates/PCritterGalaState.hpp"
#include "utilities/pObjectLibrary/amf/game/gameStates/PDadaredSparkTrekState.hpp"
#include "utilities/pObjectLibrary/amf/game/gameStates/PDoodleDovesState.hpp"
#include "utilities/pObjectLibrary/amf/game/gameStates/PEmberNestState.hpp"
#include "utilities/pObjectLibrary/amf/game/gameStates/PFizzleFlumpsState.hpp"
#include "utilities/pObjectLibrary/amf/game/gameStates/PFrostDiveState.hpp"
#include "utilities/pObjectLibrary/amf/game/gameStates/PHamperDayState.hpp"
#include "utilities/pObjectLibrary/amf/game/gameStates/PHushHollowState.hpp"
#include "utilities/pObjectLibrary/amf/game/gameStates/PMintMooseState.hpp"
#include "utilities/pObjectLibrary/amf/game/gameStates/PQuibbitPopState.hpp"
#include "utilities/pObjectLibrary/amf/game/gameStates/PQuibbitQuabbitState.hpp"
#include "utilities/pObjectLibrary/amf/game/gameStates/PReedHopsState.hpp"
#include "utilities/pObjectLibrary/amf/game/gameStates/PSaltfinGoldState.hpp"
#include "utilities/pObjectLibrary/amf/game/gameStates/PSkippingYakState.hpp"
#include "utilities/pObjectLibrary/amf/game/gameStates/PTwirlplumBurstState.hpp"
#include "utilities/pObjectLibrary/amf/game/gameStates/PVozizidOruState.hpp"
#include "utilities/pObjectLibrary/amf/game/gameStates/PZippyCometState.hpp"
#include "utilities/pObjectLibrary/amf/genericMap/PRoomProduct.hpp"
#include "utilities/pObjectLibrary/amf/modelDescriptor/PPetDescriptor.hpp"
#include "utilities/pObjectLibrary/amf/navMenu/PNavMenuItem.hpp"
#include "utilities/pObjectLibrary/amf/notification/PFriendNotification.hpp"
#include "utilities/pObjectLibrary/amf/notification/PMessageCenterNotification.hpp"
#include "utilities/pObjectLibrary/amf/notification/PMissionNotification.hpp"
#include "utilities/pObjectLibrary/amf/notification/PNotification.hpp"
#include "utilities/pObjectLibrary/amf/notification/PPartyNotification.hpp"
#include "utilities/pObjectLibrary/amf/notification/PPartyRightNow.hpp"
#include "utilities/pObjectLibrary/amf/notification/PRezodidaNotification.hpp"
#include "utilities/pObjectLibrary/amf/object/PAction.hpp"
#include "utilities/pObjectLibrary/amf/object/PActionList.hpp"
#include "utilities/pObjectLibrary/amf/object/PContainerEntry.hpp"
#include "utilities/pObjectLibrary/amf/object/PContainerEntryData.hpp"
#include "utilities/pObjectLibrary/amf/object/PFamilyScorePrize.hpp"
#include "utilities/pObjectLibrary/amf/object/PFamilyScorePrizeDescriptor.hpp"
#include "utilities/pObjectLibrary/amf/object/PFeature.hpp"
#include "utilities/pObjectLibrary/amf/object/PFeatureList.hpp"
#include "utilities/pObjectLibrary/amf/object/PIcon.hpp"
#include "utilities/pObjectLibrary/amf/object/PModel.hpp"
#include "utilities/pObjectLibrary/amf/object/PPetTip.hpp"
#include "utilities/pObjectLibrary/amf/object/PVideo.hpp"
#include "utilities/pObjectLibrary/amf/object/containerEntryData/P2dPosition.hpp"
#include "utilities/pObjectLibrary/amf/object/containerEntryData/PIsoPosition.hpp"
#include "utilities/pObjectLibrary/amf/object/decoration/PBuildableItem.hpp"
#include "utilities/pObjectLibrary/amf/object/decoration/PChristmasTreeItem.hpp"
#include "utilities/pObjectLibrary/amf/object/decoration/PJackOLanternItem.hpp"
#include "utilities/pObjectLibrary/amf/object/decoration/PSaplingItem.hpp"
#include "utilities/pObjectLibrary/amf/object/decoration/PSeedlingItem.hpp"
#include "utilities/pObjectLibrary/amf/object/decoration/PStateItem.hpp"
#include "utilities/pObjectLibrary/amf/object/model/PContainer.hpp"
#include "utilities/pObjectLibrary/amf/object/model/PInventoryItem.hpp"
#include "utilities/pObjectLibrary/amf/object/model/PMedallion.hpp"
#include "utilities/pObjectLibrary/amf/object/model/PRoomDoor.hpp"
#include "utilities/pObjectLibrary/amf/object/model/container/PItem.hpp"
#include "utilities/pObjectLibrary/amf/object/model/container/PMap.hpp"
#include "utilities/pObjectLibrary/amf/object/model/container/PPet.hpp"
#include "utilities/pObjectLibrary/amf/object/model/container/PPetBuddy.hpp"
#include "utilities/pObjectLibrary/amf/object/model/container/PRoom.hpp"
#include "utilities/pObjectLibrary/amf/object/model/container/PUser.hpp"
#include "utilities/pObjectLibrary/amf/object/model/container/PView.hpp"
#include "utilities/pObjectLibrary/amf/object/modelService/PNPC.hpp"
#include "utilities/pObjectLibrary/amf/object/modelService/PUserList.hpp"
#include "utilities/pObjectLibrary/amf/petWishService/PPetWish.hpp"
#include "utilities/pObjectLibrary/amf/petWishService/PPetWishDescriptor.hpp"
#include "utilities/pObjectLibrary/amf/petWishService/PPetWishDescriptorList.hpp"
#include "utilities/pObjectLibrary/amf/promotionsHandler/POverlay.hpp"
#include "utilities/pObjectLibrary/amf/referral/PReferralState.hpp"
#include "utilities/pObjectLibrary/amf/registry/PRegistry.hpp"
#include "utilities/pObjectLibrary/amf/rezodida/PMail.hpp"
#include "utilities/pObjectLibrary/amf/rezodida/PMailList.hpp"
#include "utilities/pObjectLibrary/amf/rezodida/PMessageCenterState.hpp"
#include "utilities/pObjectLibrary/amf/rezodida/PPaper.hpp"
#include "utilities/pObjectLibrary/amf/rezodida/PRezodidaOptions.hpp"
#include "utilities/pObjectLibrary/amf/rezodida/PRezodidaState.hpp"
#include "utilities/pObjectLibrary/amf/rezodida/PSticker.hpp"
#include "utilities/pObjectLibrary/amf/staticData/medallion/PMedallionSource.hpp"
#include "utilities/pObjectLibrary/amf/staticData/modelDescriptor/PItemDescriptor.hpp"
#include "utilities/pObjectLibrary/amf/staticData/modelDescriptor/PMedallionDescriptor.hpp"
#include "utilities/pObjectLibrary/amf/staticData/modelDescriptor/PModelDescriptor.hpp"
#include "utilities/pObjectLibrary/amf/staticData/modelDescriptor/PViewDescriptor.hpp"
#include "utilities/pObjectLibrary/amf/todaysAnnoucement/PMessage.hpp"
#include "utilities/pObjectLibrary/amf/transportHttpService/PError.hpp"
#include "utilities/pObjectLibrary/amf/transportHttpService/PSession.hpp"
#include "utilities/pObjectLibrary/amf/transportHttpService/PSystemMessage.hpp"
#include "utilities/pObjectLibrary/amf/watchAndWin/PWatchAndWinViewState.hpp"

namespace utilities::pObjectLibrary {

// Adding a record takes an include above and a line here. The compiler checks only half of that
// line: a misspelt class does not build, while a misspelt string builds and shows up only when
// data uses the real name. The C++ namespace is not part of the bare aliases, so moving or
// renaming a class changes the template argument and must leave the string as it is. For the same
// reason, two classes with one short name in different packages would need different strings. No
// exception is caught here, so one thrown by a call leaves the calls after it undone.
void registerRemoteAliases() {
    // Inside this namespace a plain amf:: means the library's own amf package, which is why the
    // platform's amf namespace is spelled out from the root. The reference matters too: the
    // aliases must go into the shared registry itself and not into a local copy that ends with the
    // function.
    auto& r = ::platform::amf::ClassAliasRegistry::instance();
    // The first eighteen calls are for events and cover sixteen classes, because
    // PSystemMessageEvent and PUserUpdateEvent are each registered under two strings. A count of
    // event lines is therefore two higher than a count of event classes.
    r.registerClassAlias<amf::event::PBonusEvent>("PBonusEvent");
    r.registerClassAlias<amf::event::PConfigEvent>("PConfigEvent");
    r.registerClassAlias<amf::event::PContainerEvent>("PContainerEvent");
    r.registerClassAlias<amf::event::PInventoryItemUpdateEvent>("PInventoryItemUpdateEvent");
    r.registerClassAlias<amf::event::PMissionEvent>("PMissionEvent");
    // The class name says Award and the alias says Awarded. The string is the side that has to
    // match the data, so changing it to agree with the class would leave objects typed
    // "PMissionPrizeAwardedEvent" without an entry from this list.
    r.registerClassAlias<amf::event::PMissionPrizeAwardEvent>("PMissionPrizeAwardedEvent");
    r.registerClassAlias<amf::event::PMissionTaskCompleteEvent>("PMissionTaskCompleteEvent");
    r.registerClassAlias<amf::event::PNotificationEvent>("PNotificationEvent");
    r.registerClassAlias<amf::event::PPetEvent>("PPetEvent");
    r.registerClassAlias<amf::event::PPetTipEvent>("PPetTipEvent");
    r.registerClassAlias<amf::event::PPetWishEvent>("PPetWishEvent");
    r.registerClassAlias<amf::event::PPetWishCompleteEvent>("PPetWishCompleteEvent");
    // Two names lead to one class here: objects typed "PSystemMessageEvent" and
    // "PSystemMessageUpdateEvent" both map to PSystemMessageEvent. The C++ type alone does not
    // tell which of the names an object arrived under, and removing either line would leave that
    // name unmapped.
    r.registerClassAlias<amf::event::PSystemMessageEvent>("PSystemMessageEvent");
    r.registerClassAlias<amf::event::PSystemMessageEvent>("PSystemMessageUpdateEvent");
    // The same arrangement for user events: "PUserEvent" has no class of its own among the
    // includes and shares PUserUpdateEvent with the alias on the next line. This time the string
    // that differs from the class name is registered first, whereas in the pair above it comes
    // second.
    r.registerClassAlias<amf::event::PUserUpdateEvent>("PUserEvent");
    r.registerClassAlias<amf::event::PUserUpdateEvent>("PUserUpdateEvent");
    r.registerClassAlias<amf::event::PViewLauncherEvent>("PViewLauncherEvent");
    r.registerClassAlias<amf::event::PFriendEvent>("PFriendEvent");
    // The two position types come from the containerEntryData package. PContainerEntryData,
    // further down, is a separate class in the package above, and its registration names that
    // class alone, so these need lines of their own.
    r.registerClassAlias<amf::object::containerEntryData::P2dPosition>("P2dPosition");
    r.registerClassAlias<amf::object::model::PInventoryItem>("PInventoryItem");
    r.registerClassAlias<amf::object::containerEntryData::PIsoPosition>("PIsoPosition");
    // These seven classes live in the container package, yet their aliases are bare names like
    // those around them. PContainer, from the enclosing model package, follows after the seven, so
    // the position of a line says nothing about how the packages nest.
    r.registerClassAlias<amf::object::model::container::PItem>("PItem");
    r.registerClassAlias<amf::object::model::container::PMap>("PMap");
    r.registerClassAlias<amf::object::model::container::PPet>("PPet");
    r.registerClassAlias<amf::object::model::container::PPetBuddy>("PPetBuddy");
    r.registerClassAlias<amf::object::model::container::PRoom>("PRoom");
    r.registerClassAlias<amf::object::model::container::PUser>("PUser");
    r.registerClassAlias<amf::object::model::container::PView>("PView");
    r.registerClassAlias<amf::object::model::PContainer>("PContainer");
    r.registerClassAlias<amf::PCategory>("PCategory");
    r.registerClassAlias<amf::PConfig>("PConfig");
    r.registerClassAlias<amf::object::PContainerEntry>("PContainerEntry");
    r.registerClassAlias<amf::object::PContainerEntryData>("PContainerEntryData");
    r.registerClassAlias<amf::object::PPetTip>("PPetTip");
    r.registerClassAlias<amf::object::PModel>("PModel");
    r.registerClassAlias<amf::PProduct>("PProduct");
    r.registerClassAlias<amf::PSimpleProduct>("PSimpleProduct");
    r.registerClassAlias<amf::object::model::PRoomDoor>("PRoomDoor");
    r.registerClassAlias<amf::object::decoration::PJackOLanternItem>("PJackOLanternItem");
    r.registerClassAlias<amf::object::decoration::PBuildableItem>("PBuildableItem");
    r.registerClassAlias<amf::object::decoration::PChristmasTreeItem>("PChristmasTreeItem");
    r.registerClassAlias<amf::object::decoration::PSeedlingItem>("PSeedlingItem");
    // The data knows PSaplingItem as "PKindlyGroveTreeItem", a name that shares only its last word
    // with the class. This line is what connects the two, so the string has to stay even if the
    // class is renamed.
    r.registerClassAlias<amf::object::decoration::PSaplingItem>("PKindlyGroveTreeItem");
    r.registerClassAlias<amf::object::decoration::PStateItem>("PStateItem");
    r.registerClassAlias<amf::PSeasonWeather>("PSeasonWeather");
    r.registerClassAlias<amf::object::PFamilyScorePrizeDescriptor>("PFamilyScorePrizeDescriptor");
    r.registerClassAlias<amf::object::PFamilyScorePrize>("PFamilyScorePrize");
    // This is the PMessage of the todaysAnnoucement package, with the package spelled as its
    // include path and namespace spell it. The bare alias gives no hint of the package, so a
    // PMessage class added elsewhere could not use the same string.
    r.registerClassAlias<amf::todaysAnnoucement::PMessage>("PMessage");
    r.registerClassAlias<amf::object::PIcon>("PIcon");
    r.registerClassAlias<amf::object::PVideo>("PVideo");
    // PGameList is a record class in its own right, and registering PGame does not cover it. The
    // same holds for the other list classes below, such as PMailList, PUserList, PActionList and
    // PFeatureList: each needs an alias beside that of its singular counterpart.
    r.registerClassAlias<amf::game::PGameList>("PGameList");
    r.registerClassAlias<amf::game::PGame>("PGame");
    r.registerClassAlias<amf::genericMap::PRoomProduct>("PRoomProduct");
    // The namespace is spelled dadareDparkTrek, while the alias of PSync and the class
    // PDadaredSparkTrekState spell the name DadaredSparkTrek. Both spellings must stay where they
    // are: the first has to match the headers for the code to build, the second has to match the
    // data.
    r.registerClassAlias<amf::dadareDparkTrek::PUserArea>("PUserArea");
    r.registerClassAlias<amf::dadareDparkTrek::PUserLevel>("PUserLevel");
    // AreaInfo and LevelInfo gain a leading P in their aliases, so LevelInfo becomes "PLevelInfo".
    // PUserArea and PUserLevel above already start with P and keep their names. An alias generated
    // from the class name would come out as "AreaInfo", which is not what is registered.
    r.registerClassAlias<amf::dadareDparkTrek::AreaInfo>("PAreaInfo");
    r.registerClassAlias<amf::dadareDparkTrek::LevelInfo>("PLevelInfo");
    // The short class name PSync is extended in the alias to "PSyncDadaredSparkTrek". A bare
    // "PSync" is not registered by this function, so an object typed that way finds no entry from
    // here.
    r.registerClassAlias<amf::dadareDparkTrek::PSync>("PSyncDadaredSparkTrek");
    r.registerClassAlias<amf::navMenu::PNavMenuItem>("PNavMenuItem");
    r.registerClassAlias<amf::petWishService::PPetWish>("PPetWish");
    r.registerClassAlias<amf::petWishService::PPetWishDescriptor>("PPetWishDescriptor");
    r.registerClassAlias<amf::petWishService::PPetWishDescriptorList>("PPetWishDescriptorList");
    r.registerClassAlias<amf::PModelData>("PModelData");
    // There are two modelDescriptor packages. PPetDescriptor comes from amf::modelDescriptor,
    // while PViewDescriptor on the next line, and PModelDescriptor, PItemDescriptor and
    // PMedallionDescriptor further down, come from amf::staticData::modelDescriptor. The aliases
    // do not show the difference, so take the namespace from the header when adding a descriptor.
    r.registerClassAlias<amf::modelDescriptor::PPetDescriptor>("PPetDescriptor");
    r.registerClassAlias<amf::staticData::modelDescriptor::PViewDescriptor>("PViewDescriptor");
    r.registerClassAlias<amf::decoration::PWallpaper>("PWallpaper");
    r.registerClassAlias<amf::decoration::PFloor>("PFloor");
    r.registerClassAlias<amf::decoration::isoItem::PIsoItem>("PIsoItem");
    // Four classes of the interactiveItem package stand together here. The fifth, PItemHolderItem,
    // comes later, after PViewLauncher, which is easy to miss when checking the list against the
    // directory.
    r.registerClassAlias<amf::decoration::isoItem::interactiveItem::PPetPathItem>("PPetPathItem");
    r.registerClassAlias<amf::decoration::isoItem::interactiveItem::PFunctionItem>("PFunctionItem");
    r.registerClassAlias<amf::decoration::isoItem::interactiveItem::PPetHolderItem>("PPetHolderItem");
    r.registerClassAlias<amf::decoration::isoItem::interactiveItem::PInteractiveItem>("PInteractiveItem");
    r.registerClassAlias<amf::decoration::PControllable>("PControllable");
    r.registerClassAlias<amf::decoration::PDispenser>("PDispenser");
    // Both the class and the string equal those of the call just before PPetPathItem. This is the
    // same PIsoItem from the same package and not a second class of that name, so the repeat
    // introduces no new pair.
    r.registerClassAlias<amf::decoration::isoItem::PIsoItem>("PIsoItem");
    r.registerClassAlias<amf::decoration::PStateChanger>("PStateChanger");
    r.registerClassAlias<amf::decoration::PViewLauncher>("PViewLauncher");
    r.registerClassAlias<amf::decoration::isoItem::interactiveItem::PItemHolderItem>("PItemHolderItem");
    r.registerClassAlias<amf::decoration::PColour>("PColour");
    r.registerClassAlias<amf::decoration::PTileTexture>("PTileTexture");
    r.registerClassAlias<amf::decoration::PSound>("PSound");
    r.registerClassAlias<amf::decoration::PGiftBoxNature>("PGiftBoxNature");
    r.registerClassAlias<amf::promotionsHandler::POverlay>("POverlay");
    // The two delight classes have no leading P, and unlike AreaInfo and LevelInfo they are
    // registered without one. The prefix therefore follows no rule that could be applied to a new
    // class; the name used by the protocol decides.
    r.registerClassAlias<amf::delight::DialOfDelightGameModel>("DialOfDelightGameModel");
    r.registerClassAlias<amf::delight::DialOfDelightPrize>("DialOfDelightPrize");
    r.registerClassAlias<amf::transportHttpService::PError>("PError");
    // PSystemMessage is a different class from PSystemMessageEvent near the top. Between them, the
    // strings "PSystemMessage", "PSystemMessageEvent" and "PSystemMessageUpdateEvent" lead to two
    // classes: the first to this one and the other two to the event.
    r.registerClassAlias<amf::transportHttpService::PSystemMessage>("PSystemMessage");
    r.registerClassAlias<amf::transportHttpService::PSession>("PSession");
    // PObject is the base class of PCategory, PConfig, PProduct and PModelData, all of which are
    // registered above it. The order of aliases thus pays no regard to inheritance, unlike
    // amf::registerClasses, which puts PObject first.
    r.registerClassAlias<amf::PObject>("PObject");
    r.registerClassAlias<amf::rezodida::PMail>("PMail");
    r.registerClassAlias<amf::rezodida::PRezodidaOptions>("PRezodidaOptions");
    r.registerClassAlias<amf::rezodida::PMailList>("PMailList");
    r.registerClassAlias<amf::rezodida::PPaper>("PPaper");
    r.registerClassAlias<amf::rezodida::PSticker>("PSticker");
    r.registerClassAlias<amf::object::modelService::PNPC>("PNPC");
    r.registerClassAlias<amf::object::modelService::PUserList>("PUserList");
    r.registerClassAlias<amf::staticData::modelDescriptor::PModelDescriptor>("PModelDescriptor");
    r.registerClassAlias<amf::staticData::modelDescriptor::PItemDescriptor>("PItemDescriptor");
    // The medallion classes are spread over three packages: this one in
    // staticData::modelDescriptor, PMedallionSource in staticData::medallion and PMedallion in
    // object::model. They are neighbours here although their includes lie far apart.
    r.registerClassAlias<amf::staticData::modelDescriptor::PMedallionDescriptor>("PMedallionDescriptor");
    r.registerClassAlias<amf::staticData::medallion::PMedallionSource>("PMedallionSource");
    r.registerClassAlias<amf::object::model::PMedallion>("PMedallion");
    r.registerClassAlias<amf::object::PAction>("PAction");
    r.registerClassAlias<amf::object::PActionList>("PActionList");
    r.registerClassAlias<amf::registry::PRegistry>("PRegistry");
    r.registerClassAlias<amf::object::PFeature>("PFeature");
    r.registerClassAlias<amf::object::PFeatureList>("PFeatureList");
    r.registerClassAlias<amf::notification::PNotification>("PNotification");
    r.registerClassAlias<amf::notification::PFriendNotification>("PFriendNotification");
    r.registerClassAlias<amf::notification::PMissionNotification>("PMissionNotification");
    // This is the one alias written as a dotted, package-style name; the rest are bare. The whole
    // string is the name, dots included, so neither its last part nor "PPartyNotification" could
    // replace it. PPartyRightNow on the next line is back to the bare form.
    r.registerClassAlias<amf::notification::PPartyNotification>("com.vorn.api.PartyMessage");
    r.registerClassAlias<amf::notification::PPartyRightNow>("PPartyRightNow");
    r.registerClassAlias<amf::notification::PRezodidaNotification>("PRezodidaNotification");
    r.registerClassAlias<amf::notification::PMessageCenterNotification>("PMessageCenterNotification");
    r.registerClassAlias<amf::PViewState>("PViewState");
    r.registerClassAlias<amf::game::PGameState>("PGameState");
    // Twenty-one game state classes follow, each under its own name. PGameState just above is a
    // separate registration and does not stand in for them, so a further state needs both an
    // include and a line here before data can refer to it by name.
    r.registerClassAlias<amf::game::gameStates::PBrindlecoveState>("PBrindlecoveState");
    r.registerClassAlias<amf::game::gameStates::PMintMooseState>("PMintMooseState");
    r.registerClassAlias<amf::game::gameStates::PDoodleDovesState>("PDoodleDovesState");
    r.registerClassAlias<amf::game::gameStates::PSaltfinGoldState>("PSaltfinGoldState");
    // This state sits in gameStates with the others, while the area, level and sync records of the
    // same name are in the dadareDparkTrek package and were registered much earlier. A change to
    // that group of aliases has to look in both places.
    r.registerClassAlias<amf::game::gameStates::PDadaredSparkTrekState>("PDadaredSparkTrekState");
    r.registerClassAlias<amf::game::gameStates::PHushHollowState>("PHushHollowState");
    r.registerClassAlias<amf::game::gameStates::PVozizidOruState>("PVozizidOruState");
    r.registerClassAlias<amf::game::gameStates::PFizzleFlumpsState>("PFizzleFlumpsState");
    r.registerClassAlias<amf::game::gameStates::PEmberNestState>("PEmberNestState");
    r.registerClassAlias<amf::game::gameStates::PZippyCometState>("PZippyCometState");
    r.registerClassAlias<amf::game::gameStates::PTwirlplumBurstState>("PTwirlplumBurstState");
    r.registerClassAlias<amf::game::gameStates::PSkippingYakState>("PSkippingYakState");
    r.registerClassAlias<amf::game::gameStates::PReedHopsState>("PReedHopsState");
    r.registerClassAlias<amf::game::gameStates::PBrambleRosterState>("PBrambleRosterState");
    r.registerClassAlias<amf::game::gameStates::PCritterGalaState>("PCritterGalaState");
    r.registerClassAlias<amf::game::gameStates::PHamperDayState>("PHamperDayState");
    r.registerClassAlias<amf::game::gameStates::PFrostDiveState>("PFrostDiveState");
    r.registerClassAlias<amf::game::gameStates::PBlendGrooveState>("PBlendGrooveState");
    r.registerClassAlias<amf::game::gameStates::PBrickSpiresState>("PBrickSpiresState");
    r.registerClassAlias<amf::game::gameStates::PQuibbitPopState>("PQuibbitPopState");
    r.registerClassAlias<amf::game::gameStates::PQuibbitQuabbitState>("PQuibbitQuabbitState");
    // From here on the state records belong to packages of their own and not to game::gameStates.
    // PMessageCenterState shares the rezodida package with PRezodidaState, whereas
    // PMessageCenterNotification above is in the notification package.
    r.registerClassAlias<amf::watchAndWin::PWatchAndWinViewState>("PWatchAndWinViewState");
    r.registerClassAlias<amf::rezodida::PRezodidaState>("PRezodidaState");
    r.registerClassAlias<amf::rezodida::PMessageCenterState>("PMessageCenterState");
    r.registerClassAlias<amf::referral::PReferralState>("PReferralState");
    // The list class precedes its singular counterpart here, as PGameList does PGame, while PMail
    // comes before PMailList. Neither order is a requirement that can be read from these calls,
    // since each one names a single class and refers to no other.
    r.registerClassAlias<amf::floatyClicky::PFloatyClickyList>("PFloatyClickyList");
    r.registerClassAlias<amf::floatyClicky::PFloatyClicky>("PFloatyClicky");
    r.registerClassAlias<amf::PTutorialObject>("PTutorialObject");
    r.registerClassAlias<amf::adoption::PAdoptionCenterState>("PAdoptionCenterState");
    r.registerClassAlias<amf::adoption::PAccount>("PAccount");
    r.registerClassAlias<amf::achievement::PAchievementList>("PAchievementList");
    r.registerClassAlias<amf::achievement::PBadge>("PBadge");
}

}  // namespace utilities::pObjectLibrary
