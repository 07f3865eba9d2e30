/*
 * Shares image slots between tiles by name and caches loaded maps. pushMapPng finds or assigns the
 * slot of a name and adds a use; popMapPng takes one use back and returns the slot to the free
 * list at zero, so pushes and pops must balance. The free list works as a stack that grows on
 * demand. After the GL context is lost, sysTextureReload renews the textures of free and used
 * slots alike.
 */
#include "qor/sptMap/qorSptMapPool.h"

#include <vector>

#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Log.h"
#include "engine/base/String.h"
#include "platform/WUtil.h"
#include "qor/base/qorNetResMgr.h"
#include "qor/sptMap/qorSptMap.h"
#include "qor/sptMap/qorSptMapPng.h"
#include "qor/sptMap/qorTexture2D.h"

qorSptMapPool* qorSptMapPool::sharedQorSptMapPool() {
    // Never destroyed: its slots' textures must not outlive the GL state,
    // which static destruction may already have taken down at exit.
    static qorSptMapPool* s_pool = new qorSptMapPool();
    return s_pool;
}

qorSptMapPool::~qorSptMapPool() {
    if (m_pMaps != nullptr) m_pMaps->release();
    if (m_pFreeSlots != nullptr) m_pFreeSlots->release();
    if (m_pUsedSlots != nullptr) m_pUsedSlots->release();
}

void qorSptMapPool::ensureTables() {
    if (m_pFreeSlots == nullptr) {
        m_pFreeSlots = engine::Array::create();
        m_pFreeSlots->retain();
    }
    if (m_pUsedSlots == nullptr) {
        m_pUsedSlots = engine::Dictionary::create();
        m_pUsedSlots->retain();
    }
}

// Starts over with empty tables. Names pushed earlier are forgotten, so a later popMapPng for one
// of them does nothing until it is pushed again.
void qorSptMapPool::createMapPngPool(int count) {
    if (m_pFreeSlots != nullptr) {
        m_pFreeSlots->release();
        m_pFreeSlots = nullptr;
    }
    if (m_pUsedSlots != nullptr) {
        m_pUsedSlots->release();
        m_pUsedSlots = nullptr;
    }
    ensureTables();
    m_nSlotCount = 0;
    for (int i = 0; i < count; ++i) {
        m_pFreeSlots->addObject(qorSptMapPng::create());
        ++m_nSlotCount;
    }
}

// Counts free and used slots together. After createMapPngPool(2) and pushes of three different
// names it is 3 with none free; once all three are popped it is still 3, all free.
int qorSptMapPool::getMapPngPoolSize() const {
    return m_nSlotCount;
}

int qorSptMapPool::getFreeCount() const {
    return m_pFreeSlots != nullptr ? static_cast<int>(m_pFreeSlots->count()) : 0;
}

qorSptMapPng* qorSptMapPool::applyMapPng() {
    ensureTables();
    if (m_pFreeSlots->count() == 0) {
        ++m_nSlotCount;
        return qorSptMapPng::create();
    }
    qorSptMapPng* slot = static_cast<qorSptMapPng*>(m_pFreeSlots->lastObject());
    // Removing the slot from the list drops the list's reference, so this one keeps the slot alive
    // until the caller has stored it.
    slot->retain();
    slot->autorelease();
    m_pFreeSlots->removeLastObject();
    return slot;
}

void qorSptMapPool::recoveryMapPng(qorSptMapPng* slot) {
    ensureTables();
    if (slot != nullptr) {
        m_pFreeSlots->addObject(slot);
    }
}

qorSptMapPng* qorSptMapPool::getUsedMapPng(const std::string& name) const {
    return m_pUsedSlots != nullptr ? static_cast<qorSptMapPng*>(m_pUsedSlots->objectForKey(name)) : nullptr;
}

// Two pushes of one name share a slot and decode once: the first sets the count to 1 and queues
// the decoding, the second only raises it to 2.
qorSptMapPng* qorSptMapPool::pushMapPng(const std::string& name) {
    ensureTables();
    qorSptMapPng* slot = getUsedMapPng(name);
    if (slot == nullptr) {
        slot = applyMapPng();
        // A tile the download manager has no file for (its download failed) gets a slot with
        // nothing to decode: the map shows no picture there.
        const char* path = WUtil::GetAllFilePathInCache(qorNetResMgr::getMapPngPathByName(name));
        if (path == nullptr) engine::log("qorSptMapPool: no file for the tile %s", name.c_str());
        slot->initWithPngFile(path != nullptr ? path : "",
                              engine::Size(qorSptMapPng::kSlotSize, qorSptMapPng::kSlotSize));
        m_pUsedSlots->setObject(slot, name);
    }
    // This must follow initWithPngFile, which resets the count and sets the path that the first
    // use loads.
    slot->addUseRef();
    return slot;
}

void qorSptMapPool::popMapPng(const std::string& name) {
    qorSptMapPng* slot = getUsedMapPng(name);
    if (slot == nullptr) {
        return;
    }
    if (slot->subUseRef() != 0) {
        return;
    }
    // The free list takes its reference before the used table gives up its own; in the other order
    // the slot could be destroyed in between.
    recoveryMapPng(slot);
    m_pUsedSlots->removeObjectForKey(name);
}

void qorSptMapPool::sysTextureReload() {
    ++m_nReloadCount;
    ensureTables();
    // Free slots get a live texture too, so that a slot reused later does
    // not upload into a name of the lost context.
    for (unsigned int i = 0; i < m_pFreeSlots->count(); ++i) {
        qorSptMapPng* slot = static_cast<qorSptMapPng*>(m_pFreeSlots->objectAtIndex(i));
        // Nothing is decoded for a free slot, since its next first use requests an image anyway.
        reGenTextureID(slot->getTexture(), qorSptMapPng::kSlotSize, qorSptMapPng::kSlotSize);
    }
    std::vector<qorSptMapPng*> used;
    for (const auto& element : *m_pUsedSlots) {
        used.push_back(static_cast<qorSptMapPng*>(element.object));
    }
    for (qorSptMapPng* slot : used) {
        // Used slots also need their picture again; their use counts stay as they are.
        slot->reloadTexture();
    }
}

// A failed load is not cached, so the next call tries the file again. A caller that keeps the map
// must retain it, or removeUnusedMap may drop it.
qorSptMap* qorSptMapPool::loadMap(const std::string& name) {
    if (m_pMaps == nullptr) {
        m_pMaps = engine::Dictionary::create();
        m_pMaps->retain();
    }
    qorSptMap* map = static_cast<qorSptMap*>(m_pMaps->objectForKey(name));
    if (map == nullptr) {
        map = qorSptMap::create(name.c_str());
        if (map != nullptr) {
            m_pMaps->setObject(map, name);
        }
    }
    return map;
}

void qorSptMapPool::removeUnusedMap() {
    if (m_pMaps == nullptr) {
        return;
    }
    std::vector<std::string> unused;
    for (const auto& element : *m_pMaps) {
        // A count of 1 means that only this table still holds the map.
        if (element.object->retainCount() == 1) {
            unused.push_back(element.strKey);
        }
    }
    // Removal waits until the walk is over, because erasing entries would disturb the iteration.
    for (const std::string& name : unused) {
        m_pMaps->removeObjectForKey(name);
    }
}

int qorSptMapPool::debugInfo() const {
    return m_pUsedSlots != nullptr ? static_cast<int>(m_pUsedSlots->count()) : 0;
}
