/*
 * Turns a description tree into a tree of display elements, and takes such trees apart again for
 * reuse. Building walks the children in document order, swaps in symbol definitions, fetches each
 * element from the pool or makes a new one, and recurses into containers before adding them to
 * their parent. Returning a tree puts its elements singly into the one pool that later builds
 * search by id and kind. The end of the file writes two built-in descriptions as XML text and
 * parses them like loaded ones.
 */
#include "subApplications/vozizidOru/characterBaseObjects/Factory.hpp"

#include <cmath>
#include <numbers>
#include <vector>

#include "platform/base/Trace.hpp"
#include "platform/base/Value.hpp"
#include "subApplications/vozizidOru/characterBaseObjects/ChildImage.hpp"
#include "subApplications/vozizidOru/characterBaseObjects/ChildMovieClip.hpp"
#include "subApplications/vozizidOru/characterBaseObjects/ChildTextField.hpp"
#include "subApplications/vozizidOru/resource/Assets.hpp"

namespace subApplications::vozizidOru::characterBaseObjects {

using platform::display::DisplayObjectPtr;

namespace {

std::vector<DisplayObjectPtr>& pool() {
    static std::vector<DisplayObjectPtr> p;
    return p;
}

// Ids alone do not tell kinds apart, since a sprite and an image may carry the same one, so a
// pooled element must also have the class that the tag calls for.
bool fits(const std::string& tag, platform::display::DisplayObject* o) {
    if (tag == "sprite") return dynamic_cast<ChildSprite*>(o);
    if (tag == "image") return dynamic_cast<ChildImage*>(o);
    if (tag == "movieClip") return dynamic_cast<ChildMovieClip*>(o);
    if (tag == "textField") return dynamic_cast<ChildTextField*>(o);
    return false;
}

// Gives the key by which the pool is searched: images go by their texture and clips by their first
// texture, so a reused one already belongs to the picture wanted.
std::string elementId(const SpriteDescription& d) {
    if (d.tag() == "sprite") return std::string(d.attribute("id"));
    if (d.tag() == "image") return std::string(d.attribute("texture"));
    if (d.tag() == "movieClip") return ChildMovieClip::firstTexture(d);
    if (d.tag() == "textField") return d.attribute("id").empty() ? "textField" : std::string(d.attribute("id"));
    return {};
}

bool isElementTag(const std::string& tag) {
    return tag == "sprite" || tag == "image" || tag == "movieClip" || tag == "textField";
}

}  // namespace

ChildSpritePtr Factory::createCharacterForXmlAssetName(const std::string& assetName) {
    auto* assets = resource::Assets::getInstance();
    auto doc = assets ? assets->getLoadedXML(assetName) : nullptr;
    if (!doc || !doc->root()) {
        platform::base::trace("[Factory] createCharacterByXmlAssetName(), xml wasn't loaded for assetName: " +
                              assetName);
        return nullptr;
    }
    return createCharacter(SpriteDescription::fromXml(doc->root()));
}

DisplayObjectPtr Factory::take(const std::string& tag, const std::string& id, const SpriteDescriptionPtr& d,
                               double scaleModifier) {
    auto& p = pool();
    for (auto it = p.begin(); it != p.end(); ++it) {
        auto* child = dynamic_cast<IChild*>(it->get());
        if (!child || child->id() != id || !fits(tag, it->get())) continue;
        // This copy keeps the element alive: erasing the pool's entry could otherwise destroy the
        // object that `child` still points to.
        DisplayObjectPtr found = *it;
        p.erase(it);
        child->reset(d, scaleModifier);
        return found;
    }
    if (tag == "sprite") return std::make_shared<ChildSprite>(d, scaleModifier);
    if (tag == "image") return std::make_shared<ChildImage>(d, scaleModifier);
    if (tag == "movieClip") return std::make_shared<ChildMovieClip>(d, scaleModifier);
    return std::make_shared<ChildTextField>(d, scaleModifier);
}

ChildSpritePtr Factory::createCharacter(const SpriteDescriptionPtr& description, ChildSpritePtr parent,
                                        const SpriteDescriptionPtr& symbols, double scaleModifier) {
    // Without a description nothing is built or reset, and the result is null when no parent was
    // given either.
    if (!description) return parent;
    if (!parent) parent = std::make_shared<ChildSprite>(description, scaleModifier);
    else parent->reset(description, scaleModifier);
    SpriteDescriptionPtr section = symbols;
    for (auto& child : description->children()) {
        if (child->tag() == "symbols") {
            // A section from an enclosing build wins over a local one, and among local ones the
            // first counts. Since children are handled in order, a local section must stand before
            // the elements that use its symbols.
            if (!section) section = child;
            continue;
        }
        if (!isElementTag(child->tag())) continue;
        std::string id = elementId(*child);
        SpriteDescriptionPtr d = child;
        auto symbol = child->attribute("symbol");
        if (!symbol.empty() && section) {
            for (auto& def : section->children()) {
                if (def->tag() == "sprite" && def->attribute("id") == symbol) {
                    // The definition becomes a nested child of the instance and does not replace
                    // it. The instance thus keeps its own attributes and keyframes, and the
                    // recursion below builds the definition as a sprite inside it.
                    d = child->withChild(def);
                    break;
                }
            }
        }
        // Factors are replaced on the way down, not multiplied: under a parent with 2, a sprite
        // without its own factor gets 2, and one with 0.5 gets 0.5 and hands that to its children.
        auto element = take(child->tag(), id, d, parent->scaleModifier());
        // The recursive call resets the sprite a second time. Passing its own factor back in
        // leaves that factor unchanged, as it is always above 0.
        if (auto sprite = std::dynamic_pointer_cast<ChildSprite>(element))
            createCharacter(d, sprite, section, sprite->scaleModifier());
        parent->addChild(element);
    }
    return parent;
}

void Factory::returnChildrenToPool(platform::display::DisplayObjectContainer& container) {
    while (container.numChildren() > 0) {
        auto c = container.removeChildAt(0);
        // Children that are not elements leave the container too, but are not pooled.
        if (!dynamic_cast<IChild*>(c.get())) continue;
        if (auto* t = dynamic_cast<IChild*>(c.get())->transformObject()) t->stop();
        pool().push_back(c);
        // Emptying a pooled container matters because a reset does not remove children: the next
        // build would add its new ones to the old. `c` holds the container meanwhile, whatever the
        // growing pool does to its storage.
        if (auto* cc = dynamic_cast<platform::display::DisplayObjectContainer*>(c.get())) returnChildrenToPool(*cc);
    }
}

void Factory::emptyPool() {
    // The list is moved out before the walk, so cleanup code that touches the pool cannot disturb
    // the loop. The clear makes the moved-from vector certainly empty.
    auto released = std::move(pool());
    pool().clear();
    for (auto& c : released)
        if (auto* e = dynamic_cast<IChild*>(c.get())) e->cleanup();
}

size_t Factory::poolSize() { return pool().size(); }

namespace {

std::string num(double v) { return platform::base::numberToString(std::round(v * 100) / 100); }

// The electron circles the atom: a closed loop of 24 steps, clockwise on
// screen, from just right of the top back to the top.
std::string electronXml() {
    std::string s = "<sprite id=\"unstableBlue\"><transform frame=\"1\" x=\"15.85\" y=\"-6.2\"/>"
                    "<image texture=\"unstable\">";
    const double cx = -0.325, cy = 23.375, rx = 19.425, ry = 19.225;
    for (int i = 0; i < 24; ++i) {
        double x, y;
        // The first and last steps have fixed points off the computed ellipse; the formula would
        // put the last one at x = -0.325.
        if (i == 0) x = 6, y = 9.8;
        else if (i == 23) x = 1, y = 4.15;
        else {
            // Steps are 15 degrees apart, counted from the top at -90. For i = 1 the angle is -60
            // degrees, which gives x = -0.325 + 19.425 * 0.5, written as 9.39, and y = 6.73.
            double t = -std::numbers::pi / 2 + (i + 1) * 2 * std::numbers::pi / 24;
            x = cx + rx * std::cos(t), y = cy + ry * std::sin(t);
        }
        s += "<transform frame=\"" + std::to_string(i + 1) + "\" x=\"" + num(x) + "\" y=\"" + num(y) + "\"/>";
    }
    return s + "</image></sprite>";
}

// Four stars on a sub-sprite at 80 % that turns once about the tile's
// centre in 16 steps; two of them twinkle on 10-step loops of their own.
std::string starsXml() {
    std::string s = "<sprite id=\"rotatingShimmer\"><transform frame=\"1\" x=\"0.05\" y=\"3.45\"/>"
                    "<sprite id=\"shimmer\">";
    for (int i = 0; i < 16; ++i) {
        double deg = i < 15 ? i * 22.5 : 337.7;
        double rad = deg * std::numbers::pi / 180;
        // The sub-sprite's origin must travel along with the rotation to keep the turn centred on
        // (22.5, 22.4): step 0 puts it at (6.9, 22.4), and step 4, at 90 degrees, at (22.5, 6.9).
        double x = 22.5 - 15.6 * std::cos(rad), y = 22.4 - 15.5 * std::sin(rad);
        // Angles above 180 are written as negative ones, so 202.5 becomes -157.5.
        double shown = deg > 180 ? deg - 360 : deg;
        s += "<transform frame=\"" + std::to_string(i + 1) + "\" x=\"" + num(x) + "\" y=\"" + num(y) +
             "\" scale=\"80\" rotation=\"" + num(shown) + "\"/>";
    }
    auto star = [&](const char* name, double x, double y, int frames, int hiddenUpTo) {
        s += std::string("<image texture=\"") + name + "\">";
        int n = frames > 0 ? frames : 1;
        for (int f = 0; f < n; ++f) {
            // The first keyframe of a loop is visible and the next hiddenUpTo are hidden: with 10
            // and 4, frames 2 to 5 of 10. A star with 0 frames gets a single visible keyframe.
            bool hidden = frames > 0 && f >= 1 && f <= hiddenUpTo;
            s += "<transform frame=\"" + std::to_string(f + 1) + "\" x=\"" + num(x) + "\" y=\"" + num(y) + "\"" +
                 (hidden ? " visible=\"false\"" : "") + "/>";
        }
        s += "</image>";
    };
    star("star1", -14.1, -14.1, 0, 0);
    star("star2", -8.25, -4.2, 0, 0);
    star("star3", 2.9, 3.45, 10, 4);
    star("star4", 14.55, 6.4, 10, 7);
    return s + "</sprite></sprite>";
}

}  // namespace

const SpriteDescriptionPtr& Factory::electronDescription() {
    // Parsed at the first call and shared from then on, which works because a description does not
    // change after it is made.
    static const SpriteDescriptionPtr d = SpriteDescription::parse(electronXml());
    return d;
}

const SpriteDescriptionPtr& Factory::bonus5StarsDescription() {
    static const SpriteDescriptionPtr d = SpriteDescription::parse(starsXml());
    return d;
}

}  // namespace subApplications::vozizidOru::characterBaseObjects
