// The modal stack: order by modality, unique boxes, removal, close-all,
// refusal while boxes are not allowed, the events of every change.
#include <gtest/gtest.h>

#include "services/systemDialogueService/ServiceUtilityAccessor.hpp"
#include "services/systemDialogueService/dialogue/StageBlocker.hpp"
#include "services/systemDialogueService/dialogue/mobile/MobileDialogue.hpp"
#include "services/systemDialogueService/events/DialogueEvent.hpp"
#include "support/DialogueWorld.hpp"

namespace {

using namespace services::systemDialogueService;
using interfaces::IDialogueWindowPtr;
namespace display = platform::display;
// Written out as numbers on purpose of comparison: the first test checks that the service's own
// constants have these values. INFO and SYSTEM are both 1 but go into different arguments.
constexpr uint32_t INFO = 1, QUESTION = 2, SYSTEM = 1, APP = 2;
constexpr const char* CREATED = events::DialogueEvent::POPUP_CREATED;
constexpr const char* REMOVED = events::DialogueEvent::POPUP_REMOVED;

// Gives each test a fresh, started service. Opening and removing boxes takes effect within the
// call, so the tests check the stack, the stage and the recorded events straight after it.
struct Stack : ::testing::Test {
    testsupport::DialogueWorld world;
    // Bound to the world's service while the fixture is built, so the world must stay declared
    // above it.
    SystemDialogueService& service = *world.service;
    void SetUp() override { world.start(); }

    // Modality comes before type here, the reverse of showPopupMessage. Both are plain integers,
    // so a mix-up compiles without complaint.
    IDialogueWindowPtr show(const std::string& text, uint32_t modality, uint32_t type = INFO) {
        return service.showPopupMessage(text, "", type, modality);
    }
    // The window interface is not a display object itself, so this casts across to the other base;
    // a window that is not drawn would give null.
    display::DisplayObject* shown(const IDialogueWindowPtr& w) { return dynamic_cast<display::DisplayObject*>(w.get()); }
    // A box can be in the stack without being on the stage, and this is what tells the two apart.
    bool onStage(const IDialogueWindowPtr& w) { return shown(w)->stage() == world.stage.get(); }
    std::vector<std::string> prompts() {
        std::vector<std::string> out;
        for (auto& w : service.popupArray()) out.push_back(w->prompt());
        return out;
    }
};

TEST_F(Stack, StartsIdleAndSetsItsAccessorSlot) {
    // The slot is static and shared by all tests, so it has to point at this world's service and
    // not at an earlier one.
    EXPECT_EQ(ServiceUtilityAccessor::SYSTEM_DIALOGUE_SERVICE, &service);
    EXPECT_FALSE(service.isPopupDisplayed());
    EXPECT_EQ(service.displayedPopupCount(), 0u);
    EXPECT_TRUE(service.popupAllowedFlag());
    EXPECT_EQ(service.MODAL_SYSTEM(), 1u);
    EXPECT_EQ(service.MODAL_APPLICATION(), 2u);
    EXPECT_EQ(service.POPUP_TYPE_INFORMATIONAL(), 1u);
    EXPECT_EQ(service.POPUP_TYPE_QUESTION(), 2u);
    EXPECT_EQ(service.POPUP_TYPE_CRITICAL(), 3u);
    EXPECT_EQ(service.POPUP_TYPE_CUSTOM_SKIN(), 4u);
    EXPECT_EQ(service.serviceVersion(), "1.7.0 - Cleanup, mobile icon support, new default skin.");
}

TEST_F(Stack, TypesAndModalitiesOutOfRangeFallBack) {
    struct Case {
        uint32_t type, modality, wantType, wantModality;
    };
    // A type outside 1 to 4, here 0 and 7, becomes informational, and a modality other than 1 or
    // 2, here 0 and 5, becomes application. Values in range pass unchanged.
    for (Case c : {Case{0, 0, 1, 2}, Case{7, 5, 1, 2}, Case{2, 1, 2, 1}, Case{3, 2, 3, 2}}) {
        auto w = service.showPopupMessage("m", "", c.type, c.modality);
        ASSERT_TRUE(w);
        EXPECT_EQ(w->popupType(), c.wantType) << c.type;
        EXPECT_EQ(w->modalType(), c.wantModality) << c.modality;
        auto* box = dynamic_cast<dialogue::mobile::MobileDialogue*>(w.get());
        ASSERT_TRUE(box);
        // An informational box has one button; the question and critical boxes have two.
        EXPECT_EQ(box->buttons().size(), c.wantType == 1 ? 1u : 2u);
    }
}

TEST_F(Stack, NullAndBlankPromptsGiveAnEmptyMessage) {
    EXPECT_EQ(service.showPopupMessage(std::nullopt, "", INFO, APP)->prompt(), "");
    // Only a prompt made up entirely of blanks is emptied; one with other characters keeps its
    // outer blanks, as the next line shows.
    EXPECT_EQ(service.showPopupMessage("   ", "", INFO, APP)->prompt(), "");
    EXPECT_EQ(service.showPopupMessage(" a ", "", INFO, APP)->prompt(), " a ");
}

TEST_F(Stack, RefusedWhileNotAllowed) {
    service.setPopupAllowedFlag(false);
    // The refusal shows in the null result alone: nothing is stacked and no event goes out.
    EXPECT_EQ(show("x", SYSTEM), nullptr);
    EXPECT_EQ(service.displayedPopupCount(), 0u);
    EXPECT_TRUE(world.events.ids.empty());
    service.setPopupAllowedFlag(true);
    EXPECT_TRUE(show("x", SYSTEM));
}

TEST_F(Stack, SystemBoxesShowTheNewestAndComeBackInOrder) {
    auto a = show("A", SYSTEM);
    auto b = show("B", SYSTEM);
    EXPECT_EQ(service.currentDialogueWindow(), b);
    EXPECT_TRUE(onStage(b));
    EXPECT_FALSE(onStage(a));
    EXPECT_EQ(service.displayedPopupCount(), 2u);
    service.removeDialogWindow(b);
    EXPECT_EQ(service.currentDialogueWindow(), a);
    EXPECT_TRUE(onStage(a));
    // Bringing A back to the stage is not a creation, so no third CREATED follows the removal.
    EXPECT_EQ(world.events.ids, (std::vector<std::string>{CREATED, CREATED, REMOVED}));
}

TEST_F(Stack, AnApplicationBoxWaitsUnderASystemBoxAndComesBack) {
    auto a1 = show("A1", APP);
    auto s = show("S", SYSTEM);
    EXPECT_EQ(service.currentDialogueWindow(), s);
    // A2 is put above A1 but below S: application boxes stay under system boxes however late they
    // come.
    auto a2 = show("A2", APP);
    EXPECT_EQ(service.currentDialogueWindow(), s);
    EXPECT_FALSE(onStage(a2));
    EXPECT_EQ(prompts(), (std::vector<std::string>{"A1", "A2", "S"}));
    EXPECT_EQ(world.events.count(CREATED), 3);  // also for the waiting box
    service.removeDialogWindow(s);
    // With the system box gone, the newest application box comes up first, then the older one.
    EXPECT_EQ(service.currentDialogueWindow(), a2);
    service.removeDialogWindow(a2);
    EXPECT_EQ(service.currentDialogueWindow(), a1);
    EXPECT_TRUE(onStage(a1));
    service.removeDialogWindow(a1);
    EXPECT_FALSE(service.isPopupDisplayed());
    EXPECT_EQ(service.currentDialogueWindow(), nullptr);
    EXPECT_EQ(world.events.count(REMOVED), 3);
}

TEST_F(Stack, TheBoxOnScreenStandsAboveTheCurtainAndTheCurtainGoesWithTheLastBox) {
    auto a = show("A", APP);
    auto* curtain = service.blocker()->shape().get();
    ASSERT_TRUE(curtain);
    auto layers = world.onStage();
    // The layers are the root view, the curtain and the box. The check also keeps the size - 2
    // index below from wrapping round.
    ASSERT_GE(layers.size(), 3u);
    EXPECT_EQ(layers[layers.size() - 2], curtain);
    EXPECT_EQ(layers.back(), shown(a));
    // The second box takes the first one's place on stage, and the same curtain shape is kept
    // directly beneath it rather than a new one being made.
    auto b = show("B", APP);
    layers = world.onStage();
    EXPECT_EQ(layers[layers.size() - 2], curtain);
    EXPECT_EQ(layers.back(), shown(b));
    service.removeDialogWindow(b);
    service.removeDialogWindow(a);
    EXPECT_EQ(service.blocker()->shape(), nullptr);
    EXPECT_EQ(world.onStage().size(), 1u);  // the root view alone
}

TEST_F(Stack, AUniqueBoxRemovesEveryBoxWithItsPromptFirst) {
    auto waiting = show("same", APP);
    auto other = show("other", SYSTEM);
    auto again = show("same", SYSTEM);
    world.events.ids.clear();
    // Both boxes reading "same" go, the waiting application box as well as the system one, each
    // with its own REMOVED, and only then is the new box announced. Modality does not limit the
    // search.
    auto unique = service.showPopupMessage("same", "", INFO, SYSTEM, nullptr, true);
    EXPECT_EQ(world.events.ids, (std::vector<std::string>{REMOVED, REMOVED, CREATED}));
    EXPECT_EQ(prompts(), (std::vector<std::string>{"other", "same"}));
    EXPECT_EQ(service.currentDialogueWindow(), unique);
}

TEST_F(Stack, RemovalByReferenceLeavesSystemBoxesOpen) {
    auto app = show("A", APP);
    auto sys = show("S", SYSTEM);
    world.events.ids.clear();
    // For a system box this call does nothing and says nothing; removeDialogWindow is the one that
    // closes it.
    service.removeDialogWindowByReference(sys);
    EXPECT_EQ(service.displayedPopupCount(), 2u);
    EXPECT_TRUE(world.events.ids.empty());
    service.removeDialogWindowByReference(app);  // the waiting one
    EXPECT_EQ(service.displayedPopupCount(), 1u);
    EXPECT_EQ(service.currentDialogueWindow(), sys);
    EXPECT_EQ(world.events.ids, (std::vector<std::string>{REMOVED}));
}

TEST_F(Stack, RemovingABoxThatIsInNoStackStillAnnouncesIt) {
    auto a = show("A", APP);
    service.removeDialogWindow(a);
    world.events.ids.clear();
    // The box left the stack with the first call and lives on only through the test's reference. A
    // listener that counts events can therefore hear more REMOVED than CREATED.
    service.removeDialogWindow(a);
    EXPECT_EQ(world.events.ids, (std::vector<std::string>{REMOVED}));
}

TEST_F(Stack, CloseAllDropsEveryBoxWithOneEventAndRunsNoCallback) {
    int calls = 0;
    std::vector<dialogue::DialogueParamsPtr> records;
    // The first pair is spelled out so that the compiler knows the element type of the list; the
    // shorter braces after it follow that type. The mix puts a system box above two application
    // boxes.
    for (auto [text, modality] : {std::pair{"a", APP}, {"b", SYSTEM}, {"c", APP}}) {
        auto params = dialogue::makeDialogueParams();
        params->set(dialogue::DialogueParamKeys::OK_CALLBACK, dialogue::dialogueCallback([&] { ++calls; }));
        records.push_back(params);
        service.showPopupMessage(text, "", INFO, modality, params);
    }
    world.events.ids.clear();
    service.closeAllDisplayedPopups();
    // Three boxes go but one event comes, so a listener cannot count closed boxes by events here.
    EXPECT_EQ(world.events.ids, (std::vector<std::string>{REMOVED}));
    EXPECT_EQ(service.displayedPopupCount(), 0u);
    EXPECT_FALSE(service.isPopupDisplayed());
    EXPECT_EQ(service.blocker()->shape(), nullptr);
    EXPECT_EQ(calls, 0);
    // Each record still holds the one callback put into it, so closing in this way neither runs
    // nor clears it.
    for (auto& r : records) EXPECT_EQ(r->size(), 1u);  // nothing emptied
    world.events.ids.clear();
    // With an empty stack there is nothing to close, and no event is sent.
    service.closeAllDisplayedPopups();
    EXPECT_TRUE(world.events.ids.empty());
}

TEST_F(Stack, WaitingBoxesCountButAreNotDisplayed) {
    show("S", SYSTEM);
    // The application box opens under the system box, so it is counted without ever reaching the
    // stage; the display flag is true because of S.
    show("A", APP);
    EXPECT_EQ(service.displayedPopupCount(), 2u);
    EXPECT_TRUE(service.isPopupDisplayed());
}

}  // namespace
