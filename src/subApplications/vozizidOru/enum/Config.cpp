#include "subApplications/vozizidOru/enum/Config.hpp"

#include "subApplications/vozizidOru/enum/Constants.hpp"

namespace subApplications::vozizidOru::enum_ {

const char* Config::getBonusAction(utils::RandomStream& stream) {
    const int r = static_cast<int>(stream.next() * 10000);
    if (r >= 9975) return Constants::bonusGift;
    if (r >= 5500) return Constants::bonusCash;
    return Constants::bonusShatter;
}

}  // namespace subApplications::vozizidOru::enum_
