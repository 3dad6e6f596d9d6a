/*
 * Films a piece of equipment or a gift box in a studio of its own and shows the picture on this
 * object's RawImage. Set3DBow and Set3DGiftBox both go through Prepare, which builds the studio on
 * first use, turns down a repeat and clears the last show. They then animate the holder Ga_Bow and
 * take pooled models into it. Clear ends a show, whether the object is disabled or destroyed, a
 * battle loads or the world quits.
 */
#include "lobby_ui/equipment/UIEquipmentShow.h"

#include "engine/anim/Animator.h"
#include "engine/anim/Tween.h"
#include "engine/render/Camera.h"
#include "engine/render/Texture.h"
#include "engine/ui/graphics/RawImage.h"
#include "frame/GameLayerType.h"
#include "frame/GameMain.h"
#include "frame/pool/ResourceManager.h"

namespace wm {
namespace {

constexpr int kPictureWidth = 531, kPictureHeight = 517;
constexpr float kEquipmentScale = 1.1f, kFirstTurnSeconds = 1.5f, kSlowTurnsSeconds = 14;
constexpr float kBoxStartScale = 0.1f, kBoxScale = 0.7f, kBoxGrowSeconds = 0.3f;
constexpr float kBoxTurnSeconds = 1, kBoxSpinSeconds = 2, kBoxOpenDelay = 1, kBoxShineDelay = 0.7f;
constexpr int kBoxShineIndex = 2;

struct Placing {
    Vec3 position;
    float scale;
    float tilt = 0;
};
constexpr Placing kBow{{0, 1.2f, 0}, 4}, kSight{{0, 0.7f, 0}, 10}, kBox{{0, 1.2f, 0}, 4};
// Three arrows side by side, at x = 0, -0.3 and 0.3, with the same tilt.
constexpr Placing kArrows[] = {
    {{0, 3.8f, -1.17f}, 6, 60}, {{-0.3f, 3.8f, -1.17f}, 6, 60}, {{0.3f, 3.8f, -1.17f}, 6, 60}};

std::span<const Placing> PlacingsOf(EquipmentType type) {
    switch (type) {
        case EquipmentType::Bow: return {&kBow, 1};
        case EquipmentType::OpticalSight: return {&kSight, 1};
        case EquipmentType::Arrow: return kArrows;
        // Other types get no placing, so Set3DBow turns an empty holder for them.
        default: return {};
    }
}

void Place(Object& model, const Placing& placing) {
    model.SetActive(true);
    model.SetLayerOfTree(GameLayerType::Default);
    model.SetLocalPosition(placing.position);
    model.SetLocalEuler({placing.tilt, 0, 0});
    model.SetLocalScale(placing.scale);
}

Tween TurnBy(Object& holder, float degrees, float seconds) {
    return Tweens::RotateLocal(holder, {0, degrees, 0}, seconds, Turn::Whole).With(Ease::Linear);
}

struct Latest {
    Handle<UIEquipmentShow> showcase;
};

}  // namespace

WINDMARK_COMPONENT(UIEquipmentShow);

Handle<UIEquipmentShow> UIEquipmentShow::_inst() {
    return Shared<Latest>().showcase;
}

void UIEquipmentShow::Awake() {
    Shared<Latest>().showcase = this;
    // While the pool is still there to take the models.
    World::Current().Quitting.Subscribe(this, [this] { Clear(); });
    GameMain::ChangeGameStateEvent().Subscribe(this, [this](EGameStateType state) {
        if (state == EGameStateType::BattleResourceLoading) Clear();
    });
}

void UIEquipmentShow::OnEnable() {
    // With several showcases, the one enabled last is the one _inst returns.
    Shared<Latest>().showcase = this;
    if (mStudio) mStudio->SetActive(true);
}

void UIEquipmentShow::OnDisable() {
    Clear();
    if (mStudio) mStudio->SetActive(false);
}

void UIEquipmentShow::OnDestroy() {
    Clear();
    if (mStudio) mStudio->Destroy();
}

void UIEquipmentShow::BuildStudio() {
    mStudio = ResourceManager::Instance()->GetPrefab("Prefabs/Logic/pkShowcaseStudio");
    // A studio built while this component is not running stays off until OnEnable.
    mStudio->SetActive(IsRunning());
    Ga_Bow = mStudio->At("Ga_Bow");
    // The camera draws into this texture and the RawImage shows the same one.
    const auto picture = Texture::RenderTarget(kPictureWidth, kPictureHeight);
    mStudio->At("CameraFor3DBow").Require<Camera>().target = picture;
    Require<RawImage>().SetTexture(picture);
}

void UIEquipmentShow::Clear() {
    mShowEquipments.ReturnAll();
    NowBowNumber.clear();
    // Stops a box's pending opening and shine, which would otherwise act on a model already
    // returned. Killing the tweens likewise keeps an old turn from running on under the next
    // model.
    CancelInvoke();
    if (Ga_Bow) Tweens::Kill(*Ga_Bow);
}

bool UIEquipmentShow::Prepare(std::string_view name) {
    if (!mStudio) BuildStudio();
    // The same name is turned down only while something stands in the holder; if nothing has
    // arrived, the show starts afresh.
    if (name == NowBowNumber && Ga_Bow->ChildCount() > 0) return false;
    Clear();
    // Set after Clear, which empties it.
    NowBowNumber = name;
    Ga_Bow->SetLocalEuler({});
    return true;
}

void UIEquipmentShow::Set3DBow(std::string_view name, EquipmentType type) {
    if (!Prepare(name)) return;
    Ga_BowInit();
    for (const Placing& placing : PlacingsOf(type)) {
        // The reference stays valid even if the model comes later, because the placings are
        // constants that outlive the call.
        mShowEquipments.Take(name, Ga_Bow, PrefabType::Item, [&placing](Object& model) { Place(model, placing); });
    }
}

void UIEquipmentShow::Ga_BowInit() {
    Ga_Bow->SetLocalScale(kEquipmentScale);
    TurnBy(*Ga_Bow, -360, kFirstTurnSeconds).OnComplete([this] {
        Ga_Bow->SetLocalEuler({});
        // After one quick turn in 1.5 seconds, this makes two turns in 14, or 7 seconds each, for
        // good.
        TurnBy(*Ga_Bow, -720, kSlowTurnsSeconds).Loops(kForever);
    });
}

void UIEquipmentShow::Set3DGiftBox(std::string_view name) {
    if (!Prepare(name)) return;
    Ga_GiftInit();
    mShowEquipments.Take(name, Ga_Bow, PrefabType::UIAnimation, [this](Object& box) {
        Place(box, kBox);
        InvokeOpenBox(box);
    });
}

void UIEquipmentShow::Ga_GiftInit() {
    Ga_Bow->SetLocalScale(kBoxStartScale);
    Tweens::Scale(*Ga_Bow, kBoxScale, kBoxGrowSeconds).With(Ease::Linear);
    // One turn in a second while the box grows from 0.1 to 0.7, then 900 degrees in two seconds.
    // That is two and a half turns, so the box ends up half a turn from where it began.
    TurnBy(*Ga_Bow, -360, kBoxTurnSeconds).OnComplete([this] {
        Ga_Bow->SetLocalEuler({});
        TurnBy(*Ga_Bow, -900, kBoxSpinSeconds);
    });
}

// Counts from the box's arrival: it opens after 1 second and shines after 1.7. The prefab needs an
// Animator and, under its first child, a third child for the shine.
void UIEquipmentShow::InvokeOpenBox(Object& box) {
    const Handle<Animator> animator = box.GetInChildren<Animator>();
    const Handle<Object> shine = box.Child(0).Child(kBoxShineIndex);
    // A box from the pool may still have its shine on from an earlier show.
    shine->SetActive(false);
    Invoke("OpenBox", kBoxOpenDelay, [animator] { animator->SetTrigger("openbox"); });
    Invoke("Shine", kBoxOpenDelay + kBoxShineDelay, [shine] { shine->SetActive(true); });
}

}  // namespace wm
