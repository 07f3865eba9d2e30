// A stored battle rebuilt from bytes for a replay: the battle-init and
// battle-end messages exactly as the server sends them for a live battle.
#pragma once

#include "DynArray.h"
#include "engine/base/Object.h"

class BATTLE_BattleEnd;
class BATTLE_Init;
class DataInputStream;

class qorBattleReport : public engine::Object {
  public:
    static qorBattleReport* create();
    qorBattleReport() = default;
    // Deletes both messages.
    ~qorBattleReport() override;

    virtual BATTLE_Init* getBattleInit() const { return m_pBattleInit; }
    virtual BATTLE_BattleEnd* getBattleEnd() const { return m_pBattleEnd; }

    // Stored report: int32 A, A init bytes, int32 B, B bytes of the end block
    // (int16 count, int32 C, C battle bytes), big-endian. A report whose
    // lengths are negative or run past its data is refused as a whole: false,
    // both messages left as they were.
    bool initWithData(const DynArray<signed char>& bytes);
    bool initWithData(DataInputStream* stream);

    // A new BATTLE_Init (24, 3) carrying the bytes.
    BATTLE_Init* createBattleInit(DynArray<signed char>& bytes);
    // A new BATTLE_BattleEnd (24, 13) read from the end block; null when the
    // block is short.
    BATTLE_BattleEnd* createBattleEnd(DataInputStream* stream);

  private:
    BATTLE_Init* m_pBattleInit = nullptr;      // owned
    BATTLE_BattleEnd* m_pBattleEnd = nullptr;  // owned
};
