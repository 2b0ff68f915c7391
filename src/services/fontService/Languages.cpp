/*
 * Holds a fixed table of languages and answers yes-or-no questions about them. The constructor
 * turns the table into rows of string attributes, and the three public queries all go through
 * lookUp(), so a code that is not in the table gives false and no error.
 */
#include "services/fontService/Languages.hpp"

#include "platform/base/Text.hpp"

namespace services::fontService {

Languages::Languages() {
    struct R { const char* code; const char* isLatin; const char* isoCode; };
    const R table[] = {{"US_EN", "true", "en"},   {"FR_FR", "true", "fr"},     {"BR_PR", "true", "pt"},
                       {"ES_ES", "true", "es"},   {"IT_IT", "true", "it"},     {"DE_DE", "true", "de"},
                       {"NL_NL", "true", "nl"},   {"SE_SE", "true", "sv"},     {"RO_RO", "true", ""},
                       {"JP_JP", "false", "ja"},  {"ZH_TW", "false", "zh-TW"}, {"ZH_CN", "false", "zh-CN"},
                       {"RU_RU", "false", "ru"},  {"KO_KO", "false", "ko"},    {"IW_IW", "false", ""},
                       {"unknown", "false", "xu"}};
    for (const R& r : table) {
        Row row{{"code", r.code}, {"isLatin", r.isLatin}, {"isoCode", r.isoCode}};
        // The other rows have no RTL attribute at all; lookUp() reads a missing attribute as
        // false.
        if (std::string(r.code) == "IW_IW") row["RTL"] = "true";
        rows_.push_back(std::move(row));
    }
}

bool Languages::lookUp(const std::string& key, const std::string& value, const std::string& attribute) const {
    const Row* found = nullptr;
    int matches = 0;
    // Runs through all rows without stopping at a hit, because the number of matches decides the
    // answer.
    for (const auto& row : rows_) {
        auto it = row.find(key);
        if (it != row.end() && it->second == value) {
            found = &row;
            ++matches;
        }
    }
    // found is meaningful only for a single match. "pt" matches just the BR_PR row, whose isLatin
    // is "true", so the answer is true; "ja" also matches one row, but its isLatin is "false".
    if (matches != 1) return false;
    auto a = found->find(attribute);
    return a != found->end() && platform::base::text::toLower(a->second) == "true";
}

bool Languages::isEmbedded(const std::string& code) const { return lookUp("code", code, "isLatin"); }
bool Languages::isEmbeddedByISOCode(const std::string& isoCode) const { return lookUp("isoCode", isoCode, "isLatin"); }
bool Languages::isRightToLeft(const std::string& code) const { return lookUp("code", code, "RTL"); }

}  // namespace services::fontService
