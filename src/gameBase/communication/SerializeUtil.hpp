#pragma once
#include <string>

#include "platform/base/Value.hpp"

namespace gameBase::rewardData {
class RewardData;
}

namespace gameBase::communication {

// Text operations for remote calls.
class SerializeUtil {
public:
    SerializeUtil() = delete;
    static constexpr const char* DOUBLE_QUOTES = "\"";
    static std::string addDoubleQuotes(const std::string& s) { return DOUBLE_QUOTES + s + DOUBLE_QUOTES; }
    // {"name":"value",…} with the entries in reverse order; nothing escaped.
    static std::string serializeForRPC(const platform::base::Value& object);
    // The first "[id]" replaced by the text of rewardData.getValue(id).
    static std::string substitutePatternWithValue(const std::string& s, const std::string& id,
                                                  const rewardData::RewardData& rewardData);
    static std::string substituteAllPatterns(const std::string& s, const platform::base::Value& ids,
                                             const rewardData::RewardData& rewardData);
};

}  // namespace gameBase::communication
