/*
 * Fills one ranking row from a stream by reading nine fields in a fixed order.
 */
#include "ui/pvp/KPvpRankRecord.h"

#include "ByteArrayInputStream.h"
#include "DataInputStream.h"
#include "engine/base/Log.h"

bool KPvpRankRecord::initWithData(DataInputStream* in) {
    if (in == nullptr) return false;
    m_nPlayerId = in->readInt();
    m_cFlag = in->readByte();
    m_nRanking = in->readInt();
    m_nTrend = in->readInt();
    m_strName = in->readString();
    m_nNumberA = in->readInt();
    m_strTextB = in->readString();
    m_nNumberC = in->readInt();
    m_nNumberD = in->readInt();
    // Checked once after the last read, so a short row still overwrites some fields before false
    // comes back.
    if (in->isOverRead()) {
        engine::log("KPvpRankRecord: a ranking row runs past its bytes");
        return false;
    }
    return true;
}

bool KPvpRankRecord::initWithData(const DynArray<signed char>& bytes) {
    DynArray<signed char> copy = bytes;
    ByteArrayInputStream source(copy);
    // Both streams last only for this call.
    DataInputStream in(&source, false);
    return initWithData(&in);
}
