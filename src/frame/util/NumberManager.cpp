#include "frame/util/NumberManager.h"

namespace wm {
namespace {

/// Halves round to even.
std::string InThousands(double hundreds) {
    return NumberManager::AddDouHao(static_cast<int>(std::lrint(hundreds / 10))) + "K";
}

}  // namespace

WINDMARK_COMPONENT(NumberManager);

std::string NumberManager::GetNum(int num) {
    const int hundreds = num / 100;
    return num < 1'000'000 ? AddDouHao(num) : InThousands(hundreds);
}

std::string NumberManager::GetNum(float num) {
    return num > 10'000 ? InThousands(std::nearbyint(num / 100.0)) : AddDouHao(static_cast<int>(std::lrint(num)));
}

std::string NumberManager::AddDouHao(int num) {
    std::string text = std::to_string(num);
    const int firstDigit = num < 0 ? 1 : 0;
    for (int at = static_cast<int>(text.size()) - 3; at > firstDigit; at -= 3) text.insert(at, 1, ',');
    return text;
}

}  // namespace wm
