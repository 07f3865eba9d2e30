// The client's record of one mercenary: identity, looks, job, level, stars,
// battle attributes, worn equipment, skill slots, buffs and the line-up flag,
// read from the server's big-endian mercenary record.
#pragma once

#include <cstdint>
#include <string>

#include "engine/base/Object.h"
#include "lib/brewlib/DynArray.h"
#include "lib/brewlib/qorDynObj.h"

class DataInputStream;
class xpYongBingDisplayNode;

namespace engine {
class Array;
class Dictionary;
}  // namespace engine
namespace TOVRA {
class Buff;
class Skill;
}  // namespace TOVRA

class xpYongBingDes : public engine::Object {
  public:
    // An empty record, autoreleased: empty texts, a null skill list, an empty
    // equipment dictionary and buff list, every number 0.
    static xpYongBingDes* create();
    ~xpYongBingDes() override;

    // Reads one record. A negative count reads no entries; the equipment and
    // buff lists stop at the first entry that ran past the end. A skill list
    // read before is replaced whole.
    void load(DataInputStream* in);

    // The job's name (UTF-8); a job outside 0 to 15 is named as job 0.
    std::string getJob() const;
    // Stamps the buff with this mercenary's id, removes the first listed buff
    // of its kind and lists the new one when it still runs (kind 1: its second
    // value above 0; others: time left); then the mercenary buff panel is rebuilt.
    void addBuff(TOVRA::Buff*& buff);
    // Replaces the skill of the first present slot with the same kind and
    // position, else appends a slot holding it.
    void updateSkill(TOVRA::Skill* skill);
    // The skill of the first present slot with that id, or null.
    TOVRA::Skill* findSkillById(int skillId) const;
    // The name of the first present skill of category 3 (the mercenary's
    // special skill), else "此佣兵无绝技"; UTF-8.
    std::string getSpecialName() const;
    // A new figure node (autoreleased) playing this mercenary's animation at
    // its scale level; null when the node cannot be made.
    xpYongBingDisplayNode* getYongBingNode() const;

    // 1 while the mercenary stands in the battle line-up.
    virtual unsigned char getBattle() const { return battle; }
    virtual void setBattle(unsigned char value) { battle = value; }

    engine::Dictionary* getEquipments() const { return equipments; }
    engine::Array* getBuffs() const { return buffs; }

    int32_t id = 0;
    std::string name;
    int32_t iconId = 0;
    int32_t aniId = 0;
    signed char aniScaleLevel = 0;
    std::string description;
    signed char job = 0;
    signed char attr47 = 0;
    int16_t level = 0;
    int32_t power = 0;
    int32_t attr32 = 0;
    int32_t hp = 0;
    int32_t attr33 = 0;
    int32_t attr31 = 0;
    int32_t minAttack = 0;
    int32_t maxAttack = 0;
    int32_t minMagic = 0;
    int32_t maxMagic = 0;
    int32_t armour = 0;
    int32_t resistance = 0;
    int32_t attr22 = 0;
    int32_t attr23 = 0;
    int32_t hit = 0;
    int32_t dodge = 0;
    int32_t crit = 0;
    int32_t toughness = 0;
    int32_t resist = 0;
    int32_t critDamage = 0;
    int32_t attr34 = 0;
    int32_t attr41 = 0;
    int32_t speed = 0;
    int32_t strength = 0;
    int32_t constitution = 0;
    int32_t agility = 0;
    int32_t wisdom = 0;
    signed char stars = 0;
    int32_t exp = 0;
    int32_t nextExp = 0;
    int32_t tailValue = 0;
    // 1 in the battle line-up; not on the wire.
    unsigned char battle = 0;
    // Skill slots in wire order; an empty holder is an absent slot.
    DynArray<qorDynObj<TOVRA::Skill> > skills;

    xpYongBingDes(const xpYongBingDes&) = delete;
    xpYongBingDes& operator=(const xpYongBingDes&) = delete;

  private:
    xpYongBingDes();

    engine::Dictionary* equipments;  // slot -> TOVRA::Equipment, retained
    engine::Array* buffs;            // of TOVRA::Buff, retained
};
