#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "platform/display/DisplayObject.hpp"
#include "platform/display/MovieClip.hpp"
#include "platform/display/TextField.hpp"

namespace services::systemDialogueService::dialogue {

// The drawn symbols the boxes are made of, looked up by name in the
// application's class space (the framework's asset library joins it).

// A new instance of the display symbol, or null (with a trace) when no
// loaded library has it.
platform::display::DisplayObjectPtr newSymbol(const std::string& name);
std::shared_ptr<platform::display::MovieClip> newClip(const std::string& name);

// The named child of a container as a clip or a text field, or null.
std::shared_ptr<platform::display::MovieClip> childClip(const platform::display::DisplayObjectPtr& parent,
                                                        const std::string& name);
std::shared_ptr<platform::display::TextField> childText(const platform::display::DisplayObjectPtr& parent,
                                                        const std::string& name);

// A text field from the style service's text styler (newTextField with
// these settings, then its standard formatting); a plain field of the same
// format where the style service is not started.
std::shared_ptr<platform::display::TextField> styledTextField(uint32_t size, uint32_t colour, const std::string& align,
                                                              uint32_t width, bool autoSize, bool wordWrap, bool bold);
// The style service's standard formatting of a field (nothing without it).
void formatText(platform::display::TextField& field);

}  // namespace services::systemDialogueService::dialogue
