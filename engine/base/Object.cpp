/*
 * Counts references from one and deletes the object when release() reaches zero; autorelease()
 * leaves one release to the current pool. The count is a plain integer, so threads must not change
 * it at the same time.
 */
#include "engine/base/Object.h"

#include "engine/base/Assert.h"

namespace engine {

Object::Object() : m_uReference(1) {}

Object::~Object() {}

void Object::retain() {
    ENGINE_ASSERT(m_uReference > 0);
    ++m_uReference;
}

void Object::release() {
    if (!ENGINE_ASSERT(m_uReference > 0)) {
        return;
    }
    --m_uReference;
    if (m_uReference == 0) {
        delete this;
    }
}

Object* Object::autorelease() {
    PoolManager::currentPool().addObject(this);
    return this;
}

}  // namespace engine
