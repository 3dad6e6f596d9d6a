/*
 * Turns reports that arrive at any time into a state that holds still for one frame. BeginFrame
 * replays the queued reports in order through Apply and stops at the first that has to wait. Text,
 * keys and mouse gather in second buffers, which are swapped in at the same point.
 */
#include "engine/host/Input.h"

#include <utility>

namespace wm {

bool Input::WasPressed(Key key) const {
    return std::ranges::find(mKeys, key) != mKeys.end();
}

bool Input::WasTyped(char character) const {
    return std::ranges::any_of(mTyped, [character](unsigned char typed) { return std::tolower(typed) == character; });
}

void Input::ReportTouch(int finger, TouchPhase phase, Vec2 position) {
    mReports.push_back({finger, phase, position});
}

void Input::BeginFrame() {
    std::erase_if(mTouches, [](const Touch& touch) { return touch.IsOver(); });
    for (Touch& touch : mTouches) {
        touch.phase = TouchPhase::Stationary;
        touch.delta = {};
    }
    // A tap within one frame shows its down now; its up, and whatever was reported after it, stays
    // queued.
    auto report = mReports.begin();
    while (report != mReports.end() && Apply(*report)) ++report;
    mReports.erase(mReports.begin(), report);

    mTyped.swap(mNextTyped);
    mNextTyped.clear();
    mKeys.swap(mNextKeys);
    mNextKeys.clear();
    // Position and held button carry over, while wheel and press start again from zero.
    mMouse = std::exchange(mNextMouse, {.position = mNextMouse.position, .rightHeld = mNextMouse.rightHeld});
}

/// False when the report has to wait for the next frame.
bool Input::Apply(const Touch& report) {
    const auto touch = std::ranges::find(mTouches, report.finger, &Touch::finger);
    if (touch == mTouches.end()) {
        // Motion without a finger down, such as a hovering mouse, is used up without effect.
        if (report.phase != TouchPhase::Began) return true;
        if (mMultiTouch || mTouches.empty()) {
            mTouches.push_back(report);
            return true;
        }
        // A lifted finger stays listed until the next frame, so the newcomer waits for it to go.
        return !mTouches.front().IsOver();
    }
    if (touch->phase == TouchPhase::Began || touch->IsOver()) return false;
    touch->delta += report.position - touch->position;
    touch->position = report.position;
    if (report.IsOver()) {
        touch->phase = report.phase;
    } else if (touch->delta != Vec2()) {
        touch->phase = TouchPhase::Moved;
    }
    return true;
}

}  // namespace wm
