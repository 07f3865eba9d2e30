// One illusion copy of a chapter as the chapter record carries it: its id and
// icon, its name (which picks its button image), whether it may be chosen, the
// grade reached with that grade's name, and the stars won this week.
#pragma once

#include <cstdint>
#include <string>

#include "engine/base/Object.h"

class DataInputStream;

class huanxiang_copyData : public engine::Object {
  public:
    // An empty record, autoreleased.
    static huanxiang_copyData* create();

    // Reads the seven fields of one copy record; a null stream reads nothing.
    // False when the record runs past the end of the data (or there was no
    // stream): the fields then stay as they were.
    bool load(DataInputStream* in);

    virtual int getCopyId() const { return m_nCopyId; }
    virtual void setCopyId(int value) { m_nCopyId = value; }
    virtual int getCopyIconId() const { return m_nCopyIconId; }
    virtual void setCopyIconId(int value) { m_nCopyIconId = value; }
    virtual const std::string& getCopyName() const { return m_strCopyName; }
    virtual void setCopyName(const std::string& value) { m_strCopyName = value; }
    virtual bool getIsOpen() const { return m_bIsOpen; }
    virtual void setIsOpen(bool value) { m_bIsOpen = value; }
    virtual int8_t getCurGrade() const { return m_cCurGrade; }
    virtual void setCurGrade(int8_t value) { m_cCurGrade = value; }
    virtual const std::string& getCurGradeName() const { return m_strCurGradeName; }
    virtual void setCurGradeName(const std::string& value) { m_strCurGradeName = value; }
    virtual int8_t getCopyWeekStar() const { return m_cCopyWeekStar; }
    virtual void setCopyWeekStar(int8_t value) { m_cCopyWeekStar = value; }

  private:
    huanxiang_copyData() = default;

    int m_nCopyId = 0;
    int m_nCopyIconId = 0;
    std::string m_strCopyName;
    bool m_bIsOpen = false;
    int8_t m_cCurGrade = 0;
    std::string m_strCurGradeName;
    int8_t m_cCopyWeekStar = 0;
};
