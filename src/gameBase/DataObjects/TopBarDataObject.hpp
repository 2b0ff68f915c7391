/*
 * Holds the parts of a top-bar label as named fields that can be handled alike through a common
 * base. The base keeps a general display object, while the label and icon classes keep the same
 * object under its own type. Their setters write both pointers, so a caller can read either one.
 */
#pragma once
#include <memory>
#include <string>

#include "platform/display/DisplayObject.hpp"
#include "platform/display/Shape.hpp"
#include "platform/display/TextField.hpp"

namespace gameBase::DataObjects {

// One field of a top-bar label: its name and what shows it.
class TopBarDataObject {
public:
    virtual ~TopBarDataObject() = default;
    const std::string& labelName() const { return labelName_; }
    void setLabelName(std::string n) { labelName_ = std::move(n); }
    // Null for a label until setTextField has been called, since its constructor stores only
    // texts.
    const platform::display::DisplayObjectPtr& field() const { return field_; }

protected:
    explicit TopBarDataObject(std::string name) : labelName_(std::move(name)) {}
    // Protected, so outside code has to go through a typed setter and cannot make field() differ
    // from the derived class's pointer.
    void setField(platform::display::DisplayObjectPtr f) { field_ = std::move(f); }

private:
    std::string labelName_;
    platform::display::DisplayObjectPtr field_;
};

// A text field of a label; alignment is the side it sizes itself from.
class LabelDataObject : public TopBarDataObject {
public:
    LabelDataObject(std::string fieldName, std::string fieldText, std::string fieldAlign = "left")
        : TopBarDataObject(std::move(fieldName)), defaultText_(std::move(fieldText)),
          alignment_(std::move(fieldAlign)) {}
    const std::string& defaultText() const { return defaultText_; }
    // Changes only the stored text; a text field that is already set is left as it is.
    void setDefaultText(std::string t) { defaultText_ = std::move(t); }
    const std::string& alignment() const { return alignment_; }
    void setAlignment(std::string a) { alignment_ = std::move(a); }
    const std::shared_ptr<platform::display::TextField>& textField() const { return textField_; }
    void setTextField(std::shared_ptr<platform::display::TextField> f) {
        textField_ = std::move(f);
        setField(textField_);
    }

private:
    std::string defaultText_;
    std::string alignment_;
    std::shared_ptr<platform::display::TextField> textField_;
};

// An icon of a label; a missing or empty icon becomes a 20 × 20 white square.
class IconDataObject : public TopBarDataObject {
public:
    IconDataObject(std::string fieldName, std::shared_ptr<platform::display::Bitmap> icon);
    const std::shared_ptr<platform::display::Bitmap>& icon() const { return icon_; }
    // The white-square substitution happens only in the constructor; a null or empty bitmap passed
    // here is stored as given.
    void setIcon(std::shared_ptr<platform::display::Bitmap> i) {
        icon_ = std::move(i);
        setField(icon_);
    }

private:
    std::shared_ptr<platform::display::Bitmap> icon_;
};

using TopBarDataObjectPtr = std::shared_ptr<TopBarDataObject>;

}  // namespace gameBase::DataObjects
