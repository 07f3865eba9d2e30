// The process-wide map texture pool: the map image slots and their image type;
// it rebuilds its map images when the GL context was recreated.
#pragma once

#include "qor/sptMap/IQorTextureReload.h"

class qorSptMapPool : public IQorTextureReload {
  public:
    static qorSptMapPool* sharedQorSptMapPool();

    // Creates the map image slots, each with an empty map image.
    void createMapPngPool(int count);
    int getMapPngPoolSize() const { return m_nPoolSize; }
    void setImageType(int type) { m_nImageType = type; }
    int getImageType() const { return m_nImageType; }

    void sysTextureReload() override;
    int getReloadCount() const { return m_nReloadCount; }

    qorSptMapPool(const qorSptMapPool&) = delete;
    qorSptMapPool& operator=(const qorSptMapPool&) = delete;

  private:
    qorSptMapPool() = default;

    int m_nPoolSize = 0;
    int m_nImageType = 0;
    int m_nReloadCount = 0;
};
