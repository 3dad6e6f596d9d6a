#pragma once

#include <optional>

#include "engine/core/Random.h"
#include "support/Driver.h"

namespace wm {

struct NewStageData;
class ModelBase;
class TargetScoreBase;

/// Plays the battle as a player does: it looks at the screen, allows for the wind, and acts by touch alone.
class Archer {
public:
    /// How far from perfect it is.
    struct Skill {
        /// The spread, in pixels, of where it believes that it must aim.
        float error = 0;
        /// How many seconds old the picture is that it acts on.
        float delay = 0;
    };

    explicit Archer(Driver& game) : mGame(game) {}

    /// From the lobby or a cleared battle, loads a stage and waits until play starts.
    void Enter(int stageID);
    void Enter(std::shared_ptr<NewStageData> stage);

    ModelBase& Model() const;
    int Total() const;
    /// The stage's faces that have not died, in the order of its list.
    std::vector<TargetScoreBase*> Faces() const;
    /// The most rewarding face that can be seen and is no hostage's; of equals, the nearest. May be null.
    TargetScoreBase* BestFace() const;

    // A shot, step by step. Each gives up when play ends meanwhile.
    /// Waits for the next arrow and for the camera. False when play has ended instead.
    bool WaitUntilReady();
    /// Touches the screen and holds until the bow is drawn and the view has closed in.
    void Draw();
    /// Steers the sight until the arrow would strike that point of the object, however it moves.
    void AimAt(const Object& object, Vec3 localPoint);
    /// Brakes the sight for a frame.
    void Hold() { Steer({}); }
    void Release() { mGame.Release(); }
    /// The rings of the arrow that is in the air, once it has landed.
    int WaitForHit();

    /// A whole shot at a point in the object's own space; gives its rings.
    int ShootAt(const Object& object, Vec3 localPoint);
    /// At the middle of a face's rings, or of what can be seen of a flat one.
    int Shoot(const TargetScoreBase& face);
    /// Into the sky.
    int Miss();
    /// Shoots at the best face until play ends, which an offer of more arrows or time does too.
    void PlayOut();

    Skill skill;
    /// Whether it reads the wind.
    bool mindsWind = true;

private:
    std::optional<Vec3> VisiblePoint(const TargetScoreBase& face) const;
    Vec2 Misjudgement();
    void Steer(Vec2 pixelsPerSecond);

    Driver& mGame;
    Random mRandom{1};
    Vec2 mFinger{};
};

}  // namespace wm
