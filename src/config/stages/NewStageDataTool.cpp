/*
 * Converts stages to and from a text nested in three levels: header fields, targets and motion
 * steps. VisitKeys names a record's keys, and ReadRecord and the writers pass their own callbacks
 * through it, with ReadValue and WriteValue descending into the step list. ReadStage first takes
 * the target text as one string and then hands it to ReadData. Each level has its own punctuation,
 * so an inner text survives the splitting of the level around it. Values and names that do not fit
 * end in a StageFormatError.
 */
#include "config/stages/NewStageDataTool.h"

#include <fmt/format.h>

#include "config/reader/TextValues.h"
#include "engine/core/Files.h"

namespace wm::NewStageDataTool {
namespace {

// Each record lists its keys once, in the order of writing; the reader and the writer walk the same list.

void VisitVector(std::string_view key, auto& vector, auto& visit) {
    // The key is a prefix: "Pos" gives PosX, PosY and PosZ.
    visit(fmt::format("{}X", key), vector.x);
    visit(fmt::format("{}Y", key), vector.y);
    visit(fmt::format("{}Z", key), vector.z);
}

void VisitKeys(NewStageData& stage, auto visit) {
    visit("StageID", stage.StageSceneName);
    visit("StageType", stage.mModleType);
    visit("StageMapType", stage.newStageMapName);
    visit("Condition", stage.Condition);
    visit("NeedScore1", stage.NeedScore1);
    visit("NeedScore2", stage.NeedScore2);
    visit("NeedScore3", stage.NeedScore3);
    visit("WindForce", stage.WindLevel);
    visit("TargetData", stage.Str_TargetData);
}

// MoveCircle is not in this list because its value may be empty: ReadRecord and WriteData each
// handle it on their own.
void VisitKeys(TargetData& target, auto visit) {
    visit("PrefabName", target.mPrefabName);
    VisitVector("Pos", target.mLocalPosition, visit);
    VisitVector("Rot", target.mLoaclEulerAngles, visit);
    VisitVector("Sca", target.mLocalScale, visit);
    // These strings are the file format, and the reader matches them exactly. A changed spelling
    // would raise no error; the field in existing stages would be skipped and mID would stay 0.
    visit("TargerID", target.mID);
    visit("TargetScore", target.mHP);
    visit("IsPierce", target.mIsPierce);
    visit("TargetType", target.mTargetType);
    visit("DeathType", target.mDeathType);
    visit("FatherAndSonID", target.mFatherNodeID);
    visit("MoveType", target.mMoveType);
    visit("MoveData", target.mOnceAnimationList);
}

void VisitKeys(OnceAnimation& step, auto visit) {
    visit("Animation_Pos_Type", step.animation_Pos_Type);
    visit("AP_Time", step.AP_Time);
    VisitVector("AP_Pos", step.AP_Pos, visit);
    visit("AP_Jump_Height", step.AP_Jump_Height);
    visit("AP_Jump_Number", step.AP_Jump_Number);
    visit("Animation_Rot_Type", step.animation_Rot_Type);
    visit("AR_Time", step.AR_Time);
    VisitVector("AR_Rot", step.AR_Rot, visit);
    visit("Animation_Sca_Type", step.animation_Sca_Type);
    visit("AS_Time", step.AS_Time);
    VisitVector("AS_Sca", step.AS_Sca, visit);
}

/// The punctuation of one level of the text.
struct Grammar {
    std::string_view brackets;
    char fieldEnd;
    char keyEnd;
};
constexpr Grammar kHeader{"[]", ',', ':'};
constexpr Grammar kTarget{"()", ';', '='};
// A step such as <AP_Time'2/AP_Jump_Number'1/>| holds two fields, and none of its marks is one at
// which the header or a target is split.
constexpr Grammar kStep{"<>", '/', '\''};
constexpr char kTargetEnd = ' ';
constexpr char kStepEnd = '|';
constexpr std::string_view kHeaderPunctuation = ",:[]";
// A prefab name lies inside both a target and the header, so it must avoid the marks of both: a
// ',' would end the header's TargetData field early, and a blank would end the target.
constexpr std::string_view kTargetPunctuation = ",:[] ;=()";

template <class Value>
void ReadValue(std::string_view key, std::string_view text, Value& value) {
    if constexpr (std::is_enum_v<Value>) {
        // An enumeration travels as its number, so "4" becomes ModelType::PveNormal. Renumbering
        // an enumerator changes the meaning of existing stages.
        int number = 0;
        ReadValue(key, text, number);
        value = static_cast<Value>(number);
    } else if constexpr (std::is_same_v<Value, std::vector<OnceAnimation>>) {
        value = DataToTargetAnimaion(text);
    } else if (!TryParse(text, value)) {
        throw StageFormatError(fmt::format("\"{}\" is no value for {}", text, key));
    }
}

template <class Value>
std::string WriteValue(const Value& value) {
    if constexpr (std::is_enum_v<Value>) {
        return std::to_string(static_cast<int>(value));
    } else if constexpr (std::is_same_v<Value, std::vector<OnceAnimation>>) {
        return TargetAnimationToData(value);
    } else if constexpr (std::is_same_v<Value, float>) {
        // NaN and infinity stop the writing here, before any text for them gets into a stage.
        if (!std::isfinite(value)) throw StageFormatError("A decimal is not finite");
        return FormatDecimal(value);
    } else if constexpr (std::is_same_v<Value, bool>) {
        return value ? "True" : "False";
    } else {
        return fmt::to_string(value);
    }
}

/// Unknown keys and fields without a value are skipped, and a repeated key keeps its last value.
template <class Record>
Record ReadRecord(std::string_view text, const Grammar& grammar) {
    Record record;
    // Brackets go wherever they stand, not just at the ends: "[StageID:1101],[StageType:4],"
    // becomes "StageID:1101,StageType:4,". The fields and parts below are views into this string,
    // so it must outlive the loop.
    const std::string fields = Without(text, grammar.brackets);
    for (std::string_view field : SplitFilled(fields, grammar.fieldEnd)) {
        const auto parts = Split(field, grammar.keyEnd);
        if (parts.size() < 2) continue;
        const auto read = [&](std::string_view key, auto& value) {
            if (key == parts[0]) ReadValue(key, parts[1], value);
        };
        // Each field is compared with the whole key list, so the keys may come in any order, and
        // those absent from the text keep the record's defaults.
        VisitKeys(record, read);
        if constexpr (std::is_same_v<Record, TargetData>) {
            read("CanShootNumber", record.mCanShootNumber);
            // WriteData leaves this value empty for a still target. Skipping it keeps the default
            // `once`, where ReadValue would try to parse the empty text as a number.
            if (!parts[1].empty()) read("MoveCircle", record.mCircleType);
        }
    }
    return record;
}

// The record comes by value because VisitKeys takes a non-const reference, which lets one key list
// serve reading and writing.
template <class Record>
std::string WriteFields(Record record, const Grammar& grammar) {
    std::string text;
    VisitKeys(record, [&](std::string_view key, const auto& value) {
        text += fmt::format("{}{}{}{}", key, grammar.keyEnd, WriteValue(value), grammar.fieldEnd);
    });
    return text;
}

/// Stages, scenes and templates are loaded by name, so a name may not lead out of its folder.
void CheckName(std::string_view name, std::string_view punctuation) {
    // An unset name is allowed, as in a stage that has no map name yet.
    if (name.empty()) return;
    if (IsPlainFileName(name) && name.find_first_of(punctuation) == std::string_view::npos) return;
    throw StageFormatError(fmt::format("A stage may not hold the name \"{}\"", name));
}

void CheckNames(const NewStageData& stage) {
    CheckName(stage.StageSceneName, kHeaderPunctuation);
    CheckName(stage.newStageMapName, kHeaderPunctuation);
}

}  // namespace

NewStageData ReadStage(std::string_view text) {
    auto stage = ReadRecord<NewStageData>(text, kHeader);
    CheckNames(stage);
    stage.mTargets = ReadData(stage.Str_TargetData);
    return stage;
}

std::vector<TargetData> ReadData(std::string_view text) {
    const auto pieces = SplitFilled(text, kTargetEnd);
    // The limit is checked before any target is parsed. The blank that ends the last target adds
    // no piece, so the count is that of the targets.
    if (pieces.size() > kMostTargets) {
        throw StageFormatError(
            fmt::format("it has {} targets, more than the {} that a stage may hold", pieces.size(), kMostTargets));
    }
    std::vector<TargetData> targets;
    for (std::string_view piece : pieces) {
        targets.push_back(ReadRecord<TargetData>(piece, kTarget));
        CheckName(targets.back().mPrefabName, kTargetPunctuation);
    }
    return targets;
}

std::vector<OnceAnimation> DataToTargetAnimaion(std::string_view text) {
    std::vector<OnceAnimation> steps;
    for (std::string_view piece : SplitFilled(text, kStepEnd)) steps.push_back(ReadRecord<OnceAnimation>(piece, kStep));
    return steps;
}

std::string WriteStage(const NewStageData& stage) {
    CheckNames(stage);
    // The copy takes the freshly written targets, so the caller's stage keeps its own
    // Str_TargetData.
    NewStageData written = stage;
    written.Str_TargetData = WriteData(stage.mTargets);

    std::string text;
    // WriteFields does not serve here because the header puts brackets around each field, whereas
    // targets and steps have one pair around the whole record.
    VisitKeys(written, [&](std::string_view key, const auto& value) {
        text += fmt::format("[{}:{}],", key, WriteValue(value));
    });
    // "Other" matches no key in VisitKeys, so ReadStage passes over it.
    return text + "[Other:],";
}

std::string WriteData(const std::vector<TargetData>& targets) {
    std::string text;
    for (const TargetData& target : targets) {
        CheckName(target.mPrefabName, kTargetPunctuation);
        // A static target without steps gets "MoveCircle=;". One with steps gets its number even
        // if its type is Static, for example "MoveCircle=1;" for Loop.
        const bool moves = target.mMoveType == MoveType::Move || !target.mOnceAnimationList.empty();
        text += fmt::format("({}MoveCircle={};){}", WriteFields(target, kTarget),
                            moves ? WriteValue(target.mCircleType) : "", kTargetEnd);
    }
    return text;
}

std::string TargetAnimationToData(const std::vector<OnceAnimation>& steps) {
    std::string text;
    for (const OnceAnimation& step : steps) text += fmt::format("<{}>{}", WriteFields(step, kStep), kStepEnd);
    return text;
}

}  // namespace wm::NewStageDataTool
