// The role's report to the channel SDK: which role plays on which server.
#include <string>

#include "gameunit/Role.h"
#include "platform/ChannelSdk.h"
#include "ui/klib/KSpineJson.h"
#include "ui/loagin/CQDataGlobal.h"
#include "ui/loagin/CQDataServerList.h"

namespace TOVRA {

namespace {

// The zone label without a chosen server, UTF-8 as the report carries it.
const char* const kDefaultZoneName = "\xE9\xBB\x98\xE8\xAE\xA4\xE5\x8C\xBA";

}  // namespace

// Each value goes in as a JSON string, the numbers included: role 1001 at level 30 with no server
// chosen reports roleId "1001", roleLevel "30" and zoneId "2".
std::string Role::buildChannelReport(const char* ext) const {
    // The defaults for id and name stand together and stay only while no server is current; a
    // current server replaces both, so the report never mixes the two sources.
    std::string strZoneId = "2";
    std::string strZoneName = kDefaultZoneName;
    CQDataServerList* pServer = CQDataGlobal::sharedData()->getCurrentServerList();
    if (pServer != nullptr) {
        strZoneId = pServer->getServiceId();
        strZoneName = pServer->getName();
    }
    const std::string strRoleId = std::to_string(getID());
    const std::string strLevel = std::to_string(m_nLevel);

    KSpineJson tReport = KSpineJson::createObject();
    tReport.addItem(KSpineJson::createValue(strRoleId.c_str(), "roleId"));
    tReport.addItem(KSpineJson::createValue(m_strName.getStlString().c_str(), "roleName"));
    tReport.addItem(KSpineJson::createValue(strLevel.c_str(), "roleLevel"));
    tReport.addItem(KSpineJson::createValue(strZoneId.c_str(), "zoneId"));
    tReport.addItem(KSpineJson::createValue(strZoneName.c_str(), "zoneName"));
    tReport.addItem(KSpineJson::createValue("0", "dataType"));
    // A null ext becomes an empty text, so the key is present in each report.
    tReport.addItem(KSpineJson::createValue(ext != nullptr ? ext : "", "ext"));
    std::string strText;
    // The text has to be taken before dispose, which gives up the tree it is written from.
    tReport.toString(strText);
    tReport.dispose();
    return strText;
}

void Role::submitInfoToChannel(const char* ext) const {
    ChannelSdk::getInstance()->submitRoleInfo(buildChannelReport(ext));
}

}  // namespace TOVRA
