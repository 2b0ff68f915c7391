/*
 * Turns a single random draw into the action of a bonus atom.
 */
#include "subApplications/vozizidOru/enum/Config.hpp"

#include "subApplications/vozizidOru/enum/Constants.hpp"

namespace subApplications::vozizidOru::enum_ {

BonusAction Config::drawBonusAction(utils::RandomStream& stream) {
    const int r = static_cast<int>(stream.next() * 10000);
    // For draws from 0 to 9999, 25 give a gift, 4475 cash and 5500 a shatter.
    if (r >= 9975) return BonusAction::Gift;
    if (r >= 5500) return BonusAction::Cash;
    return BonusAction::Shatter;
}

}  // namespace subApplications::vozizidOru::enum_
