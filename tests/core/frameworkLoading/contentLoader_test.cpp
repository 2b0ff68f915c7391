/*
 * Drives the module loader and the single-file loader from end to end with real transports: a
 * loopback HTTP server or a temporary folder. A module file holds the qualified name of a class
 * already registered in the ClassRegistry, so loading means fetching text, checking it against the
 * XML entry, and making an instance that lands in the ContentTable. Answers are delivered on the
 * loop that the ManualClock drives, so a test builds a loader, pumps the clock until it is done,
 * and in several places pumps posted work once more to expose a surplus callback.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/Core.hpp"
#include "core/frameworkLoading/ContentLoader.hpp"
#include "core/frameworkLoading/SingleFileLoader.hpp"
#include "platform/base/Trace.hpp"
#include "platform/fs/FileSystem.hpp"
#include "platform/reflect/ClassRegistry.hpp"
#include "platform/testing/ManualClock.hpp"
#include "serviceBase/ServiceBase.hpp"
#include "support/LoopbackHttpServer.hpp"
#include "support/TempDir.hpp"
#include "utilityBase/UtilityBase.hpp"

using core::frameworkLoading::ContentLoader;
using core::frameworkLoading::ContentTable;
using core::frameworkLoading::SingleFileLoader;

namespace {

// Module classes compiled into the test program.
class AlphaService : public serviceBase::ServiceBase {
public:
    // A module file must carry this string for the registry to find the class; the part after the
    // double colon is the content name under which the instance is filed.
    static constexpr const char* QUALIFIED_NAME = "com.pomarly.tests.modules::AlphaService";
    AlphaService() : ServiceBase(QUALIFIED_NAME) {}
};
class BetaUtility : public utilityBase::UtilityBase {
public:
    static constexpr const char* QUALIFIED_NAME = "com.pomarly.tests.modules::BetaUtility";
    BetaUtility() : UtilityBase(QUALIFIED_NAME) {}
};
class GammaUtility : public utilityBase::UtilityBase {
public:
    static constexpr const char* QUALIFIED_NAME = "com.pomarly.tests.modules::GammaUtility";
    GammaUtility() : UtilityBase(QUALIFIED_NAME) {}
};
// Two classes of one unqualified name, in two packages.
class TwinA : public utilityBase::UtilityBase {
public:
    static constexpr const char* QUALIFIED_NAME = "com.pomarly.tests.a::Twin";
    TwinA() : UtilityBase(QUALIFIED_NAME) {}
};
class TwinB : public utilityBase::UtilityBase {
public:
    static constexpr const char* QUALIFIED_NAME = "com.pomarly.tests.b::Twin";
    TwinB() : UtilityBase(QUALIFIED_NAME) {}
};
// Registered, but not a content object.
class NotContent : public virtual platform::base::Object {
public:
    // The loader finds this class in the registry but does not file it, since it derives from
    // Object alone.
    static constexpr const char* QUALIFIED_NAME = "com.pomarly.tests.modules::NotContent";
    std::string qualifiedClassName() const override { return QUALIFIED_NAME; }
};

void registerModules() {
    // The registry is shared by the whole process and more than one test calls this, so
    // registering the same class again has to be harmless.
    auto& registry = platform::reflect::ClassRegistry::instance();
    registry.registerClass(platform::reflect::classInfo<AlphaService>());
    registry.registerClass(platform::reflect::classInfo<BetaUtility>());
    registry.registerClass(platform::reflect::classInfo<GammaUtility>());
    registry.registerClass(platform::reflect::classInfo<TwinA>());
    registry.registerClass(platform::reflect::classInfo<TwinB>());
    registry.registerClass(platform::reflect::classInfo<NotContent>());
}

// The id stays a string so that a case can also pass something that is no number, such as seven.
struct Module {
    std::string name, id, fileName;
};

std::string moduleList(const std::vector<Module>& modules) {
    std::string xml = "<modules>";
    for (const auto& m : modules)
        xml += "<module><name>" + m.name + "</name><id>" + m.id + "</id><fileName>" + m.fileName +
               "</fileName></module>";
    return xml + "</modules>";
}

// Module files served over loopback HTTP or written into a folder: the same
// name gives the same text either way.
class ModuleSource {
public:
    // In folder mode the server is left unstarted. In HTTP mode the handler captures this and
    // looks through files_ at request time, so a file added after the start is served too; the
    // object has to stay where it is while the server runs.
    explicit ModuleSource(bool overHttp) : overHttp_(overHttp) {
        if (!overHttp_) return;
        server_.get("/modules/(.*)", [this](const httplib::Request& request, httplib::Response& response) {
            std::string name = request.matches[1];
            for (const auto& [file, text] : files_)
                if (file == name) {
                    response.set_content(text, "text/plain");
                    return;
                }
            // An unknown name becomes a 404, the HTTP counterpart of a file that is absent from
            // the folder.
            response.status = 404;
        });
        server_.start(0);
    }
    // The extension is appended here, so callers pass the bare name exactly as it stands in a
    // module entry's fileName: alpha is stored as alpha.module.
    void add(const std::string& fileName, const std::string& text) {
        files_.push_back({fileName + ContentLoader::MODULE_FILE_EXTENSION, text});
        if (!overHttp_) platform::fs::writeFile(folder_.path() / files_.back().first, text);
    }
    // Both forms end in a slash because the loader puts the file name straight after the
    // directory.
    std::string directory() const { return overHttp_ ? server_.url("/modules/") : folder_.str() + "/"; }
    size_t requests() const { return overHttp_ ? server_.requestCount() : 0; }

private:
    bool overHttp_;
    testsupport::LoopbackHttpServer server_;
    testsupport::TempDir folder_;
    std::vector<std::pair<std::string, std::string>> files_;
};

// The start value -1 for failed tells a callback that did not run from one that reported zero
// failures.
struct Answer {
    int calls = 0;
    int failed = -1;
    std::vector<std::string> names;
};

// The returned callback keeps a reference, so the Answer has to outlive the loader.
ContentLoader::LoadedCallback recordInto(Answer& answer) {
    return ContentLoader::LoadedCallback([&answer](ContentTable& target, int failed) {
        ++answer.calls;
        answer.failed = failed;
        // One loader can answer more than once with the same table; without the reset the second
        // answer would repeat the first one's names.
        answer.names.clear();
        for (const auto& [name, content] : target) answer.names.push_back(name);
    });
}

}  // namespace

// The parameter picks the transport: true serves the modules over HTTP, false reads them from a
// folder, with identical expectations for both.
class ContentLoaderSource : public ::testing::TestWithParam<bool> {};

// Three modules, one of whose files is missing: three answers, one failed;
// the two that loaded are filed by content name with their entries' ids and
// the loader's core and ready callback, and nothing is started.
TEST_P(ContentLoaderSource, LoadsEveryModuleAtOnceAndCountsTheFailedOnes) {
    platform::testing::ManualClock clock;
    platform::base::CapturingTraceSink sink;
    registerModules();
    ModuleSource source(GetParam());
    // Both spellings must load: a double colon with a trailing newline here, dots alone in the
    // next file.
    source.add("alpha", "com.pomarly.tests.modules::AlphaService\n");
    source.add("beta-1_0", "com.pomarly.tests.modules.BetaUtility");
    auto doc = platform::xml::XmlDocument::parse(moduleList(
        {{"AlphaService", "40", "alpha"}, {"Missing", "41", "missing"}, {"BetaUtility", "42", "beta-1_0"}}));
    core::Core core;
    std::vector<std::string> ready;
    core::interfaces::ReadyCallback readyCallback([&](const std::string& name) { ready.push_back(name); });
    Answer answer;
    auto target = std::make_shared<ContentTable>();
    ContentLoader loader(doc->root(), source.directory(), target, recordInto(answer), &core, readyCallback);
    doc.reset();  // the list is read at once
    EXPECT_EQ(loader.total(), 3);
    // Construction starts the loads but answers arrive through the loop, so nothing can be
    // complete before the clock is pumped.
    EXPECT_FALSE(loader.isAllContentLoaded());
    EXPECT_EQ(loader.readyCallback(), readyCallback);

    ASSERT_TRUE(clock.runUntil([&] { return answer.calls > 0; }));
    clock.runPosted();
    EXPECT_EQ(answer.calls, 1);
    EXPECT_EQ(answer.failed, 1);
    EXPECT_EQ(answer.names, (std::vector<std::string>{"AlphaService", "BetaUtility"}));
    EXPECT_TRUE(loader.isAllContentLoaded());
    EXPECT_EQ(loader.processedCount(), 3);
    EXPECT_EQ(loader.failedCount(), 1);
    ASSERT_EQ(loader.loadedContentArray().size(), 2u);
    auto alpha = (*target)["AlphaService"];
    auto beta = (*target)["BetaUtility"];
    ASSERT_TRUE(alpha && beta);
    EXPECT_EQ(alpha->id(), 40);
    EXPECT_EQ(beta->id(), 42);
    EXPECT_EQ(alpha->coreRef(), &core);
    EXPECT_EQ(alpha->apiName(), "AlphaService");
    EXPECT_TRUE(ready.empty());  // given, not started
    // The cast is needed to reach init(); the call makes the service report its name through the
    // ready callback that the loader handed over.
    std::dynamic_pointer_cast<serviceBase::ServiceBase>(alpha)->init();
    EXPECT_EQ(ready, (std::vector<std::string>{"AlphaService"}));

    // The counter in these lines advances for failures as well, so it reaches 3/3 although one
    // file is missing.
    EXPECT_TRUE(sink.contains("The amount of services/utilities loaded: 1/3"));
    EXPECT_TRUE(sink.contains("The amount of services/utilities loaded: 3/3"));
    EXPECT_TRUE(sink.contains("3 content objects loaded but not yet initialized"));
    EXPECT_TRUE(sink.contains("File loaded successfully: " + source.directory() + "alpha.module"));
    EXPECT_TRUE(sink.contains("File failed to load: " + source.directory() + "missing.module"));
    EXPECT_TRUE(sink.contains("SEV_2_ERROR - Failed to load " + source.directory() + "missing.module"));
}

INSTANTIATE_TEST_SUITE_P(HttpAndLocalFiles, ContentLoaderSource, ::testing::Values(true, false),
                         [](const auto& info) { return info.param ? "Http" : "LocalFiles"; });

// An empty list is done at once and answers with 0 on the loop, never
// inside the constructor.
TEST(ContentLoader, AnEmptyListAnswersWithNoneOnTheLoop) {
    platform::testing::ManualClock clock;
    auto doc = platform::xml::XmlDocument::parse("<modules/>");
    Answer answer;
    // A null target is accepted: the callback still receives a table by reference, here an empty
    // one.
    ContentLoader loader(doc->root(), "/nowhere/", nullptr, recordInto(answer), nullptr, nullptr);
    EXPECT_TRUE(loader.isAllContentLoaded());
    // Zero calls although the loader already counts as finished; the answer waits in the queue
    // until runPosted.
    EXPECT_EQ(answer.calls, 0);
    clock.runPosted();
    EXPECT_EQ(answer.calls, 1);
    EXPECT_EQ(answer.failed, 0);
    EXPECT_TRUE(answer.names.empty());
    // An on-demand list without entries adds nothing and calls nothing.
    auto none = platform::xml::XmlDocument::parse("<more/>");
    // Adding nothing must not reopen a finished loader, otherwise a second answer would follow.
    EXPECT_EQ(loader.loadOnDemandContent(none->root()), 0);
    clock.runPosted();
    EXPECT_EQ(answer.calls, 1);
    EXPECT_TRUE(loader.isAllContentLoaded());
    EXPECT_EQ(loader.total(), 0);
}

// A list added while the first loads still run: one answer, after all of
// them; modules added on demand take their ids from their own entries.
TEST(ContentLoader, OnDemandModulesJoinTheRunningLoadAndKeepTheirIds) {
    platform::testing::ManualClock clock;
    platform::base::CapturingTraceSink sink;
    registerModules();
    ModuleSource source(true);
    source.add("alpha", "com.pomarly.tests.modules::AlphaService");
    source.add("gamma", "com.pomarly.tests.modules::GammaUtility");
    auto first = platform::xml::XmlDocument::parse(moduleList({{"AlphaService", "7", "alpha"}}));
    Answer answer;
    auto target = std::make_shared<ContentTable>();
    ContentLoader loader(first->root(), source.directory(), target, recordInto(answer), nullptr, nullptr);
    auto more = platform::xml::XmlDocument::parse(moduleList({{"GammaUtility", "12", "gamma"}}));
    // Called before the clock is pumped, so the first module is still unanswered. The traced
    // total=1 is the count before the addition; afterwards two modules are awaited.
    EXPECT_EQ(loader.loadOnDemandContent(more->root()), 1);
    EXPECT_TRUE(sink.contains(
        "ContentLoader.loadOnDemandContent(), load additional onDemand content(total=1, adding 1: GammaUtility)"));
    ASSERT_TRUE(clock.runUntil([&] { return loader.isAllContentLoaded(); }));
    clock.runPosted();
    EXPECT_EQ(answer.calls, 1);
    EXPECT_EQ(answer.failed, 0);
    EXPECT_EQ((*target)["GammaUtility"]->id(), 12);
    EXPECT_EQ((*target)["AlphaService"]->id(), 7);

    // Later, a list of its own brings one more answer.
    source.add("beta", "com.pomarly.tests.modules::BetaUtility");
    auto later = platform::xml::XmlDocument::parse(moduleList({{"BetaUtility", "13", "beta"}}));
    EXPECT_EQ(loader.loadOnDemandContent(later->root()), 1);
    // The added entry reopens a loader that had finished, so the flag drops until beta has been
    // answered.
    EXPECT_FALSE(loader.isAllContentLoaded());
    ASSERT_TRUE(clock.runUntil([&] { return loader.isAllContentLoaded(); }));
    EXPECT_EQ(answer.calls, 2);
    // The table accumulates over the runs, so the second answer names the earlier modules too, in
    // name order although beta came last.
    EXPECT_EQ(answer.names, (std::vector<std::string>{"AlphaService", "BetaUtility", "GammaUtility"}));
    EXPECT_EQ(loader.total(), 3);
}

// Two modules whose classes share a name: the later replaces the earlier in
// the target; both stand in the list of what arrived.
TEST(ContentLoader, ALaterModuleOfTheSameNameReplacesTheEarlier) {
    platform::testing::ManualClock clock;
    registerModules();
    ModuleSource source(false);
    source.add("twinA", "com.pomarly.tests.a::Twin");
    source.add("twinB", "com.pomarly.tests.b::Twin");
    auto doc = platform::xml::XmlDocument::parse(moduleList({{"Twin", "1", "twinA"}}));
    Answer answer;
    auto target = std::make_shared<ContentTable>();
    ContentLoader loader(doc->root(), source.directory(), target, recordInto(answer), nullptr, nullptr);
    // The first module must have arrived before the second is requested; loaded together, the
    // order of arrival would decide which Twin stays.
    ASSERT_TRUE(clock.runUntil([&] { return loader.isAllContentLoaded(); }));
    auto more = platform::xml::XmlDocument::parse(moduleList({{"Twin", "2", "twinB"}}));
    loader.loadOnDemandContent(more->root());
    ASSERT_TRUE(clock.runUntil([&] { return loader.isAllContentLoaded(); }));
    ASSERT_EQ(loader.loadedContentArray().size(), 2u);
    EXPECT_EQ(loader.loadedContentArray()[0]->qualifiedClassName(), "com.pomarly.tests.a::Twin");
    EXPECT_EQ((*target)["Twin"]->qualifiedClassName(), "com.pomarly.tests.b::Twin");
    EXPECT_EQ((*target)["Twin"]->id(), 1);  // the first entry of that name
    EXPECT_EQ(target->size(), 1u);
}

// Nothing downloaded becomes code, and no entry reaches outside its folder:
// every refusal is reported and answered, and the others go on.
TEST(ContentLoader, RefusesWhatIsNotACompiledInModuleOfItsEntry) {
    platform::testing::ManualClock clock;
    platform::base::CapturingTraceSink sink;
    registerModules();
    ModuleSource source(true);
    source.add("alpha", "com.pomarly.tests.modules::AlphaService");
    source.add("other", "com.pomarly.tests.modules::BetaUtility");          // not the entry's module
    source.add("unknown", "com.pomarly.somewhere::Downloaded");             // not compiled in
    // The literal is split because E is a hexadecimal digit and would be absorbed into the escape
    // before it. The length 10 is passed explicitly, as the text contains zero bytes at which a C
    // string would end.
    source.add("binary", std::string("\x7f" "ELF\x02\x01\x01\0\0\0", 10));  // a program
    // The byte 0xE9 announces a three-byte UTF-8 sequence, and nothing follows it.
    source.add("latin1", "caf\xe9");                                       // not UTF-8
    source.add("plain", "com.pomarly.tests.modules::NotContent");           // not a content object
    source.add("empty", "  \n");                                            // no content
    source.add("alphaAgain", "com.pomarly.tests.modules::AlphaService");    // a service is made once
    // The failed flag mirrors the loader's failure count, not whether content appeared: NotContent
    // and Empty are answered without being counted, though neither adds an object.
    struct Case {
        Module entry;
        bool failed;
    };
    // Rows 2 to 8 are turned down from the entry itself, through the fileName, the id or the name;
    // the rest have to be fetched before they can be judged. That leaves 15 - 7 = 8 requests. Of
    // the 15 rows, 12 are expected to fail.
    std::vector<Case> cases = {
        {{"AlphaService", "1", "alpha"}, false},
        {{"BetaUtility", "2", "../modules/alpha"}, true},
        {{"BetaUtility", "3", "/etc/passwd"}, true},
        {{"BetaUtility", "4", "sub/alpha"}, true},
        {{"BetaUtility", "5", "alpha.module"}, true},
        {{"BetaUtility", "6", ""}, true},
        {{"AlphaService", "seven", "alpha"}, true},
        {{"", "8", "alpha"}, true},
        {{"GammaUtility", "9", "other"}, true},
        {{"Downloaded", "10", "unknown"}, true},
        {{"Binary", "11", "binary"}, true},
        {{"Latin", "12", "latin1"}, true},
        {{"NotContent", "13", "plain"}, false},
        {{"Empty", "14", "empty"}, false},
        {{"AlphaService", "15", "alphaAgain"}, true},
    };
    std::vector<Module> entries;
    int wantFailed = 0;
    for (const auto& c : cases) {
        entries.push_back(c.entry);
        wantFailed += c.failed ? 1 : 0;
    }
    auto doc = platform::xml::XmlDocument::parse(moduleList(entries));
    Answer answer;
    auto target = std::make_shared<ContentTable>();
    ContentLoader loader(doc->root(), source.directory(), target, recordInto(answer), nullptr, nullptr);
    ASSERT_TRUE(clock.runUntil([&] { return answer.calls > 0; }));
    EXPECT_EQ(answer.failed, wantFailed);
    EXPECT_EQ(loader.processedCount(), int(cases.size()));
    // Both AlphaService files are fetched, and whichever is handled first is kept; the other
    // fails, so one object remains either way.
    EXPECT_EQ(answer.names, (std::vector<std::string>{"AlphaService"}));
    EXPECT_EQ(loader.loadedContentArray().size(), 1u);
    // Refused names never reach the server: only the sound entries asked for a file.
    EXPECT_EQ(source.requests(), 8u);
    EXPECT_TRUE(sink.contains("refused: its fileName \"../modules/alpha\" is refused"));
    EXPECT_TRUE(sink.contains("refused: its fileName \"/etc/passwd\" is refused"));
    EXPECT_TRUE(sink.contains("its id \"seven\" is not a whole number"));
    EXPECT_TRUE(sink.contains("it names the class com.pomarly.tests.modules::BetaUtility, not the entry's module "
                              "\"GammaUtility\""));
    EXPECT_TRUE(sink.contains("it names no class compiled into the program: \"com.pomarly.somewhere::Downloaded\""));
    EXPECT_TRUE(sink.contains("binary.module: not a text file"));
    EXPECT_TRUE(sink.contains("latin1.module: not a text file"));
    EXPECT_TRUE(sink.contains("plain.module does not extend a proper Base class"));
    EXPECT_TRUE(sink.contains("could not be made"));
    EXPECT_FALSE(sink.contains("empty.module does not extend"));
}

// One file: the callbacks receive the loader itself, once, on the loop.
TEST(SingleFileLoader, LoadsTextAndRefusesBinaryFiles) {
    platform::testing::ManualClock clock;
    platform::base::CapturingTraceSink sink;
    testsupport::LoopbackHttpServer server;
    server.get("/notes.txt", [](const httplib::Request&, httplib::Response& r) { r.set_content("hello", "text/plain"); });
    server.get("/gone.txt", [](const httplib::Request&, httplib::Response& r) { r.status = 404; });
    server.start(0);
    testsupport::TempDir folder;
    platform::fs::writeFile(folder.path() / "local.txt", std::string_view("from disk"));

    struct Case {
        std::string location;
        bool binary;
        bool loads;
        std::string content;  // or what the failure says
    };
    // The fifth row asks for a file that exists but flags it binary, so the refusal depends on the
    // flag and not on the location; the last is refused for its scheme.
    std::vector<Case> cases = {
        {server.url("/notes.txt"), false, true, "hello"},
        {(folder.path() / "local.txt").string(), false, true, "from disk"},
        {server.url("/gone.txt"), false, false, "HTTP status 404"},
        {(folder.path() / "none.txt").string(), false, false, "none.txt"},
        {server.url("/notes.txt"), true, false, "binary files are not loaded"},
        {"ftp://127.0.0.1/notes.txt", false, false, "only http, https and local files"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.location);
        SingleFileLoader* seen = nullptr;
        int loaded = 0, failed = 0;
        core::interfaces::LoaderContext context;
        SingleFileLoader file(
            c.location, c.binary, SingleFileLoader::LoadedCallback([&](SingleFileLoader& f) { ++loaded, seen = &f; }),
            &context, SingleFileLoader::LoadedCallback([&](SingleFileLoader& f) { ++failed, seen = &f; }));
        // Refusals that need no transfer are also answered through the loop, not inside the
        // constructor.
        EXPECT_EQ(loaded + failed, 0);
        ASSERT_TRUE(clock.runUntil([&] { return file.answered(); }));
        // Draining the queue after answered() turns true lets the counts below catch a surplus
        // callback that is still waiting.
        clock.runPosted();
        EXPECT_EQ(seen, &file);
        EXPECT_EQ(loaded, c.loads ? 1 : 0);
        EXPECT_EQ(failed, c.loads ? 0 : 1);
        EXPECT_EQ(file.fileLocation(), c.location);
        if (c.loads) {
            EXPECT_EQ(file.loadedContent().asString(), c.content);
            EXPECT_TRUE(sink.contains("File loaded successfully: " + c.location));
        } else {
            EXPECT_TRUE(file.loadedContent().isNullish());
            EXPECT_NE(file.failure().find(c.content), std::string::npos) << file.failure();
            EXPECT_TRUE(sink.contains("File failed to load: " + file.failure()));
        }
    }

    // Let go before it answers: nothing is called.
    int calls = 0;
    {
        // Leaving the block destroys the loader while its request may still be under way; calls is
        // declared outside so that a late callback would be seen.
        SingleFileLoader file(server.url("/notes.txt"), false,
                              SingleFileLoader::LoadedCallback([&](SingleFileLoader&) { ++calls; }));
    }
    // Waits until outstanding work of other threads has come back; without it the zero below might
    // hold merely because nothing had arrived yet.
    ASSERT_TRUE(clock.settle(true)) << "work handed to other threads never came back";
    EXPECT_EQ(calls, 0);
}
