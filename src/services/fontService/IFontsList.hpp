#pragma once
#include <string>

namespace services::fontService {

// Font names by role.
class IFontsList {
public:
    static constexpr const char* QUALIFIED_NAME = "com.pomarly.services.fontService::IFontsList";
    virtual ~IFontsList() = default;
    // The embedded fonts serve the language.
    virtual bool embedState() const = 0;
    virtual bool isRTL() const = 0;
    virtual std::string POMARLY_MEDIUM() const = 0;
    virtual std::string POMARLY_BOOK() const = 0;
    virtual std::string MYRIAD_PRO() const = 0;
};

}  // namespace services::fontService
