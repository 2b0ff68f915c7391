// The older page content's side of the world model: the mission relay, the
// page bridge's summary of a reply's changes, and the legacy RPC calls and
// answers, also enciphered against the loopback world server.
#include <gtest/gtest.h>

#include "platform/xml/XmlDocument.hpp"
#include "services/modelService/ModelService.hpp"
#include "services/modelService/collections/FriendsCollection.hpp"
#include "services/modelService/collections/PetsCollection.hpp"
#include "services/modelService/controller/BridgeProxy.hpp"
#include "services/modelService/controller/HttpResponseHandler.hpp"
#include "services/modelService/controller/MissionRelay.hpp"
#include "services/modelService/events/MissionEvent.hpp"
#include "services/modelService/events/PetTipEvent.hpp"
#include "services/modelService/models/UserModel.hpp"
#include "services/modelService/transport/HttpServiceProxy.hpp"
#include "services/transportHTTPService/TransportHTTPService.hpp"
#include "services/transportHTTPService/events/TransportHTTPEvent.hpp"
#include "support/ModelEventRecorder.hpp"
#include "support/WorldModelKit.hpp"
#include "utilities/pObjectLibrary/amf/event/PContainerEvent.hpp"
#include "utilities/pObjectLibrary/amf/event/PMissionEvent.hpp"
#include "utilities/pObjectLibrary/amf/event/PMissionPrizeAwardEvent.hpp"
#include "utilities/pObjectLibrary/amf/event/PMissionTaskCompleteEvent.hpp"
#include "utilities/pObjectLibrary/amf/event/PUserUpdateEvent.hpp"
#include "utilities/pObjectLibrary/amf/object/PContainerEntry.hpp"
#include "utilities/pObjectLibrary/amf/object/model/container/PItem.hpp"
#include "utilities/pObjectLibrary/amf/object/model/container/PPet.hpp"
#include "utilities/pObjectLibrary/amf/object/model/container/PRoom.hpp"
#include "utilities/pObjectLibrary/amf/object/model/container/PUser.hpp"
#include "utilities/pObjectLibrary/amf/object/model/container/PView.hpp"
#include "utilities/parserUtility/ParserUtility.hpp"

namespace {

namespace pol = utilities::pObjectLibrary::amf;
using platform::base::Value;
using services::modelService::controller::BridgeProxy_updateLegacy;
using services::modelService::controller::HttpResponseHandler;
using services::modelService::transport::HttpServiceProxy;
using testsupport::WorldModelKit;
using Names = std::vector<std::string>;

// One key for both ends: the enciphered test gives it to the server and to the transport, and they
// must agree.
const std::string KEY = "0f1e2d3c4b5a69788796a5b4c3d2e1f0";

// For tests that feed records straight into the model and need no connection.
WorldModelKit::Options noServer() {
    WorldModelKit::Options o;
    o.startServer = false;
    return o;
}

Value list(std::vector<Value> values) { return Value(std::make_shared<platform::base::Array>(std::move(values))); }

// Container events carry their models wrapped in entries, so each model put into an event goes
// through here.
Value entryOf(const std::shared_ptr<pol::object::PModel>& model) {
    auto e = std::make_shared<pol::object::PContainerEntry>();
    e->setEntry(model);
    return Value(e);
}

// The descriptor comes first, then the instance: item(300, 1) appears in the summary as id='1'
// class='300'.
std::shared_ptr<pol::object::model::container::PItem> item(int32_t descriptorId, int32_t instanceId) {
    auto i = std::make_shared<pol::object::model::container::PItem>();
    i->setDescriptorId(descriptorId);
    i->setInstanceId(instanceId);
    return i;
}

// The entries must already be wrapped by entryOf; the target is the view, pet or room whose
// contents change.
Value containerEvent(const std::string& type, const std::shared_ptr<pol::object::PModel>& target, std::vector<Value> entries) {
    auto e = std::make_shared<pol::event::PContainerEvent>();
    e->setType(type);
    e->setTarget(target);
    e->setEntries(std::make_shared<platform::base::Array>(std::move(entries)));
    return Value(e);
}

// A view is told apart by its descriptor id, unlike pets and members, which carry an id of their
// own.
std::shared_ptr<pol::object::model::container::PView> view(int32_t descriptorId) {
    auto v = std::make_shared<pol::object::model::container::PView>();
    v->setDescriptorId(descriptorId);
    return v;
}

std::shared_ptr<pol::object::model::container::PPet> pet(int32_t id) {
    auto p = std::make_shared<pol::object::model::container::PPet>();
    p->setId(id);
    return p;
}

std::shared_ptr<pol::object::model::container::PUser> member(int32_t id, const std::string& name) {
    auto u = std::make_shared<pol::object::model::container::PUser>();
    u->setId(id);
    u->setName(name);
    return u;
}

// The six values all differ, so two attributes swapped in the summary would be noticed. The tier
// is what the summary writes as level.
std::shared_ptr<pol::object::model::container::PUser> user() {
    auto u = std::make_shared<pol::object::model::container::PUser>();
    u->setId(7);
    u->setMoney(250);
    u->setEstorePoints(3);
    u->setTier(2);
    u->setFamilyScore(11);
    u->setPetCareDailyBonus(1);
    return u;
}

}  // namespace

TEST(MissionRelay, OneReloadUnlessAPrizeOrACompletedTaskCameWithIt) {
    WorldModelKit kit(noServer());
    ASSERT_TRUE(kit.start());
    kit.recordModelEvents({"RELOAD_MISSION"});
    // Each call builds a new record, so no two cases or list entries share an object.
    auto mission = [] { return Value(std::make_shared<pol::event::PMissionEvent>()); };
    auto prize = [] { return Value(std::make_shared<pol::event::PMissionPrizeAwardEvent>()); };
    auto task = [] { return Value(std::make_shared<pol::event::PMissionTaskCompleteEvent>()); };
    struct Case {
        const char* what;
        std::vector<Value> events;
        size_t reloads;
    };
    // However many mission events a list holds, one reload follows. A prize or a completed task
    // suppresses it whether it stands before or after the mission event, so the whole list has to
    // be looked at before deciding.
    const Case cases[] = {
        {"one mission event", {mission()}, 1},
        {"three mission events", {mission(), mission(), mission()}, 1},
        {"with a completed task", {mission(), task()}, 0},
        {"with a prize", {prize(), mission()}, 0},
        {"a task alone", {task()}, 0},
        {"a prize alone", {prize()}, 0},
        {"empty", {}, 0},
        {"no mission records", {Value(std::make_shared<pol::event::PUserUpdateEvent>())}, 0},
    };
    for (const auto& c : cases) {
        // The recorder gathers across cases, so it is emptied each time to count one list's
        // reloads.
        kit.clearModelEvents();
        kit.model->missionRelay->updateOnAMFEvents(list(c.events));
        EXPECT_EQ(kit.modelEvents().size(), c.reloads) << c.what;
    }

    testsupport::ModelEventRecorder<services::modelService::events::MissionEvent> progress(
        *kit.model, {"PROGRESS_MISSION_LEGACY"});
    // The argument is passed on as the event's data; this path does not go through the relay's
    // lists.
    auto data = Value::object({{"mission", 4}});
    kit.model->progressMissions(data);
    ASSERT_EQ(progress.events.size(), 1u);
    // A copy must keep both the data and the type. clone() returns the base type, hence the cast.
    auto copy = std::static_pointer_cast<services::modelService::events::MissionEvent>(progress.events[0]->clone());
    EXPECT_EQ(copy->data().get("mission").toInt32(), 4);
    // The type is the identifier with the service's name in front, while listeners here register
    // with the bare identifier.
    EXPECT_EQ(copy->type(), "ModelService_PROGRESS_MISSION_LEGACY");
}

TEST(BridgeSummary, TheUserElementOfAReplysItemAndPetChanges) {
    // The result is kept in static state, so it is read right after the call that made it; the
    // next call replaces it.
    auto summary = [](const std::shared_ptr<pol::object::model::container::PUser>& u, std::vector<Value> events) {
        BridgeProxy_updateLegacy::processAMFEvents(u, list(std::move(events)));
        return BridgeProxy_updateLegacy::lastSummary();
    };
    const std::string head = "<user id='7' money='250' estorePoints='3' level='2' familyScore='11' petCareDailyBonus='1'>";
    struct Case {
        const char* what;
        std::vector<Value> events;
        std::string inner;  // "-": no user element
    };
    // An empty inner text still means a user element, unlike "-". On the map view the view between
    // the two items is skipped. On a pet one entry is written, with a separate closing tag. An
    // update on a pet gives the element without a group, and a pet event without entries gives
    // nothing. View 15 and a room do not count as changes.
    const Case cases[] = {
        {"a user update alone", {Value(std::make_shared<pol::event::PUserUpdateEvent>())}, ""},
        {"an add on the map view",
         {containerEvent("add", view(4251), {entryOf(item(300, 1)), entryOf(view(1)), entryOf(item(301, 2))})},
         "<itemgroup location='view' view='4251' action='add'><item id='1' class='300' rotation='0'/>"
         "<item id='2' class='301' rotation='0'/></itemgroup>"},
        {"a remove on a pet: the first entry only",
         {containerEvent("remove", pet(77), {entryOf(item(500, 9)), entryOf(item(501, 10))})},
         "<itemgroup location='container' pomarl='77' action='remove'><item id='9' class='500' rotation='0'></item>"
         "</itemgroup>"},
        {"an update on a pet", {containerEvent("update", pet(77), {entryOf(item(500, 9))})}, ""},
        {"a pet event without entries", {containerEvent("add", pet(77), {})}, "-"},
        {"other views and rooms",
         {containerEvent("add", view(15), {entryOf(item(300, 1))}),
          containerEvent("add", std::make_shared<pol::object::model::container::PRoom>(), {entryOf(item(300, 1))})},
         "-"},
    };
    for (const auto& c : cases) EXPECT_EQ(summary(user(), c.events), c.inner == "-" ? "" : head + c.inner + "</user>") << c.what;
    // The same event gave an element in the first case; without a user record there is nothing to
    // build it from.
    EXPECT_EQ(summary(nullptr, {Value(std::make_shared<pol::event::PUserUpdateEvent>())}), "") << "no user record";

    // Texts from the server are escaped: the summary stays well-formed.
    auto u = user();
    // There are no entries here, yet the group is still written for the map view, so its action
    // attribute can be checked.
    auto odd = containerEvent("add", view(4251), {});
    // The text holds a quote of each kind, a less-than sign and an ampersand. Since the attributes
    // are in single quotes, an unescaped one would end the value early.
    odd.asRefOf<pol::event::PContainerEvent>()->setType(std::string("a'd<d&\""));
    std::string xml = summary(u, {odd});
    EXPECT_NE(xml.find("action='a&apos;d&lt;d&amp;&quot;'"), std::string::npos) << xml;
    std::string error;
    // The parser is the stricter check: it covers the whole text, not just the one attribute
    // searched for above.
    EXPECT_NE(platform::xml::XmlDocument::parse(xml, &error), nullptr) << xml << ": " << error;
}

// The conversion takes the text as a number, cuts the fraction towards zero and wraps the rest
// modulo 2^32. Whatever is not a number as a whole gives 0.
TEST(LegacyNumbers, WholeUnsigned32BitNumbersOfText) {
    struct Case {
        const char* text;
        uint32_t value;
    };
    // "-1.5" is cut to -1 and wraps to 4294967295; "4294967297" is 2^32 + 1 and leaves 1;
    // "-4294967297" is again -1 after wrapping. Surrounding spaces, a sign, an exponent and
    // hexadecimal digits are accepted. "12abc" gives 0 and not 12, so a plain prefix-reading
    // conversion would not do.
    const Case cases[] = {
        {"0", 0},          {"7", 7},
        {" 12 ", 12},      {"-1", 4294967295u},
        {"3.99", 3},       {"-1.5", 4294967295u},
        {"4294967295", 4294967295u}, {"4294967296", 0},
        {"4294967297", 1}, {"-4294967297", 4294967295u},
        {"1e3", 1000},     {".5", 0},
        {"0x1F", 31},      {"+8", 8},
        {"12abc", 0},      {"abc", 0},
        {"Infinity", 0},
    };
    for (const auto& c : cases) EXPECT_EQ(HttpResponseHandler::legacyUint32(c.text), c.value) << c.text;
}

TEST(LegacyCalls, PlaceholdersFromTheMemberAndTheCurrentPet) {
    WorldModelKit kit(noServer());
    ASSERT_TRUE(kit.start());
    // The id is static and outlives the kit, so it is set to unknown here and again at the end;
    // otherwise the result would depend on the tests run before.
    HttpServiceProxy::setUserId(-1);
    // An unknown member is written as -1, whereas a missing pet leaves {pet_id} standing in the
    // text, as the next check shows.
    EXPECT_EQ(HttpServiceProxy::substituteDummies(HttpServiceProxy::INIT), "Init(-1,12)");
    EXPECT_EQ(HttpServiceProxy::substituteDummies(HttpServiceProxy::GET_ALL_DOCK_ITEMS), "Items({pet_id},15)");
    // {backpack} is no placeholder: it stays as it is, here and also later when the current pet
    // does have a backpack.
    EXPECT_EQ(HttpServiceProxy::substituteDummies("Ping({backpack})"), "Ping({backpack})");
    kit.model->userModel->updateOnHttpResponse(Value(member(31, "mina")), true);
    // Each occurrence is replaced, not just the first.
    EXPECT_EQ(HttpServiceProxy::substituteDummies("Init({user_id},{user_id})"), "Init(31,31)");
    // The user model now holds member 32, but the calls go on with 31: the id is taken over from
    // the model while it is unknown. An explicit setUserId still replaces it.
    kit.model->userModel->updateOnHttpResponse(Value(member(32, "other")), true);
    EXPECT_EQ(HttpServiceProxy::substituteDummies(HttpServiceProxy::INIT), "Init(31,12)") << "kept once known";
    HttpServiceProxy::setUserId(40);
    EXPECT_EQ(HttpServiceProxy::substituteDummies(HttpServiceProxy::INIT), "Init(40,12)");

    auto p = pet(5);
    // The flag is what makes pet 5 current. The placeholders read the current pet, so without it
    // both texts below would keep their gaps.
    p->setActive(true);
    p->setBackpackId(900);
    kit.model->petsCollection->updateOnAMFResponse({p}, true);
    ASSERT_NE(kit.model->getCurrentPet(), nullptr);
    EXPECT_EQ(HttpServiceProxy::substituteDummies(HttpServiceProxy::GET_CLOTHING), "GetContainerContent(5,900)");
    EXPECT_EQ(HttpServiceProxy::substituteDummies(HttpServiceProxy::GET_ALL_DOCK_ITEMS), "Items(5,15)");
    EXPECT_EQ(HttpServiceProxy::substituteDummies("Ping({backpack})"), "Ping({backpack})");
    HttpServiceProxy::setUserId(-1);
}

TEST(LegacyAnswers, EveryStepOfAUserAnswer) {
    WorldModelKit kit(noServer());
    ASSERT_TRUE(kit.start());
    auto parser = std::make_shared<utilities::parserUtility::ParserUtility>();
    kit.recordModelEvents({"QUEST_PARK_DIGS_CHANGED", "PET_TIP", "FRIEND_LIST_UPDATED"});
    auto& reader = *kit.model->httpResponseHandler();
    // Stands in for the transport: the parsed answer gets its query under "request" and is handed
    // to the reader as a completed event. The reader needs the query to tell which call is being
    // answered.
    auto read = [&](const std::string& query, const std::string& xml) {
        Value parsed = parser->parse("XML_PARSER", xml);
        parsed.set("request", Value(query));
        services::transportHTTPService::events::TransportHTTPEvent e(
            kit.core.get(), "TransportHTTPService", nullptr, "RECEIVE_COMPLETED", "", parsed);
        reader.receiveAllHttpEvents(e);
    };
    auto user = kit.model->userModel;

    // The root is not a user element, so the money is not taken and stays at -1, and the answer
    // does not count as the initial one.
    read("3,Items(5,15)", "<other id='7' money='5'/>");
    EXPECT_FALSE(reader.initReceived());
    EXPECT_EQ(user->zuzeRodi(), -1);
    // The answer mixes the member, pets, friends, digs and a tip, so that one reading passes
    // through all the steps.
    read("0,Init(7,12)",
         "<user id='7' name='tumlet' money='120' estorePoints='4' quest='1'><qpUserStatus value='2'/>"
         "<pomarl id='5' class='40' name='Fizz' health='50' happiness='60' hunger='10'/>"
         "<mypomarl id='6' class='40' name='Buzz'/>"
         "<friend id='8' name='mina' last_seen='3'/><friend id='9003' name='Rodi' isNPC='1'/>"
         "<room><digsAvailable regular='2' bonus='' total='-1'/></room>"
         "<digsAvailable total='0'/>"
         "<events><PPetTipEvent text='Feed me!' iconType='pet' iconName='hungry'/></events></user>");
    EXPECT_TRUE(reader.initReceived());
    EXPECT_EQ(user->zuzeRodi(), 120);
    EXPECT_EQ(user->estorePoints(), 4);
    EXPECT_TRUE(user->hasQuestPet());
    EXPECT_EQ(user->questParkRegularDigs(), 2u);
    // The room's total of -1 is written first and then replaced by the user's 0. The second
    // element has no regular count, so the 2 from the room stays.
    EXPECT_EQ(user->questParkDigs(), 0u) << "the user's digs come last";
    ASSERT_NE(kit.model->getCurrentPet(), nullptr);
    // The pomarl element becomes the current pet, while the mypomarl one is added to the
    // collection without taking its place.
    EXPECT_EQ(kit.model->getCurrentPet()->name(), "Fizz");
    EXPECT_NE(kit.model->getPetsCollection()->getItemById(6), nullptr);
    auto friends = kit.model->getFriendsCollection();
    EXPECT_EQ(friends->size(), 2) << "a legacy list holds its hosts among the friends";
    EXPECT_TRUE(friends->doesFriendExistById(9003));
    // The friend list events are left out because their number is not the point here. The rest
    // shows the order: digs of the room, digs of the user, then the tip.
    Names digsAndTips;
    for (const auto& e : kit.modelEvents())
        if (e != "FRIEND_LIST_UPDATED") digsAndTips.push_back(e);
    EXPECT_EQ(digsAndTips, (Names{"QUEST_PARK_DIGS_CHANGED", "QUEST_PARK_DIGS_CHANGED", "PET_TIP"}));

    // An empty id leaves the user alone; the rest still applies. "" digs
    // write nothing; a tip without text shows nothing.
    kit.clearModelEvents();
    read("4,Items(5,15)", "<user id='' money='1'><digsAvailable total=''/><events><PPetTipEvent iconType='pet'/></events>"
                          "<itemgroup/></user>");
    // The money of 1 was in the answer but is ignored together with the user's other values,
    // because no id says whose they are.
    EXPECT_EQ(user->zuzeRodi(), 120);
    EXPECT_TRUE(kit.modelEvents().empty());
    // Once set, the mark stays: a later answer to another call does not take it back.
    EXPECT_TRUE(reader.initReceived());
}

TEST(LegacyWorld, EncipheredCallsAndAnswersUpdateTheModels) {
    WorldModelKit::Options o;
    // The same token as in the account below, so that the server can assign the calls to this
    // member.
    o.token = "tumlet-token";
    WorldModelKit kit(o);
    worldserver::WorldServer::Account tumlet{7, "tumlet", "pw", "tumlet-token", 250};
    auto fizz = pet(5);
    fizz->setDescriptorId(40);
    fizz->setName(std::string("Fizz"));
    // Active, so that the initial answer makes it the current pet; the second call needs its id
    // and its backpack.
    fizz->setActive(true);
    fizz->setBackpackId(900);
    tumlet.pets = {Value(fizz)};
    tumlet.friends = {9002};
    kit.server.addAccount(tumlet);
    kit.server.setRpcKey(KEY);
    // Sends the second argument back as the regular digs. The backpack id thereby becomes visible
    // in the user model, which proves that it was filled in, sent, deciphered and read back.
    kit.server.onRpc("GetContainerContent", [](worldserver::WorldServer& s, const worldserver::WorldServer::RpcCall& c,
                                               worldserver::WorldServer::Account* a) {
        return s.legacyUser(*a, "<digsAvailable regular='" + c.args.at(1) + "' total='-1'/>");
    });
    ASSERT_TRUE(kit.start());
    kit.transport->setKey(KEY);
    auto parser = std::make_shared<utilities::parserUtility::ParserUtility>();
    kit.core->utilities["ParserUtility"] = parser;
    // Cleared before the member is set: an id left by an earlier test would be kept, and the call
    // would not carry 7.
    HttpServiceProxy::setUserId(-1);
    kit.model->userModel->updateOnHttpResponse(Value(member(7, "tumlet")), true);

    // The call returns before the answer is there, so the models are not looked at until the
    // initial answer has been handled.
    HttpServiceProxy::make_HttpCall(HttpServiceProxy::INIT);
    ASSERT_TRUE(kit.waitFor([&] { return kit.model->httpResponseHandler()->initReceived(); }));
    auto calls = kit.server.rpcCalls();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].token, "tumlet-token");
    EXPECT_TRUE(calls[0].enciphered);
    // The query begins with a number and a comma. That prefix is cut off, so the comparison does
    // not depend on the number.
    EXPECT_EQ(calls[0].query.substr(calls[0].query.find(',') + 1), "Init(7,12)");
    // Money, pet and friend come from the server's account; the member record set above had just
    // an id and a name.
    EXPECT_EQ(kit.model->getUserModel()->zuzeRodi(), 250);
    ASSERT_NE(kit.model->getCurrentPet(), nullptr);
    EXPECT_EQ(kit.model->getCurrentPet()->id(), 5);
    EXPECT_TRUE(kit.model->getFriendsCollection()->doesFriendExistById(9002));

    HttpServiceProxy::make_HttpCall(HttpServiceProxy::GET_CLOTHING);
    // The 900 is the backpack id returned by the handler above, so this waits for the answer to
    // this very call.
    ASSERT_TRUE(kit.waitFor([&] { return kit.model->getUserModel()->questParkRegularDigs() == 900; }));
    // The total of -1 goes through the unsigned conversion and arrives as 2^32 - 1.
    EXPECT_EQ(kit.model->getUserModel()->questParkDigs(), 4294967295u);
    EXPECT_EQ(kit.server.rpcCalls().back().name, "GetContainerContent");
    // Lets the finished calls be released before they are counted.
    kit.settle();
    EXPECT_EQ(HttpServiceProxy::callsUnderWay(), 0u) << "each object is let go after its answer";
    // The id is static, so it is put back to unknown for the tests that follow.
    HttpServiceProxy::setUserId(-1);
}
