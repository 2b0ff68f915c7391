#pragma once
#include <memory>
#include <string>

#include "gameBase/interfaces/IScreenProxy.hpp"
#include "platform/display/DisplayObject.hpp"
#include "platform/display/MovieClip.hpp"

namespace services::assetLoaderService::interfaces {
class IAssetLoaderObject;
}
namespace gameBase {
class ServiceAggregation;
}
namespace gameBase::views {
class ScreenView;
}

namespace gameBase::controllers {

using IAssetLoaderObjectPtr = std::shared_ptr<services::assetLoaderService::interfaces::IAssetLoaderObject>;

// The base of every screen controller: finds the screen's art once in an
// asset group, makes the view once and shows, hides, enables and destroys it.
class ScreenController : public platform::display::MovieClip, public virtual interfaces::IScreenProxy {
public:
    ScreenController();
    ~ScreenController() override;

    // Keeps the container (never owned), the access point (never owned) and
    // the asset group.
    virtual void initialize(const std::shared_ptr<platform::display::DisplayObjectContainer>& container,
                            ServiceAggregation* serviceAggregation, IAssetLoaderObjectPtr assetObject);
    // Finds the art, makes the view, then enables it, shows its buttons,
    // opacity 1, hands it the event, hides its message and adds it on top.
    void loadComponent(const platform::events::EventPtr& event = nullptr) override;
    // Takes the view out of the container; it is kept.
    void removeComponent() override;
    void setEnabled(bool value);
    void setButtonsVisible(bool value);
    // Clamped to 0…1.
    void setViewAlpha(double value);
    void destroy() override;

    const std::shared_ptr<views::ScreenView>& view() const { return view_; }
    const platform::display::DisplayObjectPtr& art() const { return art_; }
    ServiceAggregation* serviceAggregation() const { return serviceAggregation_; }

protected:
    // No view here; each screen makes its own.
    virtual std::shared_ptr<views::ScreenView> createView();
    virtual platform::display::DisplayObjectPtr getAssetFromMainSymbol();
    // The library of the art: the game's "assets".
    virtual std::string getJsonAssetName();
    // The art's symbol; none here.
    virtual std::string getMainSymbolAssetName();
    // Whether the access point's screen is wider than high.
    bool isLandscape() const;
    // The art as a container (what the views take), or null.
    std::shared_ptr<platform::display::DisplayObjectContainer> artContainer() const;

    std::weak_ptr<platform::display::DisplayObjectContainer> container_;
    ServiceAggregation* serviceAggregation_ = nullptr;
    IAssetLoaderObjectPtr assetObject_;
    platform::display::DisplayObjectPtr art_;
    std::shared_ptr<views::ScreenView> view_;
};

// The start menu: "splash" of the game's "assets"; removing it destroys the view.
class SplashScreenController : public ScreenController {
public:
    void removeComponent() override;

protected:
    std::shared_ptr<views::ScreenView> createView() override;
    std::string getMainSymbolAssetName() override;
};

// The instruction pages: "instructions" of the game's "assets"; removing them destroys the view.
class InstructionScreenController : public ScreenController {
public:
    void removeComponent() override;

protected:
    std::shared_ptr<views::ScreenView> createView() override;
    std::string getMainSymbolAssetName() override;
};

}  // namespace gameBase::controllers
