#include "lobby_ui/equipment/RawImageFor3DBow.h"

#include "config/tables/EquipmentTables.h"
#include "engine/anim/Animator.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Widgets.h"
#include "frame/GameDataCenter.h"
#include "frame/GameLayerType.h"
#include "frame/GameMain.h"

namespace wm {
namespace {

constexpr float kTurnSeconds = 3;

struct Presentation {
    std::string_view trigger;
    float scale, tilt;
    std::span<const Vec3> places;
};
constexpr Vec3 kAlone[] = {{0, 0, 0}}, kSideBySide[] = {{20, 0, -125}, {0, 0, -125}, {-20, 0, -125}};

Presentation PresentationOf(EquipmentType type) {
    switch (type) {
        case EquipmentType::Arrow: return {"Arrow", 400, 60, kSideBySide};
        case EquipmentType::OpticalSight: return {"Aim", 800, 0, kAlone};
        default: return {"Bow", 300, 0, kAlone};
    }
}

void TurnForEver(Object& holder, float tilt) {
    Tweens::Value(holder, 0.f, 360.f, kTurnSeconds,
                  [&holder, tilt](float angle) {
                      holder.SetLocalEuler({tilt, angle, 0});
                  })
        .With(Ease::Linear)
        .Loops(kForever);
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
    if (!piece || piece == mEquipment) return;
    Clear();
    mEquipment = piece;
    ClickMask->SetActive(true);
    SetQualitySprite(*piece);

    const Presentation look = PresentationOf(piece->Type());
    mContentAni->SetTrigger(look.trigger);
    TurnForEver(*mContent, look.tilt);
    for (const Vec3& place : look.places) {
        mShowEquipments.Take(piece->prefabName, mContent, PrefabType::Item, [this, look, place](Object& model) {
            model.SetActive(true);
            model.SetLocalPosition(place);
            model.SetLocalScale(look.scale);
            SetMask(model);
            ClickMask->SetActive(mContent->ChildCount() < std::ssize(look.places));
        });
    }
}

void RawImageFor3DBow::SetQualitySprite(const IEquipmentBaseInfo& piece) {
    mEquipmentQuality->SetSprite("Common2/" + piece.rare);
    mEquipmentQuality->SetNativeSize();
}

void RawImageFor3DBow::SetMask(Object& model) {
    model.SetLayerOfTree(GameLayerType::UI);
    for (MeshRenderer* renderer : model.GetAllInChildren<MeshRenderer>()) {
        const auto original = renderer->GetMaterial();
        if (!original || original->Shader() != "Shader/Lit") continue;
        mOrgMaterials.emplace_back(renderer, original);
        auto masked = std::make_shared<Material>(*original);
        masked->SetShader(mShaderPrefabsMask);
        renderer->SetMaterial(std::move(masked));
    }
}

void RawImageFor3DBow::Clear() {
    for (auto& [renderer, material] : std::exchange(mOrgMaterials, {})) {
        if (renderer) renderer->SetMaterial(std::move(material));
    }
    for (Object* model : mContent->Children()) model->SetLayerOfTree(GameLayerType::Default);
    mShowEquipments.ReturnAll();
    mEquipment = nullptr;
    ClickMask->SetActive(false);
    Tweens::Kill(*mContent);
}

}  // namespace wm
