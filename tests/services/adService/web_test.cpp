// The ad service in a web page, through a recording page: the page's ads
// with the shop view, pre-roll and modal videos, the pop-up video, the
// ad-blocker warning and the member's opt-out.
#include <gtest/gtest.h>

#include "services/adService/AdService.hpp"
#include "services/adService/controllers/AdControllerWeb.hpp"
#include "services/registryService/constant/SettingConstants.hpp"
#include "services/viewService/ViewService.hpp"
#include "support/AdWorld.hpp"

namespace {

using platform::base::Value;
using Keys = services::registryService::constant::SettingConstants::Keys;
namespace ad = services::adService;

// The page stands in for the browser: it records each call as one line of text with its arguments,
// and callBack() plays the page's side by invoking a callback that the service has offered. It
// returns false when that callback is not on offer.
struct WebAds : ::testing::Test {
    testsupport::AdWorld w{testsupport::AdWorld::Options{false}};
    // Members are initialised in the order of their declaration, so the world has to stand above
    // the page that it installs. The page is thus there before any test calls start().
    testsupport::RecordingPage& page = w.installPage();
    int count(const std::string& call) { return int(std::count(page.calls.begin(), page.calls.end(), call)); }
};

TEST_F(WebAds, TheShopViewRefreshesThePageAdsWhenItOpensAndCloses) {
    ASSERT_TRUE(w.start());
    ASSERT_TRUE(dynamic_cast<ad::controllers::AdControllerWeb*>(w.ad->controller()));
    ASSERT_TRUE(w.loadIndependentView(4177));
    EXPECT_EQ(count("triggerAdRefresh"), 1);
    // The closing refresh is counted only after settling, while the opening one is expected as
    // soon as the view is loaded.
    w.views->unloadView(4177);
    w.settle();
    EXPECT_EQ(count("triggerAdRefresh"), 2);
    ASSERT_TRUE(w.loadIndependentView(4166));
    w.views->unloadView(4166);
    w.settle();
    EXPECT_EQ(count("triggerAdRefresh"), 2) << "other views leave the page's ads alone";
}

TEST_F(WebAds, APreRollNeedsAConfigurationWithAdsAndNoBlocker) {
    ASSERT_TRUE(w.start());
    // A missing configuration and a reported ad blocker give the same report, so the reports are
    // cleared between the two checks. Otherwise the first would satisfy the second.
    const std::string refused =
        "SEV_4_ERROR showPreRoll() The user has opted out of ads or the page bridge is not available";
    w.ad->showPreRoll("arcade");
    EXPECT_TRUE(w.hasReport(refused)) << "before any configuration";
    ASSERT_TRUE(w.logIn());
    w.ad->showPreRoll("arcade");
    EXPECT_EQ(count("preRollPopup arcade"), 1);
    ASSERT_TRUE(page.callBack("onPreRollVideoDone"));
    EXPECT_EQ(w.adEvents, (std::vector<std::string>{"VIDEO_COMPLETE"}));

    // An ad blocker reported by the page: refused.
    w.kit.reports.clear();
    // This setting is looked at when the pre-roll is asked for, so it works without a new log-in.
    // The count staying at 1 shows that the page was not called again.
    w.registry->set(Keys::IS_AD_BLOCKER_ENABLED, "1");
    w.ad->showPreRoll("arcade");
    EXPECT_TRUE(w.hasReport(refused));
    EXPECT_EQ(count("preRollPopup arcade"), 1);
}

TEST_F(WebAds, AModalVideoEndsOnceWhateverThePageSays) {
    ASSERT_TRUE(w.start());
    ASSERT_TRUE(w.logIn());
    // No tag given: the setting's.
    w.ad->showModalVideo(false);
    ASSERT_EQ(page.calls.back(), "showModalVideo false tag-1");
    // The tag's success is only a step on the way and leaves the other callbacks in place.
    // Complete, incomplete and none are final, and each withdraws them all, so a page that reports
    // twice causes one event.
    ASSERT_TRUE(page.callBack("onModalVideoTagSuccess"));
    ASSERT_TRUE(page.callBack("onModalVideoComplete"));
    EXPECT_FALSE(page.callBack("onModalVideoComplete")) << "the final outcome withdrew the callbacks";
    EXPECT_FALSE(page.offers("onModalVideoTagSuccess"));
    EXPECT_EQ(w.adEvents, (std::vector<std::string>{"MODAL_VIDEO_TAG_SUCCESS", "MODAL_VIDEO_COMPLETE"}));

    struct Case {
        const char* callback;
        const char* event;
    } outcomes[] = {{"onModalVideoIncomplete", "MODAL_VIDEO_INCOMPLETE"}, {"onModalVideoNone", "MODAL_VIDEO_NONE"}};
    for (auto& o : outcomes) {
        w.adEvents.clear();
        w.ad->showModalVideo(true, "own-tag");
        EXPECT_EQ(page.calls.back(), "showModalVideo true own-tag");
        ASSERT_TRUE(page.callBack(o.callback));
        EXPECT_EQ(w.adEvents, (std::vector<std::string>{o.event}));
        EXPECT_FALSE(page.offers("onModalVideoComplete"));
    }

    // Without any tag nothing is asked of the page, but the callbacks wait.
    w.registry->set(Keys::VAST_TAG, "");
    ASSERT_TRUE(w.logOut());
    ASSERT_TRUE(w.logIn());  // the settings are read again with the configuration
    // The log-in may itself call the page, so the calls are counted after it.
    const size_t calls = page.calls.size();
    w.ad->showModalVideo(false, "");
    EXPECT_EQ(page.calls.size(), calls);
    EXPECT_TRUE(page.offers("onModalVideoComplete"));
    w.ad->reallyShowModalVideo();
    EXPECT_EQ(page.calls.back(), "reallyShowModalVideo");
}

TEST_F(WebAds, ThePopUpVideoGetsItsParametersAndItsTwoCallbacks) {
    ASSERT_TRUE(w.start());
    w.ad->launchExternalVideo("http://v.example/clip");
    ASSERT_EQ(page.arguments.back().size(), 1u);
    Value popup = page.arguments.back()[0];
    ASSERT_TRUE(popup.isObject());
    // No member is logged in here, and the b part then reads "noB".
    EXPECT_EQ(popup.asObject()->get("params").toString(), "embedCode=http://v.example/clip&~&b=noB");
    EXPECT_EQ(popup.asObject()->get("windowType").toInt32(), 5);
    // The caller's own object keeps its other members.
    Value mine = Value::object({{"title", Value("t")}});
    w.ad->launchExternalVideo("u", 3, mine);
    EXPECT_EQ(mine.asObject()->get("title").toString(), "t");
    // The value shares its object with the service, which writes the window type into it. The
    // caller sees that change in its own object.
    EXPECT_EQ(mine.asObject()->get("windowType").toInt32(), 3);
    ASSERT_TRUE(page.callBack("onVideoDone"));
    ASSERT_TRUE(page.callBack("onPopupClosed"));
    // Unlike the modal video's callbacks, this one stays on offer after use and sends its event
    // again.
    ASSERT_TRUE(page.callBack("onVideoDone"));
    EXPECT_EQ(w.adEvents, (std::vector<std::string>{"VIDEO_COMPLETE", "HTML_POPUP_CLOSED", "VIDEO_COMPLETE"}));
    w.ad->refreshExternalAds();
    EXPECT_EQ(page.calls.back(), "triggerAdRefresh");
}

TEST_F(WebAds, TheAdBlockerWarningIsForFreeAndAlumniMembers) {
    w.registry->set(Keys::IS_AD_BLOCKER_ENABLED, "1");
    ASSERT_TRUE(w.start());
    // Tier 2 goes first because it must not bring up the warning view; after tier 1 a leftover
    // view could spoil that check. The blocker itself is reported for both tiers.
    for (int tier : {2, 1}) {
        w.account.tier = tier;
        w.kit.server.addAccount(w.account);
        ASSERT_TRUE(w.logIn());
        EXPECT_TRUE(w.ad->hasAdBlockerEnabled()) << tier;
        w.settle();
        EXPECT_EQ(w.isViewLoaded(4301), tier == 1) << tier;
        ASSERT_TRUE(w.logOut());
    }
    w.registry->set(Keys::IS_AD_BLOCKER_ENABLED, "0");
    EXPECT_FALSE(w.ad->hasAdBlockerEnabled());
}

TEST_F(WebAds, AddressesGoToHttpsAndTheMemberMayOptOut) {
    w.account.adOptedOut = true;
    ASSERT_TRUE(w.start());
    auto* c = w.ad->controller();
    // In a web page the change goes the other way than on a device, from http to https, and again
    // includes the address inside the query.
    EXPECT_EQ(c->ensureProtocolsMatch("http://a/x?next=http://b/"), "https://a/x?next=https://b/");
    EXPECT_EQ(c->ensureProtocolsMatch("https://a/"), "https://a/");
    EXPECT_EQ(c->getZone(), "7");
    // The account has opted out from the start, but this is known only once the member is logged
    // in.
    EXPECT_FALSE(w.ad->isUserOptedOut());
    ASSERT_TRUE(w.logIn());
    EXPECT_TRUE(w.ad->isUserOptedOut());
    EXPECT_EQ(c->getBString(), "cfgAus_en20200101");
    c->loadInternalAd();
    // The configuration address is brought to https first and the query added after it. The zone
    // is the page's 7, where the device tests ask with 9.
    EXPECT_EQ(page.calls.back(), "loadInternalAd " + c->ensureProtocolsMatch(w.url("/ads/config")) +
                                     "?b=cfgAus_en20200101&zoneid=7");
}

}  // namespace
