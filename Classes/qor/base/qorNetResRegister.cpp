/*
 * Keeps one request's two targets and its record by reference count and delivers the result. The
 * three setters share a retain-and-swap helper, and the destructor passes null through them to
 * give the references back. operatorCallBack neither checks nor sets the finish flag, so its
 * caller decides when and how often it runs.
 */
#include "qor/base/qorNetResRegister.h"

#include "qor/base/qorNetResInfo.h"

qorNetResRegister* qorNetResRegister::create() {
    qorNetResRegister* pRegister = new qorNetResRegister();
    pRegister->autorelease();
    return pRegister;
}

qorNetResRegister::qorNetResRegister()
    : m_pTarget(nullptr),
      m_pSelector(nullptr),
      m_bFinish(false),
      m_pResInfo(nullptr),
      m_nUserData(0),
      m_pPlusTarget(nullptr),
      m_pPlusSelector(nullptr),
      m_nGroupID(0),
      m_bFailed(false) {}

qorNetResRegister::~qorNetResRegister() {
    setTarget(nullptr);
    setResInfo(nullptr);
    setPlusTarget(nullptr);
}

namespace {
template <typename T>
void replaceRetained(T*& pSlot, T* pNew) {
    if (pSlot == pNew) {
        return;
    }
    // The new object is retained before the old one is released, in case only the old one keeps it
    // alive.
    if (pNew != nullptr) {
        pNew->retain();
    }
    if (pSlot != nullptr) {
        pSlot->release();
    }
    pSlot = pNew;
}
}  // namespace

void qorNetResRegister::setTarget(engine::Object* pTarget) {
    replaceRetained(m_pTarget, pTarget);
}

void qorNetResRegister::setResInfo(qorNetResInfo* pInfo) {
    replaceRetained(m_pResInfo, pInfo);
}

void qorNetResRegister::setPlusTarget(engine::Object* pTarget) {
    replaceRetained(m_pPlusTarget, pTarget);
}

void qorNetResRegister::operatorCallBack() {
    const char* pFullPath = nullptr;
    const char* pPath = m_strResFileName.c_str();
    if (m_pResInfo != nullptr) {
        pPath = m_pResInfo->getPath().c_str();
        if (!m_bFailed) {
            pFullPath = m_pResInfo->getFullPath();
        }
    }
    // The call may cancel this very target; hold both for its duration.
    if (m_pTarget != nullptr && m_pSelector != nullptr) {
        engine::Object* pTarget = m_pTarget;
        pTarget->retain();
        // Both paths are copied because the callback may replace the record or the file name that
        // the raw pointers point into.
        std::string strPath = pPath;
        std::string strFull = pFullPath != nullptr ? pFullPath : "";
        (pTarget->*m_pSelector)(pFullPath != nullptr ? strFull.c_str() : nullptr, strPath.c_str(),
                                m_nUserData);
        pTarget->release();
    }
    // Read only after the first callback has returned, so clearing the second target there also
    // stops this call.
    if (m_pPlusTarget != nullptr && m_pPlusSelector != nullptr) {
        engine::Object* pTarget = m_pPlusTarget;
        pTarget->retain();
        (pTarget->*m_pPlusSelector)(m_nUserData);
        pTarget->release();
    }
}
