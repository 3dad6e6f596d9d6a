#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Singleton.h"

namespace wm {

/// What the battle asks of the developers' tuning panel, and tells it, in the test mode.
class TuningPanel : public Singleton<TuningPanel> {
public:
    /// Null in every other mode, and where there is no panel.
    static TuningPanel* InTestMode();

    /// The most pixels of a finger's movement that count in a frame.
    virtual float TouchMax() const = 0;
    virtual int WindAngle() const = 0;
    virtual void ShowTouch(Vec2 movement, float speed, float max) = 0;
    virtual void SetCurArrowFlyTimer(float seconds, float distance) = 0;
    virtual void SetDistance(float distance) = 0;

    /// The archer's attributes have been overridden.
    Event<> EChangeAttribute;
};

}  // namespace wm
