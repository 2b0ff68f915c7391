#pragma once

namespace services::transportHTTPService::constants {

// The reply parsers a channel can hand its replies to.
struct ParsingTypes {
    static constexpr const char* XML_PARSER = "XML_PARSER";
    static constexpr const char* JSON_PARSER = "JSON_PARSER";
    static constexpr const char* HAMSTER_PARSER = "HAMSTER_PARSER";
    static constexpr const char* QUERY_PARSER = "QUERY_PARSER";
    static constexpr const char* DISABLE_PARSER = "DISABLE_PARSER";
};

}  // namespace services::transportHTTPService::constants
