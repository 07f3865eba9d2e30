// Every fighter of a battle: a map unit with a table of attributes by key, a
// status bit set, buff icons and buff effect nodes, an HP bar under the
// figure and its slot on the battle grid. qorMonster is a monster or pet;
// qorNetPlayer (its own file) a player character.
#pragma once

#include <string>

#include "gameunit/BaseUnit.h"

namespace engine {
class Array;
class Dictionary;
}  // namespace engine

class qorUiProgessBar;

namespace TOVRA {

class AnimatePlayer;
class BattleBuffer;

class qorBattleUnit : public BaseUnit {
  public:
    // Attribute keys.
    enum {
        kAttrMaxHp = 30,
        kAttrMaxMp = 31,
        kAttrHp = 32,
        kAttrMp = 33,
        kAttrAlignment = 45,
        kAttrJob = 46,
        kAttrSex = 47,
        kAttrLevel = 48
    };
    // Status bits.
    enum { kStatusDead = 0x1, kStatusRanAway = 0x2 };
    static const int kStatusNoAction = 0x800 | 0x1000 | 0x8000 | 0x10000 | 0x800000;

    qorBattleUnit();
    ~qorBattleUnit() override;

    virtual bool getIsFullAni() const { return m_bIsFullAni; }
    virtual void setIsFullAni(bool value) { m_bIsFullAni = value; }
    virtual bool getIsRole() const { return m_bIsRole; }
    virtual void setIsRole(bool value) { m_bIsRole = value; }
    virtual AnimatePlayer* getCycleAniMatePlayer() const { return m_pCycleAni; }
    virtual void setCycleAniMatePlayer(AnimatePlayer* player);
    virtual AnimatePlayer* getCycleEffectAniMatePlayer() const { return m_pCycleEffectAni; }
    virtual void setCycleEffectAniMatePlayer(AnimatePlayer* player);
    virtual int getInitMp() const { return m_nInitMp; }
    virtual void setInitMp(int mp) { m_nInitMp = mp; }
    // Cancels every download of the unit and its icons and drops the effect
    // nodes; the battle screen calls it when it goes.
    virtual void destroy();
    virtual signed char getNetPlayerJob() const { return m_cNetPlayerJob; }
    virtual void setNetPlayerJob(signed char job) { m_cNetPlayerJob = job; }

    // The figure built at once from the unit's icon id; the HP bar in battle.
    void createAnimatePlayer() override;
    // The role animation of the net player job, scaled, with a shadow.
    void createAnimatePlayerByRole();
    // The figure fetched first; downloadFinish completes it.
    void createAnimatePlayerByDownLoad();
    void downloadFinish();
    void addBar();
    qorUiProgessBar* getHpBar() const { return m_pHpBar; }

    // ---- attributes and status ----
    virtual void setAttribute(int key, int value);
    int getAttribute(int key) const;
    // Adds delta in 64 bits, kept within int32; HP and MP stay within 0 ...
    // their maximum.
    void changeAttr(int key, int delta);
    void setStatus(int bits) { m_nStatus = bits; }
    int getStatus() const { return m_nStatus; }
    bool isDie() const { return (m_nStatus & kStatusDead) != 0; }
    bool canAction() const { return !isDie() && (m_nStatus & kStatusNoAction) == 0; }

    // The point a move to a target leaves and the return comes back to.
    void setMoveSavedPoint(short x, short y) {
        m_sMoveSavedX = x;
        m_sMoveSavedY = y;
    }
    engine::Point getMoveSavedPoint() const { return engine::Point(m_sMoveSavedX, m_sMoveSavedY); }

    // ---- slot ----
    void setBattlePos(signed char slot);
    signed char getBattlePos() const { return m_cBattlePos; }
    int getOwnerId() const { return m_nOwnerId; }
    void setOwnerId(int id) { m_nOwnerId = id; }

    // ---- buffs ----
    void addBuffer(bool addFlag, bool secondFlag, int buffId, const std::string& buffText, int iconId);
    BattleBuffer* findBuffer(int buffId) const;
    void removeBuffer(int buffId);
    // Stacks the visible icons upward beside the figure.
    void reorderBuffer();
    void addBuffEffects(int buffId);
    void removeBuffEff(int buffId);
    void removeAllBufferAndEffect();
    engine::Array* getBufferArr() const { return m_pBufferArr; }
    engine::Array* getBuffEffArr() const { return m_pBuffEffArr; }

    qorBattleUnit(const qorBattleUnit&) = delete;
    qorBattleUnit& operator=(const qorBattleUnit&) = delete;

  protected:
    void addShadow(const char* picture);
    // Keeps next in the field; a player let go of that is not shown has its
    // waiting play stopped, so that the engine lets go of it too.
    static void letGoOfPlayer(AnimatePlayer*& field, AnimatePlayer* next);

    engine::Array* m_pBufferArr;    // retained
    engine::Array* m_pBuffEffArr;   // retained
    engine::Dictionary* m_pAttrDict;  // retained
    bool m_bIsFullAni = false;
    bool m_bIsRole = false;
    signed char m_cBattlePos = 0;
    AnimatePlayer* m_pCycleAni = nullptr;        // retained
    AnimatePlayer* m_pCycleEffectAni = nullptr;  // retained
    int m_nInitMp = 0;
    int m_nOwnerId = -1;
    int m_nStatus = 0;
    qorUiProgessBar* m_pHpBar = nullptr;  // retained
    signed char m_cNetPlayerJob = 0;
    short m_sMoveSavedX = 0;
    short m_sMoveSavedY = 0;
};

class qorMonster : public qorBattleUnit {
  public:
    static qorMonster* create();
    qorMonster();
};

}  // namespace TOVRA
