// Growable array of values; its copies are deep.
#pragma once

#include "DynArray.h"
#include "Nullable.h"
#include "engine/base/Assert.h"

#define VECTOR_SOURCE "Classes/lib/brewlib/Vector"

template <typename T>
class Vector final : public Nullable {
  public:
    // capacity elements allocated, size 0.
    Vector(int capacity = 1);
    Vector(const Vector& other);
    virtual ~Vector() { delete[] m_pElements; }

    // Nothing for self-assignment; a null other makes this vector null.
    Vector& operator=(const Vector& other);

    int size() const { return m_nSize; }
    // False for a null vector, whose size is -1.
    bool isEmpty() const { return m_nSize == 0; }
    int capacity() const { return m_nCapacity; }

    // Indices run from 0 to size() - 1; a bad index is reported and yields a spare element.
    T elementAt(int i) const;
    T& operator[](int i);
    void addElement(T x) { insertElementAt(x, m_nSize); }
    // Also accepts i == size().
    void insertElementAt(T x, int i);
    void removeElementAt(int i);
    // Becomes a fresh Vector(1): capacity 1, size 0.
    void removeAllElements() { *this = Vector(1); }
    void ensureCapacity(int n);
    // Copies of the size() elements.
    DynArray<T> toArray() const;

    bool isNull() const override { return m_pElements == nullptr; }
    // Null is a state apart from empty: size and capacity are -1. The array is dropped without
    // being freed, so operator= deletes it beforehand. A null vector refuses addElement until it
    // is assigned to or ensureCapacity gives it an array.
    void createNull() override {
        m_nCapacity = -1;
        m_nSize = -1;
        m_pElements = nullptr;
    }

  private:
    // last is size() - 1 for access and size() for insertion. The null check comes first, and a
    // failed check ends the chain.
    bool validIndex(int i, int last) const {
        return ENGINE_ASSERT_IN(VECTOR_SOURCE, !isNull()) && ENGINE_ASSERT_IN(VECTOR_SOURCE, i >= 0) &&
               ENGINE_ASSERT_IN(VECTOR_SOURCE, i <= last);
    }
    // One element per T and thread, reset on each call, so a value written through one bad index
    // is not read back through the next.
    static T& spare() {
        thread_local T element;
        element = T();
        return element;
    }

    int32_t m_nCapacity;
    int32_t m_nSize;
    T* m_pElements;
};

template <typename T>
Vector<T>::Vector(int capacity) : m_nCapacity(capacity < 0 ? 0 : capacity), m_nSize(0), m_pElements(nullptr) {
    m_pElements = new T[m_nCapacity];  // class elements default-constructed, plain ones left unset
}

// Starts out null so that the assignment finds no array to delete.
template <typename T>
Vector<T>::Vector(const Vector& other) : m_nCapacity(-1), m_nSize(-1), m_pElements(nullptr) {
    *this = other;
}

template <typename T>
Vector<T>& Vector<T>::operator=(const Vector& other) {
    if (&other == this) {
        return *this;
    }
    // The new array is filled before the old one is freed, so a throw while allocating or copying
    // leaves this vector as it was.
    T* copy = nullptr;
    if (!other.isNull()) {
        copy = new T[other.m_nCapacity];
        for (int i = 0; i < other.m_nCapacity; ++i) {
            copy[i] = other.m_pElements[i];
        }
    }
    delete[] m_pElements;
    if (copy == nullptr) {
        createNull();
    } else {
        m_nCapacity = other.m_nCapacity;
        m_nSize = other.m_nSize;
        m_pElements = copy;
    }
    return *this;
}

template <typename T>
T Vector<T>::elementAt(int i) const {
    if (!validIndex(i, m_nSize - 1)) {
        return T();
    }
    return m_pElements[i];
}

template <typename T>
T& Vector<T>::operator[](int i) {
    if (!validIndex(i, m_nSize - 1)) {
        return spare();
    }
    return m_pElements[i];
}

// x is taken by value, so an element of this same vector can be passed although growth and
// shifting replace its slot. The shift runs from the top down: with size 4 and i 1, slot 3 goes to
// 4, 2 to 3, 1 to 2.
template <typename T>
void Vector<T>::insertElementAt(T x, int i) {
    if (!validIndex(i, m_nSize)) {
        return;
    }
    ensureCapacity(m_nSize + 1);
    for (int j = m_nSize; j > i; --j) {
        m_pElements[j] = m_pElements[j - 1];
    }
    m_pElements[i] = x;
    ++m_nSize;
}

template <typename T>
void Vector<T>::removeElementAt(int i) {
    if (!validIndex(i, m_nSize - 1)) {
        return;
    }
    for (int j = i; j < m_nSize - 1; ++j) {
        m_pElements[j] = m_pElements[j + 1];
    }
    --m_nSize;
    m_pElements[m_nSize] = T();  // the vacated slot lets go of what it held
}

template <typename T>
void Vector<T>::ensureCapacity(int n) {
    if (m_nCapacity >= n) {
        return;
    }
    // Doubles the size, not the capacity: a full vector of 5 asked for 6 gets 10, while one of
    // size 1 asked for 2 gets 2.
    const int64_t doubled = 2 * static_cast<int64_t>(m_nSize < 0 ? 0 : m_nSize);
    const int capacity = doubled > n ? static_cast<int>(doubled) : n;
    T* grown = new T[capacity];
    for (int i = 0; i < m_nSize; ++i) {
        grown[i] = m_pElements[i];
    }
    delete[] m_pElements;
    m_pElements = grown;
    m_nCapacity = capacity;
    // A null vector becomes an empty one.
    if (m_nSize < 0) {
        m_nSize = 0;
    }
}

template <typename T>
DynArray<T> Vector<T>::toArray() const {
    DynArray<T> out(m_nSize < 0 ? 0 : m_nSize);
    for (int i = 0; i < m_nSize; ++i) {
        out[i] = m_pElements[i];
    }
    return out;
}

#undef VECTOR_SOURCE
