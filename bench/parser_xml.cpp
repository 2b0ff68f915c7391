// XML text -> record through the parser utility, against pugixml's own
// parse of the same bytes. Run: build/<dir>/bench/bench_parser_xml
#include <benchmark/benchmark.h>

#include <pugixml.hpp>
#include <string>

#include "AtlasXml.hpp"
#include "platform/base/Trace.hpp"
#include "utilities/parserUtility/ParserUtility.hpp"

namespace {

// Three benchmarks parse one shared document at three depths: pugixml alone, the XmlDocument
// reader, and the parser utility that yields a Value. Each reports bytes per second over the same
// text, so the gaps between them show what each layer adds.
const std::string& document() { return benchxml::atlasDocument(); }

void BM_ParserUtilityXmlToRecord(benchmark::State& state) {
    platform::base::setTraceSink({});
    auto parser = std::make_shared<utilities::parserUtility::ParserUtility>();
    // Fetched before the loop, so making the text is not timed.
    const std::string& doc = document();
    for (auto _ : state) {
        platform::base::Value v = parser->parse("XML_PARSER", doc);
        benchmark::DoNotOptimize(v);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(doc.size()));
}

void BM_PugixmlParse(benchmark::State& state) {
    const std::string& doc = document();
    for (auto _ : state) {
        // Declared inside the loop, so freeing the node tree is timed along with building it.
        pugi::xml_document d;
        // load_buffer parses a private copy; parsing in place would alter the shared text for
        // later iterations.
        pugi::xml_parse_result r = d.load_buffer(doc.data(), doc.size());
        benchmark::DoNotOptimize(r);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(doc.size()));
}

// The reader layer alone (pugixml plus its checks), without the record.
void BM_XmlDocumentParse(benchmark::State& state) {
    const std::string& doc = document();
    for (auto _ : state) {
        auto d = platform::xml::XmlDocument::parse(doc);
        benchmark::DoNotOptimize(d);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(doc.size()));
}

}  // namespace

BENCHMARK(BM_XmlDocumentParse)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PugixmlParse)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ParserUtilityXmlToRecord)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
