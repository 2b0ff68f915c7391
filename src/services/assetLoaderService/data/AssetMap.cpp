/*
 * Turns a parsed asset map into sections of named entries and answers questions about its
 * top-level properties. init reads the sections in the fixed order of sectionOrder and keeps the
 * parsed value, which the property getters consult later. Each section holds its entries twice, in
 * a map for lookup and in a vector for order, and both must name the same objects.
 */
#include "services/assetLoaderService/data/AssetMap.hpp"

#include <cctype>

#include "services/assetLoaderService/data/GlobalConstants.hpp"

namespace services::assetLoaderService::data {

using platform::base::Value;

void AssetMapSection::add(AssetMapSubSectionPtr entry) {
    auto it = byName_.find(entry->assetName);
    if (it != byName_.end()) {
        // The replacement takes the old entry's place in the order: adding A, B and then a new A
        // leaves new A, B. Changing the map alone would leave the old object in subSections().
        for (auto& e : order_)
            if (e == it->second) e = entry;
        it->second = entry;
        return;
    }
    byName_[entry->assetName] = entry;
    order_.push_back(std::move(entry));
}

AssetMapSubSectionPtr AssetMapSection::getSubSectionByName(const std::string& assetName) const {
    auto it = byName_.find(assetName);
    return it == byName_.end() ? nullptr : it->second;
}

void AssetMapSection::destroy() {
    for (auto& e : order_) e->destroy();
    order_.clear();
    byName_.clear();
}

const std::vector<std::string>& AssetMap::sectionOrder() {
    static const std::vector<std::string> order = {GlobalConstants::CONTENT_SECTION, GlobalConstants::SKIN_SECTION,
                                                   GlobalConstants::TEXT_SECTION, GlobalConstants::SOUND_SECTION};
    return order;
}

void AssetMap::init(const Value& parsed) {
    // Clears an earlier map first, so init can be called again without sections piling up.
    destroy();
    parsed_ = parsed;
    // Set before the checks below, so isRead() is true even for a map without any section.
    read_ = true;
    Value map = parsed.isObject() ? parsed.asObject()->get(GlobalConstants::ASSET_MAP_SECTION) : Value();
    if (!map.isObject()) return;
    for (auto& name : sectionOrder()) {
        Value entries = map.asObject()->get(name);
        if (entries.isNullish()) continue;
        auto section = std::make_shared<AssetMapSection>(name);
        // A section whose value is present but not an array is still added, with no entries.
        if (entries.isArray()) {
            for (auto& e : *entries.asArray()) {
                auto text = [&](const char* key) {
                    // Missing fields, and entries that are not objects, give empty texts. Entries
                    // without a name therefore share the name "" and the last one wins.
                    Value v = e.isObject() ? e.asObject()->get(key) : Value();
                    return v.isNullish() ? std::string() : v.toString();
                };
                section->add(std::make_shared<AssetMapSubSection>(text("AssetName"), text("Source")));
            }
        }
        sections_.push_back(std::move(section));
    }
}

AssetMapSectionPtr AssetMap::getSectionByName(const std::string& name) const {
    for (auto& s : sections_)
        if (s->sectionName == name) return s;
    return nullptr;
}

std::optional<std::string> AssetMap::getPropertyValue(const std::string& name) const {
    if (!parsed_.isObject()) return std::nullopt;
    Value v = parsed_.asObject()->get(name);
    if (v.isNullish()) return std::nullopt;
    if (v.isString() && v.asString().empty()) return std::nullopt;
    // Only a numeric 0 counts as absent; the text "0" is returned, so resolution gives -1 for the
    // number and 0 for the text.
    if (v.isNumber() && v.toNumber() == 0) return std::nullopt;
    if (v.isBool() && !v.asBool()) return std::nullopt;
    return v.toString();
}

int32_t AssetMap::resolution(const char* key) const {
    auto text = getPropertyValue(key);
    if (!text) return -1;
    // The leading digits (after an optional sign), as an integer.
    size_t i = 0;
    // Parsing stops at the first character that is no digit: "1024px" gives 1024, "-5" gives -5,
    // and "px" gives 0 rather than the -1 of a missing property.
    bool negative = false;
    if (i < text->size() && ((*text)[i] == '-' || (*text)[i] == '+')) negative = (*text)[i++] == '-';
    int64_t value = 0;
    while (i < text->size() && std::isdigit(static_cast<unsigned char>((*text)[i]))) {
        value = value * 10 + ((*text)[i++] - '0');
        // Clamping at each digit keeps the 64-bit value far from overflow however long the text
        // is, and the negated limit still fits the result.
        if (value > INT32_MAX) value = INT32_MAX;
    }
    return int32_t(negative ? -value : value);
}

void AssetMap::destroy() {
    for (auto& s : sections_) s->destroy();
    sections_.clear();
    parsed_ = Value();
    read_ = false;
}

}  // namespace services::assetLoaderService::data
