#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/frameworkLoading/SingleFileLoader.hpp"
#include "core/interfaces/IBase.hpp"
#include "core/interfaces/ICore.hpp"
#include "platform/base/Callback.hpp"
#include "platform/events/EventDispatcher.hpp"
#include "platform/xml/XmlDocument.hpp"

namespace core::frameworkLoading {

// Where loaded modules are filed, by content name.
using ContentTable = std::map<std::string, std::shared_ptr<interfaces::IBase>>;

// Loads framework content (services, utilities) named in a module list and
// files each loaded object under its content name.
//
// The list is an XML document whose root's child elements are entries with
// the children `name` (the content name: the unqualified class name of the
// module's main object), `id` (a whole number) and `fileName` (letters,
// digits, "_" and "-" only). An entry's file is
// <content directory><fileName>.module, a text that names the module's main
// class by its qualified name. Nothing loaded is run as code: the class must
// be compiled into the program and registered in the class registry, and
// its unqualified name must be the entry's `name`; the object is made from
// the registry. Entries that break these rules, and files that do not load
// or are not text, are reported and counted as failed.
//
// All loads run at once; their answers arrive on the event loop. When every
// module asked for so far has answered, the loaded callback receives the
// target and the number of failed loads, on the loop (an empty list too,
// with 0). Modules are given their base properties but are neither started
// nor initialised.
class ContentLoader : public platform::events::EventDispatcher {
public:
    static constexpr const char* QUALIFIED_NAME = "com.pomarly.core.frameworkLoading::ContentLoader";
    static constexpr const char* MODULE_FILE_EXTENSION = ".module";
    using LoadedCallback = platform::base::Callback<void(ContentTable& target, int failed)>;

    // moduleList: the list's root element (read at once; the document need
    // not outlive the call). target may be null (a table of the loader's own).
    ContentLoader(platform::xml::XmlNode moduleList, std::string contentDirectoryPath,
                  std::shared_ptr<ContentTable> target, LoadedCallback loadedCallback, interfaces::ICore* core,
                  interfaces::ReadyCallback readyCallback);
    ~ContentLoader() override;
    std::string qualifiedClassName() const override { return QUALIFIED_NAME; }

    // Adds the entries of a further list of the same form and starts their
    // loads; answers how many entries it added.
    int loadOnDemandContent(platform::xml::XmlNode list);

    const interfaces::ReadyCallback& readyCallback() const { return readyCallback_; }
    bool isAllContentLoaded() const { return isAllContentLoaded_; }
    const std::vector<std::shared_ptr<interfaces::IBase>>& loadedContentArray() const { return loadedContentArray_; }
    const std::shared_ptr<ContentTable>& target() const { return target_; }
    int processedCount() const { return processed_; }
    int failedCount() const { return failed_; }
    int total() const { return total_; }

    // The file of a module: the directory path, the file name and the
    // extension, joined with nothing between them.
    std::string moduleLocation(const std::string& fileName) const;
    // Letters, digits, "_" and "-", at least one.
    static bool isAcceptedFileName(const std::string& fileName);

private:
    struct Entry {
        std::string name;
        std::string idText;
        std::string fileName;
        int id = 0;
        std::string problem;  // why the entry is refused; empty when it is sound
    };
    static std::vector<Entry> readEntries(platform::xml::XmlNode list);
    void startLoads(size_t firstEntry);
    void refuse(const Entry& entry, const std::string& why);
    void onModuleLoaded(SingleFileLoader& file);
    void onModuleFailed(SingleFileLoader& file);
    void fileModule(const Entry& entry, const std::string& location, const std::string& text);
    int idOf(const std::string& contentName) const;
    void countAnswer();
    void notifyLater();

    std::vector<Entry> entries_;
    std::string contentDirectoryPath_;
    std::shared_ptr<ContentTable> target_;
    LoadedCallback loadedCallback_;
    interfaces::ICore* core_;
    interfaces::ReadyCallback readyCallback_;
    int processed_ = 0;
    int failed_ = 0;
    int total_ = 0;
    bool isAllContentLoaded_ = false;
    std::vector<std::shared_ptr<interfaces::IBase>> loadedContentArray_;
    // Every file load, kept until the loader goes (an answered one only holds
    // its location), and the entry each one serves.
    std::vector<std::unique_ptr<SingleFileLoader>> files_;
    std::map<const SingleFileLoader*, size_t> entryOf_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace core::frameworkLoading
