#include "qor/base/qorNetResInfo.h"

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "lib/brewlib/GZIP.h"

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

bool qorNetResInfo::checkHe(const char* pFullPath) const {
    if (m_lCheckValue == 0) {
        return true;
    }
    if (pFullPath == nullptr) {
        return false;
    }
    std::ifstream in(pFullPath, std::ios::binary);
    if (!in) {
        return false;
    }
    const std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return matchesCheckValue(bytes.data(), bytes.size());
}

bool qorNetResInfo::matchesCheckValue(const unsigned char* pBytes, size_t uLength) const {
    return m_lCheckValue == 0 || GZIP::crc32(pBytes, uLength) == static_cast<uint32_t>(m_lCheckValue);
}
