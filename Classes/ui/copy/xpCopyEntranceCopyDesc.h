// One copy of an instance chapter as the chapter record carries it: its ids,
// icon point on the normal chapter background, name, level, open, cleared and
// new marks, stars, the text that tells how to open it, the recommended
// battle power, its map and its possible drops; and what the chapter reader
// derives (the chapter, where its path starts, the newest open copy mark).
#pragma once

#include <cstdint>
#include <string>

#include "DynArray.h"
#include "engine/base/Object.h"
#include "engine/scene/Geometry.h"

class DataInputStream;

class xpCopyEntranceCopyDesc : public engine::Object {
  public:
    // The normal chapter background whose centre the icon points are measured from.
    static constexpr const char* kBackgroundImage = "ui/copyentrance/x_fuben01.png";

    // An empty record, autoreleased.
    static xpCopyEntranceCopyDesc* create();

    // Reads one copy record; the icon point becomes a point of the background
    // (its size as the picture gives it). False when the record runs past the
    // end of the data: what it holds then is not to be used. A negative drop
    // count reads no drops.
    bool load(DataInputStream* in);
    bool load(DataInputStream* in, const engine::Size& background);
    // The background's size (0 x 0 when the picture cannot be loaded).
    static engine::Size backgroundSize();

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
    virtual int getCopyDropIconId() const { return m_nCopyDropIconId; }
    virtual void setCopyDropIconId(int value) { m_nCopyDropIconId = value; }
    virtual uint8_t getIsOpen() const { return m_cIsOpen; }
    virtual void setIsOpen(uint8_t value) { m_cIsOpen = value; }
    virtual uint8_t getIsPass() const { return m_cIsPass; }
    virtual void setIsPass(uint8_t value) { m_cIsPass = value; }
    virtual int8_t getStar() const { return m_cStar; }
    virtual void setStar(int8_t value) { m_cStar = value; }
    virtual const std::string& getOpenCon() const { return m_strOpenCon; }
    virtual void setOpenCon(const std::string& value) { m_strOpenCon = value; }
    virtual uint8_t getIsNew() const { return m_cIsNew; }
    virtual void setIsNew(uint8_t value) { m_cIsNew = value; }
    virtual int getBattlePower() const { return m_nBattlePower; }
    virtual void setBattlePower(int value) { m_nBattlePower = value; }
    virtual int8_t getFatigue() const { return m_cFatigue; }
    virtual void setFatigue(int8_t value) { m_cFatigue = value; }
    virtual int8_t getCopyType() const { return m_cCopyType; }
    virtual void setCopyType(int8_t value) { m_cCopyType = value; }
    virtual int16_t getMapId() const { return m_sMapId; }
    virtual void setMapId(int16_t value) { m_sMapId = value; }
    virtual int8_t getDropItemNum() const { return m_cDropItemNum; }
    virtual void setDropItemNum(int8_t value) { m_cDropItemNum = value; }
    virtual const DynArray<int>& getItemIds() const { return m_arrItemIds; }
    virtual void setItemIds(const DynArray<int>& value) { m_arrItemIds = value; }
    virtual const DynArray<int>& getItemIconIds() const { return m_arrItemIconIds; }
    virtual void setItemIconIds(const DynArray<int>& value) { m_arrItemIconIds = value; }
    virtual const engine::Point& getChapterPoint() const { return m_tChapterPoint; }
    virtual void setChapterPoint(const engine::Point& value) { m_tChapterPoint = value; }
    virtual const engine::Point& getPreCopyPoint() const { return m_tPreCopyPoint; }
    virtual void setPreCopyPoint(const engine::Point& value) { m_tPreCopyPoint = value; }
    virtual int getChapterId() const { return m_nChapterId; }
    virtual void setChapterId(int value) { m_nChapterId = value; }
    virtual uint8_t getNewEstOpen() const { return m_cNewEstOpen; }
    virtual void setNewEstOpen(uint8_t value) { m_cNewEstOpen = value; }

    // The icon point on the background.
    engine::Point getIconPoint() const { return engine::Point(m_sIconDx, m_sIconDy); }

  private:
    xpCopyEntranceCopyDesc() = default;

    int m_nCopyId = 0;
    int m_nCopyIconId = 0;
    int16_t m_sIconDx = 0;
    int16_t m_sIconDy = 0;
    std::string m_strCopyName;
    int16_t m_sCopyLv = 0;
    int m_nCopyDropIconId = 0;
    uint8_t m_cIsOpen = 0;
    uint8_t m_cIsPass = 0;
    int8_t m_cStar = 0;
    std::string m_strOpenCon;
    uint8_t m_cIsNew = 0;
    int m_nBattlePower = 0;
    int8_t m_cFatigue = 0;
    int8_t m_cCopyType = 0;
    int16_t m_sMapId = 0;
    int8_t m_cDropItemNum = 0;
    DynArray<int> m_arrItemIds{0};
    DynArray<int> m_arrItemIconIds{0};
    engine::Point m_tChapterPoint;
    engine::Point m_tPreCopyPoint;
    int m_nChapterId = 0;
    uint8_t m_cNewEstOpen = 0;
};
