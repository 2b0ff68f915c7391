#pragma once
#include <memory>
#include <string>
#include <vector>

#include "base/FrameworkObjectBase.hpp"
#include "services/styleService/data/ColorSchemes.hpp"
#include "services/styleService/interfaces/IColorStyler.hpp"

namespace services::styleService {

class IStyleService;

// Paints the named parts of editor-drawn skins in a scheme's colours and
// keeps the foreground and background schemes. Every change goes out on
// the bus as "StyleService_colorForegroundChange" or
// "StyleService_colorBackgroundChange".
class ColorStyler : public base::ServiceObjectBase, public virtual IColorStyler {
public:
    static constexpr const char* QUALIFIED_NAME = "com.pomarly.services.styleService::ColorStyler";
    static constexpr const char* SKIN_NAMES[4] = {"skinOff", "skinOver", "skinDown", "skinDisabled"};
    static constexpr const char* PART_NAMES[4] = {"fill", "bevelLight", "bevelDark", "outline"};

    // A styler with its default schemes set (background id 0, then
    // foreground id 1), each announced.
    static std::shared_ptr<ColorStyler> create(core::interfaces::ICore* core, std::string serviceName,
                                               IStyleService* styleService);
    ColorStyler(core::interfaces::ICore* core, std::string serviceName, IStyleService* styleService);

    void colorizeButton(platform::display::DisplayObject& button, const ColorSchemePtr& scheme,
                        const ColorSchemePtr& disabledScheme = nullptr, const DisplayList& list = {}) override;
    void colorizeSkin(platform::display::DisplayObject& object, const ColorSchemePtr& scheme,
                      const DisplayList& list = {}) override;
    void colorizeObject(platform::display::DisplayObject& object, uint32_t color,
                        const DisplayList& list = {}) override;
    void setForegroundScheme(const ColorSchemePtr& scheme) override;
    ColorSchemePtr foregroundScheme() const override;
    void setBackgroundScheme(const ColorSchemePtr& scheme) override;
    ColorSchemePtr backgroundScheme() const override;
    IColorSchemes* colorSchemes() const override { return colorSchemes_.get(); }
    void setBackGroundScreenPreview(const ColorSchemePtr& scheme) override;
    void setForeGroundScreenPreview(const ColorSchemePtr& scheme) override;
    void setConfirmColorChange(bool confirm) override;
    void setDockColorsOnLoad(int backgroundId = 0, int foregroundId = 1) override;

    // Paints an object in one solid colour; alpha stays.
    static void paint(platform::display::DisplayObject& object, uint32_t color);

private:
    void send(const std::string& type, const ColorSchemePtr& scheme);

    IStyleService* styleService_;  // never owns
    ColorSchemePtr foreground_, background_;
    ColorSchemePtr previewForeground_, previewBackground_;
    std::shared_ptr<ColorSchemes> colorSchemes_;
};

}  // namespace services::styleService
