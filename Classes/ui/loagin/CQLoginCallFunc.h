// The member-function shapes through which the login road's asynchronous
// results (server detail, server list, list documents) reach their owner.
// The owner is not retained; it clears its callback before it goes away.
#pragma once

#include <type_traits>

#include "engine/base/Object.h"

// A result without argument.
typedef void (engine::Object::*SEL_LoginCallFunc)();
// A result carrying an engine object.
typedef void (engine::Object::*SEL_LoginObjectFunc)(engine::Object*);

// Turns &Owner::onDone into a SEL_LoginCallFunc.
template <typename T>
SEL_LoginCallFunc logincallfunc_selector(void (T::*fn)()) {
    static_assert(std::is_base_of<engine::Object, T>::value, "callback targets are engine objects");
    return static_cast<SEL_LoginCallFunc>(fn);
}

// Turns &Owner::onList into a SEL_LoginObjectFunc.
template <typename T>
SEL_LoginObjectFunc loginobjectfunc_selector(void (T::*fn)(engine::Object*)) {
    static_assert(std::is_base_of<engine::Object, T>::value, "callback targets are engine objects");
    return static_cast<SEL_LoginObjectFunc>(fn);
}
