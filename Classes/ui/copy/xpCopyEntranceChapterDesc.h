// One instance chapter as the server sends it (108/14): its id, icon, title,
// kind (normal or elite) and its copies in path order. Reading it also tells
// the server which new copies the player has now seen, marks the newest open
// copy and sets where each copy's path starts.
#pragma once

#include <cstdint>
#include <string>

#include "engine/base/Object.h"

namespace engine {
class Array;
}
class DataInputStream;
class xpCopyEntranceCopyDesc;

class xpCopyEntranceChapterDesc : public engine::Object {
  public:
    // An empty chapter, autoreleased.
    static xpCopyEntranceChapterDesc* create();
    ~xpCopyEntranceChapterDesc() override;

    // Reads the chapter and its copies into an emptied copy array, sending
    // 108/4 for every new copy in copy order. A copy record that runs past
    // the end of the data is dropped with the rest (logged); the copies read
    // whole before it stay, and the copy count becomes theirs. False when the
    // record was cut short.
    bool load(DataInputStream* in);
    // The chapter is an elite chapter (kind 1).
    bool bElite() const { return m_cChapterType == 1; }
    // Copy i, or null outside the array.
    xpCopyEntranceCopyDesc* getCopy(int index) const;

    virtual int getChapterId() const { return m_nChapterId; }
    virtual void setChapterId(int value) { m_nChapterId = value; }
    virtual int getChapterIconId() const { return m_nChapterIconId; }
    virtual void setChapterIconId(int value) { m_nChapterIconId = value; }
    virtual const std::string& getChapterName() const { return m_strChapterName; }
    virtual void setChapterName(const std::string& value) { m_strChapterName = value; }
    virtual int8_t getChapterType() const { return m_cChapterType; }
    virtual void setChapterType(int8_t value) { m_cChapterType = value; }
    virtual int8_t getCopyNum() const { return m_cCopyNum; }
    virtual void setCopyNum(int8_t value) { m_cCopyNum = value; }
    // Not on the wire: the offset of the chapter on a larger map, 0 here.
    virtual int getChapterDx() const { return m_nChapterDx; }
    virtual void setChapterDx(int value) { m_nChapterDx = value; }
    virtual int getChapterDy() const { return m_nChapterDy; }
    virtual void setChapterDy(int value) { m_nChapterDy = value; }
    // Of xpCopyEntranceCopyDesc, in path order; never null.
    virtual engine::Array* getCopyDescArr() const { return m_pCopyDescArr; }
    // Retains the new array (null: an empty one), releases the old.
    virtual void setCopyDescArr(engine::Array* array);

  private:
    xpCopyEntranceChapterDesc();

    int m_nChapterId = 0;
    int m_nChapterIconId = 0;
    std::string m_strChapterName;
    int8_t m_cChapterType = 0;
    int8_t m_cCopyNum = 0;
    int m_nChapterDx = 0;
    int m_nChapterDy = 0;
    engine::Array* m_pCopyDescArr = nullptr;  // retained
};
