/*
 * Registers the game's atlases, bitmap fonts and sounds with the base resource store, and hands
 * out textures by atlas and name. init must run before look-ups can find these entries. cleanup is
 * the counterpart: it empties the object pools first and then lets the base class release the
 * store itself.
 */
#include "subApplications/vozizidOru/resource/Assets.hpp"

#include "subApplications/vozizidOru/characterBaseObjects/Factory.hpp"
#include "subApplications/vozizidOru/gameObjects/NodeAnimation.hpp"
#include "subApplications/vozizidOru/gameObjects/view/Pool.hpp"

namespace subApplications::vozizidOru::resource {

namespace {
// The game's own sounds and the character's lines; the last two atmosphere
// sounds are not in the asset map and stay empty.
const char* const kSounds[] = {
    "beep", "boil1", "boil2", "bonusForm", "bonusUse", "click1", "click2", "combo", "endLevel", "explode",
    "hintSnd", "hum", "marble", "outOfMoves", "pop1", "pop2", "pop3", "quickBuzz", "unstableForm", "unstableUse",
    "pomarly_activate_loop3", "idle_nosmudge", "01Tumlet_sm_sound", "02Tumlet_sound", "03Tumlet_sound",
    "04Tumlet_sound", "05Tumlet_sound", "06Tumlet_sound", "07Tumlet_sound", "08Tumlet_sound", "09Tumlet_sound",
    "10Tumlet_sound", "11Tumlet_sound", "12Tumlet_sound", "13Tumlet_sound", "14Tumlet_sound", "15Tumlet_sound",
    "16Tumlet_sm_sound", "03Tumlet_sm_sound"};
}  // namespace

// The cast gives null when the current store is of another type or when there is none, so callers
// must check the result before using it.
Assets* Assets::getInstance() { return dynamic_cast<Assets*>(Resource::getInstance()); }

void Assets::init(const std::shared_ptr<services::assetLoaderService::interfaces::IAssetLoaderObject>&) {
    // The order of these calls matters, since look-ups search the atlases in the order they were
    // added. Moving a line can change which atlas answers for a texture name that occurs in more
    // than one.
    addTextureAtlasToMap(GAME_TEXTURE_ATLAS_NAME, "game.xml", "game");
    addTextureAtlasToMap("flask", "flask.xml", "flask");
    addTextureAtlasToMap("explosion", "explosion.xml", "explosion");
    addTextureAtlasToMap("tumlet", "tumlet.xml", "tumlet");
    addTextureAtlasToMap("molecules", "molecules.xml", "molecules");
    addTextureAtlasToMap("levelBoard", "levelBoard.xml", "levelBoard");
    addTextureAtlasToMap("UI", "UI.xml", "UI.png");
    registerBitmapFont("font", "font.xml", "font.png");
    registerBitmapFont("pomarlyFontRY", "pomarlyFont44RY.xml", "pomarlyFont44RY");
    registerBitmapFont("comicSansMS", "comicSansMS48.xml", "comicSansMS48");
    for (const char* s : kSounds) addSoundtoMap(s);
}

platform::gpu::TexturePtr Assets::getTextureFromAtlas(const std::string& atlasName, const std::string& textureName,
                                                      double scaleModifier) const {
    return getTextureFromMapByName(atlasName, textureName, scaleModifier);
}

void Assets::cleanup() {
    // The pools go before the base store because their parts use its textures. Were a pool left
    // filled, a later game could be handed parts whose textures have already been released.
    characterBaseObjects::Factory::emptyPool();
    gameObjects::NodeAnimation::cleanupPool();
    gameObjects::view::Pool::cleanup();
    Resource::cleanup();
}

}  // namespace subApplications::vozizidOru::resource
