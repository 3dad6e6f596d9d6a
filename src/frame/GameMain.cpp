#include "frame/GameMain.h"

#include "config/language/StrUtil.h"
#include "engine/text/Fonts.h"
#include "engine/ui/Interface.h"
#include "frame/Config.h"
#include "frame/pool/PoolManager.h"
#include "frame/states/GameStates.h"
#include "tools/console/DebugerGUI.h"

namespace wm {

namespace {

/// The three languages write some of the characters that they share differently.
HanStyle HanStyleOf(SystemLanguage language) {
    if (language == SystemLanguage::Japanese) return HanStyle::Japanese;
    return language == SystemLanguage::Korean ? HanStyle::Korean : HanStyle::Simplified;
}

}  // namespace

WINDMARK_COMPONENT(GameMain);

Event<EGameStateType>& GameMain::ChangeGameStateEvent() {
    struct Holder {
        Event<EGameStateType> event;
    };
    return Shared<Holder>().event;
}

void GameMain::Describe(Fields& fields) {
    fields.Value("startUp", mRunsStartUp);
}

void GameMain::Awake() {
    Shared<Interface>().Translate = [](std::string_view key) { return StrUtil::GetText(key); };
    AddLoginState(mStates);
    AddLobbyStates(mStates);
    AddBattleStates(mStates);
    if (mRunsStartUp) mStates.Request(EGameStateType::Login);
}

void GameMain::Start() {
    if (Config::Instance()->mDebugerGUI) GetObject().Add<DebugerGUI>();
}

void GameMain::Update() {
    mStates.Step();
}

void GameMain::ChangeState(EGameStateType state) {
    mStateType = state;
    ChangeGameStateEvent()(state);
    // A subscriber may have changed the state again, and then that change wins.
    mStates.Request(mStateType);
}

void GameMain::SetCurLanguage(SystemLanguage language) {
    if (std::exchange(mSystemLanguage, language) == language) return;
    Shared<Fonts>().SetHanStyle(HanStyleOf(language));
    Shared<Interface>().LanguageChanged();
}

void GameMain::ClearMemory() {
    PoolManager::Instance()->TyrDestoryPrefab();
    // The instances go at the end of this frame, and only then is what they used unreferenced.
    Invoke("UnloadUnused", 0, [] { ResourceManager::Instance()->DestroyPrefabs(); });
}

}  // namespace wm
