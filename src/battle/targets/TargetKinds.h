#pragma once

#include "battle/targets/TargetBase.h"

namespace wm {

/// A target that loses a hit point for every ring, and dies when none is left.
class MortalTarget : public TargetBase {
public:
    void HitTarget(int ring) override;

protected:
    MortalTarget(TargetType type, bool logsDeath) : TargetBase(type), mLogsDeath(logsDeath) {}

private:
    bool mLogsDeath;
};

class NormalTarget : public MortalTarget {
public:
    NormalTarget() : MortalTarget(TargetType::Normal, true) {}
};

class TargetBrokenItem : public MortalTarget {
public:
    TargetBrokenItem() : MortalTarget(TargetType::ForbiddenPierce, false) {}
};

class AnimalTarget : public MortalTarget {
public:
    AnimalTarget() : MortalTarget(TargetType::Animal, false) {}
};

/// Tells the zombie mode how near it has come.
class TargetZombie : public MortalTarget {
public:
    TargetZombie() : MortalTarget(TargetType::Zombie, true) {}

    void Init(const TargetData& data, lTargetAnimation* motion) override;
    void TargetDeath() override;
};

class TargetTerrorist : public MortalTarget {
public:
    TargetTerrorist() : MortalTarget(TargetType::Terrorist, true) {}

    void Init(const TargetData& data, lTargetAnimation* motion) override;
    void TargetDeath() override;
};

class TargetHostage : public MortalTarget {
public:
    TargetHostage() : MortalTarget(TargetType::Hostage, true) {}

    void TargetDeath() override;
};

/// Null for a type that has no kind.
TargetBase* AddTargetKind(Object& object, TargetType type);

}  // namespace wm
