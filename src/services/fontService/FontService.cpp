/*
 * Builds the role names for one fixed language, registers the embedded vector fonts with the text
 * renderer and serves three bitmap fonts read from disk. init() has to run before the role names
 * and the availability check are of use; until then isAvailable() answers false. The bitmap fonts
 * do not depend on init(): the first request for one loads all three, and every instance shares
 * them.
 */
#include "services/fontService/FontService.hpp"

#include "platform/base/Trace.hpp"
#include "platform/reflect/ClassRegistry.hpp"
#include "platform/display/Font.hpp"
#include "platform/fs/FileSystem.hpp"
#include "services/fontService/FontsList.hpp"

namespace services::fontService {

namespace {

// The bitmap fonts' files, read once for the whole class.
struct BitmapFonts {
    FontPicture pictures[3];
    std::string descriptors[3];
};

const BitmapFonts& bitmapFonts() {
    // A function-local static is initialised once, even when first calls come from several
    // threads. A file missing at that moment stays missing for the rest of the process: its
    // picture stays null or its descriptor empty.
    static const BitmapFonts fonts = [] {
        BitmapFonts f;
        std::string dir = std::string(TUMLET_DATA_DIR) + "/fonts/";
        for (int i = 0; i < 3; ++i) {
            std::string stem = dir + "zentixFont" + std::to_string(i + 1);
            if (auto png = platform::fs::readFile(stem + ".png"))
                f.pictures[i] = std::make_shared<const std::vector<uint8_t>>(std::move(*png));
            else platform::base::trace("[FontService] missing bitmap font picture " + stem + ".png");
            if (auto fnt = platform::fs::readFile(stem + ".fnt")) f.descriptors[i].assign(fnt->begin(), fnt->end());
            else platform::base::trace("[FontService] missing bitmap font descriptor " + stem + ".fnt");
        }
        return f;
    }();
    return fonts;
}

}  // namespace

void FontService::registerPackage() {
    platform::reflect::ClassRegistry::instance().registerClass(platform::reflect::classInfo<FontService>(
        {serviceBase::ServiceBase::QUALIFIED_NAME}, {IFontService::QUALIFIED_NAME}));
}

FontService::FontService() : ServiceBase(QUALIFIED_NAME) { setVersion(VERSION); }

void FontService::init() {
    languages_ = std::make_unique<Languages>();
    // For "US_EN" the table gives Latin true and right-to-left false, so the roles resolve to
    // embedded names such as "Pomarly Book" and not to "_sans".
    fontsList_ = std::make_shared<FontsList>(languages_->isEmbedded(LANGUAGE), languages_->isRightToLeft(LANGUAGE));
    registerEmbeddedFonts();
    // Taken after our own registration, so the list holds our fonts too.
    availableFontList_ = platform::display::Font::enumerateFonts(false);
    ServiceBase::init();
}

void FontService::registerEmbeddedFonts() {
    using platform::display::Font;
    for (const auto& font : EMBEDDED_FONTS) Font::registerFont(font.fontName, Font::fontDirectory() + "/" + font.file);
}

bool FontService::isAvailable(const std::string& fontName) const {
    if (!availableFontList_) return false;
    for (const auto& n : *availableFontList_)
        if (n == fontName) return true;
    return false;
}

// n must be 1, 2 or 3; font 1 sits in slot 0.
FontPicture FontService::picture(int n) { return bitmapFonts().pictures[n - 1]; }
std::string FontService::descriptor(int n) { return bitmapFonts().descriptors[n - 1]; }

}  // namespace services::fontService
