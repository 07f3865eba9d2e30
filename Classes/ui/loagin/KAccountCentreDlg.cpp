/*
 * Builds a popup whose scroll list has one of two faces, chosen in init by whether the current
 * account is the default one. Both faces stack rows with a y cursor that starts at 0 and drops by
 * the height each add function returns, and a height of -1 ends the build early. Buttons either
 * swap the popup for another form or ask for confirmation first. A confirmed logout resets the
 * login data in the shared CQDataGlobal, closes the game link and all layers, and queues the login
 * layer. The lock in m_disableTouch guards the confirmations and is counted down by update.
 */
#include "ui/loagin/KAccountCentreDlg.h"

#include <string>

#include "ACCOUNT.h"
#include "engine/label/TtfLabel.h"
#include "engine/menu/Menu.h"
#include "engine/menu/MenuItemSprite.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "engine/sprite/Sprite.h"
#include "engine/touch/TouchDispatcher.h"
#include "net/protocol/ProtocolCreator.h"
#include "net/socket/qorNetConnect.h"
#include "qor/base/NotifyManager.h"
#include "qor/base/qorGameMgr.h"
#include "qor/base/qorSysGameLayer.h"
#include "qor/base/qorUtil.h"
#include "ui/base/qorHyperTextLayer.h"
#include "ui/klib/KTOVRA.h"
#include "ui/klib/KTOVRAAct.h"
#include "ui/klib/KUiScrollLayer.h"
#include "ui/loagin/CQDataGlobal.h"
#include "ui/loagin/CQDataServerList.h"
#include "ui/loagin/KAccountBindMailDlg.h"
#include "ui/loagin/KAccountDlgWidgets.h"
#include "ui/loagin/KAccountModifyPasswordDlg.h"
#include "ui/loagin/KAccountRegisterDlg.h"
#include "ui/loagin/KAccountRetrievePasswordDlg.h"
#include "ui/loagin/KServerSelectLayer.h"

namespace {
const char* const kWindow = "ui/login/n_denglu01.png";
const char* const kCloseButton = "ui/n_gongyong/n_jiemian07.png";
const char* const kTitleFont = "ui/n_fnt_font/xinxi3.fnt";
const char* const kHeader = "ui/login/n_denglu05.png";
const char* const kHeaderMark = "ui/login/n_denglu09.png";
const char* const kInfoRow = "ui/login/n_denglu04.png";
const float kListWidth = 382;
const float kListHeight = 464;
const int kUnregisteredSpacing = 8;
const int kRegisteredSpacing = 12;
const float kLockSeconds = 5;
}  // namespace

KAccountCentreDlg* KAccountCentreDlg::create() {
    return qorNewInitedLayer<KAccountCentreDlg>();
}

void KAccountCentreDlg::popupDlg() {
    KAccountCentreDlg* dialog = create();
    if (dialog == nullptr) return;
    qorGameMgr::sharedGameMgr()->getSharedLayer()->addChild(dialog);
    KTOVRA::RunActOfDlgIn(dialog);
    KTOVRA::setMainMenuVisible(false);
}

KAccountCentreDlg::~KAccountCentreDlg() {
    // A confirmation box opened by confirm may still be waiting with this object as its listener,
    // and its answer would then be delivered to a destroyed dialog.
    NotifyManager::shareNotifyManager()->cancleCurrentMessageBoxListener(this);
    // A switch dialog still open must not report to a centre that is gone.
    if (KServerSelectLayer* layer = dynamic_cast<KServerSelectLayer*>(m_pSelectServerLayer)) {
        layer->setSelectedCallback(nullptr, nullptr);
    }
    setSelectServerLayer(nullptr);
    // The list outlives this body: it must let go of the group held here.
    if (m_pScrollLayer != nullptr) m_pScrollLayer->removeMenuItems(&m_menuItems);
    m_menuItems.removeAllItems();
}

void KAccountCentreDlg::setSelectServerLayer(engine::Layer* layer) {
    KAccountDlgWidgets::hold(m_pSelectServerLayer, layer);
}

void KAccountCentreDlg::sACCOUNT_Logout() {
    // New returns a general message for the number pair, and the cast checks that it really is the
    // logout type. If it is not, the cast result is null and cannot free anything, so the object
    // is deleted through the base pointer; a null message passes through that delete harmlessly.
    AbstractData* message = ProtocolCreator::New(10, 27);
    ACCOUNT_Logout* logoutMessage = dynamic_cast<ACCOUNT_Logout*>(message);
    if (logoutMessage == nullptr) {
        delete message;
        return;
    }
    logoutMessage->setAccountId(0);
    logoutMessage->setKey("");
    qorNetConnect::sharedNetConnect()->sendRequest(logoutMessage);
}

void KAccountCentreDlg::logout() {
    sACCOUNT_Logout();
    CQDataGlobal* login = CQDataGlobal::sharedData();
    login->logoutAccountClear();
    // Without a current server only the login data is reset. Otherwise the server entry lets go of
    // its role, so that the next login does not find the previous account's role on it.
    if (CQDataServerList* server = login->getCurrentServerList()) {
        server->setServerState(2);
        server->setCurrentActor(nullptr);
    }
    // The server switch reaches this code through onResumeFromConfirmLogout and afterwards
    // replaces the path with 3, so 2 remains only when no server was switched.
    login->setCurrLoginPath(2);
    login->setLoginState(1);
}

bool KAccountCentreDlg::init() {
    if (!qorUiTouchLayer::init()) return false;
    setTouchEnabled(true, true);
    setAnchorPoint(engine::Point(0, 0));
    const engine::Size screen = KTOVRA::getScreenSize();
    // The dialog's origin is the screen centre. addWindow gives the window no position of its own,
    // so the window sits around that point.
    setPosition(engine::Point(screen.width / 2, screen.height / 2));
    m_fontSetting.setFontType(qorUtil::getFontNameChinese());
    m_fontSetting.setFontSize(18);
    m_fontSetting.setFontColor(engine::Color3(232, 230, 211));

    engine::Sprite* window = KAccountDlgWidgets::addWindow(this, kWindow, &m_pMenu);
    if (window == nullptr) return false;
    const float w = window->getContentSize().width;
    const float h = window->getContentSize().height;
    if (KAccountDlgWidgets::addImageButton(
            m_pMenu, kCloseButton, engine::ObjectCallback(this, &KAccountCentreDlg::onClickExitButton),
            engine::Point(w - 56, h - 40 - 10), 2) == nullptr ||
        KAccountDlgWidgets::addTitle(window, "账号中心", kTitleFont, engine::Point(w / 2, h - 58 - 12)) ==
            nullptr) {
        return false;
    }

    KUiScrollLayer* layer = KUiScrollLayer::create();
    if (layer == nullptr) return false;
    layer->setContentSize(engine::Size(kListWidth, kListHeight));
    layer->setPosition(engine::Point((w - kListWidth) / 2, 82));
    // The list receives the address of a group that is still empty; addButton fills it later.
    // Because the list keeps working with this member, the destructor has to withdraw it again.
    layer->addMenuItems(&m_menuItems);
    m_pScrollLayer = layer;
    layer->setLockScroll(5);
    window->addChild(layer);
    // The face is chosen once, while the dialog is being built. If the account kind changes later,
    // the list stays as it is until one of the two initUi functions is run again.
    if (CQDataGlobal::sharedData()->isDefaultAccount()) {
        initUiUnregistered(layer);
    } else {
        initUiRegistered(layer);
    }
    layer->fixNodes();

    qorHyperTextLayer* notice = qorHyperTextLayer::create(
        qorUtil::atu_rtBuf(
            "<c8c9d6a>温馨提示：请不要轻易将账号信息透露给陌生人，你很可能将永远的失去她。</c>"),
        354, m_fontSetting.getFontType(), 16, false);
    if (notice == nullptr) return false;
    notice->setPosition(engine::Point(40, 64));
    window->addChild(notice);
    return true;
}

// Hangs the node by its top centre, so y is the upper edge of the row and the next row starts at y
// minus this row's height. A null node comes back as null, which lets callers pass a create call
// straight in and test only the result.
engine::Node* KAccountCentreDlg::place(KUiScrollLayer* layer, engine::Node* node, int y) {
    if (node == nullptr) return nullptr;
    node->setAnchorPoint(engine::Point(0.5f, 1));
    node->setPosition(engine::Point(layer->getContentSize().width / 2, static_cast<float>(y)));
    layer->addNode(node);
    return node;
}

int KAccountCentreDlg::addHeader(KUiScrollLayer* layer, int y) {
    engine::Node* header = place(layer, engine::Sprite::create(kHeader), y);
    if (header == nullptr) return -1;
    engine::Sprite* mark = engine::Sprite::create(kHeaderMark);
    if (mark == nullptr) return -1;
    const engine::Size size = header->getContentSize();
    mark->setPosition(engine::Point(size.width / 2, size.height / 2));
    header->addChild(mark);
    return static_cast<int>(size.height);
}

int KAccountCentreDlg::addInfoRow(KUiScrollLayer* layer, int y, const char* gbkPrefix,
                                  const std::string& value) {
    engine::Node* row = place(layer, engine::Sprite::create(kInfoRow), y);
    if (row == nullptr) return -1;
    // Only the prefix is converted here. The value is appended as it stands, so it must already be
    // in the encoding the label expects.
    const std::string text = qorUtil::atu_rtStr(gbkPrefix) + value;
    engine::TtfLabel* label =
        engine::TtfLabel::create(text.c_str(), m_fontSetting.getFontType(), m_fontSetting.getFontSize());
    // The row picture is already in the list at this point and stays there without text, while -1
    // tells the caller to add nothing below it.
    if (label == nullptr) return -1;
    label->setColor(m_fontSetting.getFontColor());
    const engine::Size size = row->getContentSize();
    label->setPosition(engine::Point(size.width / 2, size.height / 2));
    row->addChild(label);
    return static_cast<int>(size.height);
}

int KAccountCentreDlg::addServerRow(KUiScrollLayer* layer, int y) {
    CQDataServerList* server = CQDataGlobal::sharedData()->getCurrentServerList();
    // The picture keeps the place of the server row, but the -1 makes both initUi functions
    // return, so no button follows it.
    if (server == nullptr) {
        place(layer, engine::Sprite::create(kInfoRow), y);
        return -1;
    }
    return addInfoRow(layer, y, "当前服务器: ", server->getName());
}

int KAccountCentreDlg::addButton(KUiScrollLayer* layer, int y, const char* gbkText,
                                 void (KAccountCentreDlg::*handler)(engine::Object*)) {
    engine::MenuItemSprite* button =
        KAccountDlgWidgets::createCaptionButton(gbkText, engine::ObjectCallback(this, handler));
    // place also returns null for a button that could not be made, so after this check the button
    // exists and can be grouped and measured.
    if (place(layer, button, y) == nullptr) return -1;
    m_menuItems.addItem(button);
    return static_cast<int>(button->getContentSize().height);
}

void KAccountCentreDlg::initUiUnregistered(KUiScrollLayer* layer) {
    if (layer == nullptr) return;
    // Old rows and old group items are removed together, so a second call neither doubles the rows
    // nor leaves the group with buttons that are no longer shown.
    layer->removeAllNodes();
    m_menuItems.removeAllItems();
    const int s = kUnregisteredSpacing;
    int y = 0;
    int height = addHeader(layer, y);
    if (height < 0) return;
    y -= height;
    height = addServerRow(layer, y);
    if (height < 0) return;
    y -= height;
    struct Button {
        const char* text;
        void (KAccountCentreDlg::*handler)(engine::Object*);
    };
    const Button buttons[] = {
        {"快速注册", &KAccountCentreDlg::onClickQuickRegisterButton},
        {"清理缓存", &KAccountCentreDlg::onClickClearRecordButton},
    };
    for (const Button& button : buttons) {
        // The spacing is applied above and below each button, so two neighbours are 16 apart while
        // the first is 8 below the server row. With a header and a server row of 40 each and
        // buttons of 50, the first button's top is at -80 - 8 = -88 and the second's at -88 - 50 -
        // 8 - 8 = -154.
        y -= s;
        height = addButton(layer, y, button.text, button.handler);
        if (height < 0) return;
        y -= height + s;
    }
}

void KAccountCentreDlg::initUiRegistered(KUiScrollLayer* layer) {
    if (layer == nullptr) return;
    layer->removeAllNodes();
    m_menuItems.removeAllItems();
    const int s = kRegisteredSpacing;
    CQDataGlobal* login = CQDataGlobal::sharedData();
    int y = 0;
    int height = addHeader(layer, y);
    if (height < 0) return;
    y -= height;
    height = addInfoRow(layer, y, "当前账号: ", login->getAccountName());
    if (height < 0) return;
    y -= height;
    height = addServerRow(layer, y);
    if (height < 0) return;
    y -= height;
    // Here the spacing comes once before the first button and then once after each, so all gaps
    // are 12. With a header and two rows of 40 and buttons of 50, the tops are at -132, -194, -256
    // and -318.
    y -= s;
    struct Button {
        const char* text;
        void (KAccountCentreDlg::*handler)(engine::Object*);
    };
    // The third entry depends on the mail address in the login data: an account without one is
    // offered binding, an account with one is offered password retrieval. The list therefore has
    // four buttons in both cases.
    const Button buttons[] = {
        {"注销", &KAccountCentreDlg::onClickLogoutButton},
        {"修改密码", &KAccountCentreDlg::onClickModifyPasswordButton},
        login->getMail().empty() ? Button{"绑定邮箱", &KAccountCentreDlg::onClickBindMailButton}
                                 : Button{"找回密码", &KAccountCentreDlg::onClickRetrievePasswordButton},
        {"清理缓存", &KAccountCentreDlg::onClickClearRecordButton},
    };
    for (const Button& button : buttons) {
        height = addButton(layer, y, button.text, button.handler);
        if (height < 0) return;
        y -= height + s;
    }
}

void KAccountCentreDlg::onEnter() {
    qorUiTouchLayer::onEnter();
    scheduleUpdate();
    qorUtil::addBgMask(this);
}

void KAccountCentreDlg::onExit() {
    unscheduleUpdate();
    qorUiTouchLayer::onExit();
}

void KAccountCentreDlg::update(float dt) {
    // This is what lets the lock run out by itself when a confirmation is never answered.
    m_disableTouch.runtime(dt);
}

void KAccountCentreDlg::registerWithTouchDispatcher() {
    engine::Director::getInstance()->getTouchDispatcher()->addTargetedHandler(this, kTouchPriority, true);
}

void KAccountCentreDlg::onClickExitButton(engine::Object* /*sender*/) {
    KTOVRA::RunActOfDlgOut(this, true);
    // Reverses what popupDlg did on opening. swapTo does not do this, so the main menu stays
    // hidden while another form takes the centre's place.
    KTOVRA::setMainMenuVisible(true);
}

void KAccountCentreDlg::swapTo(engine::Node* form) {
    if (form == nullptr) return;
    // The form has to be on the shared layer beside the centre before the swap runs, since that
    // action works on both dialogs.
    qorGameMgr::sharedGameMgr()->getSharedLayer()->addChild(form);
    KTOVRA::RunActOfDlgSwap(form, this, true);
}

void KAccountCentreDlg::onClickQuickRegisterButton(engine::Object* /*sender*/) {
    swapTo(KAccountRegisterDlg::create());
}

void KAccountCentreDlg::onClickModifyPasswordButton(engine::Object* /*sender*/) {
    swapTo(KAccountModifyPasswordDlg::create());
}

void KAccountCentreDlg::onClickRetrievePasswordButton(engine::Object* /*sender*/) {
    swapTo(KAccountRetrievePasswordDlg::create());
}

void KAccountCentreDlg::onClickBindMailButton(engine::Object* /*sender*/) {
    swapTo(KAccountBindMailDlg::create());
}

void KAccountCentreDlg::confirm(const char* gbkText, void (KAccountCentreDlg::*answer)(int)) {
    // A further tap while the lock holds is ignored, so quick taps do not stack up boxes. The
    // answer handlers release the lock at once; without an answer it lapses after 5 seconds.
    if (m_disableTouch.isDisable()) return;
    NotifyManager::shareNotifyManager()->SendNotifyMsg(qorUtil::atu_rtStr(gbkText), 3, this,
                                                       notifymsg_selector(answer), 450, 300);
    m_disableTouch.setDisable(kLockSeconds);
}

void KAccountCentreDlg::onClickClearRecordButton(engine::Object* /*sender*/) {
    confirm("确定要清除缓存吗?\n您的角色将会被注销!", &KAccountCentreDlg::onResumeFromConfirmClearRecord);
}

void KAccountCentreDlg::onClickLogoutButton(engine::Object* /*sender*/) {
    confirm("确定要退出本次登录吗?", &KAccountCentreDlg::onResumeFromConfirmLogout);
}

void KAccountCentreDlg::onResumeFromConfirmClearRecord(int result) {
    m_disableTouch.setDisable(0);
    if (result != 2) return;
    KTOVRA::popupNotify(qorUtil::atu_rtBuf("已成功清除缓存!"));
    // Passing 2 runs the logout as if its own box had been confirmed, so the user is asked only
    // once. The stored data is cleared afterwards, which also catches anything the logout may have
    // stored.
    onResumeFromConfirmLogout(2);
    CQDataGlobal::sharedData()->clearUserDefault();
}

void KAccountCentreDlg::onResumeFromConfirmLogout(int result) {
    // Released before the result is tested, so a cancelled box makes the buttons usable again
    // immediately.
    m_disableTouch.setDisable(0);
    if (result != 2) return;
    // Closing every screen takes this popup off the root layer; it stays
    // alive until the frame ends, for the callers still on its stack.
    retain();
    autorelease();
    // The logout request has to be handed to the connection before the game link is closed below.
    logout();
    CQDataGlobal::closeGameLink();  // a later drop of it must not replace the login screen
    qorGameMgr* manager = qorGameMgr::sharedGameMgr();
    // The order matters: pushed before this call, the login layer would be closed together with
    // the others.
    manager->popAllLayer();
    manager->pushLayer("CQLoginLayer", 0, false);
}

void KAccountCentreDlg::onClickSwitchServerButton(engine::Object* /*sender*/) {
    if (m_disableTouch.isDisable()) return;
    KServerSelectLayer* layer = KServerSelectLayer::create();
    if (layer == nullptr) return;
    layer->setSelectedCallback(this, loginobjectfunc_selector(&KAccountCentreDlg::onResumeFromSwitchServer));
    // The reference kept here lets onResumeFromSwitchServer still examine the dialog after it has
    // left its parent, and lets the destructor detach the callback, which points to this object.
    setSelectServerLayer(layer);
    qorGameMgr::sharedGameMgr()->getSharedLayer()->addChild(layer);
}

void KAccountCentreDlg::onResumeFromSwitchServer(engine::Object* server) {
    CQDataServerList* chosen = dynamic_cast<CQDataServerList*>(server);
    if (chosen != nullptr) {
        CQDataGlobal* login = CQDataGlobal::sharedData();
        CQDataServerList* current = login->getCurrentServerList();
        // Servers are compared by service id rather than by address, so a different object for the
        // same server still counts as the current one. Having no current server counts as a
        // change.
        if (current == nullptr || chosen->getServiceId() != current->getServiceId()) {
            // Must run before the path is set, because logout writes 2 there and would overwrite
            // the 3. It may also take this dialog off the stage, but the retain and autorelease
            // inside keep the members used below valid for the rest of the frame.
            onResumeFromConfirmLogout(2);
            login->setCurrLoginPath(3);
        } else {
            KTOVRA::popupNotify(qorUtil::atu_rtBuf("选中的服务器为当前服务器!"));
        }
    }
    // A dialog that already took itself off the stage has nothing to fade.
    engine::Layer* layer = getSelectServerLayer();
    if (layer != nullptr && layer->getParent() != nullptr) KTOVRA::RunActOfDlgOut(layer, true);
    setSelectServerLayer(nullptr);
}

void KAccountCentreDlg::setNetProtocolCallback(bool on) {
    qorNetConnect* net = qorNetConnect::sharedNetConnect();
    if (on) {
        // Listens to main type 10, the type the logout request is sent under. Switching off names
        // only the object, not the type.
        net->registerHandleSegment(handlesegment_selector(&KAccountCentreDlg::netProtocolCallback), this, 10,
                                   0);
    } else {
        net->unRegisterHandleSegment(this);
    }
}

bool KAccountCentreDlg::netProtocolCallback(AbstractData* message) {
    if (KTOVRA::isProtocolError(message)) m_disableTouch.setDisable(0);
    return false;
}
