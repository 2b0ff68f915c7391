/*
 * Checks the scenery around the board: flask, explosion, jar, background, character and
 * end-of-level board. The fixture registers small made-up textures and sprite descriptions, and
 * the expected frame counts and sizes follow from the numbers given there. Most tests put an
 * object on the stage, step it with frame() and read its children, since several of these objects
 * play or keep content only while on the stage. The chooser test needs no scene, and the button
 * test builds a display of its own to send real pointer input.
 */
#include <gtest/gtest.h>

#include "gameBase/assets/SoundScheduler.hpp"
#include "platform/anim/Juggler.hpp"
#include "platform/base/Trace.hpp"
#include "platform/gpu/Button.hpp"
#include "platform/screen/InputRouter.hpp"
#include "platform/testing/ManualClock.hpp"
#include "platform/gpu/TextField.hpp"
#include "subApplications/vozizidOru/characterBaseObjects/Factory.hpp"
#include "subApplications/vozizidOru/gameObjects/gameView/Background.hpp"
#include "subApplications/vozizidOru/gameObjects/gameView/Explosion.hpp"
#include "subApplications/vozizidOru/gameObjects/gameView/Flask.hpp"
#include "subApplications/vozizidOru/gameObjects/gameView/Jar.hpp"
#include "subApplications/vozizidOru/gameObjects/gameView/LevelBoard.hpp"
#include "subApplications/vozizidOru/gameObjects/gameView/TumletCharacter.hpp"
#include "support/GpuScene.hpp"
#include "support/LabAssets.hpp"

using namespace subApplications::vozizidOru;
using namespace subApplications::vozizidOru::gameObjects::gameView;
using namespace platform;

namespace {

// Describes one image with a single matrix at frame 0, moved n to the right and otherwise
// unscaled.
std::string frames(const char* texture, int n) {
    return std::string("<image texture=\"") + texture + "\"><matrix frame=\"0\" a=\"1\" b=\"0\" c=\"0\" d=\"1\" tx=\"" +
           std::to_string(n) + "\" ty=\"0\"/></image>";
}

// Builds one sprite for every name the character knows, each with a child called head that is
// shifted by the sprite's position in the list. Entries 0 and 18 get 71 frames and the others 20.
// The speech test depends on that 20, as it counts frames up to the return to idle.
std::string characterFile() {
    std::string s = "<sprites>";
    auto& names = TumletCharacter::animationNames();
    for (size_t i = 0; i < names.size(); ++i) {
        int total = i == 0 || i == 18 ? 71 : 20;
        s += "<sprite id=\"tumlet." + names[i] + "\" totalFrames=\"" + std::to_string(total) + "\">" +
             "<sprite id=\"head\">" + frames("tumletHead", int(i)) + "</sprite></sprite>";
    }
    return s + "</sprites>";
}

class LabSceneTest : public ::testing::Test {
protected:
    // The sound scheduler is reset first so that nothing queued by an earlier test is carried
    // over. The totalFrames values below matter to the tests: the explosion's 65, for example, is
    // the length its test steps through.
    LabSceneTest() {
        gameBase::assets::SoundScheduler::resetForTests();
        assets.addAtlas("game", {{"backGlass", 120, 280, 0xFF335577},
                                 {"frontGlass", 120, 270, 0x40FFFFFF},
                                 {"flaskMask", 100, 240, 0xFFFFFFFF},
                                 {"liquid", 100, 50, 0xFF22CC22},
                                 {"level1000", 100, 9, 0xFF00FF00},
                                 {"tumletHead", 40, 40, 0xFFFFCC99},
                                 {"puff", 30, 30, 0xFFFF8800},
                                 {"bubble", 6, 6, 0xFFFFFFFF},
                                 {"board", 300, 200, 0xFF884400},
                                 {"yellowMolecule", 20, 20, 0xFFFFFF00}});
        assets.addXml("flask-liquid-animation-1.xml",
                      "<sprite id=\"liquid-animation-1\" totalFrames=\"7\"><image texture=\"level1000\"/></sprite>");
        assets.addXml("flask-glowing-liquid.xml",
                      "<sprite id=\"glowingLiquid\" totalFrames=\"20\"><image texture=\"liquid\"/></sprite>");
        assets.addXml("explosionSprite.xml",
                      "<sprite id=\"explosion\" totalFrames=\"65\"><image texture=\"puff\"/></sprite>");
        // Only jar 1 gets a description, which lets the jar test also try a number that has none.
        assets.addXml("jarSprite1.xml", "<sprite id=\"jar-1\" totalFrames=\"100\"><image texture=\"bubble\"/></sprite>");
        assets.addXml(TumletCharacter::ASSET, characterFile());
        assets.addXml("levelBoardSprite.xml", R"(<sprite id="endLevelBoard" totalFrames="1"><image texture="board"/>
            <textField id="level_txt" width="580" height="62" font="pomarlyFontRY" fontSize="44"><text>Level 1 Complete</text></textField>
            <textField id="bonusLabel_txt"><text>Level Bonus</text></textField>
            <textField id="bonus_txt"><text>88888</text></textField></sprite>)");
        std::string molecules = "<sprites>";
        // Molecules end at 21, so a level above that has no picture of its own.
        for (int i = 1; i <= 21; ++i)
            molecules += "<sprite id=\"molecule" + std::to_string(i) + "\" totalFrames=\"1\"><image texture=\"yellowMolecule\"/></sprite>";
        assets.addXml("levelMoleculesCollection.xml", molecules + "</sprites>");
    }
    // Taking the objects off the stage comes first, while the textures still exist; the shared
    // pool and juggler are emptied after it, so that parts released on leaving are dropped too.
    ~LabSceneTest() override {
        stage->removeChildren();
        characterBaseObjects::Factory::emptyPool();
        anim::defaultJuggler().purge();
    }
    // Each step is 1/24 second, enter-frame listeners before the juggler, so frame(12) is half a
    // second.
    void frame(int n = 1) {
        for (int i = 0; i < n; ++i) {
            display::DisplayObject::broadcastEnterFrame();
            anim::defaultJuggler().advanceTime(1 / 24.0);
        }
    }
    testsupport::LabAssets assets;
    std::shared_ptr<display::Stage> stage = std::make_shared<display::Stage>(800, 600);
};

}  // namespace

TEST_F(LabSceneTest, FlaskStagesAndGlow) {
    auto flask = std::make_shared<Flask>();
    stage->addChild(flask);
    EXPECT_EQ(Flask::instance, flask.get());
    struct Case {
        double t;
        int stage;
        // One flask runs through all cases in order, so the level also has to fall correctly, from
        // 1.2 to 0.02. The surface first appears at 0.12 and is gone again at 1.2, while the glow
        // shows at both 1 and 1.2.
        bool glow;
    } cases[] = {{0.11, 0, false}, {0.12, 1, false}, {0.3, 2, false}, {1, 4, true}, {1.2, 0, true}, {0.02, 0, false}};
    for (auto& c : cases) {
        flask->fillLiquid(c.t);
        frame(12);
        EXPECT_EQ(flask->surfaceStage(), c.stage) << c.t;
        EXPECT_EQ(flask->glowShown(), c.glow) << c.t;
        // The liquid never sinks below 0.03 of its height, and its lower edge stays at 261. For
        // 0.3 the height is 72 and y is 189; for 0.02 the limit applies, giving 7.2 and 253.8.
        double f = std::max(0.03, c.t);
        EXPECT_NEAR(flask->liquid()->height(), 240 * f, 1e-6) << c.t;
        EXPECT_NEAR(flask->liquid()->y(), 261 - 240 * f, 1e-6) << c.t;
    }
    // Stage 1 again: the same surface as before, following the liquid.
    flask->fillLiquid(0.2);
    auto* first = flask->surface();
    ASSERT_NE(first, nullptr);
    // Liquid and surface share one mask object, so both are cut to the same shape.
    EXPECT_EQ(flask->liquid()->mask().get(), first->mask().get());
    frame(12);
    EXPECT_NEAR(first->y(), flask->liquid()->y() - 7, 1e-6);
    EXPECT_TRUE(first->isAnimating());
    // Emptying and refilling with no frame between must bring back the same surface object rather
    // than a second one.
    flask->fillLiquid(0);
    flask->fillLiquid(0.2);
    EXPECT_EQ(flask->surface(), first);
}

TEST_F(LabSceneTest, ExplosionPlays65FramesAndTakesItselfAway) {
    auto explosion = std::make_shared<Explosion>();
    explosion->play();  // off the stage: nothing
    EXPECT_EQ(explosion->numChildren(), 0);
    stage->addChild(explosion);
    for (int round = 0; round < 2; ++round) {
        // The same object is played twice. Without going back to the first frame, the second round
        // could not begin at frame 0 as asserted below.
        explosion->resetToFirstFrame();
        explosion->play();
        EXPECT_EQ(explosion->numChildren(), 2);
        auto first = std::dynamic_pointer_cast<characterBaseObjects::ChildSprite>(explosion->getChildAt(0));
        EXPECT_EQ(first->transformObject()->currentFrame(), 0) << round;
        EXPECT_DOUBLE_EQ(explosion->getChildAt(1)->transformationMatrix().a, -0.802703857421875);
        // After 64 frames both children are still there, and the 65th removes them and ends the
        // playing state.
        frame(64);
        EXPECT_EQ(explosion->numChildren(), 2);
        frame(1);
        EXPECT_EQ(explosion->numChildren(), 0) << round;
        EXPECT_FALSE(explosion->isPlaying());
    }
    explosion->play();
    // stop() has to clear the children at once, without waiting for a frame.
    explosion->stop();
    EXPECT_EQ(explosion->numChildren(), 0);
}

TEST_F(LabSceneTest, JarAnimatesOnTheStageAndEmptiesWhenItLeaves) {
    auto jar = std::make_shared<Jar>(1);
    auto content = std::dynamic_pointer_cast<characterBaseObjects::ChildSprite>(jar->getChildAt(0));
    stage->addChild(jar);
    EXPECT_TRUE(content->isAnimating());
    frame(3);
    EXPECT_EQ(content->transformObject()->currentFrame(), 3);
    // Leaving the stage empties the jar for good: adding it again does not rebuild the content.
    // The test's own pointer keeps the old content alive meanwhile.
    stage->removeChild(jar);
    EXPECT_EQ(jar->numChildren(), 0);
    stage->addChild(jar);
    EXPECT_EQ(jar->numChildren(), 0);
    EXPECT_EQ(std::make_shared<Jar>(3)->numChildren(), 0);
}

TEST_F(LabSceneTest, BackgroundPlacesItsThirdPictureInTheCorner) {
    assets.addPicture("backgroundExportImage1", 400, 497, 0xFF000001);
    assets.addPicture("backgroundExportImage2", 400, 497, 0xFF000002);
    assets.addPicture("backgroundExportImage3", 100, 120, 0xFF000003);
    // The third picture is set against the lower right corner: 900 - 100 = 800 and 582 - 120 =
    // 462. The other two stand side by side, 400 apart, and come later in the child order, so they
    // are drawn over it.
    Background bg(900, 582);
    ASSERT_EQ(bg.numChildren(), 3);
    EXPECT_DOUBLE_EQ(bg.getChildAt(0)->x(), 800);  // picture 3 lowest
    EXPECT_DOUBLE_EQ(bg.getChildAt(0)->y(), 462);
    EXPECT_DOUBLE_EQ(bg.getChildAt(1)->x(), 400);
    EXPECT_DOUBLE_EQ(bg.getChildAt(2)->x(), 0);
}

// The choosers are static and take their deciding number as an argument, so each limit can be
// tested on both sides. Limits belong to the upper choice: for "UA", 50 gives none and 49 gives
// 07Tumlet. Without "UA" or "BA" the second argument comes first: 3 gives 04Tumlet even at 99,
// while 2 still divides at 50 and 30.
TEST(TumletChoosers, ThresholdsOfEveryOccasion) {
    struct Case {
        std::string got, want;
    } cases[] = {
        {TumletCharacter::validFor("UA", 0, 50), "none"},  {TumletCharacter::validFor("UA", 0, 49), "07Tumlet"},
        {TumletCharacter::validFor("UA", 0, 19), "13Tumlet"}, {TumletCharacter::validFor("BA", 0, 80), "02Tumlet"},
        {TumletCharacter::validFor("BA", 0, 40), "09Tumlet"}, {TumletCharacter::validFor("BA", 0, 39), "08Tumlet"},
        {TumletCharacter::validFor("", 4, 0), "02Tumlet"},   {TumletCharacter::validFor("", 3, 99), "04Tumlet"},
        {TumletCharacter::validFor("", 2, 50), "none"},      {TumletCharacter::validFor("", 2, 30), "10Tumlet"},
        {TumletCharacter::validFor("", 2, 29), "12Tumlet"},  {TumletCharacter::validFor("", 1, 7), "10Tumlet"},
        {TumletCharacter::validFor("", 1, 6), "12Tumlet"},   {TumletCharacter::validFor("", 0, 20), "none"},
        {TumletCharacter::invalidFor(90), "05Tumlet"},       {TumletCharacter::invalidFor(50), "15Tumlet"},
        {TumletCharacter::invalidFor(49), "14Tumlet"},       {TumletCharacter::timeAlmostUpFor(50), "11Tumlet"},
        {TumletCharacter::timeAlmostUpFor(49), "none"},      {TumletCharacter::noMovesLeftFor(70), "05Tumlet"},
        {TumletCharacter::noMovesLeftFor(69), "03Tumlet"},   {TumletCharacter::gameOverFor(66), "16Tumlet_sm"},
        {TumletCharacter::gameOverFor(33), "03Tumlet_sm"},   {TumletCharacter::gameOverFor(32), "01Tumlet_sm"},
    };
    for (auto& c : cases) EXPECT_EQ(c.got, c.want);
}

TEST_F(LabSceneTest, CharacterSpeechesSoundAtTheirSeventhFrameAndReturnToIdle) {
    auto ch = std::make_shared<TumletCharacter>();
    stage->addChild(ch);
    auto container = ch->container();
    ASSERT_TRUE(container);
    EXPECT_TRUE(container->isAnimating());
    // Sounds are observed through the trace: the sink collects the entries, and count() tells how
    // many contain the given text.
    base::CapturingTraceSink sink;
    ch->playSpeech("02Tumlet");
    frame(3);
    ch->playSpeech("04Tumlet");  // replaces the first before its line
    // The count starts anew with the second speech. The three frames already played do not help
    // it, so six more stay silent and the seventh brings the line.
    frame(6);
    EXPECT_EQ(sink.count("04Tumlet_sound"), 0u);
    frame(1);
    EXPECT_EQ(sink.count("04Tumlet_sound"), 1u);
    EXPECT_EQ(sink.count("02Tumlet_sound"), 0u);
    EXPECT_EQ(container->name(), "tumlet.04Tumlet");
    frame(13);  // frames 8..19 shown, then the end callback
    EXPECT_EQ(container->name(), "tumlet.idle_nosmudge");

    ch->smudge();
    EXPECT_EQ(container->name(), "tumlet.idle_smudge");
    // A speech ending in _sm keeps the smudge, so the character returns to the smudged idle. The
    // next one, 11Tumlet, has no such ending and clears the state as soon as it starts.
    ch->playSpeech("16Tumlet_sm");
    frame(21);
    EXPECT_EQ(container->name(), "tumlet.idle_smudge");
    ch->playSpeech("11Tumlet");
    EXPECT_FALSE(ch->smudged());
    ch->playSpeech("none");  // keeps the running speech, no line
    // Drops the earlier sounds, so the count below covers only what follows. The 21 frames pass
    // the seventh frame of 11Tumlet, whose line must stay silent after "none".
    sink.clear();
    frame(21);
    EXPECT_EQ(sink.count("_sound"), 0u);
    EXPECT_EQ(container->name(), "tumlet.idle_nosmudge");
    ch->idleCleanAgain();
    EXPECT_EQ(container->name(), "tumlet.idle_nosmudge");
}

TEST_F(LabSceneTest, CharacterReusesReleasedPartsAndEmptiesOffTheStage) {
    auto ch = std::make_shared<TumletCharacter>();
    stage->addChild(ch);
    // Holding this pointer keeps the old head alive, so the equality below means the very same
    // object and not a new one at a freed address.
    auto head = ch->container()->getChildByName("head");
    ch->playSpeech("05Tumlet");
    EXPECT_EQ(ch->container()->getChildByName("head"), head) << "taken back from the pool";
    stage->removeChild(ch);
    EXPECT_EQ(ch->numChildren(), 0);
    // Off the stage a speech must not build parts, as the character has just given them up.
    ch->playSpeech("06Tumlet");
    EXPECT_EQ(ch->numChildren(), 0);
}

TEST_F(LabSceneTest, LevelBoardShowsTextsBonusAndOneMolecule) {
    int credited = 0;
    // The callback adds 80 to the running total and returns 80, so the total tells how often the
    // board asked for the bonus.
    LevelBoard board([&] { return credited += 80, 80; }, nullptr);
    auto text = [&](const char* name) {
        auto c = std::dynamic_pointer_cast<characterBaseObjects::ChildSprite>(board.board());
        return std::dynamic_pointer_cast<gpu::TextField>(c->getChildByName(name))->text();
    };
    // The description's own text shows until displayData() is called, which proves that the 80
    // read later was written by it.
    EXPECT_EQ(text("bonus_txt"), "88888");
    struct Case {
        int level;
        const char* title;
        const char* molecule;
    } cases[] = {{1, "Level 1 Complete", "molecule1"}, {21, "Level 21 Complete", "molecule21"},
                 {22, "Level 22 Complete", "molecule21"}};
    for (auto& c : cases) {
        board.displayData(c.level, false);
        EXPECT_EQ(text("level_txt"), c.title);
        EXPECT_EQ(text("bonusLabel_txt"), "Level Bonus:");
        EXPECT_EQ(text("bonus_txt"), "80");
        ASSERT_TRUE(board.molecule());
        EXPECT_EQ(board.molecule()->name(), c.molecule);
        // The 20 wide picture is shown reduced by 1.545, about 12.94.
        EXPECT_DOUBLE_EQ(board.molecule()->getChildAt(0)->width(), 20 / 1.545);
        int molecules = 0;
        for (auto& ch : board.children()) molecules += ch == board.molecule();
        EXPECT_EQ(molecules, 1);
    }
    EXPECT_EQ(credited, 240) << "once per showing";
    // Level 0 has no molecule, and the one from the showing before must be gone.
    board.displayData(0);
    EXPECT_FALSE(board.molecule());
}

// The "NEXT LEVEL" button lies over the board's bottom-right cells: a tap as
// the board appears (meant for the atoms) must not start the next level.
// At each showing the button fades in and takes touches only once fully
// shown.
TEST_F(LabSceneTest, TheNextLevelButtonTakesTouchesOnlyOnceItHasAppeared) {
    platform::testing::ManualClock clock;
    screen::Display display(testsupport::displayOptions(800, 600));
    testsupport::GpuScene scene(display);
    // A plain filled picture of 200 by 54 serves as the button, so no button texture has to be
    // registered.
    auto makeButton = [] {
        return std::make_shared<gpu::Button>(gpu::Texture::fromBitmapData(
            std::make_shared<draw::BitmapData>(200, 54, true, 0xFFFFCC00u)));
    };
    int closed = 0;
    auto board = std::make_shared<LevelBoard>([] { return 0; }, [&] { ++closed; }, makeButton);
    scene.root().addChild(board);
    // Taps the middle of the button. Its bounds are in layer coordinates while the pointer works
    // in display coordinates, so the point goes through the layer's transform first.
    auto tapButton = [&] {
        auto b = board->button()->getBounds(display.layers().front().get());
        auto p = display.layerTransform(*display.layers().front()).transformPoint({b.x + b.width / 2, b.y + b.height / 2});
        display.input().pointerDown(p.x, p.y);
        display.input().pointerUp(p.x, p.y);
    };
    // The second round uses the same board, to show that every displayData() hides and disarms the
    // button again.
    for (int showing = 1; showing <= 2; ++showing) {
        SCOPED_TRACE(showing);
        board->displayData(showing);
        EXPECT_FALSE(board->buttonArmed());
        EXPECT_EQ(board->button()->alpha(), 0);
        tapButton();
        // BUTTON_ARM_TIME is in seconds, and at 24 frames a second this stops one frame short. The
        // tap there must still be ignored and the button not yet fully opaque; the next frame arms
        // it.
        frame(int(LevelBoard::BUTTON_ARM_TIME * 24) - 1);
        tapButton();
        EXPECT_EQ(closed, showing - 1) << "a tap before the button had appeared";
        EXPECT_LT(board->button()->alpha(), 1);
        frame(1);
        EXPECT_TRUE(board->buttonArmed());
        EXPECT_EQ(board->button()->alpha(), 1);
        // Exactly one more close per showing: the two early taps were dropped, not saved up for
        // this moment.
        tapButton();
        EXPECT_EQ(closed, showing);
    }
    board->cleanup();
}
