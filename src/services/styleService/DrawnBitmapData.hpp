#pragma once
#include "platform/draw/BitmapData.hpp"
#include "services/styleService/interfaces/IDrawnBitmapData.hpp"

namespace services::styleService {

// A surface with a display object drawn into it, and where the object's
// origin lies inside it.
class DrawnBitmapData : public platform::draw::BitmapData, public IDrawnBitmapData {
public:
    static constexpr const char* QUALIFIED_NAME = "com.pomarly.services.styleService::DrawnBitmapData";

    DrawnBitmapData(int width, int height, bool transparent = true, uint32_t fillColor = 0xFFFFFFFF)
        : BitmapData(width, height, transparent, fillColor) {}

    double left() const override { return left_; }
    double top() const override { return top_; }
    void setLeft(double v) { left_ = v; }
    void setTop(double v) { top_ = v; }

private:
    double left_ = 0, top_ = 0;
};

}  // namespace services::styleService
