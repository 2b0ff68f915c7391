/*
 * Finds the application's folders, checks relative names against a root, and reads and writes
 * whole files, directly or on a worker. The folder settings sit in one shared record behind a
 * mutex, where an empty path means that the default is worked out. writeFile goes through a
 * temporary file beside the target, and removeStaleParts recognises leftovers by that file's name,
 * so the naming must stay the same in both. The async calls work on the shared queue and hand
 * their result to the event loop.
 */
#include "platform/fs/FileSystem.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <mutex>
#include <random>
#include <system_error>

#include "platform/loop/EventLoop.hpp"
#include "platform/thread/WorkQueue.hpp"

#ifndef TUMLET_APPLICATION_ID
#define TUMLET_APPLICATION_ID "com.pomarly.tumletslab"
#endif

namespace platform::fs {
namespace {

struct Folders {
    std::mutex mutex;
    Path storage, application, user;
    Path storageMade;  // the storage folder last made, so that it is made once
};
Folders& folders() {
    static Folders f;
    return f;
}

Path envPath(const char* name) {
    const char* v = std::getenv(name);
    return v && *v ? Path(v) : Path();
}

Path defaultStorage() {
    Path base = envPath("XDG_DATA_HOME");
    // A relative XDG_DATA_HOME is ignored like a missing one, as it would depend on the current
    // folder.
    if (base.empty() || base.is_relative()) {
        Path home = envPath("HOME");
        base = (home.empty() ? std::filesystem::temp_directory_path() : home) / ".local" / "share";
    }
    return base / TUMLET_APPLICATION_ID;
}

Path defaultApplication() {
    std::error_code ec;
    // On Linux this link names the running executable; if it cannot be read, the current folder is
    // used.
    Path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (!ec && exe.has_parent_path()) return exe.parent_path();
    return std::filesystem::current_path(ec);
}

std::string sysError(const char* what) { return std::string(what) + ": " + std::strerror(errno); }

}  // namespace

// The lock is dropped while the folder is made, so disk work does not hold up the other folder
// calls. A failure is not remembered: the path is still returned and the next call tries again.
Path applicationStorageDirectory() {
    Path p;
    {
        std::lock_guard<std::mutex> lock(folders().mutex);
        p = folders().storage.empty() ? defaultStorage() : folders().storage;
        if (p == folders().storageMade) return p;
    }
    std::error_code ec;
    std::filesystem::create_directories(p, ec);
    if (!ec) {
        std::lock_guard<std::mutex> lock(folders().mutex);
        folders().storageMade = p;
    }
    return p;
}

Path applicationDirectory() {
    std::lock_guard<std::mutex> lock(folders().mutex);
    return folders().application.empty() ? defaultApplication() : folders().application;
}

Path userDirectory() {
    std::lock_guard<std::mutex> lock(folders().mutex);
    if (!folders().user.empty()) return folders().user;
    Path home = envPath("HOME");
    return home.empty() ? std::filesystem::temp_directory_path() : home;
}

void setApplicationStorageDirectory(const Path& p) {
    std::lock_guard<std::mutex> lock(folders().mutex);
    folders().storage = p;
    // Makes the next lookup create the folder again, even if the path is the same.
    folders().storageMade.clear();
}
void setApplicationDirectory(const Path& p) {
    std::lock_guard<std::mutex> lock(folders().mutex);
    folders().application = p;
}
void setUserDirectory(const Path& p) {
    std::lock_guard<std::mutex> lock(folders().mutex);
    folders().user = p;
}

std::optional<Path> resolveInside(const Path& root, std::string_view relative) {
    if (relative.empty() || relative.find('\0') != std::string_view::npos) return std::nullopt;
    Path rel{std::string(relative)};
    if (rel.is_absolute() || rel.has_root_name() || rel.has_root_directory()) return std::nullopt;
    bool named = false;
    for (const auto& part : rel) {
        if (part == "..") return std::nullopt;
        if (!part.empty() && part != ".") named = true;
    }
    if (!named) return std::nullopt;  // the folder itself is no file name
    std::error_code ec;
    // weakly_canonical resolves the part that exists and accepts a missing tail, so names of files
    // yet to be written pass.
    Path base = std::filesystem::weakly_canonical(root, ec);
    if (ec) return std::nullopt;
    Path full = std::filesystem::weakly_canonical(base / rel, ec);
    if (ec) return std::nullopt;
    // Symbolic links are followed: the real place must still be below root.
    auto b = base.begin(), f = full.begin();
    // Compares whole components, so /data2 does not pass as being below /data.
    for (; b != base.end(); ++b, ++f) {
        if (b->empty() && std::next(b) == base.end()) break;  // trailing separator
        if (f == full.end() || *b != *f) return std::nullopt;
    }
    // Nothing left after the root's components means the name led back to root itself, for example
    // through a link.
    if (f == full.end()) return std::nullopt;
    return (base / rel).lexically_normal();
}

bool isFile(const Path& p) {
    std::error_code ec;
    return std::filesystem::is_regular_file(p, ec);
}

std::optional<double> modificationDate(const Path& p) {
    struct stat st{};
    if (::stat(p.c_str(), &st) != 0) return std::nullopt;
    // Milliseconds since 1970 with the rest cut off: 5 s and 250000000 ns give 5250.
    return static_cast<double>(st.st_mtim.tv_sec) * 1000.0 + static_cast<double>(st.st_mtim.tv_nsec / 1000000);
}

std::optional<uint64_t> freeSpace(const Path& p) {
    std::error_code ec;
    Path probe = p;
    // The space query needs an existing path, so this climbs to the nearest one. The root is its
    // own parent, which ends the climb; a relative path can run out, and then the current folder
    // is asked.
    while (!probe.empty() && !std::filesystem::exists(probe, ec)) {
        Path parent = probe.parent_path();
        if (parent == probe) break;
        probe = parent;
    }
    auto info = std::filesystem::space(probe.empty() ? Path(".") : probe, ec);
    if (ec) return std::nullopt;
    return static_cast<uint64_t>(info.available);
}

bool setExcludedFromBackup(const Path&, bool) { return false; }

std::optional<Bytes> readFile(const Path& p, std::string* error) {
    int fd = ::open(p.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        if (error) *error = sysError("cannot open the file");
        return std::nullopt;
    }
    Bytes out;
    struct stat st{};
    if (::fstat(fd, &st) == 0) {
        // A folder can be opened for reading too, so the kind is checked on the open descriptor.
        if (!S_ISREG(st.st_mode)) {
            ::close(fd);
            if (error) *error = "not a file";
            return std::nullopt;
        }
        // The size is only a hint to save reallocation; the loop below reads until the end,
        // whatever the length turns out to be.
        out.reserve(static_cast<size_t>(st.st_size));
    }
    uint8_t buf[65536];
    while (true) {
        ssize_t n = ::read(fd, buf, sizeof buf);
        if (n < 0) {
            if (errno == EINTR) continue;
            // The message is built before close, which may change errno.
            if (error) *error = sysError("cannot read the file");
            ::close(fd);
            return std::nullopt;
        }
        if (n == 0) break;
        out.insert(out.end(), buf, buf + n);
    }
    ::close(fd);
    return out;
}

bool writeFile(const Path& p, const uint8_t* data, size_t size, std::string* error) {
    std::error_code ec;
    if (p.has_parent_path()) std::filesystem::create_directories(p.parent_path(), ec);
    if (ec) {
        if (error) *error = "cannot make the folder: " + ec.message();
        return false;
    }
    std::random_device rd;
    // The same folder normally means the same file system, which rename needs; the random number
    // keeps simultaneous writers apart.
    Path tmp = p;
    tmp += ".part-" + std::to_string(rd());
    int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        if (error) *error = sysError("cannot create the file");
        return false;
    }
    size_t done = 0;
    while (done < size) {
        ssize_t n = ::write(fd, data + done, size - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            if (error) *error = sysError("cannot write the file");
            ::close(fd);
            ::unlink(tmp.c_str());
            return false;
        }
        // write may take fewer bytes than asked, so the next round goes on from here.
        done += static_cast<size_t>(n);
    }
    // On the disk before it takes the old file's place, so that a crash
    // leaves the old file or the new one, never a torn one.
    if (::fsync(fd) != 0) {
        if (error) *error = sysError("cannot write the file");
        ::close(fd);
        ::unlink(tmp.c_str());
        return false;
    }
    // Some file systems report a failed write only at close.
    if (::close(fd) != 0) {
        if (error) *error = sysError("cannot write the file");
        ::unlink(tmp.c_str());
        return false;
    }
    if (::rename(tmp.c_str(), p.c_str()) != 0) {
        if (error) *error = sysError("cannot replace the file");
        ::unlink(tmp.c_str());
        return false;
    }
    return true;
}

// True for a non-empty name followed by .part- and digits only, as in a.txt.part-123; the 6 is the
// length of .part- itself.
bool isStalePart(const Path& p) {
    std::string name = p.filename().string();
    size_t at = name.rfind(".part-");
    if (at == std::string::npos || at == 0 || at + 6 >= name.size()) return false;
    for (size_t i = at + 6; i < name.size(); ++i)
        if (name[i] < '0' || name[i] > '9') return false;
    return true;
}

size_t removeStaleParts(const Path& folder) {
    // Only what was there before this call: a write started meanwhile keeps
    // its temporary file.
    const auto before = std::filesystem::file_time_type::clock::now();
    size_t removed = 0;
    std::error_code ec;
    std::filesystem::recursive_directory_iterator it(folder, std::filesystem::directory_options::skip_permission_denied,
                                                     ec);
    if (ec) return 0;
    for (; it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
        if (ec) break;
        std::error_code kind;
        // is_regular_file looks through links, so links are ruled out separately.
        if (!it->is_regular_file(kind) || it->is_symlink(kind) || !isStalePart(it->path())) continue;
        auto written = std::filesystem::last_write_time(it->path(), kind);
        // A file whose time cannot be read is kept.
        if (kind || written >= before) continue;
        std::error_code gone;
        if (std::filesystem::remove(it->path(), gone)) ++removed;
    }
    return removed;
}

// done is called from the event loop, not by the worker, and must not be empty.
void readFileAsync(const Path& p, std::function<void(std::optional<Bytes>, std::string)> done) {
    thread::WorkQueue::shared().push([p, done = std::move(done)] {
        std::string error;
        // Shared so that copying the closure does not copy the bytes; they are moved out once,
        // when done is called.
        auto bytes = std::make_shared<std::optional<Bytes>>(readFile(p, &error));
        loop::EventLoop::instance().post([done, bytes, error] { done(std::move(*bytes), error); });
    });
}

void writeFileAsync(const Path& p, Bytes data, std::function<void(bool, std::string)> done) {
    auto shared = std::make_shared<Bytes>(std::move(data));
    thread::WorkQueue::shared().push([p, shared, done = std::move(done)] {
        std::string error;
        bool ok = writeFile(p, *shared, &error);
        loop::EventLoop::instance().post([done, ok, error] {
            // Here the callback may be empty, for a write whose outcome nobody waits for.
            if (done) done(ok, error);
        });
    });
}

}  // namespace platform::fs
