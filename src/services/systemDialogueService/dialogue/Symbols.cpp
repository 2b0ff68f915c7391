/*
 * Turns symbol names into display objects and makes the text fields the boxes use. newSymbol()
 * does the class lookup and newClip() narrows its result, while childClip() and childText() search
 * inside a symbol already made. Failures come back as null rather than as exceptions, so callers
 * test the result or supply a substitute. The two text functions ask for the style service on each
 * call and keep no state here.
 */
#include "services/systemDialogueService/dialogue/Symbols.hpp"

#include "platform/base/Trace.hpp"
#include "platform/library/ClassDomain.hpp"
#include "services/styleService/interfaces/ITextStyler.hpp"
#include "services/systemDialogueService/ServiceUtilityAccessor.hpp"

namespace services::systemDialogueService::dialogue {

namespace display = platform::display;

display::DisplayObjectPtr newSymbol(const std::string& name) {
    auto definition = platform::library::ApplicationDomain::instance().getDefinition(name);
    auto made = definition ? definition->newInstance() : platform::base::Value();
    // Null covers three cases alike: an unknown name, a value that is no object reference, and an
    // object that is not a display object.
    auto object = made.isRef() ? std::dynamic_pointer_cast<display::DisplayObject>(made.asRef()) : nullptr;
    if (!object) platform::base::trace("[SystemDialogueService] no display symbol " + name + " in the loaded libraries");
    return object;
}

// Also null when the symbol exists but is not a movie clip; that case leaves no trace line, since
// newSymbol() succeeded.
std::shared_ptr<display::MovieClip> newClip(const std::string& name) {
    return std::dynamic_pointer_cast<display::MovieClip>(newSymbol(name));
}

// A null parent is allowed: the cast of a null pointer gives null, just as for a parent that is
// not a container.
std::shared_ptr<display::MovieClip> childClip(const display::DisplayObjectPtr& parent, const std::string& name) {
    auto* container = dynamic_cast<display::DisplayObjectContainer*>(parent.get());
    return container ? std::dynamic_pointer_cast<display::MovieClip>(container->getChildByName(name)) : nullptr;
}

std::shared_ptr<display::TextField> childText(const display::DisplayObjectPtr& parent, const std::string& name) {
    auto* container = dynamic_cast<display::DisplayObjectContainer*>(parent.get());
    return container ? std::dynamic_pointer_cast<display::TextField>(container->getChildByName(name)) : nullptr;
}

std::shared_ptr<display::TextField> styledTextField(uint32_t size, uint32_t colour, const std::string& align,
                                                   uint32_t width, bool autoSize, bool wordWrap, bool bold) {
    std::shared_ptr<display::TextField> field;
    auto* styles = ServiceUtilityAccessor::STYLE_SERVICE;
    if (auto* styler = styles ? styles->textStyler() : nullptr) {
        field = styler->newTextField(size, colour, align, width, autoSize, wordWrap, bold);
        styler->formatTextField(*field);
        // An empty field that sizes itself has shrunk to nothing: a wrapping
        // one keeps the width it was asked for.
        if (wordWrap && width > 0) field->setWidth(width);
        return field;
    }
    field = std::make_shared<display::TextField>();
    display::TextFormat format("_sans", size, colour, bold, false, false, align);
    field->setDefaultTextFormat(format);
    field->mouseEnabled = false;
    if (width > 0) field->setWidth(width);
    field->setWordWrap(wordWrap);
    field->setMultiline(wordWrap);
    // Only "right" keeps the right edge fixed while the field grows; "center" and "left" both grow
    // from the left.
    if (autoSize) field->setAutoSize(align == "right" ? display::TextFieldAutoSize::RIGHT : display::TextFieldAutoSize::LEFT);
    return field;
}

void formatText(display::TextField& field) {
    auto* styles = ServiceUtilityAccessor::STYLE_SERVICE;
    if (auto* styler = styles ? styles->textStyler() : nullptr) styler->formatTextField(field);
}

}  // namespace services::systemDialogueService::dialogue
