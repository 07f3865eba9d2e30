// One entry of the role's friend list, read from the friend record.
#pragma once

#include "engine/base/Object.h"
#include "lib/brewlib/String.h"

class DataInputStream;

namespace TOVRA {

class Friend : public engine::Object {
  public:
    static Friend* create();

    // Reads one friend record; a null stream leaves the friend as it is.
    // True when the record was read whole.
    bool initWithData(DataInputStream* in);

    // 1 when other's status is at least this one's (signed), else -1: the
    // order of the friend list.
    int online(Friend* other) const;

    int m_nId = -1;
    String m_strName;
    signed char m_cSex = 0;
    signed char m_cStatus = 0;
    int m_nState = 0;
    bool m_bGift = false;
    int m_nLevel = 0;
    signed char m_cVipLevel = 0;
    signed char m_cJob = 0;
    // Set by the chat screens; 2 is a confirmed friend.
    int m_nRelation = 0;

  private:
    Friend() = default;
};

}  // namespace TOVRA
