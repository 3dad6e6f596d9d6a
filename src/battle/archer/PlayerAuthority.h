#pragma once

#include <optional>

#include "battle/archer/PlayerBase.h"
#include "engine/physics/Physics.h"

namespace wm {

struct HitTargetInfo;

/// The local player's archer. A touch draws the bow, the finger aims, and lifting it at full draw shoots.
class PlayerAuthority : public PlayerBase {
public:
    PlayerAuthority() : PlayerBase(PlayerType::Authority) {}

    void InitAuthority(ModelBase& model, BattleRecord record);
    /// Lets the string down without a shot.
    void StopDraw();
    /// Whether a touch would start a draw.
    bool IsDraw() const { return mIsDraw; }
    /// Where the sight stands on the screen.
    Vec2 SightPoint() const;

    void GameOver() override;
    void DrawFullBow() override;
    void ReadyShoot() override;
    void OverTimeShoot() override;

private:
    void Update() override;
    void LinkCameras();
    void CheckAim();
    void LetGo();
    Ray RayThrough(Vec2 screenPoint) const;
    /// Through the sight, moved by the wind.
    Ray ShotRay() const;
    void ShootArrow();
    void ArrowToMovePos(const Ray& ray);
    void CameraToMovePos(const Ray& ray);
    void ArrowHitCall(const HitTargetInfo& hit, Object* touched);
    void PlayerScoreAudio(int score) override;

    bool mIsDraw = false;
    /// The mode has been told that the aim rests on a face.
    bool mCurTutorialState = false;
};

}  // namespace wm
