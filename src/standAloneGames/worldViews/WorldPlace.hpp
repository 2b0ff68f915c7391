#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/interfaces/ICore.hpp"
#include "platform/display/DisplayObject.hpp"
#include "platform/display/Shape.hpp"
#include "platform/display/TextField.hpp"
#include "subApplicationBase/SubApplicationBase.hpp"

namespace services::modelService::interfaces {
class IModelService;
}
namespace services::transportHTTPService::interfaces {
class ITransportHTTPService;
}
namespace services::viewService::interfaces {
class IViewService;
}

namespace standAloneGames::worldViews {

// What the world's places have in common: a labelled card in the game's
// colours with a title, lines of text, input fields and buttons, centred
// on the screen (or a bar along its top or bottom edge). The places of the
// world client are small stand-ins: each holds the few controls that take
// the member from one place to the next. Every listener a place adds is
// removed in cleanup().
class WorldPlace : public subApplicationBase::SubApplicationBase {
public:
    enum class Layout { Card, TopBar, BottomBar };
    // The game's colours.
    static constexpr uint32_t INK = 0x062E45;
    static constexpr uint32_t PANEL = 0x1E2C55;
    static constexpr uint32_t BRASS = 0xE3A83A;
    static constexpr uint32_t CREAM = 0xFFF4D6;
    static constexpr uint32_t GOO = 0x5CFF6A;

    WorldPlace(std::string qualifiedName, std::string title, Layout layout = Layout::Card);
    ~WorldPlace() override;

    void init() override;
    void cleanup() override;

    const std::string& title() const { return title_; }
    // The picture the place shows (null when none).
    platform::display::Bitmap* picture() const { return picture_ && picture_->bitmapData() ? picture_.get() : nullptr; }
    // The place's buttons and fields by label, for tests and tools (null if none).
    platform::display::Sprite* button(const std::string& label) const;
    platform::display::TextField* field(const std::string& placeholder) const;
    // The text of the line at that index ("" when there is none).
    std::string line(size_t index) const;

protected:
    // What the place shows; called once from init.
    virtual void build() = 0;
    // Every time a listened model or view event arrives, and after build.
    virtual void refresh() {}

    void addLine(const std::string& text = "");
    // A picture shown below the lines, above the buttons; null takes it away.
    void setPicture(platform::display::BitmapDataPtr data);
    void setLine(size_t index, const std::string& text);
    platform::display::Sprite* addButton(const std::string& label, std::function<void()> onClick);
    platform::display::TextField* addField(const std::string& placeholder, bool password);
    // Calls refresh() on every event of that type of the model service.
    void refreshOnModelEvent(const std::string& type);
    void listenOnModel(const std::string& type, std::function<void(platform::events::Event&)> handler);
    void listenOnTransport(const std::string& type, std::function<void(platform::events::Event&)> handler);
    void layout();

    services::viewService::interfaces::IViewService* views() const;
    services::modelService::interfaces::IModelService* model() const;
    services::transportHTTPService::interfaces::ITransportHTTPService* transport() const;

private:
    struct Button {
        std::string label;
        std::shared_ptr<platform::display::Sprite> sprite;
        std::shared_ptr<platform::display::TextField> text;
        platform::events::Listener listener;
    };
    struct Registration {
        bool onModel;
        std::string type;
        platform::events::Listener listener;
    };
    std::shared_ptr<platform::display::TextField> text(double size, uint32_t color, const std::string& value,
                                                       bool bold = false) const;

    std::string title_;
    Layout layout_;
    std::shared_ptr<platform::display::Shape> panel_;
    std::shared_ptr<platform::display::TextField> titleText_;
    std::vector<std::shared_ptr<platform::display::TextField>> lines_;
    std::shared_ptr<platform::display::Bitmap> picture_;
    std::vector<std::pair<std::string, std::shared_ptr<platform::display::TextField>>> fields_;
    std::vector<std::shared_ptr<platform::display::TextField>> labels_;
    std::vector<Button> buttons_;
    std::vector<Registration> registrations_;
    bool cleaned_ = false;
};

// Registers every place's class under its qualified name (the descriptor's mainClass).
void registerWorldViews();

}  // namespace standAloneGames::worldViews
