/*
 * Turns the text of templates into typed values, and collects what a component lets a template
 * set, call or connect. The overloads for lists and vectors split their text into words and hand
 * each to the overload for its element. Text that does not fit throws an error that quotes it and
 * says what was expected. Each declaration adds one entry holding a parser, an action or a signal,
 * and the two searches at the end find entries by name.
 */
#include "engine/scene/Fields.h"

#include <fmt/format.h>

#include <charconv>
#include <stdexcept>

#include "engine/core/Text.h"

namespace wm {
namespace {

[[noreturn]] void ThrowExpected(std::string_view what, std::string_view text) {
    throw std::runtime_error(fmt::format("expected {}, not \"{}\"", what, text));
}

template <class T>
T Expect(std::optional<T> value, std::string_view what, std::string_view text) {
    if (!value) ThrowExpected(what, text);
    return *value;
}

template <class T>
void ParseList(std::string_view text, std::vector<T>& list) {
    // The text replaces the list's earlier contents, such as a component's defaults, instead of
    // adding to them.
    list.clear();
    for (const std::string_view word : Words(text)) ParseValue(word, list.emplace_back());
}

template <class Vector>
void ParseVector(std::string_view text, Vector& vector) {
    // Parsed into a list of its own, so the vector keeps its old value when the text is wrong.
    std::vector<float> numbers;
    ParseList(text, numbers);
    if (numbers.size() == 1) numbers.assign(Vector::length(), numbers.front());
    // For a Vec3, "1 2" fails here with: expected 3 numbers, not "1 2".
    if (std::ssize(numbers) != Vector::length()) ThrowExpected(fmt::format("{} numbers", Vector::length()), text);
    for (int i = 0; i < Vector::length(); ++i) vector[i] = numbers[i];
}

}  // namespace

void ParseValue(std::string_view text, bool& value) {
    value = Expect(ParseBool(text), "true or false", text);
}
void ParseValue(std::string_view text, int& value) {
    value = Expect(ParseInt(text), "a whole number", text);
}
void ParseValue(std::string_view text, float& value) {
    value = Expect(ParseFloat(text), "a number", text);
}
void ParseValue(std::string_view text, std::string& value) {
    value = text;
}
void ParseValue(std::string_view text, Vec2& value) {
    ParseVector(text, value);
}
void ParseValue(std::string_view text, Vec3& value) {
    ParseVector(text, value);
}
void ParseValue(std::string_view text, Vec4& value) {
    ParseVector(text, value);
}
void ParseValue(std::string_view text, std::vector<int>& value) {
    ParseList(text, value);
}
void ParseValue(std::string_view text, std::vector<float>& value) {
    ParseList(text, value);
}
void ParseValue(std::string_view text, std::vector<std::string>& value) {
    ParseList(text, value);
}
void ParseValue(std::string_view text, std::vector<Color>& value) {
    ParseList(text, value);
}

void ParseValue(std::string_view text, Color& value) {
    // The size of a literal counts its closing zero, which here makes up for the "#": 8 digits and
    // 1 give 9.
    const bool hasAlpha = text.size() == std::size("RRGGBBAA");
    const char* end = text.data() + text.size();
    std::uint32_t bits = 0;
    if (!text.starts_with('#') || (!hasAlpha && text.size() != std::size("RRGGBB")) ||
        std::from_chars(text.data() + 1, end, bits, 16).ptr != end) {
        ThrowExpected("a colour such as #FFD84D", text);
    }
    // "#FFD84D80" splits into the colour FFD84D and the alpha 0x80, which is 128 / 255 or about
    // 0.5.
    value = hasAlpha ? Color::FromHex(bits >> 8, (bits & 0xFF) / 255.f) : Color::FromHex(bits);
}

Fields& Fields::Choice(std::string_view name, std::initializer_list<std::string_view> words,
                       std::function<void(int)> set) {
    // The words are copied into a vector because the initializer list's array does not outlive the
    // call. The copies are still views, so the characters themselves must last. `set` gets the
    // position of the match: "Right" among "Left" and "Right" gives 1.
    return Custom(name, [words = std::vector(words), set = std::move(set)](std::string_view text) {
        const auto found = std::ranges::find(words, text);
        if (found == words.end()) ThrowExpected(fmt::format("one of {}", fmt::join(words, ", ")), text);
        set(static_cast<int>(found - words.begin()));
    });
}

Fields& Fields::Custom(std::string_view name, std::function<void(std::string_view)> parse) {
    Add(name).parse = std::move(parse);
    return *this;
}

Fields& Fields::Action(std::string_view name, std::function<void()> action) {
    // The wrapper takes an int and ignores it, which selects the overload below and lets both
    // forms share one kind of entry.
    return Action(name, [action = std::move(action)](int) { action(); });
}

Fields& Fields::Action(std::string_view name, std::function<void(int)> action) {
    Add(name).call = std::move(action);
    return *this;
}

Fields& Fields::Signal(std::string_view name, Event<>& event) {
    // Only the address is kept, so the event must outlive these fields.
    Add(name).signal = &event;
    return *this;
}

const Fields::Field* Fields::Find(std::string_view name) const {
    const auto found =
        std::ranges::find_if(mFields, [name](const Field& field) { return field.name == name && !field.call; });
    return found == mFields.end() ? nullptr : &*found;
}

const Fields::Field* Fields::FindAction(std::string_view name) const {
    const auto found =
        std::ranges::find_if(mFields, [name](const Field& field) { return field.name == name && field.call; });
    return found == mFields.end() ? nullptr : &*found;
}

// Duplicate names are not refused; the searches return the one added first.
Fields::Field& Fields::Add(std::string_view name) {
    return mFields.emplace_back(Field{name});
}

}  // namespace wm
