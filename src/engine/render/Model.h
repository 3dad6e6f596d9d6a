#pragma once

#include <memory>

#include "engine/scene/Component.h"

namespace wm {

struct ModelData;

/// Makes a child object for each node of a model, with a MeshRenderer where the node has a mesh.
class Model : public Component {
public:
    /// For a model added by code: takes a resource path such as "Models/RingTarget". Throws when there is none.
    void Load(std::string_view path);
    void Describe(Fields& fields) override;

protected:
    void Assemble() override;

private:
    std::shared_ptr<const ModelData> mData;
    Color mColor;
    bool mCastsShadow = true;
};

}  // namespace wm
