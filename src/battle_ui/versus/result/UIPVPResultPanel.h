#pragma once

#include "battle_ui/versus/result/UIPVPResultBase.h"

namespace wm {

struct Sprite;

/// The result of a rush: the two totals meet in the middle.
class UIPVPResultPanel : public Singleton<UIPVPResultPanel, UIPVPResultBase> {
public:
    void ChangeScoreText(int PlayerScore, int EnemyScore);
    /// The badge that the rival wore in the match.
    void SetPlayerInfo(const Sprite* enemyState);
    void Describe(Fields& fields) override;

private:
    void PlayOpening();

    Handle<Label> TempPlayerScore, TempEnemyScore;
    Handle<Object> ScorePlayer, ScoreEnemy, MaoHao, Info;
    Handle<Image> _EnemyCountry;
};

}  // namespace wm
