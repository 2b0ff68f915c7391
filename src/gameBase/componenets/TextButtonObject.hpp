/*
 * Holds the measurements and colours a text button is drawn with, as a plain record that does no
 * drawing. The constructor and the double-taking setters, apart from setScale, pass their value
 * through cut(), so sizes, gaps and the bottom offset are stored as int32_t whatever number comes
 * in. Colours and the scale are kept as given.
 */
#pragma once
#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>

namespace gameBase::componenets {

// The metrics of a text button. Whole-number members cut a stored value
// toward zero.
class TextButtonObject {
public:
    TextButtonObject(double width, double height, double fontSize, int32_t fontColor = 0xFFFFFF,
                     int32_t outlineColor = 0)
        : width_(cut(width)), height_(cut(height)), fontSize_(cut(fontSize)), fontColor_(fontColor),
          outlineColor_(outlineColor) {}

    int32_t width() const { return width_; }
    void setWidth(double v) { width_ = cut(v); }
    int32_t height() const { return height_; }
    void setHeight(double v) { height_ = cut(v); }
    int32_t gapBetweenButtonsX() const { return gapX_; }
    void setGapBetweenButtonsX(double v) { gapX_ = cut(v); }
    int32_t gapBetweenButtonsY() const { return gapY_; }
    void setGapBetweenButtonsY(double v) { gapY_ = cut(v); }
    int32_t bottomOffsetY() const { return bottomOffsetY_; }
    void setBottomOffsetY(double v) { bottomOffsetY_ = cut(v); }
    int32_t fontSize() const { return fontSize_; }
    void setFontSize(double v) { fontSize_ = cut(v); }
    int32_t fontColor() const { return fontColor_; }
    void setFontColor(int32_t v) { fontColor_ = v; }
    int32_t outlineColor() const { return outlineColor_; }
    void setOutlineColor(int32_t v) { outlineColor_ = v; }
    // No number until one is set.
    double scale() const { return scale_; }
    void setScale(double v) { scale_ = v; }

private:
    // Gives a defined result for any double, since converting NaN or an out-of-range value
    // straight to int32_t is undefined. 17.9 becomes 17, -2.7 becomes -2, NaN becomes 0 and 3e9
    // stops at 2147483647.
    static int32_t cut(double v) {
        if (std::isnan(v)) return 0;
        if (v >= 2147483647.0) return 2147483647;
        if (v <= -2147483648.0) return -2147483647 - 1;
        return int32_t(std::trunc(v));
    }
    int32_t width_, height_, gapX_ = 0, gapY_ = 0, bottomOffsetY_ = 0, fontSize_, fontColor_, outlineColor_;
    // NaN compares unequal even to itself, so a caller has to test for an unset scale with
    // std::isnan.
    double scale_ = std::numeric_limits<double>::quiet_NaN();
};

using TextButtonObjectPtr = std::shared_ptr<TextButtonObject>;

}  // namespace gameBase::componenets
