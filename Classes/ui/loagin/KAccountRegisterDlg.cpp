/*
 * Builds a form of four boxes, checks what was typed when OK is pressed, and turns the server's
 * answer into the stored login. init creates the boxes from a table and keeps them through the
 * setters; the OK handler reads them back, so the four retained boxes are the state both share.
 * When the checks pass, sACCOUNT_BindAccount sends the request. The answer comes in through
 * onAnswer and ends in gACCOUNT_BindAccountOk, which stores it and closes the form.
 */
#include "ui/loagin/KAccountRegisterDlg.h"

#include "ACCOUNT.h"
#include "engine/ui/EditBox.h"
#include "qor/base/NotifyManager.h"
#include "qor/base/qorGameMgr.h"
#include "qor/base/qorUtil.h"
#include "qor/sptMap/qorFontSetting.h"
#include "ui/base/CQCommonClass.h"
#include "ui/base/qorHyperTextLayer.h"
#include "ui/klib/KUi.h"
#include "ui/klib/KUiScrollLayer.h"
#include "ui/loagin/CQDataGlobal.h"
#include "ui/loagin/KAccountBindMailDlg.h"
#include "ui/loagin/KAccountDlgWidgets.h"

namespace {
// Compared with size(), which counts bytes, for the user name and the password alike: "abc12" is
// refused, "abc123" passes.
const size_t kMinLength = 6;
}  // namespace

KAccountRegisterDlg* KAccountRegisterDlg::create() {
    return qorNewInitedLayer<KAccountRegisterDlg>();
}

KAccountRegisterDlg::~KAccountRegisterDlg() {
    setUserNameBox(nullptr);
    setPasswordBox(nullptr);
    setConfirmBox(nullptr);
    setMailBox(nullptr);
}

void KAccountRegisterDlg::setUserNameBox(engine::EditBox* box) {
    KAccountDlgWidgets::hold(m_pUserNameBox, box);
}

void KAccountRegisterDlg::setPasswordBox(engine::EditBox* box) {
    KAccountDlgWidgets::hold(m_pPasswordBox, box);
}

void KAccountRegisterDlg::setConfirmBox(engine::EditBox* box) {
    KAccountDlgWidgets::hold(m_pConfirmBox, box);
}

void KAccountRegisterDlg::setMailBox(engine::EditBox* box) {
    KAccountDlgWidgets::hold(m_pMailBox, box);
}

bool KAccountRegisterDlg::init() {
    KUiScrollLayer* list = initFieldForm("注册", 50);
    if (list == nullptr) return false;
    struct Field {
        const char* caption;
        int maxLength;
        bool masked;
        void (KAccountRegisterDlg::*keep)(engine::EditBox*);
    };
    // The rows follow the order of this table, and each entry names the setter that keeps its box,
    // so a further box needs an entry here and a setter of its own.
    const Field fields[] = {
        {"用户名", kNameLength, false, &KAccountRegisterDlg::setUserNameBox},
        {"密码", kNameLength, true, &KAccountRegisterDlg::setPasswordBox},
        {"重复密码", kNameLength, true, &KAccountRegisterDlg::setConfirmBox},
        {"绑定邮箱", kMailLength, false, &KAccountRegisterDlg::setMailBox},
    };
    int index = 0;
    for (const Field& field : fields) {
        engine::EditBox* box = addField(list, index++, field.caption, field.maxLength, field.masked);
        if (box == nullptr) return false;
        (this->*field.keep)(box);
    }
    // Reads the member, so it has to come after the loop has kept the mail box.
    m_pMailBox->setInputMode(engine::EditBox::kInputModeEmailAddress);

    // The note that the mail may stay empty.
    engine::Node* noteRow = KAccountDlgWidgets::addRow(list, index);
    // The loop has left index at 4, one past the boxes in rows 0 to 3, so the note takes the fifth
    // row.
    if (noteRow == nullptr) return false;
    const float rowWidth = noteRow->getContentSize().width;
    qorHyperTextLayer* note = qorHyperTextLayer::create(
        qorUtil::atu_rtBuf("注:<c8b8bff>【绑定邮箱】</c>可以不填写, "
                           "但是<c8b8bff>【绑定邮箱】</c>有助于您找回自已的帐号和密码!"),
        static_cast<int>(rowWidth - 16), KAccountDlgWidgets::fieldFont().getFontType(), 16, false);
    if (note == nullptr) return false;
    note->setTextColor(engine::Color3(166, 166, 166));
    const float rowHeight = KAccountDlgWidgets::kRowHeight;
    // Centres the note in the row, its position being its upper edge: in a row 50 high, a note 20
    // high goes to 50 - 15 = 35 and ends at 15.
    note->setPosition(engine::Point(18, rowHeight - (rowHeight - note->getContentSize().height) / 2));
    noteRow->addChild(note);
    list->fixNodes();
    return addOkButton();
}

// The name and both passwords are compared and sent in lower case, so "Abc123" and "abc123" count
// as the same password. The mail is read without that change.
void KAccountRegisterDlg::onClickOkButton(engine::Object* /*sender*/) {
    if (m_disableTouch.isDisable()) return;
    const std::string password = lowerText(m_pPasswordBox);
    const std::string confirm = lowerText(m_pConfirmBox);
    const std::string typedName = lowerText(m_pUserNameBox);
    if (password != confirm) {
        notify("重复密码必须与密码一致");
        return;
    }
    std::string userName;
    // Blanks go before the length is taken, so they cannot help a short name reach six. The
    // stripped name is the one sent.
    KUi::stripBlankChar(typedName, userName);
    if (userName.size() < kMinLength) {
        notify("用户名至少为6个字母或数字");
        return;
    }
    if (!CQCommonClass::isLetterNumber(userName)) {
        notify("用户名必须为字母或数字");
        return;
    }
    if (password.size() < kMinLength) {
        notify("密码至少为6个字母或数字");
        return;
    }
    if (!CQCommonClass::isLetterNumber(password)) {
        notify("密码必须为字母或数字");
        return;
    }
    const std::string mail = textOf(m_pMailBox);
    if (!mail.empty() && !KAccountBindMailDlg::isValidMail(mail.c_str())) {
        notify("邮箱帐号格式无效, 请重新输入");
        return;
    }
    sACCOUNT_BindAccount(userName, password, mail);
}

void KAccountRegisterDlg::sACCOUNT_BindAccount(const std::string& userName, const std::string& password,
                                               const std::string& mail) {
    ACCOUNT_BindAccount* request = newRequest<ACCOUNT_BindAccount>(55);
    if (request == nullptr) return;
    request->setAccountName(userName);
    request->setPassword(password);
    request->setEmail(mail);
    sendRequest(request);
}

void KAccountRegisterDlg::gACCOUNT_BindAccountOk(AbstractData* answer) {
    ACCOUNT_BindAccountOk* ok = dynamic_cast<ACCOUNT_BindAccountOk*>(answer);
    // An answer of another type changes nothing, and the form stays open.
    if (ok == nullptr) return;
    const std::string text = qorUtil::atu_rtStr("账号：") + ok->getAccountName() +
                             qorUtil::atu_rtStr("注册成功，") + "\n" + qorUtil::atu_rtStr("请妥善保管！");
    CQDataGlobal* login = CQDataGlobal::sharedData();
    // The stored login comes from the answer, not from the boxes, which may have been edited since
    // the request went out.
    login->setAccountName(ok->getAccountName());
    login->setPassword(ok->getPassword());
    login->save();
    login->setMail(ok->getEmail());
    NotifyManager::shareNotifyManager()->SendNotifyMsg(text, 2);
    onClickExitButton(nullptr);
}
