// Feeds arbitrary text to the reply path of an HTTP RPC call: control
// characters removed, the reply decoded (JSON "data" or form pairs), its
// "a" member deciphered, and the result parsed by every parser type.
#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/base/Trace.hpp"
#include "services/transportHTTPService/encrypt/EncryptionHandler.hpp"
#include "services/transportHTTPService/serviceObject/TransportHTTPServiceObject.hpp"
#include "utilities/parserUtility/ParserUtility.hpp"

using services::transportHTTPService::serviceObject::TransportHTTPServiceObject;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static auto parser = [] {
        platform::base::setTraceSink({});
        return std::make_shared<utilities::parserUtility::ParserUtility>();
    }();
    static services::transportHTTPService::encrypt::EncryptionHandler cipher;
    std::string text(reinterpret_cast<const char*>(data), size);
    std::string cleaned = TransportHTTPServiceObject::removeControlCharacters(text);
    platform::base::Value reply = TransportHTTPServiceObject::decodeReply(cleaned);
    std::string body = cleaned;
    if (reply.isObject() && reply["a"].isString()) body = cipher.decrypt(reply["a"].asString());
    for (const char* type : {"XML_PARSER", "JSON_PARSER", "HAMSTER_PARSER", "QUERY_PARSER", "AD_PARSER"}) {
        try {
            (void)parser->parse(type, body).toString();
        } catch (...) {
            // a parser that throws on bad input gives nothing, as in the service object
        }
    }
    return 0;
}
