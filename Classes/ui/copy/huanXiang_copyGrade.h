// One grade (difficulty) of an illusion copy: its number, its name and the
// battle power it recommends.
#pragma once

#include <cstdint>
#include <string>

#include "engine/base/Object.h"

namespace engine {
class Array;
}
class DataInputStream;

class huanXiang_copyGrade : public engine::Object {
  public:
    // An empty record, autoreleased.
    static huanXiang_copyGrade* create();

    // Reads one grade record; a null stream reads nothing. False when the
    // record runs past the end of the data: the fields then stay as they were.
    bool load(DataInputStream* in);

    // The grade list of 105/6 (a count byte, then the records), appended to
    // out. A count of 128 or more reads as an empty list; a record cut short
    // is dropped with the rest (logged). False when the bytes ended early.
    static bool loadList(DataInputStream* in, engine::Array* out);

    virtual int8_t getGrade() const { return m_cGrade; }
    virtual void setGrade(int8_t value) { m_cGrade = value; }
    virtual const std::string& getGradeName() const { return m_strGradeName; }
    virtual void setGradeName(const std::string& value) { m_strGradeName = value; }
    virtual int getNeedBattlePower() const { return m_nNeedBattlePower; }
    virtual void setNeedBattlePower(int value) { m_nNeedBattlePower = value; }

  private:
    huanXiang_copyGrade() = default;

    int8_t m_cGrade = 0;
    std::string m_strGradeName;
    int m_nNeedBattlePower = 0;
};
