// A player character other than the role: another player walking on the map,
// filled from the server's other-player records, and every player character
// of a battle, filled by the battle screen.
#pragma once

#include <string>

#include "ui/battle/qorBattleUnit.h"

class DataInputStream;
class qorLineMove;

namespace TOVRA {

class qorNetPlayer : public qorBattleUnit {
  public:
    static qorNetPlayer* create();
    qorNetPlayer();
    ~qorNetPlayer() override;

    // A full other-player record (after the player id). Applied only when it
    // was read whole; otherwise nothing changes and the answer is false.
    bool load(DataInputStream* stream);
    using qorBattleUnit::load;
    // A position update record, under the same rule.
    bool update(DataInputStream* stream);
    using qorBattleUnit::update;
    // The figure is the role animation of the record's job.
    void sceneNetPlayerShow();

    void setAttribute(int key, int value) override;
    void updateState(signed char state) { setActionState(state); }
    // Walks straight to the point (facing it), one step per lineMoveRun.
    void lineMoveTo(int x, int y);
    void lineMoveRun();
    qorLineMove* getLineMove() const { return m_pLineMove; }
    // Asks the cache for what lineMoveRun and the map's placing of the player read, `depth`
    // pointers away (0 the player, 1 its walker), for a loop over many players: a call reads
    // only what the call with depth - 1 fetched.
    void prefetchWalk(int depth) const;

    // ---- look ----
    void setHelmetType(short id) { m_sValues[kHelmetSlot] = resIdTrans(id, 4); }
    void setClothesType(short id) { m_sValues[kClothesSlot] = resIdTrans(id, 3); }
    void setWeaponType(short id) { m_sValues[kWeaponSlot] = resIdTrans(id, 0); }
    void setShieldType(short id) { m_sValues[kShieldSlot] = resIdTrans(id, 1); }
    void setHelmetPalette(signed char value) { m_sValues[kHelmetPaletteSlot] = value; }
    void setClothesPalette(signed char value) { m_sValues[kClothesPaletteSlot] = value; }
    void setWeaponPalette(signed char value) { m_sValues[kWeaponPaletteSlot] = value; }
    void setShieldPalette(signed char value) { m_sValues[kShieldPaletteSlot] = value; }
    void setRidePalette(signed char value) { m_sValues[kRidePaletteSlot] = value; }
    short getHelmetType() const { return m_sValues[kHelmetSlot]; }
    short getClothesType() const { return m_sValues[kClothesSlot]; }
    short getWeaponType() const { return m_sValues[kWeaponSlot]; }
    short getShieldType() const { return m_sValues[kShieldSlot]; }
    short getHelmetPalette() const { return m_sValues[kHelmetPaletteSlot]; }
    short getRidePalette() const { return m_sValues[kRidePaletteSlot]; }
    short getEffectType() const { return m_sValues[kEffectSlot]; }
    // The look id of a part (0 weapon, 1 shield, 3 clothes, 4 helmet) for
    // this player's sex and job; -1 without one.
    short resIdTrans(short id, int kind) const;
    void setEffectType();

    // ---- values ----
    int getLevel() const { return m_nLevel; }
    signed char getSex() const { return m_nSex; }
    void setSex(signed char sex) { m_nSex = sex; }
    signed char getJob() const { return m_nJob; }
    void setJob(signed char job) { m_nJob = job; }
    int getHp() const { return m_nHp; }
    int getMp() const { return m_nMp; }
    int getMaxHp() const { return m_nMaxHp; }
    int getMaxMp() const { return m_nMaxMp; }
    const std::string& getSpouseText() const { return m_strSpouseText; }
    signed char getMarriageRole() const { return m_nMarriageRole; }
    int getRecordFlags() const { return m_nRecordFlags; }
    short getMapIdOfUnit() const { return m_sMapId; }
    int getMirrorId() const { return m_nMirrorId; }

    // The record's fields that nothing here interprets.
    struct Reserved {
        signed char byte1 = 0, byte2 = 0, byte13 = 0, byte32 = 0, byte42 = 0;
        int int15 = 0;
    };
    const Reserved& getReserved() const { return m_tReserved; }

  private:
    enum {
        kHelmetSlot = 0,
        kClothesSlot = 1,
        kWeaponSlot = 2,
        kShieldSlot = 3,
        kEffectSlot = 5,
        kHelmetPaletteSlot = 6,
        kClothesPaletteSlot = 7,
        kWeaponPaletteSlot = 8,
        kShieldPaletteSlot = 9,
        kRidePaletteSlot = 10,
    };
    struct Record;
    static bool readRecord(DataInputStream* in, bool full, Record& out);
    void applyLook(const Record& record);
    void applyTail(const Record& record);

    signed char m_nSex = 0;
    signed char m_nJob = 0;
    int m_nHp = 0;
    int m_nMp = 0;
    int m_nMaxHp = 0;
    int m_nMaxMp = 0;
    std::string m_strSpouseText;
    signed char m_nMarriageRole = -1;
    int m_nRecordFlags = 0;
    Reserved m_tReserved;
    qorLineMove* m_pLineMove = nullptr;  // retained
};

}  // namespace TOVRA
