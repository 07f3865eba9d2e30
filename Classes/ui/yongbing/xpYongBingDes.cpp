/*
 * Fills one mercenary's record from a stream and keeps its buffs and skills current afterwards.
 * load takes the fields in a fixed order with nothing to mark them, so each read depends on those
 * before it. Buffs from the stream go through addBuff like later ones, which keeps one entry per
 * kind and rebuilds the panel in both cases. Equipment and buffs sit in containers that live as
 * long as the record, while the skill array is exchanged for a longer one when it grows.
 */
#include "ui/yongbing/xpYongBingDes.h"

#include "DataInputStream.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "gameunit/Buff.h"
#include "gameunit/Equipment.h"
#include "gameunit/Role.h"
#include "gameunit/Skill.h"
#include "qor/base/qorNetResMgr.h"
#include "qor/base/qorUtil.h"
#include "ui/role/xpColdTimeManagement.h"
#include "ui/yongbing/xpYongBingDisplayNode.h"

namespace {
// The category byte of a mercenary's special skill.
const unsigned char kSpecialCategory = 3;
}  // namespace

// Each container starts with one reference that belongs to the record and is given back in the
// destructor. The pointers are not reassigned, so the methods use them without null tests.
xpYongBingDes::xpYongBingDes() : equipments(new engine::Dictionary()), buffs(new engine::Array()) {}

xpYongBingDes::~xpYongBingDes() {
    equipments->release();
    buffs->release();
}

xpYongBingDes* xpYongBingDes::create() {
    xpYongBingDes* record = new xpYongBingDes();
    record->autorelease();
    return record;
}

// Loading into a record already filled overwrites the plain fields, but equipment is replaced slot
// by slot and buffs kind by kind; entries the new data does not mention stay.
void xpYongBingDes::load(DataInputStream* in) {
    if (in == nullptr) return;
    id = in->readInt();
    name = in->readString();
    iconId = in->readInt();
    aniId = in->readInt();
    aniScaleLevel = in->readByte();
    description = in->readString();
    job = in->readByte();
    attr47 = in->readByte();
    level = in->readShort();
    // The record carries the last three base attributes as wisdom, constitution, agility.
    int32_t* const attributes[] = {&power,      &attr32,   &hp,       &attr33, &attr31,     &minAttack,
                                   &maxAttack,  &minMagic, &maxMagic, &armour, &resistance, &attr22,
                                   &attr23,     &hit,      &dodge,    &crit,   &toughness,  &resist,
                                   &critDamage, &attr34,   &attr41,   &speed,  &strength,   &wisdom,
                                   &constitution, &agility};
    // The table follows the wire, not the order of the members: 26 integers of 4 bytes, 104 bytes
    // in all. Swapping two entries puts their values into each other's fields.
    for (int32_t* attribute : attributes) *attribute = in->readInt();
    stars = in->readByte();
    exp = in->readInt();
    nextExp = in->readInt();

    const int equipmentCount = in->readByte();
    for (int i = 0; i < equipmentCount; ++i) {
        TOVRA::Equipment* equipment = TOVRA::Equipment::create();
        if (!equipment->load(in)) {
            // The cut record is dropped with its icon request.
            qorNetResMgr::sharedResMgr()->cancleCallBack(equipment);
            break;
        }
        // Keyed by slot, so a second piece for the same slot takes the place of the first.
        equipments->setObject(equipment, equipment->m_cSlot);
    }
    const int skillCount = in->readByte();
    // The array has its full length before the first entry is read, so absent slots keep their
    // index: flags 1, 0, 1 give three holders with the middle one empty.
    skills = DynArray<qorDynObj<TOVRA::Skill> >(skillCount > 0 ? skillCount : 0);
    for (int i = 0; i < skills.length(); ++i) {
        if (!in->readBoolean()) continue;
        TOVRA::Skill* skill = TOVRA::Skill::create();
        // Stored before it is loaded, so the skill stays listed even if its load fails; the slots
        // after it are then left empty.
        skills[i].setValue(skill);
        if (!skill->load(in, false)) break;
    }
    const int buffCount = in->readByte();
    for (int i = 0; i < buffCount; ++i) {
        TOVRA::Buff* buff = TOVRA::Buff::create();
        if (!buff->load(in)) break;
        addBuff(buff);
    }
    tailValue = in->readInt();
}

std::string xpYongBingDes::getJob() const {
    // The same table as the role's own job name.
    return TOVRA::Role::getJobName(job);
}

void xpYongBingDes::addBuff(TOVRA::Buff*& buff) {
    if (buff == nullptr) return;
    buff->setMerId(id);
    // A new buff that has already run out clears its kind: if kind 2 is listed with 30 seconds
    // left and a kind 2 buff with 0 seconds arrives, the old one is removed and nothing is added.
    const bool stays = buff->m_cKind == 1 ? buff->m_llSecondValue > 0 : buff->m_llRemainSeconds > 0;
    for (unsigned int i = 0; i < buffs->count(); ++i) {
        if (static_cast<TOVRA::Buff*>(buffs->objectAtIndex(i))->m_cKind == buff->m_cKind) {
            buffs->removeObjectAtIndex(i);
            break;
        }
    }
    if (stays) buffs->addObject(buff);
    xpColdTimeManagement::shareColdTimeManagement()->initMerBuffPanel();
}

// Matches on type and slot together, not on id, so a skill with a new id can replace the one in
// its place. Empty holders are passed over, not filled: with one skill and one empty holder, an
// unmatched skill makes the length 3.
void xpYongBingDes::updateSkill(TOVRA::Skill* skill) {
    if (skill == nullptr) return;
    for (int i = 0; i < skills.length(); ++i) {
        TOVRA::Skill* held = skills[i].Ptr();
        if (held != nullptr && held->getType() == skill->getType() && held->m_uSlot == skill->m_uSlot) {
            skills[i].setValue(skill);
            return;
        }
    }
    const int length = skills.length() > 0 ? skills.length() : 0;
    DynArray<qorDynObj<TOVRA::Skill> > longer(length + 1);
    for (int i = 0; i < length; ++i) longer[i] = skills[i];
    longer[length].setValue(skill);
    skills = longer;
}

TOVRA::Skill* xpYongBingDes::findSkillById(int skillId) const {
    for (int i = 0; i < skills.length(); ++i) {
        TOVRA::Skill* held = skills[i].Ptr();
        if (held != nullptr && held->getId() == skillId) return held;
    }
    return nullptr;
}

std::string xpYongBingDes::getSpecialName() const {
    for (int i = 0; i < skills.length(); ++i) {
        TOVRA::Skill* held = skills[i].Ptr();
        if (held != nullptr && held->m_uByteE == kSpecialCategory) return held->getName();
    }
    return qorUtil::atu_rtStr("此佣兵无绝技");
}

// Each call makes a separate node with its own player and download, so the node returned may still
// show its placeholder.
xpYongBingDisplayNode* xpYongBingDes::getYongBingNode() const {
    xpYongBingDisplayNode* node = xpYongBingDisplayNode::create();
    if (node != nullptr) node->addAniPlayer(aniId, aniScaleLevel);
    return node;
}
