/*
 * Counts the links to an object's life record; the object holds one itself, so the record outlasts
 * it while handles remain.
 */
#include "engine/core/Handle.h"

#include <stdexcept>

#include "engine/core/Text.h"

namespace wm {

Tracked::~Tracked() {
    Expire();
    WeakLink::Release(mLife);
}

void WeakLink::Release(Tracked::Life* life) {
    if (--life->links == 0) delete life;
}

void WeakLink::ThrowEmpty(const char* mangledType) {
    throw std::logic_error("used an empty handle: " + Demangle(mangledType));
}

}  // namespace wm
