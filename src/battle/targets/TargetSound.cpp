/*
 * Picks a random sound from the list for the given event and plays it if the pool knows it, or
 * logs an error otherwise.
 */
#include "battle/targets/TargetSound.h"

#include "engine/core/Log.h"
#include "frame/audio/AudioManager.h"
#include "frame/pool/PoolManager.h"

namespace wm {

WINDMARK_COMPONENT(TargetSound);

void TargetSound::PlaySound(ETargetSoundType type) {
    const std::vector<std::string>& sounds = type == ETargetSoundType::Hit ? mHitSound : mDeathSound;
    // A target with no sounds listed stays silent, without an error.
    if (sounds.empty()) return;
    // The upper bound is exclusive, so the index stays inside the list.
    const std::string& sound = sounds[GetRandom().Int(0, static_cast<int>(sounds.size()))];
    if (PoolManager::HasPrefab(sound, PrefabType::Sound)) return AudioManager::Instance()->PlaySound(sound);
    Log::Error("音效错误，目标体名称：{}，音效类型{}， 音效名称{}, {}", GetObject().Name(), static_cast<int>(type),
               sound, "there is no such sound");
}

}  // namespace wm
