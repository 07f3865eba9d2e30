// The record of one of the role's mercenaries. So far only its line-up flag.
#pragma once

#include "engine/base/Object.h"

class xpYongBingDes : public engine::Object {
  public:
    // An empty record; the line-up flag 0.
    static xpYongBingDes* create();

    xpYongBingDes() = default;
    ~xpYongBingDes() override = default;

    // Whether the mercenary stands in the battle line-up.
    virtual unsigned char getBattle() const { return m_cBattle; }
    virtual void setBattle(unsigned char battle) { m_cBattle = battle; }

  private:
    unsigned char m_cBattle = 0;
};
