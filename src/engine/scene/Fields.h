#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/scene/Object.h"

namespace wm {

/// Reading a template's attribute texts; each throws on a bad one. Vectors and lists are separated by spaces, one
/// number fills a whole vector, and colours are "#RRGGBB" or "#RRGGBBAA".
void ParseValue(std::string_view text, bool& value);
void ParseValue(std::string_view text, int& value);
void ParseValue(std::string_view text, float& value);
void ParseValue(std::string_view text, std::string& value);
void ParseValue(std::string_view text, Vec2& value);
void ParseValue(std::string_view text, Vec3& value);
void ParseValue(std::string_view text, Vec4& value);
void ParseValue(std::string_view text, Color& value);
void ParseValue(std::string_view text, std::vector<int>& value);
void ParseValue(std::string_view text, std::vector<float>& value);
void ParseValue(std::string_view text, std::vector<std::string>& value);
void ParseValue(std::string_view text, std::vector<Color>& value);

/// A component's declaration of what a template may set, refer to and call. Names must be literals.
class Fields {
public:
    struct Field {
        std::string_view name;
        /// A value: takes the attribute's text.
        std::function<void(std::string_view)> parse;
        /// A value made of numbers, for keyframe animation.
        std::function<void(Vec4)> animate;
        /// A reference: takes each object named, and says whether it carries what the field needs.
        std::function<bool(Object&)> bind;
        bool required = false, isList = false;
        /// An action that a signal can name.
        std::function<void(int)> call;
        Event<>* signal = nullptr;
    };

    template <class T>
    Fields& Value(std::string_view name, T& member) {
        return Property<T>(name, [&member](T value) { member = std::move(value); });
    }

    /// A value that goes through a setter.
    template <class T, class Set>
    Fields& Property(std::string_view name, Set set) {
        Field& field = Add(name);
        field.parse = [set](std::string_view text) {
            T value{};
            ParseValue(text, value);
            set(std::move(value));
        };
        if constexpr (std::is_arithmetic_v<T>) {
            field.animate = [set](Vec4 value) { set(static_cast<T>(value.x)); };
        } else if constexpr (std::same_as<T, Color>) {
            field.animate = [set](Vec4 value) { set(Color::FromVec4(value)); };
        } else if constexpr (std::same_as<T, Vec2> || std::same_as<T, Vec3> || std::same_as<T, Vec4>) {
            field.animate = [set](Vec4 value) { set(T(value)); };
        }
        return *this;
    }

    /// An enumeration numbered from 0, written as one of `words`.
    template <class E>
    Fields& Enum(std::string_view name, E& member, std::initializer_list<std::string_view> words) {
        return Choice(name, words, [&member](int index) { member = static_cast<E>(index); });
    }
    Fields& Choice(std::string_view name, std::initializer_list<std::string_view> words, std::function<void(int)> set);

    /// A value with a form of its own. `parse` throws on a bad text, which is reported with file and line.
    Fields& Custom(std::string_view name, std::function<void(std::string_view)> parse);

    /// A reference to an object or to a component on it: name="#Ok/Label". When the template leaves the attribute
    /// out, the descendant with the field's own name serves.
    template <class T>
    Fields& Ref(std::string_view name, Handle<T>& member) {
        OptionalRef(name, member);
        mFields.back().required = true;
        return *this;
    }
    /// As Ref, but it may stay empty.
    template <class T>
    Fields& OptionalRef(std::string_view name, Handle<T>& member) {
        Add(name).bind = [&member](Object& object) { return (member = Pick<T>(object)) != nullptr; };
        return *this;
    }
    /// A list of references: name="#A #B", or "#Row/*" for all of Row's children.
    template <class T>
    Fields& Ref(std::string_view name, std::vector<Handle<T>>& members) {
        Field& field = Add(name);
        field.bind = [&members](Object& object) { return members.emplace_back(Pick<T>(object)) != nullptr; };
        field.isList = true;
        return *this;
    }

    /// Something that a signal on this object or below it can name: click="Close", or click="ChooseTab(2)".
    Fields& Action(std::string_view name, std::function<void()> action);
    Fields& Action(std::string_view name, std::function<void(int)> action);
    /// An event that the template connects to the nearest action of the given name, here or in an ancestor.
    Fields& Signal(std::string_view name, Event<>& event);

    const std::vector<Field>& All() const { return mFields; }
    /// The value, reference or signal of that name.
    const Field* Find(std::string_view name) const;
    const Field* FindAction(std::string_view name) const;

private:
    template <class T>
    static T* Pick(Object& object) {
        if constexpr (std::same_as<T, Object>) {
            return &object;
        } else {
            return object.Get<T>();
        }
    }

    Field& Add(std::string_view name);

    std::vector<Field> mFields;
};

}  // namespace wm
