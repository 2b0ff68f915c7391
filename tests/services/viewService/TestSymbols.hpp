/*
 * Supplies three named symbols with fixed sizes, so that tests can work out layouts from known
 * numbers. A lookup returns a class definition, and running that definition draws a new sprite and
 * adds one to its count in made.
 */
#pragma once
// Library symbols of known sizes, installed into the application's class
// space for the object's life: a gradient, a paw tile and a logo drawn as
// plain rectangles.
#include <map>
#include <memory>
#include <string>

#include "platform/display/DisplayObject.hpp"
#include "platform/display/Graphics.hpp"
#include "platform/library/ClassDomain.hpp"

namespace viewtest {

class TestSymbols : public platform::library::ClassDomain {
public:
    struct Symbol {
        double w, h;
        uint32_t rgb;
    };
    platform::library::ClassPtr getDefinition(std::string_view name) const override {
        auto it = symbols.find(std::string(name));
        // An unknown name gives null, not an empty symbol.
        if (it == symbols.end()) return nullptr;
        Symbol s = it->second;
        // The maker takes copies of the size, the key and the shared counter instead of this, so a
        // definition still works after its domain is gone.
        auto counts = made;
        std::string key = it->first;
        return std::make_shared<platform::library::ClassDefinition>(
            it->first, platform::library::ClassDefinition::Kind::Clip, [s, counts, key] {
                // Counts sprites made, not lookups; a key's first use starts from 0 and gives 1.
                ++(*counts)[key];
                auto sprite = std::make_shared<platform::display::Sprite>();
                sprite->graphics().beginFill(s.rgb);
                sprite->graphics().drawRect(0, 0, s.w, s.h);
                sprite->graphics().endFill();
                return platform::base::Value(sprite);
            });
    }
    std::map<std::string, Symbol> symbols = {{"BG_Gradient", {50, 50, 0x3060C0}},
                                             {"LoadingScreenPaws", {100, 80, 0x80A0E0}},
                                             {"MagicP", {100, 100, 0xF0C020}}};
    // Instances made, by symbol.
    std::shared_ptr<std::map<std::string, int>> made = std::make_shared<std::map<std::string, int>>();

    // The returned pointer lets the test change symbols or read made later.
    static std::shared_ptr<TestSymbols> install() {
        auto s = std::make_shared<TestSymbols>();
        platform::library::ApplicationDomain::instance().add(s);
        return s;
    }
};

}  // namespace viewtest
