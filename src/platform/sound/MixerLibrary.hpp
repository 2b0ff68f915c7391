#pragma once
// The SDL2_mixer functions MixerAudio calls, resolved at run time: the
// program does not link SDL2_mixer (its load and its dependencies cost
// start-up time before main), it opens it on first use or from the
// start-up preload.
#include <SDL_mixer.h>

#include <string>

namespace platform::sound {

// Each entry is a function Mix_<name>, typed by SDL_mixer.h's declaration.
#define TUMLET_MIXER_FUNCTIONS(X)                                                                          \
    X(Init) X(Quit) X(OpenAudio) X(QuerySpec) X(CloseAudio) X(AllocateChannels) X(QuickLoad_RAW)         \
    X(FreeChunk) X(Volume) X(PlayChannel) X(Playing) X(HaltChannel) X(ChannelFinished) X(RegisterEffect) \
    X(UnregisterAllEffects)

struct MixerFunctions {
#define TUMLET_MIXER_MEMBER(name) decltype(&::Mix_##name) name = nullptr;
    TUMLET_MIXER_FUNCTIONS(TUMLET_MIXER_MEMBER)
#undef TUMLET_MIXER_MEMBER
};

// The library's soname; the environment variable TUMLET_MIXER_LIBRARY
// names another (read once, at the load).
inline constexpr const char* kMixerLibrary = "libSDL2_mixer-2.0.so.0";

// Loads the library once (a caller that comes while another loads it waits
// for that load): its functions, or null when it could not be loaded or
// lacks one of them, with the reason in mixerLoadError().
const MixerFunctions* mixerFunctions();
// Why the library could not be loaded (names the library); "" when it was.
const std::string& mixerLoadError();

}  // namespace platform::sound
