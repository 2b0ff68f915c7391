// Feeds arbitrary bytes to the asset-library reader: the container, the
// description and the pictures and sounds it names. Whatever installs is
// then built whole: the root and an instance of every symbol.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/library/AssetLibrary.hpp"
#include "platform/sound/RecordingAudio.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static auto audio = platform::sound::RecordingAudio::install();
    auto bytes = std::make_shared<std::vector<uint8_t>>(data, data + size);
    std::string error;
    auto decoded = platform::library::AssetLibrary::decode(bytes, &error);
    if (!decoded) return 0;
    auto library = platform::library::AssetLibrary::install(decoded, &error);
    if (!library) return 0;
    auto root = library->createRoot();
    for (auto& name : library->symbolNames())
        if (auto c = library->getDefinition(name)) (void)c->newInstance();
    return 0;
}
