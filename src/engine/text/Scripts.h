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
/// Marks that stand between or around words and are no letter of their own.
constexpr bool IsPunctuation(char32_t c) {
    const auto in = [c](char32_t first, char32_t last) { return c >= first && c <= last; };
    return in('!', '/') || in(':', '@') || in('[', '`') || in('{', '~') || c == 0xA1 || c == 0xAB || c == 0xBB ||
           c == 0xBF || in(0x2010, 0x2027) || in(0x2030, 0x205E) || in(0x3001, 0x3003) || in(0x3008, 0x3011) ||
           in(0x3014, 0x301F) || c == 0x30FB || in(0xFF01, 0xFF0F) || in(0xFF1A, 0xFF20) || in(0xFF3B, 0xFF40) ||
           in(0xFF5B, 0xFF65) || c == 0x60C || c == 0x61B || c == 0x61F || c == 0x6D4 || c == 0xE2F || c == 0xE5A ||
           c == 0xE5B;
}
constexpr bool IsSpace(char32_t c) {
    return c == ' ' || c == 0x3000 || c == 0x200B;
}

}  // namespace wm::Scripts
