// The details of the illusion copy the grade window shows, filled from the
// mode's messages: its packed key (-1 at first), the names of the first
// players to clear it and to clear it at the top grade, its story, its name,
// the recommended battle power of the chosen grade, its grades, and whether a
// detail message has filled it.
#pragma once

#include <string>

#include "engine/base/Object.h"

namespace engine {
class Array;
}

class huanXiang_selectCopyDetail : public engine::Object {
  public:
    // An empty detail, autoreleased.
    static huanXiang_selectCopyDetail* create();
    ~huanXiang_selectCopyDetail() override;

    virtual int getCopyIdComplex() const { return m_nCopyIdComplex; }
    virtual void setCopyIdComplex(int value) { m_nCopyIdComplex = value; }
    virtual const std::string& getFirstPerson() const { return m_strFirstPerson; }
    virtual void setFirstPerson(const std::string& value) { m_strFirstPerson = value; }
    virtual const std::string& getHardFirstPerson() const { return m_strHardFirstPerson; }
    virtual void setHardFirstPerson(const std::string& value) { m_strHardFirstPerson = value; }
    virtual const std::string& getStartDesc() const { return m_strStartDesc; }
    virtual void setStartDesc(const std::string& value) { m_strStartDesc = value; }
    virtual const std::string& getCopyName() const { return m_strCopyName; }
    virtual void setCopyName(const std::string& value) { m_strCopyName = value; }
    virtual int getNeedPower() const { return m_nNeedPower; }
    virtual void setNeedPower(int value) { m_nNeedPower = value; }
    // Of huanXiang_copyGrade; null until set.
    virtual engine::Array* getGradeArr() const { return m_pGradeArr; }
    // Retains the new array, releases the old.
    virtual void setGradeArr(engine::Array* array);
    virtual bool getIsDataReady() const { return m_bIsDataReady; }
    virtual void setIsDataReady(bool value) { m_bIsDataReady = value; }

  private:
    huanXiang_selectCopyDetail() = default;

    int m_nCopyIdComplex = -1;
    std::string m_strFirstPerson;
    std::string m_strHardFirstPerson;
    std::string m_strStartDesc;
    std::string m_strCopyName;
    int m_nNeedPower = 0;
    engine::Array* m_pGradeArr = nullptr;
    bool m_bIsDataReady = false;
};
