#pragma once
#include <memory>
#include <string>

#include "core/coreBootstrap/Bootstrap.hpp"
#include "platform/display/DisplayObject.hpp"
#include "platform/display/Shape.hpp"
#include "platform/library/Loader.hpp"
#include "standAloneGames/ServiceListForBootstrap.hpp"

namespace standAloneGames {

// The entry view of the app: the root of the window. It shows a temporary
// background, starts the framework with the stand-alone content lists on
// the window's first resize and, once every stage has ended, calls
// createArcade().
class Main_mobile : public platform::display::Sprite {
public:
    static constexpr const char* QUALIFIED_NAME = "com.pomarly::Main_mobile";
    // Where the temporary background's picture comes from: the game base's
    // own library, symbol "BG_Blue", read before the framework runs.
    static constexpr const char* BACKGROUND_SYMBOL = "BG_Blue";

    Main_mobile();
    ~Main_mobile() override;
    std::string qualifiedClassName() const override { return QUALIFIED_NAME; }

    // Builds the lists and starts the bootstrap.
    void initialize();

    const std::shared_ptr<core::Core>& core() const { return _core; }
    const std::shared_ptr<platform::display::Bitmap>& background() const { return _pawBackground; }
    const std::unique_ptr<core::coreBootstrap::Bootstrap>& bootstrap() const { return bootstrap_; }

protected:
    virtual ServiceListForBootstrap getServiceList() { return ServiceListForBootstrap(); }
    // The host page's parameters the bootstrap is given (none in the app).
    virtual platform::base::Value pageParameters() const { return {}; }
    // The library (under the application folder) and symbol of the
    // temporary background, and whether the library's classes join the
    // application's class space.
    virtual std::string backgroundLibrary() const;
    virtual std::string backgroundSymbol() const { return BACKGROUND_SYMBOL; }
    virtual bool backgroundJoinsApplication() const { return false; }
    // Once the background's library has been read (or could not be).
    virtual void backgroundLibraryDone(bool /*loaded*/) {}
    // At the window's first resize: starts the framework.
    virtual void startFramework() { initialize(); }
    // What to do once the framework runs.
    virtual void createArcade() {}
    // Fits what the entry view shows to the screen: at the first layout and
    // on every later resize of the window.
    virtual void layoutToScreen();
    // The screen's size at the first layout: the size the game is laid out
    // for (0 before).
    double contentWidth() const { return contentWidth_; }
    double contentHeight() const { return contentHeight_; }
    void onCoreLoaded(platform::events::Event& event);
    // Hides the temporary background for good (also when its picture is
    // still on its way).
    void hideBackground();

    std::shared_ptr<platform::display::Bitmap> _pawBackground;
    std::shared_ptr<core::Core> _core;

private:
    void onAddedToStage(platform::events::Event& event);
    void onFirstResize(platform::events::Event& event);
    void onResize(platform::events::Event& event);
    void loadBackground();
    void showBackground(const platform::base::Value& picture);
    void fitBackground();

    bool backgroundHidden_ = false;
    double contentWidth_ = 0;
    double contentHeight_ = 0;
    std::unique_ptr<core::coreBootstrap::Bootstrap> bootstrap_;
    std::shared_ptr<platform::library::Loader> backgroundLoader_;
    platform::events::Listener addedListener_;
    platform::events::Listener resizeListener_;
    platform::events::Listener laterResizeListener_;
    platform::events::Listener completeListener_;
    platform::events::Listener backgroundListener_;
    std::weak_ptr<platform::display::Stage> resizeSource_;  // never owns
    std::weak_ptr<platform::display::Stage> layoutSource_;  // never owns
};

}  // namespace standAloneGames
