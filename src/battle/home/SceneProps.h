#pragma once

#include <string_view>

#include "engine/scene/Component.h"

namespace wm {

/// An animal of the home scene that calls whenever its object is shown while the home page is in front.
class AnimalCall : public Component {
protected:
    /// The first showings come while the scene is being built.
    AnimalCall(std::string_view sound, int silentShowings) : mSound(sound), mSilentShowings(silentShowings) {}

private:
    void OnEnable() override;

    std::string_view mSound;
    int mSilentShowings;
};

/// The dog's laugh.
class GouHa : public AnimalCall {
public:
    GouHa() : AnimalCall("pkaudio_seDoghahah", 2) {}
};

/// The dog's bark.
class GouWo : public AnimalCall {
public:
    GouWo() : AnimalCall("pkaudio_seDogWo", 2) {}
};

/// The eagle's cry.
class YingWo : public AnimalCall {
public:
    YingWo() : AnimalCall("pkaudio_seEagleBark", 0) {}
};

/// Takes a size of its own.
class Tree : public Component {
    void Start() override;
};

/// How the track editor's runner follows a line.
class TrueTrack : public Component {
public:
    void Describe(Fields& fields) override { fields.Value("TrackSpeed", TrackSpeed).Value("TrackGoBack", TrackGoBack); }

    float TrackSpeed = 0;
    bool TrackGoBack = false;
};

/// A mark for templates; it does nothing.
class GravityController : public Component {};

}  // namespace wm
