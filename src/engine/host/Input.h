#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace wm {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

/// One finger in one frame, in screen pixels with y up.
struct Touch {
    int finger = 0;
    TouchPhase phase = TouchPhase::Began;
    Vec2 position;
    Vec2 delta;

    bool IsOver() const { return phase == TouchPhase::Ended || phase == TouchPhase::Canceled; }
};

enum class Key { Backspace, Delete, Enter, Escape, Left, Right, Up, Down, Home, End, Space, Tab };

/// What a mouse has beyond being a finger. Only the editors read it.
struct Mouse {
    Vec2 position;
    /// Notches turned in this frame; away from the user is positive.
    float wheel = 0;
    bool rightHeld = false, rightPressed = false;
};

/// The fingers and keys of the current frame. The host reports what happens; it shows from the next frame on.
class Input {
public:
    std::span<const Touch> Touches() const { return mTouches; }
    /// UTF-8 text typed since the last frame.
    const std::string& TypedText() const { return mTyped; }
    std::span<const Key> PressedKeys() const { return mKeys; }
    bool WasPressed(Key key) const;
    /// A letter in either case, or a digit.
    bool WasTyped(char character) const;
    const Mouse& GetMouse() const { return mMouse; }
    /// With multi-touch off, a finger that lands while another is down is ignored.
    void SetMultiTouch(bool on) { mMultiTouch = on; }

    void ReportTouch(int finger, TouchPhase phase, Vec2 position);
    void ReportText(std::string_view text) { mNextTyped += text; }
    void ReportKey(Key key) { mNextKeys.push_back(key); }
    Mouse& ReportMouse() { return mNextMouse; }

    /// Sums each finger's motion. A touch never begins and ends in one frame: the end waits for the next.
    void BeginFrame();

private:
    bool Apply(const Touch& report);

    std::vector<Touch> mTouches, mReports;
    std::string mTyped, mNextTyped;
    std::vector<Key> mKeys, mNextKeys;
    Mouse mMouse, mNextMouse;
    bool mMultiTouch = true;
};

}  // namespace wm
