/*
 * Copies two values out of the settings, so later changes there need another readFrom.
 */
#include "ui/loagin/CQAppInfo.h"

#include "qor/base/qorSetting.h"

CQAppInfo::CQAppInfo() {
    readFrom(*qorSetting::sharedQorSetting());
}

void CQAppInfo::readFrom(const qorSetting& settings) {
    m_strVersionInfo = settings.getValue("release");
    m_strDns = settings.getValue("releasedns");
}
