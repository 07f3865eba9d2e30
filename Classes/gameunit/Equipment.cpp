/*
 * Reads equipment pieces from a stream, in a full and a short sample form, copies one piece onto
 * another and unpacks packed bonus words. The order of the reads is the record layout, so a field
 * added, dropped or moved shifts all that follow. Both loaders write fields as they go and test
 * for over-reading at the end, so a false result leaves a partly overwritten piece.
 */
#include "gameunit/Equipment.h"

#include <vector>

#include "DataInputStream.h"

namespace TOVRA {

namespace {

// Sized up front and filled by index; an empty vector gives an array of length 0.
DynArray<int> arrayOf(const std::vector<int>& values) {
    DynArray<int> array(static_cast<int>(values.size()));
    for (size_t i = 0; i < values.size(); ++i) array[static_cast<int>(i)] = values[i];
    return array;
}

}  // namespace

Equipment* Equipment::create() {
    Equipment* equipment = new Equipment();
    equipment->autorelease();
    return equipment;
}

Equipment::Equipment() {
    m_nCount = 1;
    m_uIconReady = 0;
    // A piece is equipment from the start; a hand-made plain item is not (GameItem).
    m_nKind = 0;
}

bool Equipment::load(DataInputStream* in) {
    if (in == nullptr) return false;
    m_nMakeId = in->readInt();
    m_nItemId = in->readInt();
    m_strName = in->readUTF();
    m_nBattlePower = in->readInt();
    m_cValueG = in->readByte();
    m_cValueA = in->readByte();
    m_cValueB = in->readByte();
    m_nEquipValueA = in->readInt();
    m_nSellPrice = in->readInt();
    m_cQuality = in->readByte();
    m_nKind = in->readByte();
    m_nIconId = in->readInt();
    // Comes after the icon id has been read, so that the new id is in place.
    registerIconDownload();
    m_nLookType = in->readShort();
    m_cEquipByteA = in->readByte();
    m_cEquipByteB = in->readByte();
    m_nValueF = in->readByte();
    m_nJobMask = in->readInt();
    m_cSlot = in->readByte();
    m_nRequiredLevel = in->readShort();
    m_cEquipByteC = in->readByte();
    m_strDesc = in->readUTF();
    m_nStrengthenWord = in->readInt();
    m_nStrengthenLevel = m_nStrengthenWord;
    for (int& word : m_arrValueWords) word = in->readInt();
    for (int& word : m_arrExtraWords) word = in->readInt();
    const int count = in->readShort();
    std::vector<int> keys;
    std::vector<int> values;
    // A zero or negative count skips the loop. The check comes after both reads, so a pair cut off
    // by the end of the data is dropped whole, keys and values stay equally long, and an oversized
    // count stops early.
    for (int i = 0; i < count; ++i) {
        const int key = in->readInt();
        const int value = in->readInt();
        if (in->isOverRead()) break;
        keys.push_back(key);
        values.push_back(value);
    }
    m_arrPairKeys = arrayOf(keys);
    m_arrPairValues = arrayOf(values);
    return !in->isOverRead();
}

bool Equipment::load(SmartPointer<DataInputStream>& in) {
    return load(in.Ptr());
}

// Fills only the fields of the short record; the others keep their values.
bool Equipment::loadSample(DataInputStream* in) {
    if (in == nullptr) return false;
    m_nMakeId = in->readInt();
    m_nSampleValue = in->readInt();
    m_strName = in->readUTF();
    m_cSlot = in->readByte();
    m_nIconId = in->readInt();
    m_strSampleText = in->readUTF();
    return !in->isOverRead();
}

bool Equipment::loadSample(SmartPointer<DataInputStream>& in) {
    return loadSample(in.Ptr());
}

void Equipment::refresh(Equipment* other) {
    // Null and the piece itself are ignored.
    if (other == nullptr || other == this) return;
    m_nMakeId = other->m_nMakeId;
    m_nItemId = other->m_nItemId;
    m_strName = other->m_strName;
    m_nBattlePower = other->m_nBattlePower;
    m_cValueG = other->m_cValueG;
    m_cValueA = other->m_cValueA;
    m_cValueB = other->m_cValueB;
    m_nEquipValueA = other->m_nEquipValueA;
    m_nSellPrice = other->m_nSellPrice;
    m_cQuality = other->m_cQuality;
    m_nKind = other->m_nKind;
    m_nIconId = other->m_nIconId;
    m_nLookType = other->m_nLookType;
    m_cEquipByteA = other->m_cEquipByteA;
    m_cEquipByteB = other->m_cEquipByteB;
    m_nValueF = other->m_nValueF;
    m_nJobMask = other->m_nJobMask;
    m_cSlot = other->m_cSlot;
    m_nRequiredLevel = other->m_nRequiredLevel;
    m_cEquipByteC = other->m_cEquipByteC;
    m_strDesc = other->m_strDesc;
    m_nStrengthenWord = other->m_nStrengthenLevel;
    m_nStrengthenLevel = m_nStrengthenWord;
    for (int i = 0; i < 7; ++i) m_arrValueWords[i] = other->m_arrValueWords[i];
    m_arrExtraWords[3] = other->m_arrExtraWords[3];
}

// The low 14 bits hold the size and bit 28 the sign: 5 gives 5, and 5 with bit 28 set gives -5.
int Equipment::getPoint(int word) {
    const int point = word & 16383;
    return (word & (1 << 28)) != 0 ? -point : point;
}

// The size sits in bits 14 to 27 and the sign in bit 29, so one word can carry a point and a
// percent value: 196613 is 12 * 16384 + 5, giving percent 12 here and point 5 above. The mask also
// removes the flag bits that the shift brings down.
int Equipment::getPercent(int word) {
    const int percent = (word >> 14) & 16383;
    return (word & (1 << 29)) != 0 ? -percent : percent;
}

}  // namespace TOVRA
