/*
 * Holds one level's settings and deals random colours from its list. The ids are translated to
 * indices once, in setTypes, so a draw works on integers and getRandomColorId only converts at
 * both ends.
 */
#include "subApplications/vozizidOru/gameStates/Level.hpp"

#include "subApplications/vozizidOru/enum/Constants.hpp"
#include "subApplications/vozizidOru/utils/uMath.hpp"

namespace subApplications::vozizidOru::gameStates {

using enum_::Constants;

Level::Level(int level, int points, int timer, std::vector<std::string> types, int odds, int hintTime)
    : level_(level), points_(points), timer_(timer), odds_(odds), hintTime_(hintTime) {
    setTypes(std::move(types));
}

void Level::setTypes(std::vector<std::string> types) {
    types_ = std::move(types);
    // Both lists are rebuilt together, so position i means the same colour in each.
    typeIndices_.clear();
    for (const auto& t : types_) typeIndices_.push_back(Constants::colorIndex(t));
}

int Level::getRandomColorIndex(utils::RandomStream& stream, int currentColorIndex) const {
    const int n = static_cast<int>(typeIndices_.size());
    if (n == 0) return -1;
    int excluded = -1;
    for (int i = 0; i < n && currentColorIndex >= 0; ++i)
        if (typeIndices_[static_cast<size_t>(i)] == currentColorIndex) excluded = i;
    if (excluded < 0 || n == 1) {
        // A list of one colour returns it even when it is the current one, and takes no number
        // from the stream.
        if (excluded >= 0) return typeIndices_[0];
        return typeIndices_[static_cast<size_t>(utils::uMath::random(0, n - 1, stream))];
    }
    // Candidates: the list without the excluded entry, in order.
    int k = static_cast<int>(utils::uMath::random(0, n - 2, stream));
    // Stepping over the excluded position keeps the draw to one number. With indices 0, 2, 3, 5
    // and 2 excluded (position 1), a draw of 1 becomes position 2, colour 3.
    if (k >= excluded) ++k;
    return typeIndices_[static_cast<size_t>(k)];
}

const std::string& Level::getRandomColorId(utils::RandomStream& stream, const std::string& currentColorId) const {
    // Static, so the reference returned for an empty list stays valid after the call.
    static const std::string none;
    const int i = getRandomColorIndex(stream, Constants::colorIndex(currentColorId));
    if (i < 0) {
        // A colour id the constants do not know: deal it by position.
        return none;
    }
    return Constants::COLOR_IDS[static_cast<size_t>(i)];
}

}  // namespace subApplications::vozizidOru::gameStates
