/*
 * Turns XML templates into blueprints and makes objects from them. A file is read into a tree of
 * Elements that remember their source lines; an Expander then lays nested templates, styles and
 * own content over one Blueprint, later layers winning; Instantiation builds the objects from the
 * result. Styles come from the file itself or from the sheets that all files share. One budget,
 * passed by reference through every nested Expander, stops templates or styles that contain
 * themselves.
 */
#include "engine/scene/Templates.h"

#include <map>
#include <pugixml.hpp>

#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/scene/Component.h"
#include "engine/scene/Instantiation.h"

namespace wm {
namespace {

using Attribute = Blueprint::Attribute;
using Attributes = std::vector<Attribute>;

// The reader keeps one level more than the Expander accepts, so that an element nested too deeply
// still reaches Spend and is reported there.
constexpr int kMaxDepth = 48;
/// Bounds what styles that use each other can multiply into.
constexpr int kMaxElements = 50'000;

/// An XML element as it was written.
struct Element {
    // `where` is "file:line", ready to be put before an error message.
    std::string tag, where;
    Attributes attributes;
    std::vector<Element> children;
};

using Styles = std::map<std::string, Element, std::less<>>;

// The pointer leads into `attributes` and holds only until that vector changes.
const Attribute* FindAttribute(const Attributes& attributes, std::string_view name) {
    const auto found = std::ranges::find(attributes, name, &Attribute::name);
    return found == attributes.end() ? nullptr : &*found;
}

// A missing attribute and an empty one both give "". Use FindAttribute where the difference
// matters.
std::string ValueOf(const Attributes& attributes, std::string_view name) {
    const Attribute* found = FindAttribute(attributes, name);
    return found ? found->value : "";
}

/// Later attributes replace earlier ones of the same name.
void Overlay(Attributes& base, const Attributes& over) {
    // A replaced attribute moves to the end: a=1 b=2 overlaid with a=3 becomes b=2 a=3. If `over`
    // repeats a name, its last value stays.
    for (const Attribute& attribute : over) {
        std::erase_if(base, [&](const Attribute& old) { return old.name == attribute.name; });
        base.push_back(attribute);
    }
}

class XmlReader {
public:
    // Both views must outlive the reader; the Elements it returns hold copies.
    XmlReader(std::string_view text, std::string_view file) : mText(text), mFile(file) {}

    std::optional<Element> Read() {
        pugi::xml_document document;
        const pugi::xml_parse_result result = document.load_buffer(mText.data(), mText.size());
        if (result) return Convert(document.document_element(), 0);
        Log::Error("{}: {}", Where(result.offset), result.description());
        return std::nullopt;
    }

private:
    // Where is called for an element before its children are converted, which keeps the offsets in
    // rising order as Where needs. Attributes get the line of their element.
    Element Convert(pugi::xml_node node, int depth) {
        Element element{node.name(), Where(node.offset_debug())};
        for (const pugi::xml_attribute attribute : node.attributes()) {
            element.attributes.push_back({attribute.name(), attribute.value(), element.where});
        }
        for (const pugi::xml_node child : node.children()) {
            // Text and comments between elements are dropped here.
            if (child.type() == pugi::node_element && depth <= kMaxDepth)
                element.children.push_back(Convert(child, depth + 1));
        }
        return element;
    }

    /// Offsets only grow, so the lines are counted once.
    std::string Where(std::ptrdiff_t offset) {
        for (; mCounted < std::min(offset, std::ssize(mText)); ++mCounted) mLine += mText[mCounted] == '\n';
        return fmt::format("{}:{}", mFile, mLine);
    }

    std::string_view mText, mFile;
    std::ptrdiff_t mCounted = 0;
    int mLine = 1;
};

// A missing file and broken XML both give nullopt, but only the broken XML has been logged by the
// reader.
std::optional<Element> ReadElement(std::string_view path) {
    const std::string file = fmt::format("{}.xml", path);
    const std::optional<std::string> text = GetResources().Read(file);
    return text ? XmlReader(*text, file).Read() : std::nullopt;
}

// Looks at direct children only. The first style of a name is kept, and a later one is logged and
// ignored.
void CollectStyles(const Element& holder, Styles& styles) {
    for (const Element& child : holder.children) {
        if (child.tag != "Style") continue;
        const std::string name = ValueOf(child.attributes, "name");
        if (!styles.emplace(name, child).second) Log::Error("{}: there is already a style \"{}\"", child.where, name);
    }
}

// Read once per world, at the first style lookup, and unchanged after that, so pointers into the
// map stay good.
struct SharedStyles {
    SharedStyles() {
        for (const std::string& path : GetResources().List("Styles", ".xml")) {
            if (const std::optional<Element> sheet = ReadElement(path)) CollectStyles(*sheet, styles);
        }
    }

    Styles styles;
};

/// Fills in "{name}". An attribute that is only a parameter without a value is left out.
void Substitute(Element& element, const Attributes& arguments) {
    // With w empty, width="{w}" is removed, while text="" that was written empty stays, because
    // hadText is false for it.
    std::erase_if(element.attributes, [&](Attribute& attribute) {
        const bool hadText = !attribute.value.empty();
        for (const Attribute& argument : arguments) {
            const std::string mark = "{" + argument.name + "}";
            if (attribute.value.find(mark) == std::string::npos) continue;
            // Arguments are filled in one after another, so a "{b}" brought in by one argument is
            // still replaced if b comes later in the list.
            attribute.value = ReplaceAll(attribute.value, mark, argument.value);
            // Errors about the value then point at the line of the user who gave it. Defaults
            // carry no place and leave the style's own.
            if (!argument.where.empty()) attribute.where = argument.where;
        }
        return hadText && attribute.value.empty();
    });
    for (Element& child : element.children) Substitute(child, arguments);
}

/// Turns the elements of one file into a blueprint.
class Expander {
public:
    // Only the styles of this file's root are local. A nested template gets its own Expander and
    // so does not see them.
    Expander(const Element& root, int& budget) : mBudget(budget) { CollectStyles(root, mLocalStyles); }

    /// Lays an element over `object`: first the template that it nests, then its styles, then its own content.
    void Apply(const Element& element, Blueprint& object, int depth) {
        if (!Spend(element, depth)) return;
        // The nested root is applied to this same object, so what follows overrides the template's
        // name, attributes and parts.
        if (element.tag == "Template") Nest(element, object, depth);
        const Flat flat = Flatten(element, depth);
        if (const Attribute* name = FindAttribute(flat.attributes, "name")) object.name = name->value;

        // On a Node or Template everything belongs to the object. On a component element, the
        // object's attributes are split from those of the component.
        Attributes own, forComponent;
        for (const Attribute& attribute : flat.attributes) {
            if (attribute.name == "name" || (element.tag == "Template" && attribute.name == "src")) continue;
            (IsPlainNode(element) || IsObjectAttribute(attribute.name) ? own : forComponent).push_back(attribute);
        }
        Overlay(object.attributes, own);
        if (!IsPlainNode(element)) Overlay(PartOf(object, element).attributes, forComponent);
        for (const std::vector<Element>& layer : flat.layers) ApplyChildren(layer, object, depth);
    }

private:
    /// An element with its styles worked in. Each style's children, and then its own, are one layer.
    struct Flat {
        Attributes attributes;
        std::vector<std::vector<Element>> layers;
    };

    static bool IsPlainNode(const Element& element) { return element.tag == "Node" || element.tag == "Template"; }

    // An object has one part per type here: a second element with the same tag changes the
    // existing part instead of adding another.
    static Blueprint::Part& PartOf(Blueprint& object, const Element& element) {
        const auto found = std::ranges::find(object.parts, element.tag, &Blueprint::Part::type);
        return found != object.parts.end() ? *found
                                           : object.parts.emplace_back(Blueprint::Part{element.tag, element.where});
    }

    // Every element applied and every style visited costs one. The first refusal sets the budget
    // to -1, so all later calls are refused too, and the exchange then returns a negative number,
    // which keeps the error to one per blueprint.
    bool Spend(const Element& element, int depth) {
        if (depth <= kMaxDepth && --mBudget > 0) return true;
        if (std::exchange(mBudget, -1) >= 0)
            Log::Error("{}: nested too deeply; does it contain itself?", element.where);
        return false;
    }

    // The depth goes on counting through the nested file, so a template that nests itself ends at
    // kMaxDepth.
    void Nest(const Element& element, Blueprint& object, int depth) {
        const std::string path = ValueOf(element.attributes, "src");
        const std::optional<Element> nested = ReadElement(path);
        if (!nested) return Log::Error("{}: there is no template \"{}\"", element.where, path);
        Expander(*nested, mBudget).Apply(*nested, object, depth + 1);
    }

    // A local style hides a shared one of the same name.
    const Element* FindStyle(std::string_view name) const {
        for (const Styles* styles : {&mLocalStyles, &std::as_const(Shared<SharedStyles>().styles)}) {
            if (const auto found = styles->find(name); found != styles->end()) return &found->second;
        }
        return nullptr;
    }

    // Styles apply in the order of "use" and the element's own attributes come last: with use="a
    // b", size=1 in a and size=2 in b, the size is 2 unless the element gives its own.
    Flat Flatten(const Element& element, int depth) {
        Attributes own = element.attributes;
        std::erase_if(own, [](const Attribute& attribute) { return attribute.name == "use"; });
        Flat flat;
        const std::string uses = ValueOf(element.attributes, "use");
        for (const std::string_view name : Words(uses)) {
            if (const Element* style = FindStyle(name)) {
                // `own` shrinks with each style, as Use takes out what it consumed as parameters.
                Use(*style, element, own, flat, depth + 1);
            } else {
                Log::Error("{}: there is no style \"{}\"", element.where, name);
            }
        }
        Overlay(flat.attributes, own);
        flat.layers.push_back(element.children);
        return flat;
    }

    /// Adds a style to `flat`, taking its parameters out of the user's own attributes.
    void Use(Element style, const Element& user, Attributes& own, Flat& flat, int depth) {
        // The style is a copy, since the steps below rewrite it for this one use.
        if (!Spend(style, depth)) return;
        Attributes arguments;
        const std::string parameters = ValueOf(style.attributes, "params");
        for (const std::string_view name : Words(parameters)) {
            // Looked up in the user's full attributes, not in `own`, so two styles that share a
            // parameter name both receive the value. For params="w" w="10" width="{w}", a user's
            // w="20" gives width 20, and no w gives the default 10.
            const Attribute* given = FindAttribute(user.attributes, name);
            arguments.push_back(given ? *given : Attribute{std::string(name), ValueOf(style.attributes, name), ""});
        }
        const auto isParameter = [&](const Attribute& attribute) {
            return FindAttribute(arguments, attribute.name) != nullptr;
        };
        // Parameters must not end up on the object or component as attributes; the style's
        // defaults go for the same reason. The style's "use" stays, for Flatten to read.
        std::erase_if(own, isParameter);
        std::erase_if(style.attributes, [&](const Attribute& attribute) {
            return attribute.name == "name" || attribute.name == "params" || isParameter(attribute);
        });
        // Comes before the style's own "use" is read, so a parameter can also choose the base
        // style.
        Substitute(style, arguments);

        // What the user gives reaches the parameters of the style's own styles too.
        const Attributes inherited = Inherited(style, own, depth);
        Overlay(style.attributes, inherited);
        // Now that the style carries them, they would otherwise be laid over the object a second
        // time as plain attributes.
        std::erase_if(own, [&](const Attribute& attribute) { return FindAttribute(inherited, attribute.name); });

        Flat inner = Flatten(style, depth);
        Overlay(flat.attributes, inner.attributes);
        std::ranges::move(inner.layers, std::back_inserter(flat.layers));
    }

    /// Those of `given` that are parameters of a style which `style` builds on.
    Attributes Inherited(const Element& style, const Attributes& given, int depth) {
        Attributes inherited;
        const std::string uses = ValueOf(style.attributes, "use");
        for (const std::string_view baseName : Words(uses)) {
            const Element* base = FindStyle(baseName);
            // Styles that build on each other in a circle run out of depth or budget here.
            if (!base || !Spend(*base, depth)) continue;
            const std::string parameters = ValueOf(base->attributes, "params");
            for (const std::string_view name : Words(parameters)) {
                if (const Attribute* attribute = FindAttribute(given, name)) inherited.push_back(*attribute);
            }
            Overlay(inherited, Inherited(*base, given, depth + 1));
        }
        return inherited;
    }

    void ApplyChildren(const std::vector<Element>& layer, Blueprint& object, int depth) {
        // A name that an earlier layer gave is the same object; within one layer, names may repeat.
        const auto earlier = std::ssize(object.children);
        for (const Element& element : layer) {
            // Only styles directly under the root were collected; those elsewhere are skipped
            // without effect.
            if (element.tag == "Style") continue;
            const Attribute* name = FindAttribute(element.attributes, "name");
            // A component element without a name describes the object it is in; with a name it
            // becomes a child object.
            if (!name && !IsPlainNode(element)) {
                Apply(element, object, depth + 1);
                continue;
            }
            // Fetched anew for each element, since adding a child can invalidate iterators.
            const auto first = object.children.begin();
            // Without a name the search counts as failed, so an unnamed node is always a new
            // child. If a template has a child "title", a "title" in the user's layer changes that
            // child.
            const auto same =
                name ? std::ranges::find(first, first + earlier, name->value, &Blueprint::name) : first + earlier;
            Apply(element, same != first + earlier ? *same : object.children.emplace_back(), depth + 1);
        }
    }

    Styles mLocalStyles;
    int& mBudget;
};

std::shared_ptr<const Blueprint> Compile(const std::optional<Element>& root, std::string_view path) {
    if (!root) return nullptr;
    auto blueprint = std::make_shared<Blueprint>();
    int budget = kMaxElements;
    Expander(*root, budget).Apply(*root, *blueprint, 0);
    // "Prefabs/UI/pkLoading" names the object "pkLoading"; without a slash, rfind gives npos and
    // npos + 1 is 0, so the whole path is used. This also replaces a name taken from a nested
    // template.
    if (!FindAttribute(root->attributes, "name")) blueprint->name = path.substr(path.rfind('/') + 1);
    return blueprint;
}

}  // namespace

Object* Instantiate(std::string_view path, Object* parent) {
    // The blueprint is cached by path, whereas InstantiateText compiles its text on every call.
    const auto blueprint =
        GetResources().Cached<const Blueprint>(path, [path] { return Compile(ReadElement(path), path); });
    return blueprint ? &Instantiation::Run(blueprint, parent) : nullptr;
}

Object* InstantiateText(std::string_view xml, Object* parent, std::string_view name) {
    const auto blueprint = Compile(XmlReader(xml, name).Read(), name);
    return blueprint ? &Instantiation::Run(blueprint, parent) : nullptr;
}

// Tells only that the file is there, not that it can be parsed.
bool TemplateExists(std::string_view path) {
    return GetResources().Locate(fmt::format("{}.xml", path)).has_value();
}

}  // namespace wm
