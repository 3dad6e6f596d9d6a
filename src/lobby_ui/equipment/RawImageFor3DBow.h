#pragma once

#include <memory>

#include "battle/PrefabLoans.h"
#include "engine/scene/Component.h"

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
    /// Puts a model on the interface's layer, with materials that no scene's haze or shadow reaches.
    void SetMask(Object& model);

    Handle<Object> ClickMask, mContent;
    Handle<Animator> mContentAni;
    Handle<Image> mEquipmentQuality;
    std::string mShaderPrefabsMask;
    const IEquipmentBaseInfo* mEquipment = nullptr;
    PrefabLoans mShowEquipments;
    std::vector<std::pair<Handle<Drawable>, std::shared_ptr<const Material>>> mOrgMaterials;
};

}  // namespace wm
