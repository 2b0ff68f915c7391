#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/base/Value.hpp"

namespace platform::library {

// The container of a data-only asset library (".alib", see
// docs/asset-library.md): a header, a directory of named blobs, a JSON
// description of the symbols and the blobs' bytes.
struct AssetLibraryFile {
    static constexpr uint8_t MAGIC[4] = {'A', 'L', 'I', 'B'};
    static constexpr uint16_t VERSION = 1;
    static constexpr size_t HEADER_SIZE = 16;
    static constexpr uint32_t MAX_BLOBS = 65536;
    static constexpr uint32_t MAX_DESCRIPTION = 16u * 1024 * 1024;
    static constexpr size_t MAX_BLOB_NAME = 255;

    struct Blob {
        std::string name;
        uint32_t offset = 0;  // from the start of the file
        uint32_t length = 0;
    };

    // The description as JSON (a plain object).
    base::Value description;
    std::vector<Blob> blobs;
    // The whole file; blobs are views into it.
    std::shared_ptr<const std::vector<uint8_t>> bytes;

    const Blob* findBlob(const std::string& name) const;
    // A copy of a blob's bytes (empty for an unknown name).
    std::vector<uint8_t> blobBytes(const std::string& name) const;

    // Reads a container. Every offset and length is checked against the file
    // before anything is read; null with *error set for anything malformed.
    static std::optional<AssetLibraryFile> read(std::shared_ptr<const std::vector<uint8_t>> bytes,
                                                std::string* error);
    // Writes a container of a description and named blobs (in that order).
    // Empty with *error set when a name is empty, too long or repeated.
    static std::vector<uint8_t> write(const base::Value& description,
                                      const std::vector<std::pair<std::string, std::vector<uint8_t>>>& blobs,
                                      std::string* error);
    // Does this look like a library (the magic)?
    static bool sniff(const std::vector<uint8_t>& bytes);
};

}  // namespace platform::library
