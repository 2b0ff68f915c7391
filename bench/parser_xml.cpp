// XML text -> record through the parser utility, against pugixml's own
// parse of the same bytes. Run: build/<dir>/bench/bench_parser_xml
#include <benchmark/benchmark.h>

#include <pugixml.hpp>
#include <string>

#include "platform/base/Trace.hpp"
#include "utilities/parserUtility/ParserUtility.hpp"

namespace {

// About 100 KB of atlas-like markup: attributes, nested lists and text.
const std::string& document() {
    static const std::string doc = [] {
        std::string s = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<TextureAtlas imagePath=\"atlas.png\">\n";
        int i = 0;
        while (s.size() < 100 * 1024) {
            s += "  <!-- frame " + std::to_string(i) + " -->\n";
            s += "  <SubTexture name=\"tile_a_b_x(" + std::to_string(i % 97) + ")_y(" + std::to_string(i % 89) +
                 ").png\" x=\"" + std::to_string(i * 3) + "\" y=\"" + std::to_string(i * 7) +
                 "\" width=\"64\" height=\"64\">\n    <label>Atom " + std::to_string(i) +
                 "</label>\n    <frame duration=\"40\"/>\n  </SubTexture>\n";
            ++i;
        }
        s += "</TextureAtlas>\n";
        return s;
    }();
    return doc;
}

void BM_ParserUtilityXmlToRecord(benchmark::State& state) {
    platform::base::setTraceSink({});
    auto parser = std::make_shared<utilities::parserUtility::ParserUtility>();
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
        pugi::xml_document d;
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
