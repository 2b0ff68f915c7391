// The world's hosts: the table, name matching, and befriending a host
// against the loopback world server, greeted by a box of the dialogue
// service.
#include <gtest/gtest.h>

#include <set>

#include "services/modelService/ModelService.hpp"
#include "services/modelService/ServiceUtilityAccessor.hpp"
#include "services/modelService/collections/FriendsCollection.hpp"
#include "services/modelService/controller/HostController.hpp"
#include "platform/display/Graphics.hpp"
#include "services/systemDialogueService/ServiceUtilityAccessor.hpp"
#include "services/transportHTTPService/proxies/AMFServerProxy.hpp"
#include "support/DialogueWorld.hpp"
#include "support/FakeIconLoader.hpp"
#include "support/Golden.hpp"
#include "services/viewService/DialogueRecorder.hpp"
#include "support/WorldModelKit.hpp"
#include "utilities/pObjectLibrary/amf/object/model/container/PUser.hpp"

namespace {

using services::modelService::controller::HostController;
using testsupport::WorldModelKit;

// Drops dots and ignores case but keeps spaces. The cast to unsigned char is needed because
// std::toupper is undefined for negative char values.
std::string simplified(std::string name) {
    std::string out;
    for (char c : name)
        if (c != '.') out += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return out;
}

// A logged-in member on the loopback server, with the dialogue service replaced by a recorder, so
// that each greeting can be read as data.
struct Befriending : ::testing::Test {
    WorldModelKit kit;
    std::shared_ptr<viewtest::DialogueRecorder> dialogues = std::make_shared<viewtest::DialogueRecorder>();

    void SetUp() override {
        kit.server.addAccount({7, "tumlet", "pw", "tok", 250});
        ASSERT_TRUE(kit.start());
        // This is a static raw pointer to an object the fixture owns. TearDown resets it, or later
        // tests would reach a destroyed recorder.
        services::modelService::ServiceUtilityAccessor::SYSTEM_DIALOGUE_SERVICE = dialogues.get();
        ASSERT_TRUE(kit.logIn("tumlet", "pw"));
        // Lets the calls of the log-in finish, so that what a test observes comes from its own
        // requests.
        answered();
    }
    void TearDown() override { services::modelService::ServiceUtilityAccessor::SYSTEM_DIALOGUE_SERVICE = nullptr; }
    // Waits until no call is on the wire and then lets the rest of the work settle. Checks that
    // something did not happen need this first; otherwise they would pass simply by being early.
    void answered() {
        kit.waitFor([] { return !services::transportHTTPService::proxies::AMFServerProxy::callOnWire(); });
        kit.settle();
    }
    size_t addFriendCalls() const { return kit.server.callsOf("UserService.addFriend"); }
    // The id of the user record sent as second argument of the n-th addFriend call, counted from
    // 0. It gives -1 if that argument is no user record, and at() throws if there was no such
    // call.
    int32_t askedFor(size_t n) const {
        auto user = kit.server.callsTo("UserService.addFriend").at(n).args.at(1)
                        .asRefOf<utilities::pObjectLibrary::amf::object::model::container::PUser>();
        return user ? user->getId() : -1;
    }
};

}  // namespace

TEST(HostTable, SeventeenDistinctHostsWithTheirOldNumbers) {
    HostController hosts;
    ASSERT_EQ(hosts.hosts().size(), 17u);
    // Sets drop duplicates, so a size of 17 at the end proves that all 17 values differ.
    std::set<int32_t> ids, olds, views;
    std::set<std::string> names;
    int keptTheirNumber = 0;
    for (const auto& [key, h] : hosts.hosts()) {
        // The table key is built from the id, so the two must be changed together.
        EXPECT_EQ(key, "id" + std::to_string(h.id));
        EXPECT_EQ(h.isFriend, -1);
        EXPECT_NE(h.viewId, 0);
        EXPECT_FALSE(h.icon.empty());
        ids.insert(h.id);
        olds.insert(h.old);
        views.insert(h.viewId);
        // Collected in simplified form, since the lookup by name ignores case and dots: two names
        // differing just in those would be ambiguous.
        names.insert(simplified(h.name));
        keptTheirNumber += h.old == h.id;
    }
    EXPECT_EQ(ids.size(), 17u);
    EXPECT_EQ(olds.size(), 17u);
    EXPECT_EQ(views.size(), 17u);
    EXPECT_EQ(names.size(), 17u);
    EXPECT_EQ(keptTheirNumber, 3);
    // Needs a second pass, because the set of ids has to be complete first. The one host found
    // here makes the order of lookup matter: its old number is also another host's id.
    int oldIsAnotherId = 0;
    for (const auto& [key, h] : hosts.hosts()) oldIsAnotherId += h.old != h.id && ids.count(h.old);
    EXPECT_EQ(oldIsAnotherId, 1);

    struct Case {
        const char* name;
        double id;
    };
    // Dots are dropped but not replaced by a space: "dr.flask" becomes "DRFLASK", which is not "DR
    // FLASK", so the answer is 0, the value for no match.
    const Case cases[] = {{"Prof. Tumlet", 9001}, {"prof tumlet", 9001}, {"P.R.O.F. TUMLET", 9001}, {"Dr Flask", 9006},
                          {"dr.flask", 0},        {"Nobody", 0},         {"", 0}};
    for (const auto& c : cases) EXPECT_EQ(hosts.getHostIdByName(c.name), c.id) << c.name;
    EXPECT_EQ(hosts.getHostNameById(9004), "Arcadia");
    EXPECT_EQ(hosts.getHostNameById(12), "");
    // The name of the icon comes from the host, the type is the caller's own text passed through.
    // An unknown id gives null instead of an empty icon.
    auto icon = hosts.getAnIcon(9002, "systemDialogue");
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->getIconName(), std::optional<std::string>("host_zuze"));
    EXPECT_EQ(icon->getIconType(), std::optional<std::string>("systemDialogue"));
    EXPECT_EQ(hosts.getAnIcon(12, "avatar"), nullptr);
}

TEST_F(Befriending, AHostsPlaceAsksOnceAndASuccessIsGreetedWithItsBox) {
    // The first call marks the place, so the second one sends nothing, even though no answer has
    // been waited for.
    kit.model->invokeFriendRequest(13);  // the arcade's host
    kit.model->invokeFriendRequest(13);
    kit.model->invokeFriendRequest(0);      // no place
    kit.model->invokeFriendRequest(77777);  // no host's place
    ASSERT_TRUE(kit.waitFor([&] { return !dialogues->boxes.empty(); }));
    // The box alone is not the end: the wait also gives a wrongly sent second request the time to
    // reach the server before the calls are counted.
    answered();
    EXPECT_EQ(addFriendCalls(), 1u);
    EXPECT_EQ(askedFor(0), 9004);
    ASSERT_EQ(dialogues->boxes.size(), 1u);
    const auto& box = dialogues->boxes[0];
    EXPECT_EQ(box.prompt, "You made a new friend! Arcadia has been added to your Friends List.");
    EXPECT_EQ(box.title, "Arcadia Is Now Your Friend!");
    EXPECT_EQ(box.type, 1u);
    EXPECT_EQ(box.modality, 1u);
    EXPECT_TRUE(box.unique);
    EXPECT_EQ(box.params, nullptr);
    ASSERT_NE(box.icon, nullptr);
    EXPECT_EQ(box.icon->getIconName(), std::optional<std::string>("host_arcadia"));
    EXPECT_EQ(box.icon->getIconType(), std::optional<std::string>("systemDialogue"));
    // The server's friend event made the host a friend of the collection.
    EXPECT_TRUE(kit.model->getFriendsCollection()->doesFriendExistById(9004));
    EXPECT_EQ(kit.server.friendsOf("tumlet"), (std::vector<int32_t>{9004}));

    // A host the collection holds is not asked for again (104: the arcade
    // host's old number); the log-out keeps the place's mark.
    kit.model->showNPCFriendInvite(104);
    ASSERT_TRUE(kit.logOut());
    // After the log-out the friends can no longer hold this request back; it is the mark on place
    // 13 that does.
    kit.model->invokeFriendRequest(13);
    answered();
    EXPECT_EQ(addFriendCalls(), 1u);
}

TEST_F(Befriending, AnOldNumberWinsOverAnIdAndARefusalShowsNothing) {
    // 9004 is the porter's old number and the arcade host's id.
    kit.model->showNPCFriendInvite(9004);
    // The call is counted when it reaches the server and the box follows with the answer, so both
    // are waited for.
    ASSERT_TRUE(kit.waitFor([&] { return addFriendCalls() == 1 && !dialogues->boxes.empty(); }));
    // Old numbers are searched first, so 9004 leads to the porter, 9005. Searching ids first would
    // have asked for the arcade's host.
    EXPECT_EQ(askedFor(0), 9005);
    EXPECT_EQ(dialogues->boxes[0].title, "Porter Pim Is Now Your Friend!");
    kit.model->showNPCFriendInvite(104);  // the arcade host's old number
    ASSERT_TRUE(kit.waitFor([&] { return dialogues->boxes.size() == 2; }));
    EXPECT_EQ(askedFor(1), 9004);

    // Someone the server does not know: refused, nothing shown.
    kit.model->showNPCFriendInvite(424242);
    // An unknown number is not filtered out here: the call is made and the server refuses it.
    ASSERT_TRUE(kit.waitFor([&] { return addFriendCalls() == 3; }));
    answered();
    EXPECT_EQ(dialogues->boxes.size(), 2u);
    // A fault: nothing shown either.
    kit.server.script("UserService.addFriend", worldserver::Behaviour::Fault);
    // Host 9001 is not yet a friend, so the request does go out and meets the scripted fault.
    kit.model->showNPCFriendInvite(9001);
    ASSERT_TRUE(kit.waitFor([&] { return addFriendCalls() == 4; }));
    answered();
    EXPECT_EQ(dialogues->boxes.size(), 2u);
    EXPECT_FALSE(kit.model->getFriendsCollection()->doesFriendExistById(9001));
}

// What the member sees when a host becomes a friend: the greeting box of the
// dialogue service with the host's picture (drawn by the test's icon
// loader), compared with golden/ (TUMLET_UPDATE_GOLDENS=1 writes it).
TEST(HostGreeting, TheBoxOfANewHostFriend) {
    // The size has to agree with the backdrop drawn below and with the size in the name of the
    // golden picture.
    testsupport::DialogueWorld world(1280, 800);
    testsupport::FakeIconLoader loader;
    world.start();
    // A static pointer to a local object; it is taken back at the end of the test, before the
    // loader goes out of scope.
    services::systemDialogueService::ServiceUtilityAccessor::ICON_LOADER = &loader;
    auto& g = world.rootView->graphics();
    // An opaque backdrop over the whole stage, so that the pixels around the box are defined in
    // the picture.
    g.beginFill(0x3E5AA0);
    g.drawRect(0, 0, 1280, 800);
    g.endFill();
    HostController hosts;
    const std::string name = hosts.getHostNameById(9004);
    // Prompt, title and icon come from the controller's own functions, so a change to the wording
    // or to the host's name shows up in the picture.
    world.service->showPopupMessage(HostController::greetingPrompt(name), HostController::greetingTitle(name), 1, 1,
                                    nullptr, true, "", hosts.getAnIcon(9004, "systemDialogue"));
    // Posted work has to run and frames have to pass before the capture, so that the box is in it.
    world.clock.runPosted();
    world.frames(2);
    auto frame = world.capture();
    ASSERT_NE(frame, nullptr);
    EXPECT_TRUE(testsupport::matchesGolden(*frame, "services/modelService/controller/golden/host_greeting_1280x800.png"));
    services::systemDialogueService::ServiceUtilityAccessor::ICON_LOADER = nullptr;
}
