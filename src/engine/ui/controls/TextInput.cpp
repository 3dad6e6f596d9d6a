/*
 * Edits one line of UTF-8 text as separate characters, with a caret that counts them. While the
 * input is focused, OnUpdateSelected decodes the text, applies typed characters and then keys, and
 * hands the result to SetText, which shows it and raises Changed. Arrange places the caret mark
 * and slides the label; Update makes the mark blink.
 */
#include "engine/ui/controls/TextInput.h"

#include "engine/text/Utf8.h"
#include "engine/ui/graphics/Label.h"
#include "engine/ui/pointer/Pointers.h"

namespace wm {
namespace {

constexpr double kBlinkSeconds = 1;
/// Kept free beside the caret, in canvas units.
constexpr float kCaretRoom = 8;

}  // namespace

WINDMARK_COMPONENT(TextInput);

void TextInput::SetText(std::string_view text) {
    if (mText == text) return;
    mText = text;
    if (!mFocused) mCaret = 0;
    ShowText();
    Changed();
}

void TextInput::Focus() {
    Shared<Pointers>().Select(&GetObject());
    OnSelect();
    // The caret goes behind the last character, which OnPointerDown needs as the start of its
    // search.
    mCaret = DecodeUtf8(mText).size();
}

void TextInput::Describe(Fields& fields) {
    Control::Describe(fields);
    fields.Value("text", mText)
        .Value("maxLength", mMaxLength)
        .Ref("Text", mLabel)
        .OptionalRef("Placeholder", mPlaceholder)
        .OptionalRef("Caret", mCaretMark)
        .Signal("change", Changed)
        .Signal("submit", Submitted);
}

void TextInput::Arrange() {
    if (!mLabel) return;
    Object& line = mLabel->GetObject();
    const float caret = mFocused ? mLabel->CaretX(mCaret) : 0;
    if (mCaretMark) mCaretMark->SetLocalPosition({caret, 0, 0});
    // With the line starting at 0, a caret at 300 and a parent 250 wide, 300 + 8 - 250 = 58 units
    // are hidden, and the line moves left by that much.
    const float hidden = caret - line.LocalRect().min.x + kCaretRoom - line.Parent()->Size().x;
    line.SetAnchoredPosition({mFocused ? -std::max(hidden, 0.f) : 0, line.AnchoredPosition().y});
}

void TextInput::OnPointerDown(const PointerEvent& event) {
    Control::OnPointerDown(event);
    if (!IsInteractable()) return;
    PlaySound();
    Focus();
    const float x = mLabel->GetObject().ToLocal({event.position, 0}).x;
    // Walks down from the end and keeps the place whose x is nearest to the finger. On a tie the
    // later place stays.
    for (size_t place = mCaret; place-- > 0;) {
        if (std::abs(mLabel->CaretX(place) - x) < std::abs(mLabel->CaretX(mCaret) - x)) mCaret = place;
    }
    mEditedAt = World::Current().RealTime();
}

void TextInput::OnUpdateSelected() {
    const Input& input = GetInput();
    if (!mFocused || (input.TypedText().empty() && input.PressedKeys().empty())) return;
    std::u32string text = DecodeUtf8(mText);
    // SetText leaves the caret alone while focused, so a shorter text set by other code can end
    // before it. Inserting and erasing need a place within the text.
    mCaret = std::min(mCaret, text.size());
    for (const char32_t character : DecodeUtf8(input.TypedText())) Type(text, character);
    for (const Key key : input.PressedKeys()) Apply(text, key);
    mEditedAt = World::Current().RealTime();
    SetText(EncodeUtf8(text));
}

void TextInput::OnSubmit() {
    if (!mFocused) return;
    // The selection is let go before the event, so that a listener may focus an input again
    // without having it undone.
    OnCancel();
    Submitted();
}

void TextInput::OnCancel() {
    Shared<Pointers>().Select(nullptr);
}

void TextInput::OnDisable() {
    Control::OnDisable();
    mFocused = false;
}

void TextInput::Update() {
    // Lit for the first half of each blink. An edit or a tap starts the blink anew, so the caret
    // shows right after it.
    const bool lit = std::fmod(World::Current().RealTime() - mEditedAt, kBlinkSeconds) < kBlinkSeconds / 2;
    if (mCaretMark) mCaretMark->SetActive(mFocused && lit);
}

void TextInput::Type(std::u32string& text, char32_t character) {
    const bool full = mMaxLength > 0 && std::ssize(text) >= mMaxLength;
    // Characters below the space, such as line breaks, are dropped. A maximum of 0 sets no limit.
    if (character >= ' ' && !full) text.insert(mCaret++, 1, character);
}

void TextInput::Apply(std::u32string& text, Key key) {
    if (key == Key::Backspace && mCaret > 0) text.erase(--mCaret, 1);
    // At the very end this erases nothing, but a caret beyond the end would throw.
    if (key == Key::Delete) text.erase(mCaret, 1);
    if (key == Key::Left && mCaret > 0) --mCaret;
    if (key == Key::Right && mCaret < text.size()) ++mCaret;
    if (key == Key::Home) mCaret = 0;
    if (key == Key::End) mCaret = text.size();
}

void TextInput::ShowText() {
    if (!mLabel) return;
    mLabel->SetRichText(false);
    mLabel->SetText(mText);
    if (mPlaceholder) mPlaceholder->SetActive(mText.empty());
}

}  // namespace wm
