#pragma once

#include "battle/archer/PlayerBase.h"

namespace wm {

/// The seat of a keeper of archers in a game over the network. The modes make their archers themselves.
class PlayerManagerBase : public Component {
public:
    bool IsHost() const { return mIsHost; }
    virtual void CreatePlayer() {}
    virtual void GameOver() {}

protected:
    bool mIsHost = false;
};

class PlayerManager : public PlayerManagerBase {};

/// A remote player's archer.
class PlayerProxy : public PlayerBase {
public:
    PlayerProxy() : PlayerBase(PlayerType::Proxy) {}
};

}  // namespace wm
