#pragma once

#include "engine/scene/Component.h"
#include "frame/panels/UiType.h"

namespace wm {

class UISceneObject;

/// A panel's place among the open panels; it is added to the panel's root object when that first opens.
class UiObject : public Component {
public:
    bool IsOpen() const { return mScene != nullptr; }
    UiType Type() const { return mUiType; }
    /// The panel under which this one was opened.
    UiObject* Parent() const { return mParent; }
    /// Counts the openings, to tell one from the next.
    int OpenCount() const { return mOpenCount; }

private:
    friend class NewUIManager;
    friend class UISceneObject;

    void Init(UiType type, UiObject* parent, UISceneObject& scene);
    /// Closes the panels opened under this one, then this one, and hands it back to the pool.
    void RemoveUI();

    UiType mUiType = UiType::Cell;
    UISceneObject* mScene = nullptr;
    Handle<UiObject> mParent;
    std::vector<Handle<UiObject>> mChilds;
    int mOpenCount = 0;
};

}  // namespace wm
