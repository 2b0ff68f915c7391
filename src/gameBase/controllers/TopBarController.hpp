/*
 * Declares the controller that stands between a game and its top bar. The game makes labels with
 * the create methods and hands them on in a parameter object, or passes an XML node to get the
 * other kind of bar. After that, values go in by id, either through calls such as setValue() or
 * through the listener kept on the reward data. The two bars sit in separate members, so code that
 * touches a bar has to know which of the two it means.
 */
#pragma once
#include <memory>
#include <string>

#include "gameBase/controllers/ScreenController.hpp"
#include "gameBase/topBarComponent/BaseTopBarComponent.hpp"
#include "platform/xml/XmlDocument.hpp"

namespace gameBase::views {
// A forward declaration is enough here, since the class appears in this header just inside
// shared_ptr and as a reference to one. Code that calls into the bar includes its full header.
class TopBarView;
}

namespace gameBase::topBarComponent::customAssetComponents {
class BaseComponent;
class CustomAssetInfoBar;
}  // namespace gameBase::topBarComponent::customAssetComponents

namespace gameBase::controllers {

// The one facade of both top bars: makes labels, builds the classic or the
// XML-described bar and routes the reward data's values into their fields.
class TopBarController : public ScreenController {
public:
    static constexpr const char* ZUZERODI = "zuzerodi";
    static constexpr const char* VALUE = "Value";

    // The service object comes as a raw pointer, which passes no ownership: the caller keeps it
    // alive for as long as the controller uses it.
    TopBarController(IAssetLoaderObjectPtr assetObject, IAssetLoaderObjectPtr gameBaseAssets,
                     int32_t width, int32_t height, ServiceAggregation* serviceAggregation);
    ~TopBarController() override;

    // The art arguments go by position, so giving just a right piece means passing nullptr for the
    // left and middle ones.
    std::shared_ptr<topBarComponent::SimpleLabel> createSimpleLabel(const std::string& id, const std::string& headerStr,
                                                   const std::string& defaultValue,
                                                   platform::display::DisplayObjectPtr leftAsset = nullptr,
                                                   platform::display::DisplayObjectPtr midAsset = nullptr,
                                                   platform::display::DisplayObjectPtr rightAsset = nullptr);
    // Hands back the timer interface and not the label's class, so callers depend on the interface
    // alone.
    std::shared_ptr<interfaces::ITimerHandler> createTimerLabel(
        const std::string& id, const std::string& headerStr, const std::string& defaultValue,
        platform::display::DisplayObjectPtr leftAsset = nullptr, platform::display::DisplayObjectPtr midAsset = nullptr,
        platform::display::DisplayObjectPtr rightAsset = nullptr);
    // iconIsCustom comes before the art, so a call that gives a left piece must state it too, as
    // in createIconLabel(id, "0", false, left).
    std::shared_ptr<topBarComponent::IconLabel> createIconLabel(const std::string& id, const std::string& defaultValue,
                                               bool iconIsCustom = false,
                                               platform::display::DisplayObjectPtr leftAsset = nullptr,
                                               platform::display::DisplayObjectPtr midAsset = nullptr,
                                               platform::display::DisplayObjectPtr rightAsset = nullptr);

    void initTopBar(const topBarComponent::TopBarParameterObjectPtr& params);
    void initCustomAssetInfoBar(const platform::xml::XmlNode& data, int32_t artAssetScreenWidth,
                                int32_t artAssetScreenHeight);
    std::shared_ptr<topBarComponent::customAssetComponents::BaseComponent> getChildById(const std::string& bindableId) const;

    void setValue(const std::string& bindableId, const std::string& value);
    void incrementValue(const std::string& componentId, int32_t value);
    void setSoundButtonStateOn();
    void destroy() override;

    // Gives a reference to the member itself. To hold the bar longer than this controller, copy
    // the pointer.
    const std::shared_ptr<views::TopBarView>& topBarView() const { return topBarView_; }
    const std::shared_ptr<topBarComponent::customAssetComponents::CustomAssetInfoBar>& customAssetInfoBar() const { return customBar_; }

private:
    void onUpdateValue(platform::events::Event& e);
    void listenToRewardData();
    platform::display::DisplayObjectPtr piece(const platform::display::DisplayObjectPtr& given, const char* symbol,
                                              bool right) const;
    // A label of the given kind on the three pieces (the game base's own
    // where the game gives none).
    template <class Kind>
    std::shared_ptr<Kind> label(const std::string& id, const platform::display::DisplayObjectPtr& leftAsset,
                                const platform::display::DisplayObjectPtr& midAsset,
                                const platform::display::DisplayObjectPtr& rightAsset,
                                std::vector<DataObjects::TopBarDataObjectPtr> records) const;

    IAssetLoaderObjectPtr gameAssets_;
    IAssetLoaderObjectPtr gameBaseAssets_;
    int32_t width_, height_;
    topBarComponent::TopBarParameterObjectPtr params_;
    std::shared_ptr<views::TopBarView> topBarView_;
    std::shared_ptr<topBarComponent::customAssetComponents::CustomAssetInfoBar> customBar_;
    platform::events::Listener updateListener_;
    // Weak, so listening does not keep the reward data alive. It has to be locked, and the result
    // tested, before each use.
    std::weak_ptr<platform::events::EventDispatcher> listenedRewardData_;
};

}  // namespace gameBase::controllers
