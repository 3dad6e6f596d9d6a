/*
 * Reads the words that stand for fits and alignments, and applies a fit to an object's size. Both
 * parsers turn a word into its index in a table, so the order of the words carries the meaning; an
 * unknown word throws with the accepted ones listed.
 */
#include "engine/ui/Widget.h"

#include <fmt/format.h>

#include <stdexcept>

namespace wm {
namespace {

int IndexOfWord(std::string_view text, std::span<const std::string_view> words) {
    const auto found = std::ranges::find(words, text);
    if (found != words.end()) return static_cast<int>(found - words.begin());
    throw std::runtime_error(fmt::format("expected one of {}, not \"{}\"", fmt::join(words, ", "), text));
}

}  // namespace

void ParseValue(std::string_view text, Fit& fit) {
    // The order must match the values of Fit, whose bits FitsAxis reads: width is 1, height 2,
    // both 3.
    static constexpr std::string_view kWords[] = {"none", "width", "height", "both"};
    fit = static_cast<Fit>(IndexOfWord(text, kWords));
}

void FitSize(Object& object, Fit fit, Vec2 content) {
    if (fit == Fit::None) return;
    object.SetSize({FitsAxis(fit, 0) ? content.x : object.Size().x, FitsAxis(fit, 1) ? content.y : object.Size().y});
}

void ParseValue(std::string_view text, Alignment& alignment) {
    static constexpr std::string_view kWords[] = {"bottom-left", "bottom",   "bottom-right", "left",     "center",
                                                  "right",       "top-left", "top",          "top-right"};
    const int index = IndexOfWord(text, kWords);
    // The table runs in rows of three from the bottom: "top" has index 7, so column 1 and row 2
    // give (0.5, 1).
    alignment.at = Vec2(index % 3, index / 3) * 0.5f;
}

}  // namespace wm
