// The sub-application descriptor: read from the sub-applications folder,
// queried by exact text, first entry of an id winning; and the view
// service's readiness that waits for it.
#include "ViewWorld.hpp"
#include "platform/reflect/ClassRegistry.hpp"
#include "services/viewService/controllers/SubAppsXMLController.hpp"

namespace viewtest {
namespace {

using vs::controllers::SubAppsXMLController;

// The tests rely on what this entry leaves out as much as on what it holds: it has no position, no
// scale and no required sub-applications.
const char* const kShippedEntry =
    R"(<subApplication id="1025" name="vozizid-oru" orientation="landscape" offlineSupport="yes" subView="no" isDirectWMode="1"/>)";

TEST_F(ViewWorld, TheServiceIsReadyOnlyOnceTheDescriptorHasBeenRead) {
    writeDescriptor(kShippedEntry);
    startService();
    // The counter also shows that readiness is announced once, not again for each part that
    // finishes.
    EXPECT_EQ(ready, 1);
    // Starting the service publishes it and its helpers in static accessor fields, through which
    // the other classes reach them.
    EXPECT_EQ(vs::ServiceUtilityAccessor::VIEW_SERVICE, service.get());
    EXPECT_EQ(vs::ServiceUtilityAccessor::ASSET_LOADER_SERVICE, assets.get());
    EXPECT_EQ(vs::ServiceUtilityAccessor::PARSER_UTILITY, parser.get());
    EXPECT_EQ(core->getInstanceByInterface<vs::interfaces::IViewService>(), service);
    EXPECT_TRUE(platform::reflect::ClassRegistry::instance().findAccessor(vs::ServiceUtilityAccessor::QUALIFIED_NAME));
    EXPECT_EQ(service->serviceVersion(), "2.8.3 - Sub-app names will now be set properly");

    EXPECT_EQ(service->getSubApplicationValueByAttribute(1025, "offlineSupport").value_or(""), "yes");
    // An id counts as a framework view when its entry has a name. 13 has no entry here, so it does
    // not.
    EXPECT_TRUE(service->dataLoader->isFrameworkView(1025));
    EXPECT_FALSE(service->dataLoader->isFrameworkView(13));
    // A missing attribute comes back as an empty optional, which differs from an attribute that is
    // present with an empty text.
    EXPECT_FALSE(service->getSubApplicationValueByAttribute(1025, "position"));
    EXPECT_TRUE(service->checkIsDirectWModeByID(1025));
    EXPECT_FALSE(service->isPortraitViewOnly(1025));
    EXPECT_FALSE(service->getSubAppItemXMLByViewID(4273));
    ASSERT_TRUE(service->getSubAppItemXML());
    EXPECT_EQ(service->getSubAppItemXML()->size(), 1u);
    EXPECT_TRUE(service->dataLoader->subApplicationsData().isObject());
}

TEST_F(ViewWorld, TheShippedDescriptorHoldsTheLabGame) {
    // The folder must be switched before the service starts, because the descriptor is read during
    // the start.
    platform::fs::setApplicationDirectory(TUMLET_DATA_DIR);
    startService();
    ASSERT_EQ(ready, 1);
    EXPECT_EQ(service->getSubApplicationValueByAttribute(1025, "offlineSupport").value_or(""), "yes");
    EXPECT_EQ(service->getSubApplicationValueByAttribute(1025, "name").value_or(""), "vozizid-oru");
    EXPECT_EQ(service->getSubApplicationValueByAttribute(1025, "orientation").value_or(""), "landscape");
    EXPECT_EQ(service->getSubApplicationValueByAttribute(1025, "subView").value_or(""), "no");
    EXPECT_TRUE(service->dataLoader->isFrameworkView(1025));
    EXPECT_FALSE(service->dataLoader->isFrameworkView(13));
    EXPECT_FALSE(service->getSubApplicationValueByAttribute(1025, "position"));
    // The entry has no scale and the view is not loaded, so this is the default of 1.
    EXPECT_EQ(service->getSubApplicationScaleFromXML(1025), 1);
    EXPECT_TRUE(service->checkIsDirectWModeByID(1025));
    EXPECT_FALSE(service->getSubAppItemXMLByViewID(4273));
    EXPECT_EQ(service->getSubAppItemXML()->size(), 1u);
}

TEST_F(ViewWorld, AMissingDescriptorIsAFatalReportAndTheServiceNeverGetsReady) {
    startService();
    // Gives the loop time to run, so that a late ready call would be counted before the check.
    settle();
    EXPECT_EQ(ready, 0);
    EXPECT_TRUE(hasReport("SEV_1_ERROR [ViewService->SubAppsXMLController] Initial view data has failed to load"));
    // The queries stay usable after the failure: they answer with no value, false or an empty
    // list.
    EXPECT_FALSE(service->getSubApplicationValueByAttribute(1025, "name"));
    EXPECT_FALSE(service->checkIsDirectWModeByID(1025));
    EXPECT_EQ(service->getSubAppItemXML()->size(), 0u);
}

TEST_F(ViewWorld, ADescriptorThatIsNotXmlIsReportedAndNeverReady) {
    // The inner element is not closed before the outer end tag, so the text fails as XML although
    // the file itself is found.
    write("subApplications/subApplications.xml", "<subApplications><subApplication id=\"1\"></subApplications>");
    startService();
    settle();
    EXPECT_EQ(ready, 0);
    // Only the start of the report is compared, which leaves the rest of the message free.
    EXPECT_TRUE(hasReportStarting("SEV_1_ERROR [ViewService->SubAppsXMLController] Initial view data is not well-formed XML"));
}

TEST(SubAppsXMLController, QueriesCompareExactTextsAndTheFirstEntryOfAnIdWins) {
    // The controller can parse and answer without its two collaborators, so no service or loop is
    // needed. The first three checks show the answers before anything has been read.
    SubAppsXMLController controller(nullptr, nullptr);
    EXPECT_FALSE(controller.getSubApplicationValueByAttribute("name", "id", "9"));
    EXPECT_TRUE(controller.getSubAppItemXML().empty());
    EXPECT_FALSE(controller.isFrameworkView(9));
    // A byte-order mark and trailing control characters are ignored.
    ASSERT_TRUE(controller.readDescriptor(
        "\xEF\xBB\xBF<subApplications>"
        R"(<subApplication id="9" name="house" scale="0.5"/>)"
        R"(<subApplication id="9" name="other"/>)"
        R"(<subApplication id="12" name=""/>)"
        R"(<subApplication name="no-id"/>)"
        R"(<subApplication id="4" name="x" isDirectWMode="true"/>)"
        "</subApplications>\r\n\x01"));
    EXPECT_EQ(controller.getSubApplicationValueByAttribute("name", "id", "9").value_or(""), "house");
    EXPECT_EQ(controller.getSubAppItemXMLByViewID(9).attribute("scale").value_or(""), "0.5");
    // Ids are compared as text, not as numbers, so "09" does not find "9".
    EXPECT_FALSE(controller.getSubApplicationValueByAttribute("name", "id", "09"));
    EXPECT_FALSE(controller.getSubApplicationValueByAttribute("orientation", "id", "9"));
    // Any attribute can serve as the key. By name the second entry is found, although by id the
    // first one hides it.
    EXPECT_EQ(controller.getSubApplicationValueByAttribute("id", "name", "other").value_or(""), "9");
    EXPECT_TRUE(controller.isFrameworkView(9));
    // The entry exists, but its name is empty, and that is not enough for a framework view.
    EXPECT_FALSE(controller.isFrameworkView(12));
    auto entries = controller.getSubAppItemXML();
    ASSERT_EQ(entries.size(), 5u);
    // Each slot is looked up by its entry's id: both slots of 9 hold the first.
    EXPECT_EQ(entries[1].attribute("name").value_or(""), "house");
    // The entry without an id still takes a slot, but the lookup by id finds nothing for it, so
    // the slot is an empty element that must be tested before use.
    EXPECT_FALSE(entries[3]);
    EXPECT_EQ(entries[4].attribute("isDirectWMode").value_or(""), "true");
}

}  // namespace
}  // namespace viewtest
