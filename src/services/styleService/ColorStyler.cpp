/*
 * Colours the named parts of button skins and keeps the current foreground and background schemes.
 * Painting looks up children by name and changes their colour transforms; a missing part is
 * reported and the remaining ones are still painted. The scheme setters store a scheme and then
 * announce it, while a preview is announced but held apart until setConfirmColorChange keeps or
 * drops it. create also sets the default schemes, so their events go out before the caller has the
 * styler.
 */
#include "services/styleService/ColorStyler.hpp"


#include "base/FrameworkEventBase.hpp"
#include "base/Report.hpp"
#include "platform/base/Result.hpp"
#include "platform/base/Trace.hpp"
#include "platform/display/TextField.hpp"
#include "services/styleService/events/StyleServiceEvent.hpp"
#include "services/styleService/interfaces/IStyleService.hpp"

namespace services::styleService {

using platform::base::Failure;
using platform::base::Result;
using platform::display::DisplayObject;
using platform::display::DisplayObjectContainer;

namespace {

// The child of that name, or why there is none.
Result<DisplayObject*> childOf(DisplayObject* parent, const std::string& name) {
    // The three failures are worded differently so that a trace shows which step of the lookup
    // broke.
    if (!parent) return Failure{"no object to take \"" + name + "\" from"};
    auto* container = dynamic_cast<DisplayObjectContainer*>(parent);
    if (!container) return Failure{parent->name() + " holds no children, so no \"" + name + "\""};
    auto child = container->getChildByName(name);
    if (!child) return Failure{"no child \"" + name + "\" in " + parent->name()};
    // The local shared pointer ends here, so the raw pointer relies on the parent still holding
    // the child. Use it before the display list changes.
    return child.get();
}

// For lookups whose failure is reported later, when a part is needed.
DisplayObject* childOrNull(DisplayObject* parent, const std::string& name) {
    auto child = childOf(parent, name);
    return child ? *child : nullptr;
}

// The keys of the four parts and the label, per skin.
struct SkinKeys {
    // In the order of PART_NAMES, as the rows of KEYS are in the order of SKIN_NAMES; both are
    // matched by index, so a reordering must be done on both sides.
    const char* parts[4];
    const char* label;
};
// The over skin fills with the light bevel colour. The disabled skin looks flat: fill and both
// bevels share FILL_COLOR, and the outline takes the light bevel colour.
constexpr SkinKeys KEYS[4] = {
    {{"FILL_COLOR", "BEVEL_LIGHT_COLOR", "BEVEL_DARK_COLOR", "OUTLINE_COLOR"}, "TEXT_COLOR"},
    {{"BEVEL_LIGHT_COLOR", "BEVEL_LIGHT_COLOR", "BEVEL_DARK_COLOR", "OUTLINE_COLOR"}, "TEXT_COLOR"},
    {{"FILL_COLOR", "BEVEL_LIGHT_COLOR", "BEVEL_DARK_COLOR", "OUTLINE_COLOR"}, "TEXT_COLOR"},
    {{"FILL_COLOR", "FILL_COLOR", "FILL_COLOR", "BEVEL_LIGHT_COLOR"}, "DISABLED_TEXT_COLOR"},
};

}  // namespace

ColorStyler::ColorStyler(core::interfaces::ICore* core, std::string serviceName, IStyleService* styleService)
    : ServiceObjectBase(QUALIFIED_NAME, core, std::move(serviceName), -1), styleService_(styleService) {
    colorSchemes_ = std::make_shared<ColorSchemes>(core, contentName());
}

std::shared_ptr<ColorStyler> ColorStyler::create(core::interfaces::ICore* core, std::string serviceName,
                                                 IStyleService* styleService) {
    auto styler = std::make_shared<ColorStyler>(core, std::move(serviceName), styleService);
    // The constructor sets no schemes; a styler made without create answers with the fallbacks in
    // the getters.
    styler->setDockColorsOnLoad();
    return styler;
}

void ColorStyler::paint(DisplayObject& object, uint32_t color) {
    // Starts from the object's present transform, so whatever setColor leaves alone is kept.
    auto ct = object.colorTransform();
    ct.setColor(color);
    object.setColorTransform(ct);
}

void ColorStyler::colorizeButton(DisplayObject& button, const ColorSchemePtr& scheme,
                                 const ColorSchemePtr& disabledScheme, const DisplayList&) {
    // A missing holder does not end the call: the lookups below fail one by one, giving 4 skins
    // times 4 parts plus 4 labels, 20 traces in all.
    DisplayObject* holder = childOrNull(&button, "instance");
    ITextStyler* textStyler = styleService_ ? styleService_->textStyler() : nullptr;
    for (int s = 0; s < 4; ++s) {
        // Only the last skin, skinDisabled, uses the disabled scheme, and it falls back to the
        // normal scheme when none is given.
        const ColorSchemePtr& colors = s == 3 && disabledScheme ? disabledScheme : scheme;
        DisplayObject* skin = childOrNull(holder, SKIN_NAMES[s]);
        for (int p = 0; p < 4; ++p) {
            auto part = [&]() -> Result<DisplayObject*> {
                if (!colors) return Failure{"no colour scheme"};
                if (skin) return childOf(skin, PART_NAMES[p]);
                // childOrNull threw the reason away, so the lookup is repeated to get it for the
                // trace.
                auto within = childOf(holder, SKIN_NAMES[s]);
                return within ? childOf(*within, PART_NAMES[p]) : within;
            }();
            if (part)
                paint(**part, colors->getColorByName(KEYS[s].parts[p]));
            else
                platform::base::trace(std::string("StyleService :: ColorStyler :: colorizeButton :: ") +
                                      PART_NAMES[p] + " Error::   " + part.why());
        }
        // One label on the holder serves every skin: it keeps the colour of the last pass.
        auto label = [&]() -> Result<platform::display::TextField*> {
            if (!colors) return Failure{"no colour scheme"};
            auto child = childOf(holder, "labelText");
            if (!child) return Failure{child.why()};
            auto* field = dynamic_cast<platform::display::TextField*>(*child);
            if (!field) return Failure{"labelText is not a text field"};
            if (!textStyler) return Failure{"no text styler"};
            return field;
        }();
        if (label) {
            // Starts from the format the text styler gives for this field and replaces just the
            // colour.
            auto format = textStyler->getTextFormat(**label);
            format.color = colors->getColorByName(KEYS[s].label);
            textStyler->formatTextField(**label, format);
        } else {
            platform::base::trace(std::string("StyleService :: ColorStyler :: colorizeButton :: cellTextFormat Error::   ") +
                                  label.why());
        }
    }
}

void ColorStyler::colorizeSkin(DisplayObject& object, const ColorSchemePtr& scheme, const DisplayList&) {
    auto* container = dynamic_cast<DisplayObjectContainer*>(&object);
    if (!scheme || !container) {
        platform::base::trace(std::string("StyleService :: ColorStyler :: colorizeSkin Error::   ") +
                              (!scheme ? std::string("no colour scheme") : object.name() + " holds no parts"));
        return;
    }
    // Same order as PART_NAMES, since the loop pairs the two by index.
    const uint32_t colors[4] = {scheme->fillColor(), scheme->bevelLightColor(), scheme->bevelDarkColor(),
                                scheme->outlineColor()};
    for (int p = 0; p < 4; ++p) {
        // A skin without an outline still gets its other three parts painted.
        if (auto part = container->getChildByName(PART_NAMES[p]))
            paint(*part, colors[p]);
        else
            base::Report::TRACE_INFO(this, object.qualifiedClassName(), "does not have",
                                     std::string(PART_NAMES[p]) + ".");
    }
}

void ColorStyler::colorizeObject(DisplayObject& object, uint32_t color, const DisplayList&) { paint(object, color); }

void ColorStyler::send(const std::string& type, const ColorSchemePtr& scheme) {
    // The scheme is passed on as given, null included, so a listener must be ready for an event
    // without one.
    dispatchEvent(std::make_shared<StyleServiceEvent>(coreRef(), serviceName(), type, base::refTo(this), "", -1,
                                                      scheme));
}

void ColorStyler::setForegroundScheme(const ColorSchemePtr& scheme) {
    // Stored before the event goes out, so a listener that asks for the foreground scheme while
    // handling it gets the new one.
    foreground_ = scheme;
    send(StyleServiceEvent::COLOR_FOREGROUND_CHANGE, scheme);
}

void ColorStyler::setBackgroundScheme(const ColorSchemePtr& scheme) {
    background_ = scheme;
    send(StyleServiceEvent::COLOR_BACKGROUND_CHANGE, scheme);
}

ColorSchemePtr ColorStyler::foregroundScheme() const {
    // Setting a null scheme thus brings back this default, although the event itself carried null.
    return foreground_ ? foreground_ : StaticColorData::DELUXE_CLASSIC_ORANGE;
}

ColorSchemePtr ColorStyler::backgroundScheme() const {
    return background_ ? background_ : StaticColorData::DELUXE_CLASSIC_PURPLE;
}

void ColorStyler::setForeGroundScreenPreview(const ColorSchemePtr& scheme) {
    // foreground_ is untouched, so foregroundScheme still answers with the kept scheme during a
    // preview.
    previewForeground_ = scheme;
    send(StyleServiceEvent::COLOR_FOREGROUND_CHANGE, scheme);
}

void ColorStyler::setBackGroundScreenPreview(const ColorSchemePtr& scheme) {
    previewBackground_ = scheme;
    send(StyleServiceEvent::COLOR_BACKGROUND_CHANGE, scheme);
}

void ColorStyler::setConfirmColorChange(bool confirm) {
    if (confirm) {
        // Sends nothing, as listeners were given these schemes when the preview was set. A side
        // without a preview keeps its scheme.
        if (previewForeground_) foreground_ = previewForeground_;
        if (previewBackground_) background_ = previewBackground_;
    } else {
        // Both kept schemes are sent again, even if one side was previewed, so that listeners
        // paint over the preview.
        send(StyleServiceEvent::COLOR_FOREGROUND_CHANGE, foreground_);
        send(StyleServiceEvent::COLOR_BACKGROUND_CHANGE, background_);
    }
    // Cleared in both cases, or a later confirm would bring back an old preview.
    previewForeground_.reset();
    previewBackground_.reset();
}

void ColorStyler::setDockColorsOnLoad(int backgroundId, int foregroundId) {
    // Goes through the setters, so the background event comes before the foreground one. A pending
    // preview is left alone, and a later confirm would still put it over these schemes.
    setBackgroundScheme(StaticColorData::schemeById(backgroundId));
    setForegroundScheme(StaticColorData::schemeById(foregroundId));
}

}  // namespace services::styleService
