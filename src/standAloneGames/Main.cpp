#include "standAloneGames/Main.hpp"

#include "base/Report.hpp"
#include "gameBase/config/GameFrameworkConfig.hpp"
#include "platform/loop/EventLoop.hpp"
#include "platform/reflect/ClassRegistry.hpp"
#include "platform/screen/Display.hpp"
#include "services/deviceDataService/IDeviceDataService.hpp"
#include "services/fontService/IFontService.hpp"

namespace standAloneGames {

using platform::events::Event;
using platform::events::Listener;

Main::Main() {
    gameBase::config::GameFrameworkConfig::setStandAloneMode(true);
    loadedListener_ = Listener::bind(this, &Main::onGameBaseAssetsLoaded);
    notLoadedListener_ = Listener::bind(this, &Main::onGameNotLoaded);
    codeMissingListener_ = Listener::bind(this, &Main::onGameCodeMissing);
    errorReportListener_ = Listener::bind(this, &Main::onErrorReport);
    // Nothing else acts on reports in the stand-alone app: each one that the
    // world client would act on (severities 1 to 3) is traced. Severities 4
    // and 5 are only logged, to the world server by the error service, which
    // the stand-alone app does not start.
    base::Report::addEventListener(base::ReportErrorEvent::TYPE_ERROR, errorReportListener_);
}

// The game lets go before the framework it runs on: the core is the base
// view's, and the display list would keep the game alive past it.
Main::~Main() {
    base::Report::removeEventListener(base::ReportErrorEvent::TYPE_ERROR, errorReportListener_);
    removeLoadFailedView();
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
    if (_game) _game->setPlaySeed(gameSeed_);
    appLoader_ = std::make_shared<AppLoader>(_game, gameName, viewId, _core.get());
    listenToLoader();
    appLoader_->loadSubApplication();
    // Above the background (which may come later, beneath everything), below
    // any message.
    if (_game)
        addChildAt(_game, _pawBackground && _pawBackground->parent() == this ? getChildIndex(_pawBackground.get()) + 1
                                                                            : 0);
    layoutToScreen();
}

void Main::listenToLoader() {
    if (!appLoader_) return;
    appLoader_->addEventListener(AppLoader::GAME_BASE_ASSETS_LOADED, loadedListener_);
    appLoader_->addEventListener(AppLoader::ASSETS_NOT_LOADED, notLoadedListener_);
    appLoader_->addEventListener(AppLoader::GAME_CODE_MISSING, codeMissingListener_);
}

void Main::stopListeningToLoader() {
    if (!appLoader_) return;
    appLoader_->removeEventListener(AppLoader::GAME_BASE_ASSETS_LOADED, loadedListener_);
    appLoader_->removeEventListener(AppLoader::ASSETS_NOT_LOADED, notLoadedListener_);
    appLoader_->removeEventListener(AppLoader::GAME_CODE_MISSING, codeMissingListener_);
}

void Main::onGameBaseAssetsLoaded(Event&) {
    stopListeningToLoader();
    hideBackground();
}

void Main::onGameNotLoaded(Event& event) {
    stopListeningToLoader();
    base::Report::TRACE_INFO(this, "(loadGame) the game could not start:", event.type());
}

// The game's asset map could not be loaded (no network, a server fault):
// the player sees why, and can try again, instead of an empty screen.
void Main::onGameCodeMissing(Event& event) {
    stopListeningToLoader();
    base::Report::TRACE_INFO(this, "(loadGame) the game could not start:", event.type());
    if (loadFailedView_) return;
    std::string font;
    if (_core)
        if (auto fonts = _core->getInstanceByInterface<services::fontService::IFontService>())
            if (auto list = fonts->fontsList()) font = list->POMARLY_MEDIUM();
    loadFailedView_ = std::make_shared<LoadFailedView>(font, [this] { retryLoadingGame(); });
    addChild(loadFailedView_);
    layoutToScreen();
}

void Main::retryLoadingGame() {
    if (!appLoader_) return;
    // The button's own handler is running: the view goes once it returns.
    if (loadFailedView_) {
        auto view = loadFailedView_;
        platform::loop::EventLoop::instance().post([view] {
            if (auto* parent = view->parent()) parent->removeChild(view);
        });
        loadFailedView_->setVisible(false);
        loadFailedView_.reset();
    }
    base::Report::TRACE_INFO(this, "(retryLoadingGame) loading the game's assets again");
    listenToLoader();
    appLoader_->loadSubApplication();
}

void Main::removeLoadFailedView() {
    if (!loadFailedView_) return;
    removeChild(loadFailedView_);
    loadFailedView_.reset();
}

// The game is laid out once, for the screen of the first layout; a window
// of another size shows it whole, at the same scale on both axes and
// centred, as the display fits the game's GPU layers (the background covers
// the rest).
void Main::layoutToScreen() {
    Main_mobile::layoutToScreen();
    if (!stage()) return;
    double w = stage()->stageWidth(), h = stage()->stageHeight();
    if (_game && contentWidth() > 0 && contentHeight() > 0) {
        const auto fit = platform::screen::Display::fitTransform(contentWidth(), contentHeight(), w, h);
        _game->setScale(fit.a);
        _game->setX(fit.tx);
        _game->setY(fit.ty);
    }
    if (loadFailedView_) loadFailedView_->layout(w, h);
}

void Main::onErrorReport(Event& event) {
    auto* report = dynamic_cast<base::ReportErrorEvent*>(&event);
    if (!report) return;
    const std::string& severity = report->severity();
    if (severity == base::Report::SEV_4_ERROR() || severity == base::Report::SEV_5_ERROR()) return;
    const auto& source = report->source();
    std::string from = source.text ? *source.text : source.qualifiedName;
    std::string line = "error report " + report->severity() + " from " + (from.empty() ? "(unknown)" : from) +
                       ": " + report->errorMessage();
    if (const auto& error = report->errorObject())
        line += " (error " + std::to_string(error->errorID()) + ": " + error->message() + ")";
    base::Report::TRACE_INFO(this, line);
}

}  // namespace standAloneGames
