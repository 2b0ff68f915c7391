#pragma once
#include <functional>
#include <string>

namespace platform::anim {

// An easing curve: progress 0..1 → value (0 at 0, 1 at 1; may overshoot).
using Transition = std::function<double(double)>;

// The one registry of easing curves by name: "linear", and for each family
// Quad, Cubic, Quart, Quint, Sine, Expo, Circ, Elastic, Back and Bounce the
// names "easeIn<F>", "easeOut<F>" and "easeInOut<F>"; "easeIn", "easeOut"
// and "easeInOut" are the cubic curves.
class Transitions {
public:
    // The curve of that name; an unknown name writes a trace and gives linear.
    static Transition get(const std::string& name);
    static bool has(const std::string& name);
    static void add(const std::string& name, Transition t);
};

}  // namespace platform::anim
