/*
 * Looks up the application's settings record by its qualified name and checks the addresses it
 * supplies. The class registry behind it is shared by the whole process, and each test registers
 * another class under the same name. The first test therefore needs to run before anything has
 * been registered.
 */
#include <gtest/gtest.h>

#include "Registry.hpp"
#include "platform/base/Text.hpp"
#include "platform/reflect/ClassRegistry.hpp"
#include "support/LoopbackRegistry.hpp"

using platform::base::text::endsWith;

TEST(Registry, FoundByQualifiedNameWithTheBuildsHosts) {
    EXPECT_EQ(Registry::lookUp(), nullptr);  // nothing registered yet
    Registry::registerPackage();
    auto a = Registry::lookUp();
    auto b = Registry::lookUp();
    ASSERT_TRUE(a && b);
    // Each lookup builds a new record, so callers share equal settings but not one object.
    EXPECT_NE(a.get(), b.get());
    EXPECT_EQ(a->qualifiedClassName(), "com.pomarly::Registry");
    EXPECT_EQ(a->configurationURL(), b->configurationURL());
    EXPECT_EQ(a->overriddenSettings(), b->overriddenSettings());

    const auto& s = a->overriddenSettings();
    ASSERT_EQ(s.size(), 3u);
    EXPECT_EQ(s.count("service.other"), 0u);
    EXPECT_EQ(s.at("service.api.url"), TUMLET_API_URL);
    EXPECT_TRUE(a->configurationURL().starts_with("https://"));
    EXPECT_TRUE(endsWith(a->configurationURL(), "/"));
    // The API address ends in a slash, while the site and assets addresses do not.
    EXPECT_TRUE(endsWith(s.at("service.api.url"), "/"));
    for (const char* key : {"service.site.url", "service.assets.url"}) {
        EXPECT_TRUE(s.at(key).starts_with("https://")) << key;
        EXPECT_FALSE(endsWith(s.at(key), "/")) << key;
    }
}

TEST(Registry, ATestRecordTakesTheNameAndKeepsTheForm) {
    testsupport::LoopbackRegistry::install("http://127.0.0.1:4321/");
    auto r = Registry::lookUp();
    ASSERT_TRUE(r);
    EXPECT_EQ(r->configurationURL(), "http://127.0.0.1:4321/");
    EXPECT_EQ(r->overriddenSettings().at("service.api.url"), "http://127.0.0.1:4321/");
    // The slash given to install() is removed for the site and assets settings but kept for the
    // API.
    EXPECT_EQ(r->overriddenSettings().at("service.site.url"), "http://127.0.0.1:4321");
    EXPECT_EQ(r->overriddenSettings().at("service.assets.url"), "http://127.0.0.1:4321");
}

TEST(Registry, AnotherClassUnderTheNameIsNoRecord) {
    platform::reflect::ClassInfo info;
    info.qualifiedName = Registry::QUALIFIED_NAME;
    // The name is found, but the factory's object is not a Registry, so the lookup yields null.
    info.factory = [] { return std::make_shared<platform::base::Object>(); };
    platform::reflect::ClassRegistry::instance().registerClass(info);
    EXPECT_EQ(Registry::lookUp(), nullptr);
}
