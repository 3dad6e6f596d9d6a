/*
 * Plays an animal's call when its object is shown, and gives a tree a random size.
 */
#include "battle/home/SceneProps.h"

#include "battle/home/HomePageManager.h"
#include "frame/audio/AudioManager.h"

namespace wm {

WINDMARK_COMPONENT(GouHa);
WINDMARK_COMPONENT(GouWo);
WINDMARK_COMPONENT(YingWo);
WINDMARK_COMPONENT(Tree);
WINDMARK_COMPONENT(TrueTrack);
WINDMARK_COMPONENT(GravityController);

void AnimalCall::OnEnable() {
    // A count of 2 swallows two showings, so the third is the first that may sound.
    if (mSilentShowings > 0) {
        --mSilentShowings;
    } else if (HomePageManager::isActive() && AudioManager::Instance()) {
        AudioManager::Instance()->PlaySound(mSound);
    }
}

void Tree::Start() {
    constexpr float kSmallest = 4, kLargest = 6.5f;
    GetObject().SetLocalScale(GetRandom().Float(kSmallest, kLargest));
}

}  // namespace wm
