// The pets' client-side rules: the mood rule and the shared excitement, the
// sleep simulation with its catch-up, tired tips and throttled answers; all
// on the loop's manual clock.
#include <gtest/gtest.h>

#include <map>
#include <random>

#include "platform/testing/ManualClock.hpp"
#include "services/modelService/ModelService.hpp"
#include "services/modelService/collections/PetsCollection.hpp"
#include "services/modelService/events/PetTipEvent.hpp"
#include "services/modelService/models/PetModel.hpp"
#include "services/modelService/models/petRules/PetMood.hpp"
#include "services/modelService/models/petRules/PetTipController.hpp"
#include "services/modelService/models/petRules/PetTipResponse.hpp"
#include "services/staticDataService/StaticDataService.hpp"
#include "support/ModelEventRecorder.hpp"
#include "support/PetRecords.hpp"
#include "support/WorldModelKit.hpp"

namespace {

using services::modelService::models::PetModel;
using services::modelService::models::petRules::PetMood;
using services::modelService::models::petRules::PetTipController;
using services::modelService::models::petRules::PetTipResponse;
using namespace testsupport::pets;

// Builds a pet straight from a plain object, with no world model or collection around it, so the
// mood tests depend on the three numbers passed in and on the shared excitement.
std::shared_ptr<PetModel> legacyPet(int32_t id, int32_t health, int32_t hunger, int32_t happiness) {
    auto pet = std::make_shared<PetModel>();
    pet->setDataFromObject(
        Value::object({{"id", id}, {"health", health}, {"hunger", hunger}, {"happiness", happiness}}));
    return pet;
}

// The texts of the tips recorded ("<none>" for a tip without one).
using Tips = testsupport::ModelEventRecorder<services::modelService::events::PetTipEvent>;
// Keeps the order in which the tips were raised, which the tests compare. Each recorded event must
// carry a tip model, because it is read without a null check.
std::vector<std::string> texts(const Tips& tips) {
    std::vector<std::string> out;
    for (const auto& t : tips.events) out.push_back(t->petTipModel()->text().value_or("<none>"));
    return out;
}

TEST(PetMood, TheRuleWithItsStrictBounds) {
    struct Case {
        int32_t health, hunger, happiness;
        const char* mood;
    };
    // The first row sits on every lower bound at once: health 10, hunger 10 and happiness 20 are
    // still neutral, while 9, 9 and 19 are not. Happy begins above 75. The tired rows show the
    // order of the rules: health 9 wins over full hunger and happiness, and 0/0/0 is tired
    // although it would also be sad.
    for (Case c : {Case{10, 10, 20, "neutral"}, Case{10, 10, 75, "neutral"}, Case{10, 10, 76, "happy"},
                   Case{9, 100, 100, "tired"}, Case{50, 9, 90, "sad"}, Case{50, 50, 19, "sad"},
                   Case{0, 0, 0, "tired"}})
        EXPECT_EQ(legacyPet(1, c.health, c.hunger, c.happiness)->petMood(), c.mood)
            << c.health << "/" << c.hunger << "/" << c.happiness;
}

TEST(PetMood, ExcitementIsSharedAndEachWriteResetsItAfter2000ms) {
    // The resets that setIsExcited schedules run on this clock, so it has to exist before the
    // first write.
    platform::testing::ManualClock clock;
    auto happy = legacyPet(1, 50, 50, 90);
    auto sad = legacyPet(2, 50, 5, 90);
    PetMood::setIsExcited(true);
    clock.advance(1500);
    PetMood::setIsExcited(true);
    // Now 1999 ms, one before the first reset is due. The second pet has hunger 5 and would be
    // sad, so its answer shows that excitement is decided before the other moods.
    clock.advance(499);
    EXPECT_EQ(happy->petMood(), "excited");
    EXPECT_EQ(sad->petMood(), "excited");
    clock.advance(1);  // 2000 ms: the first write's reset
    EXPECT_FALSE(PetMood::isExcited());
    EXPECT_EQ(happy->petMood(), "happy");
    EXPECT_EQ(sad->petMood(), "sad");
    // No reset is cancelled: a write at 2000 ms still falls back with the
    // second write's reset, at 3500 ms.
    PetMood::setIsExcited(true);
    // Now 3499 ms. The write at 1500 ms is due to reset at 3500 ms, well before the 4000 ms that
    // the latest write would give by itself.
    clock.advance(1499);
    EXPECT_TRUE(PetMood::isExcited());
    clock.advance(1);
    EXPECT_FALSE(PetMood::isExcited());
}

// A device world model with a sleeping kind of pet in the catalogue: energy
// +2 every 30 s, happiness +3 every second tick.
class PetRulesTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(kit.start());
        // The kind has to be in the catalogue before a sleeping pet is applied, since the timer's
        // delay and the gains per tick come from it: 30 seconds here become the 30000 ms delay.
        kit.catalogue->catalogue().pets[500] = petKind(500, 7, 1, false, sleepAdjustment(30, 2, 3));
        kit.recordModelEvents({"MODEL_UPDATE_PET"});
    }
    // The controller is a singleton that outlives the test, and the sources set in the tests
    // capture local variables by reference. Leaving one in place would let a later draw read a
    // variable that is gone.
    void TearDown() override { PetTipController::getInstance().setRandomSource(nullptr); }
    void apply(const Pet& p) { kit.model->petsCollection->updateOnAMFResponse({pet(p)}); }
    // Null while no pet is being simulated. Ask again after each change of the pet instead of
    // keeping the pointer, because waking the pet drops the timer.
    const platform::loop::Timer* timer() { return kit.model->petsCollection->sleepingController().timer(); }
    std::shared_ptr<PetModel> current() { return kit.model->petsCollection->currentPetModel(); }
    // Counts pet updates alone, as SetUp records no other event type.
    size_t updates() const { return kit.modelEvents().size(); }

    testsupport::WorldModelKit kit;
};

TEST_F(PetRulesTest, EnergyEveryTickHappinessEverySecondTick) {
    apply({.id = 1, .active = true, .health = 90, .happiness = 90, .state = "sleep"});
    ASSERT_NE(timer(), nullptr);
    EXPECT_EQ(timer()->delay(), 30000);
    struct Step {
        int32_t health, happiness;
    };
    // From 90/90, ticks 1 and 3 add 2 energy; ticks 2 and 4 add 2 energy and 3 happiness, which
    // ends at 98/96.
    for (Step s : {Step{92, 90}, Step{94, 93}, Step{96, 93}, Step{98, 96}}) {
        kit.clock.advance(30000);
        EXPECT_EQ(std::make_pair(current()->health(), current()->happiness()), std::make_pair(s.health, s.happiness));
    }
    // One update per tick, even when a tick changes both values; applying the new pet added none.
    EXPECT_EQ(updates(), 4u);
    // With happiness full only energy rises; with both full nothing is raised.
    apply({.id = 1, .active = true, .health = 50, .happiness = 100, .state = "sleep"});
    // Storing the same pet again does not restart the count, so these are ticks 5 and 6. Energy
    // goes 50, 52, 54, and the even tick leaves happiness at its limit of 100.
    kit.clock.advance(30000);  // tick 5
    kit.clock.advance(30000);  // tick 6 (even)
    EXPECT_EQ(std::make_pair(current()->health(), current()->happiness()), std::make_pair(54, 100));
    apply({.id = 1, .active = true, .health = 100, .happiness = 100, .state = "sleep"});
    // Taken after the record is applied, so that only the two ticks that follow are measured.
    size_t before = updates();
    kit.clock.advance(60000);
    EXPECT_EQ(updates(), before);
}

TEST_F(PetRulesTest, AnotherSleepingPetKeepsTheTimerAndWakingStopsIt) {
    apply({.id = 1, .active = true, .health = 20, .happiness = 20, .state = "sleep"});
    kit.clock.advance(60000);
    ASSERT_NE(timer(), nullptr);
    EXPECT_EQ(timer()->currentCount(), 2);
    apply({.id = 2, .active = true, .health = 20, .happiness = 20, .state = "sleep"});
    EXPECT_EQ(current()->id(), 2);
    // The timer belongs to the sleeping, not to one pet: the second pet carries on at tick 2, and
    // so also takes over which ticks are even.
    EXPECT_EQ(timer()->currentCount(), 2);
    kit.clock.advance(30000);  // tick 3: odd, energy only
    EXPECT_EQ(std::make_pair(current()->health(), current()->happiness()), std::make_pair(22, 20));
    apply({.id = 2, .active = true, .health = 20, .happiness = 20, .state = "awake"});
    EXPECT_EQ(timer(), nullptr);
    // Falling asleep after waking starts a new timer, which is why the count below is 1 and not 4.
    apply({.id = 2, .active = true, .health = 20, .happiness = 20, .state = "sleep"});
    kit.clock.advance(30000);
    EXPECT_EQ(timer()->currentCount(), 1);
    // A kind without a catalogue entry gives no timer.
    kit.model->petsCollection->clear(true);
    apply({.id = 3, .descriptorId = 999, .active = true, .state = "sleep"});
    EXPECT_EQ(timer(), nullptr);
}

TEST_F(PetRulesTest, APetEventGetsTheGainsOfEveryTickSoFar) {
    apply({.id = 1, .active = true, .health = 20, .happiness = 20, .state = "sleep"});
    // The same record is sent twice with its values unchanged at 40/40, so each answer has to
    // start from 40 again and not from the result of the previous one.
    auto serverRecord = Value::array({Value(petEvent(pet({.id = 1, .active = true, .health = 40, .happiness = 40, .state = "sleep"})))});
    kit.clock.advance(3 * 30000);
    kit.model->petsCollection->updatePetOnAMFEvents(serverRecord);
    // The record replaces the simulated values, then gets the gains for all ticks so far.
    // Happiness counts as 3 / 2 = 1.5 per tick and is rounded down once at the end: 3 ticks give
    // 4.5, so 40 + 4 = 44.
    EXPECT_EQ(std::make_pair(current()->health(), current()->happiness()), std::make_pair(46, 44));  // +6, +floor(4.5)
    kit.clock.advance(2 * 30000);
    kit.model->petsCollection->updatePetOnAMFEvents(serverRecord);
    EXPECT_EQ(std::make_pair(current()->health(), current()->happiness()), std::make_pair(50, 47));  // +10, +floor(7.5)
    // The server records did not restart the timer; a restart would lose the ticks that the next
    // catch-up needs.
    EXPECT_EQ(timer()->currentCount(), 5);
}

TEST_F(PetRulesTest, TiredTipsForAnActivePetBelowTen) {
    Tips recorder(*kit.model, {"PET_TIP"});
    double draw = 0;
    // The lambda reads the variable by reference, so changing draw is enough to steer the next
    // tip.
    PetTipController::getInstance().setRandomSource([&draw] { return draw; });
    auto& tips = PetTipController::getInstance();
    // Both conditions are needed: an inactive pet gets no tip even at health 0, and an active one
    // gets none at exactly 10.
    tips.checkNotifyUserToSleep(false, 0);
    tips.checkNotifyUserToSleep(true, 10);
    EXPECT_TRUE(recorder.events.empty());
    // With three texts each takes a third of the range: 0.34 is just past the first third and 0.67
    // just past the second. A draw close to 1 must stay on the last text and not run past the
    // list.
    for (double d : {0.0, 0.34, 0.67, 0.999999}) {
        draw = d;
        tips.checkNotifyUserToSleep(true, 9);
    }
    EXPECT_EQ(texts(recorder),
              (std::vector<std::string>{"My heart can\xE2\x80\x99t fill up when I\xE2\x80\x99m this tired.",
                                        "I need a nap to get my energy back.",
                                        "I need to sleep before we keep playing.",
                                        "I need to sleep before we keep playing."}));
    EXPECT_FALSE(recorder.events[0]->isAlwaysShown());
    EXPECT_EQ(recorder.events[0]->petTipModel()->icon(), nullptr);
    // A pet whose record leaves it active and tired is told once per store
    // of its health, with a seeded draw.
    std::mt19937 seeded(34);
    PetTipController::getInstance().setRandomSource(
        [&seeded] { return std::uniform_real_distribution<double>(0, 1)(seeded); });
    // Drops the four tips above, so that the count covers the stored pet alone.
    recorder.events.clear();
    apply({.id = 5, .active = true, .health = 5});
    EXPECT_EQ(recorder.events.size(), 2u);  // the new pet's health, then its record's health
}

TEST_F(PetRulesTest, ClientTipsCarryAnIconOnlyWithBothItsParts) {
    Tips recorder(*kit.model, {"PET_TIP"});
    kit.model->doClientSidePetTip("Hello", std::string("pets"), std::string("wave"), true);
    // An icon type without a name gives no icon, and an empty text is still a text: it arrives as
    // "" and not as a missing value.
    kit.model->doClientSidePetTip("", std::string("pets"));
    ASSERT_EQ(recorder.events.size(), 2u);
    auto icon = recorder.events[0]->petTipModel()->icon();
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->getIconType(), std::optional<std::string>("pets"));
    EXPECT_EQ(icon->getIconName(), std::optional<std::string>("wave"));
    EXPECT_TRUE(recorder.events[0]->isAlwaysShown());
    EXPECT_EQ(recorder.events[1]->petTipModel()->text(), std::optional<std::string>(""));
    EXPECT_EQ(recorder.events[1]->petTipModel()->icon(), nullptr);
    // This test sets no random source, so the sleep tip expected here is a fixed text and not one
    // of the drawn ones.
    kit.model->invokeSleepPetTip();
    EXPECT_EQ(texts(recorder).back(), "I need to sleep before we keep playing.");
}

TEST_F(PetRulesTest, AnswersAreThrottledAndEveryFifthIsAdvanced) {
    Tips recorder(*kit.model, {"PET_TIP"});
    PetTipResponse response;
    response.setRegularResponses(std::vector<std::string>{"regular"});
    response.setAdvancedResponses(std::vector<std::string>{"advanced"});
    response.doAnswer();        // 0 ms: within the first second of the clock
    kit.clock.advance(1000);
    response.doAnswer();        // exactly 1000 ms after the last answer time (0)
    EXPECT_TRUE(recorder.events.empty());
    for (int i = 0; i < 6; ++i) {
        // The gap must be more than 1000 ms. The clock stands at 1000 with the last answer time
        // still 0, so 1 ms more is enough for the first answer; later ones need 1001 ms.
        kit.clock.advance(i == 0 ? 1 : 1001);
        response.doAnswer();
        response.doAnswer();  // at once again: dropped
    }
    // Dropped calls do not count towards the fifth. If they did, the advanced answer would come up
    // earlier than in fifth place.
    EXPECT_EQ(texts(recorder), (std::vector<std::string>{"regular", "regular", "regular", "regular", "advanced",
                                                          "regular"}));
    // A missing list gives no tip but still counts and moves the throttle.
    PetTipResponse silent;
    kit.clock.advance(1001);
    silent.doAnswer();
    silent.doAnswer();
    EXPECT_EQ(recorder.events.size(), 6u);
}

TEST(PetTipController, DrawsAreUniformOverTheWholeRange) {
    std::mt19937 seeded(7);
    auto& tips = PetTipController::getInstance();
    tips.setRandomSource([&seeded] { return std::uniform_real_distribution<double>(0, 1)(seeded); });
    std::map<int32_t, int> seen;
    // Both ends belong to the range, so -1 to 1 has three values. The negative lower end matters:
    // cutting fractions towards zero would give 0 about twice its share.
    for (int i = 0; i < 3000; ++i) ++seen[tips.randomNumberInRange(-1, 1)];
    ASSERT_EQ(seen.size(), 3u);
    // 3000 draws over three values make 1000 each. The spread of such a count is about 26, so 120
    // leaves ample room while still catching ends that get half a share.
    for (auto [value, count] : seen) EXPECT_NEAR(count, 1000, 120) << value;
    // With nothing to choose from, the answer is an undefined value and not an error, both for an
    // empty array and for a value that is no array.
    EXPECT_TRUE(tips.getRandomArrayElement(Value::array()).isUndefined());
    EXPECT_TRUE(tips.getRandomArrayElement(Value()).isUndefined());
    EXPECT_EQ(tips.getRandomArrayElement(Value::array({Value("only")})).asString(), "only");
    // This test runs without the fixture and its TearDown, so it has to take its source off the
    // singleton itself before the generator goes out of scope.
    tips.setRandomSource(nullptr);
}

}  // namespace
