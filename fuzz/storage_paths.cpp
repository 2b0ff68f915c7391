// Cache names come from outside (asset maps, server settings): whatever the
// name, its cache file is inside the storage folder or there is none.
#include <stdlib.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

#include "platform/base/Trace.hpp"
#include "platform/fs/FileSystem.hpp"
#include "services/localStorageService/LocalStorageService.hpp"

namespace stdfs = std::filesystem;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const stdfs::path root = [] {
        platform::base::setTraceSink({});
        char tmpl[] = "/tmp/tumlet-fuzz-XXXXXX";
        const char* made = ::mkdtemp(tmpl);
        if (!made) ::abort();
        stdfs::path p = stdfs::weakly_canonical(made);
        // Static because atexit() takes a plain function, so the lambda cannot capture. It is
        // built before the handler is registered and is therefore destroyed only after the handler
        // has run.
        static std::string folder = p.string();
        std::atexit([] {
            std::error_code ec;
            stdfs::remove_all(folder, ec);
        });
        // Set before the service below is constructed, so both checked paths are based on the same
        // root.
        platform::fs::setApplicationStorageDirectory(p);
        return p;
    }();
    static auto service = std::make_shared<services::localStorageService::LocalStorageService>();

    std::string name(reinterpret_cast<const char*>(data), size);
    for (const auto& found : {platform::fs::resolveInside(root, name), service->cacheFileOf(name)}) {
        if (!found) continue;
        std::string s = found->string();
        // The closing "/" matters: with root "/tmp/x", the sibling "/tmp/xy/f" would match the
        // bare root but fails against "/tmp/x/". A path equal to the prefix names no file and
        // aborts as well.
        std::string prefix = root.string() + "/";
        if (s.compare(0, prefix.size(), prefix) != 0 || s.size() == prefix.size()) ::abort();
        for (const auto& part : *found)
            if (part == "..") ::abort();
        if (s.find('\0') != std::string::npos) ::abort();
    }
    return 0;
}
