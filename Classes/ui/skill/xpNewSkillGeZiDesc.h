// One entry of the skill screen's lists: a skill record and the list it came
// from (1 active, 2 passive), and for passive entries the state the server
// gives the position (0 a skill, -1 a free position, -2 a locked one).
#pragma once

#include "gameunit/Skill.h"
#include "lib/brewlib/DynArray.h"

namespace engine {
class Array;
}

class xpNewSkillGeZiDesc : public TOVRA::Skill {
  public:
    static constexpr int kActive = 1;
    static constexpr int kPassive = 2;

    // An empty entry, autoreleased.
    static xpNewSkillGeZiDesc* create();

    // Stores the type and state 0; an active entry is a full skill record, a
    // passive one a state byte followed by the record when the state is 0;
    // any other type reads nothing. True when what it read was there whole.
    bool load(DataInputStream* in, int type);

    // The entries of one list (a signed count byte, then the entries) appended
    // to out; a count of 0 or below gives none. The list stops at the first
    // entry that ran past the bytes: it is dropped (its icon request with it)
    // and logged. Returns how many were appended.
    static int readList(const DynArray<signed char>& bytes, int type, engine::Array* out);

    virtual int getSkillType() const { return m_nSkillType; }
    virtual void setSkillType(int type) { m_nSkillType = type; }
    virtual signed char getSkillState() const { return m_cSkillState; }
    virtual void setSkillState(signed char state) { m_cSkillState = state; }

  private:
    xpNewSkillGeZiDesc() = default;
    using TOVRA::Skill::load;

    int m_nSkillType = 0;
    signed char m_cSkillState = 0;
};
