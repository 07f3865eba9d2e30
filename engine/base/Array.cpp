/*
 * Keeps a vector of object pointers and holds one reference for each slot, so an object added
 * twice is retained twice. Adding and inserting retain; removal goes through removeObjectAtIndex()
 * or removeAllObjects(), which take pointers out of the vector before releasing them. Failed index
 * and null checks are reported through the assertion macro and leave the array unchanged. The
 * create functions return autoreleased arrays, so a caller that keeps one must retain it.
 */
#include "engine/base/Array.h"

#include "engine/base/Assert.h"
#include "engine/base/Random.h"
#include "engine/platform/PlistReader.h"

namespace engine {

Array* Array::create() {
    Array* result = new Array();
    result->autorelease();
    return result;
}

Array* Array::createWithCapacity(unsigned int capacity) {
    Array* result = create();
    result->m_vObjects.reserve(capacity);
    return result;
}

Array* Array::createWithArray(const Array* other) {
    Array* result = create();
    if (other != nullptr) {
        result->m_vObjects.reserve(other->m_vObjects.size());
        for (Object* object : other->m_vObjects) {
            // Goes through addObject() so the new array takes its own reference to each object.
            result->addObject(object);
        }
    }
    return result;
}

Array* Array::createWithContentsOfFile(const std::string& fileName) {
    Object* root = PlistReader::readFile(fileName);
    // The root arrives with a reference this function must give up: a root of another type is
    // released at once, an array is handed to the autorelease pool.
    Array* array = dynamic_cast<Array*>(root);
    if (array == nullptr) {
        if (root != nullptr) {
            root->Object::release();
        }
        return nullptr;
    }
    array->autorelease();
    return array;
}

Array::~Array() {
    removeAllObjects();
}

void Array::addObject(Object* object) {
    if (!ENGINE_ASSERT(object != nullptr)) {
        return;
    }
    object->Object::retain();
    m_vObjects.push_back(object);
}

void Array::insertObject(Object* object, unsigned int index) {
    // The checks stop at the first failure, so a bad call gives one report. With 3 objects, index
    // 3 appends and 4 is refused.
    if (!ENGINE_ASSERT(object != nullptr) || !ENGINE_ASSERT(index <= m_vObjects.size())) {
        return;
    }
    object->Object::retain();
    m_vObjects.insert(m_vObjects.begin() + index, object);
}

void Array::removeObject(Object* object) {
    int index = indexOfObject(object);
    if (index >= 0) {
        removeObjectAtIndex(static_cast<unsigned int>(index));
    }
}

void Array::removeObjectAtIndex(unsigned int index) {
    if (!ENGINE_ASSERT(index < m_vObjects.size())) {
        return;
    }
    Object* object = m_vObjects[index];
    // Take it out first: its destructor may come back to this array.
    m_vObjects.erase(m_vObjects.begin() + index);
    object->Object::release();
}

void Array::removeLastObject() {
    // An empty array is left alone without a report; the test also keeps count() - 1 from wrapping
    // around.
    if (!m_vObjects.empty()) {
        removeObjectAtIndex(count() - 1);
    }
}

void Array::removeObjectsInArray(const Array* other) {
    if (other == nullptr) {
        return;
    }
    // A copy, so removing an array from itself works too.
    std::vector<Object*> doomed = other->m_vObjects;
    // Each entry removes one occurrence: taking [a] from [a, b, a] leaves [b, a], while [a, a]
    // would leave [b].
    for (Object* object : doomed) {
        removeObject(object);
    }
}

void Array::removeAllObjects() {
    std::vector<Object*> doomed;
    // The array is already empty when the releases start, so a destructor that calls back into it
    // cannot disturb this loop.
    doomed.swap(m_vObjects);
    for (Object* object : doomed) {
        object->Object::release();
    }
}

void Array::replaceObjectAtIndex(unsigned int index, Object* object) {
    if (!ENGINE_ASSERT(object != nullptr) || !ENGINE_ASSERT(index < m_vObjects.size())) {
        return;
    }
    Object* old = m_vObjects[index];
    // Retain before release: if both are the same object, releasing first could destroy it. The
    // slot is also updated before the old object's destructor can run.
    object->Object::retain();
    m_vObjects[index] = object;
    old->Object::release();
}

void Array::exchangeObjectAtIndex(unsigned int first, unsigned int second) {
    if (!ENGINE_ASSERT(first < m_vObjects.size()) || !ENGINE_ASSERT(second < m_vObjects.size())) {
        return;
    }
    // Both objects stay in the array, so no reference counts change.
    std::swap(m_vObjects[first], m_vObjects[second]);
}

Object* Array::objectAtIndex(unsigned int index) const {
    if (!ENGINE_ASSERT(index < m_vObjects.size())) {
        return nullptr;
    }
    return m_vObjects[index];
}

Object* Array::lastObject() const {
    return m_vObjects.empty() ? nullptr : m_vObjects.back();
}

Object* Array::randomObject() const {
    if (m_vObjects.empty()) {
        return nullptr;
    }
    // Scales the random number to the size and truncates: 0.6 with 4 objects gives 2.4, so index
    // 2. The check below catches a product that reaches the size.
    size_t index = static_cast<size_t>(random::uniform() * static_cast<double>(m_vObjects.size()));
    if (index >= m_vObjects.size()) {
        index = m_vObjects.size() - 1;
    }
    return m_vObjects[index];
}

int Array::indexOfObject(const Object* object) const {
    for (size_t i = 0; i < m_vObjects.size(); ++i) {
        if (m_vObjects[i] == object) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

}  // namespace engine
