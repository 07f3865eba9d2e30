/*
 * Makes autoreleased friends, fills them from a stream in the record's field order, and compares
 * two of them by status.
 */
#include "gameunit/Friend.h"

#include "DataInputStream.h"

namespace TOVRA {

Friend* Friend::create() {
    Friend* entry = new Friend();
    entry->autorelease();
    return entry;
}

bool Friend::initWithData(DataInputStream* in) {
    if (in == nullptr) return false;
    m_nId = in->readInt();
    m_strName = in->readUTF();
    m_cSex = in->readByte();
    m_nState = in->readInt();
    m_bGift = in->readBoolean();
    m_cStatus = in->readByte();
    m_nLevel = in->readInt();
    m_cJob = in->readByte();
    m_cVipLevel = in->readByte();
    // The fields are assigned before this test, so a false result can leave the friend partly
    // overwritten.
    return !in->isOverRead();
}

int Friend::online(Friend* other) const {
    if (other == nullptr) return -1;
    return other->m_cStatus >= m_cStatus ? 1 : -1;
}

}  // namespace TOVRA
