/*
 * Keeps retained values in a linked list, which gives the order, and finds them through a hash map
 * from key to list node. String and int keys have separate maps, of which one at most is in use,
 * since the first key stored fixes the kind until the dictionary is empty again. List nodes stay
 * put while others come and go, so the stored iterators remain valid. Values are released last,
 * after the list and maps are consistent, because a release can run a destructor that calls back
 * here.
 */
#include "engine/base/Dictionary.h"

#include "engine/base/Array.h"
#include "engine/base/Assert.h"
#include "engine/base/Integer.h"
#include "engine/base/String.h"
#include "engine/platform/PlistReader.h"

namespace engine {

Dictionary* Dictionary::create() {
    Dictionary* result = new Dictionary();
    result->autorelease();
    return result;
}

// The reader's result carries a reference that this method must settle: a root of another type is
// released at once, a dictionary is passed to the autorelease pool.
Dictionary* Dictionary::createWithContentsOfFile(const std::string& fileName) {
    Object* root = PlistReader::readFile(fileName);
    Dictionary* dictionary = dynamic_cast<Dictionary*>(root);
    if (dictionary == nullptr) {
        if (root != nullptr) {
            root->Object::release();
        }
        return nullptr;
    }
    dictionary->autorelease();
    return dictionary;
}

Dictionary::~Dictionary() {
    removeAllObjects();
}

// An empty dictionary takes the kind of the key offered; after that the other kind fails the
// assertion, whose result tells setObject to refuse.
bool Dictionary::acceptKind(KeyKind kind) {
    if (m_eKeyKind == KeyKind::None) {
        m_eKeyKind = kind;
    }
    return ENGINE_ASSERT(m_eKeyKind == kind);
}

void Dictionary::setObject(Object* object, const std::string& key) {
    if (!ENGINE_ASSERT(object != nullptr) || !acceptKind(KeyKind::String)) {
        return;
    }
    auto found = m_mStringSlots.find(key);
    if (found != m_mStringSlots.end()) {
        store(&found->second, Element{key, 0, object});
        return;
    }
    // One reference per list element, given back by store, erase or removeAllObjects.
    object->Object::retain();
    m_lElements.push_back(Element{key, 0, object});
    m_mStringSlots.emplace(key, std::prev(m_lElements.end()));
}

void Dictionary::setObject(Object* object, int key) {
    if (!ENGINE_ASSERT(object != nullptr) || !acceptKind(KeyKind::Int)) {
        return;
    }
    auto found = m_mIntSlots.find(key);
    if (found != m_mIntSlots.end()) {
        store(&found->second, Element{std::string(), key, object});
        return;
    }
    object->Object::retain();
    m_lElements.push_back(Element{std::string(), key, object});
    m_mIntSlots.emplace(key, std::prev(m_lElements.end()));
}

// Changes the value inside the existing node, so neither the order nor the map needs touching.
void Dictionary::store(Slot* existing, Element element) {
    Object* old = (*existing)->object;
    if (old == element.object) {
        return;
    }
    // Retain before release: the old value may hold the last other reference to the new one.
    element.object->Object::retain();
    (*existing)->object = element.object;
    old->Object::release();
}

Object* Dictionary::objectForKey(const std::string& key) const {
    auto found = m_mStringSlots.find(key);
    return found == m_mStringSlots.end() ? nullptr : found->second->object;
}

Object* Dictionary::objectForKey(int key) const {
    auto found = m_mIntSlots.find(key);
    return found == m_mIntSlots.end() ? nullptr : found->second->object;
}

void Dictionary::removeObjectForKey(const std::string& key) {
    auto found = m_mStringSlots.find(key);
    if (found != m_mStringSlots.end()) {
        // The node's iterator is copied out first, because erasing the map entry invalidates
        // found.
        Slot slot = found->second;
        m_mStringSlots.erase(found);
        erase(slot);
    }
}

void Dictionary::removeObjectForKey(int key) {
    auto found = m_mIntSlots.find(key);
    if (found != m_mIntSlots.end()) {
        Slot slot = found->second;
        m_mIntSlots.erase(found);
        erase(slot);
    }
}

void Dictionary::erase(Slot slot) {
    // Unlink first: the value's destructor may come back to this dictionary.
    Object* object = slot->object;
    m_lElements.erase(slot);
    // With the last element gone, the next key may be of either kind.
    if (m_lElements.empty()) {
        m_eKeyKind = KeyKind::None;
    }
    object->Object::release();
}

void Dictionary::removeAllObjects() {
    std::list<Element> doomed;
    // The elements move to a local list first, so a destructor run by the releases below finds an
    // empty dictionary and cannot disturb the loop.
    doomed.swap(m_lElements);
    m_mStringSlots.clear();
    m_mIntSlots.clear();
    m_eKeyKind = KeyKind::None;
    for (Element& element : doomed) {
        element.object->Object::release();
    }
}

Array* Dictionary::allKeys() const {
    Array* keys = Array::createWithCapacity(count());
    for (const Element& element : m_lElements) {
        if (m_eKeyKind == KeyKind::Int) {
            keys->addObject(Integer::create(element.intKey));
        } else {
            keys->addObject(String::create(element.strKey));
        }
    }
    return keys;
}

}  // namespace engine
