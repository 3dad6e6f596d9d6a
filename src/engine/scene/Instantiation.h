#pragma once

#include <deque>

#include "engine/scene/Blueprint.h"
#include "engine/scene/Fields.h"

namespace wm {

/// Whether an attribute belongs to the object itself (its pose, rectangle, layer or activity) and not to a component.
bool IsObjectAttribute(std::string_view name);

/// Makes the objects of a blueprint: first all objects and values, then the references, then every Awake.
class Instantiation {
public:
    static Object& Run(const std::shared_ptr<const Blueprint>& blueprint, Object* parent);

private:
    struct Made {
        Component& component;
        const Blueprint::Part& part;
        Fields fields;
    };

    explicit Instantiation(std::shared_ptr<const Blueprint> root) : mRoot(std::move(root)) {}
    void Build(const Blueprint& blueprint, Object& object);
    void BuildPart(const Blueprint::Part& part, Object& object);
    static void Link(const Made& made);

    std::shared_ptr<const Blueprint> mRoot;
    std::deque<Made> mMade;
};

}  // namespace wm
