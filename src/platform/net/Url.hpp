#pragma once
#include <string_view>

namespace platform::net {

// An absolute http:// or https:// address (the scheme in any case) that
// names a host and holds no control character.
bool isAbsoluteHttpUrl(std::string_view address);

}  // namespace platform::net
