#include "ui/loagin/CQAppInfo.h"

#include "qor/base/qorSetting.h"

CQAppInfo::CQAppInfo()
    : m_strVersionInfo(qorSetting::sharedQorSetting()->getValue("release")),
      m_strDns(qorSetting::sharedQorSetting()->getValue("releasedns")) {}
