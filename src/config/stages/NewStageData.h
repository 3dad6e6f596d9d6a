#pragma once

#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace wm {

/// The numbers of these enumerations stand in stage files.
enum class ModelType {
    Test = 0,
    PvpRound = 1,
    PvpLimit = 2,
    PvpFind = 3,
    PveNormal = 4,
    PveLimit = 5,
    PveHostage = 6,
    PveZombie = 7,
    TutorialStage = 8,
    AdventrueTutorial = 9,
    HomePage = 100,
};
enum class TargetType { Non, Normal, ForbiddenPierce, ForbiddenNumber, Zombie, Animal, Terrorist, Hostage };
enum class TargetDeathType { Non, Hide, Down, Broken, Effect };
enum class MoveType { Static, Move };
enum class CircleType { once, Loop };
/// Still, a steady move, hops, unused, an eased move.
enum class Animation_Pos_Type { JingZhi, PingYi, TiaoYue, BuGuiZeYiDong_JinYong, Pingyi_JianSu };
/// Still, a steady turn, an eased swing.
enum class Animation_Rot_Type { JingZhi, ZhouXuanZhuan, Pendulum };
/// Still, a steady change of scale.
enum class Animation_Sca_Type { JingZhi, SuoFang };

/// One step of a target's motion. Its three channels start together, and it ends with the longest.
struct OnceAnimation {
    Animation_Pos_Type animation_Pos_Type{};
    Vec3 AP_Pos{};  ///< Added to the position at the step's start.
    float AP_Jump_Height = 0;
    int AP_Jump_Number = 0;
    float AP_Time = 0;
    Animation_Rot_Type animation_Rot_Type{};
    Vec3 AR_Rot{};  ///< Added to the Euler angles at the step's start.
    float AR_Time = 0;
    Animation_Sca_Type animation_Sca_Type{};
    Vec3 AS_Sca{};  ///< The scale at the step's end.
    float AS_Time = 0;

    bool operator==(const OnceAnimation&) const = default;
};

/// One target of a stage, placed relative to its father or else to the stage's root.
struct TargetData {
    std::string mPrefabName;
    Vec3 mLocalPosition{};
    Vec3 mLoaclEulerAngles{};
    Vec3 mLocalScale{};
    int mID = 0;
    int mHP = 0;
    bool mIsPierce = false;
    TargetType mTargetType{};
    TargetDeathType mDeathType{};
    int mCanShootNumber = 0;
    int mFatherNodeID = 0;  ///< The `mID` of the target that carries this one, or 0.
    MoveType mMoveType{};
    std::vector<OnceAnimation> mOnceAnimationList;
    CircleType mCircleType{};

    bool operator==(const TargetData&) const = default;
};

/// A stage or a versus field, as its file lays it out.
struct NewStageData {
    std::string StageSceneName;  ///< The stage id.
    int NeedScore1 = 0;
    int NeedScore2 = 0;
    int NeedScore3 = 0;
    int Condition = 0;  ///< The mode's limit: arrows, seconds, or the zombies' death distance.
    int WindLevel = 0;
    ModelType mModleType{};
    std::string newStageMapName;  ///< The scene's template; it also picks the music.
    std::string Str_TargetData;
    std::vector<TargetData> mTargets;

    /// Parses `Str_TargetData` when there are no targets yet. A malformed text is logged and leaves none.
    void ReadTargetData();
};

}  // namespace wm
