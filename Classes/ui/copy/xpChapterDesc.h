// One chapter of the common copies as the server sends it (in 107/3 and
// 107/17): its id, its title, the point the map background moves to so that
// the chapter's area is in view, and its copies in display order.
#pragma once

#include <string>

#include "engine/base/Object.h"

namespace engine {
class Array;
}
class DataInputStream;
class xpCopyDesc;

class xpChapterDesc : public engine::Object {
  public:
    // An empty chapter, autoreleased.
    static xpChapterDesc* create();
    ~xpChapterDesc() override;

    // Reads a whole chapter record into an emptied copy array. A negative copy
    // count reads no copies. A copy record that runs past the end of the data
    // is dropped with the copies after it (logged); false then, and whenever
    // the record was cut short.
    bool load(DataInputStream* in);
    // The same for a record whose chapter id the caller has read: the id stays.
    bool updateChapter(DataInputStream* in);
    // Copy i, or null outside the array.
    xpCopyDesc* getCopy(int index) const;

    // The chapter list of 107/3: its two flags, then the chapters, appended to
    // out. A chapter record cut short is dropped with the rest (logged); the
    // chapters read whole before it stay. False when the bytes ended early.
    static bool loadChapterList(DataInputStream* in, engine::Array* out, bool& goInCopy, bool& hangGame);

    virtual int getChapterId() const { return m_nChapterId; }
    virtual void setChapterId(int value) { m_nChapterId = value; }
    virtual int getChapterIconId() const { return m_nChapterIconId; }
    virtual void setChapterIconId(int value) { m_nChapterIconId = value; }
    virtual const std::string& getChapterName() const { return m_strChapterName; }
    virtual void setChapterName(const std::string& value) { m_strChapterName = value; }
    // Minus the chapter area's offset on the map background.
    virtual int getChapterDx() const { return m_nChapterDx; }
    virtual void setChapterDx(int value) { m_nChapterDx = value; }
    virtual int getChapterDy() const { return m_nChapterDy; }
    virtual void setChapterDy(int value) { m_nChapterDy = value; }
    // Of xpCopyDesc, in display order; never null.
    virtual engine::Array* getCopyDescArr() const { return m_pCopyDescArr; }
    // Retains the new array (null: an empty one), releases the old.
    virtual void setCopyDescArr(engine::Array* array);

  private:
    xpChapterDesc();
    // Parts 2 to 5 of the record; the name is stored only when they were whole.
    bool readBody(DataInputStream* in);

    int m_nChapterId = 0;
    int m_nChapterIconId = 0;
    std::string m_strChapterName;
    int m_nChapterDx = 0;
    int m_nChapterDy = 0;
    engine::Array* m_pCopyDescArr = nullptr;  // retained
};
