/*
 * Reads clips and transitions from XML into an AnimationSet and samples its tracks. Tracks that
 * name the same path and field share one channel, so a moved value has the same index in each
 * clip. While reading, the offset of the present element is kept; a mistake thrown further down is
 * caught in one place and thrown again with its file and line.
 */
#include "engine/anim/AnimationSet.h"

#include <fmt/core.h>

#include <pugixml.hpp>
#include <stdexcept>

#include "engine/core/Text.h"
#include "engine/scene/Fields.h"
#include "engine/scene/World.h"

namespace wm {
namespace {

using Names = std::initializer_list<std::string_view>;

template <class T>
T Parsed(std::string_view text) {
    T value{};
    ParseValue(text, value);
    return value;
}

// Only a missing attribute gives `absent`; one that is present but empty still goes to the parser.
template <class T>
T Optional(pugi::xml_node node, const char* name, T absent) {
    const pugi::xml_attribute attribute = node.attribute(name);
    return attribute ? Parsed<T>(attribute.value()) : absent;
}

std::string Required(pugi::xml_node node, const char* name) {
    if (!node.attribute(name)) throw std::runtime_error(fmt::format("{} needs \"{}\"", node.name(), name));
    return node.attribute(name).value();
}

// "Step" is not an Ease: it becomes the empty value, at which Sample jumps instead of blending.
std::optional<Ease> ReadEase(std::string_view name) {
    return name == "Step" ? std::nullopt : std::optional(Parsed<Ease>(name));
}

/// The same short forms as in a template: one number turns about z, and two leave z alone.
Vec4 ReadValue(std::span<const std::string_view> words, std::string_view field) {
    if (words.empty() || std::ssize(words) > Vec4::length()) throw std::runtime_error("a key has one to four numbers");
    if (words[0].starts_with('#')) return Parsed<Color>(words[0]).ToVec4();
    if (const std::optional<bool> flag = ParseBool(words[0])) return Vec4(*flag);
    // A lone number fills all parts, so a scale of "2" grows each axis alike; for "rot" it goes to
    // one axis only.
    if (words.size() == 1) return Parsed<float>(words[0]) * (field == "rot" ? Vec4(kForward, 0) : Vec4(1));

    // Parts that are not given stay neutral: "2 3" becomes 2, 3, 1, 1 for a scale and 2, 3, 0, 0
    // for a position.
    Vec4 value(field == "scale" ? 1 : 0);
    for (int i = 0; i < std::ssize(words); ++i) value[i] = Parsed<float>(words[i]);
    return value;
}

/// "time: value [ease]; ..."
std::vector<AnimationSet::Key> ReadKeys(std::string_view text, std::string_view field, std::optional<Ease> usual) {
    std::vector<AnimationSet::Key> keys;
    for (const std::string_view entry : Split(text, ';')) {
        // Lets the text end with a semicolon.
        if (Trim(entry).empty()) continue;
        const auto halves = Split(entry, ':');
        if (halves.size() != 2) throw std::runtime_error(fmt::format("\"{}\" is not \"time: value\"", Trim(entry)));

        AnimationSet::Key key{.time = Parsed<float>(halves[0]), .ease = usual};
        auto words = Words(halves[1]);
        // A capital tells an ease name from a number or a colour. The size is tested first,
        // because the list may be empty and a value must stand before the ease.
        if (words.size() > 1 && std::isupper(static_cast<unsigned char>(words.back()[0]))) {
            key.ease = ReadEase(words.back());
            words.pop_back();
        }
        key.value = ReadValue(words, field);
        // A flag has no values in between, so it jumps even if the key or the track names an ease.
        // ReadValue has already thrown if there were no words.
        if (ParseBool(words[0])) key.ease.reset();
        // Equal times are allowed and make a jump: with "0: 0; 1: 5; 1: 8" the value nears 5 just
        // before time 1 and is 8 from then on.
        if (!keys.empty() && key.time < keys.back().time) throw std::runtime_error("keys must be in order of time");
        keys.push_back(key);
    }
    // Sample and ReadClip both use a track's keys without asking whether there are any.
    if (keys.empty()) throw std::runtime_error("a track needs a key");
    return keys;
}

// Keeps only views of the text and the file name, so both must outlive it. Read moves the set out,
// which makes a reader good for one use.
class Reader {
public:
    Reader(std::string_view xml, std::string_view file) : mXml(xml), mFile(file) {}

    AnimationSet Read() {
        try {
            ReadDocument();
        } catch (const std::exception& error) {
            throw std::runtime_error(fmt::format("{}: {}", Where(), error.what()));
        }
        return std::move(mSet);
    }

private:
    void ReadDocument() {
        pugi::xml_document document;
        const pugi::xml_parse_result result = document.load_buffer(mXml.data(), mXml.size());
        // Stored before the check, so that a syntax error is reported where the parser stopped.
        mOffset = result.offset;
        if (!result) throw std::runtime_error(result.description());

        const pugi::xml_node root = document.document_element();
        Enter(root, "Animations", {});
        // Clips come first wherever they stand in the file, because a transition stores clip
        // indices and ClipIndex throws for a name not yet read.
        for (const pugi::xml_node node : root.children("Clip")) ReadClip(node);
        for (const pugi::xml_node node : root.children()) {
            // Whatever is not a clip must be a transition: Enter turns down other names.
            if (std::string_view(node.name()) != "Clip") ReadTransition(node);
        }
        if (mSet.clips.empty()) throw std::runtime_error("there is no clip");
    }

    // Moves the error position to this element before checking it. An attribute outside the list
    // is a mistake, so a misspelt one is reported instead of silently taking its default.
    void Enter(pugi::xml_node node, std::string_view tag, Names attributes) {
        mOffset = node.offset_debug();
        if (node.name() != tag) throw std::runtime_error(fmt::format("\"{}\" does not belong here", node.name()));
        for (const pugi::xml_attribute attribute : node.attributes()) {
            if (std::ranges::find(attributes, attribute.name()) == attributes.end()) {
                throw std::runtime_error(fmt::format("{} has no attribute \"{}\"", tag, attribute.name()));
            }
        }
    }

    void ReadClip(pugi::xml_node node) {
        Enter(node, "Clip", {"name", "length", "speed", "loop"});
        AnimationSet::Clip clip{Required(node, "name"), Optional(node, "length", 0.f), Optional(node, "speed", 1.f),
                                Optional(node, "loop", false)};
        for (const pugi::xml_node child : node.children()) {
            if (std::string_view(child.name()) == "Event") {
                Enter(child, "Event", {"time", "name"});
                clip.events.push_back({Parsed<float>(Required(child, "time")), Required(child, "name")});
                // Events and keys can only lengthen a clip: with length 1 and an event at 1.5 it
                // lasts 1.5, while a length of 2 stays and holds the last pose.
                clip.length = std::max(clip.length, clip.events.back().time);
            } else {
                clip.tracks.push_back(ReadTrack(child));
                clip.length = std::max(clip.length, clip.tracks.back().keys.back().time);
            }
        }
        // Stable, so that events at the same time are raised in the order of the file.
        std::ranges::stable_sort(clip.events, {}, &AnimationSet::Cue::time);
        mSet.clips.push_back(std::move(clip));
    }

    AnimationSet::Track ReadTrack(pugi::xml_node node) {
        Enter(node, "Track", {"path", "field", "keys", "ease", "relative"});
        const std::string field = Required(node, "field");
        // A missing path reads as empty, which stands for the animator's own object. The track's
        // ease serves the keys that name none.
        return {ChannelOf(node.attribute("path").value(), field),
                ReadKeys(Required(node, "keys"), field, ReadEase(node.attribute("ease").as_string("Linear"))),
                Optional(node, "relative", false)};
    }

    // Gives the index of the channel, adding it at its first mention. Both path and field must
    // match: the "pos" and "rot" of one object are two channels.
    std::size_t ChannelOf(std::string_view path, std::string_view field) {
        for (std::size_t i = 0; i < mSet.channels.size(); ++i) {
            if (mSet.channels[i].path == path && mSet.channels[i].field == field) return i;
        }
        mSet.channels.push_back({std::string(path), std::string(field), Where()});
        return mSet.channels.size() - 1;
    }

    void ReadTransition(pugi::xml_node node) {
        Enter(node, "Transition", {"from", "to", "when", "trigger", "atEnd", "fade"});
        AnimationSet::Transition transition{.to = mSet.ClipIndex(Required(node, "to")),
                                            .trigger = node.attribute("trigger").value(),
                                            .atEnd = Optional(node, "atEnd", false),
                                            .fade = Optional(node, "fade", 0.f)};
        // Several names may be given, parted by spaces; without the attribute the list stays
        // empty, which means any clip.
        for (const auto name : Words(node.attribute("from").value())) transition.from.push_back(mSet.ClipIndex(name));
        if (const pugi::xml_attribute when = node.attribute("when")) {
            const auto sides = Split(when.value(), '=');
            if (sides.size() != 2) throw std::runtime_error("\"when\" reads \"Parameter=number\"");
            transition.parameter = Trim(sides[0]);
            transition.value = Parsed<int>(sides[1]);
        }
        // With no condition at all, the transition would be taken as soon as its clip was entered.
        // Where several are given, Animator asks for all of them.
        if (transition.parameter.empty() && transition.trigger.empty() && !transition.atEnd) {
            throw std::runtime_error("a transition needs \"when\", \"trigger\" or \"atEnd\"");
        }
        mSet.transitions.push_back(std::move(transition));
    }

    std::string Where() const {
        return fmt::format("{}:{}", mFile, 1 + std::ranges::count(mXml.substr(0, mOffset), '\n'));
    }

    std::string_view mXml, mFile;
    std::ptrdiff_t mOffset = 0;
    AnimationSet mSet;
};

}  // namespace

// Needs keys in order of time. Before the first key its value holds, after the last key that
// one's. In between, the ease of the key ahead shapes the way: linear keys of 0 at time 0 and 10
// at time 2 give 2.5 at 0.5.
Vec4 AnimationSet::Track::Sample(float time) const {
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin()) return next->value;
    const Key& last = *std::prev(next);
    if (next == keys.end() || !next->ease) return last.value;
    // The divisor is above zero, since upper_bound puts `time` at or after `last` and strictly
    // before `next`.
    return glm::mix(last.value, next->value, Evaluate(*next->ease, (time - last.time) / (next->time - last.time)));
}

std::shared_ptr<const AnimationSet> AnimationSet::Load(std::string_view path) {
    return GetResources().Cached<const AnimationSet>(path, [path] {
        const std::string file = fmt::format("{}.xml", path);
        const std::optional<std::string> xml = GetResources().Read(file);
        if (!xml) throw std::runtime_error(fmt::format("there is no \"{}\"", file));
        return Parse(*xml, file);
    });
}

std::shared_ptr<const AnimationSet> AnimationSet::Parse(std::string_view xml, std::string_view file) {
    return std::make_shared<const AnimationSet>(Reader(xml, file).Read());
}

std::size_t AnimationSet::ClipIndex(std::string_view name) const {
    const auto found = std::ranges::find(clips, name, &Clip::name);
    if (found == clips.end()) throw std::runtime_error(fmt::format("there is no clip \"{}\"", name));
    return static_cast<std::size_t>(found - clips.begin());
}

}  // namespace wm
