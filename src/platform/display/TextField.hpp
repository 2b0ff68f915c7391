#pragma once
#include <optional>
#include <string>
#include <vector>

#include "platform/display/DrawTypes.hpp"
#include "platform/display/DisplayObject.hpp"

namespace platform::display {

// Character and paragraph settings; an unset field leaves what is there.
struct TextFormat {
    std::optional<std::string> font;
    std::optional<double> size;
    std::optional<uint32_t> color;
    std::optional<bool> bold, italic, underline;
    std::optional<std::string> align;  // "left", "right", "center", "justify"
    std::optional<double> leftMargin, rightMargin, leading, letterSpacing;

    TextFormat() = default;
    TextFormat(std::string font, double size, uint32_t color, bool bold = false, bool italic = false,
               bool underline = false, std::string align = "left")
        : font(std::move(font)), size(size), color(color), bold(bold), italic(italic), underline(underline),
          align(std::move(align)) {}
    // Fields set in `o` replace these.
    void merge(const TextFormat& o);
    bool operator==(const TextFormat&) const = default;
};

namespace TextFieldAutoSize {
constexpr const char* NONE = "none";
constexpr const char* LEFT = "left";
constexpr const char* RIGHT = "right";
constexpr const char* CENTER = "center";
}  // namespace TextFieldAutoSize

namespace TextFieldType {
constexpr const char* DYNAMIC = "dynamic";
constexpr const char* INPUT = "input";
}  // namespace TextFieldType

// A text field drawn with TrueType faces. Positions are in 16-bit units.
// The box has a 2-pixel gutter on every side; with auto-size the box
// follows the text and keeps its left edge, right edge or centre.
class TextField : public DisplayObject {
public:
    TextField();

    std::string text() const;
    void setText(const std::string& utf8);
    void appendText(const std::string& utf8);
    // A small subset: <font face size color>, <b>, <i>, <u>, <br>, <p align>,
    // and the entities &amp; &lt; &gt; &quot; &apos; &nbsp;.
    std::string htmlText() const;
    void setHtmlText(const std::string& html);
    int length() const { return int(text_.size()); }

    const TextFormat& defaultTextFormat() const { return defaultFormat_; }
    void setDefaultTextFormat(const TextFormat& f);
    // The format of [begin, end) (whole text by default); attributes that
    // differ across the range come back unset.
    TextFormat getTextFormat(int begin = -1, int end = -1) const;
    void setTextFormat(const TextFormat& f, int begin = -1, int end = -1);
    void setTextColor(uint32_t rgb);
    uint32_t textColor() const;

    const std::string& autoSize() const { return autoSize_; }
    void setAutoSize(const std::string& mode);
    bool wordWrap() const { return wordWrap_; }
    void setWordWrap(bool v);
    bool multiline() const { return multiline_; }
    void setMultiline(bool v);
    const std::string& type() const { return type_; }
    void setType(const std::string& t);
    bool isInput() const { return type_ == TextFieldType::INPUT; }
    int maxChars() const { return maxChars_; }
    void setMaxChars(int n) { maxChars_ = std::max(0, n); }
    bool displayAsPassword() const { return password_; }
    void setDisplayAsPassword(bool v);
    bool selectable = true;
    bool embedFonts = false;
    bool background() const { return background_; }
    void setBackground(bool v);
    uint32_t backgroundColor() const { return backgroundColor_; }
    void setBackgroundColor(uint32_t c);
    bool border() const { return border_; }
    void setBorder(bool v);
    uint32_t borderColor() const { return borderColor_; }
    void setBorderColor(uint32_t c);

    double textWidth() const;
    double textHeight() const;
    int numLines() const;
    std::string getLineText(int line) const;

    int caretIndex() const { return caret_; }
    void setSelection(int begin, int end);
    bool focused() const;

    // Editing, as the keyboard does it on an input field with focus; each
    // edit sends "change".
    void insertText(const std::string& utf8);
    void handleKey(uint32_t keyCode);

    // The box (not a scale).
    void setWidth(double w) override;
    void setHeight(double h) override;
    Rectangle localBounds() const override { return {0, 0, boxW_, boxH_}; }
    bool isInteractive() const override { return true; }
    void render(DrawContext& ctx) override;

private:
    struct Line {
        int begin = 0, end = 0;  // [begin, end) of text_, without the break
        double width = 0, height = 0, ascent = 0, y = 0;
    };
    void changed();
    void layout() const;
    void applyAutoSize();
    TextFormat formatAt(int i) const;
    int formatIndex(const TextFormat& f);
    std::u16string shown() const;
    void replaceRange(int begin, int end, const std::u16string& s, const TextFormat& f);
    void append(const std::u16string& s, const TextFormat& f);
    BitmapDataPtr rasterize(double scale) const;

    std::u16string text_;
    std::vector<int> charFormat_;  // index into formats_ per unit
    std::vector<TextFormat> formats_;
    TextFormat defaultFormat_;
    std::string autoSize_ = TextFieldAutoSize::NONE;
    std::string type_ = TextFieldType::DYNAMIC;
    bool wordWrap_ = false, multiline_ = false, password_ = false;
    bool background_ = false, border_ = false;
    uint32_t backgroundColor_ = 0xFFFFFF, borderColor_ = 0;
    int maxChars_ = 0;
    int caret_ = 0, selBegin_ = 0, selEnd_ = 0;
    double boxW_ = 100, boxH_ = 100;
    mutable bool dirty_ = true;
    mutable std::vector<Line> lines_;
    mutable double textW_ = 0, textH_ = 0;
    mutable BitmapDataPtr raster_;
    mutable double rasterScale_ = 0;
    mutable bool rasterDirty_ = true;
    mutable bool rasterCaret_ = false;  // whether the kept raster shows the caret
};

}  // namespace platform::display
