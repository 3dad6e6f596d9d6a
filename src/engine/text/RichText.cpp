/*
 * Splits markup into plain characters and a style for each. Parsing walks the decoded text and
 * asks at every place whether a known tag starts there. A tag is skipped and changes the open
 * colours or sizes; anything else is kept as a character with the style then in force, so both
 * lists stay equally long.
 */
#include "engine/text/RichText.h"

#include <charconv>

#include "engine/text/Utf8.h"

namespace wm {
namespace {

constexpr int kLargestSize = 1000;
constexpr size_t kLongestTag = 24;
constexpr std::pair<std::string_view, std::uint32_t> kNamedColors[] = {
    {"white", 0xFFFFFF},  {"black", 0x000000},  {"red", 0xFF7D6B},  {"green", 0x8BE04E},  {"blue", 0x5CC8FF},
    {"yellow", 0xFFD84D}, {"orange", 0xFFA51F}, {"grey", 0x9AA7BD}, {"purple", 0xB794FF},
};

// The whole text must be a number that fits 32 bits: an empty one, "12px" or "-5" gives nothing.
std::optional<std::uint32_t> ParseNumber(std::string_view digits, int base) {
    std::uint32_t value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value, base);
    if (error != std::errc{} || end != digits.data() + digits.size()) return std::nullopt;
    return value;
}

std::optional<Color> ParseTagColor(std::string_view text) {
    for (const auto& [name, rgb] : kNamedColors) {
        if (text == name) return Color::FromHex(rgb);
    }
    if (!text.starts_with('#')) return std::nullopt;
    const auto value = ParseNumber(text.substr(1), 16);
    // The lengths include the '#', so "#F00" is refused. In "#FF000080" the upper 24 bits are the
    // colour FF0000 and the last byte, 128, gives an alpha of about 0.5.
    if (value && text.size() == 7) return Color::FromHex(*value);
    if (value && text.size() == 9) return Color::FromHex(*value >> 8, (*value & 0xFF) / 255.f);
    return std::nullopt;
}

/// The tags that are open at a place in the markup.
class OpenTags {
public:
    /// Applies the tag that `text` starts with and returns its length: 0 when there is none.
    size_t Read(std::u32string_view text) {
        if (text.front() != '<') return 0;
        // A '>' further away does not count, so a stray '<' never causes a search through a long
        // text.
        const size_t end = text.substr(0, kLongestTag).find('>');
        // For "<b>" the '>' is at 2, the tag is "b" and the length is 3.
        return end != text.npos && Apply(EncodeUtf8(text.substr(1, end - 1))) ? end + 1 : 0;
    }

    TextStyle Style() const {
        TextStyle style;
        // The innermost tag wins. Colours and sizes have separate stacks, so their tags may
        // overlap without nesting.
        if (!mColors.empty()) style.color = mColors.back();
        if (!mSizes.empty()) style.size = mSizes.back();
        return style;
    }

private:
    bool Apply(std::string_view tag) {
        if (tag == "/color") return Close(mColors);
        if (tag == "/size") return Close(mSizes);
        const std::string_view value = tag.substr(tag.find('=') + 1);
        if (tag.starts_with("color=")) {
            const auto color = ParseTagColor(value);
            if (color) mColors.push_back(*color);
            return color.has_value();
        }
        if (tag.starts_with("size=")) {
            const auto size = ParseNumber(value, 10);
            if (!size || *size > kLargestSize) return false;
            mSizes.push_back(static_cast<float>(*size));
            return true;
        }
        return tag == "b" || tag == "/b" || tag == "i" || tag == "/i";
    }

    template <class T>
    static bool Close(std::vector<T>& open) {
        // With nothing to close, the tag is refused and stays visible as text.
        if (open.empty()) return false;
        open.pop_back();
        return true;
    }

    std::vector<Color> mColors;
    std::vector<float> mSizes;
};

}  // namespace

RichText RichText::Parse(std::string_view markup) {
    const std::u32string characters = DecodeUtf8(markup);
    RichText text;
    OpenTags tags;
    for (std::u32string_view rest = characters; !rest.empty();) {
        const size_t tagLength = tags.Read(rest);
        if (tagLength == 0) {
            text.characters += rest.front();
            text.styles.push_back(tags.Style());
        }
        // Without a tag one character was taken, so the walk always moves on.
        rest.remove_prefix(std::max<size_t>(tagLength, 1));
    }
    return text;
}

RichText RichText::Plain(std::string_view plain) {
    RichText text{DecodeUtf8(plain)};
    text.styles.resize(text.characters.size());
    return text;
}

}  // namespace wm
