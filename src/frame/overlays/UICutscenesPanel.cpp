/*
 * Fades a white picture in, runs an action behind it, fades out and closes. Play has the UI
 * manager open the panel, and on delivery raises its canvas and passes the action to InitToStart,
 * which stores the times before AppearAction builds the sequence from them.
 */
#include "frame/overlays/UICutscenesPanel.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/Widgets.h"
#include "frame/panels/NewUIManager.h"

namespace wm {

WINDMARK_COMPONENT(UICutscenesPanel);

void UICutscenesPanel::Play(Action atFullWhite) {
    constexpr int kAboveAnyPopups = 900;
    NewUIManager& panels = *NewUIManager::Instance();
    panels.AddUI("pkUIImgFlashPanel", panels.WidthTopCanvas(), nullptr, UiType::Cell,
                 [atFullWhite = std::move(atFullWhite)](UICutscenesPanel& flash) {
                     flash.Require<Canvas>().SetSortOrder(kAboveAnyPopups);
                     flash.InitToStart(atFullWhite);
                 });
}

void UICutscenesPanel::Describe(Fields& fields) {
    fields.Ref("ImgFlash", ImgFlash);
}

void UICutscenesPanel::InitToStart(Action action, float appear, float interval) {
    CutscenesAction = std::move(action);
    AppearInterval = appear;
    Interval = interval;
    AppearAction();
}

void UICutscenesPanel::AppearAction() {
    // A sequence still running from an earlier call would fade the same image against the new one.
    CutscenesQueue.Kill();
    ImgFlash->SetAlpha(0);
    CutscenesQueue = Sequence(*this);
    // With the usual times the action runs at 1.5 s, the fade out starts at 2 s and the panel
    // closes at 3.5 s.
    CutscenesQueue.Append(Tweens::Fade(*ImgFlash, 1, AppearInterval))
        .AppendCall([this, action = CutscenesAction] {
            if (action) RunGuarded(this, action);
        })
        .Insert(Interval, Tweens::Fade(*ImgFlash, 0, AppearInterval))
        .OnComplete([this] { RemoveSelfUI(); });
}

}  // namespace wm
