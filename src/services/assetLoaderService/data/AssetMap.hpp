#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/base/Value.hpp"

namespace services::assetLoaderService::interfaces {
class IFileLoaderObject;
}

namespace services::assetLoaderService::data {

// One entry of a section: the name a sub-application asks for and where
// the file lies (with path tags).
class AssetMapSubSection {
public:
    AssetMapSubSection(std::string assetName, std::string source)
        : assetName(std::move(assetName)), source(std::move(source)) {}
    std::string assetName;
    std::string source;
    // Set by the group when it requests the entry.
    std::string sourceURL;
    std::shared_ptr<interfaces::IFileLoaderObject> fileLoaderObject;
    // Drops the file load reference; the group destroys the file load.
    void destroy() { fileLoaderObject.reset(); }
};

using AssetMapSubSectionPtr = std::shared_ptr<AssetMapSubSection>;

// A section: entries by asset name (a later entry of a name replaces an
// earlier one), kept in file order.
class AssetMapSection {
public:
    explicit AssetMapSection(std::string sectionName) : sectionName(std::move(sectionName)) {}
    std::string sectionName;
    void add(AssetMapSubSectionPtr entry);
    AssetMapSubSectionPtr getSubSectionByName(const std::string& assetName) const;
    const std::vector<AssetMapSubSectionPtr>& subSections() const { return order_; }
    void destroy();

private:
    std::map<std::string, AssetMapSubSectionPtr> byName_;
    std::vector<AssetMapSubSectionPtr> order_;
};

using AssetMapSectionPtr = std::shared_ptr<AssetMapSection>;

// A parsed asset map: the sections "Content", "Skin", "Text" and "Sound"
// (those present and not null) and the top-level properties.
class AssetMap {
public:
    // The sections in the order they are read and searched for loading.
    static const std::vector<std::string>& sectionOrder();

    void init(const platform::base::Value& parsed);
    const std::vector<AssetMapSectionPtr>& sections() const { return sections_; }
    AssetMapSectionPtr getSectionByName(const std::string& name) const;
    // As text; null when absent, null, empty, 0 or false.
    std::optional<std::string> getPropertyValue(const std::string& name) const;
    // From the leading digits of the property; -1 when missing.
    int32_t screenResX() const { return resolution("screenResX"); }
    int32_t screenResY() const { return resolution("screenResY"); }
    bool isRead() const { return read_; }
    void destroy();

private:
    int32_t resolution(const char* key) const;
    platform::base::Value parsed_;
    std::vector<AssetMapSectionPtr> sections_;
    bool read_ = false;
};

}  // namespace services::assetLoaderService::data
