#pragma once
#include <mutex>
#include <string>
#include <vector>

#include "platform/base/Result.hpp"

namespace platform::lib {

// A shared library opened at run time by its soname (RTLD_NOW | RTLD_LOCAL).
// It is never closed: its functions stay valid for the whole process.
//   auto lib = SharedLibrary::open("libfoo.so.1");
//   if (!lib) report(lib.why());
//   decltype(&::foo_init) init = nullptr;
//   if (!lib->resolve(init, "foo_init", error)) report(error);
class SharedLibrary {
public:
    // The library, or why it could not be loaded (its name and dlerror's text).
    static base::Result<SharedLibrary> open(const std::string& soname);
    // The library the environment variable `environment` names when it is
    // set and not empty, else `soname`.
    static base::Result<SharedLibrary> open(const char* soname, const char* environment);

    const std::string& name() const { return name_; }
    // The address of a symbol, or why there is none.
    base::Result<void*> symbol(const char* symbolName) const;
    // Resolves the function `symbolName` into `fn`, typed by its declaration;
    // false, with `error` set, when the library has no such symbol.
    template <class Fn>
    bool resolve(Fn*& fn, const char* symbolName, std::string& error) const {
        auto address = symbol(symbolName);
        if (!address) {
            error = address.why();
            return false;
        }
        fn = reinterpret_cast<Fn*>(*address);
        return true;
    }

private:
    SharedLibrary(void* handle, std::string name) : handle_(handle), name_(std::move(name)) {}
    void* handle_;
    std::string name_;
};

// A library's table of functions (a struct of typed function pointers),
// loaded on the first call for the whole process; a caller that comes while
// another loads it waits for that load.
//   constinit LibraryFunctions<FooFunctions> foo("libfoo.so.1", "FOO_LIBRARY", &resolveFoo);
//   if (const FooFunctions* f = foo.get()) f->init(); else report(foo.error());
template <class Functions>
class LibraryFunctions {
public:
    // Fills the table from the library; sets `error` at the first symbol missing.
    using Resolver = void (*)(const SharedLibrary& library, Functions& table, std::string& error);

    constexpr LibraryFunctions(const char* soname, const char* environment, Resolver resolver)
        : soname_(soname), environment_(environment), resolver_(resolver) {}

    // The functions, or null when the library could not be loaded or lacks one.
    const Functions* get() {
        const Loaded& l = load();
        return l.error.empty() ? &l.functions : nullptr;
    }
    // Why there are none (names the library); "" when they were loaded.
    const std::string& error() { return load().error; }

private:
    struct Loaded {
        Functions functions;
        std::string error;
    };
    const Loaded& load() {
        std::call_once(once_, [this] {
            auto* result = new Loaded;  // kept for the process, as the library is
            auto library = SharedLibrary::open(soname_, environment_);
            if (!library) result->error = library.why();
            else resolver_(*library, result->functions, result->error);
            loaded_ = result;
        });
        return *loaded_;
    }

    const char* soname_;
    const char* environment_;
    Resolver resolver_;
    std::once_flag once_;
    const Loaded* loaded_ = nullptr;
};

// Runs `loads` in order on one background thread, so that the libraries
// are loaded before the loop first needs them; a caller that needs one
// sooner waits for it through the load's own once-flag. Only the first call
// starts a thread; the thread is joined at exit (a load still running is
// waited for: it ends on its own).
void preloadInBackground(std::vector<void (*)()> loads);

}  // namespace platform::lib
