/*
 * Covers the colour schemes and the styler that applies them. The first tests pin the static
 * scheme table, its lookups and the catalogue of names over it. The next follows scheme changes
 * from the styler to listeners on the style service, through preview, cancel and confirm. The last
 * ones paint skins and a whole button, and check both the resulting colour transforms and the
 * trace lines written for parts that are absent.
 */
#include "StyleFixture.hpp"

#include "platform/display/Shape.hpp"
#include "platform/screen/Display.hpp"
#include "services/styleService/data/StaticColorData.hpp"
#include "support/Golden.hpp"
#include "support/GpuScene.hpp"

using namespace styletest;
using D = StaticColorData;

namespace {

// The bus identifiers heard on the style service, with the scheme each carried.
struct SchemeEvents {
    // The two lists grow together, so entry i of one belongs to entry i of the other.
    std::vector<std::string> types;
    std::vector<ColorSchemePtr> schemes;
    platform::events::Listener listener{[this](platform::events::Event& e) {
        // The cast is unchecked, so this listener may only be added for events that are
        // StyleServiceEvent objects.
        auto& s = static_cast<StyleServiceEvent&>(e);
        types.push_back(s.type());
        schemes.push_back(s.colorScheme());
    }};
};

std::shared_ptr<display::Shape> part(const std::string& name, double x, double y, double w, double h) {
    auto s = std::make_shared<display::Shape>();
    s->setName(name);
    // A neutral grey, so a part that the styler missed stands out in the rendered image.
    s->graphics().beginFill(0x808080);
    s->graphics().drawRect(x, y, w, h);
    return s;
}

// A skin as the editor draws one: outline, dark and light bevels, fill.
std::shared_ptr<display::Sprite> skin(const std::string& name) {
    // Later children cover earlier ones, and the offsets leave the edges visible. The dark bevel
    // ends at 94 by 38 and the light one at 92 by 35, which leaves a dark strip 2 wide on the
    // right and 3 high at the bottom.
    auto s = std::make_shared<display::Sprite>();
    s->setName(name);
    s->addChild(part("outline", 0, 0, 96, 40));
    s->addChild(part("bevelDark", 2, 2, 92, 36));
    s->addChild(part("bevelLight", 2, 2, 90, 33));
    s->addChild(part("fill", 5, 5, 86, 28));
    return s;
}

}  // namespace

TEST(ColorScheme, EverySchemeWritesItselfOut) {
    // The rows are in dbId order, so the position in the table equals the id, while the tile list
    // index is a separate order: dbId 2 has tile index 13. Colours are written in decimal, so
    // 16763904 is 0xFFCC00. In each row the disabled text colour equals the dark bevel colour.
    const std::vector<std::string> expected = {
        "(ColorScheme dbId=0index in tile list:0fillColor=9306320bevelLightColor=12597247bevelDarkColor=5439628outlineColor=4849772textColor=16777215textShadowColor=0disabledText_color=5439628)",
        "(ColorScheme dbId=1index in tile list:1fillColor=16763904bevelLightColor=16776960bevelDarkColor=16750848outlineColor=6684672textColor=91textShadowColor=16776960disabledText_color=16750848)",
        "(ColorScheme dbId=2index in tile list:13fillColor=9032981bevelLightColor=10349099bevelDarkColor=7780370outlineColor=16384textColor=16777215textShadowColor=16384disabledText_color=7780370)",
        "(ColorScheme dbId=3index in tile list:15fillColor=29696bevelLightColor=35328bevelDarkColor=21760outlineColor=16384textColor=16777215textShadowColor=16384disabledText_color=21760)",
        "(ColorScheme dbId=4index in tile list:4fillColor=13601023bevelLightColor=14527231bevelDarkColor=12542207outlineColor=5046400textColor=16777215textShadowColor=5046400disabledText_color=12542207)",
        "(ColorScheme dbId=5index in tile list:11fillColor=213bevelLightColor=1381876bevelDarkColor=460707outlineColor=91textColor=16777215textShadowColor=91disabledText_color=460707)",
        "(ColorScheme dbId=6index in tile list:9fillColor=39423bevelLightColor=4240383bevelDarkColor=34527outlineColor=329103textColor=16777215textShadowColor=329103disabledText_color=34527)",
        "(ColorScheme dbId=7index in tile list:6fillColor=10027008bevelLightColor=12128529bevelDarkColor=6949643outlineColor=4194304textColor=16777215textShadowColor=4194304disabledText_color=6949643)",
        "(ColorScheme dbId=8index in tile list:12fillColor=16776960bevelLightColor=16777141bevelDarkColor=16048640outlineColor=5586944textColor=5586944textShadowColor=16777141disabledText_color=16048640)",
        "(ColorScheme dbId=9index in tile list:2fillColor=16747520bevelLightColor=16757781bevelDarkColor=15361035outlineColor=6359562textColor=91textShadowColor=16776960disabledText_color=15361035)",
        "(ColorScheme dbId=10index in tile list:3fillColor=16749973bevelLightColor=16758197bevelDarkColor=16738922outlineColor=6359562textColor=16777215textShadowColor=91disabledText_color=16738922)",
        "(ColorScheme dbId=11index in tile list:5fillColor=16711935bevelLightColor=16739071bevelDarkColor=13959381outlineColor=6291552textColor=16777215textShadowColor=6291552disabledText_color=13959381)",
        "(ColorScheme dbId=12index in tile list:7fillColor=15340821bevelLightColor=16276572bevelDarkColor=12517376outlineColor=4194304textColor=16777215textShadowColor=4194304disabledText_color=12517376)",
        "(ColorScheme dbId=13index in tile list:8fillColor=8966399bevelLightColor=11919871bevelDarkColor=5618687outlineColor=460707textColor=16777215textShadowColor=460707disabledText_color=5618687)",
        "(ColorScheme dbId=14index in tile list:10fillColor=25332bevelLightColor=2851071bevelDarkColor=19903outlineColor=91textColor=16777215textShadowColor=91disabledText_color=19903)",
        "(ColorScheme dbId=15index in tile list:14fillColor=4961037bevelLightColor=5490446bevelDarkColor=4431372outlineColor=16384textColor=16777215textShadowColor=16384disabledText_color=4431372)",
    };
    // Stops the test on a size mismatch, because the loop below indexes the table by the expected
    // count.
    ASSERT_EQ(D::DELUXE_COLOR_SCHEMES.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(D::DELUXE_COLOR_SCHEMES[i]->toString(), expected[i]) << i;
    // This scheme is not part of the table, and both its id and its tile index are -1.
    EXPECT_EQ(D::CS_TILE_ITEM_QUANTITY->toString(),
              "(ColorScheme dbId=-1index in tile list:-1fillColor=18871bevelLightColor=16245504bevelDarkColor=16230912outlineColor=16777215textColor=16777215textShadowColor=0disabledText_color=16230912)");
}

TEST(ColorScheme, KeysColoursByNameAndTheDisabledFallBack) {
    auto& s = *D::DELUXE_CLASSIC_ORANGE;
    EXPECT_EQ(s.TEXT_SHADOW_COLOR(), "TEXT_SHADOW_COLOR");
    EXPECT_EQ(s.getColorByName("TEXT_SHADOW_COLOR"), 0xFFFF00u);
    EXPECT_EQ(s.getColorByName(s.FILL_COLOR()), 0xFFCC00u);
    EXPECT_EQ(s.getColorByName(s.DISABLED_TEXT_COLOR()), 0xFF9900u);
    // Lookup goes by key and not by property name. An unknown name gives 0, which a caller cannot
    // tell from black.
    EXPECT_EQ(s.getColorByName("fillColor"), 0u);
    EXPECT_EQ(s.schemeIcon_color(), s.fillColor());
    // With the ninth argument left out, the disabled text colour falls back to the dark bevel,
    // here 3.
    EXPECT_EQ(ColorScheme(1, 1, 1, 2, 3, 4, 5, 6).disabledText_color(), 3u);
    // An explicit 0 is kept as black, so 0 does not count as "not given".
    EXPECT_EQ(ColorScheme(1, 1, 1, 2, 3, 4, 5, 6, 0).disabledText_color(), 0u);
    // CS_TILE_ITEM_QUANTITY has the id -1, but the lookup by id does not find it.
    EXPECT_EQ(D::schemeById(-1), nullptr);
}

TEST_F(StyleFixture, TheCatalogueNamesTheTable) {
    start();
    auto* c = colors().colorSchemes();
    EXPECT_EQ(c->CS_RED()->id(), 12);
    EXPECT_EQ(c->CS_RED_DARK()->id(), 7);
    // These compare pointers: the names must lead to the same scheme object, not to an equal copy.
    EXPECT_EQ(c->CS_COMPONENT_DEFAULT(), c->CS_YELLOW());
    EXPECT_EQ(c->STANDARD_COLOR_SCHEME_BUTTON(), c->CS_ORANGE_CLASSIC());
    EXPECT_EQ(c->DELUXE_COLOR_SCHEMES()[1], c->STANDARD_COLOR_SCHEME_BUTTON());
    EXPECT_EQ(c->CS_TILE_ITEM_QUANTITY()->id(), -1);
    EXPECT_EQ(c->COLOR_ITEM_CATEGORY_COUPONS(), 0xB0E6BAu);
    EXPECT_EQ(c->COLOR_CHOOSER_CONTENT(), 0x8C00CEu);
    EXPECT_EQ(c->STANDARD_COLOR_BLUE(), 0x000099u);
}

TEST_F(StyleFixture, SchemeChangesGoOutUnderTheServicesBusIdentifiers) {
    SchemeEvents heard, onStyler;
    // Added before start(), otherwise the two default announcements would be missed. Listeners use
    // the short name, while the event that arrives carries the type with the StyleService_ prefix.
    service->addEventListener("colorForegroundChange", heard.listener);
    service->addEventListener("colorBackgroundChange", heard.listener);
    start();  // the defaults are announced, background first
    EXPECT_EQ(heard.types, (std::vector<std::string>{"StyleService_colorBackgroundChange",
                                                     "StyleService_colorForegroundChange"}));
    EXPECT_EQ(heard.schemes, (std::vector<ColorSchemePtr>{D::DELUXE_CLASSIC_PURPLE, D::DELUXE_CLASSIC_ORANGE}));
    // Listening on the styler itself needs the concrete class, so the interface pointer is cast
    // down.
    auto* styler = dynamic_cast<ColorStyler*>(service->colorStyler());
    styler->addEventListener("colorForegroundChange", onStyler.listener);  // under its own identifier: hears none

    heard = {};
    // The background id comes first. No scheme has the id 99, so the event carries null, while id
    // 1 gives the classic orange as foreground.
    colors().setDockColorsOnLoad(99, 1);
    EXPECT_EQ(heard.schemes, (std::vector<ColorSchemePtr>{nullptr, D::DELUXE_CLASSIC_ORANGE}));
    // The getter does not pass on the null that was announced: it answers with the default
    // background.
    EXPECT_EQ(colors().backgroundScheme(), D::DELUXE_CLASSIC_PURPLE);  // the fall-back

    // Both schemes are set to values other than the defaults, so the cancel below can be told
    // apart from a return to the defaults.
    colors().setForegroundScheme(D::DELUXE_RED);
    colors().setBackgroundScheme(D::DELUXE_GREEN_MID);
    heard.types.clear();
    heard.schemes.clear();
    // A preview is announced like a change but leaves the stored scheme alone, as the next check
    // shows.
    colors().setForeGroundScreenPreview(D::DELUXE_BLUE_SKY);
    EXPECT_EQ(colors().foregroundScheme(), D::DELUXE_RED);
    // Listeners already show the preview, so cancelling announces the stored schemes again,
    // foreground first. The background is sent too, although only the foreground was previewed.
    colors().setConfirmColorChange(false);  // cancelled: both stored schemes again
    EXPECT_EQ(heard.types, (std::vector<std::string>{"StyleService_colorForegroundChange",
                                                     "StyleService_colorForegroundChange",
                                                     "StyleService_colorBackgroundChange"}));
    EXPECT_EQ(heard.schemes,
              (std::vector<ColorSchemePtr>{D::DELUXE_BLUE_SKY, D::DELUXE_RED, D::DELUXE_GREEN_MID}));
    EXPECT_EQ(colors().foregroundScheme(), D::DELUXE_RED);

    colors().setBackGroundScreenPreview(D::DELUXE_ORANGE);
    colors().setForeGroundScreenPreview(D::DELUXE_YELLOW);
    // Listeners heard both schemes at preview time, so confirming only has to store them. The
    // count is taken here to show that no further event goes out.
    size_t before = heard.types.size();
    colors().setConfirmColorChange(true);
    EXPECT_EQ(heard.types.size(), before);  // confirmed silently
    EXPECT_EQ(colors().foregroundScheme(), D::DELUXE_YELLOW);
    EXPECT_EQ(colors().backgroundScheme(), D::DELUXE_ORANGE);
    // With no preview pending, a second confirm must keep the stored schemes and not replace them
    // with nothing.
    colors().setConfirmColorChange(true);  // previews were cleared
    EXPECT_EQ(colors().foregroundScheme(), D::DELUXE_YELLOW);
    EXPECT_TRUE(onStyler.types.empty());
    styler->removeEventListener("colorForegroundChange", onStyler.listener);
}

TEST_F(StyleFixture, ColorizeSkinPaintsThePartsItHasAndTracesTheOthers) {
    start();
    auto s = std::make_shared<display::Sprite>();
    auto fill = part("fill", 0, 0, 10, 10);
    // The colour transform of a display object also carries its alpha, so painting must not reset
    // a part that is half transparent.
    fill->setAlpha(0.5);
    s->addChild(fill);
    colors().colorizeSkin(*s, D::DELUXE_RED);
    EXPECT_EQ(fill->colorTransform().color(), D::DELUXE_RED->fillColor());
    // A multiplier of 0 removes the part's own red, so the result is the scheme's flat colour and
    // not a tint of the grey.
    EXPECT_DOUBLE_EQ(fill->colorTransform().redMultiplier, 0);
    EXPECT_DOUBLE_EQ(fill->alpha(), 0.5);
    // The full stop belongs to the text searched for, so the part name has to end the trace line's
    // sentence.
    for (const char* missing : {"bevelLight.", "bevelDark.", "outline."})
        EXPECT_TRUE(traces.contains(std::string("[styleService] ") + s->qualifiedClassName() + " does not have " +
                                    missing))
            << missing;
    EXPECT_FALSE(traces.contains("does not have fill."));

    // A Shape cannot hold children, so looking for parts fails; the styler traces the error and
    // returns normally.
    auto shape = part("plain", 0, 0, 4, 4);  // has no parts to ask for
    colors().colorizeSkin(*shape, D::DELUXE_RED);
    EXPECT_TRUE(traces.contains("StyleService :: ColorStyler :: colorizeSkin Error::   "));
    // Painting a single object looks for no parts, so the same shape works here.
    colors().colorizeObject(*shape, 0x123456);
    EXPECT_EQ(shape->colorTransform().color(), 0x123456u);
}

TEST_F(StyleFixture, ColorizedButtonGolden) {
    start();
    platform::screen::Display d(testsupport::displayOptions(420, 64));
    d.stage()->color = 0xF0F0F0;
    auto button = std::make_shared<display::Sprite>();
    auto holder = std::make_shared<display::Sprite>();
    // The skins and the label hang from this inner sprite and not from the button, so
    // colorizeButton() has to go through it to reach them.
    holder->setName("instance");
    button->addChild(holder);
    int i = 0;
    for (const char* name : ColorStyler::SKIN_NAMES) {
        auto s = skin(name);
        // Each skin is 96 wide with a gap of 6, so they start at 8, 110, 212 and 314, and the last
        // ends at 410 within the 420 wide stage.
        s->setX(8 + 102 * i++);
        s->setY(12);
        holder->addChild(s);
    }
    auto labelText = styler().newTextField(16, 0x000000, "center", 96, false);
    labelText->setName("labelText");
    labelText->setText("Play");
    labelText->setX(8);
    labelText->setY(20);
    holder->addChild(labelText);
    d.stage()->addChild(button);

    // The second scheme is for the disabled skin alone; the other skins use the first.
    colors().colorizeButton(*button, D::DELUXE_CLASSIC_ORANGE, D::DELUXE_BLUE_DARK);
    auto skinOver = std::dynamic_pointer_cast<display::Sprite>(holder->getChildByName("skinOver"));
    // The over state is lit up by filling it with the light bevel colour in place of the fill
    // colour.
    EXPECT_EQ(skinOver->getChildByName("fill")->colorTransform().color(), D::DELUXE_CLASSIC_ORANGE->bevelLightColor());
    auto skinDisabled = std::dynamic_pointer_cast<display::Sprite>(holder->getChildByName("skinDisabled"));
    // The disabled outline likewise takes the light bevel colour, here from the disabled scheme.
    EXPECT_EQ(skinDisabled->getChildByName("outline")->colorTransform().color(), D::DELUXE_BLUE_DARK->bevelLightColor());
    // One label serves all four skins: the last pass leaves the disabled text colour.
    EXPECT_EQ(labelText->textColor(), D::DELUXE_BLUE_DARK->disabledText_color());
    EXPECT_EQ(labelText->getTextFormat().font, "Pomarly Med");  // the given format keeps its font
    // A failed step only leaves a trace line, so this check is what proves that each part was
    // found.
    EXPECT_FALSE(traces.contains("Error::"));

    auto frame = d.captureFrame();
    ASSERT_TRUE(frame);
    EXPECT_TRUE(testsupport::matchesGolden(*frame, "services/styleService/golden/colorized_button.png", 24));

    // A button without its parts: every step traces and the rest still run.
    auto bare = std::make_shared<display::Sprite>();
    // The scheme for the disabled state is left out here, so the call also runs with its default.
    colors().colorizeButton(*bare, D::DELUXE_RED);
    for (const char* step : {"fill", "bevelLight", "bevelDark", "outline", "cellTextFormat"})
        EXPECT_TRUE(traces.contains(std::string("StyleService :: ColorStyler :: colorizeButton :: ") + step +
                                    " Error::   "))
            << step;
}
