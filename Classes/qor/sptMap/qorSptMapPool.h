// The process-wide map texture pool: image slots shared by every map, one
// per tile image in use with a use count, reused last freed first. It is the
// texture cache's reload hook: after a lost GL context every slot gets a new
// texture and every slot in use decodes its image again.
#pragma once

#include <string>

#include "qor/sptMap/IQorTextureReload.h"

namespace engine {
class Array;
class Dictionary;
}  // namespace engine
class qorSptMap;
class qorSptMapPng;

class qorSptMapPool : public IQorTextureReload {
  public:
    static qorSptMapPool* sharedQorSptMapPool();

    // A fresh pool of count free slots (slots of an earlier pool are dropped).
    void createMapPngPool(int count);
    // Slots made so far, free and used.
    int getMapPngPoolSize() const;
    int getFreeCount() const;

    // A slot for a new image: the last free one, else a new one (autoreleased).
    qorSptMapPng* applyMapPng();
    void recoveryMapPng(qorSptMapPng* slot);
    // One more use of the image; its slot.
    qorSptMapPng* pushMapPng(const std::string& name);
    // One use less; the slot goes back to the free list at 0.
    void popMapPng(const std::string& name);
    // The slot in use for the image, or null.
    qorSptMapPng* getUsedMapPng(const std::string& name) const;

    void sysTextureReload() override;
    int getReloadCount() const { return m_nReloadCount; }
    virtual int getImageType() const { return m_nImageType; }
    virtual void setImageType(int type) { m_nImageType = type; }

    // A cache of maps by file name, unused by the game.
    qorSptMap* loadMap(const std::string& name);
    void removeUnusedMap();
    // The number of slots in use.
    int debugInfo() const;

    qorSptMapPool(const qorSptMapPool&) = delete;
    qorSptMapPool& operator=(const qorSptMapPool&) = delete;

  private:
    qorSptMapPool() = default;
    ~qorSptMapPool();
    void ensureTables();

    int m_nImageType = 0;
    engine::Dictionary* m_pMaps = nullptr;
    engine::Array* m_pFreeSlots = nullptr;
    engine::Dictionary* m_pUsedSlots = nullptr;
    int m_nSlotCount = 0;
    int m_nReloadCount = 0;
};
