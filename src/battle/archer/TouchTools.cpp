/*
 * Turns the frame's touches into the archer's gestures. Landing and moving look at the first touch
 * in the list, lifting looks at all of them. Position scales the clamped movement into a change of
 * aim velocity, which PlayerCamera takes off its own each frame.
 */
#include "battle/archer/TouchTools.h"

#include <algorithm>

#include "battle/BattleConfig.h"
#include "battle/TuningPanel.h"
#include "engine/ui/pointer/Pointers.h"

namespace wm {

namespace {

const Touch* FirstTouchIn(TouchPhase phase) {
    const auto touches = GetInput().Touches();
    return !touches.empty() && touches.front().phase == phase ? &touches.front() : nullptr;
}

}  // namespace

bool TouchTools::TouchBegin() {
    const Touch* touch = FirstTouchIn(TouchPhase::Began);
    return touch && !Shared<Pointers>().IsOverInterface(touch->finger);
}

bool TouchTools::TouchEnd() {
    const auto touches = GetInput().Touches();
    // The empty list is ruled out first, because zero ended touches out of zero would count as a
    // lift.
    return !touches.empty() && std::ranges::count(touches, TouchPhase::Ended, &Touch::phase) == std::ssize(touches);
}

bool TouchTools::TouchIng() {
    return FirstTouchIn(TouchPhase::Moved);
}

Vec2 TouchTools::Position() {
    const Touch* touch = FirstTouchIn(TouchPhase::Moved);
    if (!touch) return {};
    const BattleConfig& config = *BattleConfig::Instance();
    TuningPanel* tuning = TuningPanel::InTestMode();
    const float max = tuning ? tuning->TouchMax() : static_cast<float>(config.mTouchMax);
    const Vec2 movement = glm::clamp(touch->delta, -max, max);
    if (tuning) tuning->ShowTouch(movement, config.mTouchMoveSpeed, max);
    return movement * config.mTouchMoveSpeed;
}

}  // namespace wm
