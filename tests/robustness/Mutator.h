#pragma once

#include <string>
#include <string_view>

#include "engine/core/Random.h"

namespace wm {

/// Damages a sound input in the ways that trip readers up.
class Mutator {
public:
    explicit Mutator(std::uint64_t seed) : mRandom(seed) {}

    /// One to four changes. Some graft on a piece of `donor`.
    std::string Mutate(std::string text, std::string_view donor);
    /// Small, near the given one, or at the edge of the range.
    int Mutate(int number);

    std::size_t Below(std::size_t limit) { return mRandom.Int(0, static_cast<int>(limit)); }
    template <class List>
    const auto& Pick(const List& list) {
        return list[Below(std::size(list))];
    }

private:
    void Change(std::string& text, std::string_view donor);
    std::string PieceOf(std::string_view text);

    Random mRandom;
};

}  // namespace wm
