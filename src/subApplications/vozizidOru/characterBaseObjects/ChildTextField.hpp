#pragma once
#include "platform/gpu/TextField.hpp"
#include "subApplications/vozizidOru/characterBaseObjects/IChild.hpp"

namespace subApplications::vozizidOru::characterBaseObjects {

// A text field of a sprite description: 131 × 75, "Pomarly Med" at 24,
// colour 0 and centred both ways unless the description says otherwise.
// `text` children with a `frame` give the text from that frame on, at
// frames that have a keyframe of the element.
class ChildTextField : public ChildElement<platform::gpu::TextField> {
public:
    static constexpr double DEFAULT_WIDTH = 131;
    static constexpr double DEFAULT_HEIGHT = 75;
    static constexpr const char* DEFAULT_FONT = "Pomarly Med";
    static constexpr double DEFAULT_FONT_SIZE = 24;

    ChildTextField(const SpriteDescriptionPtr& description, double scaleModifier = 1);
    void reset(const SpriteDescriptionPtr& description, double scaleModifier = 1) override;
    void onEnterFrame() override;
    void cleanup() override;

    // Carriage-return and line-feed pairs become one line feed.
    static std::string normalizeLines(std::string_view text);
};

}  // namespace subApplications::vozizidOru::characterBaseObjects
