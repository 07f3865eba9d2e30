/*
 * Reads one title from a stream in the fixed order id, value, name, flag. The over-read check
 * comes last, so a false result may leave fields partly filled.
 */
#include "gameunit/Reputation.h"

#include "DataInputStream.h"

namespace TOVRA {

Reputation* Reputation::create() {
    Reputation* reputation = new Reputation();
    reputation->autorelease();
    return reputation;
}

bool Reputation::load(DataInputStream* in) {
    if (in == nullptr) return false;
    m_nId = in->readInt();
    m_nValue = in->readInt();
    m_strName = in->readUTF();
    m_bFlag = in->readBoolean();
    return !in->isOverRead();
}

bool Reputation::load(SmartPointer<DataInputStream>& in) {
    return load(in.Ptr());
}

}  // namespace TOVRA
