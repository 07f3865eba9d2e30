// One row of the arena and ladder rankings, read from the byte array the
// server sends per row: id, flag, rank, trend, name, level, guild, fighting
// power and a last value the client does not show.
#pragma once

#include <string>

#include "DynArray.h"

class DataInputStream;

class KPvpRankRecord {
  public:
    virtual ~KPvpRankRecord() = default;

    // The row's place in its user's list (the ladder sets ranking - 1).
    virtual int getIndex() const { return m_nIndex; }
    virtual void setIndex(int index) { m_nIndex = index; }

    // Reads one row; false when it runs past the bytes (the fields read so
    // far stay, the rest keep their values).
    bool initWithData(DataInputStream* in);
    bool initWithData(const DynArray<signed char>& bytes);

    int getPlayerId() const { return m_nPlayerId; }
    signed char getFlag() const { return m_cFlag; }
    int getRanking() const { return m_nRanking; }
    int getTrend() const { return m_nTrend; }
    const std::string& getName() const { return m_strName; }  // UTF-8
    int getNumberA() const { return m_nNumberA; }
    const std::string& getTextB() const { return m_strTextB; }  // UTF-8
    int getNumberC() const { return m_nNumberC; }
    int getNumberD() const { return m_nNumberD; }

  private:
    int m_nIndex = -1;
    int m_nPlayerId = -1;
    signed char m_cFlag = 0;
    int m_nRanking = -1;
    int m_nTrend = 0;
    std::string m_strName;
    int m_nNumberA = 0;
    std::string m_strTextB;
    int m_nNumberC = 0;
    int m_nNumberD = 0;
};
