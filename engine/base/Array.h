// An ordered list of engine objects. It retains what it holds and releases
// each object once when it leaves; null is refused. Usable as a value member.
#pragma once

#include <string>
#include <vector>

#include "engine/base/Object.h"

namespace engine {

class Array : public Object {
  public:
    static Array* create();
    // The capacity is a hint only.
    static Array* createWithCapacity(unsigned int capacity);
    // A new array holding (and retaining) each object of other, in order.
    static Array* createWithArray(const Array* other);
    // Reads a plist whose root is an array; null when missing or malformed.
    static Array* createWithContentsOfFile(const std::string& fileName);

    Array() = default;
    ~Array() override;

    void addObject(Object* object);
    // 0 <= index <= count; index == count appends.
    void insertObject(Object* object, unsigned int index);
    // Removes the first occurrence (by identity).
    void removeObject(Object* object);
    void removeObjectAtIndex(unsigned int index);
    void removeLastObject();
    // Removes the first occurrence of each object of other.
    void removeObjectsInArray(const Array* other);
    // Releases front to back.
    void removeAllObjects();
    void replaceObjectAtIndex(unsigned int index, Object* object);
    void exchangeObjectAtIndex(unsigned int first, unsigned int second);

    // Out of range: reported, null.
    Object* objectAtIndex(unsigned int index) const;
    Object* lastObject() const;
    // A random member from the engine generator; null when empty.
    Object* randomObject() const;
    unsigned int count() const { return static_cast<unsigned int>(m_vObjects.size()); }
    // -1 when absent.
    int indexOfObject(const Object* object) const;
    bool containsObject(const Object* object) const { return indexOfObject(object) >= 0; }

    using const_iterator = std::vector<Object*>::const_iterator;
    const_iterator begin() const { return m_vObjects.begin(); }
    const_iterator end() const { return m_vObjects.end(); }
    const std::vector<Object*>& objects() const { return m_vObjects; }

  private:
    std::vector<Object*> m_vObjects;
};

}  // namespace engine
