// A pet that follows its unit on the map; so far only its in-use flag.
#pragma once

#include "engine/base/Object.h"

namespace TOVRA {

class Pet : public engine::Object {
  public:
    static Pet* create();

    bool getIsUsed() const { return m_bIsUsed; }
    void setIsUsed(bool bIsUsed) { m_bIsUsed = bIsUsed; }

  private:
    bool m_bIsUsed = false;
};

}  // namespace TOVRA
