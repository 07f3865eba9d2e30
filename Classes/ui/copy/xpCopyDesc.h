// One common copy as its chapter record carries it: its ids, where its icon
// stands on the chapter map, name, level, whether it can be entered, the
// conditions that open it and the first clear's name; and what the screen adds
// (the drops last received, the point of its chapter on the map).
#pragma once

#include <cstdint>
#include <string>

#include "DynArray.h"
#include "engine/base/Object.h"
#include "engine/scene/Geometry.h"

class DataInputStream;

class xpCopyDesc : public engine::Object {
  public:
    // An empty record, autoreleased.
    static xpCopyDesc* create();

    // Reads the nine fields of one copy record. False when the record runs
    // past the end of the data: what it holds then is not to be used.
    bool load(DataInputStream* in);

    virtual int getCopyId() const { return m_nCopyId; }
    virtual void setCopyId(int value) { m_nCopyId = value; }
    virtual int getCopyIconId() const { return m_nCopyIconId; }
    virtual void setCopyIconId(int value) { m_nCopyIconId = value; }
    virtual int16_t getIconDx() const { return m_sIconDx; }
    virtual void setIconDx(int16_t value) { m_sIconDx = value; }
    virtual int16_t getIconDy() const { return m_sIconDy; }
    virtual void setIconDy(int16_t value) { m_sIconDy = value; }
    virtual const std::string& getCopyName() const { return m_strCopyName; }
    virtual void setCopyName(const std::string& value) { m_strCopyName = value; }
    virtual int16_t getCopyLv() const { return m_sCopyLv; }
    virtual void setCopyLv(int16_t value) { m_sCopyLv = value; }
    virtual uint8_t getIsOpen() const { return m_cIsOpen; }
    virtual void setIsOpen(uint8_t value) { m_cIsOpen = value; }
    // The opening conditions, one per part, parts separated by '#'.
    virtual const std::string& getOpenCon() const { return m_strOpenCon; }
    virtual void setOpenCon(const std::string& value) { m_strOpenCon = value; }
    virtual const std::string& getFirstKill() const { return m_strFirstKill; }
    virtual void setFirstKill(const std::string& value) { m_strFirstKill = value; }
    // The drops as last received, item ids and their icons.
    virtual const DynArray<int>& getItemIds() const { return m_arrItemIds; }
    virtual void setItemIds(const DynArray<int>& value) { m_arrItemIds = value; }
    virtual const DynArray<int>& getItemIconIds() const { return m_arrItemIconIds; }
    virtual void setItemIconIds(const DynArray<int>& value) { m_arrItemIconIds = value; }
    // The point the map background moves to so that the copy's chapter is in view.
    virtual const engine::Point& getChapterPoint() const { return m_tChapterPoint; }
    virtual void setChapterPoint(const engine::Point& value) { m_tChapterPoint = value; }

  private:
    xpCopyDesc() = default;

    int m_nCopyId = 0;
    int m_nCopyIconId = 0;
    int16_t m_sIconDx = 0;
    int16_t m_sIconDy = 0;
    std::string m_strCopyName;
    int16_t m_sCopyLv = 0;
    uint8_t m_cIsOpen = 0;
    std::string m_strOpenCon;
    std::string m_strFirstKill;
    DynArray<int> m_arrItemIds{0};
    DynArray<int> m_arrItemIconIds{0};
    engine::Point m_tChapterPoint;
};
