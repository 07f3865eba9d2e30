// One chapter of the illusion copies (a page of the chapter window): its id and
// name, the item of its grade reward chest (negative: no chest to take), the
// copy id of its super copy (today's illusion) and its copies in server order.
#pragma once

#include <string>

#include "engine/base/Object.h"

namespace engine {
class Array;
}
class DataInputStream;
class huanxiang_copyData;

class huanxiang_chapterData : public engine::Object {
  public:
    // An empty chapter, autoreleased.
    static huanxiang_chapterData* create();
    ~huanxiang_chapterData() override;

    // Reads one chapter record (the same in the overview and in 105/24); a null
    // stream reads nothing. A head cut short leaves the record as it was; a
    // count of 128 or more reads no copies; a copy record cut short is dropped
    // with the copies after it (logged). False whenever the bytes ended early.
    bool load(DataInputStream* in);

    // The copy at that position, or null out of range.
    huanxiang_copyData* getCopyDataByIndex(int index) const;
    // The first copy whose id is copyId, or null.
    huanxiang_copyData* getCopyDataByID(int copyId) const;

    virtual int getChapterId() const { return m_nChapterId; }
    virtual void setChapterId(int value) { m_nChapterId = value; }
    virtual const std::string& getChapterName() const { return m_strChapterName; }
    virtual void setChapterName(const std::string& value) { m_strChapterName = value; }
    virtual int getCurRewardItemId() const { return m_nCurRewardItemId; }
    virtual void setCurRewardItemId(int value) { m_nCurRewardItemId = value; }
    virtual const std::string& getCurRewardItemName() const { return m_strCurRewardItemName; }
    virtual void setCurRewardItemName(const std::string& value) { m_strCurRewardItemName = value; }
    virtual int getSuperCopyId() const { return m_nSuperCopyId; }
    virtual void setSuperCopyId(int value) { m_nSuperCopyId = value; }
    // Of huanxiang_copyData; null until a record was read or an array set.
    virtual engine::Array* getCopyDataArr() const { return m_pCopyDataArr; }
    // Retains the new array, releases the old.
    virtual void setCopyDataArr(engine::Array* array);

  private:
    huanxiang_chapterData() = default;

    int m_nChapterId = 0;
    std::string m_strChapterName;
    int m_nCurRewardItemId = -1;
    std::string m_strCurRewardItemName;
    int m_nSuperCopyId = -1;
    engine::Array* m_pCopyDataArr = nullptr;
};
