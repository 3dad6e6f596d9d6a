/*
 * Converts between sounds and names by position: the enum and kNames expand the same list, so a
 * sound's number is also its name's index.
 */
#include "frame/audio/AudioEnum.h"

#include <fmt/core.h>

#include <algorithm>
#include <stdexcept>

namespace wm {
namespace {

#define WINDMARK_NAME(name) #name,
constexpr std::string_view kNames[] = {WINDMARK_SOUNDS(WINDMARK_NAME)};

}  // namespace

std::string_view TemplateOf(AudioEnum sound) {
    // This is a range check, so the three bottles must stay neighbours in the list.
    const bool isBottle =
        sound >= AudioEnum::pkTarget_beer_bottle_01_0 && sound <= AudioEnum::pkTarget_beer_bottle_03_0;
    return kNames[static_cast<int>(isBottle ? AudioEnum::pkaudio_hitBottle : sound)];
}

void ParseValue(std::string_view text, AudioEnum& sound) {
    const auto found = std::ranges::find(kNames, text);
    if (found == std::end(kNames)) throw std::runtime_error(fmt::format("there is no sound \"{}\"", text));
    sound = static_cast<AudioEnum>(found - std::begin(kNames));
}

}  // namespace wm
