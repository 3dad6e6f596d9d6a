#pragma once

#include "frame/panels/UiObject.h"

namespace wm {

/// The open panels of the lobby, or those of a battle: a stack of pages and a list of pop-ups.
class UISceneObject {
public:
    /// The page on top, or null.
    UiObject* CurFullActiveUI() const { return mPages.empty() ? nullptr : mPages.back().Get(); }
    const std::vector<Handle<UiObject>>& AllTopUI() const { return _allTopUI; }

    void AddUI(UiObject& ui, UiType type, UiObject* uiParent);
    /// A page that is not the one on top stays open.
    void RemoveUI(UiObject& ui);
    /// Closes every page, with all that was opened on them.
    void RemvoeCurFullRootUI();
    /// How often that was done, to tell a page that was asked for before.
    int ClearingCount() const { return mClearingCount; }
    void RemoveCurTopRootUI();
    void RemoveSceneUI();

private:
    friend class UiObject;

    void Unlink(UiObject& ui);
    void RestOrder();
    /// Takes a copy, since each removal changes the lists.
    void RemoveAll(std::vector<Handle<UiObject>> panels);

    std::vector<Handle<UiObject>> mPages;
    std::vector<Handle<UiObject>> _allTopUI;
    int _canvasOrder = 1;
    int mClearingCount = 0;
};

}  // namespace wm
