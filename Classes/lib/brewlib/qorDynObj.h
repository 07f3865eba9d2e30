// Holder of one engine object: keeps exactly one engine retain of what it
// holds and releases it when emptied, reassigned or destroyed.
#pragma once

#include "Nullable.h"
#include "engine/base/Object.h"

template <typename T>
class qorDynObj final : public Nullable {
  public:
    qorDynObj() : m_obj(nullptr) {}
    qorDynObj(T* obj) : m_obj(nullptr) { setValue(obj); }
    // Holds the other's object with a retain of its own.
    qorDynObj(const qorDynObj& other) : m_obj(nullptr) { setValue(other.m_obj); }
    ~qorDynObj() { destroy(); }

    // Retains obj before releasing the previous object, so setting the held object again is harmless.
    void setValue(T* obj) {
        T* previous = m_obj;
        m_obj = obj;
        if (obj != nullptr) {
            static_cast<engine::Object*>(obj)->retain();
        }
        if (previous != nullptr) {
            static_cast<engine::Object*>(previous)->release();
        }
    }
    // Releases the held object, if any, and empties the holder.
    void destroy() {
        if (m_obj != nullptr) {
            T* obj = m_obj;
            m_obj = nullptr;
            static_cast<engine::Object*>(obj)->release();
        }
    }

    qorDynObj& operator=(const qorDynObj& other) {
        if (&other != this && other.m_obj != m_obj) {
            T* obj = other.m_obj;
            if (obj != nullptr) {
                static_cast<engine::Object*>(obj)->retain();  // other may be owned by what destroy() frees
            }
            destroy();
            setValue(obj);
            if (obj != nullptr) {
                static_cast<engine::Object*>(obj)->release();
            }
        }
        return *this;
    }
    qorDynObj& operator=(T* obj) {
        if (obj != m_obj) {
            setValue(obj);
        }
        return *this;
    }

    T* operator->() const { return m_obj; }
    T* Ptr() const { return m_obj; }
    // Two holders compare through this: equal when both hold an object or both are empty.
    operator bool() const { return m_obj != nullptr; }

    bool isNull() const override { return m_obj == nullptr; }
    void createNull() override { m_obj = nullptr; }

  private:
    T* m_obj;
};
