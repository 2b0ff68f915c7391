/*
 * Fills in a plate's description one group of fields at a time, without checking values;
 * PanelProxy::start reads them later.
 */
#include "gameBase/panels/PanelData.hpp"

namespace gameBase::panels {

PanelData& PanelData::setInOutPresetType(std::string typeIn, std::string typeOut, std::string transitionIn,
                                         std::string transitionOut, double timeIn, double delay, double timeOut) {
    typeIn_ = std::move(typeIn);
    typeOut_ = std::move(typeOut);
    transitionIn_ = std::move(transitionIn);
    transitionOut_ = std::move(transitionOut);
    timeIn_ = timeIn;
    delay_ = delay;
    timeOut_ = timeOut;
    return *this;
}

PanelData& PanelData::setTweenParams(std::optional<TweenParams> paramsIn, std::optional<TweenParams> paramsOut) {
    paramsIn_ = std::move(paramsIn);
    paramsOut_ = std::move(paramsOut);
    // Presence of a set picks the type and replaces an earlier preset: with only paramsOut given,
    // the plate stands at the centre at once and leaves by that tween.
    typeIn_ = paramsIn_ ? TWEEN_PARAMS_OBJECT : NONE;
    typeOut_ = paramsOut_ ? TWEEN_PARAMS_OBJECT : NONE;
    return *this;
}

PanelData& PanelData::setStartPosition(int32_t x, int32_t y, double scale, double alpha) {
    startX_ = x;
    startY_ = y;
    startScale_ = scale;
    startAlpha_ = alpha;
    return *this;
}

}  // namespace gameBase::panels
