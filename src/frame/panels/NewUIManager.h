#pragma once

#include <array>

#include "engine/scene/Singleton.h"
#include "frame/EGameStateType.h"
#include "frame/panels/UISceneObject.h"
#include "frame/pool/Delivery.h"

namespace wm {

/// Opens and closes every panel. A panel comes from the pool, so it may open before AddUI returns or frames later;
/// its own Init runs first and then `call`, which may take the object or any component of it:
///
///     NewUIManager::Instance()->AddUI("pkUICommonTipPanel", UIMatchType::Height, UiType::Top,
///                                     [](UICommonTipPanel& tip) { tip.Init(...); });
///
/// The panel's root is put at its parent's pivot. A root with a Canvas is stretched and sorted unless it is a Cell.
/// A panel asked for inside another one that closes meanwhile is never opened.
class NewUIManager : public Singleton<NewUIManager> {
public:
    /// On a canvas; it closes with the page that is on top now.
    void AddUI(std::string_view uiName, UIMatchType matchType, UiType type, Delivery call = {});
    /// Under `hierarchy`, on that object's layer; it closes with the page that is on top now.
    void AddUI(std::string_view uiName, Object& hierarchy, UiType type, Delivery call = {});
    /// Under `hierarchy`, on that object's layer; it closes with the panel `uiPkParent`.
    void AddUI(std::string_view uiName, Object& hierarchy, Object* uiPkParent, UiType type, Delivery call = {});
    /// The same, on the layer of the match type.
    void AddUI(std::string_view uiName, Object& hierarchy, Object* uiPkParent, UIMatchType matchType, UiType type,
               Delivery call = {});

    /// Closes a panel and all that was opened under it. A panel that is closed already is left alone.
    void RemoveUI(Object& panel);
    void RemvoeCurFullRootUI() { _curSceenUI->RemvoeCurFullRootUI(); }
    /// Loads a panel by its full path at once, outside the pool and the stacks.
    Object* GetUI(std::string_view fullName, UIMatchType matchType);

    Object& CanvasOf(UIMatchType matchType) const { return *mCanvases.at(static_cast<int>(matchType)); }
    Object& WidthCanvas() const { return CanvasOf(UIMatchType::Width); }
    Object& HeightCanvas() const { return CanvasOf(UIMatchType::Height); }
    Object& WidthTopCanvas() const { return CanvasOf(UIMatchType::TWidth); }
    Object& HeightTopCanvas() const { return CanvasOf(UIMatchType::THeight); }
    UISceneObject& LobbyScene() { return _lobbyScene; }
    UISceneObject& BattleScene() { return _battleScene; }
    UiObject* CurFullActiveUI() const { return _curSceenUI->CurFullActiveUI(); }

    void Describe(Fields& fields) override;

private:
    struct Request;

    void Awake() override;
    void MatchScreen();
    void ChangeGameState(EGameStateType state);
    void CoverLobby(bool cover);
    void Open(std::string_view uiName, Object& hierarchy, Request request);
    void Deliver(Object& panel, const Request& request);

    std::array<Handle<Object>, 4> mCanvases;
    UISceneObject _lobbyScene, _battleScene;
    UISceneObject* _curSceenUI = &_lobbyScene;
    bool mCoversLobby = false;
};

}  // namespace wm
