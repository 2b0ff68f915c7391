/*
 * Loads the sub-application descriptor, keeps it as an XML tree and answers lookups from that
 * tree. loadFiles starts the load, and onLoaded passes the text to readDescriptor, lets the loader
 * go and calls the ready callback. The lookups by id and attribute go through firstEntryWhere,
 * which is what makes the first of several equal entries win.
 */
#include "services/viewService/controllers/SubAppsXMLController.hpp"

#include "base/Report.hpp"
#include "services/assetLoaderService/events/AssetLoaderEvent.hpp"
#include "services/viewService/ServiceUtilityAccessor.hpp"

namespace services::viewService::controllers {

using assetLoaderService::events::AssetLoaderEvent;
using base::Report;
using platform::xml::XmlNode;

namespace {

// The text less a leading byte-order mark and trailing control characters.
std::string_view trimmed(std::string_view text) {
    // The mark is three bytes long in UTF-8. Control characters below 0x20 go from the end, line
    // breaks included, but a trailing space (0x20) stays.
    if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
    while (!text.empty() && static_cast<unsigned char>(text.back()) < 0x20) text.remove_suffix(1);
    return text;
}

}  // namespace

SubAppsXMLController::SubAppsXMLController(core::interfaces::ICore* core, std::function<void()> readyCallback)
    : core_(core), readyCallback_(std::move(readyCallback)) {}

SubAppsXMLController::~SubAppsXMLController() { releaseLoader(); }

void SubAppsXMLController::releaseLoader() {
    if (!fileLoader_) return;
    // The member is emptied first, so a nested call returns at once, and the listeners come off
    // before destroy so that no late answer reaches this object.
    auto loader = std::move(fileLoader_);
    loader->removeEventListener(AssetLoaderEvent::ALS_FILE_LOADED, loadedListener_);
    loader->removeEventListener(AssetLoaderEvent::ALS_FILE_NOT_LOADED, notLoadedListener_);
    loader->destroy();
}

void SubAppsXMLController::loadFiles() {
    releaseLoader();
    // Old data goes before the new load starts, so until it succeeds the queries answer as if
    // nothing had been read.
    parsed_ = nullptr;
    document_.reset();
    auto* assets = ServiceUtilityAccessor::ASSET_LOADER_SERVICE;
    if (!assets) {
        Report::ERROR("SubAppsXMLController", Report::SEV_1_ERROR(), LOAD_FAILED);
        return;
    }
    std::string path = (core_ ? core_->SUBAPPS_PATH() : std::string("subApplications/")) + FILE_NAME;
    fileLoader_ = assets->createFileLoaderObject(path);
    fileLoader_->addEventListener(AssetLoaderEvent::ALS_FILE_LOADED, loadedListener_);
    fileLoader_->addEventListener(AssetLoaderEvent::ALS_FILE_NOT_LOADED, notLoadedListener_);
    auto loader = fileLoader_;  // an answer inside loadFile lets go of fileLoader_
    loader->loadFile();
}

void SubAppsXMLController::onLoaded(platform::events::Event&) {
    if (!fileLoader_) return;
    std::string text = fileLoader_->loadedFile().toString();
    // An unreadable text leaves the loader in place and the ready callback uncalled; the next
    // loadFiles or the destructor releases it.
    if (!readDescriptor(text)) return;
    releaseLoader();
    if (!readyCalled_ && readyCallback_) {
        // Set before the call, so a callback that starts another load is not called a second time.
        readyCalled_ = true;
        readyCallback_();
    }
}

void SubAppsXMLController::onNotLoaded(platform::events::Event&) {
    Report::ERROR("SubAppsXMLController", Report::SEV_1_ERROR(), LOAD_FAILED);
}

bool SubAppsXMLController::readDescriptor(const std::string& text) {
    std::string error;
    auto document = platform::xml::XmlDocument::parse(trimmed(text), &error);
    if (!document || !document->root()) {
        Report::ERROR("SubAppsXMLController", Report::SEV_1_ERROR(),
                      std::string(NOT_READABLE) + (error.empty() ? "" : ": " + error));
        return false;
    }
    // Replaced only after a successful parse, so a bad text given directly to readDescriptor keeps
    // the earlier document.
    document_ = std::move(document);
    if (auto* parser = ServiceUtilityAccessor::PARSER_UTILITY) parsed_ = parser->parse("XML_PARSER", text);
    return true;
}

XmlNode SubAppsXMLController::firstEntryWhere(const std::string& attribute, const std::string& value) const {
    if (!document_) return {};
    for (XmlNode entry = document_->root().firstChild(); entry; entry = entry.nextSibling()) {
        if (!entry.isElement() || entry.name() != ENTRY) continue;
        auto v = entry.attribute(attribute);
        if (v && *v == value) return entry;
    }
    return {};
}

// Null means no matching entry or no such attribute on it; an attribute that is present but empty
// gives an empty text.
std::optional<std::string> SubAppsXMLController::getSubApplicationValueByAttribute(
    const std::string& valueAttributeName, const std::string& comparisonAttributeName,
    const std::string& comparisonAttributeValue) const {
    XmlNode entry = firstEntryWhere(comparisonAttributeName, comparisonAttributeValue);
    if (!entry) return std::nullopt;
    auto v = entry.attribute(valueAttributeName);
    if (!v) return std::nullopt;
    return std::string(*v);
}

XmlNode SubAppsXMLController::getSubAppItemXMLByViewID(int viewID) const {
    return firstEntryWhere("id", std::to_string(viewID));
}

std::vector<XmlNode> SubAppsXMLController::getSubAppItemXML() const {
    std::vector<XmlNode> out;
    if (!document_) return out;
    for (XmlNode entry : document_->root().elements(ENTRY)) {
        auto id = entry.attribute("id");
        // The list has one item per entry, but equal ids all give the first: ids 5, 5, 7 yield the
        // first 5 twice, then 7. An entry without an id yields an empty node.
        out.push_back(id ? firstEntryWhere("id", std::string(*id)) : XmlNode{});
    }
    return out;
}

bool SubAppsXMLController::isFrameworkView(int viewId) const {
    auto name = getSubApplicationValueByAttribute("name", "id", std::to_string(viewId));
    // An entry with a missing or empty name does not count as a framework view, even though its id
    // is listed.
    return name && !name->empty();
}

}  // namespace services::viewService::controllers
