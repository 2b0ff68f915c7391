#pragma once
#include <memory>

#include "serviceBase/ServiceBase.hpp"
#include "services/fontService/IFontService.hpp"
#include "services/fontService/Languages.hpp"

namespace services::fontService {

// Names the fonts by role and registers the embedded vector fonts with the
// text renderer. Ready at once.
class FontService : public serviceBase::ServiceBase, public virtual IFontService {
public:
    static constexpr const char* QUALIFIED_NAME = "com.pomarly.services.fontService::FontService";
    static constexpr const char* VERSION = "1.3.0 - Removed dependency on Localization service, added Languages class.";
    static constexpr const char* LANGUAGE = "US_EN";

    // The embedded vector fonts, registered in this order.
    struct EmbeddedFont {
        const char* fontName;
        const char* file;  // in the text renderer's font directory
    };
    static constexpr EmbeddedFont EMBEDDED_FONTS[] = {
        {"Pomarly Book", "DejaVuSans.ttf"},
        {"Pomarly Med", "DejaVuSans-Bold.ttf"},
        {"Myriad Pro Bold", "DejaVuSansCondensed-Bold.ttf"},
    };

    FontService();

    // Registers EMBEDDED_FONTS with the text renderer (what init does);
    // for a scene shown without the framework's start-up.
    static void registerEmbeddedFonts();

    void init() override;

    std::shared_ptr<IFontsList> fontsList() const override { return fontsList_; }
    std::optional<std::vector<std::string>> availableFontList() const override { return availableFontList_; }
    bool isAvailable(const std::string& fontName) const override;

    FontPicture zentixFont1() const override { return picture(1); }
    std::string zentixfnt1() const override { return descriptor(1); }
    FontPicture zentixFont2() const override { return picture(2); }
    std::string zentixfnt2() const override { return descriptor(2); }
    FontPicture zentixFont3() const override { return picture(3); }
    std::string zentixfnt3() const override { return descriptor(3); }

    const Languages* languages() const { return languages_.get(); }

    // The package's registration.
    static void registerPackage();

private:
    static FontPicture picture(int n);
    static std::string descriptor(int n);

    std::unique_ptr<Languages> languages_;
    std::shared_ptr<IFontsList> fontsList_;
    std::optional<std::vector<std::string>> availableFontList_;
};

}  // namespace services::fontService
