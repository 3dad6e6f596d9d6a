/*
 * Shows a connecting text whose dots fill up once a second, and closes at the LobbyFinish state;
 * the dots loop forever, so Removed has to kill their tween.
 */
#include "frame/overlays/pkLoading.h"

#include "engine/ui/Widgets.h"
#include "frame/GameMain.h"

namespace wm {

WINDMARK_COMPONENT(pkLoading);

void pkLoading::Describe(Fields& fields) {
    fields.Ref("LoadingText", LoadingText).Ref("Dian", Dian);
}

void pkLoading::Init() {
    GameMain::ChangeGameStateEvent().Subscribe(Opening(), [this](EGameStateType state) {
        if (state == EGameStateType::LobbyFinish) RemoveSelfUI();
    });
    LoadingText->SetKey("Connecting..");
    Dian->SetText("");
    Tweens::Text(*Dian, "...", 1).Loops(kForever);
}

void pkLoading::Removed() {
    Tweens::Kill(*Dian);
}

}  // namespace wm
