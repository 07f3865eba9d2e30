/*
 * Asks the shared resource manager for a buff's picture and stays hidden until the file arrives.
 * downloadFinish() then shows it and calls the selector that initData() stored before the request.
 * destroy() cancels the request and drops the target, both on leaving the scene and on
 * destruction.
 */
#include "ui/battle/BattleBuffer.h"

#include "qor/base/qorNetResMgr.h"
#include "qor/base/qorNetResRegister.h"

namespace TOVRA {

BattleBuffer* BattleBuffer::create() {
    BattleBuffer* icon = new BattleBuffer();
    if (!icon->init()) {
        delete icon;
        return nullptr;
    }
    icon->autorelease();
    return icon;
}

BattleBuffer::~BattleBuffer() {
    destroy();
}

void BattleBuffer::initData(bool addFlag, bool secondFlag, int buffId, const std::string& buffText, int iconId,
                            engine::Object* target, SEL_SptAniCallFunc selector) {
    m_cAddFlag = addFlag ? 1 : 0;
    m_cSecondFlag = secondFlag ? 1 : 0;
    m_nBuffId = buffId;
    m_strBuffText = buffText;
    // A negative id returns here: no request, no target, and the visibility stays as it was.
    if (iconId < 0) return;
    setNotifyTarget(target);
    setNotifySelector(selector);
    setVisible(false);
    qorNetResMgr::sharedResMgr()->upDateRes_register(qorNetResMgr::getIconPathById(iconId), this,
                                                     rescallfunc_selector(&BattleBuffer::downloadFinish), 0, 0);
}

void BattleBuffer::downloadFinish(const char* fullPath, const char* path, int userData) {
    (void)path;
    (void)userData;
    if (fullPath == nullptr || !initWithFile(fullPath)) return;
    m_bHasPicture = true;
    setVisible(true);
    // Copies of the members, so the call and the release below still use this target if the
    // selector leads to destroy(), which sets the member to nullptr.
    engine::Object* target = m_pNotifyTarget;
    SEL_SptAniCallFunc selector = m_pNotifySelector;
    if (target == nullptr || selector == nullptr) return;
    // The target may let the icon go while it restacks: keep both alive.
    retain();
    target->retain();
    (target->*selector)();
    setNotifyTarget(nullptr);
    target->release();
    release();
}

void BattleBuffer::destroy() {
    qorNetResMgr::sharedResMgr()->cancleCallBack(this);
    setNotifyTarget(nullptr);
}

void BattleBuffer::onExit() {
    destroy();
    engine::Sprite::onExit();
}

void BattleBuffer::setNotifyTarget(engine::Object* target) {
    if (target == m_pNotifyTarget) return;
    if (target != nullptr) target->retain();
    if (m_pNotifyTarget != nullptr) m_pNotifyTarget->release();
    m_pNotifyTarget = target;
}

}  // namespace TOVRA
