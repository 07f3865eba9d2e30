/*
 * Lets the player replace the account password and keeps the stored login data in step with the
 * server. OK checks three masked fields, and sACCOUNT_ModifyPassword parks the new password in
 * CQDataGlobal before sending. Only gACCOUNT_ModifyPasswordOk moves it into the current password
 * and saves it, so a refused or lost request leaves the old one in use.
 */
#include "ui/loagin/KAccountModifyPasswordDlg.h"

#include <cstdio>

#include "ACCOUNT.h"
#include "engine/ui/EditBox.h"
#include "qor/base/NotifyManager.h"
#include "qor/base/qorGameMgr.h"
#include "qor/base/qorUtil.h"
#include "ui/base/CQCommonClass.h"
#include "ui/klib/KTOVRA.h"
#include "ui/klib/KUiScrollLayer.h"
#include "ui/loagin/CQDataGlobal.h"
#include "ui/loagin/KAccountDlgWidgets.h"

namespace {
const int kMinLength = 6;

// The GBK pattern formatted with the least length.
void notifyLength(const char* gbkPattern) {
    // The pattern must hold exactly one %d, which receives kMinLength; longer text is cut to fit
    // the buffer.
    char text[128];
    std::snprintf(text, sizeof text, gbkPattern, kMinLength);
    KTOVRA::popupNotify(qorUtil::atu_rtBuf(text));
}
}  // namespace

KAccountModifyPasswordDlg* KAccountModifyPasswordDlg::create() {
    return qorNewInitedLayer<KAccountModifyPasswordDlg>();
}

KAccountModifyPasswordDlg::~KAccountModifyPasswordDlg() {
    setOldPasswordBox(nullptr);
    setNewPasswordBox(nullptr);
    setNewConfirmBox(nullptr);
}

void KAccountModifyPasswordDlg::setOldPasswordBox(engine::EditBox* box) {
    KAccountDlgWidgets::hold(m_pOldPasswordBox, box);
}

void KAccountModifyPasswordDlg::setNewPasswordBox(engine::EditBox* box) {
    KAccountDlgWidgets::hold(m_pNewPasswordBox, box);
}

void KAccountModifyPasswordDlg::setNewConfirmBox(engine::EditBox* box) {
    KAccountDlgWidgets::hold(m_pNewConfirmBox, box);
}

bool KAccountModifyPasswordDlg::init() {
    KUiScrollLayer* list = initFieldForm("修改密码", 40);
    if (list == nullptr) return false;
    // Setters and captions are matched by index, so both arrays and the loop count must change
    // together.
    void (KAccountModifyPasswordDlg::*const keep[])(engine::EditBox*) = {
        &KAccountModifyPasswordDlg::setOldPasswordBox,
        &KAccountModifyPasswordDlg::setNewPasswordBox,
        &KAccountModifyPasswordDlg::setNewConfirmBox,
    };
    const char* const captions[] = {"原密码", "新密码", "重复密码"};
    for (int i = 0; i < 3; ++i) {
        engine::EditBox* box = addField(list, i, captions[i], kPasswordLength, true);
        if (box == nullptr) return false;
        (this->*keep[i])(box);
    }
    list->fixNodes();
    return addOkButton();
}

void KAccountModifyPasswordDlg::onClickOkButton(engine::Object* /*sender*/) {
    if (m_disableTouch.isDisable()) return;
    // All three texts are lower-cased before any test, so a new password that differs from the old
    // one only in case counts as the same.
    const std::string oldPassword = lowerText(m_pOldPasswordBox);
    const std::string newPassword = lowerText(m_pNewPasswordBox);
    const std::string confirm = lowerText(m_pNewConfirmBox);
    if (oldPassword.size() < static_cast<size_t>(kMinLength)) {
        notifyLength("原密码至少为%d个字母或数字");
        return;
    }
    // The old password has at least six bytes here, so equal texts are reported as equal and never
    // as too short.
    if (oldPassword == newPassword) {
        notify("新密码不可与原密码一致");
        return;
    }
    if (newPassword.size() < static_cast<size_t>(kMinLength)) {
        notifyLength("密码至少为%d个字母或数字");
        return;
    }
    // Only the new password is held to letters and digits; an old one with other characters can
    // still be replaced.
    if (!CQCommonClass::isLetterNumber(newPassword)) {
        notify("密码必须为字母或数字");
        return;
    }
    if (newPassword != confirm) {
        notify("重复密码必须与新密码一致");
        return;
    }
    sACCOUNT_ModifyPassword(oldPassword, newPassword);
}

void KAccountModifyPasswordDlg::sACCOUNT_ModifyPassword(const std::string& oldPassword,
                                                        const std::string& newPassword) {
    ACCOUNT_ModifyPassword* request = newRequest<ACCOUNT_ModifyPassword>(50);
    // Nothing is stored or locked yet, so OK can be pressed again.
    if (request == nullptr) return;
    request->setOldPassword(oldPassword);
    request->setPassword(newPassword);
    // Kept apart from the current password until the server agrees. It is stored before sending
    // because the answer handler reads it from there.
    CQDataGlobal::sharedData()->setNewPassword(newPassword);
    sendRequest(request);
}

void KAccountModifyPasswordDlg::gACCOUNT_ModifyPasswordOk(AbstractData* /*answer*/) {
    CQDataGlobal* login = CQDataGlobal::sharedData();
    // Must come before save, or the old password would be written out again.
    login->setPassword(login->getNewPassword());
    login->save();
    NotifyManager::shareNotifyManager()->SendNotifyMsg(qorUtil::atu_rtStr("密码修改成功，请牢记新密码！"), 2);
    onClickExitButton(nullptr);
}
