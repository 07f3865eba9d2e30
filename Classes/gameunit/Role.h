// The one player role: a map unit of class type 3 and the client's whole
// model of the player (identity, job, level, attributes, currencies, VIP
// state, bag, bank, worn equipment, skills, tasks, titles, friends, buffs and
// mercenaries), with the rules its lists keep, its look by sex and job, its
// icon and the queries about the scene it stands in.
#pragma once

#include <cstdint>
#include <string>

#include "gameunit/BaseUnit.h"
#include "lib/brewlib/DynArray.h"
#include "lib/brewlib/SmartPointer.h"

class ACCOUNT_RoleActorLoginOk;
class AbstractData;
class qorAppSceneLayer;
class xpEquipmentTipsNode;
class xpYongBingDes;

namespace engine {
class Array;
class Dictionary;
}  // namespace engine

namespace TOVRA {

class Buff;
class Equipment;
class Friend;
class GameItem;
class Pet;
class Reputation;
class Segment;
class Skill;
class Task;

class Role : public BaseUnit {
  public:
    static Role* shareRole();

    // ---- jobs ----
    // The job's name (UTF-8); a job outside 0 to 15 is named as job 0.
    static std::string getJobName(int job);
    std::string getJob() const { return getJobName(m_nJob); }
    static bool isRoleJob(int value) { return value >= 0 && value <= 15; }

    // ---- identity kept for older callers ----
    int32_t getRoleId() const { return getID(); }
    void setRoleId(int32_t roleId) { setID(roleId); }
    void setJob(signed char job) { m_nJob = job; }
    int16_t getLevel() const { return m_nLevel; }
    // The role's level, copied to the unit's level plate.
    void setLevel(int16_t level) {
        m_nLevel = level;
        BaseUnit::m_nLevel = level;
    }
    // The bag (never null) and the mercenaries (never null); a null list
    // becomes an empty one. The setters retain the new array and release the old.
    engine::Array* getBagItemList() const { return m_pBagItems; }
    void setBagItemList(engine::Array* items);
    engine::Array* getMercenaryList() const { return m_pMercenaries; }
    void setMercenaryList(engine::Array* mercenaries);
    short getMapId() const { return m_sMapId; }
    // A value a new role starts with; the map scene lowers it when it loads
    // a map and the end of a battle sets it back.
    static const int kStartSceneValue = 4000;
    int getSceneValue() const { return m_nSceneValue; }
    void setSceneValue(int value) { m_nSceneValue = value; }
    void setMapId(short mapId) { m_sMapId = mapId; }
    // Sets the unit's pixel position (whole pixels).
    void setPixelPosition(float x, float y) {
        setPixelX(static_cast<short>(x));
        setPixelY(static_cast<short>(y));
    }

    // ---- replaced hooks of the unit ----
    // Ends the one-shot effect, then the queued attribute changes are shown.
    void playEffDone() override;
    void cycle() override {}
    int draw(Graphics&, int, signed char) override { return 0; }
    using BaseUnit::draw;
    void cycleMoving() override {}
    void clearAutoRun() {}
    void updateShowName() {}
    void handleKey() {}
    void loadSprite() {}
    bool handleMove(int) { return true; }
    void playerMove(int, int) {}
    // The role's own steps do not grow the touch boxes of other units.
    int getMoveSpeed() const { return 0; }
    // (dx, dy) of one step in the unit's direction.
    DynArray<int> getSpeed() const;

    // ---- added virtual operations ----
    virtual bool getIsPressAutoSearch() const { return IsPressAutoSearch; }
    virtual void setIsPressAutoSearch(bool press) { IsPressAutoSearch = press; }
    virtual engine::Array* getTaskArr() const { return TaskArr; }
    // The four object setters retain the new value and release the old one.
    virtual void setTaskArr(engine::Array* tasks);
    virtual Task* getRandomTask() const { return RandomTask; }
    virtual void setRandomTask(Task* task);
    virtual int getTouchDoorId() const { return TouchDoorId; }
    virtual void setTouchDoorId(int doorId) { TouchDoorId = doorId; }
    virtual Task* getLastMainTask() const { return LastMainTask; }
    virtual void setLastMainTask(Task* task);
    virtual Task* getCurMainTask() const { return CurMainTask; }
    virtual void setCurMainTask(Task* task);

    // ---- bag and bank ----
    // The most entries the bag and the bank hold: five grid pages of 24 and
    // five of 16.
    static constexpr int kMaxBagItems = 120;
    static constexpr int kMaxBankItems = 80;
    // A bag or bank capacity the server sends (16 bits); negative counts as 0.
    static int16_t capacityOf(int32_t value);
    // Adds a new bag entry and returns the record the bag keeps: a plain
    // equipment item (kind 0) goes in as an Equipment copy that takes over its
    // icon request. An item with a count below 1, or one more than the bag
    // holds, is not added (null; its icon request is dropped with it).
    // Inserted at a position inside the bag, else appended; every entry's
    // bag index is its position.
    GameItem* addItem(GameItem* item, int index);
    // The same for the bank, without the conversion.
    GameItem* addBankItem(GameItem* item, int index);
    // The n-th item of the kind whose id matches: the make id for kind 0, the
    // item id for other kinds. Null when none.
    GameItem* findItem(int id, int kind, int n = 0) const;
    GameItem* findItemInBank(int id, int kind) const;
    // The entry of that kind and make id (the instance the server names), or null.
    GameItem* findItemByMakeId(int makeId, int kind) const;
    GameItem* findItemInBankByMakeId(int makeId, int kind) const;
    GameItem* findItemByIndex(int index) const;
    GameItem* findItemInBankByIndex(int index) const;
    // Every bag item of the item id (autoreleased array) and their total
    // count; totals are summed in 64 bits and kept within int32.
    engine::Array* findItems(int itemId) const;
    int getItemCount(int itemId) const;
    int getItemTotal(int itemId, int kind) const;
    int getBankItemTotal(int itemId, int kind) const;
    // The entry taken out (autoreleased), or null; the entries after it move
    // up a bag index, and a better-equipment mark of the entry goes with it.
    GameItem* removeItem(int index);
    GameItem* removeItemInBank(int index);
    // More items than the bag's cells.
    bool isBagFull() const;
    engine::Array* equipmentInBag() const;
    // Replaces the bank (flag not 0) or the bag from the segment's flag and
    // item block; only the records read whole are kept, as many as the list
    // holds, each in the form addItem gives it and numbered by position.
    void reRangeItem(Segment* segment);

    // ---- better-equipment marks ----
    // For an item that entered the bag.
    void updateBagShine(GameItem* item);
    // No bag equipment of the item's slot is stronger.
    bool bCompareEquipPowerBetter(GameItem* item) const;
    // Marks slots 0 to 8; the bag item of the make id goes to the popup.
    void setShineMakeIdArr(int slot, int makeId);
    bool bShineGezi(GameItem* item) const;
    void changeToUnShineState(int makeId);
    void setAllShineMakeIdToNull();
    // Some equipment worn by the role or a mercenary in the same slot is weaker.
    bool compareEquipment(Equipment* equipment) const;

    // ---- worn equipment and guide lookups ----
    Equipment* fineEquip(int slot) const;
    void addEquipChange(engine::Object* equipment);
    // The first (last) bag equipment the job may wear at the level: the
    // mercenary's when given, else the role's; -1 skips either test.
    int firstEquipIndex(xpYongBingDes* mercenary) const;
    int firstEquipIndexR(xpYongBingDes* mercenary) const;
    GameItem* getEquipmentForGuide(xpYongBingDes* mercenary) const;
    GameItem* getEquipmentForGuide(int job, int level) const;
    int getEquipmentIndexForGuide(int job, int level) const;

    // ---- pets ----
    // Null when a pet of that unit id is there already.
    Pet* addPet(Pet* pet);
    Pet* getPet(int id) const;
    DynArray<int> getPetIDs() const;
    void removePet(int id);

    // ---- mercenaries ----
    xpYongBingDes* getMercenary(int id) const;
    xpYongBingDes* findYongBingByMerId(int id) const { return getMercenary(id); }
    // The power less that of every mercenary in the line-up (in 64 bits,
    // kept within int32).
    int getSelfPower() const;

    // ---- skills ----
    // A record that is not whole is dropped with its icon request.
    void addSkill(DynArray<signed char>& bytes);
    Skill* findSkillById(int id) const;
    // By the id the server names the skill by (Skill::getKeyId); -1 finds none.
    Skill* getSkill(int id) const;
    // Those ids of the skills of that short-form byte A (all for -1), leaving
    // out skills without one.
    DynArray<int> getSkillIDs(int value) const;
    // The skill getSkill finds: level 0 removes it, another level is stored
    // with the count.
    void updateSkillLevel(int id, int level, int count);
    bool canLearnNewSkill() const;
    engine::Array* Get_SkillTreeNameList(int) const;
    engine::Dictionary* getSkillTreeMap(int) const;
    std::string getSkillTreeName(int) const { return std::string(); }
    engine::Array* getSkillTreeNodeMap(int, int) const;

    // ---- tasks ----
    void addTask(Task* task);
    void removeTask(int id, bool finished);
    Task* findTask(int id) const;
    Task* getTaskByID(int id) const;
    DynArray<int> getTaskIds() const;
    static Task* getAcceptMainTask(engine::Array* tasks);
    // The accepted main task of the role's task list, or null.
    static Task* getAcceptMainTask();
    // By sort order, main tasks first.
    void orderTasks();
    // The colour row (r, g, b) for a task of that level.
    DynArray<int> getTaskLevelClr(int taskLevel) const;

    // ---- titles ----
    // True when the id was new.
    bool addTitle(Reputation* title);
    Reputation* findTitle(int id) const;
    Reputation* getCurrTitle() const;
    // Stable, by id descending.
    void orderTitle();

    // ---- friends ----
    void addFriend(int id, const String& name, signed char sex, signed char status);
    Friend* getFriend(int id) const;
    DynArray<int> getFriendIDs() const;
    bool removeFriend(int id);
    // Stable, by status descending.
    void orderFriends();

    // ---- buffs ----
    // One buff per kind: the held one of the kind goes, the new one stays
    // while it runs; then the role buff panel is rebuilt.
    void addBuff(Buff* buff);
    static bool getHasBuff(int attribute, engine::Array* list);

    // ---- life and mana ----
    void changeHp(int delta);
    void changeMp(int delta);

    // ---- look ----
    void setHelmetType(short type) { m_sValues[kHelmetType] = resIdTrans(type, 4); }
    void setClothesType(short type) { m_sValues[kClothesType] = resIdTrans(type, 3); }
    void setWeaponType(short type) { m_sValues[kWeaponType] = resIdTrans(type, 0); }
    void setShieldType(short type) { m_sValues[kShieldType] = resIdTrans(type, 1); }
    void setHelmetPalette(short value) { m_sValues[kHelmetPalette] = value; }
    void setClothesPalette(short value) { m_sValues[kClothesPalette] = value; }
    void setWeaponPalette(short value) { m_sValues[kWeaponPalette] = value; }
    void setShieldPalette(short value) { m_sValues[kShieldPalette] = value; }
    void setRidePalette(short value) { m_sValues[kRidePalette] = value; }
    short getHelmetType() const { return m_sValues[kHelmetType]; }
    short getClothesType() const { return m_sValues[kClothesType]; }
    short getWeaponType() const { return m_sValues[kWeaponType]; }
    short getShieldType() const { return m_sValues[kShieldType]; }
    short getEffectType() const { return m_sValues[kEffectType]; }
    static short getDefaultFeature() { return -1; }
    // The look id of a part (0 weapon, 1 shield, 3 clothes, 4 helmet) in the
    // role's look block; -1 without one.
    short resIdTrans(short type, signed char part) const;
    // The effect type becomes the look block's offset when there is one.
    void setEffectType();
    static int transform(int value) { return value; }

    // ---- icon, texts and display ----
    std::string getIconPath() const;
    static std::string getMoneyStr(int amount);
    // Reports the change of a labelled attribute to the property-change display.
    void updateDisplayProperty(int attributeId, int newValue);
    // Cycles the shown name through the name list.
    void showNameChange();
    static int nameShowTime;

    // ---- scene queries ----
    // The open map scene's copy type, or -1 without one.
    static int getRoleCurSceneType();
    static bool isInNormalScene() { return getRoleCurSceneType() == 0; }
    static bool isInCommonCopyScene() { return getRoleCurSceneType() == 2; }
    static std::string getMapName();
    // Stores the role node's position, in the map layer's map space and cut to
    // whole pixels, as the unit's pixel position. Nothing without a layer.
    void saveCurPosition(qorAppSceneLayer* mapLayer);

    // ---- login ----
    // Fills the role from the role-login message on every role login: the
    // identity and position, the player-data block (loadPlayerData), the
    // figure with one shadow, the role's handler for main types 19 and 75,
    // the main star level request, the mercenary buff panel and a new
    // better-equipment popup (the previous one released).
    void initPlayerData(ACCOUNT_RoleActorLoginOk* msg);
    // Reads the player-data block into the role, replacing every list (buffs
    // through addBuff, the random task included) and the goal, note and
    // routine data, then the worn look. A record that fails ends the block:
    // the rest reads as past its end, so later lists end empty.
    void loadPlayerData(const DynArray<signed char>& block);

    // ---- main task tracking and automatic travel ----
    // Entering the running scene schedules the per-frame update; leaving it
    // unschedules it.
    void onEnter() override;
    void onExit() override;
    // Keeps a main task current (asking the server once for the tasks that
    // may be accepted when none is held), starts a requested search and keeps
    // the heads-up path-finding button up to date; nothing during a battle.
    void update(float dt) override;
    // Works out where the task leads and hands the world scene a travel order
    // (asking the server to move the role first when the target lies on
    // another map), or the task to finish or accept through the shared state.
    static void autoSearch(Task* task, bool byCondition);
    // (map id, x, y, the id) of an NPC or door id; x and y are -1 unless the
    // role stands on that map and the open map scene holds the unit.
    static DynArray<int> getTransPos(int mapNpcId);
    // The next per-frame update searches for the main task.
    static void autoSearchByMainTask();
    // The place text of the held main task's first unmet goal, or "".
    std::string getAutoSearchDestination();
    int getAutoSearchDrawID() const { return 0; }
    void CommandCloseAutoRoute() { m_bCommandCloseAutoRoute = true; }
    bool isCommandCloseAutoRoute() const { return m_bCommandCloseAutoRoute; }
    bool isAutoRoute() const { return m_bAutoRoute; }
    // Stores nothing.
    bool setAutoRoute(bool, int, int, int) { return true; }

    // ---- the role's own messages ----
    // 75/7 stores the main star level and its lit-star count; 19/17, while
    // the role's task list was requested and its block is not empty, makes
    // the list's first main task current and the previous one the last. The
    // role consumes nothing: the screens opened after the login still hear
    // both. Always false.
    bool handleSegment(AbstractData* msg);
    // Asks the server for the main star level (75/6); the answer reaches handleSegment.
    void rSTAR_GetMainStarLevel();
    // Forgets both main tasks and the body player, and clears the shared
    // task-list-requested flag.
    void freeResource();

    // ---- report to the channel SDK ----
    // The role and its server as one JSON object of string members: "roleId",
    // "roleName", "roleLevel", "zoneId", "zoneName", "dataType" ("0") and
    // "ext". Without a current server entry the zone is "2" with the default
    // zone label.
    std::string buildChannelReport(const char* ext) const;
    // Hands buildChannelReport(ext) to the channel SDK wrapper.
    void submitInfoToChannel(const char* ext) const;

    // ---- fields ----
    int32_t m_nDailyTaskCount = 0;
    bool IsPressAutoSearch = false;
    int32_t m_arrShineMakeId[9];
    xpEquipmentTipsNode* m_pEquipTipsNode = nullptr;  // retained
    int32_t m_nLastShownPower = 0;
    DynArray<signed char> m_arrRewardIconShow;
    bool m_bRewardIconChanged = false;
    signed char m_bFirstGuideDone = 0;
    int32_t m_nMainStarLevel = 0;
    int32_t m_nMainStarLightCount = 0;
    int32_t m_nNewMailCount = 0;
    int32_t m_nMainTaskProgress = 0;
    int32_t m_nSceneValue = kStartSceneValue;
    signed char m_nSex = 0;
    signed char m_nCamp = 0;
    signed char m_nJob = 0;
    int32_t m_nPower = 0;
    int16_t m_nLevel = 0;
    int16_t m_nUnusedShort = 0;
    int32_t m_nGold = 0;
    int16_t m_nBagCapacity = 0;
    int16_t m_nBankCapacity = 0;
    std::string m_strUnusedText;
    int32_t m_nGuildId = 0;
    // The guild's name (UTF-8); empty outside a guild.
    String m_strGuildName;
    // The attribute block, in its order.
    int32_t m_nAttr81 = 0;
    int32_t m_nHp = 0;
    int32_t m_nMaxHp = 0;
    int32_t m_nMp = 0;
    int32_t m_nMaxMp = 0;
    int32_t m_nAttr51 = 0;
    int32_t m_nUnusedAttr = 0;
    int32_t m_nExp = 0;
    int32_t m_nMaxExp = 0;
    int32_t m_nAttr36 = 0;
    int32_t m_nFatigue = 0;
    int32_t m_nMaxFatigue = 0;
    int32_t m_nPractice = 0;
    int32_t m_nFaith = 0;
    int32_t m_nStrength = 0;
    int32_t m_nAgility = 0;
    int32_t m_nWisdom = 0;
    int32_t m_nConstitution = 0;
    int32_t m_nMinPhyAttack = 0;
    int32_t m_nMaxPhyAttack = 0;
    int32_t m_nMinMagAttack = 0;
    int32_t m_nMaxMagAttack = 0;
    int32_t m_nArmor = 0;
    int32_t m_nResistance = 0;
    int32_t m_nAttr22 = 0;
    int32_t m_nAttr23 = 0;
    int32_t m_nHit = 0;
    int32_t m_nDodge = 0;
    int32_t m_nCrit = 0;
    int32_t m_nToughness = 0;
    int32_t m_nResist = 0;
    int32_t m_nCritDamage = 0;
    int32_t m_nAttr34 = 0;
    int32_t m_nAttr35 = 0;
    int32_t m_nSpeed = 0;
    int32_t m_nAttr41 = 0;
    signed char m_nVipLevel = 0;
    int32_t m_nVipExp = 0;
    int32_t m_nVipLevelupExp = 0;
    std::string m_strNextVipDesc;
    signed char m_bLoadUi = 1;
    int32_t m_nSessionId = 0;
    int32_t m_nDiamond = 0;
    // The point store's balance: only that store reads and writes it.
    int32_t m_nStorePoint = 0;
    engine::Array* m_pBagItems;     // of GameItem, retained
    engine::Array* m_pBankItems;    // of GameItem, retained
    engine::Array* m_pFriends;      // of Friend, retained
    engine::Array* m_pMercenaries;  // of xpYongBingDes, retained
    int32_t m_nAttr76 = 0;
    int32_t m_nAttr77 = 0;
    int32_t m_nAttr74 = 0;
    int32_t m_nAttr75 = 0;
    int32_t m_nAttr78 = 0;
    int32_t m_nAttr79 = 0;
    engine::Dictionary* m_pEquipments;  // slot -> Equipment, retained
    engine::Array* m_pEquipChanges;     // retained
    engine::Array* m_pTitles;           // of Reputation, retained
    engine::Array* TaskArr;             // of Task, retained
    Task* RandomTask = nullptr;         // retained
    engine::Array* m_pSkills;           // of Skill, retained
    int32_t m_nCurTitleId = -1;
    engine::Array* m_pPets;  // of Pet, retained
    int32_t TouchDoorId = -1;
    signed char m_nAttr72 = 0;
    signed char m_nAttr73 = 0;
    SmartPointer<BaseUnit> m_pTargetUnit;
    engine::Array* m_pBuffs;  // of Buff, retained
    int32_t m_nAttr62 = 0;
    int32_t m_nAttr63 = 0;
    int32_t m_nAttr5 = 0;
    int32_t m_nAttr11 = 0;
    int32_t m_nAttr12 = 0;
    int32_t m_nAttr13 = 0;
    int32_t m_nAttr14 = 0;
    int32_t m_nAttr15 = 0;
    bool m_bAutoRoute = false;
    bool m_bCommandCloseAutoRoute = true;
    Task* LastMainTask = nullptr;  // retained
    Task* CurMainTask = nullptr;   // retained

    // The name cycle of showNameChange.
    DynArray<String> m_arrShowNames;
    String m_strShownName;
    int m_nNameShowCounter = 0;
    int m_nNameShowIndex = 0;

  protected:
    // Only shareRole makes the role (and tests a fresh one of their own).
    Role();
    ~Role() override;

  private:
    // The bag's and the bank's entries are numbered by position; marks that
    // name no bag equipment go.
    void bagChanged();
    void bankChanged();
    // The record the bag keeps for an item (see addItem).
    static GameItem* bagForm(GameItem* item);
    // The look values of the unit, in the role's order.
    enum {
        kHelmetType = 0,
        kClothesType = 1,
        kWeaponType = 2,
        kShieldType = 3,
        kEffectType = 5,
        kHelmetPalette = 6,
        kClothesPalette = 7,
        kWeaponPalette = 8,
        kShieldPalette = 9,
        kRidePalette = 10,
    };
    // The look block's offset for the role's sex and job, or -1.
    int lookOffset() const;
    int firstEquipIndex(int job, int level, bool backwards) const;
    void jobAndLevel(xpYongBingDes* mercenary, int& job, int& level) const;
};

}  // namespace TOVRA
