// Root of the few library objects that need a class test; derived classes set
// m_nClassId in their constructors for instanceof.
#pragma once

#include <cstdint>

class Object {
  public:
    Object() : m_nClassId(0) {}
    virtual ~Object() {}
    // The object's address as an int.
    virtual int hashCode();
    // True only for this very object.
    virtual bool equals(Object* o) { return o == this; }

    bool instanceof (int id) const { return id == m_nClassId; }

  protected:
    int32_t m_nClassId;
};
