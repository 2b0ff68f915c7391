// The ad service on a device against the loopback world server's ad routes:
// the ad configuration, the did-you-know ad from answer to impression, the
// refusals and the device controller's own rules.
#include <gtest/gtest.h>

#include "platform/display/Shape.hpp"
#include "services/adService/AdService.hpp"
#include "services/adService/constants/AdServiceConstants.hpp"
#include "services/adService/controllers/AdControllerMobile.hpp"
#include "services/adService/controllers/AdPoolController.hpp"
#include "services/adService/models/AdModel.hpp"
#include "services/adService/models/AdResultData.hpp"
#include "services/localStorageService/LocalStorageService.hpp"
#include "services/registryService/constant/SettingConstants.hpp"
#include "services/viewService/ViewService.hpp"
#include "support/AdWorld.hpp"
#include "support/AssetFiles.hpp"
#include "support/LoopbackHttpServer.hpp"
#include "platform/net/ReachabilityMonitor.hpp"
#include "utilities/pObjectLibrary/amf/event/PViewLauncherEvent.hpp"

namespace {

using platform::base::Value;
using Keys = services::registryService::constant::SettingConstants::Keys;
namespace ad = services::adService;

// These are bare paths. hits() compares them with the request's path alone, so the query of a
// request is checked separately through hitsOf(), and w.url() turns a path into the full address
// that goes into settings and answers.
const char* const CONFIG = "/ads/config";
const char* const DYK = "/ads/dyk.php";
const char* const PICTURE = "/ads/img/dyk.png";
const char* const SEEN = "/ads/seen";

// A PNG of exactly `size` bytes: a picture with a private chunk that
// decoders skip, before its end.
std::vector<uint8_t> pngOfSize(size_t size) {
    // The size must be at least the base picture plus 12 bytes, since the subtraction below is
    // unsigned and would wrap. With a base of 80 bytes and a wanted size of 1000, the padding is
    // 908 bytes. The new chunk then takes 920 with its length, type and checksum, and 80 + 920
    // gives 1000.
    auto png = testsupport::pngBytes(4, 3, 0xFF336699);
    const size_t end = png.size() - 12;  // the IEND chunk
    const size_t padding = size - png.size() - 12;
    // The length is big-endian and counts only the padding. The lower-case first letter of the
    // type marks the chunk as one that a decoder may skip when it does not know it.
    std::vector<uint8_t> chunk = {uint8_t(padding >> 24), uint8_t(padding >> 16), uint8_t(padding >> 8),
                                  uint8_t(padding), 'p', 'd', 'D', 'g'};
    chunk.resize(chunk.size() + padding, 'x');
    // A PNG checksum covers the type and the data but not the length, so the loop starts at byte
    // 4. Subtracting the low bit from zero gives a mask of all ones or all zeros, which applies
    // the polynomial without a branch.
    uint32_t crc = 0xFFFFFFFF;
    for (size_t i = 4; i < chunk.size(); ++i) {
        crc ^= chunk[i];
        for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1)));
    }
    crc ^= 0xFFFFFFFF;
    for (int shift : {24, 16, 8, 0}) chunk.push_back(uint8_t(crc >> shift));
    // The chunk has to go in front of IEND, because a decoder takes IEND as the end of the
    // picture.
    png.insert(png.begin() + long(end), chunk.begin(), chunk.end());
    return png;
}

// Each test gets its own world. It sets up the answer and the settings, calls start() and then
// logIn(), and reads what came of it from the server's hits, the recorded events, the reports and
// the traces.
struct DeviceAds : ::testing::Test {
    testsupport::AdWorld w;
    ad::controllers::AdControllerMobile* controller() {
        // The cast gives null if the service runs with another kind of controller. The tests use
        // the result unchecked, so this fixture is only for the device world.
        return dynamic_cast<ad::controllers::AdControllerMobile*>(w.ad->controller());
    }
    std::shared_ptr<ad::models::AdModel> adModel() {
        // The model is looked up through the current pool each time and is null while there is no
        // pool or no ad. A pointer kept from an earlier call can therefore be compared with a
        // later one to see whether the ad was replaced.
        auto pool = controller()->poolController();
        return pool ? pool->getAdModel() : nullptr;
    }
    void serveWorkedAd() {
        w.ads().setAnswer(w.workedAnswer());
        w.ads().setPicture("dyk.png", testsupport::pngBytes(4, 3, 0xFF336699));
    }
    bool adLoaded() {
        // Both endings count, with and without a bitmap, so a test that needs the picture must
        // check the event itself. The count also includes earlier loads: once one ad was announced
        // this returns true at once, and waiting for a second one needs another condition.
        return w.waitFor([&] { return w.countEvents("AD_HAS_BEEN_LOADED bitmap") + w.countEvents("AD_HAS_BEEN_LOADED none") > 0; });
    }
    size_t hits(const char* path) { return w.ads().countOf(path); }
    // What happened, for a failure's message.
    std::string story() {
        // The text is streamed into an assertion, which evaluates it only on failure, so it shows
        // the state after the wait has run out.
        std::string s = "\nhits:";
        for (auto& h : w.ads().hits()) s += " " + h.path + "?" + h.query;
        s += "\nreports:";
        for (auto& r : w.kit.reports) s += "\n  " + r;
        s += "\ntraces:";
        for (auto& t : w.traces.lines()) s += "\n  " + t;
        return s;
    }
};

// The request made before the log-in is kept by the controller and sent once the member's
// configuration is there. The test then follows the whole chain: configuration, answer, picture,
// event, impression.
TEST_F(DeviceAds, AnsweredAdArrivesAsABitmapThenTheImpressionIsSent) {
    serveWorkedAd();
    ASSERT_TRUE(w.start());
    // Asked twice before any configuration: one request waits.
    w.ad->loadDidYouKnowAd();
    w.ad->loadDidYouKnowAd();
    EXPECT_TRUE(controller()->postponedRequestToLoadAd());
    // Before the log-in only the locale part exists. The member adds the parts around it, so
    // "us_en" becomes "cfgAus_en20200101" in the answer request checked below.
    EXPECT_EQ(controller()->getBString(), "us_en");
    EXPECT_EQ(hits(CONFIG), 0u);

    // 99 cannot pass for a real count here, so the check for 0 below also fails if the listener
    // never ran.
    size_t seenWhenLoaded = 99;
    platform::events::Listener atLoad([&](platform::events::Event&) { seenWhenLoaded = hits(SEEN); });
    w.ad->addEventListener("AD_HAS_BEEN_LOADED", atLoad);
    ASSERT_TRUE(w.logIn());
    ASSERT_TRUE(adLoaded()) << story();
    // The server counts the impression as it arrives; its answer reaches
    // the client a little later.
    ASSERT_TRUE(w.waitFor([&] {
        return hits(SEEN) == 1 && hits(CONFIG) == 1 &&
               w.traces.contains("Did You Know track back call completed successfully");
    })) << story();
    // The listener writes to a local variable by reference and must not outlive this test body,
    // while the service belongs to the fixture and does.
    w.ad->removeEventListener("AD_HAS_BEEN_LOADED", atLoad);

    EXPECT_EQ(w.adEvents, (std::vector<std::string>{"AD_HAS_BEEN_LOADED bitmap"}));
    EXPECT_EQ(seenWhenLoaded, 0u) << "the impression goes after the ad was announced";
    auto bitmap = w.adTargets[0].asRefOf<platform::display::Bitmap>();
    ASSERT_TRUE(bitmap && bitmap->bitmapData());
    EXPECT_EQ(bitmap->bitmapData()->width(), 4);
    // One configuration request, one answer request with the member's
    // b-string (configuration, locale, start date) and the device's zone.
    EXPECT_EQ(w.ads().hitsOf(CONFIG)[0].query, "zoneid=42&mobile=1");
    // This is an ASSERT because the next line reads the first hit, which does not exist if the
    // count is 0.
    ASSERT_EQ(hits(DYK), 1u);
    EXPECT_EQ(w.ads().hitsOf(DYK)[0].query, "b=cfgAus_en20200101&zoneid=9");
    EXPECT_EQ(hits(PICTURE), 1u);
    EXPECT_EQ(w.ads().hitsOf(SEEN)[0].query, "campaignid=3&channel_ids=1&loc=park&bannerid=7&zoneid=9&cb=abc");
    EXPECT_TRUE(w.traces.contains("Did You Know track back call completed successfully"));
    EXPECT_TRUE(w.traces.contains("[AdService] (onReviveContentLoaded) Pomarly config ad loaded"));

    // The worked answer's click parameters and values.
    EXPECT_EQ(w.ad->getAdClickParams(), (std::vector<std::string>{"x", "y", "z"}));
    auto result = adModel()->result();
    EXPECT_EQ(result->adUrl(), w.url(PICTURE));
    EXPECT_EQ(result->oaParams(), "2");
    EXPECT_EQ(result->bannerIdClicked(), "7");
    EXPECT_EQ(result->zoneIdClicked(), "9");
    // From here on the six values are the ones that also stand in the impression's query above, so
    // the parsed fields and the address that was really called agree.
    EXPECT_EQ(result->campaignId(), "3");
    EXPECT_EQ(result->channelIds(), "1");
    EXPECT_EQ(result->loc(), "park");
    EXPECT_EQ(result->bannerIdSeen(), "7");
    EXPECT_EQ(result->zoneIdSeen(), "9");
    EXPECT_EQ(result->cbSeen(), "abc");
    EXPECT_EQ(w.ad->getFloatyClickyConfig().toString(), Value::object({{"enabled", true}}).toString());

    // Asked again: at once, the same bitmap, nothing fetched.
    w.ad->loadDidYouKnowAd();
    // No wait stands between the request and this check, so the event has to be sent from inside
    // the call. adTargets grows along with adEvents, which is why index 1 belongs to this second
    // event.
    EXPECT_EQ(w.adEvents.size(), 2u);
    EXPECT_EQ(w.adTargets[1].asRefOf<platform::display::Bitmap>(), bitmap);
    EXPECT_EQ(hits(DYK), 1u);
    EXPECT_FALSE(w.hasReportStarting("SEV_1"));
}

// A configuration that fails to parse leaves the controller without one, and the next log-in tries
// again. A parsed one is kept across log-outs.
TEST_F(DeviceAds, TheConfigurationIsAskedForUntilOneAnswerParses) {
    w.ads().setConfig("{not json");
    ASSERT_TRUE(w.start());
    ASSERT_TRUE(w.logIn());
    ASSERT_TRUE(w.waitFor([&] { return w.traces.contains("ERROR invalid JSON"); }));
    EXPECT_TRUE(w.traces.contains("ERROR invalid JSON string returned from: " + w.url(CONFIG) + "?zoneid=42&mobile=1"));
    EXPECT_TRUE(w.ad->getFloatyClickyConfig().isNull());

    // The next configuration asks again; once one has parsed, never again.
    w.ads().setConfig(R"({"fcConfig": {"zone": 5}})");
    ASSERT_TRUE(w.logOut());
    ASSERT_TRUE(w.logIn());
    ASSERT_TRUE(w.waitFor([&] { return w.ad->getFloatyClickyConfig().isObject(); }));
    ASSERT_TRUE(w.logOut());
    ASSERT_TRUE(w.logIn());
    // A request that must not happen cannot be waited for. Pending work is given time to finish
    // first, so that a third request would show up in the count.
    w.settle();
    // The two hits are the broken answer and the good one; the third log-in adds none.
    EXPECT_EQ(hits(CONFIG), 2u);

    // A false-like "fcConfig" counts as none.
    for (const char* absent : {"null", "false", "0", "\"\""}) {
        w.ads().setConfig(std::string(R"({"fcConfig": )") + absent + "}");
        // The service's own controller already holds a parsed configuration and would not ask
        // again, so each value gets a new controller.
        auto fresh = std::make_shared<ad::controllers::AdControllerMobile>(w.ad.get());
        fresh->getPomarlyAdConfig();
        // Waiting for the configuration itself shows that the answer has arrived and parsed.
        // Otherwise the null below could just mean that it was still on its way.
        ASSERT_TRUE(w.waitFor([&] { return fresh->adConfiguration().isObject(); })) << absent;
        EXPECT_TRUE(fresh->getFloatyClickyConfig().isNull()) << absent;
    }
}

TEST_F(DeviceAds, AnAnswerWithoutAPictureCompletesWithoutABitmap) {
    // A compiled-content address is not loaded; the answer still counts.
    w.ads().setAnswer("url=" + w.url("/ads/img/banner.swf") + ">B>p*q>" + w.url(SEEN));
    ASSERT_TRUE(w.start());
    ASSERT_TRUE(w.logIn());
    w.ad->loadDidYouKnowAd();
    ASSERT_TRUE(adLoaded());
    EXPECT_EQ(w.adEvents, (std::vector<std::string>{"AD_HAS_BEEN_LOADED none"}));
    EXPECT_EQ(w.ad->getAdClickParams(), (std::vector<std::string>{"p", "q"}));
    w.settle();
    EXPECT_EQ(w.ads().countOf("/ads/img/banner.swf"), 0u);
    EXPECT_EQ(hits(SEEN), 0u) << "no picture, no impression";
    // Passing over such a picture is an ordinary outcome, so it must not leave an error report.
    EXPECT_FALSE(w.hasReportStarting("SEV_4_ERROR Did You Know"));
}

TEST_F(DeviceAds, PictureAndImpressionAddressesMustBeAbsoluteWebAddresses) {
    const std::string refused = "SEV_4_ERROR Did You Know ad picture refused: not an absolute http or https address";
    struct Case {
        std::string picture, seen;  // an empty picture: the served one
        std::string report;
    } cases[] = {
        {"file:///etc/dyk.png", "", refused},
        {"data:image/png;base64,iVBORw0KGgo=", "", refused},
        {"img/dyk.png", "", refused},
        {"http:///dyk.png", "", refused},
        {"", "file:///etc/passwd",
         "SEV_4_ERROR Did You Know track back call refused: not an absolute http or https address"},
        {"", "/ads/seen?x=1", "SEV_4_ERROR Did You Know track back call refused: not an absolute http or https address"},
    };
    w.ads().setPicture("dyk.png", testsupport::pngBytes(2, 2, 0xFF000000));
    ASSERT_TRUE(w.start());
    ASSERT_TRUE(w.logIn());
    int n = 0;
    for (auto& c : cases) {
        // The marker travels in the third field of the answer. Finding it in the model proves that
        // the checks look at this round's answer and not at the one before.
        const std::string marker = "case" + std::to_string(++n);
        const bool served = c.picture.empty();
        w.kit.reports.clear();
        w.ads().setAnswer("url=" + (served ? w.url(PICTURE) : c.picture) + ">B>" + marker + ">" + c.seen);
        // The count is taken before the new load starts. A served picture adds two hits, the
        // answer and the picture; a refused one adds only the answer.
        const size_t before = hits(DYK) + hits(PICTURE);
        w.ad->destroyDidYouKnowAd();  // a fresh answer, loaded silently
        ASSERT_TRUE(w.waitFor([&] { return w.hasReport(c.report); })) << marker;
        EXPECT_EQ(adModel()->result()->adViewInfo(), marker);
        EXPECT_EQ(bool(adModel()->adLoadedImage()), served) << marker;
        w.settle();
        EXPECT_EQ(hits(DYK) + hits(PICTURE), before + (served ? 2 : 1)) << marker << ": the answer and a web picture only";
    }
    // The impression path is left out of the sum on purpose: a call to "/ads/seen" in any round
    // would make the total larger than the three counts together.
    EXPECT_EQ(w.ads().hits().size(), hits(CONFIG) + hits(DYK) + hits(PICTURE)) << "nothing else was asked for";
}

// Both bounds are inclusive. Each is tried first with one byte too many and then with exactly the
// permitted size, which pins down the comparison on both sides.
TEST_F(DeviceAds, DownloadsAreBoundedAndAnOversizedOneIsNeitherShownNorCached) {
    using Max = ad::constants::AdServiceConstants;
    ASSERT_TRUE(w.start());
    ASSERT_TRUE(w.logIn());
    auto cached = [&](const std::string& address) { return w.kit.storage->checkLocalFile(address); };
    // The picture: one byte over the bound fails with the loader's error;
    // exactly at the bound it loads and is kept.
    struct Picture {
        size_t size;
        bool loads;
    } pictures[] = {{Max::MAX_IMAGE_BYTES + 1, false}, {Max::MAX_IMAGE_BYTES, true}};
    for (auto& c : pictures) {
        // With the size in its name each picture has its own address, so the cache lookup for one
        // cannot find the other.
        const std::string name = "big" + std::to_string(c.size) + ".png";
        w.ads().setPicture(name, pngOfSize(c.size));
        w.ads().setAnswer(w.workedAnswer(name));
        w.adEvents.clear();
        w.kit.reports.clear();
        w.ad->destroyDidYouKnowAd();
        // These loads are silent and send no event. Success is therefore read from the model's
        // image, and failure from the loader's report.
        ASSERT_TRUE(w.waitFor([&] {
            return c.loads ? adModel() && adModel()->adLoadedImage()
                           : w.hasReportStarting(
                                 "SEV_4_ERROR AssetLoaderService.BinaryLoader.onStreamError(): response too large");
        })) << c.size;
        w.settle();
        EXPECT_EQ(cached(w.url("/ads/img/" + name)), c.loads) << c.size;
        // The answer itself was small enough, so there is a model even when its picture was too
        // large. Only the image is missing.
        ASSERT_TRUE(adModel());
        EXPECT_EQ(bool(adModel()->adLoadedImage()), c.loads) << c.size;
    }
    // The answer text: the same bound rule at 64 KiB, read from a text
    // address the device would cache.
    w.registry->set(Keys::ADS_DYK_URL, w.url("/ads/dyk.txt"));
    for (size_t size : {Max::MAX_ANSWER_BYTES + 1, Max::MAX_ANSWER_BYTES}) {
        // The picture is of the kind that is not loaded, which keeps this part to the answer text.
        // The fourth field is filled with "z" up to the wanted size. It is no usable address, but
        // without a picture no impression is sent.
        std::string answer = "url=" + w.url("/ads/img/banner.swf") + ">B>x*y>";
        answer += std::string(size - answer.size(), 'z');
        w.ads().setAnswer(answer);
        const auto before = w.ads().countOf("/ads/dyk.txt");
        // Holding the old model keeps it alive, so a new one cannot be created at the same memory
        // address and pass for it in the comparison below.
        auto oldModel = adModel();
        w.ad->destroyDidYouKnowAd();
        ASSERT_TRUE(w.waitFor([&] { return w.ads().countOf("/ads/dyk.txt") == before + 1; }));
        // The server counts a request when it arrives, which is before the client has read the
        // answer. The cache and the model can be judged only after this.
        w.settle();
        // The cache is asked by the full request address, with the query.
        const std::string address = w.url("/ads/dyk.txt") + "?b=cfgAus_en20200101&zoneid=9";
        EXPECT_EQ(cached(address), size == Max::MAX_ANSWER_BYTES) << size;
        EXPECT_EQ(adModel() != nullptr && adModel() != oldModel, size == Max::MAX_ANSWER_BYTES) << size;
    }
}

TEST_F(DeviceAds, HttpsStaysHttpsOnTheDeviceUnlessTheDeploymentAllowsPlainHttp) {
    // Only the addresses kept in the result matter here. The picture need not arrive, since
    // adLoaded() also accepts the event without a bitmap.
    w.ads().setAnswer("url=https://127.0.0.1:1/ads/img/x.png>B>C>https://127.0.0.1:1/ads/seen");
    ASSERT_TRUE(w.start());
    auto* c = controller();
    EXPECT_EQ(c->ensureProtocolsMatch("https://a/x?u=https://b"), "https://a/x?u=https://b");
    EXPECT_EQ(c->ensureProtocolsMatch("http://a/"), "http://a/");
    EXPECT_EQ(c->ensureProtocolsMatch(""), "");
    ASSERT_TRUE(w.logIn());
    w.ad->loadDidYouKnowAd();
    ASSERT_TRUE(adLoaded());
    EXPECT_EQ(adModel()->result()->adUrl(), "https://127.0.0.1:1/ads/img/x.png");
    EXPECT_EQ(adModel()->result()->adSeenTracker(), "https://127.0.0.1:1/ads/seen");

    w.registry->set(Keys::ADS_ALLOW_PLAIN_HTTP, "1");
    // Each "https" in the text is replaced, also the one inside the query. The setting counts from
    // the very next call, on the same controller.
    EXPECT_EQ(c->ensureProtocolsMatch("https://a/x?u=https://b"), "http://a/x?u=http://b");
}

TEST_F(DeviceAds, ANewConfigurationReleasesTheOldPoolAndItsPicture) {
    serveWorkedAd();
    ASSERT_TRUE(w.start());
    ASSERT_TRUE(w.logIn());
    w.ad->loadDidYouKnowAd();
    ASSERT_TRUE(adLoaded());
    // The test's own references keep the old pool and the bitmap alive after the service has let
    // go of them, so that their emptied state can be looked at.
    auto oldPool = controller()->poolController();
    auto bitmap = w.adTargets.at(0).asRefOf<platform::display::Bitmap>();
    ASSERT_TRUE(bitmap && bitmap->bitmapData());

    ASSERT_TRUE(w.logOut());
    ASSERT_TRUE(w.logIn());
    ASSERT_NE(controller()->poolController(), oldPool);
    EXPECT_FALSE(oldPool->hasEventListener(ad::controllers::AdPoolController::AD_HAS_BEEN_LOADED));
    EXPECT_FALSE(oldPool->getAdModel());
    // The bitmap object survives in whoever still holds it, but has no pixels any more. Code that
    // keeps an announced bitmap must expect this after a new configuration.
    EXPECT_FALSE(bitmap->bitmapData()) << "the old ad's pixels are freed";
    EXPECT_FALSE(w.ad->getAdClickParams());
    // The new pool preloads on the next request.
    w.ad->loadDidYouKnowAd();
    // adLoaded() would return at once here because of the first event, so the wait is for the
    // number of events.
    ASSERT_TRUE(w.waitFor([&] { return w.adEvents.size() == 2; }));
    EXPECT_EQ(w.adEvents[1], "AD_HAS_BEEN_LOADED bitmap");
    EXPECT_EQ(hits(DYK), 2u);
}

TEST_F(DeviceAds, DestroyingTheAdFreesItsPictureAndLoadsTheNextSilently) {
    serveWorkedAd();
    ASSERT_TRUE(w.start());
    ASSERT_TRUE(w.logIn());
    w.ad->loadDidYouKnowAd();
    ASSERT_TRUE(adLoaded());
    auto first = w.adTargets.at(0).asRefOf<platform::display::Bitmap>();
    w.ad->destroyDidYouKnowAd();
    // The pixels are gone as soon as the call returns, before the next ad has arrived.
    EXPECT_FALSE(first->bitmapData());
    // A silent load sends no event, but its impression is still reported. The second impression is
    // thus the sign that the next ad is complete.
    ASSERT_TRUE(w.waitFor([&] { return hits(SEEN) == 2; }));
    EXPECT_EQ(w.adEvents.size(), 1u) << "the next ad loads without telling";
    w.ad->loadDidYouKnowAd();
    ASSERT_EQ(w.adEvents.size(), 2u);
    EXPECT_EQ(w.adEvents[1], "AD_HAS_BEEN_LOADED bitmap");
    EXPECT_NE(w.adTargets[1].asRefOf<platform::display::Bitmap>(), first);
}

TEST_F(DeviceAds, ControlCharactersInTheAccountDataStopTheRequest) {
    // This value becomes part of the b-string in the answer request's query. The tab in it stops
    // the request before anything is sent, and no event follows.
    w.account.adConfig = std::string("cfg\tA");
    serveWorkedAd();
    ASSERT_TRUE(w.start());
    ASSERT_TRUE(w.logIn());
    w.ad->loadDidYouKnowAd();
    w.settle();
    EXPECT_TRUE(w.hasReport("SEV_4_ERROR [AdService] Ad request refused: a control character in the account data"));
    EXPECT_EQ(hits(DYK), 0u);
    EXPECT_TRUE(w.adEvents.empty());
}

TEST_F(DeviceAds, WithoutAdAddressesTheRequestsEndQuietly) {
    w.registry->set(Keys::ADS_URL, "");
    w.registry->set(Keys::ADS_DYK_URL, "");
    ASSERT_TRUE(w.start());
    ASSERT_TRUE(w.logIn());
    w.ad->loadDidYouKnowAd();
    // The failed configuration leaves a trace to wait for. The ad request ends without such a
    // sign, so settling afterwards covers it.
    ASSERT_TRUE(w.waitFor([&] { return w.traces.contains("Failed to load Pomarly config"); }));
    w.settle();
    EXPECT_TRUE(w.adEvents.empty());
    EXPECT_FALSE(w.hasReportStarting("SEV_1"));
    EXPECT_TRUE(w.ad->getFloatyClickyConfig().isNull());
    EXPECT_TRUE(w.ads().hits().empty());
}

// An ad host that cannot be reached is another party's trouble: the device
// does not take it for the network being gone.
struct AdHostGone : DeviceAds {
    std::string dead;
    std::shared_ptr<platform::net::HttpClient> client = std::make_shared<platform::net::HttpClient>();
    std::unique_ptr<platform::net::ReachabilityMonitor> network;
    void SetUp() override {
        // Starting on port 0 lets the system choose a free port. The address is noted and the
        // server stopped, which leaves an address where nothing listens.
        testsupport::LoopbackHttpServer gone;
        gone.start(0);
        dead = gone.url("");
        gone.stop();
    }
    bool startWatching() {
        // The monitor asks the world server, which stays up. It must have answered and be
        // available before the test goes on, or the later check could not tell "still online" from
        // "never known".
        network = std::make_unique<platform::net::ReachabilityMonitor>(client,
                                                                       platform::net::HttpRequest::head(w.url("/")));
        network->start();
        return w.waitFor([&] { return network->hasAnswered(); }) && network->available();
    }
};

TEST_F(AdHostGone, AConfigurationAndAnAnswerFromAHostThatIsGoneLeaveTheDeviceOnline) {
    w.registry->set(Keys::ADS_URL, dead + "/config");
    w.registry->set(Keys::ADS_DYK_URL, dead + "/dyk.php");
    ASSERT_TRUE(w.start());
    ASSERT_TRUE(startWatching());
    ASSERT_TRUE(w.logIn());
    w.ad->loadDidYouKnowAd();
    ASSERT_TRUE(w.waitFor([&] { return w.traces.contains("Failed to load Pomarly config"); })) << story();
    w.settle();
    EXPECT_TRUE(network->available()) << story();
}

TEST_F(AdHostGone, APictureFromAHostThatIsGoneLeavesTheDeviceOnline) {
    // The answer comes from the living server and only the picture's host is gone. The ad is still
    // announced, without an image.
    w.ads().setAnswer("url=" + dead + "/dyk.png>B>info>" + w.url(SEEN));
    ASSERT_TRUE(w.start());
    ASSERT_TRUE(startWatching());
    ASSERT_TRUE(w.logIn());
    w.ad->loadDidYouKnowAd();
    ASSERT_TRUE(w.waitFor([&] { return !w.adEvents.empty(); })) << story();
    w.settle();
    EXPECT_FALSE(adModel()->adLoadedImage());
    EXPECT_TRUE(network->available()) << story();
}

TEST_F(DeviceAds, AWaitingViewLaunchHoldsTheAdUntilTheQueueHasRun) {
    auto launch = std::make_shared<utilities::pObjectLibrary::amf::event::PViewLauncherEvent>();
    launch->setViewId(4166);
    // The launch travels with the reply to the account load, so it has to be added before the
    // log-in.
    w.kit.server.addReplyEvents("AccountService.load", {Value(launch)});
    serveWorkedAd();
    ASSERT_TRUE(w.start());
    ASSERT_TRUE(w.logIn());
    ASSERT_EQ(w.views->getLastPendingViewLaunchEventViewID(), 4166);
    w.ad->loadDidYouKnowAd();
    w.settle();
    EXPECT_TRUE(w.adEvents.empty()) << "signalled at once, without an ad to announce";
    EXPECT_EQ(hits(DYK), 0u);

    // The house opens the queue, the announcement is shown and closed.
    w.views->loadView(9);
    ASSERT_TRUE(w.waitFor([&] { return w.isViewLoaded(4166); }));
    w.views->unloadView(4166);
    ASSERT_EQ(w.views->getLastPendingViewLaunchEventViewID(), 0);
    w.ad->loadDidYouKnowAd();
    ASSERT_TRUE(adLoaded());
    EXPECT_EQ(w.adEvents, (std::vector<std::string>{"AD_HAS_BEEN_LOADED bitmap"}));
}

TEST_F(DeviceAds, InterstitialsAreRefusedAndVideosOnlyTraced) {
    ASSERT_TRUE(w.start());
    w.ad->loadInterstitialAd("unit", "tag");
    EXPECT_TRUE(w.hasReport("SEV_4_ERROR loadInterstitialAd() Mobile ads have been temporarily disabled"));
    w.ad->showModalVideo(true, "some-tag");
    // Both values in the trace are empty, hence the two spaces in the middle and the one at the
    // end: the tag given to showModalVideo() does not appear in it.
    EXPECT_EQ(w.traces.count("[AdService](launchExternalVideo) ad unit:  tag "), 1u);
    w.ad->launchExternalVideo("http://v/1", 5, nullptr, "t");
    EXPECT_TRUE(w.traces.contains("[AdService](launchExternalVideo) ad unit: http://v/1 tag t"));
    EXPECT_FALSE(w.ad->hasAdBlockerEnabled());
    EXPECT_FALSE(w.ad->isUserOptedOut());
    EXPECT_TRUE(w.adEvents.empty());
}

TEST_F(DeviceAds, TheAdFrequencyTimerFollowsTheMemberAcrossALogOut) {
    w.account.adMobileEnabled = true;
    w.account.adMobileFrequency = 30;
    ASSERT_TRUE(w.start());
    ASSERT_TRUE(w.logIn());
    // The same controller serves all three log-ins, so this pointer stays good while its timer and
    // configuration come and go.
    auto* c = controller();
    ASSERT_TRUE(c->adFrequencyTimer());
    EXPECT_FALSE(c->adFrequencyTimer()->running()) << "made, started and reset";
    // The frequency is in seconds and the delay in milliseconds: 30 becomes 30000.
    EXPECT_EQ(c->adFrequencyTimer()->delay(), 30000);

    ASSERT_TRUE(w.logOut());
    EXPECT_FALSE(c->adFrequencyTimer());
    EXPECT_FALSE(c->configuration());

    // The next member has mobile ads off: only the new-member handler makes
    // the timer, which runs out once.
    w.account.adMobileEnabled = false;
    // The world has already started, so the changed account must be handed to the server again
    // before the next log-in can see it.
    w.kit.server.addAccount(w.account);
    ASSERT_TRUE(w.logIn());
    ASSERT_TRUE(c->adFrequencyTimer());
    EXPECT_TRUE(c->adFrequencyTimer()->running());
    // The clock is moved by hand by exactly one delay. The timer fires once and stops, so the
    // count is 1.
    w.kit.clock.advance(30000);
    EXPECT_FALSE(c->adFrequencyTimer()->running());
    EXPECT_EQ(c->adFrequencyTimer()->currentCount(), 1);

    // A frequency of 0 makes none.
    ASSERT_TRUE(w.logOut());
    w.account.adMobileEnabled = true;
    w.account.adMobileFrequency = 0;
    w.kit.server.addAccount(w.account);
    ASSERT_TRUE(w.logIn());
    EXPECT_FALSE(c->adFrequencyTimer());
    EXPECT_FALSE(w.hasReportStarting("SEV_1"));
}

}  // namespace
