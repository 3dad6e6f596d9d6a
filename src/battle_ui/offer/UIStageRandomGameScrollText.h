#pragma once

#include "engine/anim/Tween.h"
#include "engine/scene/Component.h"

namespace wm {

/// A countdown on its object's label: each number leaves upwards, and the next comes from below.
class UIStageRandomGameScrollText : public Component {
public:
    void Init(Action endAction);
    void StartToGo();
    void Close() { sequence.Kill(); }
    void Describe(Fields& fields) override;

private:
    void Awake() override { OrgTrans = GetObject().LocalPosition(); }
    /// `rise` is the height above its place.
    void Show(int number, float rise);

    int value = 3;
    float UpTimer = 2, UpDis = 200, InterTimer = 1;
    Vec2 OrgTrans{};
    Sequence sequence;
    Action mEndAction;
};

}  // namespace wm
