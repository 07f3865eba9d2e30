// The common copy's entry carrier (map, start tile, monsters, name), kept in the shared state while the
// role is in the copy; the map scene enters the copy map from it.
#pragma once

#include <string>

#include "engine/base/Object.h"
#include "lib/brewlib/DynArray.h"

class qorSendGoInCommonCopy : public engine::Object {
  public:
    // Every field zero or empty.
    static qorSendGoInCommonCopy* create();

    virtual int getMapId() const { return m_nMapId; }
    virtual void setMapId(int id) { m_nMapId = id; }
    virtual short getDefTilex() const { return m_sDefTilex; }
    virtual void setDefTilex(short x) { m_sDefTilex = x; }
    virtual short getDefTiley() const { return m_sDefTiley; }
    virtual void setDefTiley(short y) { m_sDefTiley = y; }
    // A signed count, then that many copy monster records.
    virtual const DynArray<signed char>& getMonsterBytes() const { return m_arrMonsterBytes; }
    virtual void setMonsterBytes(const DynArray<signed char>& bytes) { m_arrMonsterBytes = bytes; }
    virtual const std::string& getCopyName() const { return m_strCopyName; }
    virtual void setCopyName(const std::string& name) { m_strCopyName = name; }

  private:
    int m_nMapId = 0;
    short m_sDefTilex = 0;
    short m_sDefTiley = 0;
    DynArray<signed char> m_arrMonsterBytes;
    std::string m_strCopyName;
};
