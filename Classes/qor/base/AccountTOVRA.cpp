#include "qor/base/AccountTOVRA.h"

#include "engine/base/Dictionary.h"
#include "platform/WUtil.h"
#include "platform/strtempString.h"

AccountTOVRA::AccountTOVRA() : m_pClientText(nullptr), m_nReserved(0) {}

AccountTOVRA::~AccountTOVRA() {
    if (m_pClientText != nullptr) {
        m_pClientText->release();
        m_pClientText = nullptr;
    }
}

std::string AccountTOVRA::getUDID() {
    return m_strUDID;
}

std::string AccountTOVRA::getLocal() {
    return m_strLocal;
}

std::string AccountTOVRA::getLanguage() {
    return m_strLanguage;
}

std::string AccountTOVRA::getGameVersion() {
    return m_strGameVersion;
}

std::string AccountTOVRA::getClinetVersion() {
    return m_strClinetVersion;
}

std::string AccountTOVRA::getClientModel() {
    return m_strClientModel;
}

std::string AccountTOVRA::getResourcePkgVersion() {
    return m_strResourcePkgVersion;
}

void AccountTOVRA::init() {
    m_nReserved = 0;
    m_strLanguage = WUtil::getLanguage();

    const char* pPath = WUtil::GetAllFilePath(Format("clientText_%s.plist", m_strLanguage.c_str()));
    if (pPath != nullptr && WUtil::IsFileExist(pPath)) {
        engine::Dictionary* pTable = engine::Dictionary::createWithContentsOfFile(pPath);
        if (pTable != nullptr) {
            pTable->retain();
            if (m_pClientText != nullptr) {
                m_pClientText->release();
            }
            m_pClientText = pTable;
        }
    }

    m_strOldUDID = WUtil::GetOldUDID();
    m_strUDID = WUtil::GetUDID();
    m_strLocal = WUtil::getLoacl();
    m_strLanguage = WUtil::getLanguage();
    m_strGameVersion = WUtil::GetBundleIdentifier();
    m_strClinetVersion = WUtil::getAppVersion();
    m_strClientModel = WUtil::GetDeviceModel();
    m_strResourcePkgVersion = WUtil::getBuildVersion();
}
