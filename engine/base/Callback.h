// Type-safe (target, member function) pairs used for every engine callback.
// The pair does not own its target: the engine owner that keeps a callback
// decides whether to retain target() (see each owner).
#pragma once

#include <memory>
#include <type_traits>

#include "engine/base/Object.h"

namespace engine {

class Node;
class HttpClient;
class HttpResponse;

template <typename... Args>
class Callback {
  public:
    // An empty callback: calling it does nothing.
    Callback() = default;

    // Binds member fn of class C (the target's class or a base of it).
    template <typename T, typename C>
    Callback(T* target, void (C::*fn)(Args...)) {
        static_assert(std::is_base_of<Object, T>::value, "callback targets are engine objects");
        static_assert(std::is_base_of<C, T>::value, "the member must belong to the target's class");
        if (target != nullptr && fn != nullptr) {
            m_pBinding =
                std::make_shared<Bound<C>>(static_cast<C*>(target), fn, static_cast<Object*>(target));
        }
    }

    explicit operator bool() const { return m_pBinding != nullptr; }
    Object* target() const { return m_pBinding ? m_pBinding->target() : nullptr; }

    void operator()(Args... args) const {
        if (m_pBinding) {
            m_pBinding->call(args...);
        }
    }

    // Same target and same member function.
    bool operator==(const Callback& other) const {
        if (!m_pBinding || !other.m_pBinding) {
            return !m_pBinding && !other.m_pBinding;
        }
        return m_pBinding->equals(*other.m_pBinding);
    }
    bool operator!=(const Callback& other) const { return !(*this == other); }

  private:
    struct Binding {
        virtual ~Binding() = default;
        virtual void call(Args... args) const = 0;
        virtual bool equals(const Binding& other) const = 0;
        virtual Object* target() const = 0;
    };

    template <typename C>
    struct Bound : Binding {
        Bound(C* self, void (C::*fn)(Args...), Object* object)
            : m_pSelf(self), m_pFn(fn), m_pObject(object) {}
        void call(Args... args) const override { (m_pSelf->*m_pFn)(args...); }
        bool equals(const Binding& other) const override {
            const Bound* same = dynamic_cast<const Bound*>(&other);
            return same != nullptr && same->m_pObject == m_pObject && same->m_pFn == m_pFn;
        }
        Object* target() const override { return m_pObject; }

        C* m_pSelf;
        void (C::*m_pFn)(Args...);
        Object* m_pObject;
    };

    std::shared_ptr<const Binding> m_pBinding;
};

using VoidCallback = Callback<>;                            // void()
using NodeCallback = Callback<Node*>;                       // void(Node*)
using NodeDataCallback = Callback<Node*, void*>;            // void(Node*, void*)
using ObjectCallback = Callback<Object*>;                   // void(Object*)
using FloatCallback = Callback<float>;                      // void(float), schedules
using HttpCallback = Callback<HttpClient*, HttpResponse*>;  // void(HttpClient*, HttpResponse*)

// Builds a callback with its signature deduced from the member function.
template <typename T, typename C, typename... Args>
Callback<Args...> makeCallback(T* target, void (C::*fn)(Args...)) {
    return Callback<Args...>(target, fn);
}

}  // namespace engine
