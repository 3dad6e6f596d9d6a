/*
 * Shows the chosen piece of equipment as turning models within the page. Init shows the current
 * piece and then follows ChangeShowEquipment, until RemoveSelf ends both. Set3DBow clears the last
 * piece, sets badge and animation, and borrows the new models, each of which passes through
 * SetMask on arrival. Clear undoes all of this and can be called at any time between.
 */
#include "lobby_ui/equipment/RawImageFor3DBow.h"

#include "config/tables/EquipmentTables.h"
#include "engine/anim/Animator.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Widgets.h"
#include "frame/GameDataCenter.h"
#include "frame/GameLayerType.h"
#include "frame/GameMain.h"
#include "lobby_ui/rewards/Items.h"

namespace wm {
namespace {

constexpr float kArrowScale = 400;

// Types other than Arrow and OpticalSight use the Bow trigger.
std::string_view TriggerOf(EquipmentType type) {
    return type == EquipmentType::Arrow ? "Arrow" : type == EquipmentType::OpticalSight ? "Aim" : "Bow";
}

}  // namespace

WINDMARK_COMPONENT(RawImageFor3DBow);

void RawImageFor3DBow::Describe(Fields& fields) {
    fields.Ref("ClickMask", ClickMask).Ref("mContent", mContent).Ref("mContentAni", mContentAni);
    fields.Ref("mEquipmentQuality", mEquipmentQuality).Value("mShaderPrefabsMask", mShaderPrefabsMask);
}

void RawImageFor3DBow::Init() {
    GameDataCenter& state = *GameDataCenter::Instance();
    Set3DBow(state.NowShowEquipInfo());
    state.ChangeShowEquipment.Subscribe(this, [this](const IEquipmentBaseInfo* piece) { Set3DBow(piece); });
    GameMain::ChangeGameStateEvent().Subscribe(this, [this](EGameStateType next) {
        if (next == EGameStateType::BattleResourceLoading) Clear();
    });
}

void RawImageFor3DBow::RemoveSelf() {
    GameDataCenter::Instance()->ChangeShowEquipment.Unsubscribe(this);
    GameMain::ChangeGameStateEvent().Unsubscribe(this);
    Clear();
}

void RawImageFor3DBow::Set3DBow(const IEquipmentBaseInfo* piece) {
    // A null piece leaves the present one standing, and the same piece does not start over. Clear
    // resets mEquipment, so after it the same piece can be shown again.
    if (!piece || piece == mEquipment) return;
    Clear();
    mEquipment = piece;
    ClickMask->SetActive(true);
    SetQualitySprite(*piece);

    mContentAni->SetTrigger(TriggerOf(piece->Type()));
    mShowEquipments.ShowTurning(*piece, *mContent, kArrowScale, [this](Object& model) {
        SetMask(model);
        // The mask stays up until the last model is there; arrows, for one, may need several.
        ClickMask->SetActive(!mShowEquipments.IsComplete());
    });
}

void RawImageFor3DBow::SetQualitySprite(const IEquipmentBaseInfo& piece) {
    mEquipmentQuality->SetSprite(Items::RarityBadge(piece));
    mEquipmentQuality->SetNativeSize();
}

void RawImageFor3DBow::SetMask(Object& model) {
    for (MeshRenderer* renderer : model.GetAllInChildren<MeshRenderer>()) {
        const auto original = renderer->GetMaterial();
        if (!original || original->Shader() != "Shader/Lit") continue;
        mOrgMaterials.emplace_back(renderer, original);
        // The shader is changed on a copy, since other renderers may share the original, which is
        // kept for Clear.
        auto masked = std::make_shared<Material>(*original);
        masked->SetShader(mShaderPrefabsMask);
        renderer->SetMaterial(std::move(masked));
    }
}

void RawImageFor3DBow::Clear() {
    // The originals must be back on before ReturnAll, or the pool would get models with masked
    // materials. A renderer that has gone is skipped.
    for (auto& [renderer, material] : std::exchange(mOrgMaterials, {})) {
        if (renderer) renderer->SetMaterial(std::move(material));
    }
    mShowEquipments.ReturnAll();
    mEquipment = nullptr;
    ClickMask->SetActive(false);
}

}  // namespace wm
