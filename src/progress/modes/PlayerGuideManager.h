#pragma once

#include "progress/UnLockType.h"

namespace wm {

class Object;
enum class UIMatchType;

/// The shape of the hole that the guidance overlay leaves around its target.
enum class GuideType { Rect = 0, Circle = 1 };

/// What guidance remembers from one screen to the next. None of it is stored.
namespace PlayerGuideManager {

/// Opens the overlay on `target`. With a mode, a tap on the target starts that mode instead of pressing it.
void CreatGuidePanel(UnLockType unLockType, GuideType guideType, UIMatchType matchType, Object& target);
UnLockType mUnLockType();

/// Whether the next screen continues the guide.
void GuideNext();
void GuideEnd();
bool GetGuideNext();

void GuideClickAction();
/// Each makes the first stage of its mode the current one.
void ClassicGuide();
void AdvGuide();
/// The versus modes need no preparation.
inline void RushGuide() {}
inline void RoundGuide() {}
void CreatImgFlashPanel(UnLockType unLockType);
/// Opens the matching background of the current versus field.
void ReFlashBG(bool isFree);

}  // namespace PlayerGuideManager
}  // namespace wm
