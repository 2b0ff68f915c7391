#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/interfaces/ICore.hpp"
#include "platform/base/Value.hpp"
#include "platform/events/Event.hpp"
#include "platform/xml/XmlDocument.hpp"
#include "services/assetLoaderService/interfaces/IFileLoaderObject.hpp"

namespace services::viewService::controllers {

// Reads the sub-application descriptor "subApplications.xml" from the
// core's sub-applications folder and answers questions about its entries
// (one "subApplication" element per view id). Attribute values compare as
// exact texts; the first entry of an id wins. Before the file has been read
// every query answers null (an empty list, false).
class SubAppsXMLController {
public:
    static constexpr const char* FILE_NAME = "subApplications.xml";
    static constexpr const char* ENTRY = "subApplication";
    static constexpr const char* LOAD_FAILED = "[ViewService->SubAppsXMLController] Initial view data has failed to load";
    static constexpr const char* NOT_READABLE =
        "[ViewService->SubAppsXMLController] Initial view data is not well-formed XML";

    SubAppsXMLController(core::interfaces::ICore* core, std::function<void()> readyCallback);
    ~SubAppsXMLController();
    SubAppsXMLController(const SubAppsXMLController&) = delete;
    SubAppsXMLController& operator=(const SubAppsXMLController&) = delete;

    void loadFiles();
    // Reads the descriptor from a text (what loadFiles does with the file);
    // false, after a report, when the text is not XML.
    bool readDescriptor(const std::string& text);
    bool loaded() const { return static_cast<bool>(document_); }

    std::optional<std::string> getSubApplicationValueByAttribute(const std::string& valueAttributeName,
                                                                 const std::string& comparisonAttributeName,
                                                                 const std::string& comparisonAttributeValue) const;
    platform::xml::XmlNode getSubAppItemXMLByViewID(int viewID) const;
    std::vector<platform::xml::XmlNode> getSubAppItemXML() const;
    bool isFrameworkView(int viewId) const;
    // The descriptor as the parser utility reads it (null before).
    const platform::base::Value& subApplicationsData() const { return parsed_; }

private:
    void onLoaded(platform::events::Event&);
    void onNotLoaded(platform::events::Event&);
    void releaseLoader();
    platform::xml::XmlNode firstEntryWhere(const std::string& attribute, const std::string& value) const;

    core::interfaces::ICore* core_;
    std::function<void()> readyCallback_;
    bool readyCalled_ = false;
    platform::base::Value parsed_ = nullptr;
    std::unique_ptr<platform::xml::XmlDocument> document_;
    assetLoaderService::interfaces::IFileLoaderObjectPtr fileLoader_;

    platform::events::Listener loadedListener_ = platform::events::Listener::bind(this, &SubAppsXMLController::onLoaded);
    platform::events::Listener notLoadedListener_ =
        platform::events::Listener::bind(this, &SubAppsXMLController::onNotLoaded);
};

}  // namespace services::viewService::controllers
