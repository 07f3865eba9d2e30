// One reward of a task (experience, gold, training points, faith, an item, a
// mercenary, an amount or guild values), read from the reward record; shown
// as a text line or as rich-text elements.
#pragma once

#include <string>

#include "engine/base/Object.h"
#include "lib/brewlib/DynArray.h"
#include "lib/brewlib/SmartPointer.h"
#include "ui/klib/KSpineJson.h"

class DataInputStream;

namespace TOVRA {

class GameItem;

class Reward : public engine::Object {
  public:
    static Reward* create();
    Reward() = default;
    ~Reward() override;

    // Reads one reward record; kinds outside 1 to 8 read nothing after the
    // kind. True when read whole.
    bool load(DataInputStream* in);
    bool load(SmartPointer<DataInputStream>& in);
    // The reward as load reads it.
    DynArray<signed char> toByte();

    // The reward as one text line (UTF-8), label and value joined by the
    // separator (GBK); empty for kind 7, unknown kinds and an item reward
    // without item.
    std::string toDes(const char* separator);
    // A new array of rich-text elements ending with a separating label of
    // one ideographic space; the caller disposes of it.
    KSpineJson toDesJson();

    // Kind 5: the item (make id, icon id, name), or null.
    GameItem* getItem() const { return m_pItem; }

    signed char m_cKind = 0;
    int m_nExperience = 0;
    int m_nAmount = 0;
    std::string m_strMercName;
    int m_nRepExp = 0;
    int m_nGuildMoney = 0;
    int m_nPersonalMoney = 0;
    int m_nFaith = 0;
    int m_nMercValueA = 0;
    int m_nMercValueB = 0;
    int m_nTrainingPoints = 0;

  private:
    // The record's fields, read or written (RecordReader, RecordWriter).
    template <typename Io>
    void transfer(Io& io);

    GameItem* m_pItem = nullptr;  // retained
};

}  // namespace TOVRA
