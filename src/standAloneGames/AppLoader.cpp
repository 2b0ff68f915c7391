/*
 * Loads the asset group of one game and starts the game when the group is ready.
 * loadSubApplication() creates the group and listens to it; onGroupLoaded() hands it to the game
 * and runs the game's initialization. The game's own event then leads to GAME_BASE_ASSETS_LOADED.
 * Results reach the owner only as events dispatched by this loader.
 */
#include "standAloneGames/AppLoader.hpp"

#include "base/Report.hpp"
#include "services/assetLoaderService/events/AssetLoaderEvent.hpp"

namespace standAloneGames {

using base::Report;
using platform::events::Event;
using platform::events::Listener;
using services::assetLoaderService::events::AssetLoaderEvent;

AppLoader::AppLoader(std::shared_ptr<gameBase::GameBase> game, const std::string& gameName, int viewId,
                     core::interfaces::ICore* core)
    : core_(core), game_(std::move(game)), viewId_(viewId) {
    // The sub-application record of the game: its view id and name.
    record_ = platform::xml::XmlDocument::parse("<subApplication id=\"" + std::to_string(viewId) + "\" name=\"" +
                                                gameName + "\" orientation=\"portrait\"/>");
    if (core_) assetLoader_ = core_->getInstanceByInterface<services::assetLoaderService::interfaces::IAssetLoaderService>();
    // The listeners are kept as members because removal has to name the same listener that was
    // added.
    groupLoaded_ = Listener::bind(this, &AppLoader::onGroupLoaded);
    groupNotLoaded_ = Listener::bind(this, &AppLoader::onGroupNotLoaded);
    gameInited_ = Listener::bind(this, &AppLoader::onGameInited);
}

// The game is shared and may outlive the loader, so listeners bound to this object must be removed
// here.
AppLoader::~AppLoader() {
    listenToGroup(false);
    if (game_) game_->removeEventListener(gameBase::GameBase::GAME_BASE_ASSETS_LOADED_AND_GAME_INITED, gameInited_);
}

void AppLoader::listenToGroup(bool on) {
    // The flag makes repeated calls harmless: one registration at most, and no removal without
    // one.
    if (!group_ || on == listeningToGroup_) return;
    listeningToGroup_ = on;
    if (on) {
        group_->addEventListener(AssetLoaderEvent::ALS_ASSET_GROUP_LOADED, groupLoaded_);
        group_->addEventListener(AssetLoaderEvent::ALS_ASSET_GROUP_NOT_LOADED, groupNotLoaded_);
    } else {
        group_->removeEventListener(AssetLoaderEvent::ALS_ASSET_GROUP_LOADED, groupLoaded_);
        group_->removeEventListener(AssetLoaderEvent::ALS_ASSET_GROUP_NOT_LOADED, groupNotLoaded_);
    }
}

void AppLoader::loadSubApplication() {
    if (!assetLoader_) {
        Report::TRACE_INFO(this, "(loadSubApplication) no asset loader service: the game cannot load");
        dispatchEvent(std::make_shared<Event>(GAME_CODE_MISSING));
        return;
    }
    // The group is made once; a further call loads the same one again.
    if (!group_) group_ = assetLoader_->createAssetLoaderObject(static_cast<uint32_t>(viewId_), record_->root());
    // Listening starts before loadAssets(), or a result reported during that call would be missed.
    listenToGroup(true);
    group_->loadAssets();
}

void AppLoader::onGroupLoaded(Event&) {
    if (!game_) {
        std::string name(record_->root().attribute("name").value_or(""));
        Report::TRACE_INFO(this, Report::SEV_4_ERROR(),
                           "Failed to find the code for " + name + ", it may not be included in the package");
        dispatchEvent(std::make_shared<Event>(ASSETS_NOT_LOADED));
        return;
    }
    // Removed before the game starts, so another loaded event from the group cannot initialize it
    // twice.
    listenToGroup(false);
    initializeGame();
    // Sent after initializeGame(), so a game that finishes within init() has
    // GAME_BASE_ASSETS_LOADED go out first.
    dispatchEvent(std::make_shared<Event>(ASSETS_LOADED));
}

void AppLoader::onGroupNotLoaded(Event&) {
    listenToGroup(false);
    Report::TRACE_INFO(this, Report::SEV_5_ERROR(),
                       "AssetMap Not Found for view or failed to reload png files while waking" +
                           std::to_string(viewId_) + ".");
    dispatchEvent(std::make_shared<Event>(GAME_CODE_MISSING));
}

// The order matters: the listener comes first to catch an event sent during initialization, and
// the properties and assets are set before coreInit() and init() run. group_ must exist, as
// viewName() reads from it.
void AppLoader::initializeGame() {
    game_->addEventListener(gameBase::GameBase::GAME_BASE_ASSETS_LOADED_AND_GAME_INITED, gameInited_);
    game_->setBaseProperties(core_, viewName(), viewId_, core::interfaces::ReadyCallback([](const std::string&) {}));
    game_->setSubApplicationAssets(group_);
    game_->coreInit();
    game_->init();
    std::string version = game_->subApplicationVersion();
    Report::TRACE_INFO(this, game_->subApplicationName() + " version=" + (version.empty() ? "undefined" : version));
}

void AppLoader::onGameInited(Event&) {
    game_->removeEventListener(gameBase::GameBase::GAME_BASE_ASSETS_LOADED_AND_GAME_INITED, gameInited_);
    dispatchEvent(std::make_shared<Event>(GAME_BASE_ASSETS_LOADED));
}

// The name comes from the group's asset map, not from the record built in the constructor; it is
// empty without a group or that property.
std::string AppLoader::viewName() const {
    if (!group_) return "";
    return group_->getAssetMapProperty("SubAppName").value_or("");
}

}  // namespace standAloneGames
