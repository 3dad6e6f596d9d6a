#pragma once

#include <memory>
#include <string>

#include "engine/anim/Ease.h"

namespace wm {

/// The keyframe clips of one kind of object and the transitions between them; docs/animation.md has the format.
struct AnimationSet {
    /// One animated value of one object.
    struct Channel {
        std::string path, field;
        /// The file and line that first named it.
        std::string where;
    };

    struct Key {
        float time = 0;
        Vec4 value;
        /// How the value arrives from the key before; without an ease it jumps.
        std::optional<Ease> ease;
    };

    struct Track {
        std::size_t channel = 0;
        std::vector<Key> keys;
        bool relative = false;

        Vec4 Sample(float time) const;
    };

    struct Cue {
        float time = 0;
        std::string name;
    };

    struct Clip {
        std::string name;
        float length = 0;
        float speed = 1;
        bool loop = false;
        std::vector<Track> tracks;
        /// In order of time.
        std::vector<Cue> events;
    };

    struct Transition {
        /// Empty for a transition from any clip.
        std::vector<std::size_t> from;
        std::size_t to = 0;
        std::string parameter;
        int value = 0;
        std::string trigger;
        bool atEnd = false;
        float fade = 0;
    };

    /// By resource path without ".xml": "Animations/Bow". Both throw at a mistake, naming its file and line.
    static std::shared_ptr<const AnimationSet> Load(std::string_view path);
    static std::shared_ptr<const AnimationSet> Parse(std::string_view xml, std::string_view file = "inline");

    /// Throws when there is none of that name.
    std::size_t ClipIndex(std::string_view name) const;

    std::vector<Channel> channels;
    /// The first one plays at the start.
    std::vector<Clip> clips;
    std::vector<Transition> transitions;
};

}  // namespace wm
