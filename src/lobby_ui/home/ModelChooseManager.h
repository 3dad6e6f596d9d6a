#pragma once

#include "engine/core/Event.h"

namespace wm {
class UIRewardCenterPanel;
class UISimpleCommonTips;
}  // namespace wm

/// What the entries of the home page do. The daily tasks use them too.
namespace wm::ModelChooseManager {

/// The versus menu, for rush and for round matches.
void BtnClickPVPTimeLimit();
void BtnClickPVPRound();
/// Both open the chapter that was played last.
void BtnClickPVEArena();
void BtnClickAdventure();
/// With `IsForce` it opens on the tab `Index`.
void BtnClickRewardCenter(bool IsForce, int Index, Action CloseAction);
void BtnClickSignInCenter();
void BtnClickLuckyWheel();

// No entry uses these.
/// Runs the action behind the white flash.
void CreatCutscenesPanel(Action action);
void TaskRewardCenterCallBack(UIRewardCenterPanel& window, bool IsForce, int Index);
void CommonWheelTipsCallBack(UISimpleCommonTips& tip);

}  // namespace wm::ModelChooseManager
