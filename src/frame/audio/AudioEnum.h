/*
 * Keeps the game's sounds in one list, from which both the enum and the table of their names are
 * made, so the two cannot drift apart. WINDMARK_SOUNDS applies the macro it is given to each name
 * in turn; here that yields enumerators, and in the source file strings. A new sound therefore
 * needs just one entry. Renaming one also changes the template that TemplateOf gives for it and
 * the text that ParseValue accepts.
 */
#pragma once

#include <string_view>

namespace wm {

// clang-format off
#define WINDMARK_SOUNDS(X) \
    X(pkaudio_uiButton) X(pkaudio_uiPopUp) X(pkaudio_uiBackWard) X(pkaudio_uiEquipBow) X(pkaudio_uiEquipArrow) \
    X(pkaudio_uiEquipCross) X(pkaudio_uiBuy) X(pkaudio_uiMultiSearching) X(pkaudio_uiMultiSearchingDone) \
    X(pkaudio_uiMultiCutIn) X(pkaudio_seCoinGet) X(pkaudio_seReady) X(pkaudio_seGauge) X(pkaudio_seReadyBreath) \
    X(pkaudio_seShoot) X(pkaudio_seArrowSlow01) X(pkaudio_seArrowSlow02) \
    X(pkaudio_vo1Point) X(pkaudio_vo2Point) X(pkaudio_vo3Point) X(pkaudio_vo4Point) X(pkaudio_vo5Point) \
    X(pkaudio_vo6Point) X(pkaudio_vo7Point) X(pkaudio_vo8Point) X(pkaudio_vo9Point) X(pkaudio_vo10Point) \
    X(pkaudio_vo11Point) X(pkaudio_vo12Point) X(pkaudio_vo13Point) X(pkaudio_vo14Point) X(pkaudio_vo15Point) \
    X(pkaudio_sePLATE01) X(pkaudio_seFruit) X(pkaudio_seWood) X(pkaudio_hitBottle) X(pkaudio_hitRabbit) \
    X(pkaudio_hitDeer) X(pkaudio_hitLion) X(pkaudio_hitEagle) X(pkaudio_hitBear) X(pkaudio_hitRhinoceros) \
    X(pkaudio_seBronzeMedalClear) X(pkaudio_seSilverMedalClear) X(pkaudio_seGoldMedalClear) X(pkaudio_seResultWin) \
    X(pkaudio_seResultLose) X(pkaudio_seClassicResult) X(pkaudio_seMissionBronze) X(pkaudio_seMissionSilver) \
    X(pkaudio_seMissionGold) X(pkaudio_seMedalTake) X(pkaudio_uiChallengeResult) X(pkaudio_seMissionClear) \
    X(pkaudio_seMissionFail) X(pkaudio_seClapBig) X(pkaudio_seClapMiddle) X(pkaudio_seClapNormal) \
    X(pkaudio_seClapSmall) X(pkaudio_uiLevelUp) X(pkaudio_seBuyTimeArrow) \
    X(pkaudio_voGreat) X(pkaudio_voPerfect) X(pkaudio_voGreat2) X(pkaudio_voWonderful) X(pkaudio_voWonderful2) \
    X(pkaudio_voYouWin) X(pkaudio_voYouLose) X(pkaudio_voReady) X(pkaudio_voGo) X(pkaudio_voFinish) \
    X(pkaudio_voDraw) X(pkaudio_voTimeUp) X(pkaudio_seUnlockLevel) \
    X(pkTarget_beer_bottle_01_0) X(pkTarget_beer_bottle_02_0) X(pkTarget_beer_bottle_03_0) \
    X(pkaudio_hitBowling) X(pkaudio_pvpWin) X(shule) X(huodejinbi) \
    X(pkaudio_seHit01) X(pkaudio_seHit02) X(pkaudio_seHit03) \
    X(pkaudio_uiBuyCoin) X(pkaudio_uiBuyDiamond) X(pkaudio_uiBuyLife) X(pkaudio_seSpinTurn) X(pkaudio_seSpinFinish)
// clang-format on

#define WINDMARK_ENUMERATOR(name) name,
// Numbers follow the list's order from 0: pkaudio_uiButton is 0 and pkaudio_uiPopUp is 1. An entry
// put in the middle raises the numbers of all that follow, which does not matter to templates, as
// they hold names. The bottles must keep their order, because TemplateOf compares with the first
// and the last.
enum class AudioEnum { WINDMARK_SOUNDS(WINDMARK_ENUMERATOR) };
#undef WINDMARK_ENUMERATOR

/// The sound's template, which bears its name; the three bottles share one.
std::string_view TemplateOf(AudioEnum sound);
/// In a template, a sound is written by its name.
void ParseValue(std::string_view text, AudioEnum& sound);

}  // namespace wm
