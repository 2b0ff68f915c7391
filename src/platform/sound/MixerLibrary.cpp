/*
 * Fills a table of SDL2_mixer function pointers by name from a library opened at run time, and
 * hands callers that table or the reason the load failed.
 */
#include "platform/sound/MixerLibrary.hpp"

#include "platform/lib/SharedLibrary.hpp"

namespace platform::sound {

namespace {

// Stops at the first name that is missing, so the entries after it stay null.
void resolve(const lib::SharedLibrary& library, MixerFunctions& table, std::string& error) {
#define TUMLET_MIXER_RESOLVE(name) \
    if (!library.resolve(table.name, "Mix_" #name, error)) return;
    TUMLET_MIXER_FUNCTIONS(TUMLET_MIXER_RESOLVE)
#undef TUMLET_MIXER_RESOLVE
}

constinit lib::LibraryFunctions<MixerFunctions> mixerLibrary(kMixerLibrary, "TUMLET_MIXER_LIBRARY", &resolve);

}  // namespace

const MixerFunctions* mixerFunctions() { return mixerLibrary.get(); }

const std::string& mixerLoadError() { return mixerLibrary.error(); }

}  // namespace platform::sound
