// Reference-counted pointer to a library or game object that is not an engine
// object; copies share one count and the last owning handle deletes the object.
// A view (depth n > 0) shares a count that never deletes the object.
#pragma once

#include "Nullable.h"

template <typename T>
class SmartPointer final : public Nullable {
  public:
    SmartPointer() : m_ptr(nullptr), m_ref(nullptr), m_initRef(0) {}
    SmartPointer(NullObjectType n) : m_ptr(nullptr), m_ref(nullptr), m_initRef(0) { DUMMYVAR(n); }
    // Owns ptr through a new count of 1; with another pointer's count cell and
    // threshold, becomes one more handle of that pointer. A null ptr gives null.
    SmartPointer(T* ptr, ShareCount* ref = nullptr, int initRef = 0);
    // Wraps ptr with view depth n: n == 0 owns it, n > 0 never deletes it.
    SmartPointer(T* ptr, int depth);
    SmartPointer(const SmartPointer& other) : m_ptr(nullptr), m_ref(nullptr), m_initRef(0) { *this = other; }
    ~SmartPointer() { release(); }

    SmartPointer& operator=(const SmartPointer& other);
    // Becomes the only owner of ptr; the object already held changes nothing.
    SmartPointer& operator=(T* ptr);
    SmartPointer& operator=(NullObjectType n);

    T* operator->() const { return m_ptr; }
    // Two handles compare through this: equal when both hold an object or both are null.
    operator bool() const { return m_ptr != nullptr; }
    T* Ptr() const { return m_ptr; }
    ShareCount* Ref() const { return m_ref; }
    int InitRef() const { return m_initRef; }

    bool isNull() const override { return m_ptr == nullptr; }
    void createNull() override {
        m_ptr = nullptr;
        m_ref = nullptr;
        m_initRef = 0;
    }

  private:
    void release();

    T* m_ptr;
    ShareCount* m_ref;
    int32_t m_initRef;
};

namespace Utilities {

// Another handle of p's object taken as a To (a plain downcast, no type test),
// sharing p's count and threshold. The integer is not used.
template <typename From, typename To>
SmartPointer<To> ForceConvert(const SmartPointer<From>& p, int unused) {
    DUMMYVAR(unused);
    return SmartPointer<To>(static_cast<To*>(p.Ptr()), p.Ref(), p.InitRef());
}

}  // namespace Utilities

template <typename T>
SmartPointer<T>::SmartPointer(T* ptr, ShareCount* ref, int initRef)
    : m_ptr(nullptr), m_ref(nullptr), m_initRef(0) {
    if (ptr == nullptr) {
        return;
    }
    m_ptr = ptr;
    m_ref = ref != nullptr ? ref : new ShareCount(0);
    m_initRef = initRef;
    m_ref->fetch_add(1, std::memory_order_relaxed);
}

template <typename T>
SmartPointer<T>::SmartPointer(T* ptr, int depth) : m_ptr(nullptr), m_ref(nullptr), m_initRef(0) {
    if (ptr == nullptr) {
        return;
    }
    m_ptr = ptr;
    m_ref = new ShareCount(1 + (depth > 0 ? depth : 0));
    m_initRef = depth;
}

template <typename T>
SmartPointer<T>& SmartPointer<T>::operator=(const SmartPointer& other) {
    if (&other == this || other.m_ptr == m_ptr) {
        return *this;
    }
    // Take the new share first: other may be owned by the object released here.
    T* ptr = other.m_ptr;
    ShareCount* ref = other.m_ref;
    const int32_t initRef = other.m_initRef;
    if (ref != nullptr) {
        ref->fetch_add(1, std::memory_order_relaxed);
    }
    release();
    m_ptr = ptr;
    m_ref = ref;
    m_initRef = initRef;
    return *this;
}

template <typename T>
SmartPointer<T>& SmartPointer<T>::operator=(T* ptr) {
    if (ptr == m_ptr) {
        return *this;
    }
    release();
    if (ptr != nullptr) {
        m_ptr = ptr;
        m_ref = new ShareCount(1);
        m_initRef = 0;
    }
    return *this;
}

template <typename T>
SmartPointer<T>& SmartPointer<T>::operator=(NullObjectType n) {
    DUMMYVAR(n);
    release();
    return *this;
}

template <typename T>
void SmartPointer<T>::release() {
    if (m_ref != nullptr && m_ref->fetch_sub(1, std::memory_order_acq_rel) - 1 == m_initRef) {
        T* ptr = m_ptr;
        ShareCount* ref = m_ref;
        const bool owning = m_initRef == 0;
        createNull();
        delete ref;
        if (owning) {
            delete ptr;
        }
        return;
    }
    createNull();
}
