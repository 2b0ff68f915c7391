#pragma once
#include <memory>
#include <string>

#include "core/interfaces/ICore.hpp"
#include "gameBase/GameBase.hpp"
#include "platform/events/EventDispatcher.hpp"
#include "platform/xml/XmlDocument.hpp"
#include "services/assetLoaderService/interfaces/IAssetLoaderObject.hpp"
#include "services/assetLoaderService/interfaces/IAssetLoaderService.hpp"

namespace standAloneGames {

// Loads the one game of the stand-alone app: its asset group first, then the
// game's start with the framework. Sends plain events.
class AppLoader : public platform::events::EventDispatcher {
public:
    static constexpr const char* QUALIFIED_NAME = "com.pomarly.standAloneGames::AppLoader";
    static constexpr const char* ASSETS_LOADED = "ASSETS_LOADED";
    static constexpr const char* GAME_BASE_ASSETS_LOADED = "GAME_BASE_ASSETS_LOADED";
    static constexpr const char* ASSETS_NOT_LOADED = "ASSETS_NOT_LOADED";
    static constexpr const char* GAME_CODE_MISSING = "GAME_CODE_MISSING";

    // game may be null: the group then loads and "ASSETS_NOT_LOADED" follows.
    AppLoader(std::shared_ptr<gameBase::GameBase> game, const std::string& gameName, int viewId,
              core::interfaces::ICore* core);
    ~AppLoader() override;
    std::string qualifiedClassName() const override { return QUALIFIED_NAME; }

    void loadSubApplication();
    // The asset map's "SubAppName" (the record's name when the map names
    // none); "" before the group exists.
    std::string viewName() const;

    const services::assetLoaderService::interfaces::IAssetLoaderObjectPtr& assetGroup() const { return group_; }

private:
    void onGroupLoaded(platform::events::Event& event);
    void onGroupNotLoaded(platform::events::Event& event);
    void onGameInited(platform::events::Event& event);
    void listenToGroup(bool on);
    void initializeGame();

    core::interfaces::ICore* core_;
    std::shared_ptr<services::assetLoaderService::interfaces::IAssetLoaderService> assetLoader_;
    services::assetLoaderService::interfaces::IAssetLoaderObjectPtr group_;
    std::shared_ptr<gameBase::GameBase> game_;
    int viewId_;
    std::unique_ptr<platform::xml::XmlDocument> record_;
    platform::events::Listener groupLoaded_;
    platform::events::Listener groupNotLoaded_;
    platform::events::Listener gameInited_;
    bool listeningToGroup_ = false;
};

}  // namespace standAloneGames
