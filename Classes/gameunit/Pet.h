// A pet that follows its unit on the map; so far only its unit id and in-use flag.
#pragma once

#include "engine/base/Object.h"

namespace TOVRA {

class Pet : public engine::Object {
  public:
    static Pet* create();

    int getID() const { return m_nId; }
    void setID(int nId) { m_nId = nId; }
    bool getIsUsed() const { return m_bIsUsed; }
    void setIsUsed(bool bIsUsed) { m_bIsUsed = bIsUsed; }

  private:
    int m_nId = 0;
    bool m_bIsUsed = false;
};

}  // namespace TOVRA
