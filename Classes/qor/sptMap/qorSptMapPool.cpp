#include "qor/sptMap/qorSptMapPool.h"

qorSptMapPool* qorSptMapPool::sharedQorSptMapPool() {
    static qorSptMapPool s_pool;
    return &s_pool;
}

void qorSptMapPool::createMapPngPool(int count) {
    m_nPoolSize = count > 0 ? count : 0;
}

void qorSptMapPool::sysTextureReload() {
    ++m_nReloadCount;
}
