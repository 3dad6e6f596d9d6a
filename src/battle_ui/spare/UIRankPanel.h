#pragma once

#include "engine/scene/Singleton.h"

namespace wm {

class Label;
class TextInput;

/// Lets the player type a display name. No screen opens it.
class UIRankPanel : public Singleton<UIRankPanel> {
public:
    /// The template sets the texts, so neither has anything to do.
    void Init() {}
    void InitText() {}
    void ChangeName(std::string_view name);
    void ReflashRank();
    /// Goes straight back to the pool, so it must come straight from there.
    void CloseSelf();
    void Describe(Fields& fields) override;

private:
    void Start() override;

    Handle<TextInput> PlayerName;
    Handle<Label> NextRankText;
};

}  // namespace wm
