// One title of the role with its value, read from the title record.
#pragma once

#include "engine/base/Object.h"
#include "lib/brewlib/SmartPointer.h"
#include "lib/brewlib/String.h"

class DataInputStream;

namespace TOVRA {

class Reputation : public engine::Object {
  public:
    static Reputation* create();

    // Reads id, value, name and flag; true when the record was read whole.
    bool load(DataInputStream* in);
    bool load(SmartPointer<DataInputStream>& in);

    int m_nValue = 0;
    int m_nId = 0;
    bool m_bFlag = false;
    String m_strName;

  private:
    Reputation() = default;
};

}  // namespace TOVRA
