#pragma once
#include <memory>
#include <string>

#include "gameBase/GameBase.hpp"

namespace gameBase::interfaces {
class ITimerHandler;
}

namespace subApplications::vozizidOru {

class Startup;
namespace enum_ {
class StatusObject;
}
namespace resource {
class Assets;
}

// Tumlet's Lab on the game base: configures the game base in userInit,
// runs the scene in a GPU-drawn layer and answers the hooks for the start
// and the end of play and for the clean-up.
class VozizidOru : public gameBase::GameBase {
public:
    static constexpr const char* QUALIFIED_NAME = "com.pomarly.subApplications.vozizidOru::VozizidOru";
    static constexpr const char* VERSION = "1.0.0";

    VozizidOru();
    ~VozizidOru() override;
    // Registers the game's class (a game base) and its registry's slots
    // with the class registry, before it is sealed.
    static void registerPackage();

    void gameOverFromInfoBarHandler(platform::events::Event* evt = nullptr) override;
    void cleanupGpuLayer() override;
    void setTopBarValue(const std::string& componentId, const std::string& value);

    Startup* startup() const { return startup_.get(); }
    resource::Assets* gameAssets() const { return assets_.get(); }

protected:
    void userInit() override;
    void startGame() override;
    void cleanupGame() override;

private:
    // Builds the classic top bar; answers its height (0 without one).
    int createTopBar0();
    void onGameLost(platform::events::Event&);

    std::unique_ptr<Startup> startup_;
    std::unique_ptr<resource::Assets> assets_;
    std::unique_ptr<enum_::StatusObject> statusObject_;
    std::shared_ptr<gameBase::interfaces::ITimerHandler> timerLabel_;
    platform::events::Listener gameLost_;
    bool listening_ = false;
};

}  // namespace subApplications::vozizidOru
