// The icon loader: an icon record's address from its type's template, and
// its picture over real HTTP into the holder.
#include <gtest/gtest.h>

#include "platform/display/DisplayObject.hpp"
#include "platform/image/ImageEncoder.hpp"
#include "platform/testing/ManualClock.hpp"
#include "support/LoopbackHttpServer.hpp"
#include "utilities/iconLoaderUtility/IconEvent.hpp"
#include "utilities/iconLoaderUtility/IconLoaderUtility.hpp"
#include "utilities/pObjectLibrary/amf/object/PIcon.hpp"

namespace {

using utilities::iconLoaderUtility::IconEvent;
using utilities::iconLoaderUtility::IconLoaderUtility;

// Either argument may be nullopt, which stands for a record that lacks its type or its name; both
// are set as given, with no default filled in.
std::shared_ptr<utilities::pObjectLibrary::amf::object::PIcon> icon(std::optional<std::string> type,
                                                                     std::optional<std::string> name) {
    auto i = std::make_shared<utilities::pObjectLibrary::amf::object::PIcon>();
    i->setIconType(std::move(type));
    i->setIconName(std::move(name));
    return i;
}

}  // namespace

TEST(IconLoader, AServerNameFillsTheTemplateAsOneEncodedSegment) {
    IconLoaderUtility loader;
    // The "^" marks where the name goes. No request is sent in this test, since iconUrl only works
    // out the address.
    loader.setUrlTemplate("avatar", std::string("http://127.0.0.1:1/avatars/^.png"));
    struct Case {
        std::optional<std::string> type, name, url;
    };
    // Reserved characters in the name are percent-encoded, so "../../secret" becomes
    // "..%2F..%2Fsecret" and stays one path segment. The names "." and ".." have nothing to encode
    // and would still act as path steps, so they give no address, as do an empty and an absent
    // name.
    const Case cases[] = {
        {"avatar", "fox", "http://127.0.0.1:1/avatars/fox.png"},
        {"avatar", "fox_2.small", "http://127.0.0.1:1/avatars/fox_2.small.png"},
        {"avatar", "../../secret", "http://127.0.0.1:1/avatars/..%2F..%2Fsecret.png"},
        {"avatar", "a b?c=1#d%", "http://127.0.0.1:1/avatars/a%20b%3Fc%3D1%23d%25.png"},
        {"avatar", "..", std::nullopt},
        {"avatar", ".", std::nullopt},
        {"avatar", "", std::nullopt},
        {"avatar", std::nullopt, std::nullopt},
        {"item", "fox", std::nullopt},  // no template for the type
        {std::nullopt, "fox", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(loader.iconUrl(*icon(c.type, c.name)), c.url) << c.name.value_or("(none)");
}

TEST(IconLoader, ThePictureArrivesInTheHolderAndAMissingOneFails) {
    platform::testing::ManualClock clock;
    testsupport::LoopbackHttpServer http;
    platform::image::Picture picture{2, 2, std::vector<uint32_t>(4, 0xFF336699u)};
    auto png = platform::image::encodePNG(picture);
    ASSERT_TRUE(png);
    std::string body(png->begin(), png->end());
    // The handler holds body by reference, so body has to live for as long as requests can arrive.
    // This is the one picture route set up here, which is what makes "nobody" a missing picture.
    http.get("/avatars/fox.png", [&](const httplib::Request&, httplib::Response& res) { res.set_content(body, "image/png"); });
    http.start(0);
    IconLoaderUtility loader;
    // Port 0 lets the system choose a free port, so the template can be built only after start().
    loader.setUrlTemplate("avatar", http.url("/avatars/^.png"));

    std::vector<std::string> seen;
    // One listener records both outcomes in order, so a wrong outcome shows up as a wrong entry in
    // seen.
    platform::events::Listener onLoaded([&](platform::events::Event& e) { seen.push_back(e.type()); });
    auto holder = std::make_shared<platform::display::Sprite>();
    auto shown = loader.getIconUsingPIcon(icon("avatar", "fox"), holder, false, 2.0);
    auto missing = loader.getIconUsingPIcon(icon("avatar", "nobody"), holder, false, 1.0);
    for (const auto& i : {shown, missing}) {
        i->addEventListener(IconEvent::ICON_LOADED, onLoaded);
        i->addEventListener(IconEvent::ICON_FAILED_TO_LOAD, onLoaded);
    }
    shown->startLoading();
    // The second load starts only after the first has reported, which makes the order of the
    // entries in seen certain.
    ASSERT_TRUE(clock.runUntil([&] { return seen.size() == 1; }));
    EXPECT_EQ(seen[0], IconEvent::ICON_LOADED);
    ASSERT_EQ(holder->numChildren(), 1);
    EXPECT_EQ(holder->getChildAt(0)->width(), 4);  // 2 pixels at scale 2
    missing->startLoading();
    ASSERT_TRUE(clock.runUntil([&] { return seen.size() == 2; }));
    EXPECT_EQ(seen[1], IconEvent::ICON_FAILED_TO_LOAD);
    // The count is still 1 from the fox picture: the failed load added no child to the holder.
    EXPECT_EQ(holder->numChildren(), 1);
    http.stop();
}
