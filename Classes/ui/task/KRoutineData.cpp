/*
 * Reads the routine block from a stream into one shared list and answers lookups on it: an entry
 * by its id, the ids in order, the selected entry, and whether one opens at the role's level.
 * Callers are given pointers and references into that list, so the next load makes them stale. The
 * selection is stored as an id, not as a pointer, which lets it carry over from one load to the
 * next.
 */
#include "ui/task/KRoutineData.h"

#include "DataInputStream.h"
#include "engine/base/Log.h"
#include "gameunit/Role.h"
#include "qor/base/qorGameMgr.h"
#include "scene/CQMainSceneLayer.h"
#include "ui/loagin/CQDataGlobal.h"

KRoutineData* KRoutineData::shareData() {
    static KRoutineData s_data;
    return &s_data;
}

bool KRoutineData::ItemData::initWithData(DataInputStream* in) {
    if (in == nullptr) return false;
    in->readInt();  // not used
    m_strName = in->readString();
    m_nIconId = in->readInt();
    m_nActiveLevel = in->readInt();
    m_strTimeDes = in->readString();
    m_strItemDes = in->readString();
    m_strAwardDes = in->readString();
    m_nId = in->readByte();
    return !in->isOverRead();
}

void KRoutineData::loadItemWithData(DataInputStream* in) {
    if (in == nullptr) return;
    const int count = in->readShort();
    m_vItems.clear();
    if (in->isOverRead()) return;
    const bool bExamine = CQDataGlobal::sharedData()->isExamine();
    // A selection the new list does not hold would show no entry.
    bool bSelected = false;
    for (int i = 0; i < count; ++i) {
        ItemData item;
        if (!item.initWithData(in)) {
            engine::log("KRoutineData: routine entry %d of %d ran past the end", i, count);
            break;
        }
        // The record has been read to its end before it is dropped, so the next one still starts
        // at the right byte.
        if (bExamine && item.getId() == 0) continue;
        m_vItems.push_back(item);
        bSelected = bSelected || item.getId() == m_nSelectedItemId;
    }
    // An empty list leaves the old id in place; getSelectedItemData then finds no entry and
    // returns null.
    if (!bSelected && !m_vItems.empty()) m_nSelectedItemId = m_vItems.front().getId();
}

KRoutineData::ItemData* KRoutineData::getItemData(int id) {
    for (ItemData& item : m_vItems) {
        if (item.getId() == id) return &item;
    }
    return nullptr;
}

std::vector<int> KRoutineData::getItemIds() const {
    std::vector<int> ids;
    for (const ItemData& item : m_vItems) ids.push_back(item.getId());
    return ids;
}

KRoutineData::ItemData* KRoutineData::getSelectedItemData() {
    return getItemData(m_nSelectedItemId);
}

bool KRoutineData::hasItemActiveLevelMatchRoleLevel() const {
    const int level = TOVRA::Role::shareRole()->m_nLevel;
    for (const ItemData& item : m_vItems) {
        if (item.getActiveLevel() == level) return true;
    }
    return false;
}

// The flag is set even when no heads-up layer is open to show the badge.
void KRoutineData::NotifyRoleLevelChanged() {
    if (!hasItemActiveLevelMatchRoleLevel()) return;
    m_bNotifyFlag = true;
    auto* pMain = dynamic_cast<CQMainSceneLayer*>(qorGameMgr::sharedGameMgr()->getLayer("CQMainSceneLayer"));
    if (pMain != nullptr) pMain->setFuncNotifyFlag(kRoutineFuncId, true);
}

void KRoutineData::setSelectedItemId(int id) {
    for (const ItemData& item : m_vItems) {
        if (item.getId() == id) {
            m_nSelectedItemId = id;
            return;
        }
    }
}
