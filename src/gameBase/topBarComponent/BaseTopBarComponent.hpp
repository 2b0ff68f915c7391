#pragma once
#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "gameBase/DataObjects/TopBarDataObject.hpp"
#include "gameBase/interfaces/ITimerHandler.hpp"
#include "gameBase/rewardData/TimerHandler.hpp"
#include "platform/display/MovieClip.hpp"
#include "platform/loop/Timer.hpp"

namespace gameBase {
class ServiceAggregation;
}

namespace gameBase::topBarComponent {

// A component of the classic bar, found by its name.
class BaseTopBarComponent : public platform::display::MovieClip {
public:
    BaseTopBarComponent(std::string name, platform::display::DisplayObjectPtr asset)
        : componentname_(std::move(name)), asset_(std::move(asset)) {}
    const std::string& componentname() const { return componentname_; }
    const platform::display::DisplayObjectPtr& asset() const { return asset_; }
    virtual void destroy() {}

protected:
    std::string componentname_;
    platform::display::DisplayObjectPtr asset_;
};

using BaseTopBarComponentPtr = std::shared_ptr<BaseTopBarComponent>;

// A label of fields on a background of three pieces (left edge, tiled
// centre, right edge), built once around the default texts.
class SimpleLabel : public BaseTopBarComponent {
public:
    SimpleLabel(std::string name, platform::display::DisplayObjectPtr leftEdge,
                platform::display::DisplayObjectPtr centerFill, platform::display::DisplayObjectPtr rightEdge,
                std::vector<DataObjects::TopBarDataObjectPtr> labelArr, ServiceAggregation* serviceAggregation);
    ~SimpleLabel() override;
    // A label of this kind or one derived from it, made, assembled and shown
    // (the fields are made by the kind's own rule): make<IconLabel>(…).
    template <class Kind>
    static std::shared_ptr<Kind> make(std::string name, platform::display::DisplayObjectPtr leftEdge,
                                      platform::display::DisplayObjectPtr centerFill,
                                      platform::display::DisplayObjectPtr rightEdge,
                                      std::vector<DataObjects::TopBarDataObjectPtr> labelArr,
                                      ServiceAggregation* serviceAggregation) {
        static_assert(std::is_base_of_v<SimpleLabel, Kind>);
        auto label = std::make_shared<Kind>(std::move(name), std::move(leftEdge), std::move(centerFill),
                                            std::move(rightEdge), std::move(labelArr), serviceAggregation);
        static_cast<SimpleLabel&>(*label).assemble();
        label->renderAssets();
        return label;
    }

    void updateValue(const std::string& fieldName, const std::string& value);
    // The field's text read as a number plus value ("NaN" for no number).
    void updateNumericField(const std::string& fieldName, int32_t value);
    void setColor(const std::string& fieldName, int32_t color);
    void renderAssets();
    void destroy() override;

    std::shared_ptr<platform::display::TextField> textFieldOf(const std::string& fieldName) const;
    const std::shared_ptr<platform::display::Sprite>& labelContainer() const { return container_; }

protected:
    // Builds the fields (step 1 of the assembly); IconLabel has its own.
    virtual void makeFields();
    void makeTextField(DataObjects::LabelDataObject& record);
    void assemble();
    bool isDevice() const;

    std::vector<DataObjects::TopBarDataObjectPtr> labelArr_;
    std::map<std::string, DataObjects::TopBarDataObjectPtr> fields_;
    platform::display::DisplayObjectPtr left_, center_, right_;
    std::shared_ptr<platform::display::Sprite> centerBar_;
    ServiceAggregation* serviceAggregation_;
    std::shared_ptr<platform::display::Sprite> container_;
};

// A label with an icon field and a value field.
class IconLabel : public SimpleLabel {
public:
    using SimpleLabel::SimpleLabel;

protected:
    void makeFields() override;
};

// The classic bar's time label: a count-down written into its value field,
// black by default and 0xCD0000 when warning.
class TimerLabel : public SimpleLabel, public rewardData::ClockedTimerHandler {
public:
    TimerLabel(std::string name, platform::display::DisplayObjectPtr leftEdge,
               platform::display::DisplayObjectPtr centerFill, platform::display::DisplayObjectPtr rightEdge,
               std::vector<DataObjects::TopBarDataObjectPtr> labelArr, ServiceAggregation* serviceAggregation);
    ~TimerLabel() override;

    void init(double minutes, double seconds, int32_t warningTime, bool showingMinutes,
              std::optional<std::string> warningSoundId = std::nullopt) override;
    void cleanup() override { destroy(); }
    void destroy() override;

    void updateTimeValue(const std::string& text);
    const std::string& timeText() const { return text_; }

private:
    std::string valueField() const;
    std::string text_;
};

// A two-frame toggle: frame 1 sound on, frame 2 off.
class SoundToggleButton : public BaseTopBarComponent {
public:
    SoundToggleButton(std::string name, std::shared_ptr<platform::display::MovieClip> clip);
    ~SoundToggleButton() override;
    void setStateOn();
    void setStateOff();
    void destroy() override;
    std::shared_ptr<platform::display::MovieClip> clip() const;

private:
    void onClick(platform::events::Event&);
    platform::events::Listener click_;
};

// The classic bar's components, left to right.
class TopBarParameterObject {
public:
    std::vector<BaseTopBarComponentPtr> componentArr;
    bool hasCustomAsset = false;
    void addComponent(BaseTopBarComponentPtr component) { componentArr.push_back(std::move(component)); }
    std::vector<BaseTopBarComponentPtr>& componentList() { return componentArr; }
};

using TopBarParameterObjectPtr = std::shared_ptr<TopBarParameterObject>;

}  // namespace gameBase::topBarComponent
