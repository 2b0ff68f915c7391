/*
 * Packs and unpacks the asset library container: a 16-byte header, a directory of 10-byte entries
 * each followed by its name, the JSON description, then the blobs' bytes. Reading checks these
 * parts in that order and keeps the caller's buffer, so blobs stay offsets into it until blobBytes
 * copies one out. Writing lays out the same parts, so the two sides must change together.
 */
#include "platform/library/AssetLibraryFile.hpp"

#include <cstring>
#include <set>

#include "platform/json/Json.hpp"

namespace platform::library {

namespace {

// Numbers are little-endian whatever the machine: bytes 34 12 give 0x1234. The caller makes sure
// the bytes are there.
uint16_t readU16(const uint8_t* p) { return uint16_t(p[0] | (p[1] << 8)); }
uint32_t readU32(const uint8_t* p) {
    // Each byte is widened before its shift, because a top byte of 0x80 or more shifted by 24
    // would not fit a plain int.
    return uint32_t(p[0]) | (uint32_t(p[1]) << 8) | (uint32_t(p[2]) << 16) | (uint32_t(p[3]) << 24);
}
void putU16(std::vector<uint8_t>& out, uint16_t v) {
    out.push_back(uint8_t(v));
    out.push_back(uint8_t(v >> 8));
}
void putU32(std::vector<uint8_t>& out, uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(uint8_t(v >> (8 * i)));
}
void setError(std::string* error, std::string text) {
    if (error) *error = std::move(text);
}

}  // namespace

// The pointer goes into blobs, so it holds only while that vector is unchanged.
const AssetLibraryFile::Blob* AssetLibraryFile::findBlob(const std::string& name) const {
    for (auto& b : blobs)
        if (b.name == name) return &b;
    return nullptr;
}

std::vector<uint8_t> AssetLibraryFile::blobBytes(const std::string& name) const {
    const Blob* b = findBlob(name);
    if (!b || !bytes) return {};
    // There is no range check here: this relies on read having shown that offset plus length stays
    // within the file. A blob of length zero also gives an empty result; findBlob tells it from an
    // unknown name.
    auto begin = bytes->begin() + b->offset;
    return std::vector<uint8_t>(begin, begin + b->length);
}

bool AssetLibraryFile::sniff(const std::vector<uint8_t>& bytes) {
    return bytes.size() >= 4 && std::memcmp(bytes.data(), MAGIC, 4) == 0;
}

std::optional<AssetLibraryFile> AssetLibraryFile::read(std::shared_ptr<const std::vector<uint8_t>> bytes,
                                                       std::string* error) {
    if (!bytes) {
        setError(error, "no bytes");
        return std::nullopt;
    }
    const std::vector<uint8_t>& b = *bytes;
    const size_t size = b.size();
    if (size < HEADER_SIZE) {
        setError(error, "truncated header (" + std::to_string(size) + " bytes)");
        return std::nullopt;
    }
    if (!sniff(b)) {
        setError(error, "not an asset library (bad magic)");
        return std::nullopt;
    }
    uint16_t version = readU16(&b[4]);
    if (version != VERSION) {
        setError(error, "unsupported version " + std::to_string(version));
        return std::nullopt;
    }
    // Bytes 6 and 7, which write sets to zero, are not looked at.
    uint32_t blobCount = readU32(&b[8]);
    uint32_t descriptionLength = readU32(&b[12]);
    if (blobCount > MAX_BLOBS) {
        setError(error, "too many blobs (" + std::to_string(blobCount) + ")");
        return std::nullopt;
    }
    if (descriptionLength > MAX_DESCRIPTION) {
        setError(error, "description too long (" + std::to_string(descriptionLength) + " bytes)");
        return std::nullopt;
    }

    AssetLibraryFile file;
    size_t at = HEADER_SIZE;
    std::set<std::string> names;
    // The count comes from the file, so the reservation is capped by how many 10-byte entries
    // could fit: a 36-byte file claiming 65536 blobs reserves (36 - 16) / 10 + 1 = 3.
    file.blobs.reserve(std::min<size_t>(blobCount, (size - at) / 10 + 1));
    for (uint32_t i = 0; i < blobCount; ++i) {
        // Every advance of at is checked first, so it never passes size and size - at cannot wrap.
        if (size - at < 10) {
            setError(error, "truncated blob directory at entry " + std::to_string(i));
            return std::nullopt;
        }
        Blob blob;
        blob.offset = readU32(&b[at]);
        blob.length = readU32(&b[at + 4]);
        uint16_t nameLength = readU16(&b[at + 8]);
        at += 10;
        if (nameLength == 0 || nameLength > MAX_BLOB_NAME) {
            setError(error, "blob " + std::to_string(i) + " has a bad name length " + std::to_string(nameLength));
            return std::nullopt;
        }
        if (size - at < nameLength) {
            setError(error, "truncated blob name at entry " + std::to_string(i));
            return std::nullopt;
        }
        blob.name.assign(reinterpret_cast<const char*>(&b[at]), nameLength);
        at += nameLength;
        if (blob.name.find('\0') != std::string::npos) {
            setError(error, "blob " + std::to_string(i) + " has a NUL in its name");
            return std::nullopt;
        }
        if (!names.insert(blob.name).second) {
            setError(error, "blob \"" + blob.name + "\" is listed twice");
            return std::nullopt;
        }
        file.blobs.push_back(std::move(blob));
    }
    if (size - at < descriptionLength) {
        setError(error, "truncated description (" + std::to_string(descriptionLength) + " bytes announced, " +
                            std::to_string(size - at) + " present)");
        return std::nullopt;
    }
    const size_t dataStart = at + descriptionLength;
    for (auto& blob : file.blobs) {
        // Blob data may start only after the description. The offset is tested before it is
        // subtracted from size, and the length is compared with the rest because a 32-bit sum
        // could wrap: 0xFFFFFFF0 + 0x20 gives 0x10 and would look valid.
        if (blob.offset < dataStart || blob.offset > size || blob.length > size - blob.offset) {
            setError(error, "blob \"" + blob.name + "\" lies outside the file (offset " +
                                std::to_string(blob.offset) + ", length " + std::to_string(blob.length) + ", file " +
                                std::to_string(size) + " bytes)");
            return std::nullopt;
        }
    }
    // The pointer comes from data() + at, not &b[at], since at equals size when a file ends with
    // an empty description.
    std::string text(reinterpret_cast<const char*>(b.data() + at), descriptionLength);
    auto parsed = json::tryParse(text);
    if (!parsed || !parsed->isObject()) {
        setError(error, "the description is not a JSON object");
        return std::nullopt;
    }
    file.description = std::move(*parsed);
    file.bytes = std::move(bytes);
    return file;
}

std::vector<uint8_t> AssetLibraryFile::write(const base::Value& description,
                                             const std::vector<std::pair<std::string, std::vector<uint8_t>>>& blobs,
                                             std::string* error) {
    if (blobs.size() > MAX_BLOBS) {
        setError(error, "too many blobs");
        return {};
    }
    std::set<std::string> names;
    size_t directory = 0;
    for (auto& [name, data] : blobs) {
        if (name.empty() || name.size() > MAX_BLOB_NAME || name.find('\0') != std::string::npos) {
            setError(error, "bad blob name \"" + name + "\"");
            return {};
        }
        if (!names.insert(name).second) {
            setError(error, "blob \"" + name + "\" given twice");
            return {};
        }
        directory += 10 + name.size();
    }
    std::string text = json::stringify(description);
    if (text.size() > MAX_DESCRIPTION) {
        setError(error, "description too long");
        return {};
    }
    // Where the first blob's bytes begin. One blob "a" of 3 bytes with the description {} gives 16
    // + 11 + 2 = 29, and total then comes to 32.
    uint64_t offset = HEADER_SIZE + directory + text.size();
    uint64_t total = offset;
    for (auto& [name, data] : blobs) total += data.size();
    // Offsets and lengths are stored in 32 bits; below this limit the narrowing casts that follow
    // lose nothing.
    if (total > 0xFFFFFFFFull) {
        setError(error, "library larger than 4 GiB");
        return {};
    }
    std::vector<uint8_t> out;
    out.reserve(size_t(total));
    out.insert(out.end(), MAGIC, MAGIC + 4);
    putU16(out, VERSION);
    putU16(out, 0);
    putU32(out, uint32_t(blobs.size()));
    putU32(out, uint32_t(text.size()));
    for (auto& [name, data] : blobs) {
        putU32(out, uint32_t(offset));
        putU32(out, uint32_t(data.size()));
        putU16(out, uint16_t(name.size()));
        out.insert(out.end(), name.begin(), name.end());
        // The offsets assume the bytes are appended in directory order, as the last loop does.
        offset += data.size();
    }
    out.insert(out.end(), text.begin(), text.end());
    for (auto& [name, data] : blobs) out.insert(out.end(), data.begin(), data.end());
    return out;
}

}  // namespace platform::library
