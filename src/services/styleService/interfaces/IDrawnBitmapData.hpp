#pragma once

namespace services::styleService {

// Where the drawn object's origin lies inside the surface, in the object's
// own units before scaling.
class IDrawnBitmapData {
public:
    static constexpr const char* QUALIFIED_NAME = "com.pomarly.services.styleService.interfaces::IDrawnBitmapData";
    virtual ~IDrawnBitmapData() = default;
    virtual double left() const = 0;
    virtual double top() const = 0;
};

}  // namespace services::styleService
