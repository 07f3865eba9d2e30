// Feeds arbitrary bytes as the player-data block of the role login to a fresh
// role. The lists it builds must hold consistent records: bag and bank
// indices in stream order, no random task among the tasks, worn equipment
// under its own slot, confirmed friends, one buff per kind.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <set>

#include "DynArray.h"
#include "engine/base/Array.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Dictionary.h"
#include "gameunit/Buff.h"
#include "gameunit/Equipment.h"
#include "gameunit/Friend.h"
#include "gameunit/GameItem.h"
#include "gameunit/Role.h"
#include "gameunit/Skill.h"
#include "gameunit/Task.h"
#include "qor/base/qorNetResMgr.h"

namespace {

void check(bool condition) {
    if (!condition) {
        std::abort();
    }
}

struct FreshRole : TOVRA::Role {};

void checkIndices(engine::Array* list) {
    int index = 0;
    for (engine::Object* object : *list) check(static_cast<TOVRA::GameItem*>(object)->m_nBagIndex == index++);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > (1u << 16)) {
        return 0;
    }
    DynArray<signed char> block(static_cast<int>(size));
    if (size > 0) {
        std::memcpy(block.getPtr(), data, size);
    }
    FreshRole* role = new FreshRole();
    role->loadPlayerData(block);

    checkIndices(role->m_pBagItems);
    checkIndices(role->m_pBankItems);
    for (engine::Object* object : *role->TaskArr) check(static_cast<TOVRA::Task*>(object)->m_nStyle != 5);
    if (role->getRandomTask() != nullptr) check(role->getRandomTask()->m_nStyle == 5);
    for (const engine::Dictionary::Element& element : *role->m_pEquipments) {
        check(static_cast<TOVRA::Equipment*>(element.object)->m_cSlot == element.intKey);
    }
    for (engine::Object* object : *role->m_pFriends)
        check(static_cast<TOVRA::Friend*>(object)->m_nRelation == 2);
    std::set<int> kinds;
    for (engine::Object* object : *role->m_pBuffs)
        check(kinds.insert(static_cast<TOVRA::Buff*>(object)->m_cKind).second);
    TOVRA::Equipment* mount = role->fineEquip(10);
    check(role->getRideType() == (mount != nullptr && mount->m_cValueA >= 1 ? mount->m_nLookType : -1));

    qorNetResMgr* mgr = qorNetResMgr::sharedResMgr();
    for (engine::Array* list : {role->m_pBagItems, role->m_pBankItems, role->m_pSkills}) {
        for (engine::Object* entry : *list) mgr->cancleCallBack(entry);
    }
    for (const engine::Dictionary::Element& element : *role->m_pEquipments)
        mgr->cancleCallBack(element.object);
    role->release();
    engine::PoolManager::drainMainPool();
    return 0;
}
