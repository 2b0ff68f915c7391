#pragma once
#include <functional>
#include <memory>

#include "gameBase/panels/PanelData.hpp"
#include "platform/display/DisplayObject.hpp"
#include "platform/events/Event.hpp"

namespace gameBase {
class ServiceAggregation;
}
namespace gameBase::componenets {
class Plate;
}

namespace gameBase::panels {

class PanelManager;

// One plate: comes in, stays and leaves as its data says, then calls back.
class PanelProxy : public platform::display::Sprite {
public:
    PanelProxy(PanelManager* layer, PanelDataPtr panelData, std::function<void()> callback);
    ~PanelProxy() override;
    // Builds the plate and starts its in and out behaviours.
    void start();
    void cleanup();
    void animateWithCustomTweens(const std::shared_ptr<componenets::Plate>& plate,
                                 const PanelData::TweenParams& paramsCenter, const PanelData::TweenParams& paramsOut);
    const std::shared_ptr<componenets::Plate>& plate() const { return plate_; }

private:
    void complete();
    void onPress(platform::events::Event&);
    int32_t centreX() const;
    int32_t centreY() const;
    double screenWidth() const;
    double screenHeight() const;

    PanelManager* layer_;
    PanelDataPtr data_;
    std::function<void()> callback_;
    std::function<void()> gameCompletion_;
    std::shared_ptr<componenets::Plate> plate_;
    ServiceAggregation* serviceAggregation_ = nullptr;
    platform::display::Stage* pressStage_ = nullptr;
    platform::events::Listener press_;
};

// The display layer of message plates; its children take no pointer input.
class PanelManager : public platform::display::Sprite {
public:
    // The access point gives the plates the screen's size.
    explicit PanelManager(ServiceAggregation* serviceAggregation);
    ServiceAggregation* serviceAggregation() const { return serviceAggregation_; }
    void addPanel(const PanelDataPtr& panelData, std::function<void()> callback);
    // Ends every plate without calling back.
    void cleanup();

private:
    ServiceAggregation* serviceAggregation_;  // never owns
};

}  // namespace gameBase::panels
