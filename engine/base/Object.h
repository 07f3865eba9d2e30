// Reference-counted base of every engine object. A new object holds one
// reference; release() deletes it when the last one goes.
#pragma once

namespace engine {

class Object {
  public:
    Object();
    virtual ~Object();

    // Adds one reference.
    void retain();
    // Drops one reference and deletes the object at zero. Deliberately not
    // virtual: a subclass may declare its own release() that does extra work,
    // but pools, containers and engine owners always call this one.
    void release();
    // Queues one release in the calling thread's current pool; returns this.
    Object* autorelease();

    unsigned int retainCount() const { return m_uReference; }
    bool isSingleReference() const { return m_uReference == 1; }

    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

  private:
    unsigned int m_uReference;
};

}  // namespace engine

#include "engine/base/AutoreleasePool.h"
