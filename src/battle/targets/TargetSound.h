#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace wm {

enum class ETargetSoundType { Hit, Death };

/// What a target sounds like: one of its list, at random.
class TargetSound : public Component {
public:
    void PlaySound(ETargetSoundType type);

    void Describe(Fields& fields) override { fields.Value("mHitSound", mHitSound).Value("mDeathSound", mDeathSound); }

private:
    std::vector<std::string> mHitSound, mDeathSound;
};

}  // namespace wm
