// The illusion copy mode's overview: the week's stars, whether free choice is
// unlocked and what unlocking costs, whether the player is inside a copy, the
// hidden copy, the current choice (a packed copy key), the text of the last
// random choice, a failed challenge waiting for revive or end, the chapters,
// and the two day counts. The packed key names a chapter (bits 31-24, -1: none
// chosen), a copy (23-16) and a grade (15-8); the low byte is carried as is.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/Object.h"

namespace engine {
class Array;
}
class DataInputStream;
class huanxiang_chapterData;

class huanxiang_comData : public engine::Object {
  public:
    // An empty overview, autoreleased.
    static huanxiang_comData* create();
    ~huanxiang_comData() override;

    // Reads the overview of 105/3 and replaces the chapter array with the
    // chapters read; a null stream reads nothing. A head cut short leaves the
    // overview as it was; a chapter count of 128 or more reads no chapters; a
    // chapter record cut short is dropped with the chapters after it (logged).
    // False whenever the bytes ended early.
    bool loadSendAllMagicCopyDetail(DataInputStream* in);
    // The super copy list of 105/41 (a 16-bit count, then pairs of chapter id
    // and super copy id) into out, only when it is read whole: false (out
    // empty) when the bytes end early or the count is negative.
    static bool loadSuperCopyList(DataInputStream* in, std::vector<std::pair<int, int>>& out);

    // The chapter at that position, or null.
    huanxiang_chapterData* getChapterDataByIndex(int index) const;
    // The first chapter with that id; -1 names the first chapter. Null when
    // none matches or there are no chapters.
    huanxiang_chapterData* getChapterDataByID(int chapterId) const;

    virtual int16_t getWeekStar() const { return m_sWeekStar; }
    virtual void setWeekStar(int16_t value) { m_sWeekStar = value; }
    virtual bool getIsForbidRandom() const { return m_bIsForbidRandom; }
    virtual void setIsForbidRandom(bool value) { m_bIsForbidRandom = value; }
    virtual int getNeedFeeForbid() const { return m_nNeedFeeForbid; }
    virtual void setNeedFeeForbid(int value) { m_nNeedFeeForbid = value; }
    virtual bool getIsGoInCopy() const { return m_bIsGoInCopy; }
    virtual void setIsGoInCopy(bool value) { m_bIsGoInCopy = value; }
    virtual bool getIsOpenHide() const { return m_bIsOpenHide; }
    virtual void setIsOpenHide(bool value) { m_bIsOpenHide = value; }
    virtual int getCurSelCopyIdComplex() const { return m_nCurSelCopyIdComplex; }
    virtual void setCurSelCopyIdComplex(int value) { m_nCurSelCopyIdComplex = value; }
    virtual const std::string& getRandomDesc() const { return m_strRandomDesc; }
    virtual void setRandomDesc(const std::string& value) { m_strRandomDesc = value; }
    virtual bool getIsFailed() const { return m_bIsFailed; }
    virtual void setIsFailed(bool value) { m_bIsFailed = value; }
    // Of huanxiang_chapterData; null until an overview was read or an array set.
    virtual engine::Array* getChapterDataArr() const { return m_pChapterDataArr; }
    // Retains the new array, releases the old.
    virtual void setChapterDataArr(engine::Array* array);
    virtual int8_t getDayNum() const { return m_cDayNum; }
    virtual void setDayNum(int8_t value) { m_cDayNum = value; }
    virtual int8_t getCurDayNum() const { return m_cCurDayNum; }
    virtual void setCurDayNum(int8_t value) { m_cCurDayNum = value; }

  private:
    huanxiang_comData() = default;

    int16_t m_sWeekStar = 0;
    bool m_bIsForbidRandom = false;
    int m_nNeedFeeForbid = 0;
    bool m_bIsGoInCopy = false;
    bool m_bIsOpenHide = false;
    int m_nCurSelCopyIdComplex = -1;
    std::string m_strRandomDesc;
    bool m_bIsFailed = false;
    engine::Array* m_pChapterDataArr = nullptr;
    int8_t m_cDayNum = 0;
    int8_t m_cCurDayNum = 0;
};
