/*
 * Creates and restyles text fields and fills number placeholders in texts. Whether embedded fonts
 * are used is read from the font service's list on each call, so a field made before that list is
 * ready keeps its earlier setting until setEmbededPomarlyMediumFont is called on it. The
 * substitution functions build on one another, from plain strings up to a whole text field.
 */
#include "gameBase/utils/TextUtil.hpp"

#include "gameBase/ServiceAggregation.hpp"
#include "gameBase/utils/ColorUtil.hpp"
#include "platform/base/Value.hpp"
#include "services/fontService/IFontService.hpp"

namespace gameBase::utils {

namespace {
// Null when there is no access point or no font service, so callers test the result before asking
// it for anything.
std::shared_ptr<services::fontService::IFontsList> fontsList() {
    auto* access = ServiceAggregation::getInstance();
    auto* fonts = access ? access->fontService() : nullptr;
    return fonts ? fonts->fontsList() : nullptr;
}
}  // namespace

std::shared_ptr<platform::display::TextField> TextUtil::createTextField(const platform::display::TextFormat& format,
                                                                        bool usePomarlyFont) {
    auto field = std::make_shared<platform::display::TextField>();
    field->setMultiline(false);
    field->setWordWrap(false);
    field->setAutoSize(platform::display::TextFieldAutoSize::LEFT);
    field->setDefaultTextFormat(format);
    if (usePomarlyFont) {
        auto list = fontsList();
        field->embedFonts = list && list->embedState();
    }
    field->setText(" ");
    return field;
}

std::shared_ptr<platform::display::TextField> TextUtil::createLabel(const platform::display::TextFormat& format,
                                                                    bool usePomarlyFont) {
    auto field = createTextField(format, usePomarlyFont);
    field->mouseEnabled = false;
    field->selectable = false;
    field->setType(platform::display::TextFieldType::DYNAMIC);
    field->setMultiline(false);
    return field;
}

void TextUtil::setDarkFormatColor(const platform::display::TextFormat& format,
                                  platform::display::TextFormat& darkFormat, double threshold, int darkenValue) {
    uint32_t color = format.color.value_or(0);
    // With the default threshold 0.5, 0x808080 has power 384 / 765, about 0.502, and loses 64 a
    // channel to become 0x404040. 0x7F7F7F, at about 0.498, takes darkenValue -128 and ends at 0.
    // A format without a colour counts as black.
    darkFormat.color = ColorUtil::power(color) > threshold ? ColorUtil::darken(color) : ColorUtil::darken(color, darkenValue);
}

void TextUtil::setEmbededPomarlyMediumFont(platform::display::TextField* textField) {
    if (!textField) return;
    auto list = fontsList();
    if (!list || !list->embedState()) return;
    textField->embedFonts = true;
    platform::display::TextFormat f;
    f.font = list->POMARLY_MEDIUM();
    // This covers the text already in the field; the default format set below covers text assigned
    // later. The default is read, changed and written back so that its size, colour and other
    // settings survive.
    textField->setTextFormat(f);
    auto def = textField->defaultTextFormat();
    def.font = f.font;
    textField->setDefaultTextFormat(def);
}

std::string TextUtil::substitutePatternWithValue(const std::string& text, const std::string& pattern,
                                                 const std::string& value) {
    // An empty pattern would be found at every position without moving pos forward, and the loop
    // would not end.
    if (pattern.empty()) return text;
    std::string out;
    size_t pos = 0;
    // The search runs over the original text, so a value that contains the pattern is not replaced
    // again. For "a[X]b" the hit is at 1, "a" and the value are appended, and pos becomes 4 for
    // the tail "b".
    for (size_t hit; (hit = text.find(pattern, pos)) != std::string::npos; pos = hit + pattern.size())
        out.append(text, pos, hit - pos).append(value);
    out.append(text, pos, std::string::npos);
    return out;
}

std::string TextUtil::substitutePatternWithZuzeRodiValue(const std::string& text, double value) {
    std::string v = platform::base::numberToString(value);
    // The capital form wins: a text holding both forms keeps its "[x]" as it is.
    if (text.find(RATIO_SUBSTITUTE_PATTERN) != std::string::npos)
        return substitutePatternWithValue(text, RATIO_SUBSTITUTE_PATTERN, v);
    if (text.find(RATIO_SUBSTITUTE_PATTERN_LOWELCASE) != std::string::npos)
        return substitutePatternWithValue(text, RATIO_SUBSTITUTE_PATTERN_LOWELCASE, v);
    return text;
}

void TextUtil::substitutePatternWithZuzeRodiValueInTextFiled(platform::display::TextField* textField, double value) {
    if (textField) textField->setText(substitutePatternWithZuzeRodiValue(textField->text(), value));
}

}  // namespace gameBase::utils
