// One item instance as the client knows it (a bag entry, a shop offer); so far
// only its catalogue id and its stack count.
#pragma once

#include <cstdint>

#include "engine/base/Object.h"

namespace TOVRA {

class GameItem : public engine::Object {
  public:
    // A new empty item, autoreleased.
    static GameItem* create();

    // The catalogue id (the kind of item).
    int32_t getItemId() const { return m_nItemId; }
    void setItemId(int32_t itemId) { m_nItemId = itemId; }
    // Pieces in this stack.
    int16_t getCount() const { return m_sCount; }
    void setCount(int16_t count) { m_sCount = count; }

  private:
    int16_t m_sCount = 0;
    int32_t m_nItemId = 0;
};

}  // namespace TOVRA
