#pragma once

#include "battle_ui/versus/fight/UIPVPFightBase.h"

namespace wm {

/// The display over a rush: both totals, and the clock between them.
class pkUIPVPFightController : public UIPVPFightBase {
public:
    void Init() override;
    void Describe(Fields& fields) override;

private:
    void ShowCountDown(int Count);
    void ChangeMatchData(const PlayerBattleDataBase& data);
    void GameOver(const std::vector<PB_LimitData>& records);
    void RemoveSelf(int playerGrads, int aIGrads);

    Handle<Label> CountDown;
    Handle<Image> CountImage;
};

}  // namespace wm
