// One plain value boxed as an engine object, so that a number can be kept in
// the engine's dictionaries and arrays.
#pragma once

#include "engine/base/Object.h"

template <typename T>
class qorNorData : public engine::Object {
  public:
    explicit qorNorData(const T& value) : m_value(value) {}
    ~qorNorData() override {}

    T m_value;
};
