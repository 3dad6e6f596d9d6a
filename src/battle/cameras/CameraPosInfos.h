#pragma once

#include "battle/PlayerBrithManager.h"
#include "config/stages/NewStageData.h"

namespace wm {

/// The places between which a mode moves the camera rig.
class CameraPosInfos : public Component {
public:
    /// The face in front of which the battle opens.
    Object& GetCameraInitPos(ModelType type) const;
    /// In the round mode, whoever shoots first stands on the left.
    Object& GetDestination(PlayerType firstShooter, PlayerType shooter) const;
    Object& GetDestination(ModelType type) const;
    Object& GetPvpLimitDestination(BrithType side) const;

    void Describe(Fields& fields) override;

    /// Seconds that a move of the rig takes.
    float mMoveTimer = 1.5f;

private:
    Handle<Object> mLPlayerTF, mLAiTF, mRPlayerTF, mRAiTF, mMPlayerTF, mInitTF;
};

}  // namespace wm
