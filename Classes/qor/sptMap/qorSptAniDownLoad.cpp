/*
 * Queues downloads in two waves, because image names are known only once the part files are in the
 * cache. downLoadWcoRes reads the description, registers its part paths in one group and remembers
 * them; downLoadWcoFinish opens each cached part and registers its images in a second group;
 * downLoadAllFinish then calls the stored target. Target, selector, user data and path list are
 * single fields that a new request overwrites, so one object serves one request at a time.
 */
#include "qor/sptMap/qorSptAniDownLoad.h"

#include "engine/base/Log.h"
#include "engine/base/String.h"
#include "platform/WUtil.h"
#include "qor/base/qorNetResGroup.h"
#include "qor/base/qorNetResMgr.h"
#include "qor/sptMap/qorSptAniIWCO.h"
#include "qor/sptMap/qorSptAniWCO.h"

qorSptAniDownLoad* qorSptAniDownLoad::create() {
    qorSptAniDownLoad* pDownLoad = new qorSptAniDownLoad();
    pDownLoad->autorelease();
    return pDownLoad;
}

qorSptAniDownLoad::qorSptAniDownLoad()
    : m_pTarget(nullptr), m_pSelector(nullptr), m_nUserData(0), m_pPartPaths(nullptr) {}

qorSptAniDownLoad::~qorSptAniDownLoad() {
    if (m_pPartPaths != nullptr) m_pPartPaths->release();
    if (m_pTarget != nullptr) m_pTarget->release();
}

void qorSptAniDownLoad::setTarget(engine::Object* pTarget) {
    if (pTarget == m_pTarget) return;
    // Retaining first matters when the old target holds the last other reference to the new one.
    if (pTarget != nullptr) pTarget->retain();
    if (m_pTarget != nullptr) m_pTarget->release();
    m_pTarget = pTarget;
}

std::vector<std::string> qorSptAniDownLoad::partPaths(const std::string& strFile,
                                                      const std::string& strPath) {
    std::vector<std::string> vNames;
    qorSptAniIWCO::readPartNames(strFile, vNames);
    // "ani/hero.ani" with the part "body" gives "ani/hero/body.anid"; a path without a dot is
    // itself the folder.
    const size_t uDot = strPath.rfind('.');
    const std::string strFolder = uDot == std::string::npos ? strPath : strPath.substr(0, uDot);
    std::vector<std::string> vPaths;
    for (const std::string& strName : vNames) {
        if (qorSptAniWCO::isPlainFileName(strName)) {
            vPaths.push_back(strFolder + "/" + strName + ".anid");
        } else {
            engine::log("qorSptAniDownLoad: refused part name \"%s\" in %s", strName.c_str(),
                        strPath.c_str());
        }
    }
    return vPaths;
}

std::vector<std::string> qorSptAniDownLoad::imagePaths(const std::string& strFile,
                                                       const std::string& strPath) {
    std::vector<std::string> vImages;
    std::vector<std::string> vPaths;
    if (!qorSptAniWCO::readPartFile(strFile, vImages, nullptr)) return vPaths;
    const size_t uSlash = strPath.rfind('/');
    // Images lie beside their part file, and the cut keeps the slash: "ani/hero/body.anid" with
    // "a.png" gives "ani/hero/a.png".
    const std::string strFolder = uSlash == std::string::npos ? std::string() : strPath.substr(0, uSlash + 1);
    for (const std::string& strImage : vImages) {
        if (qorSptAniWCO::isPlainFileName(strImage)) {
            vPaths.push_back(strFolder + strImage);
        } else {
            engine::log("qorSptAniDownLoad: refused image name \"%s\" in %s", strImage.c_str(),
                        strPath.c_str());
        }
    }
    return vPaths;
}

void qorSptAniDownLoad::downLoadWcoRes(const char* pFile, const char* pPath, engine::Object* pTarget,
                                       SEL_SptAniDownLoadFunc pSelector, int nUserData) {
    setTarget(pTarget);
    setSelector(pSelector);
    setUserData(nUserData);
    qorNetResMgr* pMgr = qorNetResMgr::sharedResMgr();
    const int nGroupId =
        pMgr->groupPushBegin(this, resgroupfunc_selector(&qorSptAniDownLoad::downLoadWcoFinish));
    // Null becomes an empty string, since a std::string cannot be built from null.
    const std::vector<std::string> vPaths =
        partPaths(pFile != nullptr ? pFile : "", pPath != nullptr ? pPath : "");
    // A list is still held here when an earlier request's first wave has not ended.
    if (m_pPartPaths != nullptr) m_pPartPaths->release();
    m_pPartPaths = engine::Array::createWithCapacity(unsigned(vPaths.size()));
    // The list has to last until the first wave's callback, long after this call returns, so it
    // gets a reference of its own.
    m_pPartPaths->retain();
    for (const std::string& strPart : vPaths) {
        pMgr->upDateRes_register(strPart.c_str(), nullptr, nullptr, 0, nGroupId);
        m_pPartPaths->addObject(engine::String::create(strPart));
    }
    pMgr->groupPushEnd(nGroupId);
}

void qorSptAniDownLoad::downLoadWcoFinish(int) {
    qorNetResMgr* pMgr = qorNetResMgr::sharedResMgr();
    const int nGroupId =
        pMgr->groupPushBegin(this, resgroupfunc_selector(&qorSptAniDownLoad::downLoadAllFinish));
    if (m_pPartPaths != nullptr) {
        for (engine::Object* pObject : *m_pPartPaths) {
            // The cast holds because downLoadWcoRes puts nothing but engine strings in the list.
            const char* pPart = static_cast<engine::String*>(pObject)->getCString();
            const char* pFile = WUtil::GetAllFilePathInCache(pPart);
            downloadPngRes(pFile, pPart, nGroupId);
        }
        m_pPartPaths->release();
        // Cleared so that neither the destructor nor a later request releases the list again.
        m_pPartPaths = nullptr;
    }
    pMgr->groupPushEnd(nGroupId);
}

void qorSptAniDownLoad::downloadPngRes(const char* pFile, const char* pPath, int nGroupId) {
    // A null path skips this part only; the loop in downLoadWcoFinish goes on with the next.
    if (pFile == nullptr || pPath == nullptr) return;
    qorNetResMgr* pMgr = qorNetResMgr::sharedResMgr();
    for (const std::string& strImage : imagePaths(pFile, pPath)) {
        pMgr->upDateRes_register(strImage.c_str(), nullptr, nullptr, 0, nGroupId);
    }
}

void qorSptAniDownLoad::downLoadAllFinish(int) {
    // A request without a target or selector ends silently. The target stays retained after the
    // call, until setTarget replaces it or this object is destroyed.
    if (m_pTarget != nullptr && m_pSelector != nullptr) {
        (m_pTarget->*m_pSelector)(m_nUserData);
    }
}
