#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/interfaces/IServiceBase.hpp"
#include "services/fontService/IFontsList.hpp"

namespace services::fontService {

using FontPicture = std::shared_ptr<const std::vector<uint8_t>>;  // PNG bytes, null when missing

// The system's fonts by role, and its embedded fonts.
class IFontService : public virtual core::interfaces::IServiceBase {
public:
    static constexpr const char* QUALIFIED_NAME = "com.pomarly.services.fontService::IFontService";

    // Null before the start.
    virtual std::shared_ptr<IFontsList> fontsList() const = 0;
    // The embedded fonts the text renderer knows; none before the start.
    virtual std::optional<std::vector<std::string>> availableFontList() const = 0;
    virtual bool isAvailable(const std::string& fontName) const = 0;

    // The three bitmap fonts: glyph picture and descriptor (XML) of each.
    virtual FontPicture zentixFont1() const = 0;
    virtual std::string zentixfnt1() const = 0;
    virtual FontPicture zentixFont2() const = 0;
    virtual std::string zentixfnt2() const = 0;
    virtual FontPicture zentixFont3() const = 0;
    virtual std::string zentixfnt3() const = 0;
};

}  // namespace services::fontService
