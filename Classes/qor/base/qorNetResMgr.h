// The resource download manager: settles the DNS document and the resource
// list, then serves data files by relative path from the writable cache, the
// package or the resource server (batched POSTs answered by a gzip container),
// calling each requester back once its file is present, singly or in groups.
#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/base/Object.h"
#include "lib/brewlib/DynArray.h"
#include "qor/base/qorNetResGroup.h"
#include "qor/base/qorNetResRegister.h"

namespace engine {
class Array;
class Dictionary;
class HttpClient;
class HttpResponse;
namespace json {
struct Node;
}
}  // namespace engine
class AbstractData;
class qorNetResInfo;

class qorNetResMgr : public engine::Object {
public:
    // The process-wide instance, made on first use.
    static qorNetResMgr* sharedResMgr();
    // Tests: drops the process-wide instance (and the HTTP client's transfers for it); the next
    // sharedResMgr() makes a fresh one.
    static void resetShared();

    // A manager of its own (the shared one is made this way); it retains
    // itself once, so its owner releases it twice.
    qorNetResMgr();
    ~qorNetResMgr() override;

    virtual int getHandleCapacity() const { return m_nHandleCapacity; }
    virtual void setHandleCapacity(int nCapacity) { m_nHandleCapacity = nCapacity; }
    virtual std::string getGameHttpAddr() const { return m_strGameHttpAddr; }

    // Changed only when the build is not a release build.
    void setIsEffectDnsByNetwork(bool bByNetwork);
    bool getIsEffectDnsByNetwork() const { return m_bIsEffectDnsByNetwork; }

    // DNS address = base + "?channel=<id>&version=<version>"; starts the steps.
    void startConnectDns(const char* pBase);
    bool getIsReady() const { return m_nStep == 5; }
    // Once per frame from the root layer.
    void tick();

    // --- requests ------------------------------------------------------------------
    // Registers a request for a relative path; 1 when registered, 0 when the
    // path is refused (empty, absolute, with a ".." segment or a backslash,
    // or too long). The callback comes from a later tick, never from here.
    int upDateRes_register(const char* pPath, engine::Object* pTarget, SEL_ResCallFunc pSelector,
                           int nUserData, int nGroupId);
    // A new open group of that target; returns its id.
    int groupPushBegin(engine::Object* pTarget, SEL_ResGroupFunc pCallFunc);
    // Closes the group; one that got no request fires on the next tick.
    void groupPushEnd(int nGroupId);
    // No further calls reach that target from any request or group.
    void cancleCallBack(engine::Object* pTarget);
    // Some request not called back yet will call that target back (any
    // target when null), for that relative path (any path when null).
    bool hasCallBack(engine::Object* pTarget, const char* pPath = nullptr) const;
    // A requester found the cached download of the path unreadable (a length its reader refuses,
    // bad data): the first time, the copy is deleted and forgotten, so that a new request
    // downloads it again, and true is returned; a second time (or for a file that is not a
    // cached download) nothing changes and false is returned. Both are logged.
    bool dropUnreadable(const std::string& strPath);
    // The file's current local path: the record's when the table knows the
    // path (null while it is not located), else its writable cache location.
    const char* getFileTurePath(const char* pPath);

    // --- path helpers (autoreleased engine texts) ---------------------------------
    static const char* getIconPathById(int nId);
    static const char* getMapPathById(int nId);
    static const char* getMapPngPathByName(const std::string& strName);
    static const char* getIWcoPathById(int nId);
    // The path names a map tile shipped in the package ("/png24").
    static bool isTileFile(const char* pPath);
    // The DNS document's name under either location.
    static const char* getCurDnsJsonName() { return "dnsjson/default.json"; }
    // Whether a relative name stays inside the cache folder.
    static bool isSafeRelativePath(const std::string& strPath);

    // --- the socket variant (not used by the HTTP start) -------------------------
    void requestUpDateResConfig();
    void receiveNetRes(AbstractData* pData);

    // --- state, as the loading screens and tests read it ------------------------------
    int getStep() const { return m_nStep; }
    int getDnsState() const { return m_nDnsState; }
    int getResConfigState() const { return m_nResConfigState; }
    int getFailCount() const { return m_nFailCount; }
    const std::string& getResPostAddr() const { return m_strResPostAddr; }
    const std::string& getDnsAddr() const { return m_strDnsAddr; }
    // The resource table's record of a path; null when absent.
    qorNetResInfo* getResInfo(const std::string& strPath) const;
    unsigned int getResInfoCount() const;
    unsigned int getPendingCount() const;
    unsigned int getActiveCount() const;

    // Attempts per file name before its requests complete as failures, and
    // attempts of the DNS request before the local copy is used.
    static const int kMaxFileAttempts = 3;
    static const int kMaxDnsAttempts = 3;
    // Back-off before the n-th DNS retry: n times this (engine clock).
    static const int kDnsRetryDelayMs = 2000;

private:
    void setStep(int nStep);
    std::string getDnsJsonExistPathForCheck(bool bUseFlag);
    std::string getResConfigExistPathForCheck(bool bUseFlag);
    engine::json::Node* getDnsJson();
    bool getConfigBuffer(DynArray<signed char>& vBuffer);
    void readResConfig(DynArray<signed char>& vBuffer);
    void analysisConfig();
    void setAllTileExist();

    void httpDownloadFileByGet(const std::string& strUrl, const std::string& strTag);
    void httpDownloadFileByPos(const std::string& strCommaList);
    void httpDownloadFileByPos(std::vector<std::string>& vNames);
    void onHttpRequestCompletedByGet(engine::HttpClient* pSender, engine::HttpResponse* pResponse);
    void onHttpRequestCompletedByPos(engine::HttpClient* pSender, engine::HttpResponse* pResponse);
    void reconnectHttp(int nAnswer);

    void startProcess();
    void endProcess();
    // Saves a delivered file for the active requests that name it; false when
    // none did.
    bool setResFileDonwLoadFinish(const std::string& strPath, DynArray<signed char>& vBytes);
    void cancleCallBackPlus(engine::Array* pRequests, engine::Object* pTarget);
    void cancleGroupCallBack(engine::Object* pTarget);

    void sendDnsRequest();
    // One more counted failure; true when it raised the restart notice.
    bool countFailure();
    void onDnsFailed(bool bNoticed);
    // The names of a failed or incomplete file request: each is asked again
    // until its attempts run out, then its requests complete as failures.
    void retryOrFailNames(const std::vector<std::string>& vNames, bool bMayRetry);
    void failName(const std::string& strPath);
    // An unfinished active request names the path (or it is the list the start waits for).
    bool isAwaited(const std::string& strPath) const;
    void fireClosedEmptyGroups();

    bool m_bIsEffectDnsByNetwork;
    int m_nDnsState;
    int m_nResConfigState;
    engine::Dictionary* m_pGroupTable;  // int id -> qorNetResGroup
    engine::Dictionary* m_pResTable;    // relative path -> qorNetResInfo
    int m_nStep;
    engine::Array* m_pPendingArr;  // of qorNetResRegister
    engine::Array* m_pActiveArr;   // of qorNetResRegister
    int m_nHandleCapacity;
    std::string m_strGameHttpAddr;
    std::string m_strDnsAddr;
    std::string m_strResPostAddr;
    std::string m_strResConfigName;
    std::vector<std::string> m_vConfigLines;
    size_t m_uConfigCursor;
    int m_nFailCount;

    int m_nDnsAttempts;
    bool m_bDnsRetryDue;
    int64_t m_llDnsRetryAtMs;
    // Failed attempts so far of each file name asked for and not yet settled.
    std::map<std::string, int> m_mNameAttempts;
    // Downloads whose bytes did not match their check value (trusted as they are from then on),
    // and cached files dropped as unreadable (dropped once only).
    std::set<std::string> m_setUnchecked;
    std::set<std::string> m_setDropped;
};

// The same as qorNetResMgr::sharedResMgr()->getFileTurePath(path).
const char* qorGetFileTurePath(const char* pPath);
