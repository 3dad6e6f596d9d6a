/*
 * Opens and closes panels for two scenes, the lobby and the battle, and switches between them as
 * the game state changes. The AddUI methods pack their arguments into a Request, Open notes the
 * state of the moment in it, and the pool brings the panel to Deliver, possibly after that state
 * has changed. Deliver then sends the panel back or adds it to the current scene, with the
 * caller's callback last. GetUI stands apart and loads a panel without the pool or a scene.
 */
#include "frame/panels/NewUIManager.h"

#include "engine/core/Log.h"
#include "engine/ui/Canvas.h"
#include "frame/GameLayerType.h"
#include "frame/GameMain.h"
#include "frame/overlays/pkUIWaittingPanel.h"
#include "frame/panels/UIBase.h"
#include "frame/pool/PoolManager.h"

namespace wm {
namespace {

/// On a screen wider than this share of its height, the canvases fit its height.
constexpr float kWideScreen = 0.6f;

// Holds only while Width is the first and THeight the last value of UIMatchType.
bool IsKnown(UIMatchType matchType) {
    return matchType >= UIMatchType::Width && matchType <= UIMatchType::THeight;
}

int LayerOf(UIMatchType matchType) {
    return matchType == UIMatchType::TWidth || matchType == UIMatchType::THeight ? GameLayerType::TopUI
                                                                                 : GameLayerType::UI;
}

}  // namespace

// The AddUI methods fill the leading fields by position, so their order matters; Open fills in the
// counts and the scene.
struct NewUIManager::Request {
    UiType type;
    Delivery call;
    int layer;
    Handle<UiObject> parent;
    /// The panel belongs to that parent, not merely to whichever page is on top.
    bool needsParent = false;
    int parentOpenCount = 0;
    const UISceneObject* scene = nullptr;
    int clearingCount = 0;

    // A parent that was closed and opened again is no longer the one that asked: with a count of 3
    // noted and 4 now, it does not pass as open.
    bool IsParentOpen() const { return parent && parent->IsOpen() && parent->OpenCount() == parentOpenCount; }
    /// Closing all pages closes those too that are still loading.
    bool IsCancelled() const {
        const bool isPage = type == UiType::Full || type == UiType::FullTop;
        // The count is read from the scene noted at the request, since another may be current by
        // now. Types other than full pages survive a clearing, unless they need a parent that has
        // closed.
        return (needsParent && !IsParentOpen()) || (isPage && scene->ClearingCount() != clearingCount);
    }
};

WINDMARK_COMPONENT(NewUIManager);

void NewUIManager::Describe(Fields& fields) {
    fields.Ref("WidthCanvas", mCanvases[0]).Ref("HeightCanvas", mCanvases[1]);
    fields.Ref("WidthTopCanvas", mCanvases[2]).Ref("HeightTopCanvas", mCanvases[3]);
}

void NewUIManager::Awake() {
    MatchScreen();
    World::Current().ScreenResized.Subscribe(this, [this] { MatchScreen(); });
    GameMain::ChangeGameStateEvent().Subscribe(this, [this](EGameStateType state) { ChangeGameState(state); });
}

void NewUIManager::MatchScreen() {
    // A 1080 by 1920 screen gives 0.5625 and fits the width; 1536 by 2048 gives 0.75 and fits the
    // height.
    const CanvasMatch match = ScreenSize().x / ScreenSize().y > kWideScreen ? CanvasMatch::Height : CanvasMatch::Width;
    for (const Handle<Object>& canvas : mCanvases) canvas->Require<Canvas>().SetMatch(match);
}

/// While a battle loads, the lobby is still on show, but what a tap on it opened would land among the battle's panels.
void NewUIManager::ChangeGameState(EGameStateType state) {
    if (state == EGameStateType::BattleResourceLoading) {
        // New panels belong to the battle from here on, while those of the lobby stay until
        // BattleDataInit removes them.
        _curSceenUI = &_battleScene;
        CoverLobby(true);
    }
    if (state == EGameStateType::BattleDataInit) {
        _lobbyScene.RemoveSceneUI();
        CoverLobby(false);
    }
    if (state == EGameStateType::Lobby) {
        // Lifts the cover if the game comes back to the lobby without having reached
        // BattleDataInit; otherwise it is already off and nothing happens.
        CoverLobby(false);
        _curSceenUI = &_lobbyScene;
        _battleScene.RemoveSceneUI();
    }
}

void NewUIManager::CoverLobby(bool cover) {
    // The waiting panel counts its users, so a state that comes twice must not show or return it
    // twice.
    if (std::exchange(mCoversLobby, cover) == cover) return;
    cover ? pkUIWaittingPanel::Instance()->Show(false) : pkUIWaittingPanel::Instance()->RetrunSelf();
}

void NewUIManager::AddUI(std::string_view uiName, UIMatchType matchType, UiType type, Delivery call) {
    if (IsKnown(matchType)) AddUI(uiName, CanvasOf(matchType), type, std::move(call));
}

void NewUIManager::AddUI(std::string_view uiName, Object& hierarchy, UiType type, Delivery call) {
    // The page on top is only a preferred parent: needsParent stays false, so the panel still
    // opens, without a parent, if that page has closed meanwhile.
    Open(uiName, hierarchy, {type, std::move(call), hierarchy.Layer(), CurFullActiveUI()});
}

void NewUIManager::AddUI(std::string_view uiName, Object& hierarchy, Object* uiPkParent, UiType type, Delivery call) {
    const UIMatchType matchType = hierarchy.Layer() == GameLayerType::TopUI ? UIMatchType::TWidth : UIMatchType::Width;
    AddUI(uiName, hierarchy, uiPkParent, matchType, type, std::move(call));
}

void NewUIManager::AddUI(std::string_view uiName, Object& hierarchy, Object* uiPkParent, UIMatchType matchType,
                         UiType type, Delivery call) {
    if (!IsKnown(matchType)) return;
    // Any object inside a panel will do, as the search climbs to the panel that holds it. If it
    // finds none, the new panel opens without a parent.
    UiObject* parent = uiPkParent ? uiPkParent->GetInParents<UiObject>() : nullptr;
    Open(uiName, hierarchy, {type, std::move(call), LayerOf(matchType), parent, parent != nullptr});
}

void NewUIManager::Open(std::string_view uiName, Object& hierarchy, Request request) {
    if (request.parent) request.parentOpenCount = request.parent->OpenCount();
    request.scene = _curSceenUI;
    request.clearingCount = _curSceenUI->ClearingCount();
    const auto deliver = [this, request = std::move(request)](Object& panel) { Deliver(panel, request); };
    PoolManager::Instance()->GetPrefab(uiName, &hierarchy, PrefabType::UI, WhileAlive(deliver));
}

void NewUIManager::Deliver(Object& panel, const Request& request) {
    PoolManager& pool = *PoolManager::Instance();
    if (pool.IsParked(panel) || request.IsCancelled()) return pool.RetrunPrefab(&panel);

    panel.SetLayerOfTree(request.layer);
    UiObject& ui = panel.GetOrAdd<UiObject>();
    // The panel joins the scene that is current now, which need not be the one noted in the
    // request.
    _curSceenUI->AddUI(ui, request.type, request.IsParentOpen() ? request.parent : nullptr);
    // The callback is skipped if the panel is not open after AddUI, so callers can count on an
    // open one.
    if (ui.IsOpen()) request.call(panel);
}

void NewUIManager::RemoveUI(Object& panel) {
    UiObject* ui = panel.Get<UiObject>();
    if (!ui) return Log::Error("RemoveUI error: {}", panel.Name());
    // Its own scene, not the current one: a transition closes itself after the scene has changed.
    if (ui->IsOpen()) ui->mScene->RemoveUI(*ui);
}

Object* NewUIManager::GetUI(std::string_view fullName, UIMatchType matchType) {
    Object* panel = ResourceManager::Instance()->GetPrefab(fullName, &CanvasOf(matchType));
    if (!panel) return nullptr;
    panel->Stretch();
    panel->SetLocalScale(1);
    if (UIBase* base = panel->Get<UIBase>()) base->BeginOpening();
    return panel;
}

}  // namespace wm
