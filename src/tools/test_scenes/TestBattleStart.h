#pragma once

#include "engine/scene/Component.h"

namespace wm {

/// Starts a battle in a bare scene: the first versus field or, with `tuning`, one target in the test mode.
class TestBattleStart : public Component {
public:
    void Describe(Fields& fields) override { fields.Value("tuning", mTuning); }

private:
    void Start() override;
    void EnterBattle() const;

    bool mTuning = false;
};

}  // namespace wm
