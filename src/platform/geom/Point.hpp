#pragma once

namespace platform::geom {

// A point or a size in two dimensions.
struct Point {
    double x = 0;
    double y = 0;
    bool operator==(const Point&) const = default;
};

}  // namespace platform::geom
