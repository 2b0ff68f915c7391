#pragma once
#include <map>
#include <string>
#include <vector>

namespace services::fontService {

// The language table: one languageException row per language with the
// attributes code, isLatin, isoCode and, on one row, RTL.
class Languages {
public:
    static constexpr const char* QUALIFIED_NAME = "com.pomarly.services.fontService::Languages";
    using Row = std::map<std::string, std::string>;

    Languages();

    bool isEmbedded(const std::string& code) const;
    bool isEmbeddedByISOCode(const std::string& isoCode) const;
    bool isRightToLeft(const std::string& code) const;

    const std::vector<Row>& rows() const { return rows_; }

private:
    // True only when exactly one row has `key` equal to `value` and its
    // `attribute`, lower-cased, is "true".
    bool lookUp(const std::string& key, const std::string& value, const std::string& attribute) const;
    std::vector<Row> rows_;
};

}  // namespace services::fontService
