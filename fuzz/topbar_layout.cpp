// Builds the top bar from an arbitrary layout text: every number, name and
// nesting of the downloaded layout file, laid out and let go again.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "gameBase/topBarComponent/customAssetComponents/CustomAssetInfoBar.hpp"
#include "platform/base/Trace.hpp"
#include "platform/xml/XmlDocument.hpp"

using gameBase::topBarComponent::customAssetComponents::CustomAssetInfoBar;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static bool quiet = [] {
        platform::base::setTraceSink({});
        return true;
    }();
    (void)quiet;
    std::string text(reinterpret_cast<const char*>(data), size);
    std::string error;
    auto doc = platform::xml::XmlDocument::parse(text, &error);
    if (!doc || !doc->root()) return 0;
    auto bar = std::make_shared<CustomAssetInfoBar>(nullptr, doc->root(), 1280, 800, nullptr, nullptr);
    bar->build();
    bar->cleanup();
    return 0;
}
