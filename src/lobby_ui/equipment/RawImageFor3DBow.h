#pragma once

#include <memory>

#include "engine/scene/Component.h"
#include "lobby_ui/rewards/BorrowedModels.h"

namespace wm {

class Animator;
class Drawable;
class Image;
class Material;
struct IEquipmentBaseInfo;

/// The equipment page's 3D view, which follows GameDataCenter's piece on show. Its models stand inside the canvas.
class RawImageFor3DBow : public Component {
public:
    void Init();
    /// Stops following, and hands the models back as they came.
    void RemoveSelf();
    void Set3DBow(const IEquipmentBaseInfo* piece);

    void Describe(Fields& fields) override;

private:
    void Clear();
    void SetQualitySprite(const IEquipmentBaseInfo& piece);
    /// Gives a model materials that no scene's haze or shadow reaches.
    void SetMask(Object& model);

    Handle<Object> ClickMask, mContent;
    Handle<Animator> mContentAni;
    Handle<Image> mEquipmentQuality;
    std::string mShaderPrefabsMask;
    const IEquipmentBaseInfo* mEquipment = nullptr;
    BorrowedModels mShowEquipments;
    std::vector<std::pair<Handle<Drawable>, std::shared_ptr<const Material>>> mOrgMaterials;
};

}  // namespace wm
