/*
 * Checks the font service from its language table up to usable faces. The language rows answer
 * whether a language uses embedded fonts and whether it runs right to left, and a FontsList turns
 * those two answers into font names. Starting the service registers the brand fonts with the
 * static Font registry and fills the list, so before init there is nothing to ask for. The bitmap
 * fonts are apart from this: their pictures and glyph descriptions can be read from a service that
 * was never started.
 */
#include <gtest/gtest.h>

#include <SDL_image.h>
#include <SDL_ttf.h>

#include "core/Core.hpp"
#include "platform/base/Trace.hpp"
#include "platform/display/Font.hpp"
#include "platform/xml/XmlDocument.hpp"
#include "services/fontService/FontService.hpp"
#include "services/fontService/FontsList.hpp"
#include "services/fontService/Languages.hpp"

using services::fontService::FontService;
using services::fontService::FontsList;
using services::fontService::IFontService;
using services::fontService::Languages;
using Names = std::vector<std::string>;

// A look-up is true only if exactly one row matches and that row says yes. An unknown code such as
// "XX_XX" and a code in the wrong case both give false rather than an error.
TEST(Languages, LookUpsNeedExactlyOneRowSayingTrue) {
    Languages l;
    EXPECT_EQ(l.rows().size(), 16u);
    struct Case { const char* code; bool embedded; bool rtl; };
    for (const Case& c : {Case{"US_EN", true, false}, Case{"JP_JP", false, false}, Case{"IW_IW", false, true},
                          Case{"RO_RO", true, false}, Case{"XX_XX", false, false}, Case{"us_en", false, false}}) {
        EXPECT_EQ(l.isEmbedded(c.code), c.embedded) << c.code;
        EXPECT_EQ(l.isRightToLeft(c.code), c.rtl) << c.code;
    }
    EXPECT_TRUE(l.isEmbeddedByISOCode("en"));
    EXPECT_FALSE(l.isEmbeddedByISOCode("xu"));
    EXPECT_FALSE(l.isEmbeddedByISOCode(""));  // two rows carry an empty ISO code
    EXPECT_FALSE(l.isEmbeddedByISOCode("EN"));
}

// The first argument selects the embedded brand fonts; without it each role falls back to the
// device font "_sans". The second is the right-to-left flag.
TEST(FontsList, RolesByLanguage) {
    FontsList latin(true, false), other(false, true);
    EXPECT_EQ((Names{latin.POMARLY_MEDIUM(), latin.POMARLY_BOOK(), latin.MYRIAD_PRO()}),
              (Names{"Pomarly Med", "Pomarly Book", "Myriad Pro Bold"}));
    EXPECT_EQ((Names{other.POMARLY_MEDIUM(), other.POMARLY_BOOK(), other.MYRIAD_PRO()}),
              (Names{"_sans", "_sans", "_sans"}));
    EXPECT_TRUE(latin.embedState());
    EXPECT_TRUE(other.isRTL());
}

TEST(FontService, StartRegistersTheBrandFontsAndListsThem) {
    auto core = std::make_shared<core::Core>();
    auto fonts = std::make_shared<FontService>();
    core->services["FontService"] = fonts;
    EXPECT_EQ(fonts->serviceVersion(), "1.3.0 - Removed dependency on Localization service, added Languages class.");
    EXPECT_EQ(fonts->fontsList(), nullptr);
    // Before the start the list is absent, which is not the same as an empty list.
    EXPECT_EQ(fonts->availableFontList(), std::nullopt);
    EXPECT_FALSE(fonts->isAvailable("Pomarly Med"));

    int ready = 0;
    fonts->setBaseProperties(core.get(), "FontService", 4,
                             core::interfaces::ReadyCallback([&](const std::string&) { ++ready; }));
    fonts->coreInit();
    fonts->init();
    EXPECT_EQ(ready, 1);
    EXPECT_EQ(core->getInstanceByInterface<IFontService>(), fonts);
    ASSERT_TRUE(fonts->fontsList());
    EXPECT_TRUE(fonts->fontsList()->embedState());
    EXPECT_FALSE(fonts->fontsList()->isRTL());
    EXPECT_EQ(fonts->fontsList()->POMARLY_MEDIUM(), "Pomarly Med");
    // The order is part of the expectation, and names are compared with their case, so "pomarly
    // med" is not found.
    EXPECT_EQ(fonts->availableFontList(), (Names{"Pomarly Book", "Pomarly Med", "Myriad Pro Bold"}));
    EXPECT_TRUE(fonts->isAvailable("Pomarly Med"));
    EXPECT_FALSE(fonts->isAvailable("pomarly med"));
    EXPECT_FALSE(fonts->isAvailable("_sans"));  // device fonts are not listed

    // The registered names render text through the renderer.
    TTF_Font* face = platform::display::Font::face("Myriad Pro Bold", 20, false, false);
    ASSERT_NE(face, nullptr);
    int w = 0, h = 0;
    EXPECT_EQ(TTF_SizeUTF8(face, "Lab", &w, &h), 0);
    EXPECT_GT(w, 0);
    // A face named bold is a bold face, not a regular one.
    for (const char* name : {"Pomarly Med", "Myriad Pro Bold"}) {
        TTF_Font* f = platform::display::Font::face(name, 20, false, false);
        ASSERT_NE(f, nullptr) << name;
        // The style name is read from the loaded font file, so this catches a regular face
        // registered under a bold name.
        EXPECT_NE(std::string(TTF_FontFaceStyleName(f)).find("Bold"), std::string::npos) << name;
    }
}

TEST(FontService, BitmapFontsArePicturesWithTheirGlyphPlaces) {
    FontService fonts;
    const std::pair<services::fontService::FontPicture, std::string> all[] = {
        {fonts.zentixFont1(), fonts.zentixfnt1()}, {fonts.zentixFont2(), fonts.zentixfnt2()},
        {fonts.zentixFont3(), fonts.zentixfnt3()}};
    for (const auto& [png, fnt] : all) {
        ASSERT_TRUE(png);
        // SDL_RWFromConstMem reads the bytes in place without copying, so the picture must stay
        // alive during the load. The final 1 makes IMG_Load_RW close the stream, also on failure;
        // only the surface is left to free.
        SDL_Surface* s = IMG_Load_RW(SDL_RWFromConstMem(png->data(), static_cast<int>(png->size())), 1);
        ASSERT_NE(s, nullptr);
        std::string error;
        auto doc = platform::xml::XmlDocument::parse(fnt, &error);
        ASSERT_TRUE(doc) << error;
        auto root = doc->root();
        ASSERT_TRUE(root);
        EXPECT_EQ(root.name(), "font");
        int chars = 0;
        // The width stated in the description must equal that of the decoded picture, or the glyph
        // places would not fit it. GoogleTest's macros are written so that they can stand in an
        // unbraced if before an else.
        for (const auto& section : root.children())
            if (section.name() == "common") EXPECT_EQ(section.attribute("scaleW").value_or(""), std::to_string(s->w));
            else if (section.name() == "chars") chars = static_cast<int>(section.children().size());
        EXPECT_EQ(chars, 95);
        EXPECT_TRUE(SDL_ISPIXELFORMAT_ALPHA(s->format->format));
        SDL_FreeSurface(s);
    }
    EXPECT_EQ(fonts.zentixFont1(), fonts.zentixFont1());  // one copy for the class
}

TEST(FontService, FontsRegisteredEarlierComeFirstInTheList) {
    // Registered through the static Font call before the service exists, so init finds it already
    // there and has to keep it ahead of its own fonts.
    platform::display::Font::registerFont("Early Face", platform::display::Font::fontDirectory() + "/DejaVuSerif.ttf");
    FontService fonts;
    fonts.init();
    EXPECT_EQ(fonts.availableFontList(), (Names{"Early Face", "Pomarly Book", "Pomarly Med", "Myriad Pro Bold"}));
    // Passing true includes the device fonts, which come after the registered ones; the service's
    // own list above leaves them out.
    EXPECT_EQ(platform::display::Font::enumerateFonts(true).back(), "_typewriter");
}
