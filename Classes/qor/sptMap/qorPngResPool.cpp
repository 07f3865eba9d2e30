#include "qor/sptMap/qorPngResPool.h"

#include "engine/platform/Files.h"

qorPngResPool* qorPngResPool::sharedPngResPool() {
    static qorPngResPool s_pool;
    return &s_pool;
}

bool qorPngResPool::initWithFile(const std::string& path) {
    m_strFilePath = path;
    m_bOpen = !path.empty() && engine::Files::getInstance().isFileExist(path);
    return m_bOpen;
}
