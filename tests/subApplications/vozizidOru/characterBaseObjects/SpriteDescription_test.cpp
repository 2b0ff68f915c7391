/*
 * Checks how description text becomes typed values: parseNumber on single strings, then whole
 * keyframes read by SpriteDescription::parse. Unreadable input gives an empty optional or a
 * default instead of an error.
 */
#include <gtest/gtest.h>

#include "subApplications/vozizidOru/characterBaseObjects/SpriteDescription.hpp"

using namespace subApplications::vozizidOru::characterBaseObjects;

TEST(SpriteDescription, NumbersReadAsTheTextWritesThem) {
    struct Case {
        const char* text;
        std::optional<double> value;
    };
    // Blanks around a number are accepted, but the rest must be one finite number: "12px" and "1
    // 2" fail on what follows, 1e999 on overflow. An empty pair of braces means no value.
    const Case cases[] = {
        {"12", 12},      {" -3.5 ", -3.5}, {"1e3", 1000}, {"+2", 2},        {"0x10", 16},
        {".5", 0.5},     {"", {}},         {"  ", {}},    {"12px", {}},     {"nan", {}},
        {"inf", {}},     {"1e999", {}},    {"--1", {}},   {"1 2", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(parseNumber(c.text), c.value);
    }
}

TEST(SpriteDescription, KeyframesReadTheirAttributesInOnePass) {
    auto d = SpriteDescription::parse(
        R"(<sprite><matrix frame="3" a="1" b="0" c="0" d="2" tx="4.5" ty="-1" texture="t1"/>)"
        R"(<transform frame="x" x="7" scaleX="bad" visible="false" rotation="90"/></sprite>)");
    ASSERT_TRUE(d);
    ASSERT_TRUE(d->matrixKeyframes());
    ASSERT_TRUE(d->transformKeyframes());
    const Keyframe& m = d->matrixKeyframes()->at(0);
    EXPECT_EQ(m.frame, 3);
    EXPECT_TRUE(m.hasMatrix());
    EXPECT_EQ(m.d, 2);
    EXPECT_EQ(m.tx, 4.5);
    EXPECT_EQ(m.texture, "t1");
    EXPECT_TRUE(m.visible);
    const Keyframe& t = d->transformKeyframes()->at(0);
    // The unreadable frame "x" falls back to 0, whereas the unreadable scaleX below counts as
    // absent, just like the y that was never given.
    EXPECT_EQ(t.frame, 0);
    EXPECT_EQ(t.x, 7);
    EXPECT_FALSE(t.scaleX);
    EXPECT_FALSE(t.y);
    EXPECT_EQ(t.rotation, 90);
    EXPECT_FALSE(t.visible);
}
