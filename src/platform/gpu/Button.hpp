#pragma once
#include <string>

#include "platform/gpu/Mesh.hpp"
#include "platform/gpu/TextField.hpp"
#include "platform/gpu/Touch.hpp"

namespace platform::gpu {

// A button of textures: up, down (pressed), over (hovered) and disabled,
// with an optional label. A touch that ends on it sends "triggered".
class Button : public display::DisplayObjectContainer {
public:
    static constexpr const char* TRIGGERED = "triggered";

    Button(TexturePtr upState, const std::string& text = "", TexturePtr downState = nullptr,
           TexturePtr overState = nullptr, TexturePtr disabledState = nullptr);
    ~Button() override;

    // "up", "down", "over" or "disabled".
    const std::string& state() const { return state_; }
    void setState(const std::string& s);
    bool enabled() const { return enabled_; }
    void setEnabled(bool v);
    const std::string& text() const;
    void setText(const std::string& t);
    TextField* textField() const { return label_.get(); }
    // How far (points) a pressed touch may leave the button and still count.
    double maxDragDistance = 50;

private:
    void onTouch(events::Event& e);
    TexturePtr up_, down_, over_, disabled_;
    std::shared_ptr<Image> body_;
    std::shared_ptr<TextField> label_;
    std::string state_ = "up";
    bool enabled_ = true;
    events::Listener listener_;
};

}  // namespace platform::gpu
