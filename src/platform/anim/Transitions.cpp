/*
 * Builds a registry of easing curves on first use and looks them up by name. Each family's in and
 * out curves are also joined into two-part curves. Callers get a copy, so replacing a name later
 * leaves curves already handed out as they were.
 */
#include "platform/anim/Transitions.hpp"

#include <cmath>
#include <map>
#include <numbers>

#include "platform/base/Trace.hpp"

namespace platform::anim {

namespace {
using std::numbers::pi;

// Four parabolas that meet at 1, since s is p squared. At r = 0.5 the second one applies: 7.5625 *
// (0.5 - 0.5455)^2 + 0.75 is about 0.766.
double bounceOut(double r) {
    const double s = 7.5625, p = 2.75;
    if (r < 1 / p) return s * r * r;
    if (r < 2 / p) {
        r -= 1.5 / p;
        return s * r * r + 0.75;
    }
    if (r < 2.5 / p) {
        r -= 2.25 / p;
        return s * r * r + 0.9375;
    }
    r -= 2.625 / p;
    return s * r * r + 0.984375;
}

double elasticIn(double r) {
    // The ends are returned as they are because the formula misses zero: at r = 0 it gives about
    // -0.0005.
    if (r == 0 || r == 1) return r;
    double p = 0.3, s = p / 4, inv = r - 1;
    return -std::pow(2.0, 10 * inv) * std::sin((inv - s) * 2 * pi / p);
}
double elasticOut(double r) {
    if (r == 0 || r == 1) return r;
    double p = 0.3, s = p / 4;
    return std::pow(2.0, -10 * r) * std::sin((r - s) * 2 * pi / p) + 1;
}

std::map<std::string, Transition>& table() {
    static std::map<std::string, Transition> t = [] {
        std::map<std::string, Transition> m;
        auto family = [&m](const std::string& f, Transition in, Transition out) {
            m["easeIn" + f] = in;
            m["easeOut" + f] = out;
            m["easeInOut" + f] = [in, out](double r) {
                // Each half runs at double speed and half height: Quad at 0.25 gives in(0.5) / 2 =
                // 0.125, and at 0.75 it gives out(0.5) / 2 + 0.5 = 0.875.
                return r < 0.5 ? in(r * 2) / 2 : out(r * 2 - 1) / 2 + 0.5;
            };
            m["easeOutIn" + f] = [in, out](double r) {
                return r < 0.5 ? out(r * 2) / 2 : in(r * 2 - 1) / 2 + 0.5;
            };
        };
        m["linear"] = [](double r) { return r; };
        auto powIn = [](int n) { return [n](double r) { return std::pow(r, n); }; };
        auto powOut = [](int n) {
            return [n](double r) { return 1 - std::pow(1 - r, n) ; };
        };
        family("Quad", powIn(2), powOut(2));
        family("Cubic", powIn(3), powOut(3));
        family("Quart", powIn(4), powOut(4));
        family("Quint", powIn(5), powOut(5));
        family("Sine", [](double r) { return r >= 1 ? 1.0 : 1 - std::cos(r * pi / 2); },
               [](double r) { return r >= 1 ? 1.0 : std::sin(r * pi / 2); });
        family("Expo", [](double r) { return r == 0 ? 0 : std::pow(2.0, 10 * (r - 1)); },
               [](double r) { return r == 1 ? 1 : 1 - std::pow(2.0, -10 * r); });
        // The max keeps a ratio outside the range from becoming NaN through the root of a negative
        // number.
        family("Circ", [](double r) { return 1 - std::sqrt(std::max(0.0, 1 - r * r)); },
               [](double r) { return std::sqrt(std::max(0.0, 1 - (r - 1) * (r - 1))); });
        family("Elastic", elasticIn, elasticOut);
        const double s = 1.70158;
        family("Back", [s](double r) { return r * r * ((s + 1) * r - s); },
               [s](double r) {
                   r -= 1;
                   return r * r * ((s + 1) * r + s) + 1;
               });
        family("Bounce", [](double r) { return 1 - bounceOut(1 - r); }, bounceOut);
        // These are copies, so replacing "easeInCubic" later does not change "easeIn".
        m["easeIn"] = m["easeInCubic"];
        m["easeOut"] = m["easeOutCubic"];
        m["easeInOut"] = m["easeInOutCubic"];
        m["easeOutIn"] = m["easeOutInCubic"];
        return m;
    }();
    return t;
}
}  // namespace

Transition Transitions::get(const std::string& name) {
    auto& t = table();
    auto it = t.find(name);
    if (it != t.end()) return it->second;
    base::trace("[Transitions] unknown easing \"" + name + "\", using linear");
    return t["linear"];
}

bool Transitions::has(const std::string& name) { return table().count(name) > 0; }

void Transitions::add(const std::string& name, Transition t) {
    // An empty function is ignored, which keeps the entries callable; an existing name is
    // replaced.
    if (t) table()[name] = std::move(t);
}

}  // namespace platform::anim
