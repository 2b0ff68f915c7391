/*
 * Turns module lists into content objects: each entry is checked, its file is loaded as text, and
 * the class named there is made from the registry and filed in the target table. Refused, failed
 * and loaded entries all end in countAnswer, which calls the owner back when the processed count
 * meets the total. Further lists share the same entries, counters and target. Work posted to the
 * loop holds a weak reference to alive_ and does nothing once the loader is gone.
 */
#include "core/frameworkLoading/ContentLoader.hpp"

#include <cctype>

#include "core/utils/CoreReport.hpp"
#include "platform/loop/EventLoop.hpp"
#include "platform/reflect/ClassRegistry.hpp"

namespace core::frameworkLoading {

using utils::CoreReport;

namespace {

// A missing child and an empty one both give an empty string, which readEntries then refuses.
std::string childText(platform::xml::XmlNode entry, std::string_view name) {
    auto child = entry.firstElement(name);
    return child ? child.textContent() : std::string();
}

// Takes digits with an optional leading minus; "+5", "-" and " 5" are refused, and out is left
// alone on failure. At most ten characters keep v well inside long long, so the range check can
// come last: "3000000000" passes the loop and fails there.
bool parseWholeNumber(const std::string& text, int& out) {
    if (text.empty() || text.size() > 10) return false;
    size_t i = text[0] == '-' ? 1 : 0;
    if (i == text.size()) return false;
    long long v = 0;
    for (; i < text.size(); ++i) {
        // The cast matters: isdigit is undefined for negative char values other than EOF.
        if (!std::isdigit(static_cast<unsigned char>(text[i]))) return false;
        v = v * 10 + (text[i] - '0');
    }
    if (text[0] == '-') v = -v;
    if (v < INT32_MIN || v > INT32_MAX) return false;
    out = static_cast<int>(v);
    return true;
}

// A qualified class name as the registry writes it: "a.b::C", nothing else.
bool looksLikeClassName(const std::string& s) {
    // Only the characters and the length are checked here, not the shape; the registry lookup
    // decides whether the class exists.
    if (s.empty() || s.size() > 512) return false;
    for (char c : s)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '.' && c != ':' && c != '_' && c != '$') return false;
    return true;
}

std::string trimmed(const std::string& s) {
    // "a.b::C" followed by a line break gives "a.b::C"; text of blanks alone gives "", which
    // fileModule takes for a module without content.
    size_t b = s.find_first_not_of(" \t\r\n");
    if (b == std::string::npos) return "";
    size_t e = s.find_last_not_of(" \t\r\n");
    return s.substr(b, e - b + 1);
}

}  // namespace

ContentLoader::ContentLoader(platform::xml::XmlNode moduleList, std::string contentDirectoryPath,
                             std::shared_ptr<ContentTable> target, LoadedCallback loadedCallback,
                             interfaces::ICore* core, interfaces::ReadyCallback readyCallback)
    : entries_(readEntries(moduleList)),
      contentDirectoryPath_(std::move(contentDirectoryPath)),
      target_(target ? std::move(target) : std::make_shared<ContentTable>()),
      loadedCallback_(std::move(loadedCallback)),
      core_(core),
      readyCallback_(std::move(readyCallback)) {
    // Set before any load starts, because countAnswer compares against it.
    total_ = static_cast<int>(entries_.size());
    if (total_ == 0) {
        isAllContentLoaded_ = true;
        notifyLater();
        return;
    }
    startLoads(0);
}

ContentLoader::~ContentLoader() { *alive_ = false; }

// Unsound entries are kept with their problem, so they still count in the total and are reported.
// The first problem found wins: file name, then name, then id.
std::vector<ContentLoader::Entry> ContentLoader::readEntries(platform::xml::XmlNode list) {
    std::vector<Entry> entries;
    if (!list) return entries;
    for (auto element : list.elements()) {
        Entry e;
        e.name = childText(element, "name");
        e.idText = childText(element, "id");
        e.fileName = childText(element, "fileName");
        if (!isAcceptedFileName(e.fileName))
            e.problem = "its fileName \"" + e.fileName +
                        "\" is refused (only letters, digits, \"_\" and \"-\": no folders, no \"..\")";
        else if (e.name.empty())
            e.problem = "it names no module";
        else if (!parseWholeNumber(e.idText, e.id))
            e.problem = "its id \"" + e.idText + "\" is not a whole number";
        entries.push_back(std::move(e));
    }
    return entries;
}

bool ContentLoader::isAcceptedFileName(const std::string& fileName) {
    if (fileName.empty()) return false;
    // Without dots and slashes in the name, the joined path cannot climb out of the content
    // directory.
    for (char c : fileName)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_' && c != '-') return false;
    return true;
}

std::string ContentLoader::moduleLocation(const std::string& fileName) const {
    // The directory must bring its own separator: "content/" and "Clock" give
    // "content/Clock.module", while "content" gives "contentClock.module".
    return contentDirectoryPath_ + fileName + MODULE_FILE_EXTENSION;
}

// Starts only the entries from firstEntry on, so a further list does not reload earlier ones.
void ContentLoader::startLoads(size_t firstEntry) {
    for (size_t i = firstEntry; i < entries_.size(); ++i) {
        const Entry& entry = entries_[i];
        if (!entry.problem.empty()) {
            refuse(entry, entry.problem);
            continue;
        }
        // Module files are texts: nothing loaded becomes code.
        auto file = std::make_unique<SingleFileLoader>(
            moduleLocation(entry.fileName), false, SingleFileLoader::LoadedCallback::bind(this, &ContentLoader::onModuleLoaded),
            core_ ? core_->context() : nullptr, SingleFileLoader::LoadedCallback::bind(this, &ContentLoader::onModuleFailed));
        // An index is kept, not a pointer, because entries_ may move its elements when a further
        // list is added. The key stays valid because files_ holds the loaders by unique_ptr.
        // Filing it after the load has started is in time, as answers come later on the loop.
        entryOf_[file.get()] = i;
        files_.push_back(std::move(file));
    }
}

// A refused entry answers on the loop, as a failed load would.
void ContentLoader::refuse(const Entry& entry, const std::string& why) {
    // A refused file name is reported as written and never joined into a path.
    std::string location = isAcceptedFileName(entry.fileName) ? moduleLocation(entry.fileName) : entry.fileName;
    std::weak_ptr<bool> alive = alive_;
    std::string message = "Failed to load " + location;
    std::string details = "module entry \"" + entry.name + "\" refused: " + why;
    // Both texts are captured by value, since the entry may have moved by the time this runs.
    platform::loop::EventLoop::instance().post([this, alive, message, details] {
        if (!alive.lock()) return;
        CoreReport::ERROR(this, CoreReport::SEV_2_ERROR(), message, platform::base::Error(details));
        ++failed_;
        countAnswer();
    });
}

void ContentLoader::onModuleLoaded(SingleFileLoader& file) {
    auto at = entryOf_.find(&file);
    if (at == entryOf_.end()) return;
    const Entry& entry = entries_[at->second];
    fileModule(entry, file.fileLocation(), file.loadedContent().isString() ? file.loadedContent().asString() : "");
    // Called once here whichever way fileModule returned, and last, because the owner may destroy
    // this loader inside it.
    countAnswer();
}

void ContentLoader::onModuleFailed(SingleFileLoader& file) {
    CoreReport::ERROR(this, CoreReport::SEV_2_ERROR(), "Failed to load " + file.fileLocation(),
                      platform::base::Error(file.failure()));
    ++failed_;
    countAnswer();
}

void ContentLoader::fileModule(const Entry& entry, const std::string& location, const std::string& text) {
    std::string className = trimmed(text);
    if (className.empty()) return;  // a module without content: nothing to file
    auto& registry = platform::reflect::ClassRegistry::instance();
    const platform::reflect::ClassInfo* info = looksLikeClassName(className) ? registry.find(className) : nullptr;
    std::string refusal;
    // The class must be registered and have a factory before its name is compared: entry "Clock"
    // accepts "a.b::Clock" but not "a.b::Timer".
    if (!info || !info->factory)
        refusal = "it names no class compiled into the program: \"" + className.substr(0, 200) + "\"";
    else if (platform::base::unqualifiedName(info->qualifiedName) != entry.name)
        refusal = "it names the class " + info->qualifiedName + ", not the entry's module \"" + entry.name + "\"";
    if (!refusal.empty()) {
        CoreReport::ERROR(this, CoreReport::SEV_2_ERROR(), "Failed to load " + location,
                          platform::base::Error("module entry \"" + entry.name + "\" refused: " + refusal));
        ++failed_;
        return;
    }
    // A service class makes one instance per process: a second one throws.
    std::shared_ptr<platform::base::Object> object;
    // An exception from making one object is reported as that entry's failure, so the other
    // modules still get their answers.
    try {
        object = registry.create(info->qualifiedName);
    } catch (const std::exception& error) {
        CoreReport::ERROR(this, CoreReport::SEV_2_ERROR(), "Failed to load " + location,
                          platform::base::Error(info->qualifiedName + " could not be made: " + error.what()));
        ++failed_;
        return;
    }
    auto content = std::dynamic_pointer_cast<interfaces::IBase>(object);
    if (!content) {
        CoreReport::ERROR(this, CoreReport::SEV_2_ERROR(), location + " does not extend a proper Base class",
                          platform::base::Error(info->qualifiedName + " is not a content object"));
        return;
    }
    // The name comes from the object itself, and the table key and the id lookup both use it.
    std::string contentName = platform::base::unqualifiedName(content->qualifiedClassName());
    content->setBaseProperties(core_, contentName, idOf(contentName), readyCallback_);
    (*target_)[contentName] = content;
    // In the table a later object of the same name replaces the earlier one; this array keeps
    // both, in the order they were made.
    loadedContentArray_.push_back(content);
}

// The id of the first entry, of every list in the order they came, whose
// name is the content name; 0 when none is.
int ContentLoader::idOf(const std::string& contentName) const {
    for (const auto& entry : entries_)
        if (entry.name == contentName && entry.problem.empty()) return entry.id;
    return 0;
}

void ContentLoader::countAnswer() {
    ++processed_;
    CoreReport::TRACE_INFO(this, "The amount of services/utilities loaded: " + std::to_string(processed_) + "/" +
                                     std::to_string(total_));
    // With 3 of 3 answered the callback runs; adding 2 entries later makes the total 5 and it runs
    // again at 5. The failed count it gets covers everything since construction.
    if (processed_ != total_) return;
    CoreReport::TRACE_INFO(this, std::to_string(total_) + " content objects loaded but not yet initialized");
    isAllContentLoaded_ = true;
    // The owner may drop this loader inside the call: nothing of it is used after.
    auto callback = loadedCallback_;
    // The shared pointer keeps the table alive through the call even if the loader goes.
    auto target = target_;
    if (callback) callback(*target, failed_);
}

// The empty list's answer: later, on the loop, unless more was asked for
// meanwhile (that answer then comes once, after all of it).
void ContentLoader::notifyLater() {
    std::weak_ptr<bool> alive = alive_;
    platform::loop::EventLoop::instance().post([this, alive] {
        // A total above 0 means a further list came in first; countAnswer reports that one, even
        // if it has fully answered by now.
        if (!alive.lock() || !isAllContentLoaded_ || processed_ != total_ || total_ != 0) return;
        CoreReport::TRACE_INFO(this, "0 content objects loaded but not yet initialized");
        auto callback = loadedCallback_;
        auto target = target_;
        if (callback) callback(*target, failed_);
    });
}

int ContentLoader::loadOnDemandContent(platform::xml::XmlNode list) {
    auto added = readEntries(list);
    int n = static_cast<int>(added.size());
    std::string names;
    for (const auto& e : added) names += (names.empty() ? "" : ", ") + e.name;
    CoreReport::TRACE_INFO(this, "ContentLoader.loadOnDemandContent(), load additional onDemand content(total=" +
                                     std::to_string(total_) + ", adding " + std::to_string(n) +
                                     (names.empty() ? "" : ": " + names) + ")");
    // An empty further list brings no callback of its own; the returned 0 is the answer.
    if (n == 0) return 0;
    // Taken before appending: with 3 entries present and 2 added, loading starts at index 3.
    size_t first = entries_.size();
    for (auto& e : added) entries_.push_back(std::move(e));
    // The total and the flag change before the loads start, so the new entries are already
    // expected when answers arrive.
    total_ += n;
    isAllContentLoaded_ = false;
    startLoads(first);
    return n;
}

}  // namespace core::frameworkLoading
