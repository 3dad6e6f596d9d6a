/*
 * Keeps one shared cover, hidden by a scale of 0 instead of being closed. Show and RetrunSelf
 * count its users, and the cover goes when the last of them has left.
 */
#include "frame/overlays/pkUIWaittingPanel.h"

#include "engine/core/Log.h"
#include "engine/ui/Canvas.h"
#include "frame/Config.h"
#include "frame/panels/NewUIManager.h"

namespace wm {
namespace {

constexpr int kAboveEveryPopup = 1000;

}  // namespace

WINDMARK_COMPONENT(pkUIWaittingPanel);

Handle<pkUIWaittingPanel> pkUIWaittingPanel::Instance() {
    auto& instance = Shared<Handle<pkUIWaittingPanel>>();
    if (instance) return instance;
    // If this fails the handle stays empty, so the caller gets an empty one and the next call
    // tries again.
    if (Object* made = NewUIManager::Instance()->GetUI("Prefabs/UI/pkUIWaitting", UIMatchType::TWidth)) {
        made->SetLocalScale(0);
        instance = made->Get<pkUIWaittingPanel>();
    }
    return instance;
}

void pkUIWaittingPanel::Describe(Fields& fields) {
    fields.Ref("ImgWaitting", ImgWaitting).Ref("ImgBG", ImgBG);
}

void pkUIWaittingPanel::Show(bool IsShowBG) {
    Require<Canvas>().SetSortOrder(kAboveEveryPopup);
    GetObject().SetLocalScale(1);
    ImgWaitting->SetActive(IsShowBG);
    ImgBG->SetActive(IsShowBG);
    ++mReferenceCount;
}

void pkUIWaittingPanel::RetrunSelf() {
    --mReferenceCount;
    if (Config::IsDebug()) Log::Info("关闭 当前 waiting 引用数量：{0}", mReferenceCount);
    if (mReferenceCount > 0) return;
    // One return too many takes the count to -1. Back at 0, the next Show counts as 1 again and
    // its own return hides the cover.
    mReferenceCount = 0;
    GetObject().SetLocalScale(0);
    ImgWaitting->SetActive(false);
}

}  // namespace wm
