#pragma once

#include "engine/scene/Component.h"

namespace wm {

/// Sends each request of the versus protocol with made-up data, and logs every reply and push.
class TestSocketUI : public Component {
public:
    void BtLogin();
    void BtMatching();
    void BtCancelMatching();
    void BtDice();
    void BtDrawBow();
    void BtShoot();
    void BtHit();
    /// The prefix for a line about that player: oneself or the enemy.
    std::string_view IsMe(std::int64_t playerID) const { return playerID == mPlayerID ? "【自己】" : "【敌人】"; }

    void Describe(Fields& fields) override;

private:
    void Awake() override;
    void Start() override;
    void ListenForReplies();
    void ListenForPushes();

    std::int64_t mPlayerID = 0;
};

}  // namespace wm
