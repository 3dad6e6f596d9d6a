/*
 * Reports the objects that a moving box meets between one sweep and the next. Sweep takes the move
 * since the last centre, gathers the contacts in order of entry, then raises Entered for the
 * objects it was not already touching. Handlers may change the scene, so contacts are held by
 * handle and checked again before each report.
 */
#include "engine/physics/TriggerBox.h"

namespace wm {
namespace {

template <class T>
bool Holds(const std::vector<Handle<T>>& list, const T* item) {
    return std::ranges::find(list, item, &Handle<T>::Get) != list.end();
}

}  // namespace

WINDMARK_COMPONENT(TriggerBox);

void TriggerBox::Describe(Fields& fields) {
    DescribeLayers(fields.Value("center", Center).Value("extent", Size), Layers);
}

void TriggerBox::OnEnable() {
    // Without these two resets, a trigger switched on again would sweep across the gap and stay
    // quiet about what it touched before.
    Warp();
    mTouching.clear();
    auto& triggers = Shared<Physics>().mTriggers;
    if (!Holds(triggers, this)) triggers.emplace_back(this);
}

void TriggerBox::Sweep() {
    FindContacts(TakeMove());
    mTouchedBefore.swap(mTouching);
    mTouching.clear();

    for (const Contact& contact : mContacts) {
        // An earlier report may have changed either side.
        if (!IsRunning() || !mLastCenter) return;
        if (!contact.collider || !Meets(*contact.collider)) continue;

        Object& object = contact.collider->GetObject();
        if (contact.span.exit >= 1 && !Holds(mTouching, &object)) mTouching.emplace_back(object);
        if (Holds(mTouchedBefore, &object)) continue;
        // Also prevents a second report when one object has several colliders in this sweep.
        mTouchedBefore.emplace_back(object);
        Entered(object);
    }
}

SweptBox TriggerBox::TakeMove() {
    const Vec3 center = GetObject().ToWorld(Center);
    // After a warp there is no last centre, so the start equals the end and the travel is zero.
    const Vec3 start = std::exchange(mLastCenter, center).value_or(center);
    glm::mat3 halfAxes(GetObject().WorldMatrix());
    for (int i = 0; i < 3; ++i) halfAxes[i] *= Size[i] / 2;
    return {start, center - start, halfAxes};
}

void TriggerBox::FindContacts(const SweptBox& box) {
    mContacts.clear();
    for (Collider* collider : Shared<Physics>().Colliders()) {
        const auto geometry = Meets(*collider) ? collider->Geometry() : nullptr;
        if (!geometry) continue;
        std::optional<ContactSpan> span = geometry->Sweep(collider->Pose(), box);
        // A box whose centre ends inside the collider counts as touching at the end, even where
        // the geometry's sweep found nothing; enter is then 0.
        if (collider->Contains(box.start + box.travel)) span = ContactSpan{span ? span->enter : 0, 1};
        if (!span) continue;
        const auto enter = [](const Contact& contact) { return contact.span.enter; };
        mContacts.insert(std::ranges::upper_bound(mContacts, span->enter, {}, enter), {collider, *span});
    }
}

bool TriggerBox::Meets(const Collider& collider) const {
    return collider.IsRunning() && collider.GetObject().IsInMask(Layers) && !collider.GetObject().IsWithin(GetObject());
}

}  // namespace wm
