// The client's record of one mercenary; so far only its id and its line-up flag.
#pragma once

#include <cstdint>

#include "engine/base/Object.h"

class xpYongBingDes : public engine::Object {
  public:
    // An empty record, autoreleased; the line-up flag 0.
    static xpYongBingDes* create();

    xpYongBingDes() = default;
    ~xpYongBingDes() override = default;

    // Whether the mercenary stands in the battle line-up.
    virtual unsigned char getBattle() const { return m_cBattle; }
    virtual void setBattle(unsigned char battle) { m_cBattle = battle; }

    // Mercenary id, unique per player.
    int32_t id = 0;

  private:
    unsigned char m_cBattle = 0;
};
