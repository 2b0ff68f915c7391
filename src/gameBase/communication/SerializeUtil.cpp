#include "gameBase/communication/SerializeUtil.hpp"

#include "gameBase/rewardData/RewardData.hpp"

namespace gameBase::communication {

std::string SerializeUtil::serializeForRPC(const platform::base::Value& object) {
    std::string entries;
    if (object.isObject()) {
        for (const auto& [name, value] : *object.asObject()) {
            std::string entry = addDoubleQuotes(name) + ":" + addDoubleQuotes(value.toString());
            entries = entries.empty() ? entry : entry + "," + entries;
        }
    }
    return "{" + entries + "}";
}

std::string SerializeUtil::substitutePatternWithValue(const std::string& s, const std::string& id,
                                                      const rewardData::RewardData& rewardData) {
    if (id.empty()) return s;
    std::string pattern = "[" + id + "]";
    size_t at = s.find(pattern);
    if (at == std::string::npos) return s;
    return s.substr(0, at) + platform::base::numberToString(rewardData.getValue(id)) + s.substr(at + pattern.size());
}

std::string SerializeUtil::substituteAllPatterns(const std::string& s, const platform::base::Value& ids,
                                                 const rewardData::RewardData& rewardData) {
    if (!ids.isArray()) return s;
    std::string out = s;
    for (size_t i = 0; i < ids.size(); ++i) {
        const auto& id = ids.at(i);
        if (id.isString()) out = substitutePatternWithValue(out, id.asString(), rewardData);
    }
    return out;
}

}  // namespace gameBase::communication
