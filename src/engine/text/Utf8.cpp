/*
 * Turns UTF-8 bytes into code points and back, one character at a time. Each decoding step removes
 * at least one byte, so the loop ends on malformed input too, with U+FFFD standing in for what it
 * cannot read. Both directions share one table of first code points by length: encoding picks a
 * length from it, decoding rejects overlong forms with it.
 */
#include "engine/text/Utf8.h"

#include <bit>

namespace wm {
namespace {

constexpr char32_t kReplacement = 0xFFFD;
/// The first character that needs 1, 2, 3 and 4 bytes.
constexpr char32_t kFirstOfLength[] = {0, 0x80, 0x800, 0x10000};

char32_t TakeCharacter(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    const int length = std::countl_one(lead);
    if (length == 0) return lead;
    if (length == 1 || length > 4) return kReplacement;

    char32_t character = lead & (0x7F >> length);
    for (int i = 1; i < length; ++i) {
        // The byte that breaks the sequence stays in the text and starts the next character: E2 41
        // gives U+FFFD, then "A".
        if (text.empty() || (text.front() & 0xC0) != 0x80) return kReplacement;
        character = character << 6 | (text.front() & 0x3F);
        text.remove_prefix(1);
    }
    const bool surrogate = character >= 0xD800 && character <= 0xDFFF;
    return character < kFirstOfLength[length - 1] || character > 0x10FFFF || surrogate ? kReplacement : character;
}

}  // namespace

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string characters;
    while (!text.empty()) characters += TakeCharacter(text);
    return characters;
}

std::string EncodeUtf8(std::u32string_view text) {
    constexpr unsigned kLeadBits[] = {0, 0xC0, 0xE0, 0xF0};
    std::string bytes;
    for (const char32_t character : text) {
        int following = 3;
        while (character < kFirstOfLength[following]) --following;
        // U+20AC leaves `following` at 2: the lead is E0 | 2 = E2, then come 82 and AC.
        bytes += static_cast<char>(kLeadBits[following] | character >> 6 * following);
        while (following-- > 0) bytes += static_cast<char>(0x80 | (character >> 6 * following & 0x3F));
    }
    return bytes;
}

}  // namespace wm
