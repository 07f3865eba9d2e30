// Feeds arbitrary bytes to the game model's record readers (items, skills,
// buffs, tasks, NPCs, doors and mercenaries), to the skill screen's entry
// lists, to the recruit screen's entries, details and gallery cards, to the skill learning record and to the
// talent page's mark record, mark block and replaceable-talent groups. The first byte
// picks the reader, the rest is the record. A reader reports the record whole
// exactly when it did not run past the end (a task also fails on a plot it
// could not read); the lists it builds must be consistent, and a task read
// whole is written back to bytes that read the same.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "ByteArrayInputStream.h"
#include "DataInputStream.h"
#include "DynArray.h"
#include "engine/base/Array.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Dictionary.h"
#include "gameunit/Buff.h"
#include "gameunit/Equipment.h"
#include "gameunit/Friend.h"
#include "gameunit/GameItem.h"
#include "gameunit/ItemPrice.h"
#include "gameunit/Npc.h"
#include "gameunit/Reputation.h"
#include "gameunit/Skill.h"
#include "gameunit/StageDoor.h"
#include "gameunit/Task.h"
#include "gameunit/TaskPlot.h"
#include "qor/base/qorNetResMgr.h"
#include "ui/skill/KSkillLearnInfo.h"
#include "ui/skill/xpNewSkillGeZiDesc.h"
#include "ui/skill/xpTianFu.h"
#include "ui/skill/xpTianFuDes.h"
#include "ui/skill/xpTianFuGe.h"
#include "ui/yongbing/xpYongBingDes.h"
#include "ui/yongbing/xpYongBingKaPai.h"
#include "ui/yongbing/xpYongBingTuJian.h"
#include "ui/yongbing/xpYongBingZhaoMu.h"
#include "ui/yongbing/xpYongBingZhaoMuObjDesc.h"

namespace {

void check(bool condition) {
    if (!condition) {
        std::abort();
    }
}

// The icon registrations of a record are dropped with its object.
void forget(engine::Object* object) {
    qorNetResMgr::sharedResMgr()->cancleCallBack(object);
}

const int kReaders = 25;

// A list of at most the count its first short names (none when negative or missing).
int countOf(const DynArray<signed char>& bytes) {
    if (bytes.length() < 2) return 0;
    const int count = static_cast<short>((static_cast<unsigned char>(bytes[0]) << 8) |
                                         static_cast<unsigned char>(bytes[1]));
    return count < 0 ? 0 : count;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1 || size > (1u << 16)) {
        return 0;
    }
    DynArray<signed char> bytes(static_cast<int>(size - 1));
    if (size > 1) {
        std::memcpy(bytes.getPtr(), data + 1, size - 1);
    }
    ByteArrayInputStream source(bytes);
    DataInputStream in(&source, false);
    bool whole = false;
    switch (data[0] % kReaders) {
        case 0: {
            TOVRA::GameItem* item = TOVRA::GameItem::create();
            whole = item->load(&in);
            if (item->getPriceList() != nullptr) {
                for (engine::Object* price : *item->getPriceList()) check(price != nullptr);
            }
            (void)item->getItemDesc();
            (void)item->getStorePriceStr();
            forget(item);
            break;
        }
        case 1: {
            TOVRA::Equipment* equipment = TOVRA::Equipment::create();
            whole = equipment->load(&in);
            check(equipment->m_arrPairKeys.length() == equipment->m_arrPairValues.length());
            forget(equipment);
            break;
        }
        case 2:
            whole = TOVRA::Equipment::create()->loadSample(&in);
            break;
        case 3: {
            TOVRA::ItemPrice* price = TOVRA::ItemPrice::create();
            whole = price->load(&in);
            (void)price->getPriceString();
            break;
        }
        case 4:
            whole = TOVRA::Reputation::create()->load(&in);
            break;
        case 5:
            whole = TOVRA::Friend::create()->initWithData(&in);
            break;
        case 6:
        case 7: {
            TOVRA::Skill* skill = TOVRA::Skill::create();
            whole = data[0] % kReaders == 6 ? skill->load(&in, false) : skill->loadByUpdate(&in);
            const int n = skill->m_arrDependIds.length();
            check(skill->m_arrDependValueB.length() == n && skill->m_arrDependLevels.length() == n &&
                  skill->m_arrDependNames.length() == n);
            forget(skill);
            break;
        }
        case 8:
            whole = TOVRA::Skill::create()->load(&in, true);
            break;
        case 9: {
            TOVRA::Buff* buff = TOVRA::Buff::create();
            whole = buff->load(&in);
            buff->updateBuffTime();
            break;
        }
        case 10: {
            // A task with its requirements, rewards and plot: a plot that
            // stopped at an unknown condition fails the record too.
            TOVRA::Task* task = TOVRA::Task::create();
            whole = task->load(&in);
            check(!whole || !in.isOverRead());
            (void)task->splitDescCondition();
            (void)task->toDescCondition();
            KSpineJson prise = task->toDescPrise();
            prise.dispose();
            if (whole) {
                // What is written reads back to the same bytes.
                DynArray<signed char> written = task->toBytes();
                ByteArrayInputStream again(written);
                DataInputStream reread(&again, false);
                TOVRA::Task* copy = TOVRA::Task::create();
                check(copy->load(&reread));
                check(copy->toBytes() == written);
            }
            engine::PoolManager::drainMainPool();
            return 0;
        }
        case 11:
        case 12: {
            // A map or copy NPC: a path holds its start and at least one point
            // read whole; only a whole record starts its figure.
            TOVRA::Npc* npc = TOVRA::Npc::create();
            whole = data[0] % kReaders == 11 ? npc->load(&in, engine::Size(64, 64)) : npc->loadCopy(&in);
            check(npc->getWayPointCount() != 1);
            check(whole == (npc->getBodyPlayer() != nullptr));
            npc->destroy();
            break;
        }
        case 13: {
            TOVRA::StageDoor* door = TOVRA::StageDoor::create();
            whole = door->load(&in, engine::Size(64, 64));
            check(whole == (door->getDoorPlayer() != nullptr));
            break;
        }
        case 14: {
            xpYongBingDes* mercenary = xpYongBingDes::create();
            mercenary->load(&in);
            whole = !in.isOverRead();
            check(mercenary->skills.length() >= 0);
            for (int i = 0; i < mercenary->skills.length(); ++i) {
                if (mercenary->skills[i].Ptr() != nullptr) forget(mercenary->skills[i].Ptr());
            }
            for (const engine::Dictionary::Element& element : *mercenary->getEquipments()) {
                check(element.object != nullptr);
                forget(element.object);
            }
            for (engine::Object* buff : *mercenary->getBuffs()) check(buff != nullptr);
            break;
        }
        case 15:
        case 16: {
            // An active or passive entry list: only whole entries, each of its list's type,
            // passive ones with a state, and no more than the count byte names.
            const int type = data[0] % kReaders == 15 ? xpNewSkillGeZiDesc::kActive : xpNewSkillGeZiDesc::kPassive;
            engine::Array* entries = engine::Array::create();
            const int made = xpNewSkillGeZiDesc::readList(bytes, type, entries);
            check(made >= 0 && static_cast<unsigned int>(made) == entries->count());
            check(made <= (bytes.length() > 0 ? std::max(0, static_cast<int>(bytes[0])) : 0));
            for (engine::Object* object : *entries) {
                auto* entry = static_cast<xpNewSkillGeZiDesc*>(object);
                check(entry->getSkillType() == type);
                check(type == xpNewSkillGeZiDesc::kPassive || entry->getSkillState() == 0);
                forget(entry);
            }
            engine::PoolManager::drainMainPool();
            return 0;
        }
        case 17:
        case 19: {
            // The recruit list's entries or the gallery's cards: whole ones only, no more than counted.
            engine::Array* made = engine::Array::create();
            const int n = data[0] % kReaders == 17 ? xpYongBingZhaoMu::initMerDescArr(bytes, made, nullptr)
                                                   : xpYongBingTuJian::readCards(bytes, made);
            check(n >= 0 && static_cast<unsigned int>(n) == made->count() && n <= countOf(bytes));
            for (engine::Object* object : *made) forget(object);
            made->removeAllObjects();
            engine::PoolManager::drainMainPool();
            return 0;
        }
        case 18: {
            // A detail record is taken whole or not at all.
            xpYongBingZhaoMuObjDesc::Details details;
            details.intro = "kept";
            whole = xpYongBingZhaoMuObjDesc::readRecruitDetails(&in, details);
            check(whole || details.intro == "kept");
            check(!whole || details.condition1.compare(0, 2, "1.") == 0);
            break;
        }
        case 20: {
            xpYongBingKaPai* card = xpYongBingKaPai::create();
            whole = card->createYongBingKaInTuJian(&in);
            check(whole == (card->getPortraitHolder() != nullptr));
            forget(card);
            break;
        }
        case 21: {
            // Whole exactly when nothing ran past the end; only whole prerequisite rows kept.
            KSkillLearnInfo info;
            whole = info.load(in);
            check(info.m_vecDepends.size() <= 127);
            break;
        }
        case 22: {
            // A mark record: taken whole or not at all.
            xpTianFuGe::Record record;
            record.markName = "kept";
            whole = xpTianFuGe::readRecord(&in, record);
            check(whole || record.markName == "kept");
            break;
        }
        case 23: {
            // The seven-mark block: whole records only, never more than the board holds or the count names.
            std::vector<xpTianFuGe::Record> marks;
            const int count = xpTianFu::readMarkBlock(bytes, marks);
            check(marks.size() <= static_cast<size_t>(xpTianFu::kMarkCount));
            check(count >= 0 || marks.empty());
            check(static_cast<int>(marks.size()) <= std::max(count, 0));
            engine::PoolManager::drainMainPool();
            return 0;
        }
        case 24: {
            // The talent groups: no more groups than counted, whole records only, each asking for its icon.
            engine::Array* groups = engine::Array::create();
            const int made = xpTianFuDes::readGroups(bytes, groups);
            check(made >= 0 && static_cast<unsigned int>(made) == groups->count());
            check(made <= (bytes.length() > 0 ? std::max(0, static_cast<int>(bytes[0])) : 0));
            for (engine::Object* group : *groups) {
                for (engine::Object* record : *static_cast<engine::Array*>(group)) forget(record);
            }
            groups->removeAllObjects();
            engine::PoolManager::drainMainPool();
            return 0;
        }
        default:
            break;
    }
    check(whole == !in.isOverRead());
    engine::PoolManager::drainMainPool();
    return 0;
}
