// alib-pack: builds a data-only asset library (".alib") from a text
// description and the PNG, JPEG, GIF, WAV and Ogg Vorbis files it names.
// The format is described in docs/asset-library.md.
#include <cstdio>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "platform/base/Trace.hpp"
#include "platform/draw/BitmapData.hpp"
#include "platform/fs/FileSystem.hpp"
#include "platform/json/Json.hpp"
#include "platform/library/AssetLibrary.hpp"
#include "platform/library/AssetLibraryFile.hpp"
#include "platform/sound/Sound.hpp"

namespace fs = platform::fs;
namespace lib = platform::library;
using platform::base::Value;

namespace {

// Returns 1 so that callers can end with return fail(...). Wrong usage exits with 2 instead, so a
// script can tell the two apart.
int fail(const std::string& message) {
    std::fprintf(stderr, "alib-pack: %s\n", message.c_str());
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: alib-pack <description.json> <out.alib>\n");
        return 2;
    }
    const std::filesystem::path descriptionPath = argv[1];
    const std::filesystem::path outPath = argv[2];
    std::string error;
    auto text = fs::readFile(descriptionPath, &error);
    if (!text) return fail("cannot read " + descriptionPath.string() + ": " + error);
    auto description = platform::json::tryParse(std::string(text->begin(), text->end()), &error);
    // Valid JSON of another kind, such as a list, is refused here as well, since the steps below
    // need an object.
    if (!description || !description->isObject()) return fail(descriptionPath.string() + " is not a JSON object");

    // File names are looked up beside the description, not in the working directory. The path is
    // made absolute first because a bare "desc.json" has an empty parent path.
    const std::filesystem::path folder = std::filesystem::absolute(descriptionPath).parent_path();
    std::vector<std::pair<std::string, std::vector<uint8_t>>> blobs;
    // Maps a normalized path to its index in blobs, so a file named by several symbols is read,
    // checked and packed once.
    std::map<std::string, size_t> stored;
    Value symbols = description->asObject()->get("symbols");
    if (!symbols.isArray() || !symbols.asArray()) return fail("\"symbols\" is missing or not a list");
    // The loop edits the symbols in place, and write() later receives the description with these
    // changes.
    for (auto& symbol : *symbols.asArray()) {
        if (!symbol.isObject() || !symbol.asObject()) continue;  // the reader reports it below
        auto& object = *symbol.asObject();
        Value file = object.get("file");
        // A symbol without a file needs no blob and goes into the library as described.
        if (file.isUndefined()) continue;
        std::string name = object.get("name").toString();
        std::string type = object.get("type").toString();
        if (!file.isString() || file.asString().empty()) return fail("symbol \"" + name + "\": \"file\" is not a text");
        // Normalizing gives different spellings one key: "img/../a.png" and "a.png" both become
        // "a.png". The result is also the blob's name in the library.
        const std::string relative = std::filesystem::path(file.asString()).lexically_normal().generic_string();
        if (!stored.count(relative)) {
            // Paths that lead out of the description's folder, for instance through "..", end the
            // build.
            auto path = fs::resolveInside(folder, relative);
            if (!path) return fail("symbol \"" + name + "\": " + relative + " lies outside " + folder.string());
            auto bytes = fs::readFile(*path, &error);
            if (!bytes) return fail("symbol \"" + name + "\": cannot read " + path->string() + ": " + error);
            // Content is judged by decoding the bytes, not by the file extension, so a wrongly
            // named file stops the build here and not when the library is used.
            if (type == "bitmap" && !platform::draw::BitmapData::decodeImage(*bytes))
                return fail("symbol \"" + name + "\": " + relative + " is no PNG, JPEG or GIF picture");
            platform::sound::SoundFileInfo info;
            if (type == "sound" && !platform::sound::probeSoundFile(*bytes, info, &error))
                return fail("symbol \"" + name + "\": " + relative + " is no WAV or Ogg Vorbis file (" + error + ")");
            // The size is taken before the blob is added, which makes it the index of the new
            // entry.
            stored[relative] = blobs.size();
            blobs.emplace_back(relative, std::move(*bytes));
        }
        // In the library a symbol refers to its blob by name, so the source path gives way to that
        // key, also when the blob was stored for an earlier symbol.
        object.remove("file");
        object.set("blob", Value(relative));
    }
    // Both keys are set by the tool and replace whatever the description says for them.
    description->asObject()->set("format", Value("alib"));
    description->asObject()->set("version", Value(int(lib::AssetLibraryFile::VERSION)));

    auto out = lib::AssetLibraryFile::write(*description, blobs, &error);
    // An empty result is how write() signals failure; the reason is in error.
    if (out.empty()) return fail(error);
    // Read it back exactly as the loader will.
    if (!lib::AssetLibrary::decode(std::make_shared<std::vector<uint8_t>>(out), &error)) return fail(error);
    // Writing comes last, so a failure in any step above leaves an existing output file untouched.
    if (!fs::writeFile(outPath, out, &error)) return fail("cannot write " + outPath.string() + ": " + error);
    std::printf("alib-pack: %s: %zu symbols, %zu blobs, %zu bytes\n", outPath.string().c_str(),
                symbols.asArray()->size(), blobs.size(), out.size());
    return 0;
}
