// Pet tips from server events and from plain tip objects: every one leaves
// the model service as one "PET_TIP".
#include <gtest/gtest.h>

#include "services/modelService/ModelService.hpp"
#include "services/modelService/controller/TipController.hpp"
#include "services/modelService/events/PetTipEvent.hpp"
#include "support/ModelEventRecorder.hpp"
#include "support/PetRecords.hpp"
#include "support/WorldModelKit.hpp"

namespace {

using services::modelService::events::PetTipEvent;
using namespace testsupport::pets;

// Each test drives the real model inside the kit, and the recorder keeps the "PET_TIP" events that
// come out. seen() turns these into strings, so one comparison checks number, order, text and icon
// together.
class TipControllerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The recorder is built on *kit.model, so the kit has to be up first; a failed start ends
        // SetUp here.
        ASSERT_TRUE(kit.start());
        tips = std::make_unique<testsupport::ModelEventRecorder<PetTipEvent>>(*kit.model,
                                                                             std::vector<std::string>{"PET_TIP"});
    }
    // (text or "<none>", icon type, icon name or "-").
    std::vector<std::string> seen() const {
        std::vector<std::string> out;
        for (const auto& t : tips->events) {
            auto icon = t->petTipModel()->icon();
            out.push_back(t->petTipModel()->text().value_or("<none>") + " " +
                          (icon ? icon->getIconType().value_or("") + "/" + icon->getIconName().value_or("") : "-") +
                          (t->isAlwaysShown() ? " always" : ""));
        }
        return out;
    }
    // Declared before the recorder so that it is destroyed after it: the recorder is built on this
    // kit's model.
    testsupport::WorldModelKit kit;
    std::unique_ptr<testsupport::ModelEventRecorder<PetTipEvent>> tips;
};

using Seen = std::vector<std::string>;

TEST_F(TipControllerTest, ServerTipEventsInOrderAndNothingElse) {
    // Built as a tip event, then given a pet as its target in place of a tip.
    auto notATip = tipEvent("x");
    notATip->setTarget(pet({}));
    Value events = Value::array({Value(tipEvent("Feed me!", icon("pets", "bowl"))), Value(petEvent(pet({}))),
                                 Value(notATip), Value(tipEvent("Again"))});
    kit.model->tipController->updateOnAMFEvents(events);
    // Four events go in and three tips come out, in order; the middle one has neither text nor
    // icon.
    EXPECT_EQ(seen(), (Seen{"Feed me! pets/bowl", "<none> -", "Again -"}));
    // Compares pointers: the event's target is the tip model itself, not a copy.
    EXPECT_EQ(tips->events[0]->vornTarget().asRef(), tips->events[0]->petTipModel());
}

TEST_F(TipControllerTest, BasicTipsTakeTheIconRecordFirstThenBothNames) {
    auto& model = *kit.model;
    // Both sources of an icon are present; the record a/b wins over the names c/d.
    model.triggerBasicPetTip(Value::object({{"tip", "Given"}, {"icon", Value(icon("a", "b"))}, {"iconType", "c"},
                                            {"iconName", "d"}}));
    model.triggerBasicPetTip(Value::object({{"tip", "Named"}, {"iconType", "c"}, {"iconName", "d"}}));
    // A type without a name makes no icon, but the tip is still sent, as "Half -".
    model.triggerBasicPetTip(Value::object({{"tip", "Half"}, {"iconType", "c"}}));
    // Empty text, no text and a null tip each send nothing, so six calls leave three strings.
    model.triggerBasicPetTip(Value::object({{"tip", ""}, {"iconType", "c"}, {"iconName", "d"}}));
    model.triggerBasicPetTip(Value::object({{"iconType", "c"}}));
    model.triggerBasicPetTip(Value(nullptr));
    EXPECT_EQ(seen(), (Seen{"Given a/b", "Named c/d", "Half -"}));
}

}  // namespace
