#pragma once

#include "engine/scene/Component.h"

namespace wm {

/// Plays a pooled effect's particles and hands the effect back when they have all died.
class LParticleAutoReturn : public Component {
public:
    void Play();
    void Stop();
};

/// Triggers a pooled animation and hands it back `mDelayTimer` seconds later; with no such time it does neither.
class LUIAnimatorAutoReturn : public Component {
public:
    void PlayAni();
    void Describe(Fields& fields) override { fields.Value("mDelayTimer", mDelayTimer); }

private:
    float mDelayTimer = 0;
};

}  // namespace wm
