#pragma once
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/xml/XmlDocument.hpp"

namespace subApplications::vozizidOru::characterBaseObjects {

// One keyframe of a sprite description: a `matrix` (numbered by its frame)
// or a `transform` (taken by position). A value that is absent or not a
// number is empty.
struct Keyframe {
    int frame = 0;
    std::optional<double> a, b, c, d, tx, ty;
    std::optional<double> pivotX, pivotY, alpha;
    std::optional<double> x, y, scale, scaleX, scaleY, rotation, skewX, skewY;
    bool visible = true;  // only "false" hides
    std::string texture;  // clip frames name their texture here
    bool hasMatrix() const { return a && b && c && d && tx && ty; }
};
using KeyframeList = std::vector<Keyframe>;
using KeyframeListPtr = std::shared_ptr<const KeyframeList>;

class SpriteDescription;
using SpriteDescriptionPtr = std::shared_ptr<const SpriteDescription>;

// An element of a sprite description, read once from its XML and never
// changed afterwards, so one description can be built any number of times.
// Keyframes are read up front, so building and playing never parse.
class SpriteDescription {
public:
    // The root element of a description text (`sprite` or `sprites`); null
    // with *error set when the text is not XML or has no root.
    static SpriteDescriptionPtr parse(std::string_view text, std::string* error = nullptr);
    static SpriteDescriptionPtr fromXml(const platform::xml::XmlNode& node);

    const std::string& tag() const { return tag_; }
    const std::string& text() const { return text_; }
    // Empty when absent.
    std::string_view attribute(std::string_view name) const;
    // Every attribute, in the order of the text.
    const std::vector<std::pair<std::string, std::string>>& attributes() const { return attributes_; }
    bool hasAttribute(std::string_view name) const;
    // A whole number attribute, `fallback` when absent or not a number.
    int intAttribute(std::string_view name, int fallback = 0) const;
    std::optional<double> numberAttribute(std::string_view name) const;
    const std::vector<SpriteDescriptionPtr>& children() const { return children_; }
    // The `matrix` and `transform` children, null when there are none.
    const KeyframeListPtr& matrixKeyframes() const { return matrix_; }
    const KeyframeListPtr& transformKeyframes() const { return transform_; }

    // A copy with one more child at the end (a symbol's instance).
    SpriteDescriptionPtr withChild(const SpriteDescriptionPtr& child) const;

    // Made by parse and fromXml only; public for make_shared.
    SpriteDescription() = default;

private:
    void indexKeyframes();
    std::string tag_, text_;
    std::vector<std::pair<std::string, std::string>> attributes_;
    std::vector<SpriteDescriptionPtr> children_;
    KeyframeListPtr matrix_, transform_;
};

// "12", "-3.5", " 7 " are numbers; "", "abc", "3px", "nan" are not.
std::optional<double> parseNumber(std::string_view text);

}  // namespace subApplications::vozizidOru::characterBaseObjects
