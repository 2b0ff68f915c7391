#include "standAloneGames/Main.hpp"

#include "base/Report.hpp"
#include "gameBase/config/GameFrameworkConfig.hpp"
#include "platform/reflect/ClassRegistry.hpp"
#include "services/deviceDataService/IDeviceDataService.hpp"

namespace standAloneGames {

using platform::events::Event;
using platform::events::Listener;

Main::Main() {
    gameBase::config::GameFrameworkConfig::setStandAloneMode(true);
    loadedListener_ = Listener::bind(this, &Main::onGameBaseAssetsLoaded);
    notLoadedListener_ = Listener::bind(this, &Main::onGameNotLoaded);
}

// The game lets go before the framework it runs on: the core is the base
// view's, and the display list would keep the game alive past it.
Main::~Main() {
    stopListeningToLoader();
    appLoader_.reset();
    if (_game) {
        removeChild(_game);
        _game.reset();
    }
}

void Main::createArcade() {
    if (_core)
        if (auto device = _core->getInstanceByInterface<services::deviceDataService::IDeviceDataService>())
            device->setIsStandalone(true);
    loadGame("vozizid-oru", GAME_CLASS, LANDSCAPE, 1025);
}

void Main::loadGame(const std::string& gameName, const std::string& gameClass, const std::string& orientation,
                    int viewId) {
    if (_core)
        if (auto device = _core->getInstanceByInterface<services::deviceDataService::IDeviceDataService>())
            device->rotateView(orientation != PORTRAIT);
    _game = std::dynamic_pointer_cast<gameBase::GameBase>(platform::reflect::ClassRegistry::instance().create(gameClass));
    if (!_game) base::Report::TRACE_INFO(this, "(loadGame) the game's class is not compiled in:", gameClass);
    appLoader_ = std::make_shared<AppLoader>(_game, gameName, viewId, _core.get());
    appLoader_->addEventListener(AppLoader::GAME_BASE_ASSETS_LOADED, loadedListener_);
    appLoader_->addEventListener(AppLoader::ASSETS_NOT_LOADED, notLoadedListener_);
    appLoader_->addEventListener(AppLoader::GAME_CODE_MISSING, notLoadedListener_);
    appLoader_->loadSubApplication();
    if (_game) addChild(_game);
}

void Main::stopListeningToLoader() {
    if (!appLoader_) return;
    appLoader_->removeEventListener(AppLoader::GAME_BASE_ASSETS_LOADED, loadedListener_);
    appLoader_->removeEventListener(AppLoader::ASSETS_NOT_LOADED, notLoadedListener_);
    appLoader_->removeEventListener(AppLoader::GAME_CODE_MISSING, notLoadedListener_);
}

void Main::onGameBaseAssetsLoaded(Event&) {
    stopListeningToLoader();
    if (_pawBackground) _pawBackground->setVisible(false);
}

void Main::onGameNotLoaded(Event& event) {
    stopListeningToLoader();
    base::Report::TRACE_INFO(this, "(loadGame) the game could not start:", event.type());
}

}  // namespace standAloneGames
