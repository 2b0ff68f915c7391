#pragma once
#include <memory>
#include <optional>
#include <string>

#include "platform/base/Value.hpp"
#include "standAloneGames/Main_mobile.hpp"

namespace standAloneGames {

// The world client's entry view. It reads the framework's own library (the
// boxes' and the view service's art, which joins the application's class
// space) and shows its paw gradient while the framework starts with the
// world's content lists (ServiceListForInWorld) and the page parameters it
// was made with. The view service then opens the first view; the temporary
// background goes once a view has loaded. Games inside the world get the
// in-world access point.
class MainInWorld : public Main_mobile {
public:
    static constexpr const char* QUALIFIED_NAME = "com.pomarly::MainInWorld";
    // The framework's library, under the application folder.
    static constexpr const char* FRAMEWORK_LIBRARY = "in-world-framework.alib";
    static constexpr const char* FRAMEWORK_BACKGROUND = "BG_Gradient";

    // The page parameters: a plain object of texts ("userName", "token",
    // "key", "initialViewToLoad", "isAdBlockerEnabled", "v"), or undefined.
    explicit MainInWorld(platform::base::Value pageParameters = {});
    ~MainInWorld() override;
    std::string qualifiedClassName() const override { return QUALIFIED_NAME; }

    bool backgroundHidden() const { return backgroundHidden_; }
    // The play seed of the games the world starts (for repeatable runs);
    // none: they seed themselves.
    void setGameSeed(std::optional<uint64_t> seed);

protected:
    ServiceListForBootstrap getServiceList() override;
    platform::base::Value pageParameters() const override { return pageParameters_; }
    std::string backgroundLibrary() const override { return FRAMEWORK_LIBRARY; }
    std::string backgroundSymbol() const override { return FRAMEWORK_BACKGROUND; }
    bool backgroundJoinsApplication() const override { return true; }
    void backgroundLibraryDone(bool loaded) override;
    void startFramework() override;
    void createArcade() override;

private:
    void onViewLoaded(platform::events::Event& event);
    void unloadViews();

    platform::base::Value pageParameters_;
    bool libraryDone_ = false;
    bool resized_ = false;
    bool started_ = false;
    bool backgroundHidden_ = false;
    platform::events::Listener viewLoadedListener_;
    bool listeningToViews_ = false;
};

}  // namespace standAloneGames
