#pragma once
#include <cmath>
#include <limits>
#include <memory>
#include <vector>

#include "platform/display/DrawTypes.hpp"

namespace platform::display {

class DisplayObject;

// Vector drawing of a shape or sprite: filled and stroked rectangles,
// rounded rectangles, circles, ellipses and paths, in solid colours or a
// (repeated) bitmap. Fills are drawn before strokes, in drawing order.
class Graphics {
public:
    explicit Graphics(DisplayObject* owner = nullptr) : owner_(owner) {}

    void clear();
    void beginFill(uint32_t rgb, double alpha = 1.0);
    void beginBitmapFill(BitmapDataPtr bitmap, const Matrix* matrix = nullptr, bool repeat = true,
                         bool smooth = false);
    void endFill();
    // No thickness (NaN) turns lines off.
    void lineStyle(double thickness = std::numeric_limits<double>::quiet_NaN(), uint32_t rgb = 0, double alpha = 1.0);
    void moveTo(double x, double y);
    void lineTo(double x, double y);
    void drawRect(double x, double y, double w, double h);
    // Corner ellipse width and height (height defaults to the width).
    void drawRoundRect(double x, double y, double w, double h, double ellipseWidth,
                       double ellipseHeight = std::numeric_limits<double>::quiet_NaN());
    void drawCircle(double x, double y, double radius);
    void drawEllipse(double x, double y, double w, double h);

    bool empty() const { return fills_.empty() && lines_.empty() && path_.size() < 2; }
    Rectangle bounds() const;
    bool hitTest(Point p) const;
    void render(DrawContext& ctx);

private:
    struct Fill {
        std::vector<Point> polygon;
        uint32_t rgb = 0;
        double alpha = 1;
        BitmapDataPtr bitmap;
        Matrix bitmapMatrix;
        bool repeat = true, smooth = false;
        BitmapDataPtr tiled;  // the bitmap laid over the polygon's bounds
        uint64_t tiledVersion = 0;  // the bitmap's version when `tiled` was laid
    };
    struct Line {
        Point a, b;
        double thickness;
        uint32_t rgb;
        double alpha;
    };
    void addShape(std::vector<Point> polygon, bool closed);
    // A fill of the current fill style, a line of the current line style.
    void addFill(std::vector<Point> polygon);
    void addLine(Point a, Point b);
    void flushPath();
    void changed();
    DisplayObject* owner_;
    std::vector<Fill> fills_;
    std::vector<Line> lines_;
    bool filling_ = false;
    Fill fillStyle_;
    double lineThickness_ = std::numeric_limits<double>::quiet_NaN();
    uint32_t lineRgb_ = 0;
    double lineAlpha_ = 1;
    std::vector<Point> path_;
};

}  // namespace platform::display
