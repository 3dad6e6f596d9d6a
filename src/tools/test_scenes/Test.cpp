#include "battle_ui/fight/ImgWind.h"
#include "battle_ui/versus/entry/UIPVPMatchingPanel.h"
#include "engine/core/Log.h"
#include "frame/Config.h"
#include "frame/util/NumberManager.h"
#include "progress/SaveManager.h"

namespace wm {

/// With the `debug` setting, the key 1 takes ten lives, 3 logs some number formats and 7 takes all coins.
class Test : public Component {
public:
    // For the pool, to try a panel out by itself.
    static void PvpRoundFightCall(ImgWind& wind) { wind.Init({.mWindForce = 2, .mAngle = 1}); }
    static void PVPRoundResultPanel(UIPVPMatchingPanel& panel) { panel.Init(MatchingPanelState::GameStart, false); }
    static void PVPRoundResultPanel2(UIPVPMatchingPanel& panel) { panel.Init(MatchingPanelState::GameWin, false); }
    static void PVPRoundResultPanel3(UIPVPMatchingPanel& panel) { panel.Init(MatchingPanelState::GameLoss, false); }
    static void PVPRoundResultPanel4(UIPVPMatchingPanel& panel) { panel.Init(MatchingPanelState::GameDraw, false); }

private:
    void Update() override {
        if (!Config::IsDebug() || !SaveManager::IsLoaded()) return;
        const Input& input = GetInput();
        if (input.WasTyped('1')) Player().ChangeNowHP(-10);
        if (input.WasTyped('3')) {
            for (const int number : {9999, 666, 250'000'000}) Log::Info(NumberManager::GetNum(number));
        }
        if (input.WasTyped('7')) Profile().SetPlayerMoney(0, true);
    }
};

WINDMARK_COMPONENT(Test);

}  // namespace wm
