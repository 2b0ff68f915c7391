/*
 * Checks the numeric helpers and the alignment helper purely by their results. The random test
 * seeds the generator, then compares how often each value turns up with its expected share. The
 * other tests compare results for fixed inputs.
 */
#include "subApplications/vozizidOru/utils/uMath.hpp"

#include <gtest/gtest.h>

#include <map>

#include "platform/base/Random.hpp"
#include "platform/gpu/Mesh.hpp"
#include "subApplications/vozizidOru/utils/AlignUtil.hpp"

using namespace subApplications::vozizidOru::utils;

TEST(uMath, RandomGivesWholeStepsWithHalfAsLikelyEnds) {
    platform::base::seedRandom(7);
    std::map<double, int> counts;
    const int n = 200000;
    // The expected shares are those of a uniform draw over a width of 5 rounded to whole steps:
    // inner values collect 1/5 each, the ends only half a step, 0.5/5 = 0.1.
    for (int i = 0; i < n; ++i) counts[uMath::random(0, 5)]++;
    ASSERT_EQ(counts.size(), 6u);
    EXPECT_NEAR(counts[0] / double(n), 0.1, 0.01);
    EXPECT_NEAR(counts[5] / double(n), 0.1, 0.01);
    for (int v = 1; v <= 4; ++v) EXPECT_NEAR(counts[v] / double(n), 0.2, 0.01) << v;

    // Steps count from the lower bound, not from zero, so the values are -1.5, -0.5, 0.5 and 1.5.
    // With a width of 3 the ends get 0.5/3 = 1/6.
    std::map<double, int> jitter;
    for (int i = 0; i < n; ++i) jitter[uMath::random(-1.5, 1.5)]++;
    ASSERT_EQ(jitter.size(), 4u);
    EXPECT_NEAR(jitter[-1.5] / double(n), 1 / 6.0, 0.01);
    EXPECT_NEAR(jitter[-0.5] / double(n), 1 / 3.0, 0.01);
    EXPECT_NEAR(jitter[1.5] / double(n), 1 / 6.0, 0.01);
}

TEST(uMath, SmallHelpers) {
    EXPECT_EQ(uMath::getSign(-3), -1);
    EXPECT_EQ(uMath::getSign(0), 0);
    EXPECT_EQ(uMath::getSign(0.1), 1);
    EXPECT_DOUBLE_EQ(uMath::distance(0, 0, 3, 4), 5);
    EXPECT_DOUBLE_EQ(uMath::toDegrees(uMath::PI), 180);
    EXPECT_EQ(uMath::truncateNumberTo(3.14159), "3.14");
}

TEST(AlignUtil, AlignsByParentBoundsOrOwnTransform) {
    auto parent = std::make_shared<platform::gpu::Sprite>();
    auto q = std::make_shared<platform::gpu::Quad>(100, 50);
    parent->addChild(q);
    // With offsets 3 and 4, center gives (400 - 100) / 2 + 3 = 153 and (200 - 50) / 2 + 4 = 79;
    // right gives 400 - 100 + 3 = 303.
    struct Case {
        const char* h;
        const char* v;
        double x, y;
    } cases[] = {{"left", "top", 3, 4}, {"center", "center", 153, 79}, {"right", "bottom", 303, 154},
                 {"middle", "nowhere", -1, -1}};
    for (auto& c : cases) {
        q->setX(0), q->setY(0);
        // Negative expectations mark the unknown alignment words: starting at -1 shows that the
        // position is left as it was.
        if (c.x < 0) q->setX(-1), q->setY(-1);
        AlignUtil::alignDisplayObjectWithinParent(*q, 400, 200, c.h, c.v, 3, 4);
        EXPECT_DOUBLE_EQ(q->x(), c.x) << c.h;
        EXPECT_DOUBLE_EQ(q->y(), c.y) << c.v;
    }
    auto lone = std::make_shared<platform::gpu::Quad>(100, 50);
    // The scaled size is 200 by 100, so centring without offsets gives (400 - 200) / 2 = 100 and
    // (200 - 100) / 2 = 50.
    lone->setScale(2);
    AlignUtil::alignDisplayObjectWithinParent(*lone, 400, 200);
    EXPECT_DOUBLE_EQ(lone->x(), 100);
    EXPECT_DOUBLE_EQ(lone->y(), 50);
}
