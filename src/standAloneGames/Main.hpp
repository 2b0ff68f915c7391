#pragma once
#include <memory>
#include <optional>
#include <string>

#include "gameBase/GameBase.hpp"
#include "standAloneGames/AppLoader.hpp"
#include "standAloneGames/LoadFailedView.hpp"
#include "standAloneGames/Main_mobile.hpp"

namespace standAloneGames {

// The stand-alone entry view: once the framework runs, it marks the app
// stand-alone, turns the view to landscape and loads the lab game. When the
// game's assets cannot be loaded it shows a plain message with a retry over
// its background. Every error report of the process is traced.
class Main : public Main_mobile {
public:
    static constexpr const char* QUALIFIED_NAME = "com.pomarly::Main";
    static constexpr const char* PORTRAIT = "PORTRAIT";
    static constexpr const char* LANDSCAPE = "LANDSCAPE";
    // The lab game's class, made through the compiled-in class registry.
    static constexpr const char* GAME_CLASS = "com.pomarly.subApplications.vozizidOru::VozizidOru";

    Main();
    ~Main() override;
    std::string qualifiedClassName() const override { return QUALIFIED_NAME; }

    const std::shared_ptr<gameBase::GameBase>& game() const { return _game; }
    // The play seed the game is given when it is made (for repeatable runs).
    void setGameSeed(std::optional<uint64_t> seed) { gameSeed_ = seed; }
    const std::shared_ptr<AppLoader>& appLoader() const { return appLoader_; }
    // The message shown while the game could not be loaded (null otherwise).
    const std::shared_ptr<LoadFailedView>& loadFailedView() const { return loadFailedView_; }
    // Loads the game's assets again (the message's button).
    void retryLoadingGame();

protected:
    void createArcade() override;
    void layoutToScreen() override;

private:
    void loadGame(const std::string& gameName, const std::string& gameClass, const std::string& orientation,
                  int viewId);
    void onGameBaseAssetsLoaded(platform::events::Event& event);
    void onGameNotLoaded(platform::events::Event& event);
    void onGameCodeMissing(platform::events::Event& event);
    void onErrorReport(platform::events::Event& event);
    void listenToLoader();
    void stopListeningToLoader();
    void removeLoadFailedView();

    std::shared_ptr<gameBase::GameBase> _game;
    std::optional<uint64_t> gameSeed_;
    std::shared_ptr<AppLoader> appLoader_;
    platform::events::Listener loadedListener_;
    platform::events::Listener notLoadedListener_;
    platform::events::Listener codeMissingListener_;
    platform::events::Listener errorReportListener_;
    std::shared_ptr<LoadFailedView> loadFailedView_;
};

}  // namespace standAloneGames
