// The did-you-know answer of the ad server: the unescape, the split into
// fields, the values looked for inside them and the click parameters.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "platform/base/Text.hpp"
#include "platform/base/Trace.hpp"
#include "services/adService/models/AdResultData.hpp"

using services::adService::models::AdResultData;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static bool quiet = [] {
        platform::base::setTraceSink({});
        return true;
    }();
    (void)quiet;
    const std::string text(reinterpret_cast<const char*>(data), size);

    // Whatever the escapes decode to is valid UTF-8.
    const std::string unescaped = platform::base::text::unescape(text);
    if (platform::base::text::toUtf8(platform::base::text::toUtf16(unescaped)) != unescaped) __builtin_trap();

    const auto fields = AdResultData::parseAnswer(text);
    for (const auto& field : fields) {
        if (field.find('>') != std::string::npos) __builtin_trap();
        for (const char* name : {AdResultData::AD_URL, AdResultData::BANNER_ID, AdResultData::CB})
            for (const char* end : {"", "&", "__"}) {
                const std::string value = AdResultData::getValue(field, name, "=", end);
                if (!value.empty() && field.find(value) == std::string::npos) __builtin_trap();
            }
    }
    // A whole answer, with no services: the picture is never fetched.
    auto result = std::make_shared<AdResultData>(nullptr);
    result->processLoadedData(text);
    if (result->adLoadedImage()) __builtin_trap();
    if (auto params = result->getAdClickParams(); params && params->empty()) __builtin_trap();
    (void)result->adUrl();
    (void)result->oaParams();
    (void)result->zoneIdClicked();
    (void)result->utmCompaign();
    (void)result->cbSeen();
    return 0;
}
