#include "qor/base/qorNetResInfo.h"

#include <string>

#include "platform/WUtil.h"

qorNetResInfo* qorNetResInfo::create() {
    qorNetResInfo* pInfo = new qorNetResInfo();
    pInfo->autorelease();
    return pInfo;
}

qorNetResInfo::qorNetResInfo()
    : m_nID(0),
      m_bIsGzip(false),
      m_lCheckValue(0),
      m_nPathType(kPathUnknown),
      m_bExist(false),
      m_bIsDownloading(false) {}

qorNetResInfo::~qorNetResInfo() {}

const char* qorNetResInfo::getFullPath() const {
    if (m_nPathType == kPathPackage) {
        std::string strName = "cache/" + m_strPath;
        return WUtil::GetAllFilePath(strName.c_str());
    }
    if (m_nPathType == kPathCache) {
        return WUtil::GetAllFilePathInCachePlus(m_strPath.c_str());
    }
    return nullptr;
}

bool qorNetResInfo::checkHe(const char* /*pFullPath*/) const {
    return true;
}
