#pragma once

#include "engine/scene/Component.h"

namespace wm {

class AudioSource;

enum class ESoundType { Clip, BG };

/// On every sound template: it plays when the pool hands it out, and goes back when it has finished.
class LSoundClip : public Component {
public:
    void Init(ESoundType type, bool isLoop, float volume);
    void PlaySound();
    void StopSound();
    void Describe(Fields& fields) override;

private:
    void Awake() override;
    void Update() override;

    std::string mAudioClip;
    Handle<AudioSource> mAudio;
};

}  // namespace wm
