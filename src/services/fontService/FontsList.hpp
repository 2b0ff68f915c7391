#pragma once
#include "services/fontService/IFontsList.hpp"

namespace services::fontService {

// Each role names an embedded font where the language is Latin, else the
// device font "_sans".
class FontsList : public IFontsList {
public:
    static constexpr const char* QUALIFIED_NAME = "com.pomarly.services.fontService::FontsList";
    static constexpr const char* SANS = "_sans";

    FontsList(bool isLatin, bool isRTL) : isLatin_(isLatin), isRTL_(isRTL) {}

    bool embedState() const override { return isLatin_; }
    bool isRTL() const override { return isRTL_; }
    std::string POMARLY_MEDIUM() const override { return isLatin_ ? "Pomarly Med" : SANS; }
    std::string POMARLY_BOOK() const override { return isLatin_ ? "Pomarly Book" : SANS; }
    std::string MYRIAD_PRO() const override { return isLatin_ ? "Myriad Pro Bold" : SANS; }

private:
    bool isLatin_;
    bool isRTL_;
};

}  // namespace services::fontService
