/*
 * Holds everything that decides how a message plate looks, enters, waits and leaves, and does no
 * animation itself. A caller builds the record, chains setters on it and hands it to
 * PanelManager::addPanel, whose PanelProxy reads it once in start. The type strings choose the
 * branch there, and the times, easings or tween parameters matter only to the branch chosen.
 */
#pragma once
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <string>

#include "platform/anim/Tweening.hpp"

namespace gameBase::panels {

// The description of a message plate; setters return the same record so
// calls chain.
class PanelData : public std::enable_shared_from_this<PanelData> {
public:
    static constexpr const char* NONE = "NONE";
    static constexpr const char* TWEEN_PARAMS_OBJECT = "TWEEN_PARAMS_OBJECT";
    static constexpr const char* FADE_IN = "FADE_IN";
    static constexpr const char* SLIDE_IN_FROM_LEFT = "SLIDE_IN_FROM_LEFT";
    // Acts like NONE as an out type: the plate stays until a mouse press on the stage.
    static constexpr const char* REMOVE_ON_MOUSE_DOWN = "REMOVE_ON_MOUSE_DOWN";
    static constexpr const char* FADE_OUT = "FADE_OUT";
    static constexpr const char* SLIDE_OUT_TO_RIGHT = "SLIDE_OUT_TO_RIGHT";
    static constexpr const char* EASE_OUT_BACK = "easeOutBack";
    static constexpr const char* EASE_IN_BACK = "easeInBack";

    // A tween's parameters: target values, duration, delay, easing and a
    // completion function.
    struct TweenParams {
        double duration = 0;
        // On the way out, PanelProxy takes onComplete aside and runs it after the plate is gone;
        // on the way in it stays with the tween.
        platform::anim::TweenVars vars;
    };

    explicit PanelData(std::string labelText, int32_t fontSize = 30)
        : labelText_(std::move(labelText)), fontSize_(fontSize) {}

    // With the defaults the exit tween waits 1 + 1.5 = 2.5 after the start and ends at 3.5.
    PanelData& setInOutPresetType(std::string typeIn, std::string typeOut, std::string transitionIn = EASE_OUT_BACK,
                                  std::string transitionOut = EASE_IN_BACK, double timeIn = 1, double delay = 1.5,
                                  double timeOut = 1);
    PanelData& setTweenParams(std::optional<TweenParams> paramsIn, std::optional<TweenParams> paramsOut);
    PanelData& setStartPosition(int32_t x, int32_t y, double scale = 1, double alpha = 1);
    // Shares its field with setStartPosition, which puts the scale back to 1 when called later
    // without one.
    PanelData& setScale(double scale) {
        startScale_ = scale;
        return *this;
    }
    PanelData& setPlateWidth(int32_t width) {
        panelWidth_ = width;
        return *this;
    }

    const std::string& labelText() const { return labelText_; }
    int32_t fontSize() const { return fontSize_; }
    const std::string& typeIn() const { return typeIn_; }
    const std::string& typeOut() const { return typeOut_; }
    const std::optional<std::string>& transitionIn() const { return transitionIn_; }
    const std::optional<std::string>& transitionOut() const { return transitionOut_; }
    double timeIn() const { return timeIn_; }
    double delay() const { return delay_; }
    double timeOut() const { return timeOut_; }
    const std::optional<TweenParams>& paramsIn() const { return paramsIn_; }
    const std::optional<TweenParams>& paramsOut() const { return paramsOut_; }
    int32_t startX() const { return startX_; }
    int32_t startY() const { return startY_; }
    double startScale() const { return startScale_; }
    double startAlpha() const { return startAlpha_; }
    int32_t panelWidth() const { return panelWidth_; }

private:
    std::string labelText_;
    int32_t fontSize_;
    std::string typeIn_ = NONE, typeOut_ = NONE;
    // Empty until a preset is set; PanelProxy::start then falls back to EASE_OUT_BACK and
    // EASE_IN_BACK.
    std::optional<std::string> transitionIn_, transitionOut_;
    // The times stay NaN until setInOutPresetType gives them together with the types, so a record
    // left at NONE passes no NaN to a tween.
    double timeIn_ = std::numeric_limits<double>::quiet_NaN();
    double delay_ = std::numeric_limits<double>::quiet_NaN();
    double timeOut_ = std::numeric_limits<double>::quiet_NaN();
    std::optional<TweenParams> paramsIn_, paramsOut_;
    int32_t startX_ = 0, startY_ = 0;
    // A start alpha of 1 makes FADE_IN begin at 0, since only values below 1 are taken as given.
    double startScale_ = 1, startAlpha_ = 1;
    int32_t panelWidth_ = 0;
};

using PanelDataPtr = std::shared_ptr<PanelData>;

}  // namespace gameBase::panels
