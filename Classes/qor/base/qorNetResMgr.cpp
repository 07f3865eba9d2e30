/*
 * Resolves, downloads and caches the game's data files and tells callers when a file or a group of
 * files is settled. The start runs through setStep(): step 0 obtains the DNS document, 1 takes the
 * server addresses from it, 2 waits for the resource list, 3 loads it, 4 parses it over several
 * ticks, 5 serves requests. A request waits in m_pPendingArr until startProcess() finds its file
 * locally or asks the server; it then moves to m_pActiveArr, where endProcess() calls it back once
 * finished. Requests for one path share one qorNetResInfo record, and tick() must be called
 * regularly to drive all this.
 */
#include "qor/base/qorNetResMgr.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <set>

#include "RESOURCE.h"
#include "engine/base/Array.h"
#include "engine/base/Assert.h"
#include "engine/base/Clock.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Log.h"
#include "engine/base/String.h"
#include "engine/network/HttpClient.h"
#include "engine/network/HttpRequest.h"
#include "engine/network/HttpResponse.h"
#include "engine/platform/Json.h"
#include "io/io_base/FileInputStream.h"
#include "lib/brewlib/GZIP.h"
#include "net/socket/qorNetConnect.h"
#include "platform/WUtil.h"
#include "qor/base/CQNotifyMsg.h"
#include "qor/base/MessageNotify.h"
#include "qor/base/NotifyManager.h"
#include "qor/base/qorNetResInfo.h"
#include "qor/base/qorNetResReply.h"
#include "qor/base/qorSetting.h"
#include "qor/base/qorUtil.h"
#include "ui/loagin/CQAppInfo.h"
#include "ui/loagin/CQDataGlobal.h"

namespace {

const int kInitialListCapacity = 512;
const int kLinesPerTick = 1000;
const size_t kMaxRelativePathBytes = 505;  // "cache/" + name in 512 bytes
const char* const kSettingResPostAddr = "resposthttp";
const char* const kNamePrefix = "name=";

DynArray<signed char> bytesOf(const signed char* pData, int nLength) {
    DynArray<signed char> vBytes(nLength);
    // The length must not be negative. With zero the copy is skipped, because the data pointer of
    // an empty vector may be null and memcpy must not get one.
    if (nLength > 0) {
        std::memcpy(vBytes.getPtr(), pData, static_cast<size_t>(nLength));
    }
    return vBytes;
}

// Form encoding of one name: everything but letters, digits, "-_.~/" as %XX.
std::string urlEncode(const std::string& strText) {
    static const char* const kHex = "0123456789ABCDEF";
    std::string strOut;
    // The loop variable is unsigned so that bytes above 0x7F give valid table indexes: 0xE4
    // becomes "%E4" (14, then 4), where a signed char would shift to a negative index. A comma in
    // a name becomes "%2C", which keeps the raw commas free to separate names in a request body.
    for (unsigned char c : strText) {
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
            c == '_' || c == '.' || c == '~' || c == '/') {
            strOut += static_cast<char>(c);
        } else {
            strOut += '%';
            strOut += kHex[c >> 4];
            strOut += kHex[c & 0x0F];
        }
    }
    return strOut;
}

int hexDigit(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

// Reverses urlEncode(). A '%' that is not followed by two hex digits is copied as it stands, so
// "%4" stays "%4" while "%41" gives "A". A bare '+' is read as a space; names encoded here are not
// affected, since urlEncode() writes '+' as "%2B" and a space as "%20".
std::string urlDecode(const std::string& strText) {
    std::string strOut;
    for (size_t i = 0; i < strText.size(); ++i) {
        const char c = strText[i];
        if (c == '+') {
            strOut += ' ';
        } else if (c == '%' && i + 2 < strText.size() + 0 && hexDigit(strText[i + 1]) >= 0 &&
                   hexDigit(strText[i + 2]) >= 0) {
            strOut += static_cast<char>(hexDigit(strText[i + 1]) * 16 + hexDigit(strText[i + 2]));
            i += 2;
        } else {
            strOut += c;
        }
    }
    return strOut;
}

// Splits at every separator, empty fields kept ("a|" gives "a" and "").
std::vector<std::string> splitKeepEmpty(const std::string& strText, char cSeparator) {
    std::vector<std::string> vFields;
    size_t uStart = 0;
    while (true) {
        const size_t uAt = strText.find(cSeparator, uStart);
        if (uAt == std::string::npos) {
            // The rest after the last separator is always a field, so the result has at least one
            // entry: an empty text gives one empty string. Callers that count fields or build name
            // lists rely on this or drop the empty ones themselves.
            vFields.push_back(strText.substr(uStart));
            return vFields;
        }
        vFields.push_back(strText.substr(uStart, uAt - uStart));
        uStart = uAt + 1;
    }
}

std::string packageCacheName(const std::string& strPath) {
    return "cache/" + strPath;
}

// Null from the path lookup becomes an empty string, which fileExists() then reports as not
// existing. The text is copied into a std::string, so callers can hold it across further lookups.
std::string packageLocation(const std::string& strPath) {
    const char* pFull = WUtil::GetAllFilePath(packageCacheName(strPath).c_str());
    return pFull != nullptr ? pFull : "";
}

std::string cacheLocation(const std::string& strPath) {
    const char* pFull = WUtil::GetAllFilePathInCachePlus(strPath.c_str());
    return pFull != nullptr ? pFull : "";
}

bool fileExists(const std::string& strPath) {
    return !strPath.empty() && WUtil::IsFileExist(strPath.c_str());
}

// Set while the shared manager is taken down: the targets its requests
// release then may cancel their callbacks, which must not reach the lists
// and tables being destroyed.
bool s_bTearingDown = false;

// Holds the shared manager and takes it down at process exit.
struct SharedResMgrHolder {
    qorNetResMgr* pMgr = nullptr;
    ~SharedResMgrHolder() { drop(); }
    void drop() {
        if (pMgr != nullptr) {
            // The order matters. The flag goes up before anything is destroyed, then the HTTP
            // client goes, because its requests carry this manager as callback target, and only
            // then the manager itself. The first release answers the retain() in the constructor,
            // the second the reference from new.
            s_bTearingDown = true;
            engine::HttpClient::destroyInstance();
            pMgr->release();
            pMgr->release();
            pMgr = nullptr;
        }
    }
};

SharedResMgrHolder s_tShared;

}  // namespace

// ---- singleton and configuration -------------------------------------------------

qorNetResMgr* qorNetResMgr::sharedResMgr() {
    // Created on first use and again after resetShared(), since drop() sets the pointer back to
    // null.
    if (s_tShared.pMgr == nullptr) {
        s_tShared.pMgr = new qorNetResMgr();
    }
    return s_tShared.pMgr;
}

void qorNetResMgr::resetShared() {
    s_tShared.drop();
    // Lowered again so that cancleCallBack() works for a manager created afterwards. At process
    // exit only drop() runs and the flag stays up.
    s_bTearingDown = false;
}

qorNetResMgr::qorNetResMgr()
    : m_bIsEffectDnsByNetwork(true),
      m_nDnsState(0),
      m_nResConfigState(0),
      m_pGroupTable(engine::Dictionary::create()),
      m_pResTable(engine::Dictionary::create()),
      m_nStep(0),
      m_pPendingArr(engine::Array::createWithCapacity(kInitialListCapacity)),
      m_pActiveArr(engine::Array::createWithCapacity(kInitialListCapacity)),
      m_nHandleCapacity(64),
      m_strResPostAddr(qorSetting::sharedQorSetting()->getValue(kSettingResPostAddr)),
      m_strResConfigName("resconfig/resconfig_iphone"),
      m_uConfigCursor(0),
      m_nFailCount(0),
      m_nDnsAttempts(0),
      m_bDnsRetryDue(false),
      m_llDnsRetryAtMs(0) {
    // The manager holds an extra reference to itself, which SharedResMgrHolder::drop() gives back
    // with its second release. The containers below come from create() functions and are retained
    // so that they live until the destructor releases them.
    retain();
    m_pGroupTable->retain();
    m_pResTable->retain();
    m_pPendingArr->retain();
    m_pActiveArr->retain();
    const CQAppInfo* pInfo = CQDataGlobal::sharedData()->getAppInfo();
    // A release version starts from local copies when it has them and refreshes them later; any
    // other version, or one without app info, asks the network first. The flag has its effect in
    // the two ExistPathForCheck methods.
    m_bIsEffectDnsByNetwork = pInfo == nullptr || !pInfo->isReleaseVersion();
}

qorNetResMgr::~qorNetResMgr() {
    m_pGroupTable->release();
    m_pResTable->release();
    m_pPendingArr->release();
    m_pActiveArr->release();
}

void qorNetResMgr::setIsEffectDnsByNetwork(bool bByNetwork) {
    // A release version ignores the switch and keeps the value chosen in the constructor.
    const CQAppInfo* pInfo = CQDataGlobal::sharedData()->getAppInfo();
    if (pInfo != nullptr && pInfo->isReleaseVersion()) {
        return;
    }
    m_bIsEffectDnsByNetwork = bByNetwork;
}

// Null for a path that neither the resource list nor an earlier request has brought into the
// table.
qorNetResInfo* qorNetResMgr::getResInfo(const std::string& strPath) const {
    return static_cast<qorNetResInfo*>(m_pResTable->objectForKey(strPath));
}

unsigned int qorNetResMgr::getResInfoCount() const {
    return m_pResTable->count();
}

unsigned int qorNetResMgr::getPendingCount() const {
    return m_pPendingArr->count();
}

unsigned int qorNetResMgr::getActiveCount() const {
    return m_pActiveArr->count();
}

// ---- start sequence ----------------------------------------------------------------

void qorNetResMgr::startConnectDns(const char* pBase) {
    // The base is an address, never a format: only the suffix is formatted.
    char acSuffix[256];
    std::snprintf(acSuffix, sizeof(acSuffix), "?channel=%d&version=%s", WUtil::GetChannelId(),
                  WUtil::getAppVersion().c_str());
    m_strDnsAddr = std::string(pBase != nullptr ? pBase : "") + acSuffix;
    engine::log("qorNetResMgr::startConnectDns = %s", m_strDnsAddr.c_str());
    // A new start gets the full number of DNS attempts, and a retry still due from an earlier one
    // is dropped.
    m_nDnsAttempts = 0;
    m_bDnsRetryDue = false;
    // With a game server already chosen no DNS request is needed: step 1 reads the document that
    // is on disk, and DNS state 3 marks that part as settled. tick() then goes straight to
    // refreshing the resource list if the start used a local one.
    if (!CQDataGlobal::sharedData()->getGameAreaServer().empty()) {
        setStep(1);
        m_nDnsState = 3;
    } else {
        setStep(0);
    }
}

// Enters a step and runs its entry action. Steps call each other directly, so one call may pass
// through several: with a local DNS document and a local list, setStep(0) runs 0, 1, 3 and 4
// before it returns. m_nStep is set first because the nested calls overwrite it.
void qorNetResMgr::setStep(int nStep) {
    m_nStep = nStep;
    switch (nStep) {
    case 0:
        // The argument true lets the network flag hide local copies, which forces the request.
        // When a local document is used, m_nDnsState stays 0, and tick() takes that as the sign to
        // fetch a newer one after the start.
        if (!getDnsJsonExistPathForCheck(true).empty()) {
            setStep(1);
        } else {
            sendDnsRequest();
            m_nDnsState = 2;
        }
        break;
    case 1: {
        // Read with the network flag ignored, as by now a fresh copy has been stored or the local
        // one has to do. Each address is replaced only by a JSON string of that name, so a missing
        // or mistyped entry leaves the former value. The node tree belongs to this step and is
        // freed here.
        engine::json::Node* pJson = getDnsJson();
        if (pJson != nullptr) {
            const engine::json::Node* pGame = engine::json::getObjectItem(pJson, "gameHttp");
            if (pGame != nullptr && pGame->type == engine::json::TypeString && pGame->valuestring != nullptr) {
                m_strGameHttpAddr = pGame->valuestring;
            }
            const engine::json::Node* pRes = engine::json::getObjectItem(pJson, "resposthttp");
            if (pRes != nullptr && pRes->type == engine::json::TypeString && pRes->valuestring != nullptr) {
                m_strResPostAddr = pRes->valuestring;
            }
            engine::json::free(pJson);
        } else {
            engine::log("qorNetResMgr: no DNS document could be read; keeping the built-in addresses");
        }
        // The test keeps the version from being added a second time when the address already
        // carries one, for example because this step has run before.
        if (m_strResPostAddr.find("version") == std::string::npos) {
            m_strResPostAddr += "?version=" + WUtil::getAppVersion();
        }
        if (!getResConfigExistPathForCheck(true).empty()) {
            setStep(3);
        } else {
            setStep(2);
        }
        break;
    }
    case 2: {
        std::vector<std::string> vNames(1, m_strResConfigName);
        httpDownloadFileByPos(vNames);
        // State 2 means that the list has been asked for. isAwaited() and failName() depend on it
        // to recognise the list, for which no qorNetResRegister exists.
        m_nResConfigState = 2;
        break;
    }
    case 3: {
        // A list that cannot be read does not stop the start. The lines are only split here;
        // turning them into records is left to analysisConfig() in later ticks.
        DynArray<signed char> vBuffer;
        if (!getConfigBuffer(vBuffer)) {
            engine::log("qorNetResMgr: no resource list could be read; starting with an empty table");
        }
        readResConfig(vBuffer);
        setStep(4);
        break;
    }
    case 4:
        m_uConfigCursor = 0;
        break;
    default:
        break;
    }
}

std::string qorNetResMgr::getDnsJsonExistPathForCheck(bool bUseFlag) {
    if (bUseFlag && m_bIsEffectDnsByNetwork) {
        return "";
    }
    // The cache copy comes before the package copy because downloads are written there. A copy
    // counts only if it parses as JSON, so a damaged download falls back to the packaged document.
    const std::string vCandidates[] = {cacheLocation(getCurDnsJsonName()), packageLocation(getCurDnsJsonName())};
    for (const std::string& strPath : vCandidates) {
        if (!fileExists(strPath)) {
            continue;
        }
        engine::json::Node* pJson = qorUtil::createJson(strPath.c_str());
        if (pJson != nullptr) {
            engine::json::free(pJson);
            return strPath;
        }
    }
    // The package location is returned even when neither copy could be parsed, so a non-empty
    // result does not promise a readable document. getDnsJson() may still give null, which step 1
    // handles.
    return packageLocation(getCurDnsJsonName());
}

std::string qorNetResMgr::getResConfigExistPathForCheck(bool bUseFlag) {
    if (bUseFlag && m_bIsEffectDnsByNetwork) {
        return "";
    }
    // Unlike the DNS document, the list is judged by its existence alone, and an empty result
    // means that there is no copy at all.
    const std::string vCandidates[] = {cacheLocation(m_strResConfigName), packageLocation(m_strResConfigName)};
    for (const std::string& strPath : vCandidates) {
        if (fileExists(strPath)) {
            return strPath;
        }
    }
    return "";
}

// The caller owns the returned tree and must free it with engine::json::free(). Null means that
// there is no path or no readable document.
engine::json::Node* qorNetResMgr::getDnsJson() {
    const std::string strPath = getDnsJsonExistPathForCheck(false);
    if (strPath.empty()) {
        return nullptr;
    }
    return qorUtil::createJson(strPath.c_str());
}

bool qorNetResMgr::getConfigBuffer(DynArray<signed char>& vBuffer) {
    vBuffer = DynArray<signed char>(0);
    const std::string strPath = getResConfigExistPathForCheck(false);
    if (strPath.empty()) {
        return false;
    }
    FileInputStream in{strPath};
    const int nLength = in.available();
    if (nLength <= 0) {
        in.close();
        // A file of zero length counts as read and gives an empty list; a negative length is a
        // failure.
        return nLength == 0;
    }
    DynArray<signed char> vBytes(nLength);
    int nRead = 0;
    // One read may deliver fewer bytes than asked, so reading goes on until the reported length is
    // reached or nothing more comes. The buffer is then cut to the bytes really read, and a short
    // file gives false.
    while (nRead < nLength) {
        const int n = in.read(vBytes, nRead, nLength - nRead);
        if (n <= 0) {
            break;
        }
        nRead += n;
    }
    in.close();
    vBuffer = bytesOf(vBytes.getPtr(), nRead);
    return nRead == nLength;
}

void qorNetResMgr::readResConfig(DynArray<signed char>& vBuffer) {
    // The old records go before the new lines are taken over, so nothing of an earlier list
    // remains. An empty buffer still gives one empty line, which analysisConfig() skips for its
    // lack of fields.
    m_pResTable->removeAllObjects();
    std::string strText;
    if (!vBuffer.isNull() && vBuffer.length() > 0) {
        strText.assign(reinterpret_cast<const char*>(vBuffer.getPtr()), static_cast<size_t>(vBuffer.length()));
    }
    m_vConfigLines = splitKeepEmpty(strText, '\n');
    m_uConfigCursor = 0;
}

void qorNetResMgr::analysisConfig() {
    // The end is noticed only in the call after the last batch. A list of 2500 lines takes four
    // calls: 1000, 1000 and 500 lines, then this branch. Tiles are marked before step 5 so that
    // startProcess() does not see them as files to download.
    if (m_uConfigCursor >= m_vConfigLines.size()) {
        m_vConfigLines.clear();
        m_uConfigCursor = 0;
        setAllTileExist();
        setStep(5);
        return;
    }
    const size_t uEnd = std::min(m_vConfigLines.size(), m_uConfigCursor + kLinesPerTick);
    for (; m_uConfigCursor < uEnd; ++m_uConfigCursor) {
        std::string strLine = m_vConfigLines[m_uConfigCursor];
        // Trimming takes off the carriage return of a list with CRLF line ends, which would
        // otherwise stay on the check value.
        WUtil::trim(strLine);
        const std::vector<std::string> vFields = splitKeepEmpty(strLine, '|');
        // A record is "path|gzip|check value". Empty fields count, so "a||" is accepted with flag
        // false and check value 0, while "a|1" and blank lines are skipped.
        if (vFields.size() != 3) {
            continue;
        }
        qorNetResInfo* pInfo = qorNetResInfo::create();
        pInfo->setPath(vFields[0]);
        pInfo->setIsGzip(std::atoi(vFields[1].c_str()) != 0);
        // The value is hexadecimal and kept in a signed 32-bit field: "ffffffff" is parsed as
        // 4294967295 and stored as -1. strtoul is needed because this is beyond the positive range
        // of a 32-bit signed type.
        pInfo->setCheckValue(static_cast<int32_t>(std::strtoul(vFields[2].c_str(), nullptr, 16)));
        m_pResTable->setObject(pInfo, vFields[0]);
    }
}

// Tile files are taken as shipped with the package without a look at the disk. With the exist flag
// set, startProcess() finishes their requests at once and does not ask the server for them.
void qorNetResMgr::setAllTileExist() {
    for (const engine::Dictionary::Element& tElement : *m_pResTable) {
        qorNetResInfo* pInfo = static_cast<qorNetResInfo*>(tElement.object);
        if (isTileFile(pInfo->getPath().c_str())) {
            pInfo->setExist(true);
            pInfo->setPathType(qorNetResInfo::kPathPackage);
        }
    }
}

void qorNetResMgr::tick() {
    // Runs before the readiness check, so a group that was closed without requests is served even
    // while the start is still going on.
    fireClosedEmptyGroups();
    if (m_bDnsRetryDue && engine::Clock::getInstance().millis() >= m_llDnsRetryAtMs) {
        m_bDnsRetryDue = false;
        sendDnsRequest();
    }
    if (!getIsReady() && m_nStep == 4) {
        analysisConfig();
    }
    if (!getIsReady()) {
        return;
    }
    // Callbacks come before new work. A request that a callback registers is looked at by
    // startProcess() in the same tick, whereas one that startProcess() finishes from a local file
    // is called back in the next tick.
    endProcess();
    startProcess();
    // Refreshes the local copies a start has used: first the DNS document, then, once that is
    // settled as state 3, the resource list. The states move to 2 with the request, so each is
    // sent once and not in every tick.
    if (m_nDnsState == 0) {
        sendDnsRequest();
        m_nDnsState = 2;
    } else if (m_nDnsState == 3 && m_nResConfigState == 0) {
        std::vector<std::string> vNames(1, m_strResConfigName);
        httpDownloadFileByPos(vNames);
        m_nResConfigState = 2;
    }
}

// ---- HTTP exchanges -------------------------------------------------------------------

void qorNetResMgr::sendDnsRequest() {
    httpDownloadFileByGet(m_strDnsAddr, m_strDnsAddr);
}

void qorNetResMgr::httpDownloadFileByGet(const std::string& strUrl, const std::string& strTag) {
    engine::HttpRequest* pRequest = engine::HttpRequest::create();
    pRequest->setUrl(strUrl.c_str());
    pRequest->setRequestType(engine::HttpRequest::Type::GET);
    pRequest->setResponseCallback(this, &qorNetResMgr::onHttpRequestCompletedByGet);
    pRequest->setTag(strTag.c_str());
    engine::HttpClient::getInstance()->send(pRequest);
}

// Empty parts are dropped, so "a,,b" asks for two files and an empty text sends nothing.
void qorNetResMgr::httpDownloadFileByPos(const std::string& strCommaList) {
    std::vector<std::string> vNames;
    for (const std::string& strName : splitKeepEmpty(strCommaList, ',')) {
        if (!strName.empty()) {
            vNames.push_back(strName);
        }
    }
    httpDownloadFileByPos(vNames);
}

void qorNetResMgr::httpDownloadFileByPos(std::vector<std::string>& vNames) {
    // retryOrFailNames() calls this with whatever is left to resend, which may be nothing; without
    // the check it would post an empty name.
    if (vNames.empty()) {
        return;
    }
    std::string strBody = kNamePrefix;
    for (size_t i = 0; i < vNames.size(); ++i) {
        if (i > 0) {
            strBody += ",";
        }
        // Names are encoded one by one and joined with raw commas: "map/a b.m" and "x,y" give
        // "name=map/a%20b.m,x%2Cy". The completion handler can thus split at commas first and
        // decode afterwards.
        strBody += urlEncode(vNames[i]);
    }
    engine::HttpRequest* pRequest = engine::HttpRequest::create();
    pRequest->setUrl(m_strResPostAddr.c_str());
    pRequest->setRequestType(engine::HttpRequest::Type::POST);
    pRequest->setResponseCallback(this, &qorNetResMgr::onHttpRequestCompletedByPos);
    // The body doubles as the tag. It is the only record of which names this exchange carried, and
    // onHttpRequestCompletedByPos() reads them back from it.
    pRequest->setTag(strBody.c_str());
    pRequest->setRequestData(strBody.data(), strBody.size());
    engine::HttpClient::getInstance()->send(pRequest);
}

// Counts failed exchanges in a row, DNS and file requests together; a usable reply to either sets
// the count back. The first two failures return false, the third shows the notice, starts the
// count again and returns true, which tells the caller to stop retrying. The answer to the notice
// arrives in reconnectHttp().
bool qorNetResMgr::countFailure() {
    ++m_nFailCount;
    if (m_nFailCount <= 2) {
        return false;
    }
    m_nFailCount = 0;
    NotifyManager::shareNotifyManager()->SendNotifyMsg(MessageNotify::GetNotifyString(2), 2, this,
                                                       notifymsg_selector(&qorNetResMgr::reconnectHttp));
    return true;
}

void qorNetResMgr::onHttpRequestCompletedByGet(engine::HttpClient* /*pSender*/, engine::HttpResponse* pResponse) {
    if (pResponse == nullptr) {
        return;
    }
    if (!pResponse->isSucceed()) {
        engine::log("qorNetResMgr: DNS request failed (%d) %s", static_cast<int>(pResponse->getResponseCode()),
                    pResponse->getErrorBuffer());
        onDnsFailed(countFailure());
        return;
    }
    m_nFailCount = 0;
    m_nDnsAttempts = 0;
    m_bDnsRetryDue = false;
    const std::vector<unsigned char>& vBody = *pResponse->getResponseData();
    DynArray<signed char> vBytes =
        bytesOf(reinterpret_cast<const signed char*>(vBody.data()), static_cast<int>(vBody.size()));
    // Stored before the step changes, because step 1 reads the document back from disk. If storing
    // fails, step 1 works with the copy that is already there.
    if (!qorUtil::saveFile(cacheLocation(getCurDnsJsonName()).c_str(), vBytes)) {
        engine::log("qorNetResMgr: the DNS document could not be stored");
    }
    m_nDnsState = 3;
    // Only a start that waits in step 0 is moved on. A refresh after the start just leaves the new
    // document in the cache.
    if (m_nStep == 0) {
        setStep(1);
    }
}

// The retry is only scheduled here and sent by tick(). The wait grows with the attempts:
// kDnsRetryDelayMs after the first failure, twice that after the second. The 64-bit cast comes
// before the multiplication to keep the product from overflowing an int.
void qorNetResMgr::onDnsFailed(bool bNoticed) {
    ++m_nDnsAttempts;
    if (!bNoticed && m_nDnsAttempts < kMaxDnsAttempts) {
        m_bDnsRetryDue = true;
        m_llDnsRetryAtMs = engine::Clock::getInstance().millis() +
                           static_cast<int64_t>(kDnsRetryDelayMs) * m_nDnsAttempts;
        return;
    }
    // Out of attempts: go on with the copy that is at hand.
    m_nDnsAttempts = 0;
    m_bDnsRetryDue = false;
    // Giving up also counts as settled, otherwise a start would wait in step 0 and the resource
    // list would not be refreshed.
    m_nDnsState = 3;
    if (m_nStep == 0) {
        setStep(1);
    }
}

void qorNetResMgr::onHttpRequestCompletedByPos(engine::HttpClient* /*pSender*/, engine::HttpResponse* pResponse) {
    if (pResponse == nullptr) {
        return;
    }
    std::string strTag = pResponse->getHttpRequest() != nullptr ? pResponse->getHttpRequest()->getTag() : "";
    // Splitting must come before decoding: a comma inside a name is still "%2C" at this point and
    // cannot be taken for a separator.
    const size_t uAt = strTag.find(kNamePrefix);
    if (uAt != std::string::npos) {
        strTag = strTag.substr(uAt + std::strlen(kNamePrefix));
    }
    std::vector<std::string> vAsked;
    for (const std::string& strName : splitKeepEmpty(strTag, ',')) {
        if (!strName.empty()) {
            vAsked.push_back(urlDecode(strName));
        }
    }

    // Only names that a request (or the start) still waits for are asked again.
    std::vector<std::string> vAwaited;
    std::vector<std::string> vUnawaited;
    for (const std::string& strName : vAsked) {
        if (isAwaited(strName)) {
            vAwaited.push_back(strName);
        } else {
            vUnawaited.push_back(strName);
        }
    }
    // Their attempts are forgotten, except for names the server asks for
    // again: those stay counted, so a server that keeps asking is bounded.
    const auto forgetUnawaited = [this, &vUnawaited](const std::vector<std::string>& vKeep) {
        const std::set<std::string> setKeep(vKeep.begin(), vKeep.end());
        for (const std::string& strName : vUnawaited) {
            if (setKeep.count(strName) == 0) {
                m_mNameAttempts.erase(strName);
            }
        }
    };

    if (!pResponse->isSucceed()) {
        engine::log("qorNetResMgr: file request failed (%d) %s", static_cast<int>(pResponse->getResponseCode()),
                    pResponse->getErrorBuffer());
        forgetUnawaited({});
        // countFailure() is called once per exchange, however many names it carried. If it shows
        // the notice, retrying is off and all names still awaited fail at once.
        retryOrFailNames(vAwaited, !countFailure());
        return;
    }

    const std::vector<unsigned char>& vBody = *pResponse->getResponseData();
    DynArray<signed char> vPacked =
        bytesOf(reinterpret_cast<const signed char*>(vBody.data()), static_cast<int>(vBody.size()));
    DynArray<signed char> vContent = GZIP::inflate(vPacked);
    std::vector<qorNetResReply::Entry> vEntries;
    std::vector<std::string> vReNames;
    if (vContent.isNull() ||
        !qorNetResReply::parse(vContent.getPtr(), vContent.length(), true, vEntries, vReNames)) {
        engine::log("qorNetResMgr: a file reply could not be read (%u bytes)", static_cast<unsigned>(vBody.size()));
        // A reply that cannot be used is a failed exchange like any other.
        forgetUnawaited({});
        retryOrFailNames(vAwaited, !countFailure());
        return;
    }
    m_nFailCount = 0;
    forgetUnawaited(vReNames);

    std::set<std::string> setSettled;
    for (const qorNetResReply::Entry& tEntry : vEntries) {
        // Entries hold only offsets into the inflated content, so vContent has to stay alive and
        // unchanged until this loop is done.
        const signed char* pData = vContent.getPtr() + tEntry.nOffset;
        // The list is taken here until it has been settled once; its name is handled like any
        // other file after that. The unchanged marker means that the local copy is still current,
        // so nothing is written over it.
        if (m_nResConfigState != 3 && tEntry.strPath == m_strResConfigName) {
            setSettled.insert(tEntry.strPath);
            m_mNameAttempts.erase(tEntry.strPath);
            if (!qorNetResReply::isUnchangedMarker(pData, tEntry.nLength)) {
                DynArray<signed char> vFile = bytesOf(pData, tEntry.nLength);
                if (!qorUtil::saveFile(cacheLocation(m_strResConfigName).c_str(), vFile)) {
                    engine::log("qorNetResMgr: the resource list could not be stored");
                }
            }
            m_nResConfigState = 3;
            // Only a start that waits for the list goes on to load it. During a refresh in step 5
            // the new list is stored, but the table in memory keeps the records it has.
            if (m_nStep == 2) {
                setStep(3);
            }
        } else if (m_nStep == 5) {
            DynArray<signed char> vFile = bytesOf(pData, tEntry.nLength);
            // True also when the file could not be written, since its requests have then been
            // finished as failed. Such a name is settled and is not asked for again below.
            if (setResFileDonwLoadFinish(tEntry.strPath, vFile)) {
                setSettled.insert(tEntry.strPath);
            }
        }
    }

    // Names asked again by the server first, then the asked ones the reply lacks.
    std::vector<std::string> vAgain;
    std::set<std::string> setAgain;
    for (const std::string& strName : vReNames) {
        if (setAgain.insert(strName).second) {
            vAgain.push_back(strName);
        }
    }
    for (const std::string& strName : vAwaited) {
        // Example: a, b and c were asked, the reply holds a and asks for b again. The first loop
        // adds b, this one adds c, and a is skipped as settled. Awaiting is tested again because
        // handling the entries may have finished requests.
        if (setSettled.count(strName) == 0 && isAwaited(strName) && setAgain.insert(strName).second) {
            vAgain.push_back(strName);
        }
    }
    retryOrFailNames(vAgain, true);
}

// Counts one more attempt for each name and either resends it or gives it up. A limit of N allows
// N sendings in all: the first N-1 failures resend, the Nth fails the name. Repeated names count
// once per call, and all names to resend share one request.
void qorNetResMgr::retryOrFailNames(const std::vector<std::string>& vNames, bool bMayRetry) {
    std::vector<std::string> vResend;
    std::set<std::string> setSeen;
    for (const std::string& strName : vNames) {
        if (!setSeen.insert(strName).second) {
            continue;
        }
        const int nAttempts = ++m_mNameAttempts[strName];
        if (bMayRetry && nAttempts < kMaxFileAttempts) {
            vResend.push_back(strName);
        } else {
            // The count is cleared so that a later request for the same name starts with all its
            // attempts.
            m_mNameAttempts.erase(strName);
            failName(strName);
        }
    }
    httpDownloadFileByPos(vResend);
}

// A name is awaited while the resource list is on its way under that name or an active request for
// it is unfinished. Pending requests do not count, because no download has been sent for them.
bool qorNetResMgr::isAwaited(const std::string& strPath) const {
    if (strPath == m_strResConfigName && m_nResConfigState == 2) {
        return true;
    }
    for (engine::Object* pObject : *m_pActiveArr) {
        const qorNetResRegister* pRequest = static_cast<const qorNetResRegister*>(pObject);
        if (!pRequest->getFinish() && pRequest->getResFileName() == strPath) {
            return true;
        }
    }
    return false;
}

void qorNetResMgr::failName(const std::string& strPath) {
    engine::log("qorNetResMgr: giving up on %s", strPath.c_str());
    if (strPath == m_strResConfigName && m_nResConfigState == 2 && m_nStep == 2) {
        // Without a fresh list: the local copy if there is one, else an empty table.
        setStep(3);
        return;
    }
    const auto failRequest = [](qorNetResRegister* pRequest) {
        // Failed requests are finished ones too, otherwise endProcess() would not call them back.
        // The record returns to the unknown path type, so getFullPath() gives null, and a later
        // request looks for the file anew.
        pRequest->setFinish(true);
        pRequest->setFailed(true);
        qorNetResInfo* pInfo = pRequest->getResInfo();
        if (pInfo != nullptr) {
            pInfo->setIsDownloading(false);
            pInfo->setExist(false);
            pInfo->setPathType(qorNetResInfo::kPathUnknown);
        }
    };
    for (engine::Object* pObject : *m_pActiveArr) {
        qorNetResRegister* pRequest = static_cast<qorNetResRegister*>(pObject);
        if (!pRequest->getFinish() && pRequest->getResFileName() == strPath) {
            failRequest(pRequest);
        }
    }
    // Requests waiting behind this download share its outcome: they are called
    // back with it in the next tick instead of starting a series of their own.
    engine::Array* pWaiting = engine::Array::create();
    for (engine::Object* pObject : *m_pPendingArr) {
        qorNetResRegister* pRequest = static_cast<qorNetResRegister*>(pObject);
        if (pRequest->getResFileName() == strPath) {
            failRequest(pRequest);
            pWaiting->addObject(pRequest);
        }
    }
    m_pPendingArr->removeObjectsInArray(pWaiting);
    for (engine::Object* pObject : *pWaiting) {
        m_pActiveArr->addObject(pObject);
    }
}

void qorNetResMgr::reconnectHttp(int /*nAnswer*/) {
    // The answer is ignored: whatever was chosen in the notice, the game restarts.
    CQDataGlobal::sharedData()->restart();
}

// ---- requests, groups and callbacks ----------------------------------------------------

bool qorNetResMgr::isSafeRelativePath(const std::string& strPath) {
    if (strPath.empty() || strPath.size() > kMaxRelativePathBytes || strPath[0] == '/' ||
        strPath.find('\\') != std::string::npos || strPath.find('\0') != std::string::npos) {
        return false;
    }
    // Only a whole segment of two dots is refused: "a/../b" fails, while "a..b/c" passes. Together
    // with the ban on a leading slash and on backslashes this keeps the name below the directory
    // it is appended to.
    for (const std::string& strSegment : splitKeepEmpty(strPath, '/')) {
        if (strSegment == "..") {
            return false;
        }
    }
    return true;
}

bool qorNetResMgr::isTileFile(const char* pPath) {
    // The slash is part of the pattern, so "export/png24/x.png" is a tile, whereas "png24/x.png"
    // and "export/png8/x.png" are not.
    return pPath != nullptr && std::strstr(pPath, "/png24") != nullptr;
}

// Only queues the request; the file is looked for in a later tick. Returns 0 for a refused name,
// which gets no callback and is not counted in its group, and 1 otherwise. Group 0 means no group.
int qorNetResMgr::upDateRes_register(const char* pPath, engine::Object* pTarget, SEL_ResCallFunc pSelector,
                                     int nUserData, int nGroupId) {
    if (pPath == nullptr || !isSafeRelativePath(pPath)) {
        engine::log("qorNetResMgr: refused the resource name %s", pPath != nullptr ? pPath : "(null)");
        return 0;
    }
    const std::string strPath = pPath;
    qorNetResInfo* pInfo = getResInfo(strPath);
    // A name missing from the list is still served, with a record of its own and check value 0.
    // Later requests for the path find this record and share its state.
    if (pInfo == nullptr) {
        pInfo = qorNetResInfo::create();
        pInfo->setPath(strPath);
        pInfo->setIsGzip(false);
        pInfo->setCheckValue(0);
        if (isTileFile(pPath)) {
            pInfo->setExist(true);
            pInfo->setPathType(qorNetResInfo::kPathPackage);
        }
        m_pResTable->setObject(pInfo, strPath);
    }
    qorNetResRegister* pRequest = qorNetResRegister::create();
    pRequest->setResFileName(strPath);
    pRequest->setSelector(pSelector);
    pRequest->setTarget(pTarget);
    pRequest->setResInfo(pInfo);
    pRequest->setUserData(nUserData);
    pRequest->setGroupID(nGroupId);
    m_pPendingArr->addObject(pRequest);
    if (nGroupId != 0) {
        qorNetResGroup* pGroup = static_cast<qorNetResGroup*>(m_pGroupTable->objectForKey(nGroupId));
        // An unknown group id is tolerated: the request is queued and gets its own callback, but
        // no group waits for it.
        if (pGroup != nullptr) {
            pGroup->addResCount();
        }
    }
    return 1;
}

void qorNetResMgr::startProcess() {
    engine::Array* pFinished = engine::Array::create();
    engine::Array* pToDownload = engine::Array::create();
    const unsigned int uCapacity = m_nHandleCapacity > 0 ? static_cast<unsigned int>(m_nHandleCapacity) : 0;
    // The capacity limits the downloads started in one call, not the requests looked at: files
    // found locally do not use it up. With a capacity of zero or less the loop does not run at all
    // and everything stays pending.
    for (unsigned int i = 0; i < m_pPendingArr->count() && pToDownload->count() < uCapacity; ++i) {
        qorNetResRegister* pRequest = static_cast<qorNetResRegister*>(m_pPendingArr->objectAtIndex(i));
        qorNetResInfo* pInfo = pRequest->getResInfo();
        if (pInfo->getExist()) {
            pRequest->setFinish(true);
            pFinished->addObject(pRequest);
            continue;
        }
        // Another request is already fetching this file. This one stays pending and is finished in
        // a later call through the exist flag, or moved by failName() if the download is given up.
        if (pInfo->getIsDownloading()) {
            continue;
        }
        const std::string strCache = cacheLocation(pRequest->getResFileName());
        if (fileExists(strCache)) {
            // A file that came from the server with a different check value is accepted without a
            // new check. Otherwise it would be deleted here and downloaded again each time it is
            // looked up.
            if (m_setUnchecked.count(pRequest->getResFileName()) != 0 || pInfo->checkHe(strCache.c_str())) {
                pInfo->setExist(true);
                pInfo->setPathType(qorNetResInfo::kPathCache);
                pRequest->setFinish(true);
                pFinished->addObject(pRequest);
                continue;
            }
            // A damaged or stale copy is not trusted: it goes, and the file is downloaded again.
            engine::log("qorNetResMgr: %s in the cache does not match its check value: deleted, downloading it again",
                        pRequest->getResFileName().c_str());
            // After the deletion the package is still tried, so a matching packaged copy saves the
            // download.
            std::remove(strCache.c_str());
        }
        // Names have passed the length limit in upDateRes_register(), so nothing is cut off: 6
        // bytes for "cache/", at most 505 for the name and 1 for the terminator make exactly 512.
        char acName[512];
        std::snprintf(acName, sizeof(acName), "%s/%s", "cache", pRequest->getResFileName().c_str());
        const char* pPackage = WUtil::GetAllFilePath(acName);
        if (pPackage != nullptr && fileExists(pPackage) && pInfo->checkHe(pPackage)) {
            pInfo->setExist(true);
            pInfo->setPathType(qorNetResInfo::kPathPackage);
            pRequest->setFinish(true);
            pFinished->addObject(pRequest);
            continue;
        }
        // The path type is set before the file exists because setResFileDonwLoadFinish() asks the
        // record for its full path to learn where to write. The downloading flag holds back
        // further requests for the same record.
        pInfo->setPathType(qorNetResInfo::kPathCache);
        pInfo->setExist(false);
        pInfo->setIsDownloading(true);
        pRequest->setFinish(false);
        pToDownload->addObject(pRequest);
    }
    if (pToDownload->count() > 0) {
        std::vector<std::string> vNames;
        std::set<std::string> setNames;
        for (engine::Object* pObject : *pToDownload) {
            const std::string& strName = static_cast<qorNetResRegister*>(pObject)->getResFileName();
            if (setNames.insert(strName).second) {
                vNames.push_back(strName);
            }
        }
        httpDownloadFileByPos(vNames);
    }
    // The pending list is walked by index above, so entries leave it only now. Both kinds go to
    // the active list: finished ones for their callback, the others to wait for the reply.
    m_pPendingArr->removeObjectsInArray(pFinished);
    m_pPendingArr->removeObjectsInArray(pToDownload);
    for (engine::Object* pObject : *pFinished) {
        m_pActiveArr->addObject(pObject);
    }
    for (engine::Object* pObject : *pToDownload) {
        m_pActiveArr->addObject(pObject);
    }
}

// Stores a downloaded file and finishes each active request waiting for it. The result says
// whether any request waited for the path, not whether storing worked; a failed write shows in the
// request's failed flag. A file nobody waits for is not written.
bool qorNetResMgr::setResFileDonwLoadFinish(const std::string& strPath, DynArray<signed char>& vBytes) {
    if (m_pActiveArr->count() == 0) {
        return false;
    }
    bool bNamed = false;
    std::set<qorNetResInfo*> setWritten;
    std::set<qorNetResInfo*> setFailed;
    for (engine::Object* pObject : *m_pActiveArr) {
        qorNetResRegister* pRequest = static_cast<qorNetResRegister*>(pObject);
        if (pRequest->getFinish() || pRequest->getResFileName() != strPath) {
            continue;
        }
        bNamed = true;
        qorNetResInfo* pInfo = pRequest->getResInfo();
        // One write per record, however many requests wait for it.
        if (setWritten.count(pInfo) == 0 && setFailed.count(pInfo) == 0) {
            if (!vBytes.isNull() &&
                !pInfo->matchesCheckValue(reinterpret_cast<const unsigned char*>(vBytes.getPtr()),
                                          static_cast<size_t>(vBytes.length()))) {
                // Stored as the server sent it; it is not checked again in this run.
                engine::log("qorNetResMgr: %s as downloaded does not match its check value; kept as sent",
                            strPath.c_str());
                m_setUnchecked.insert(strPath);
            }
            const char* pFull = pInfo->getFullPath();
            if (pFull != nullptr && qorUtil::saveFile(pFull, vBytes)) {
                setWritten.insert(pInfo);
            } else {
                engine::log("qorNetResMgr: %s could not be stored", strPath.c_str());
                setFailed.insert(pInfo);
            }
        }
        pRequest->setFinish(true);
        pInfo->setIsDownloading(false);
        if (setWritten.count(pInfo) != 0) {
            pInfo->setExist(true);
        } else {
            pRequest->setFailed(true);
            pInfo->setExist(false);
            pInfo->setPathType(qorNetResInfo::kPathUnknown);
        }
    }
    if (bNamed) {
        m_mNameAttempts.erase(strPath);
    }
    return bNamed;
}

void qorNetResMgr::endProcess() {
    // Finished requests are copied to a list of their own because a callback may register, cancel
    // or otherwise change requests. They stay in the active list while their callbacks run and are
    // removed together at the end.
    engine::Array* pDone = engine::Array::create();
    for (engine::Object* pObject : *m_pActiveArr) {
        if (static_cast<qorNetResRegister*>(pObject)->getFinish()) {
            pDone->addObject(pObject);
        }
    }
    for (engine::Object* pObject : *pDone) {
        qorNetResRegister* pRequest = static_cast<qorNetResRegister*>(pObject);
        pRequest->operatorCallBack();
        const int nGroupId = pRequest->getGroupID();
        if (nGroupId == 0) {
            continue;
        }
        qorNetResGroup* pGroup = static_cast<qorNetResGroup*>(m_pGroupTable->objectForKey(nGroupId));
        if (pGroup != nullptr) {
            // Retained because the callback may take the group out of the table while it is still
            // in use here. The table is asked again before the removal, so that only this very
            // group is removed and not another one now stored under its id.
            pGroup->retain();
            if (pGroup->releaseResCount() && m_pGroupTable->objectForKey(nGroupId) == pGroup) {
                m_pGroupTable->removeObjectForKey(nGroupId);
            }
            pGroup->release();
        }
    }
    m_pActiveArr->removeObjectsInArray(pDone);
}

// Serves closed groups that no request is left to complete, since endProcess() reaches a group
// only through a finished request. Ids are gathered first and each group is tested again, because
// serving one group may change the table or another group.
void qorNetResMgr::fireClosedEmptyGroups() {
    std::vector<int> vIds;
    for (const engine::Dictionary::Element& tElement : *m_pGroupTable) {
        const qorNetResGroup* pGroup = static_cast<const qorNetResGroup*>(tElement.object);
        if (pGroup->getIsPushEnd() && pGroup->getResCount() < 1) {
            vIds.push_back(tElement.intKey);
        }
    }
    for (int nId : vIds) {
        qorNetResGroup* pGroup = static_cast<qorNetResGroup*>(m_pGroupTable->objectForKey(nId));
        if (pGroup == nullptr || !pGroup->getIsPushEnd() || pGroup->getResCount() >= 1) {
            continue;
        }
        pGroup->retain();
        if (pGroup->releaseResCount() && m_pGroupTable->objectForKey(nId) == pGroup) {
            m_pGroupTable->removeObjectForKey(nId);
        }
        pGroup->release();
    }
}

// Opens a group and returns its id. The caller passes that id to upDateRes_register() for each
// file and then calls groupPushEnd(); until it is closed, fireClosedEmptyGroups() leaves the group
// alone even if it has no requests.
int qorNetResMgr::groupPushBegin(engine::Object* pTarget, SEL_ResGroupFunc pCallFunc) {
    const int nId = qorUtil::genID();
    qorNetResGroup* pGroup = qorNetResGroup::create();
    pGroup->setTarget(pTarget);
    pGroup->setCallFunc(pCallFunc);
    pGroup->setGroupID(nId);
    m_pGroupTable->setObject(pGroup, nId);
    return nId;
}

void qorNetResMgr::groupPushEnd(int nGroupId) {
    qorNetResGroup* pGroup = static_cast<qorNetResGroup*>(m_pGroupTable->objectForKey(nGroupId));
    // An id that is not in the table, for example of a group already removed, trips the assertion
    // and is otherwise ignored.
    if (!ENGINE_ASSERT(pGroup != nullptr)) {
        return;
    }
    pGroup->setIsPushEnd(true);
}

// Clears the target wherever it is registered; requests and downloads go on, so the file still
// reaches the cache. A null target is ignored, as null is what marks a cancelled entry.
void qorNetResMgr::cancleCallBack(engine::Object* pTarget) {
    if (pTarget == nullptr || s_bTearingDown) {
        return;
    }
    cancleCallBackPlus(m_pPendingArr, pTarget);
    cancleCallBackPlus(m_pActiveArr, pTarget);
    cancleGroupCallBack(pTarget);
}

// Null works as a wildcard: a null target matches any target that is still set, a null path any
// name. Cancelled requests do not count. Finished requests are still found until endProcess() has
// removed them.
bool qorNetResMgr::hasCallBack(engine::Object* pTarget, const char* pPath) const {
    for (engine::Array* pRequests : {m_pPendingArr, m_pActiveArr}) {
        for (engine::Object* pObject : *pRequests) {
            const qorNetResRegister* pRequest = static_cast<const qorNetResRegister*>(pObject);
            if (pRequest->getTarget() == nullptr || (pTarget != nullptr && pRequest->getTarget() != pTarget)) {
                continue;
            }
            if (pPath == nullptr || pRequest->getResFileName() == pPath) {
                return true;
            }
        }
    }
    return false;
}

void qorNetResMgr::cancleCallBackPlus(engine::Array* pRequests, engine::Object* pTarget) {
    for (engine::Object* pObject : *pRequests) {
        qorNetResRegister* pRequest = static_cast<qorNetResRegister*>(pObject);
        if (pRequest->getTarget() == pTarget) {
            pRequest->setTarget(nullptr);
        }
    }
}

void qorNetResMgr::cancleGroupCallBack(engine::Object* pTarget) {
    for (const engine::Dictionary::Element& tElement : *m_pGroupTable) {
        qorNetResGroup* pGroup = static_cast<qorNetResGroup*>(tElement.object);
        if (pGroup->getTarget() == pTarget) {
            pGroup->setTarget(nullptr);
        }
    }
}

// For a cached file that passed as present but cannot be used by its reader. True means that the
// file is deleted and its record reset; the caller has to register it again to start the search
// and download. Packaged files and files being downloaded are refused.
bool qorNetResMgr::dropUnreadable(const std::string& strPath) {
    qorNetResInfo* pInfo = getResInfo(strPath);
    if (pInfo == nullptr || pInfo->getPathType() != qorNetResInfo::kPathCache || pInfo->getIsDownloading()) {
        engine::log("qorNetResMgr: %s cannot be read and is not a cached download", strPath.c_str());
        return false;
    }
    // Each name gets one such renewal. The insertion fails the second time, which ends a cycle of
    // downloading and dropping a file that stays unreadable.
    if (!m_setDropped.insert(strPath).second) {
        engine::log("qorNetResMgr: %s cannot be read again after its new download; giving up", strPath.c_str());
        return false;
    }
    engine::log("qorNetResMgr: %s in the cache cannot be read: deleted, downloading it again", strPath.c_str());
    std::remove(cacheLocation(strPath).c_str());
    pInfo->setExist(false);
    pInfo->setPathType(qorNetResInfo::kPathUnknown);
    // The fresh copy is to be measured against its check value again, so the exemption of the old
    // one ends with it.
    m_setUnchecked.erase(strPath);
    return true;
}

// The result may be null: for a null name, and for a known file whose path type is still unknown,
// such as one not yet looked up or one that failed. A name without a record gets its place in the
// writable cache, whether or not a file is there.
const char* qorNetResMgr::getFileTurePath(const char* pPath) {
    if (pPath == nullptr) {
        return nullptr;
    }
    const qorNetResInfo* pInfo = getResInfo(pPath);
    if (pInfo != nullptr) {
        return pInfo->getFullPath();
    }
    return WUtil::GetAllFilePathInCachePlus(pPath);
}

const char* qorGetFileTurePath(const char* pPath) {
    return qorNetResMgr::sharedResMgr()->getFileTurePath(pPath);
}

// This lookup goes through the records. cacheLocation() uses the Plus variant instead, because it
// needs the place in the cache even while the path type is unknown, where this one gives null.
const char* WUtil::GetAllFilePathInCache(const char* pName) {
    return qorGetFileTurePath(pName);
}

// ---- path helpers ---------------------------------------------------------------------

const char* qorNetResMgr::getIconPathById(int nId) {
    // The text belongs to a temporary engine string, here and in the helpers below. Callers that
    // need it for longer must copy it.
    return engine::String::createWithFormat("itemimage/itemImage_%d.png", nId)->getCString();
}

const char* qorNetResMgr::getMapPathById(int nId) {
    return engine::String::createWithFormat("export/map%d.m", nId)->getCString();
}

const char* qorNetResMgr::getMapPngPathByName(const std::string& strName) {
    // The choice also decides where the image comes from: a "/png24" path counts as a tile file
    // and is taken from the package, while a "png8" path goes through the normal search and may be
    // downloaded.
    if (qorSetting::sharedQorSetting()->getPhoneType() == 0) {
        return engine::String::createWithFormat("export/png8/%s", strName.c_str())->getCString();
    }
    return engine::String::createWithFormat("export/png24/%s", strName.c_str())->getCString();
}

const char* qorNetResMgr::getIWcoPathById(int nId) {
    return engine::String::createWithFormat("imageresource/%d/%d.ani", nId, nId)->getCString();
}

// ---- the socket variant ------------------------------------------------------------------

void qorNetResMgr::requestUpDateResConfig() {
    RESOURCE_RequestResUrl* pRequest = new RESOURCE_RequestResUrl();
    pRequest->setModel(qorSetting::sharedQorSetting()->getValue("model"));
    qorNetConnect::sharedNetConnect()->sendRequest(pRequest);
}

// Takes files that arrive over the game socket instead of HTTP. A message of another type, or one
// without bytes, is ignored, and the files are stored only for active requests that wait for them.
// There is no retry here: a list that cannot be read leaves those requests waiting.
void qorNetResMgr::receiveNetRes(AbstractData* pData) {
    const RESOURCE_SendRequestRes* pReply = dynamic_cast<const RESOURCE_SendRequestRes*>(pData);
    if (pReply == nullptr || pReply->getResBytes().isNull()) {
        return;
    }
    const DynArray<signed char>& vBytes = pReply->getResBytes();
    std::vector<qorNetResReply::Entry> vEntries;
    std::vector<std::string> vNone;
    if (!qorNetResReply::parse(vBytes.getPtr(), vBytes.length(), false, vEntries, vNone)) {
        engine::log("qorNetResMgr: a file list from the game server could not be read");
        return;
    }
    for (const qorNetResReply::Entry& tEntry : vEntries) {
        DynArray<signed char> vFile = bytesOf(vBytes.getPtr() + tEntry.nOffset, tEntry.nLength);
        setResFileDonwLoadFinish(tEntry.strPath, vFile);
    }
}
