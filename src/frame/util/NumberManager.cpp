/*
 * Turns amounts into grouped digits, shortened to thousands with a K when large.
 */
#include "frame/util/NumberManager.h"

#include "engine/core/Text.h"

namespace wm {
namespace {

/// Halves round to even.
std::string InThousands(double hundreds) {
    return NumberManager::AddDouHao(static_cast<int>(std::lrint(hundreds / 10))) + "K";
}

}  // namespace

WINDMARK_COMPONENT(NumberManager);

std::string NumberManager::GetNum(int num) {
    // Cut to whole hundreds before rounding: 1,234,567 gives 12,345, then 1,234.5, which rounds to
    // the even 1,234K.
    const int hundreds = num / 100;
    return num < 1'000'000 ? AddDouHao(num) : InThousands(hundreds);
}

std::string NumberManager::GetNum(float num) {
    // 12,500 shows as 12K and 13,500 as 14K.
    return num > 10'000 ? InThousands(std::nearbyint(num / 100.0)) : AddDouHao(static_cast<int>(std::lrint(num)));
}

std::string NumberManager::AddDouHao(int num) {
    return GroupDigits(num);
}

}  // namespace wm
