#pragma once
#include <memory>
#include <string>

#include "gameBase/GameBase.hpp"
#include "standAloneGames/AppLoader.hpp"
#include "standAloneGames/Main_mobile.hpp"

namespace standAloneGames {

// The stand-alone entry view: once the framework runs, it marks the app
// stand-alone, turns the view to landscape and loads the lab game.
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
    const std::shared_ptr<AppLoader>& appLoader() const { return appLoader_; }

protected:
    void createArcade() override;

private:
    void loadGame(const std::string& gameName, const std::string& gameClass, const std::string& orientation,
                  int viewId);
    void onGameBaseAssetsLoaded(platform::events::Event& event);
    void onGameNotLoaded(platform::events::Event& event);
    void stopListeningToLoader();

    std::shared_ptr<gameBase::GameBase> _game;
    std::shared_ptr<AppLoader> appLoader_;
    platform::events::Listener loadedListener_;
    platform::events::Listener notLoadedListener_;
};

}  // namespace standAloneGames
