#pragma once
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform::fs {

using Path = std::filesystem::path;
using Bytes = std::vector<uint8_t>;

// The application's folders. The storage folder is the application's own
// writable folder: $XDG_DATA_HOME/<application id>, or
// ~/.local/share/<application id>; it is made on first use. The
// application folder is the folder of the running program; the user folder
// is $HOME. Each can be replaced (tests); an empty path restores the default.
Path applicationStorageDirectory();
Path applicationDirectory();
Path userDirectory();
void setApplicationStorageDirectory(const Path& p);
void setApplicationDirectory(const Path& p);
void setUserDirectory(const Path& p);

// Resolves a relative name inside root. Refused (nullopt): an empty name, an
// absolute name, a NUL character, any ".." part, and a name whose place,
// with symbolic links followed, lies outside root.
std::optional<Path> resolveInside(const Path& root, std::string_view relative);

bool isFile(const Path& p);
// Milliseconds since 1970 (UTC) of the last write; nullopt when missing.
std::optional<double> modificationDate(const Path& p);
// Bytes free for this program on the volume of p (or its nearest existing
// parent); nullopt when unknown.
std::optional<uint64_t> freeSpace(const Path& p);
// Marks a folder or file as left out of device backups. This platform keeps
// no such mark: answers false and changes nothing.
bool setExcludedFromBackup(const Path& p, bool excluded);

// Synchronous reads and writes, for small files. A write makes the missing
// folders of the path and replaces the file as a whole (a new file renamed
// over the old), so a reader never sees half a file. On failure the error
// text says why.
std::optional<Bytes> readFile(const Path& p, std::string* error = nullptr);
bool writeFile(const Path& p, const uint8_t* data, size_t size, std::string* error = nullptr);
inline bool writeFile(const Path& p, const Bytes& data, std::string* error = nullptr) {
    return writeFile(p, data.data(), data.size(), error);
}
inline bool writeFile(const Path& p, std::string_view text, std::string* error = nullptr) {
    return writeFile(p, reinterpret_cast<const uint8_t*>(text.data()), text.size(), error);
}

// The temporary files a write leaves when it is killed midway
// ("<name>.part-<digits>"), anywhere below folder, are removed; gives how
// many. Only for start-up, before any write of this process is under way.
size_t removeStaleParts(const Path& folder);

// The same off the loop thread: the work runs on a worker and the callback
// on the loop thread, later, never inside the call. Jobs run in order.
void readFileAsync(const Path& p, std::function<void(std::optional<Bytes> bytes, std::string error)> done);
void writeFileAsync(const Path& p, Bytes data, std::function<void(bool ok, std::string error)> done);

}  // namespace platform::fs
