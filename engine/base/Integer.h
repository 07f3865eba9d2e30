// An int boxed as an engine object, for containers.
#pragma once

#include "engine/base/Object.h"

namespace engine {

class Integer : public Object {
  public:
    static Integer* create(int value);

    explicit Integer(int value = 0) : m_nValue(value) {}

    int getValue() const { return m_nValue; }

  private:
    int m_nValue;
};

}  // namespace engine
