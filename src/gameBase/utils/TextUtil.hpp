#pragma once
#include <memory>
#include <string>

#include "platform/display/TextField.hpp"

namespace gameBase::utils {

// Text fields with the brand font, and the ZuzeRodi rate placeholders.
// Reads the font service through the access point, so it may be used only
// while a game base is alive.
class TextUtil {
public:
    TextUtil() = delete;
    static constexpr const char* RATIO_SUBSTITUTE_PATTERN = "[X]";
    static constexpr const char* RATIO_SUBSTITUTE_PATTERN_LOWELCASE = "[x]";

    // Single line, auto-sized from the left, the format as its default
    // format, embedded fonts as the font list says (with usePomarlyFont),
    // text " ".
    static std::shared_ptr<platform::display::TextField> createTextField(
        const platform::display::TextFormat& textFormat, bool usePomarlyFont = true);
    // createTextField, then no mouse input, not selectable, not editable.
    static std::shared_ptr<platform::display::TextField> createLabel(const platform::display::TextFormat& textFormat,
                                                                     bool usePomarlyFont = true);
    // darkFormat's colour: format's colour darkened by 64 when its power is
    // above threshold, else by −darkenValue.
    static void setDarkFormatColor(const platform::display::TextFormat& format,
                                   platform::display::TextFormat& darkFormat, double threshold = 0.5,
                                   int darkenValue = -128);
    // With embedded fonts: the brand medium font for the field's text and
    // as its default format. Otherwise (or without a field) nothing.
    static void setEmbededPomarlyMediumFont(platform::display::TextField* textField);
    static std::string substitutePatternWithValue(const std::string& text, const std::string& pattern,
                                                  const std::string& value);
    // Every "[X]" replaced by the value; else every "[x]"; else unchanged.
    static std::string substitutePatternWithZuzeRodiValue(const std::string& text, double value);
    static void substitutePatternWithZuzeRodiValueInTextFiled(platform::display::TextField* textField, double value);
};

}  // namespace gameBase::utils
