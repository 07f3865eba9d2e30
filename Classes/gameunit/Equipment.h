// An item that can be worn by the role or a mercenary, read from the
// equipment record (a layout of its own) or its short form.
#pragma once

#include "gameunit/GameItem.h"
#include "lib/brewlib/DynArray.h"

namespace TOVRA {

class Equipment : public GameItem {
  public:
    // A new empty piece (count 1), autoreleased.
    static Equipment* create();

    Equipment();

    // Reads one equipment record and registers the icon download at once;
    // true when the record was read whole.
    bool load(DataInputStream* in);
    bool load(SmartPointer<DataInputStream>& in);
    // Reads the short form: make id, sample value, name, slot, icon id and
    // sample text; no icon request. True when read whole.
    bool loadSample(DataInputStream* in);
    bool loadSample(SmartPointer<DataInputStream>& in);

    // Copies the record fields of other (not count, palette, the first three
    // extra words or the pairs); the strengthen word takes other's strengthen
    // level. No icon request.
    void refresh(Equipment* other);

    // An item record's object taken over whole (the bag's equipment).
    using GameItem::operator=;

    // A packed value word: bits 0-13 the point value, negative with bit 28;
    // bits 14-27 the percentage, negative with bit 29.
    static int getPoint(int word);
    static int getPercent(int word);

    signed char m_cEquipFlag1 = 0;
    signed char m_cEquipFlag2 = 0;
    int m_nSampleValue = 0;
    String m_strSampleText;
    int m_nEquipValueA = 0;
    signed char m_cEquipByteA = 0;
    signed char m_cEquipByteB = 0;
    signed char m_cEquipByteC = 0;
    int m_nStrengthenWord = 0;
    int m_arrValueWords[7] = {};
    int m_arrExtraWords[4] = {};
    // The n-th key belongs to the n-th value; null until a record is read.
    DynArray<int> m_arrPairKeys;
    DynArray<int> m_arrPairValues;
};

}  // namespace TOVRA
