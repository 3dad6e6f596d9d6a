#pragma once

/// The panels that the mode page pushes on the player, one after another and each at most once a day. A rule that
/// answers true has noted the offer for today.
namespace wm {

namespace ForcedPopupManager {

enum class PopupQueue { SignInPanel = 1, FreeCoin = 2, LuckWheel = 3 };

/// Keeps the pop-ups away while the player is led to a new mode.
bool& TempClose();
/// Queues what is due and opens the first.
void ForcedPopup();
/// Opens the next one; each pop-up calls it as it closes.
void ForceNext();

}  // namespace ForcedPopupManager

namespace PopupFreeCoinManager {

/// Never in a run's first pass, which has enough pop-ups already.
bool CheckPopup();
bool HaveFreeCoin();

}  // namespace PopupFreeCoinManager

namespace LuckWheelPopupManager {

bool CheckPopup();
/// The seconds left of the free wheel's cool-down.
int CheckShowRedDot();

}  // namespace LuckWheelPopupManager
}  // namespace wm
