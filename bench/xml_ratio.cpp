// The XML paths side by side with plain pugixml on a 100 KB atlas text:
//   - the parser utility (text -> record of nodes, released again) against
//     a pugixml parse and a walk that copies every name, attribute and text
//     into a tree of std::string (released again);
//   - the XmlDocument reader against pugixml's parse alone.
// Run: taskset -c 3 build/release/bench/bench_xml_ratio [--rounds=N]
#include <pugixml.hpp>

#include <string>
#include <vector>

#include "AtlasXml.hpp"
#include "RatioBench.hpp"
#include "platform/base/Trace.hpp"
#include "platform/xml/XmlDocument.hpp"
#include "utilities/parserUtility/ParserUtility.hpp"

namespace {

// Parses in each timed run; the time is divided by it to give the cost of one.
constexpr int PARSES = 40;

// Owns copies of all its strings, so it does not depend on the pugixml document it was read from.
struct PlainNode {
    std::string name;
    std::vector<std::pair<std::string, std::string>> attributes;
    std::string text;
    std::vector<PlainNode> children;
};

// Copies depth first, one level of recursion for each level of nesting. Comments and processing
// instructions are skipped.
void copyInto(PlainNode& out, pugi::xml_node n) {
    out.name = n.name();
    for (pugi::xml_attribute a = n.first_attribute(); a; a = a.next_attribute())
        out.attributes.emplace_back(a.name(), a.value());
    for (pugi::xml_node c = n.first_child(); c; c = c.next_sibling()) {
        if (c.type() == pugi::node_element) {
            out.children.emplace_back();
            // The reference to the new child stays valid during the recursion, which grows only
            // the child's own vectors; the next sibling is added after it returns.
            copyInto(out.children.back(), c);
        } else if (c.type() == pugi::node_pcdata || c.type() == pugi::node_cdata) {
            // Pieces of text around child elements are joined: a, an element, then b gives "ab".
            out.text += c.value();
        }
    }
}

// Being volatile, it must really be written, so the compiler cannot drop a parse whose result is
// otherwise unused.
volatile size_t sink = 0;

}  // namespace

int main(int argc, char** argv) {
    platform::base::setTraceSink({});
    const std::string& doc = benchxml::atlasDocument();
    auto parser = std::make_shared<utilities::parserUtility::ParserUtility>();

    auto ourParser = [&] {
        return ratiobench::microsPerOp(PARSES, [&] {
            for (int i = 0; i < PARSES; ++i) {
                // The record goes out of scope in each turn, so releasing it is part of the time,
                // as with the tree in plainWalk.
                platform::base::Value v = parser->parse("XML_PARSER", doc);
                sink = sink + v.size();
            }
        });
    };
    auto plainWalk = [&] {
        return ratiobench::microsPerOp(PARSES, [&] {
            for (int i = 0; i < PARSES; ++i) {
                // A new document each time, so no parse profits from memory kept by the one
                // before. The buffer is copied by load_buffer, which leaves doc unchanged for the
                // next turn.
                pugi::xml_document d;
                d.load_buffer(doc.data(), doc.size());
                PlainNode root;
                copyInto(root, d.document_element());
                sink = sink + root.children.size();
            }
        });
    };
    auto ourReader = [&] {
        return ratiobench::microsPerOp(PARSES, [&] {
            for (int i = 0; i < PARSES; ++i) {
                auto d = platform::xml::XmlDocument::parse(doc);
                // Adds 1 for a document that was read and 0 otherwise, the same small use of the
                // result as in pugixmlParse.
                sink = sink + (d ? 1 : 0);
            }
        });
    };
    auto pugixmlParse = [&] {
        return ratiobench::microsPerOp(PARSES, [&] {
            for (int i = 0; i < PARSES; ++i) {
                pugi::xml_document d;
                pugi::xml_parse_result r = d.load_buffer(doc.data(), doc.size());
                sink = sink + (r ? 1 : 0);
            }
        });
    };

    // The measurements hold doc and parser by reference; both live until main returns, after the
    // run below.
    std::vector<ratiobench::Pair> pairs;
    pairs.push_back({"parser utility, 100 KB atlas XML -> record, per parse",
                     ourParser,
                     {{"pugixml parse + walk copying into std::string", plainWalk, 1.5}}});
    pairs.push_back({"XmlDocument reader, 100 KB atlas XML, per parse",
                     ourReader,
                     {{"pugixml parse", pugixmlParse, 2.0}}});
    return ratiobench::run(argc, argv, pairs, 15);
}
