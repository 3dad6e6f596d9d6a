/*
 * Turns a stage held in memory into indented XML, with one Target element per target and its steps
 * and child targets nested inside it. Write goes through the targets once and keeps their nodes by
 * ID, so that a later child can find its father. Attributes are compared as text in Set and
 * dropped when they equal the usual value, so the number formats and the usual texts must agree
 * exactly.
 */
#include "tools/editor/StageSource.h"

#include <fmt/core.h>

#include <map>
#include <pugixml.hpp>
#include <sstream>

namespace wm::StageSource {
namespace {

// Adding 0 turns a negative zero into plain zero, which would otherwise print as "-0" and miss the
// usual "0". Seven significant digits hide float noise: 0.1f gives "0.1".
std::string Text(float value) {
    return fmt::format("{:.7g}", value + 0.f);
}
std::string Text(Vec3 value) {
    return fmt::format("{} {} {}", Text(value.x), Text(value.y), Text(value.z));
}
// Three equal parts shrink to one number, so (2, 2, 2) becomes "2". The usual scales "1" and "0"
// match only in this short form.
std::string ScaleText(Vec3 scale) {
    return scale == Vec3(scale.x) ? Text(scale.x) : Text(scale);
}

/// A number that has no name does what the first member does: nothing.
template <class Enum, std::size_t N>
std::string NameOf(Enum value, const std::array<const char*, N>& names) {
    // A negative value becomes a huge index here, so it falls back to the first name as well.
    const auto index = static_cast<std::size_t>(value);
    return names[index < N ? index : 0];
}

/// Leaves out what the bake assumes anyway.
void Set(pugi::xml_node node, const char* name, const std::string& value, std::string_view usual = {}) {
    if (value != usual) node.append_attribute(name) = value.c_str();
}

// A channel is left out only if it is still and takes no time. A still one with a time is written
// with its kind, because the usual kind is a moving one.
void WriteChannels(pugi::xml_node parent, const OnceAnimation& step) {
    if (step.animation_Pos_Type != Animation_Pos_Type::JingZhi || step.AP_Time != 0) {
        const pugi::xml_node move = parent.append_child("Move");
        Set(move, "kind", NameOf(step.animation_Pos_Type, kMoveKinds), "PingYi");
        Set(move, "time", Text(step.AP_Time), "0");
        Set(move, "by", Text(step.AP_Pos), "0 0 0");
        Set(move, "height", Text(step.AP_Jump_Height), "0");
        Set(move, "hops", std::to_string(step.AP_Jump_Number), "0");
    }
    if (step.animation_Rot_Type != Animation_Rot_Type::JingZhi || step.AR_Time != 0) {
        const pugi::xml_node turn = parent.append_child("Turn");
        Set(turn, "kind", NameOf(step.animation_Rot_Type, kTurnKinds), "ZhouXuanZhuan");
        Set(turn, "time", Text(step.AR_Time), "0");
        Set(turn, "by", Text(step.AR_Rot), "0 0 0");
    }
    if (step.animation_Sca_Type != Animation_Sca_Type::JingZhi || step.AS_Time != 0) {
        const pugi::xml_node scale = parent.append_child("Scale");
        Set(scale, "kind", NameOf(step.animation_Sca_Type, kScaleKinds), "SuoFang");
        Set(scale, "time", Text(step.AS_Time), "0");
        Set(scale, "to", ScaleText(step.AS_Sca), "0");
    }
}

// A step with exactly one channel is written without its Step wrapper. An empty step keeps the
// wrapper, so it still counts as a step, and several channels need it to stay together.
void WriteStep(pugi::xml_node target, const OnceAnimation& step) {
    const pugi::xml_node group = target.append_child("Step");
    WriteChannels(group, step);
    if (!group.first_child() || group.first_child() != group.last_child()) return;
    // The channel has to move out before the group is removed, since removing a node destroys its
    // children.
    target.append_move(group.first_child());
    target.remove_child(group);
}

void WriteTarget(pugi::xml_node node, const TargetData& target, int place) {
    const bool hasSteps = !target.mOnceAnimationList.empty();
    Set(node, "prefab", target.mPrefabName);
    Set(node, "pos", Text(target.mLocalPosition), "0 0 0");
    Set(node, "rot", Text(target.mLoaclEulerAngles), "0 0 0");
    Set(node, "scale", ScaleText(target.mLocalScale), "1");
    // The ID is written only where it differs from the target's place in the list, counted from 1.
    Set(node, "id", std::to_string(target.mID), std::to_string(place));
    Set(node, "hp", std::to_string(target.mHP), "1");
    Set(node, "pierce", target.mIsPierce ? "true" : "false", "false");
    Set(node, "type", NameOf(target.mTargetType, kTargetTypes), "Normal");
    Set(node, "death", NameOf(target.mDeathType, kDeathTypes), "Non");
    // What is usual depends on the steps: a static target that has steps says "Static", and a
    // moving one without steps says "Move".
    Set(node, "move", target.mMoveType == MoveType::Move ? "Move" : "Static", hasSteps ? "Move" : "Static");
    if (hasSteps) Set(node, "circle", target.mCircleType == CircleType::Loop ? "Loop" : "once", "Loop");
    for (const OnceAnimation& step : target.mOnceAnimationList) WriteStep(node, step);
}

}  // namespace

std::string Write(const NewStageData& stage, std::string_view earlierSource) {
    pugi::xml_document document;
    pugi::xml_node root = document.append_child("Stage");
    // HomePage has no entry in kModes, so NameOf could not give its name.
    Set(root, "mode", stage.mModleType == ModelType::HomePage ? "HomePage" : NameOf(stage.mModleType, kModes));
    Set(root, "map", stage.newStageMapName);
    Set(root, "condition", std::to_string(stage.Condition), "0");
    Set(root, "stars", fmt::format("{} {} {}", stage.NeedScore1, stage.NeedScore2, stage.NeedScore3), "0 0 0");
    Set(root, "wind", std::to_string(stage.WindLevel), "0");

    std::map<int, pugi::xml_node> nodes;
    int place = 0;
    for (const TargetData& target : stage.mTargets) {
        // With targets 1 and 2, where 2 has father 1, the second goes inside the first. If the
        // father is not among the nodes so far, the target goes under the root and names its
        // father in an attribute.
        const bool isNested = target.mFatherNodeID > 0 && nodes.contains(target.mFatherNodeID);
        const pugi::xml_node node = (isNested ? nodes.at(target.mFatherNodeID) : root).append_child("Target");
        nodes.emplace(target.mID, node);
        WriteTarget(node, target, ++place);
        if (!isNested) Set(node, "father", std::to_string(target.mFatherNodeID), "0");
    }

    std::ostringstream text;
    if (const std::size_t start = earlierSource.find("<Stage"); start != earlierSource.npos)
        text << earlierSource.substr(0, start);
    // The declaration is left out because the kept heading may already have one, and XML allows it
    // only at the very start.
    document.save(text, "  ", pugi::format_indent | pugi::format_no_declaration);
    return text.str();
}

}  // namespace wm::StageSource
