#pragma once

#include "config/language/SystemLanguage.h"
#include "engine/core/StateMachine.h"
#include "engine/scene/Singleton.h"
#include "frame/EGameStateType.h"

namespace wm {

/// The game's root: it owns the game states, and its object carries the managers that live for the whole run.
class GameMain : public Singleton<GameMain> {
public:
    /// Raised inside ChangeState, a frame before the state's own behaviour runs.
    static Event<EGameStateType>& ChangeGameStateEvent();

    void ChangeState(EGameStateType state);
    EGameStateType CurGameStateType() const { return mStateType; }

    SystemLanguage CurLanguage() const { return mSystemLanguage; }
    void SetCurLanguage(SystemLanguage language);

    /// Destroys the pooled instances that have idled long enough and unloads what nothing uses.
    void ClearMemory();

    void Describe(Fields& fields) override;

private:
    void Awake() override;
    void Start() override;
    void Update() override;

    StateMachine<EGameStateType> mStates;
    EGameStateType mStateType = EGameStateType::Login;
    SystemLanguage mSystemLanguage = SystemLanguage::English;
    /// Off in the test scenes, which add the managers that they need themselves.
    bool mRunsStartUp = true;
};

}  // namespace wm
