// Engine objects under string or int keys (one kind per dictionary), kept in
// insertion order; replacing a value keeps its key's place. Values are retained.
#pragma once

#include <list>
#include <string>
#include <unordered_map>

#include "engine/base/Object.h"

namespace engine {

class Array;

class Dictionary : public Object {
  public:
    enum class KeyKind { None, String, Int };

    struct Element {
        std::string strKey;  // for string keys
        int intKey;          // for int keys
        Object* object;
    };

    static Dictionary* create();
    // Reads a plist whose root is a dictionary; null when missing or malformed.
    static Dictionary* createWithContentsOfFile(const std::string& fileName);

    Dictionary() = default;
    ~Dictionary() override;

    // Retains the new value and releases the one it replaces (same object:
    // nothing changes). Null, or a key of the other kind, is refused.
    void setObject(Object* object, const std::string& key);
    void setObject(Object* object, int key);
    // Null when absent.
    Object* objectForKey(const std::string& key) const;
    Object* objectForKey(int key) const;
    void removeObjectForKey(const std::string& key);
    void removeObjectForKey(int key);
    void removeAllObjects();

    unsigned int count() const { return static_cast<unsigned int>(m_lElements.size()); }
    KeyKind keyKind() const { return m_eKeyKind; }
    // The keys in order, as String or Integer objects (autoreleased array).
    Array* allKeys() const;

    using const_iterator = std::list<Element>::const_iterator;
    const_iterator begin() const { return m_lElements.begin(); }
    const_iterator end() const { return m_lElements.end(); }

  private:
    using Slot = std::list<Element>::iterator;

    bool acceptKind(KeyKind kind);
    void store(Slot* existing, Element element);
    void erase(Slot slot);

    KeyKind m_eKeyKind = KeyKind::None;
    std::list<Element> m_lElements;
    std::unordered_map<std::string, Slot> m_mStringSlots;
    std::unordered_map<int, Slot> m_mIntSlots;
};

}  // namespace engine
