/*
 * Checks a whole PObjectLibrary: which aliases it registers, which class and defaults each gives,
 * which members travel, and the records that have behaviour of their own. The Library fixture
 * builds the library, whose constructor fills the alias registry, and empties both registries
 * afterwards. aliasTable is the list of expected pairs that the alias tests walk through, and
 * typedEmpty makes the smallest message for an alias. The last test sends a login reply through
 * encoder and decoder, then compares its packets with an outside dissector: collectRecords gathers
 * the records, and Expect works out the tokens that must be seen.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <map>
#include <unordered_map>

#include "LoginReply.hpp"
#include "platform/amf/Amf.hpp"
#include "platform/amf/ClassAliasRegistry.hpp"
#include "platform/base/Text.hpp"
#include "platform/base/Trace.hpp"
#include "platform/reflect/ClassRegistry.hpp"
#include "support/AmfDissector.hpp"
#include "utilities/pObjectLibrary/PObjectLibrary.hpp"
#include "utilities/pObjectLibrary/amf/dadareDparkTrek/LevelInfo.hpp"
#include "utilities/pObjectLibrary/amf/decoration/PColour.hpp"
#include "utilities/pObjectLibrary/amf/decoration/PGiftBoxNature.hpp"
#include "utilities/pObjectLibrary/amf/decoration/PWallpaper.hpp"
#include "utilities/pObjectLibrary/amf/decoration/isoItem/interactiveItem/PItemHolderItem.hpp"
#include "utilities/pObjectLibrary/amf/event/PConfigEvent.hpp"
#include "utilities/pObjectLibrary/amf/object/decoration/PBuildableItem.hpp"
#include "utilities/pObjectLibrary/amf/object/decoration/PSaplingItem.hpp"
#include "utilities/pObjectLibrary/amf/game/gameStates/PVozizidOruState.hpp"
#include "utilities/pObjectLibrary/amf/navMenu/PNavMenuItem.hpp"
#include "utilities/pObjectLibrary/amf/notification/PNotification.hpp"
#include "utilities/pObjectLibrary/amf/object/model/localDB/LocalDBPPet.hpp"
#include "utilities/pObjectLibrary/amf/object/model/localDB/LocalDBPUser.hpp"
#include "utilities/pObjectLibrary/amf/object/modelService/PNPC.hpp"
#include "utilities/pObjectLibrary/amf/staticData/modelDescriptor/PItemDescriptor.hpp"
#include "utilities/pObjectLibrary/amf/staticData/modelDescriptor/PMedallionDescriptor.hpp"

using namespace utilities::pObjectLibrary;
using platform::base::Value;
using platform::reflect::Record;
using platform::reflect::TypeName;
namespace pol = utilities::pObjectLibrary::amf;
namespace ifc = utilities::pObjectLibrary::interfaces::amf;

namespace {

// Builds an AMF3 object that names its class and has no members, so a record decoded from it shows
// just the defaults.
platform::amf::Bytes typedEmpty(const std::string& alias) {
    platform::amf::Bytes b = {0x0a, 0x03};
    uint32_t h = static_cast<uint32_t>(alias.size() << 1) | 1;
    // The length header h is (size << 1) | 1 and is written in groups of 7 bits, the high group
    // first with its top bit set. PSession has 8 letters: h is 17 and one byte does. At 64 letters
    // h is 129 and becomes 0x81 0x01. Two bytes reach up to 8191 letters.
    if (h >= 0x80) b.push_back(static_cast<uint8_t>((h >> 7) | 0x80));
    b.push_back(static_cast<uint8_t>(h & 0x7f));
    b.insert(b.end(), alias.begin(), alias.end());
    return b;
}

class Library : public ::testing::Test {
protected:
    void SetUp() override { library_ = std::make_unique<PObjectLibrary>(); }
    // The library goes first, then both registries are emptied. They are process-wide, so aliases
    // or classes left in them would reach the next test and could hide a registration that is
    // lacking there.
    void TearDown() override {
        library_.reset();
        platform::amf::ClassAliasRegistry::instance().resetForTests();
        platform::reflect::ClassRegistry::instance().resetForTests();
    }
    std::unique_ptr<PObjectLibrary> library_;
};

// Every alias of the registration list with the class it must give.
const std::vector<std::pair<std::string, std::string>>& aliasTable() {
    // Built once, at the first call; later calls return the same vector, so the reference stays
    // valid in the tests' loops.
    static const std::vector<std::pair<std::string, std::string>> t = [] {
        std::vector<std::pair<std::string, std::string>> out;
        // Holds the aliases whose class has another short name; an alias that is not a key here
        // must give a class of its own name. PSystemMessageEvent and PUserUpdateEvent are classes
        // with two aliases.
        std::map<std::string, std::string> renamed = {
            {"PMissionPrizeAwardedEvent", "PMissionPrizeAwardEvent"}, {"PSystemMessageUpdateEvent", "PSystemMessageEvent"},
            {"PUserEvent", "PUserUpdateEvent"},   {"PKindlyGroveTreeItem", "PSaplingItem"},
            {"PAreaInfo", "AreaInfo"},            {"PLevelInfo", "LevelInfo"},
            {"PSyncDadaredSparkTrek", "PSync"},   {"com.vorn.api.PartyMessage", "PPartyNotification"}};
        // The pieces are joined by the compiler into one text, so a line that is followed by
        // another must end in a space; without it two aliases would fuse into one.
        const char* all =
            "PBonusEvent PConfigEvent PContainerEvent PInventoryItemUpdateEvent PMissionEvent PMissionPrizeAwardedEvent "
            "PMissionTaskCompleteEvent PNotificationEvent PPetEvent PPetTipEvent PPetWishEvent PPetWishCompleteEvent "
            "PSystemMessageEvent PSystemMessageUpdateEvent PUserEvent PUserUpdateEvent PViewLauncherEvent PFriendEvent "
            "P2dPosition PInventoryItem PIsoPosition PItem PMap PPet PPetBuddy PRoom PUser PView PContainer PCategory "
            "PConfig PContainerEntry PContainerEntryData PPetTip PModel PProduct PSimpleProduct PRoomDoor "
            "PJackOLanternItem PBuildableItem PChristmasTreeItem PSeedlingItem PKindlyGroveTreeItem PStateItem "
            "PSeasonWeather PFamilyScorePrizeDescriptor PFamilyScorePrize PMessage PIcon PVideo PGameList PGame "
            "PRoomProduct PUserArea PUserLevel PAreaInfo PLevelInfo PSyncDadaredSparkTrek PNavMenuItem PPetWish "
            "PPetWishDescriptor PPetWishDescriptorList PModelData PPetDescriptor PViewDescriptor PWallpaper PFloor "
            "PIsoItem PPetPathItem PFunctionItem PPetHolderItem PInteractiveItem PControllable PDispenser "
            "PStateChanger PViewLauncher PItemHolderItem PColour PTileTexture PSound PGiftBoxNature POverlay "
            "DialOfDelightGameModel DialOfDelightPrize PError PSystemMessage PSession PObject PMail PRezodidaOptions "
            "PMailList PPaper PSticker PNPC PUserList PModelDescriptor PItemDescriptor PMedallionDescriptor "
            "PMedallionSource PMedallion PAction PActionList PRegistry PFeature PFeatureList PNotification "
            "PFriendNotification PMissionNotification com.vorn.api.PartyMessage PPartyRightNow PRezodidaNotification "
            "PMessageCenterNotification PViewState PGameState PBrindlecoveState PMintMooseState PDoodleDovesState "
            "PSaltfinGoldState PDadaredSparkTrekState PHushHollowState PVozizidOruState PFizzleFlumpsState "
            "PEmberNestState PZippyCometState PTwirlplumBurstState PSkippingYakState PReedHopsState "
            "PBrambleRosterState PCritterGalaState PHamperDayState PFrostDiveState PBlendGrooveState PBrickSpiresState "
            "PQuibbitPopState PQuibbitQuabbitState PWatchAndWinViewState PRezodidaState PMessageCenterState "
            "PReferralState PFloatyClickyList PFloatyClicky PTutorialObject PAdoptionCenterState PAccount "
            "PAchievementList PBadge";
        for (const auto& a : platform::base::text::split(all, " ")) {
            auto it = renamed.find(a);
            out.emplace_back(a, it == renamed.end() ? a : it->second);
        }
        return out;
    }();
    return t;
}

}  // namespace

TEST_F(Library, RegistersEveryAliasOnce) {
    auto& r = platform::amf::ClassAliasRegistry::instance();
    // 146 aliases lead to 144 classes because two classes have a second alias. The table size is
    // checked as well, so an alias added to the library has to be added to the table too.
    EXPECT_EQ(r.aliasCount(), 146u);
    EXPECT_EQ(r.classCount(), 144u);
    EXPECT_EQ(aliasTable().size(), 146u);
    // a second library (a second registration of every pair) changes nothing
    PObjectLibrary again;
    EXPECT_EQ(r.aliasCount(), 146u);
    // These are class names, not aliases: the classes are registered as PMissionPrizeAwardedEvent
    // and com.vorn.api.PartyMessage.
    EXPECT_EQ(r.classFor("PMissionPrizeAwardEvent"), nullptr);
    EXPECT_EQ(r.classFor("PPartyNotification"), nullptr);
}

TEST_F(Library, EveryAliasDecodesToItsClassWithItsDefaultsAndEncodesBack) {
    auto& r = platform::amf::ClassAliasRegistry::instance();
    // A class with two aliases is written under the one registered first, whichever it arrived
    // with. A PUserUpdateEvent therefore goes out as PUserEvent.
    std::map<std::string, std::string> firstAlias = {{"PSystemMessageEvent", "PSystemMessageEvent"},
                                                     {"PUserUpdateEvent", "PUserEvent"}};
    for (const auto& [alias, cls] : aliasTable()) {
        auto d = platform::amf::decodeAmf3(typedEmpty(alias));
        ASSERT_TRUE(d.ok()) << alias << ": " << d.error;
        auto rec = d.value.asRefOf<Record>();
        ASSERT_TRUE(rec) << alias;
        // The package is cut off because the table holds short class names.
        EXPECT_EQ(platform::base::unqualifiedName(rec->qualifiedClassName()), cls) << alias;
        // the defaults: a record made by its constructor encodes to the same bytes
        auto fresh = rec->recordDescriptor().create();
        EXPECT_EQ(platform::amf::encodeAmf3(Value(rec)), platform::amf::encodeAmf3(Value(fresh))) << alias;
        // The way back from class to alias is what the encoder needs to name the class. It must
        // give the table's alias, except for the classes in firstAlias.
        const std::string* back = r.aliasFor(rec->recordDescriptor());
        ASSERT_TRUE(back) << alias;
        auto fa = firstAlias.find(cls);
        EXPECT_EQ(*back, fa == firstAlias.end() ? alias : fa->second) << alias;
    }
}

TEST_F(Library, OnlyPropertiesWithGetterAndSetterTravel) {
    // Read the encoded records with no aliases known: each arrives as a plain
    // object whose members are exactly the traits that went out.
    std::vector<std::pair<std::string, platform::amf::Bytes>> encoded;
    std::vector<std::shared_ptr<Record>> made;
    for (const auto& [alias, cls] : aliasTable()) {
        // The records are made and encoded while the aliases still exist, since classFor needs
        // them; the registry is emptied after this loop and before the decoding.
        auto rec = platform::amf::ClassAliasRegistry::instance().classFor(alias)->create();
        encoded.emplace_back(alias, platform::amf::encodeAmf3(Value(rec)));
        made.push_back(rec);
    }
    // From here the class names in the bytes mean nothing to the decoder, so it keeps the members
    // it reads instead of setting them on a record.
    platform::amf::ClassAliasRegistry::instance().resetForTests();
    platform::base::CapturingTraceSink quiet;
    for (size_t i = 0; i < encoded.size(); ++i) {
        auto d = platform::amf::decodeAmf3(encoded[i].second);
        ASSERT_TRUE(d.ok() && d.value.isObject()) << encoded[i].first;
        std::vector<std::string> onWire, expected;
        for (const auto& [k, v] : *d.value.asObject()) onWire.push_back(k);
        for (const auto& p : made[i]->properties())
            if (p.readable && p.writable) expected.push_back(p.name);
        // Vectors are compared, so the order of the members has to agree with properties() as well
        // as their names.
        EXPECT_EQ(onWire, expected) << encoded[i].first;
        // These names are constants, derived values and write-only members. isWildMedallion, for
        // example, is computed and refuses writes, while bumperPage can be set but reads
        // undefined.
        for (const char* never : {"ADDED", "REMOVED", "UPDATED", "isWildMedallion", "totalDroperCount",
                                  "bumperPage", "icon_url", "ownerAsPUser"})
            EXPECT_FALSE(d.value.asObject()->has(never)) << encoded[i].first << " sends " << never;
        // The owner travels with the other records; PMedallionSource is the one alias that may
        // lack it.
        EXPECT_TRUE(d.value.asObject()->has("owner") || encoded[i].first == "PMedallionSource") << encoded[i].first;
    }
}

TEST_F(Library, DefaultsThatDifferFromTheCommonRule) {
    struct Case {
        const char* alias;
        const char* property;
        // Null and an empty list are different defaults here: the contents of PActionList start as
        // null, those of PUserList as an empty array. A reader of the first kind has to check for
        // null.
        Value want;
    } cases[] = {
        {"PItem", "id", Value(-1)},           {"PItem", "instanceId", Value(-1)},
        {"PPetBuddy", "descriptorId", Value(-1)}, {"PMedallion", "descriptorId", Value(-1)},
        {"PSession", "tag", Value(-1)},       {"PConfig", "amfItemServicePaginationLimit", Value(300)},
        {"PConfig", "timestamp", Value(NAN)}, {"PVozizidOruState", "isValidForDBWrite", Value(true)},
        {"PVozizidOruState", "zuzeRodiRatio", Value(NAN)}, {"PVideo", "url", Value("")},
        {"PVideo", "autoPlay", Value(true)},  {"PVideo", "TUTORIAL_PET_CARE",
                                               Value("rtmp://" TUMLET_VIDEO_STREAM_HOST "/cfx/st/FLV_petcare_tutorial.flv")},
        {"PNavMenuItem", "name", Value("")},  {"PNavMenuItem", "statsId", Value("")},
        {"PViewDescriptor", "price", Value(NAN)}, {"PModelDescriptor", "properties", Value(nullptr)},
        {"PActionList", "contents", Value(nullptr)}, {"PAchievementList", "contents", Value(nullptr)},
        {"PUserList", "contents", Value::array()}, {"PMail", "stickers", Value::array()},
        {"PMailList", "contents", Value::array()}, {"PRoom", "contents", Value::array()},
        {"PProduct", "deluxeSalePrice", Value(NAN)}, {"PTutorialObject", "delay", Value(NAN)},
        {"PProduct", "content", Value(nullptr)}, {"PPetWishDescriptor", "target", Value(nullptr)},
        {"PEvent", "ADDED", Value()},  // PEvent has no alias
    };
    for (const auto& c : cases) {
        const auto* cls = platform::amf::ClassAliasRegistry::instance().classFor(c.alias);
        // PEvent is in the table to show that it has no alias, so there is no class to create and
        // the property check is skipped.
        if (std::string(c.alias) == "PEvent") {
            EXPECT_EQ(cls, nullptr);
            continue;
        }
        ASSERT_TRUE(cls) << c.alias;
        auto rec = cls->create();
        // Several expected values are NAN, which is unequal to itself under ==, so the comparison
        // has to be deepEquals, which accepts two NaNs as the same.
        EXPECT_TRUE(rec->getProperty(c.property).deepEquals(c.want)) << c.alias << "." << c.property << " = "
                                                                     << rec->getProperty(c.property).toString();
    }
    // The constants of PEvent are read from an object made directly, as it cannot be reached
    // through an alias.
    pol::event::PEvent e;
    EXPECT_EQ(*e.getADDED(), "add");
    EXPECT_EQ(*e.getREMOVED(), "remove");
    EXPECT_EQ(*e.getUPDATED(), "update");
}

TEST_F(Library, FactoriesMakeNewRecordsAndGameStatesAreFoundByName) {
    auto a = library_->getPIconInstance(), b = library_->getPIconInstance();
    // Two calls must give two records; a shared one would let one caller's changes show up at
    // another.
    EXPECT_NE(a, b);
    EXPECT_TRUE(std::dynamic_pointer_cast<pol::object::PIcon>(a));
    EXPECT_TRUE(std::dynamic_pointer_cast<pol::object::containerEntryData::P2dPosition>(library_->getP2DPosition()));
    EXPECT_TRUE(library_->getPVideoInstance());
    EXPECT_EQ(library_->getPUserList()->getContents()->size(), 0u);
    auto interaction = platform::amf::encodeAmf3(Value(library_->getPInteraction()));
    // Byte 0 is the object marker, byte 1 the traits header and byte 2 the length of the class
    // name; (0 << 1) | 1 gives 0x01 for no letters. The index holds as long as the traits header
    // fits in one byte, which is up to 7 members.
    EXPECT_EQ(interaction[2], 0x01);  // anonymous: the class name is the empty text
    auto registry = platform::amf::encodeAmf3(Value(library_->getPRegistry()));
    // A class with an alias has its name in the bytes as plain text, so a text search finds it.
    EXPECT_NE(std::string(registry.begin(), registry.end()).find("PRegistry"), std::string::npos);

    // Game states are created from a name at run time: package, a dot and the class name.
    // registerPackage is called first to put them in the class registry, which is not the alias
    // registry.
    PObjectLibrary::registerPackage();
    auto& classes = platform::reflect::ClassRegistry::instance();
    std::string name = std::string(PObjectLibrary::GAME_STATES_PACKAGE) + ".PVozizidOruState";
    auto state = std::dynamic_pointer_cast<ifc::game::IPGameState>(classes.create(name));
    ASSERT_TRUE(state);
    EXPECT_TRUE(std::dynamic_pointer_cast<pol::game::gameStates::PVozizidOruState>(state));
    EXPECT_TRUE(state->getIsValidForDBWrite());
    // An unknown name gives null and does not throw, so callers have to check what create returns.
    EXPECT_EQ(classes.create(std::string(PObjectLibrary::GAME_STATES_PACKAGE) + ".PNoSuchGameState"), nullptr);
}

TEST_F(Library, RecordsWithBehaviourOfTheirOwn) {
    // a notification's message is its legacy payload; its owner read as a user
    pol::notification::PNotification n;
    // Message and legacy payload are two names for one value: what is written through either is
    // read through the other.
    n.setLegacyPayload(std::string("a"));
    EXPECT_EQ(*n.getMessage(), "a");
    n.setMessage(std::string("b"));
    EXPECT_EQ(*n.getLegacyPayload(), "b");
    EXPECT_EQ(n.getOwnerAsPUser(), nullptr);
    // A pet is a valid owner but not a user, so the getter gives null, the same answer as for no
    // owner at all.
    n.setOwner(std::make_shared<pol::object::model::container::PPet>());
    EXPECT_EQ(n.getOwnerAsPUser(), nullptr);
    auto npc = std::make_shared<pol::object::modelService::PNPC>();
    n.setOwner(npc);
    EXPECT_EQ(n.getOwnerAsPUser(), npc);
    // a non-player host is a user to its readers but no PUser
    EXPECT_FALSE(std::dynamic_pointer_cast<pol::object::model::container::PUser>(
        std::static_pointer_cast<platform::base::Object>(npc)));
    // isOfType answers by interface, which is why the owner check above accepts the host although
    // the cast to PUser fails.
    EXPECT_TRUE(npc->isOfType(TypeName::of<ifc::object::model::container::IPUser>()));

    // targetCasted checks the target's type
    pol::event::PConfigEvent ce;
    EXPECT_EQ(ce.targetCasted(), nullptr);
    // A target of the wrong class is stored without complaint; it is the typed getter that answers
    // null. So null can mean either no target or one of another type.
    ce.setTarget(std::make_shared<pol::object::model::container::PUser>());
    EXPECT_EQ(ce.targetCasted(), nullptr);
    auto config = std::make_shared<pol::PConfig>();
    ce.setTarget(config);
    EXPECT_EQ(ce.targetCasted(), config);

    // derived getters
    pol::staticData::modelDescriptor::PMedallionDescriptor md;
    // A medallion counts as wild while it has no associated pet descriptor. The value is worked
    // out on reading, so setting the descriptor changes it at once.
    EXPECT_TRUE(md.getIsWildMedallion());
    md.setAssociatedPetDescriptor(std::make_shared<pol::modelDescriptor::PPetDescriptor>());
    EXPECT_FALSE(md.getIsWildMedallion());
    // There is no setter behind this name, so the reflective write reports false.
    EXPECT_FALSE(md.setProperty("isWildMedallion", Value(true)));
    pol::dadareDparkTrek::LevelInfo level;
    EXPECT_EQ(level.getTotalDroperCount(), 0);
    // The total is the sum of the quantity members, here 2 + 3 = 5; with no list set it was 0
    // above.
    level.setDropers(Value::array({Value::object({{"quantity", Value(2)}}), Value::object({{"quantity", Value(3)}})})
                         .asArray());
    EXPECT_EQ(level.getTotalDroperCount(), 5);

    // decoration keys chain down the iso-item family
    pol::decoration::isoItem::interactiveItem::PItemHolderItem holder;
    // The key is a path, with one dotted part for each level from the general item down to the
    // holder. Changing the part of one level changes the keys of the classes below it too.
    EXPECT_EQ(holder.getDictionaryKey(), "IPIsoItem.IPInteractiveItem.IPPetHolderItem.IPItemHolderItem");
    EXPECT_TRUE(holder.isOfType(TypeName::of<ifc::decoration::isoItem::IPIsoItem>()));
    // plain decorations are filed under their interface's name
    EXPECT_EQ(pol::decoration::PColour().getDictionaryKey(), "IPColour");
    EXPECT_EQ(pol::decoration::PGiftBoxNature().getDictionaryKey(), "IPGiftBoxNature");
    EXPECT_EQ(pol::decoration::PWallpaper().getDictionaryKey(), "IPWallpaper");

    // item descriptors fill from static data
    pol::staticData::modelDescriptor::PItemDescriptor item;
    // The id comes from the first argument, the other fields from the object. The text "7" is
    // converted to the number 7; the value, which is absent, reads 0, and the absent sku has no
    // value.
    item.populateFromObject(12, Value::object({{"name", Value("Lamp")}, {"itemType_DbId", Value("7")}}));
    EXPECT_EQ(item.getDescriptorId(), 12);
    EXPECT_EQ(item.getItemTypeId(), 7);
    EXPECT_EQ(item.getValue(), 0);
    EXPECT_FALSE(item.getSku().has_value());
    EXPECT_EQ(*item.getName(), "Lamp");
    // Populating from an object without properties leaves null, whereas setting null explicitly
    // gives an empty list. The two cases are different to a reader.
    EXPECT_EQ(item.getProperties(), nullptr);
    item.setProperties(nullptr);
    EXPECT_TRUE(item.getProperties() && item.getProperties()->empty());

    // the menu item's page is write-only text
    pol::navMenu::PNavMenuItem menu;
    // The number 5 is accepted by a text member. Reading it back gives undefined, not null,
    // because there is no getter.
    EXPECT_TRUE(menu.setProperty("bumperPage", Value(5)));
    EXPECT_TRUE(menu.getProperty("bumperPage").isUndefined());
}

// The local classes take the column names of a row as extra properties and store them in the
// fields of the record they extend, so code that knows just the record sees the row's data.
TEST_F(Library, LocalRowsMapColumnsOntoTheirRecords) {
    pol::object::model::localDB::LocalDBPPet pet;
    // petId has to arrive as the id and petClassId as the descriptor id. The two null cells show
    // what a text and an integer field make of null.
    struct Column {
        const char* name;
        Value value;
    } petRow[] = {{"userId", Value(1)},         {"petId", Value(7)},          {"petClassId", Value(44)},
                  {"skeletonId", Value(3)},     {"petName", Value(nullptr)},  {"happiness", Value(nullptr)},
                  {"health", Value(90)},        {"hunger", Value(12)}};
    for (const auto& c : petRow) EXPECT_TRUE(pet.setProperty(c.name, c.value)) << c.name;
    EXPECT_EQ(pet.getId(), 7);
    EXPECT_EQ(pet.getDescriptorId(), 44);
    EXPECT_FALSE(pet.getName().has_value());  // a NULL text column reads null
    EXPECT_EQ(pet.getHappiness(), 0);         // a NULL integer column reads 0
    EXPECT_EQ(pet.getSkeletonId(), 3);
    EXPECT_TRUE(pet.getProperty("userId").isUndefined());  // set only
    // The ordinary setter still works after the column was set, since both write the same field.
    pet.setId(9);
    EXPECT_EQ(pet.getId(), 9);
    pet.setProperty("petName", Value("Rex"));
    EXPECT_EQ(*pet.getName(), "Rex");

    pol::object::model::localDB::LocalDBPUser user;
    user.setProperty("zuzeRodi", Value(25));
    user.setProperty("userId", Value(12));
    // The zuzeRodi column and the money of the user are one value: set through the column it is
    // read as money, and set as money it is read back through getZuzeRodi.
    EXPECT_EQ(user.getMoney(), 25);
    EXPECT_EQ(user.getId(), 12);
    user.setMoney(-1);
    EXPECT_EQ(user.getZuzeRodi(), -1);
}

TEST_F(Library, StateRecordsArriveUnderTheirServerNames) {
    // an item holding a state record sent as "PKindlyGroveTreeItem", placed by an entry
    auto item = std::make_shared<pol::object::model::container::PItem>();
    auto tree = platform::amf::decodeAmf3(typedEmpty("PKindlyGroveTreeItem"));
    ASSERT_TRUE(tree.ok());
    // Pushing into the returned list changes the item itself, because the getter hands out the
    // item's own list and not a copy.
    item->getProperties()->push_back(tree.value);
    auto e = logintest::entry(item, Value(nullptr)).asRefOf<pol::object::PContainerEntry>();
    // The server's name for the record differs from the class name; the look-up goes by class, so
    // the caller asks for PSaplingItem. PBuildableItem, a type the item does not hold, gives null.
    EXPECT_TRUE(e->getEntryProperty(TypeName::of<pol::object::decoration::PSaplingItem>()));
    EXPECT_FALSE(e->getEntryProperty(TypeName::of<pol::object::decoration::PBuildableItem>()));
}

namespace {
// What an AMF3 reader must see, token by token, for a value written with
// fresh reference tables: the format's rules for strings, objects and
// traits, up to the first object or trait reference (where the independent
// dissector stops following the bytes).
struct Expect {
    std::vector<std::string> tokens;
    // Maps a text to its place in the order of first appearance. Class names, member names and
    // string values share this one table, as AMF3 demands.
    std::unordered_map<std::string, int> strings;
    // Arrays, plain objects and records share one table and are known by address, so the values
    // must stay alive during the walk.
    std::unordered_map<const void*, int> objects;
    std::unordered_map<const void*, int> traits;
    int objectCount = 0, traitCount = 0;
    // Set at the first object or trait reference. From then on value() adds nothing, and the loops
    // that write members leave early.
    bool stopped = false;

    std::string str(const std::string& s, const char* fresh, const char* ref) {
        // AMF3 does not put the empty string into the table, so it is written out in full and
        // takes up no index. Counting it would shift the later string references by one.
        if (s.empty()) return std::string(fresh) + s;
        auto it = strings.find(s);
        if (it != strings.end()) return std::string(ref) + std::to_string(it->second);
        // The size before the insertion is the new index. The first text, say "name", gives
        // "name:name" and gets index 0; met again as a member name it gives "nameref:0".
        int n = static_cast<int>(strings.size());
        strings.emplace(s, n);
        return std::string(fresh) + s;
    }
    // Returns true if p was seen before, after adding the reference token and ending the walk.
    // Otherwise p gets the next index and the caller writes it in full.
    bool ref(const void* p) {
        auto it = objects.find(p);
        if (it != objects.end()) {
            tokens.push_back("objref:" + std::to_string(it->second));
            stopped = true;
            return true;
        }
        // The index is given before the children are walked. That is the order of AMF3, and it
        // also means that a child pointing back to p finds it instead of recursing without end.
        objects.emplace(p, objectCount++);
        return false;
    }
    void value(const Value& v) {
        if (stopped) return;
        switch (v.kind()) {
            case Value::Kind::Undefined: tokens.push_back("undefined"); return;
            case Value::Kind::Null: tokens.push_back("null"); return;
            case Value::Kind::Bool: tokens.push_back(v.asBool() ? "true" : "false"); return;
            case Value::Kind::Int:
            case Value::Kind::UInt: {
                // Read as a double so that a UInt above the range of int32 is compared by its real
                // size and not as a negative number.
                double d = v.toNumber();
                // AMF3 integers have 29 bits, from -2^28 to 2^28 - 1; a value outside that is sent
                // as a double. Inside it, the token shows the bits without a sign: -1 becomes
                // 536870911, while 268435456 is already a double.
                if (d >= -268435456 && d <= 268435455)
                    tokens.push_back("int:" + std::to_string(static_cast<uint32_t>(v.toInt32()) & 0x1FFFFFFF));
                else tokens.push_back("double:" + platform::base::numberToString(d));
                return;
            }
            // A Number is expected as a double even when it is whole; the integer form is for the
            // Int and UInt kinds.
            case Value::Kind::Number: tokens.push_back("double:" + platform::base::numberToString(v.toNumber())); return;
            case Value::Kind::String: tokens.push_back(str(v.asString(), "str:", "strref:")); return;
            case Value::Kind::Array:
                if (ref(v.asArray().get())) return;
                // The count comes before the elements. An empty array is just this token.
                tokens.push_back("array:" + std::to_string(v.size()));
                for (const auto& e : *v.asArray()) value(e);
                return;
            case Value::Kind::Object: {
                if (ref(v.asObject().get())) return;
                // A plain object is written without a class name and without fixed members; its
                // members follow as pairs of name and value. False means that such traits were
                // written before, and the walk has ended.
                if (!trait(nullptr, "", {})) return;
                for (const auto& [k, m] : *v.asObject()) {
                    tokens.push_back(str(k, "name:", "nameref:"));
                    value(m);
                    if (stopped) return;
                }
                return;
            }
            case Value::Kind::Ref: {
                auto* rec = dynamic_cast<const Record*>(v.asRef().get());
                // An object that is not a record has no description to write from, so null is
                // expected. It gets no index either, because this comes before ref().
                if (!rec) {
                    tokens.push_back("null");
                    return;
                }
                if (ref(v.asRef().get())) return;
                const auto& d = rec->recordDescriptor();
                const std::string* alias = platform::amf::ClassAliasRegistry::instance().aliasFor(d);
                std::vector<std::string> names;
                // The names are gathered first because the traits list all of them before the
                // first value. The values follow in the same order, so both loops have to run over
                // d.traits().
                for (const auto* f : d.traits()) names.push_back(f->name);
                if (!trait(&d, alias ? *alias : "", names)) return;
                for (const auto* f : d.traits()) {
                    // A Local field keeps its place among the traits but is expected as null,
                    // whatever it holds.
                    value(f->kind == platform::reflect::PropertyKind::Local ? Value(nullptr) : f->get(*rec));
                    if (stopped) return;
                }
                return;
            }
            // A kind not handled above gives a token that marks it as unknown and ends the walk,
            // as what would follow cannot be predicted.
            default: tokens.push_back("?"); stopped = true; return;
        }
    }
    bool trait(const void* cls, const std::string& name, const std::vector<std::string>& members) {
        // Plain objects share one set of traits and have no descriptor, so the address of this
        // Expect stands in as their key; it cannot be the address of a descriptor.
        const void* key = cls ? cls : static_cast<const void*>(this);
        auto it = traits.find(key);
        if (it != traits.end()) {
            tokens.push_back("traitref:" + std::to_string(it->second));
            stopped = true;
            return false;
        }
        traits.emplace(key, traitCount++);
        tokens.push_back("object");
        // The class name goes through the string table before the member names. Without an alias
        // it is the empty text, which gives "class:" and uses no index.
        tokens.push_back(str(name, "class:", "nameref:"));
        for (const auto& m : members) tokens.push_back(str(m, "name:", "nameref:"));
        return true;
    }
};

// Collects each record reachable from v once, a record before the ones it holds. Arrays and plain
// objects are walked through but not collected, and the order is that of the first visit.
void collectRecords(const Value& v, std::vector<Value>& out, std::unordered_map<const void*, bool>& seen) {
    const void* id = v.isRef() ? static_cast<const void*>(v.asRef().get())
                     : v.isArray() ? static_cast<const void*>(v.asArray().get())
                     : v.isObject() ? static_cast<const void*>(v.asObject().get()) : nullptr;
    if (!id || seen.count(id)) return;
    // Marked before going deeper, so that a cycle, such as an item that leads back to its owner,
    // ends at the check above. Values without an address, such as numbers and text, end there too.
    seen[id] = true;
    if (v.isRef()) {
        auto* rec = dynamic_cast<const Record*>(v.asRef().get());
        if (!rec) return;
        out.push_back(v);
        // Local fields are read here as well, although Expect writes them as null, so a record
        // held by one is still found.
        for (const auto* f : rec->recordDescriptor().traits()) collectRecords(f->get(*rec), out, seen);
    } else if (v.isArray()) {
        for (const auto& e : *v.asArray()) collectRecords(e, out, seen);
    } else {
        for (const auto& [k, m] : *v.asObject()) collectRecords(m, out, seen);
    }
}

// The target is the text that the expected tokens name again further down, so the two have to
// change together.
platform::amf::Bytes replyPacket(const Value& body) { return platform::amf::encodeReply("/1/onResult", body); }

}  // namespace

// Runs in two parts: the reply is decoded again and compared with what was sent, then its packets
// are read by the outside dissector and compared with the tokens of Expect. The second part
// catches errors that encoder and decoder have in common and that a round trip would hide.
TEST_F(Library, ALoginReplyIsConfirmedByTheDissectorAndReadBackWhole) {
    std::shared_ptr<pol::object::model::container::PUser> user;
    Value reply = logintest::makeLoginReply(40, &user);

    // Read back whole: the same records, the same bytes when written again.
    platform::amf::Bytes packet = replyPacket(reply);
    auto back = platform::amf::decodeResponse(packet);
    ASSERT_TRUE(back.ok()) << back.error;
    // The session is left out because reading it applies the tag setter once more, so its bytes
    // cannot be the same. Its token and user id are compared separately below.
    for (const char* member : {"result", "user", "events"})
        EXPECT_EQ(platform::amf::encodeAmf3(back.value.body[member]), platform::amf::encodeAmf3(reply[member])) << member;
    auto user2 = back.value.body["user"].asRefOf<pol::object::model::container::PUser>();
    ASSERT_TRUE(user2);
    // The name has a letter outside ASCII, written as its two UTF-8 bytes, to show that lengths
    // are counted in bytes and the text comes back unchanged.
    EXPECT_EQ(*user2->getFirstName(), "R\xc3\xa9mi");
    auto session = back.value.body["session"].asRefOf<pol::transportHttpService::PSession>();
    auto sent = reply["session"].asRefOf<pol::transportHttpService::PSession>();
    ASSERT_TRUE(session && sent);
    EXPECT_EQ(*session->getToken(), *sent->getToken());
    EXPECT_EQ(session->getUserId(), sent->getUserId());
    // The indexes follow the layout of makeLoginReply: the fourth entry of the user is the map,
    // whose first entry is a room, whose first entry is an item. A change of order there has to be
    // followed here.
    auto mapEntry = user2->getContents()->at(3).asRefOf<pol::object::PContainerEntry>();
    auto map = std::dynamic_pointer_cast<pol::object::model::container::PMap>(mapEntry->getEntry());
    ASSERT_TRUE(map);
    auto roomEntry = map->getContents()->at(0).asRefOf<pol::object::PContainerEntry>();
    EXPECT_TRUE(roomEntry->getProperty(TypeName::of<pol::object::containerEntryData::P2dPosition>()));
    auto room = std::dynamic_pointer_cast<pol::object::model::container::PRoom>(roomEntry->getEntry());
    ASSERT_TRUE(room);
    auto itemEntry = room->getContents()->at(0).asRefOf<pol::object::PContainerEntry>();
    EXPECT_TRUE(itemEntry->getProperty(TypeName::of<pol::object::containerEntryData::PIsoPosition>()));
    EXPECT_TRUE(itemEntry->getEntryProperty(TypeName::of<pol::object::decoration::PStateItem>()));
    // the pet event's target is the very pet of the user's contents
    auto petEvent = back.value.body["events"].at(1).asRefOf<pol::event::PPetEvent>();
    ASSERT_TRUE(petEvent);
    // The two sides have different static types, so both are cast to Object first. Equal pointers
    // mean that the reference in the bytes led to the same record and not to a second copy of the
    // pet.
    EXPECT_EQ(std::static_pointer_cast<platform::base::Object>(petEvent->targetCasted()),
              std::static_pointer_cast<platform::base::Object>(
                  user2->getContents()->at(0).asRefOf<pol::object::PContainerEntry>()->getEntry()));

    // The skip comes after the round trip, so that part is still checked on a machine without the
    // tools.
    if (!testsupport::amfDissectorAvailable()) GTEST_SKIP() << "tshark/text2pcap not installed; run scripts/setup";
    // Field by field: the whole reply, then every record of it in a frame of
    // its own, so that the dissector reads each record's traits and values.
    std::vector<Value> records;
    std::unordered_map<const void*, bool> seen;
    collectRecords(reply, records, seen);
    // Expect ends at the first object or trait reference, which comes early in the whole reply. In
    // a frame of its own a record starts with empty tables, so its traits are spelled out in full.
    // The reply stays first, and bodies, frames and tokens share one index.
    std::vector<Value> bodies = {reply};
    bodies.insert(bodies.end(), records.begin(), records.end());
    std::vector<testsupport::AmfFrame> frames;
    for (const auto& b : bodies) frames.push_back({replyPacket(b), false});
    std::vector<std::vector<std::string>> tokens;
    std::string error;
    ASSERT_TRUE(testsupport::dissectAmf(frames, tokens, error)) << error;
    size_t checked = 0;
    for (size_t i = 0; i < bodies.size(); ++i) {
        // A new Expect for each frame, because each packet starts with empty reference tables;
        // tables kept from the frame before would turn full texts into references.
        Expect e;
        e.value(bodies[i]);
        // The first three tokens belong to the packet around the body: its version, the target
        // given by replyPacket and an empty response.
        std::vector<std::string> want = {"version:3", "target:/1/onResult", "response:null"};
        want.insert(want.end(), e.tokens.begin(), e.tokens.end());
        // The dissector may give more tokens than expected, since Expect can stop before the end
        // of the body. So the start is compared, and fewer tokens are a failure.
        ASSERT_GE(tokens[i].size(), want.size()) << "frame " << i;
        for (size_t t = 0; t < want.size(); ++t)
            ASSERT_TRUE(testsupport::amfTokenEquals(tokens[i][t], want[t])) << "frame " << i << " token " << t << ": "
                                                             << tokens[i][t] << " != " << want[t] << "\n"
                                                             << platform::base::text::join(tokens[i], " ") << "\n"
                                                             << platform::base::text::join(want, " ");
        checked += want.size();
    }
    // Lower limits on the amount of work: if the reply or the walk through it shrank to almost
    // nothing, the loop above would pass with little compared, and these two lines would fail.
    EXPECT_GT(records.size(), 100u);
    EXPECT_GT(checked, 2000u);
}
