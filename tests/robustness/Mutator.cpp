/*
 * Damages text and numbers at random, for tests that feed the result to readers. Both kinds of
 * damage draw on one seeded random source, so the same seed and order of calls give the same
 * damage. Text goes through one to four edits in a row, each working on what the last one left.
 */
#include "robustness/Mutator.h"

#include <climits>

namespace wm {
namespace {

constexpr std::string_view kNumbers[] = {
    "0",    "-1",    "",    "255", "256",  "100000",     "2147483647",          "-2147483648",
    "1e38", "1e-40", "nan", "inf", "9999", "4294967296", "99999999999999999999"};
constexpr std::string_view kMarks = "\t\r\n ,;:|_=/'\"<>[](){}#&\\-.\x80\xFF";
constexpr std::size_t kLongestPiece = 60, kMostRepeats = 200;

/// Replaces the first run of `characters` from `place` on.
void ReplaceRun(std::string& text, std::size_t place, std::string_view characters, std::string_view replacement) {
    const std::size_t first = text.find_first_of(characters, place);
    // In "lv=120;" from place 1, the run starts at 3 and is 6 - 3 = 3 long. A run that reaches the
    // end yields a huge length, which replace cuts off at the end of the text.
    if (first != text.npos) text.replace(first, text.find_first_not_of(characters, first) - first, replacement);
}

/// The first quoted value from `place` on, as where it starts and how long it is.
std::pair<std::size_t, std::size_t> QuotedValue(std::string_view text, std::size_t place) {
    const std::size_t mark = text.find("=\"", place);
    if (mark == text.npos) return {text.size(), 0};
    // For a="12" the mark is at 1, so the value starts at 3 and is 5 - 1 - 2 = 2 long.
    return {mark + 2, text.find('"', mark + 2) - mark - 2};
}

}  // namespace

std::string Mutator::Mutate(std::string text, std::string_view donor) {
    for (std::size_t changes = Below(2) ? 1 : 2 + Below(3); changes > 0; --changes) Change(text, donor);
    return text;
}

int Mutator::Mutate(int number) {
    // Unsigned arithmetic lets a step past INT_MAX wrap round instead of overflowing; 10 gives 8
    // to 12.
    const auto near = static_cast<int>(static_cast<unsigned>(number) + Below(5) - 2);
    const int choices[] = {near, 0, -1, static_cast<int>(Below(200)), 100'000, INT_MAX, INT_MIN};
    return Pick(choices);
}

void Mutator::Change(std::string& text, std::string_view donor) {
    const std::size_t place = Below(text.size());
    switch (Below(10)) {
        case 0: text.replace(place, 1, 1, static_cast<char>(Below(256))); break;
        case 1: text.insert(place, 1, Pick(kMarks)); break;
        case 2: text.erase(place, 1 + Below(Below(2) ? 2 : kLongestPiece)); break;
        case 3: text.resize(place); break;
        case 4: text.insert(place, PieceOf(donor)); break;
        case 5: {
            const std::string piece = text.substr(place, 1 + Below(kLongestPiece));
            for (std::size_t repeats = Below(kMostRepeats); repeats > 0; --repeats) text.insert(place, piece);
            break;
        }
        case 6: {
            const auto [start, length] = QuotedValue(text, place);
            const auto [donorStart, donorLength] = QuotedValue(donor, Below(donor.size()));
            // Without a quoted value in the text, the donor's is added at the end.
            text.replace(start, length, donor.substr(donorStart, donorLength));
            break;
        }
        // Six to nine land here, so four changes in ten go for a number.
        default: ReplaceRun(text, place, "0123456789", Pick(kNumbers));
    }
}

std::string Mutator::PieceOf(std::string_view text) {
    const std::size_t start = Below(text.size());
    return std::string(text.substr(start, 1 + Below(kLongestPiece)));
}

}  // namespace wm
