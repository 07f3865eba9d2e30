// One role of the account on a game server: name, job index and level.
#pragma once

#include <string>

#include "engine/base/Object.h"

class CQActor : public engine::Object {
  public:
    // Autoreleased.
    static CQActor* create(const std::string& name, signed char jobIdx, signed char level);

    virtual const std::string& getName() const { return m_strName; }
    virtual void setName(const std::string& name) { m_strName = name; }
    virtual signed char getJobIdx() const { return m_cJobIdx; }
    virtual void setJobIdx(signed char jobIdx) { m_cJobIdx = jobIdx; }
    virtual signed char getLevel() const { return m_cLevel; }
    virtual void setLevel(signed char level) { m_cLevel = level; }

  private:
    std::string m_strName;
    signed char m_cJobIdx = 0;
    signed char m_cLevel = 0;
};
