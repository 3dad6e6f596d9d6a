/*
 * Links a panel to its parent and scene when it opens, and undoes this when it closes: children
 * first, then the panel itself, then the return to the pool.
 */
#include "frame/panels/UiObject.h"

#include "frame/panels/UIBase.h"
#include "frame/panels/UISceneObject.h"
#include "frame/pool/PoolManager.h"

namespace wm {

void UiObject::Init(UiType type, UiObject* parent, UISceneObject& scene) {
    mUiType = type;
    mParent = parent;
    mScene = &scene;
    ++mOpenCount;
    if (parent) parent->mChilds.emplace_back(this);
    if (UIBase* panel = Get<UIBase>()) panel->BeginOpening();
}

void UiObject::RemoveUI() {
    // Cleared first, so that a nested call for the same panel returns at the next line.
    UISceneObject* scene = std::exchange(mScene, nullptr);
    if (!scene) return;
    if (mParent) std::erase(mParent->mChilds, this);
    for (UiObject* child : std::exchange(mChilds, {})) {
        // A pooled child may meanwhile have been reopened under another parent.
        if (child && child->mParent == this) child->RemoveUI();
    }
    scene->Unlink(*this);
    mParent = nullptr;
    if (UIBase* panel = Get<UIBase>()) panel->EndOpening();
    PoolManager::Instance()->RetrunPrefab(&GetObject());
}

}  // namespace wm
