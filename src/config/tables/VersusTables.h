#pragma once

#include "config/stages/NewStageData.h"
#include "config/tables/TableHolder.h"

namespace wm {

/// A place where versus matches are played, with its stakes and the strength of its opponents.
struct PvpFieldData {
    int id = 0;
    int stageID = 0;  ///< 3000 to 3999 for a rush field, 4000 to 4999 for a round field.
    std::string stageName;
    int entryFee = 0;
    int rvRewardWin = 0;
    int rvRewardLose = 0;
    int rvRewardDraw = 0;
    int award = 0;
    std::uint8_t entryRatio = 0;  ///< Percent withheld from every payout.
    bool rv = false;              ///< A video can pay the entry.
    int timer = 0;                ///< Seconds of a rush match, or of one shot in a round match.
    int exp = 0;
    int firstPowerCoefficient = 0;   ///< The opponent's least ring total (rush), or its ring for a newcomer (round).
    int secondPowerCoefficient = 0;  ///< The least number of arrows that a rush opponent shoots.
    int primaryAI = 0;               ///< Percent chance of opponent level 1.
    int intermediateAI = 0;          ///< Percent chance of level 2; level 3 takes the rest.
    int advancedAI = 0;
    std::string picAndTittle;  ///< The template of the matching background.
    ModelType modeType = ModelType::Test;
    WM_COLUMNS(id, stageID, stageName, entryFee, rvRewardWin, rvRewardLose, rvRewardDraw, award, entryRatio, rv, timer,
               exp, firstPowerCoefficient, secondPowerCoefficient, primaryAI, intermediateAI, advancedAI, picAndTittle)

    /// Sets `modeType` from the stage id; the reader calls it.
    void Derive();
    /// The opponent's level, 1 to 3, for a draw from 0 to 99.
    int OpponentLevel(int draw) const;
    int DrawOpponentLevel() const;
};

struct PvpFieldInfoC : TableHolder<PvpFieldData> {
    static const Table<PvpFieldData>& mPvpFields() { return Rows(); }
    static std::vector<const PvpFieldData*> mPvpLimitFields() { return OfMode(ModelType::PvpLimit); }
    static std::vector<const PvpFieldData*> mPvpRoundFields() { return OfMode(ModelType::PvpRound); }
    static std::vector<const PvpFieldData*> mPvpFindFields() { return OfMode(ModelType::PvpFind); }
    static std::vector<const PvpFieldData*> OfMode(ModelType mode);
};

/// Who a computer opponent is.
struct AiInfoData {
    int id = 0;
    std::string nickname;
    std::string flag;
    int pic = 0;  ///< A sprite of the atlas "Face".
    int bow = 0;
    int arrow = 0;
    int aim = 0;
    float skillBanlance = 0;  ///< How even its rush arrows are, up to 1.
    WM_COLUMNS(id, nickname, flag, pic, bow, arrow, aim, skillBanlance)
};

struct AiInfoC : TableHolder<AiInfoData> {
    static const Table<AiInfoData>& mAiInfoC() { return Rows(); }
};

/// An opponent level's strength, in percent of the player's own average.
struct AiRushPowerData {
    int level = 0;
    std::uint8_t powerBase = 0;
    std::uint8_t powerFloat = 0;
    WM_COLUMNS(level, powerBase, powerFloat)
};

struct AiPowerRushC : TableHolder<AiRushPowerData> {
    static const Table<AiRushPowerData>& mDatas() { return Rows(); }
};

struct AiPowerRoundData {
    int level = 0;
    std::uint8_t powerBase = 0;
    std::uint8_t powerFloat = 0;
    std::uint8_t increase = 0;  ///< Added every round.
    std::uint8_t extra = 0;
    WM_COLUMNS(level, powerBase, powerFloat, increase, extra)
};

struct AiPowerRoundC : TableHolder<AiPowerRoundData> {
    static const Table<AiPowerRoundData>& mDatas() { return Rows(); }
};

struct TimerLimit {
    float down = 0;
    float up = 0;
    WM_COLUMNS(down, up)
};

struct AiLimitData {
    int level = 0;
    TimerLimit DrawTimer;
    TimerLimit TargetTimer;
    TimerLimit ShootTimer;
    int miniRing = 0;
    int maxRing = 0;
    WM_COLUMNS(level, DrawTimer, TargetTimer, ShootTimer, miniRing, maxRing)
};

/// No such table is packaged.
struct AiLimitC : TableHolder<AiLimitData> {
    static const Table<AiLimitData>& mAiLimits() { return Rows(); }
};

}  // namespace wm
