// The battle screen's model: the four unit lists built from the start
// record, the side orders, unit lookups, unit statuses and the queue of
// cartoons parsed from the movie records. Server bytes reach the battle only
// through these readers.
#pragma once

#include <string>
#include <vector>

#include "lib/brewlib/DynArray.h"
#include "ui/base/qorUiTouchLayer.h"

class BATTLE_Init;
class qorBATTLE_InitData;
class qorBattleSkill;
class qorBattleSkillPool;

namespace engine {
class Array;
}

namespace TOVRA {

class Npc;
class qorBattleCartoon;
class qorBattleUnit;
class qorNetPlayer;

class qorBattleUI : public qorUiTouchLayer {
  public:
    // Sides of getUnit.
    enum { kSideFriend = 10, kSideEnemy = 11 };

    static qorBattleUI* create();
    qorBattleUI();
    ~qorBattleUI() override;
    bool init() override;

    // ---- building the battle ----
    // Inflates and reads the start record and builds both sides. False, with
    // no unit built, when the bytes do not inflate or the record is cut or
    // has a bad count: the screen then goes on as without a start message.
    bool readInitPacket(BATTLE_Init* init);
    // The same from the record's inflated bytes.
    bool readInitRecord(const DynArray<signed char>& inflated);
    void initBattle(int battleId);
    void initBattleEnemy(int count, qorBATTLE_InitData* record);
    void initBattleEnemyMonster(int count, qorBATTLE_InitData* record);
    void initBattleFriend(int count, qorBATTLE_InitData* record);
    void initBattleFriendMonster(int count, qorBATTLE_InitData* record);
    float getNpcScaleClassByGrade(float grade);
    void RerangeBattleUnit();
    qorBattleUnit* findBattleFriend(int id) const;
    qorBattleUnit* findBattleEnemy(int id) const;
    qorBattleUnit* findBattleUnit(int id) const;
    // Side 10 the own side, 11 the enemy side; null for any other side.
    qorBattleUnit* getUnit(int id, int side) const;
    void readRoundEnd(int battleId, short round);
    // Forgets the battle: the class-wide id, the role's values, the lists.
    void clearBattle();
    // The unit with that id, if any, takes the status.
    void SetPetStatus(int id, int status);
    // Statuses of a round: ids and statuses paired up to the shorter list.
    void applyStatuses(const std::vector<int>& ids, const std::vector<int>& statuses);
    static void destroyUnitArr(engine::Array* units);

    // ---- the cartoon queue ----
    // Parses one record and appends its cartoon, if any.
    void parseBattleInfo(const DynArray<signed char>& record);
    // Empties the queue, then parses every record of the movie list into it.
    void readMovieList(const DynArray<signed char>& movies);
    engine::Array* getCartoonQueue() const { return m_pCartoonQueue; }

    // ---- requests (the map scene's, on touching a monster) ----
    // Sends the battle request of the kind (1: illusion copy 105/35, 2: common
    // copy 107/19, any other: 24/1) with the NPC's unit id, watched for its
    // answer, and makes the NPC the battle master. True only when the request
    // was queued: a null NPC sends nothing, and with no connection the
    // request's handlers get the failure instead.
    static bool requestBattleBase(Npc* npc, int type);
    static bool requestBattle(Npc* npc) { return requestBattleBase(npc, 0); }
    static bool requestBattleByHuanxiangCopy(Npc* npc) { return requestBattleBase(npc, 1); }
    static bool requestBattleByCommonCopy(Npc* npc) { return requestBattleBase(npc, 2); }

    // ---- skills ----
    // The skill an ATTACK cartoon plays, new and autoreleased, or null for a
    // plain attack: looked up under the job of the cartoon's skill (a player
    // attacker) or the attacker's own name (a monster), then under jobs 0, 4,
    // 8 and 12, then by skill name alone. A skill that the ordinary entry
    // does not hold is a rage skill.
    qorBattleSkill* getBattleSkill(qorBattleCartoon* cartoon) const;
    // The pool skills come from (the shared one unless set).
    qorBattleSkillPool* getSkillPool() const { return m_pSkillPool; }
    void setSkillPool(qorBattleSkillPool* pool) { m_pSkillPool = pool; }

    // ---- values ----
    engine::Array* getFriendArr() const { return m_pFriendArr; }
    engine::Array* getEnemyArr() const { return m_pEnemyArr; }
    engine::Array* getFriendMonsterArr() const { return m_pFriendMonsterArr; }
    engine::Array* getEnemyMonsterArr() const { return m_pEnemyMonsterArr; }
    const std::vector<int>& GetBattleFriendIds() const { return m_friendIds; }
    const std::vector<int>& GetBattleEnemyIds() const { return m_enemyIds; }
    const std::vector<int>& GetBattleFriendMonsterIds() const { return m_friendMonsterIds; }
    const std::vector<int>& GetBattleEnemyMonsterIds() const { return m_enemyMonsterIds; }
    short getRound() const { return m_nRound; }
    int getMapId() const { return m_nMapId; }
    Npc* getBattleMaster() const { return m_pBattleMaster; }
    void setBattleMaster(Npc* npc);

    static int battleID;
    static signed char battleType;
    static bool autoFight;
    static short battleFlg;
    static bool mIsRunning;
    static bool mIsAccelerated;

    qorBattleUI(const qorBattleUI&) = delete;
    qorBattleUI& operator=(const qorBattleUI&) = delete;

  private:
    // The lists of one side's players in the start record.
    struct PlayerLists {
        const DynArray<int>& id;
        const DynArray<std::string>& name;
        const DynArray<int>&hp, &hpMax, &mp, &mpMax;
        const DynArray<signed char>& level;
        const DynArray<int>& icon;
        const DynArray<signed char>&sex, &alignment, &job;
        const DynArray<short>&helmet, &clothes, &weapon, &shield, &horses;
        const DynArray<signed char>&helmetPalette, &clothPalette, &weaponPalette, &shieldPalette, &horsesPalette;
        const DynArray<signed char>&grade, &pos;
    };
    qorNetPlayer* buildPlayer(const PlayerLists& lists, int i, bool enemy);
    void buildFromRecord(qorBATTLE_InitData* record);
    static void orderSide(engine::Array* players, engine::Array* pets, std::vector<int>& out);
    static engine::Array* newList(engine::Array*& list, int count);

    Npc* m_pBattleMaster = nullptr;  // retained
    qorBattleSkillPool* m_pSkillPool = nullptr;
    short m_nRound = 0;
    int m_nMapId = -1;
    int m_nState = 0;
    std::vector<int> m_friendIds;
    std::vector<int> m_friendMonsterIds;
    std::vector<int> m_enemyIds;
    std::vector<int> m_enemyMonsterIds;
    engine::Array* m_pCartoonQueue = nullptr;      // retained
    engine::Array* m_pFriendArr = nullptr;         // retained
    engine::Array* m_pEnemyArr = nullptr;          // retained
    engine::Array* m_pFriendMonsterArr = nullptr;  // retained
    engine::Array* m_pEnemyMonsterArr = nullptr;   // retained
};

}  // namespace TOVRA
