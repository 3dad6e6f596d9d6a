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
        /// The spread of its guess at the wind, as a share of the wind.
        float windError = 0;
        /// The seconds that it takes on average to choose a target.
        float hesitation = 0;
        /// The share of its shots that go far wider than the others.
        float flinches = 0;
    };

    explicit Archer(Driver& game, std::uint64_t seed = 1) : mGame(game), mRandom(seed) {}

    /// From the lobby or a cleared battle, loads a stage and waits until play starts.
    void Enter(int stageID);
    void Enter(std::shared_ptr<NewStageData> stage);

    ModelBase& Model() const;
    int Total() const;
    /// The stage's faces that have not died, in the order of their loading.
    std::vector<TargetScoreBase*> Faces() const;
    /// The face behind which an arrow scores most; of equals, the nearest. It is never a hostage's, and a covered
    /// one only where there is time to wait for it. May be null.
    TargetScoreBase* BestFace() const;

    // A shot, step by step. Each gives up when play ends meanwhile.
    /// Waits for the next arrow and for the camera. False when play has ended instead.
    bool WaitUntilReady();
    /// Touches the screen and holds until the bow is drawn and the view has closed in.
    void Draw();
    /// Steers the sight until the arrow would strike that point of the object, however it moves. It then holds, for
    /// a while, until an arrow along that line would score `worth`.
    void AimAt(const Object& object, Vec3 localPoint, int worth = 0);
    /// Brakes the sight for a frame.
    void Hold() { Steer({}); }
    void Release() { mGame.Release(); }
    /// The rings of the arrow that is in the air, once it has landed.
    int WaitForHit();

    /// A whole shot at a point in the object's own space; gives its rings.
    int ShootAt(const Object& object, Vec3 localPoint, int worth = 0);
    /// At the middle of a face's rings, or of the part of a flat one behind which most is scored.
    int Shoot(const TargetScoreBase& face);
    /// Into the sky.
    int Miss();
    /// Shoots at the best face until play ends, which an offer of more arrows or time does too.
    void PlayOut();

    Skill skill;
    /// Whether it reads the wind.
    bool mindsWind = true;

private:
    struct Plan {
        /// In the face's own space.
        Vec3 point{};
        int worth = 0;
        bool isCovered = false;
    };

    Plan PlanFor(const TargetScoreBase& face) const;
    int WorthOfLine(const Object& object, Vec3 localPoint) const;
    Vec2 Misjudgement();
    void Steer(Vec2 pixelsPerSecond);

    Driver& mGame;
    Random mRandom;
    Vec2 mFinger{};
};

}  // namespace wm
