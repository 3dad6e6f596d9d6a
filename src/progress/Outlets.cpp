#include "progress/Outlets.h"

#include "engine/scene/World.h"

namespace wm::Outlets {

void Attribute(EAttributionDottingType, std::map<std::string, std::string>) {}
void TrackEquipment(EquipmentType, int) {}
bool HasNetwork() {
    return World::Current().GetHost().IsReachable();
}
void SwitchMusic(bool) {}
void ChangeState(EGameStateType) {}
void SetStage(std::shared_ptr<NewStageData>) {}

void Flash(Action atFullWhite) {
    atFullWhite();
}
void SettleShownStageResult() {}
void OpenGuide(GuideType, UIMatchType, Object&, Action) {}
void OpenMatchingBackground(bool) {}
void OpenRewardCenter(int) {}
void OpenFreeWheel() {}
void OpenRateUs(Object*) {}

}  // namespace wm::Outlets
