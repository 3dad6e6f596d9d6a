/*
 * Turns a template into live objects in three passes. Build walks the template from the top,
 * applies object attributes, creates components, sets their plain values and records them in
 * mMade. Link then binds references and connects signals, which must wait until the whole tree
 * exists because a name may belong to an object built later. Waking comes last, so that Awake
 * finds values and references already set. A bad attribute is logged with its place in the
 * template, and the rest carries on.
 */
#include "engine/scene/Instantiation.h"

#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/scene/Component.h"

namespace wm {
namespace {

using Attribute = Blueprint::Attribute;

struct NamedBox {
    std::string_view name;
    Vec2 min, max;
};

// The corners are fractions of the parent's rectangle with y pointing up. Equal min and max pin an
// axis to one place; different ones stretch it.
constexpr NamedBox kAnchors[] = {
    {"center", {.5f, .5f}, {.5f, .5f}}, {"left", {0, .5f}, {0, .5f}},       {"right", {1, .5f}, {1, .5f}},
    {"top", {.5f, 1}, {.5f, 1}},        {"top-left", {0, 1}, {0, 1}},       {"top-right", {1, 1}, {1, 1}},
    {"bottom", {.5f, 0}, {.5f, 0}},     {"bottom-left", {0, 0}, {0, 0}},    {"bottom-right", {1, 0}, {1, 0}},
    {"stretch", {0, 0}, {1, 1}},        {"stretch-x", {0, .5f}, {1, .5f}},  {"stretch-y", {.5f, 0}, {.5f, 1}},
    {"stretch-top", {0, 1}, {1, 1}},    {"stretch-bottom", {0, 0}, {1, 0}}, {"stretch-left", {0, 0}, {0, 1}},
    {"stretch-right", {1, 0}, {1, 1}},
};

template <class T>
T Parsed(std::string_view text) {
    T value{};
    ParseValue(text, value);
    return value;
}

/// A name of kAnchors, a point, or two corners.
Rect ParseAnchors(std::string_view text) {
    const auto named = std::ranges::find(kAnchors, text, &NamedBox::name);
    if (named != std::end(kAnchors)) return {named->min, named->max};
    if (Words(text).size() != 4) return {Parsed<Vec2>(text), Parsed<Vec2>(text)};
    const Vec4 corners = Parsed<Vec4>(text);
    return {{corners.x, corners.y}, {corners.z, corners.w}};
}

/// Two numbers leave z at `z`.
Vec3 ParsePoint(std::string_view text, float z) {
    return Words(text).size() == 2 ? Vec3(Parsed<Vec2>(text), z) : Parsed<Vec3>(text);
}

void SetAnchor(Object& object, std::string_view text) {
    const Rect anchors = ParseAnchors(text);
    object.SetAnchors(anchors.min, anchors.max);
}

void SetPos(Object& object, std::string_view text) {
    const Vec3 position = ParsePoint(text, 0);
    // The first call matters for z, since the second replaces x and y. The result is x and y
    // measured from the anchors, and z as given.
    object.SetLocalPosition(position);
    object.SetAnchoredPosition(position);
}

/// One number turns about z, as the interface does.
void SetRot(Object& object, std::string_view text) {
    object.SetLocalEuler(Words(text).size() == 1 ? Vec3(0, 0, Parsed<float>(text)) : Parsed<Vec3>(text));
}

/// Left, top, right and bottom. Only an axis that stretches has margins.
void SetMargin(Object& object, std::string_view text) {
    const Vec4 margin = Parsed<Vec4>(text);
    const Vec2 low(margin.x, margin.w), high(margin.z, margin.y);
    Vec2 size = object.SizeDelta(), position = object.AnchoredPosition();
    for (int axis = 0; axis < 2; ++axis) {
        if (object.AnchorMin()[axis] == object.AnchorMax()[axis]) continue;
        // Under full stretch in a parent 100 wide, margins of 10 and 20 give a size delta of -30,
        // so a width of 70. With a centred pivot the position is halfway between 10 and -20, which
        // is -5: the pivot lies at 45 and the edges at 10 and 80.
        size[axis] = -low[axis] - high[axis];
        position[axis] = glm::mix(low[axis], -high[axis], object.Pivot()[axis]);
    }
    object.SetSizeDelta(size);
    object.SetAnchoredPosition(position);
}

/// An axis that stretches takes its size from its margins, whatever size a style gave.
void SetSize(Object& object, std::string_view text) {
    // The comparison gives 1 for an axis whose anchors coincide and 0 for one that stretches, so
    // under "stretch-x" the text "300 40" becomes (0, 40).
    object.SetSizeDelta(Parsed<Vec2>(text) * Vec2(glm::equal(object.AnchorMin(), object.AnchorMax())));
}

// The order of the table below matters, whatever order the template uses. Anchors come first
// because size and margin test them, and the pivot precedes margin, which places by it. Margin
// follows size and pos because it overwrites both on axes that stretch.
struct ObjectAttribute {
    std::string_view name;
    void (*set)(Object&, std::string_view);
};

/// In the order in which they are applied.
constexpr ObjectAttribute kObjectAttributes[] = {
    {"anchor", SetAnchor},
    {"pivot", [](Object& object, std::string_view text) { object.SetPivot(ParseAnchors(text).Center()); }},
    {"size", SetSize},
    {"pos", SetPos},
    {"margin", SetMargin},
    {"rot", SetRot},
    {"scale", [](Object& object, std::string_view text) { object.SetLocalScale(ParsePoint(text, 1)); }},
    {"layer", [](Object& object, std::string_view text) { object.SetLayerOfTree(Parsed<int>(text)); }},
    {"active", [](Object& object, std::string_view text) { object.SetActive(Parsed<bool>(text)); }},
};

template <class Work>
void ReportErrors(const Attribute& attribute, Work work) {
    try {
        work();
    } catch (const std::exception& error) {
        Log::Error("{}: {}: {}", attribute.where, attribute.name, error.what());
    }
}

void ApplyObjectAttributes(const std::vector<Attribute>& attributes, Object& object) {
    for (const ObjectAttribute& known : kObjectAttributes) {
        const auto given = std::ranges::find(attributes, known.name, &Attribute::name);
        if (given != attributes.end()) ReportErrors(*given, [&] { known.set(object, given->value); });
    }
    for (const Attribute& attribute : attributes) {
        if (!IsObjectAttribute(attribute.name))
            Log::Error("{}: an object has no attribute \"{}\"", attribute.where, attribute.name);
    }
}

/// "#" is the object itself. A name is sought below it, then below each ancestor in turn, so that the nearest wins.
Object& Resolve(Object& from, std::string_view reference) {
    if (!reference.starts_with('#')) throw std::runtime_error("a reference starts with #");
    const std::string_view path = reference.substr(1);
    for (Object* scope = &from; scope; scope = scope->Parent()) {
        // Descendants are tried before the scope's own name. From a button in a panel, "#Title" is
        // sought below the button, then as the button, then below the panel, and so on up to the
        // root.
        if (Object* found = path.empty() ? scope : scope->Find(path)) return *found;
        if (scope->Name() == path) return *scope;
    }
    throw std::runtime_error(fmt::format("there is no \"{}\"", reference));
}

void Bind(const Fields::Field& field, Object& target) {
    if (!field.bind(target)) throw std::runtime_error(fmt::format("\"{}\" lacks the component needed", target.Name()));
}

void BindReferences(const Fields::Field& field, Object& from, std::string_view text) {
    if (!field.isList) return Bind(field, Resolve(from, text));
    for (const std::string_view reference : Words(text)) {
        if (!reference.ends_with("/*")) {
            Bind(field, Resolve(from, reference));
            continue;
        }
        for (Object* child : Resolve(from, reference.substr(0, reference.size() - 2)).Children()) Bind(field, *child);
    }
}

void BindByOwnName(const Fields::Field& field, Object& from) {
    Object* found = from.Find(field.name);
    if (!field.required) {
        if (found) field.bind(*found);
    } else if (found) {
        Bind(field, *found);
    } else {
        throw std::runtime_error("no reference is given, and no descendant has this name");
    }
}

void Connect(Event<>& signal, Object& from, std::string_view text) {
    const std::size_t open = text.find('(');
    const bool hasArgument = open != text.npos && text.ends_with(')');
    const std::string_view name = hasArgument ? text.substr(0, open) : text;
    // In "ChooseTab(2)" the bracket is at 9 and the length is 12, so one character from position
    // 10 is parsed, giving 2. Without brackets the whole text is the name and the argument is 0.
    const int argument = hasArgument ? Parsed<int>(text.substr(open + 1, text.size() - open - 2)) : 0;
    for (Object* scope = &from; scope; scope = scope->Parent()) {
        for (const auto& component : scope->Components()) {
            // The component is described afresh because an ancestor may lie outside this template
            // and have no entry in mMade. The description ends with this scope, so the lambda
            // copies the call.
            Fields fields;
            component->Describe(fields);
            if (const Fields::Field* action = fields.FindAction(name)) {
                return signal.Subscribe(component.get(), [call = action->call, argument] { call(argument); });
            }
        }
    }
    throw std::runtime_error(fmt::format("no component here or above has the action \"{}\"", name));
}

}  // namespace

bool IsObjectAttribute(std::string_view name) {
    return std::ranges::find(kObjectAttributes, name, &ObjectAttribute::name) != std::end(kObjectAttributes);
}

Object& Instantiation::Run(const std::shared_ptr<const Blueprint>& blueprint, Object* parent) {
    Instantiation instantiation(blueprint);
    Object& root = World::Current().CreateObject(blueprint->name, parent);
    instantiation.Build(*blueprint, root);
    for (const Made& made : instantiation.mMade) Link(made);
    for (const Made& made : instantiation.mMade) made.component.GetObject().Wake(made.component);
    return root;
}

void Instantiation::Build(const Blueprint& blueprint, Object& object) {
    // This pointer shares ownership of the whole template but points at one node of it, so Clone
    // can rebuild a nested object for as long as that object lives.
    object.mBlueprint = std::shared_ptr<const Blueprint>(mRoot, &blueprint);
    ApplyObjectAttributes(blueprint.attributes, object);
    for (const Blueprint::Part& part : blueprint.parts) BuildPart(part, object);

    // A child that is named like an object which a component made (a model's node) adds to that object.
    std::vector<Object*> targets;
    // The targets are looked up before any child is built. Otherwise the second of two children
    // named "Row" would find the first and merge into it instead of becoming an object of its own.
    targets.reserve(blueprint.children.size());
    for (const Blueprint& child : blueprint.children)
        targets.push_back(child.name.empty() ? nullptr : object.Find(child.name));
    for (std::size_t i = 0; i < targets.size(); ++i) {
        const Blueprint& child = blueprint.children[i];
        Build(child, targets[i] ? *targets[i] : object.AddChild(child.name));
    }
}

void Instantiation::BuildPart(const Blueprint::Part& part, Object& object) {
    const ComponentFactory factory = FindComponentFactory(part.type);
    if (!factory) return Log::Error("{}: there is no component \"{}\"", part.where, part.type);
    std::unique_ptr<Component> created = factory();
    Component* component = created.get();

    // Where a model has already put a component of this type, the template's values go to that one.
    const auto sameType = [component](const auto& other) { return typeid(*other) == typeid(*component); };
    // The new instance served to learn the exact type. If one is already attached, the new one is
    // dropped on return. This also covers a type listed twice on one object: both sets of values
    // go to one component.
    const auto existing = std::ranges::find_if(object.mComponents, sameType);
    const bool isNew = existing == object.mComponents.end();
    if (isNew) {
        object.Attach(std::move(created));
    } else {
        component = existing->get();
    }

    Made& made = mMade.emplace_back(Made{*component, part, {}});
    made.fields.Property<bool>("enabled", [component](bool enabled) { component->SetEnabled(enabled); });
    component->Describe(made.fields);
    for (const Attribute& attribute : part.attributes) {
        const Fields::Field* field = made.fields.Find(attribute.name);
        if (!field) Log::Error("{}: {} has no field \"{}\"", attribute.where, part.type, attribute.name);
        if (field && field->parse) ReportErrors(attribute, [&] { field->parse(attribute.value); });
    }
    // Assembly follows the values, so it can build from them, and precedes the object's template
    // children, which may add to what it made.
    if (isNew) ReportErrors({part.type, "", part.where}, [component] { component->Assemble(); });
}

// What happens to an attribute left out depends on its kind: a signal stays unconnected and a list
// gets no entries, while a single reference falls back on a descendant with the field's own name.
void Instantiation::Link(const Made& made) {
    Object& object = made.component.GetObject();
    for (const Fields::Field& field : made.fields.All()) {
        if (!field.bind && !field.signal) continue;
        const auto given = std::ranges::find(made.part.attributes, field.name, &Attribute::name);
        if (given != made.part.attributes.end()) {
            ReportErrors(*given, [&] {
                field.signal ? Connect(*field.signal, object, given->value)
                             : BindReferences(field, object, given->value);
            });
        } else if (field.bind && !field.isList) {
            ReportErrors({std::string(field.name), "", made.part.where}, [&] { BindByOwnName(field, object); });
        }
    }
}

}  // namespace wm
