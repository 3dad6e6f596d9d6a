#pragma once

/// Which writing system a character belongs to, as far as choosing faces and breaking lines needs it.
namespace wm::Scripts {

constexpr bool IsArabic(char32_t c) {
    return (c >= 0x600 && c <= 0x8FF) || (c >= 0xFB50 && c <= 0xFDFF) || (c >= 0xFE70 && c <= 0xFEFC);
}
constexpr bool IsThai(char32_t c) {
    return c >= 0xE01 && c <= 0xE5B;
}
constexpr bool IsKana(char32_t c) {
    return c >= 0x3041 && c <= 0x30FF;
}
constexpr bool IsHangul(char32_t c) {
    return c >= 0xAC00 && c <= 0xD7A3;
}
constexpr bool IsSpace(char32_t c) {
    return c == ' ' || c == 0x3000 || c == 0x200B;
}

}  // namespace wm::Scripts
