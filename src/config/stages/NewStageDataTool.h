#pragma once

#include <stdexcept>
#include <string_view>

#include "config/stages/NewStageData.h"

namespace wm {

/// A value that is not of its key's form, or a name that a stage may not hold.
struct StageFormatError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// The plain text of a stage file, for the battle and the editors alike. Every function throws `StageFormatError`.
///
///     [StageID:1101],[StageType:4],...,[TargetData:(PrefabName=pkTarget;PosX=0;...;MoveData=<AP_Time'2/...>|;) ],
namespace NewStageDataTool {

/// More than a stage may hold; the largest that the editors make have a few dozen.
inline constexpr std::size_t kMostTargets = 1000;

NewStageData ReadStage(std::string_view text);
std::vector<TargetData> ReadData(std::string_view text);
std::vector<OnceAnimation> DataToTargetAnimaion(std::string_view text);

/// Writes the header and `mTargets`; `Str_TargetData` takes no part.
std::string WriteStage(const NewStageData& stage);
std::string WriteData(const std::vector<TargetData>& targets);
std::string TargetAnimationToData(const std::vector<OnceAnimation>& steps);

}  // namespace NewStageDataTool
}  // namespace wm
