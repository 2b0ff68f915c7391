#pragma once
#include <memory>
#include <string>

#include "platform/display/TextField.hpp"
#include "platform/gpu/BitmapFont.hpp"

namespace platform::gpu {

// Text in a box on the GPU layer: drawn with the bitmap font registered
// under its font name, else with a TrueType face of that name.
class TextField : public display::DisplayObject {
public:
    TextField(double width, double height, const std::string& text = "", const std::string& fontName = "_sans",
              double fontSize = 12, uint32_t color = 0, bool bold = false);

    const std::string& text() const { return text_; }
    void setText(const std::string& t);
    const std::string& fontName() const { return fontName_; }
    void setFontName(const std::string& f);
    double fontSize() const { return fontSize_; }
    void setFontSize(double s);
    uint32_t color() const { return color_; }
    void setColor(uint32_t c);
    bool bold() const { return bold_; }
    void setBold(bool b);
    // "left", "center", "right" / "top", "center", "bottom".
    const std::string& hAlign() const { return hAlign_; }
    void setHAlign(const std::string& a);
    const std::string& vAlign() const { return vAlign_; }
    void setVAlign(const std::string& a);
    bool wordWrap() const { return wordWrap_; }
    void setWordWrap(bool w);
    // With auto-scale a text that does not fit the box is drawn smaller,
    // by as much as it takes to fit (the font size stays as set).
    bool autoScale() const { return autoScale_; }
    void setAutoScale(bool a);
    // The size the text is drawn at: the font size, or less with auto-scale.
    double shownFontSize() const;
    // The area the text covers inside the box.
    draw::Rectangle textBounds() const;

    void setWidth(double w) override;
    void setHeight(double h) override;
    draw::Rectangle localBounds() const override { return {0, 0, boxW_, boxH_}; }
    void render(draw::DrawContext& ctx) override;

    static void registerBitmapFont(const BitmapFontPtr& font, const std::string& name = "");
    static void unregisterBitmapFont(const std::string& name);
    static BitmapFontPtr getBitmapFont(const std::string& name);

private:
    struct Glyph {
        TexturePtr texture;
        draw::Rectangle rect;
    };
    void changed();
    void layout() const;
    void layoutBitmap(const BitmapFont& font, double size) const;
    void layoutTtf(double size) const;
    bool fits() const;

    std::string text_, fontName_, hAlign_ = "center", vAlign_ = "center";
    double fontSize_;
    uint32_t color_;
    bool bold_, wordWrap_ = true, autoScale_ = false;
    double boxW_, boxH_;
    mutable bool dirty_ = true;
    mutable double shownSize_ = 0;
    mutable std::vector<Glyph> glyphs_;
    mutable draw::Rectangle textBounds_;
    mutable std::shared_ptr<display::TextField> ttf_;
};

}  // namespace platform::gpu
