#pragma once

#include <string>

#include "engine/ui/controls/Control.h"

namespace wm {

class Label;

/// One line that the player types, shown in the label "Text". That label slides in its parent to keep the caret in
/// view.
class TextInput : public Control, public FocusHandler {
public:
    TextInput() : Control(1) {}

    const std::string& Text() const { return mText; }
    /// A change raises Changed.
    void SetText(std::string_view text);
    bool IsFocused() const { return mFocused; }
    void Focus();

    /// A template connects them with change="Action" and submit="Action".
    Event<> Changed, Submitted;

    void Describe(Fields& fields) override;
    void Arrange() override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnSelect() override { mFocused = IsInteractable(); }
    void OnDeselect() override { mFocused = false; }
    void OnUpdateSelected() override;
    void OnSubmit() override;
    void OnCancel() override;

protected:
    void Awake() override { ShowText(); }
    void OnDisable() override;

private:
    void Update() override;
    void Type(std::u32string& text, char32_t character);
    void Apply(std::u32string& text, Key key);
    void ShowText();

    std::string mText;
    /// In characters.
    size_t mCaret = 0;
    int mMaxLength = 0;
    bool mFocused = false;
    double mEditedAt = 0;
    Handle<Label> mLabel, mPlaceholder;
    Handle<Object> mCaretMark;
};

}  // namespace wm
