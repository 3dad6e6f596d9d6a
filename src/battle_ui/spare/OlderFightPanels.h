#pragma once

#include "engine/scene/Component.h"

namespace wm {

// Two earlier fight panels, which no mode opens.

class pkUIPVEChallengePanel : public Component {};

class pkUIPVEFightPanel : public Component {
public:
    /// Goes straight back to the pool, and the game to the lobby.
    void EixtBattle();
    void Describe(Fields& fields) override;
};

}  // namespace wm
