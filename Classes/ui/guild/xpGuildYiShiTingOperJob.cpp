/*
 * Builds the popup that acts on one guild member and sends the chosen operation. create() runs
 * init() and then initCommon(), which copies the member's id and name from the page and lays out
 * the buttons the role may use. Promote and demote send within the click, while expel and
 * hand-over ask through NotifyManager and finish in the onConfirmed methods. The rights are tested
 * again at each of these steps, as they can change after the buttons were built. close() takes the
 * popup off its parent, and onExit() withdraws it as the listener of an open question.
 */
#include "ui/guild/xpGuildYiShiTingOperJob.h"

#include "engine/menu/Menu.h"
#include "engine/menu/MenuItemSprite.h"
#include "engine/sprite/NineSliceSprite.h"
#include "gameunit/Role.h"
#include "qor/base/NotifyManager.h"
#include "qor/base/qorUtil.h"
#include "ui/base/CQCommonClass.h"
#include "ui/guild/KGuildData.h"
#include "ui/guild/xpGuildShareData.h"
#include "ui/guild/xpGuildYiShiTing.h"
#include "ui/guild/xpGuildYiShiTingContent.h"

namespace {

const char* const kBackground = "ui/wupinxinxi/n_wupinxinxi3.png";
const char* const kCloseImage = "ui/n_gongyong/n_jiemian07.png";
const engine::Size kBackgroundSize(240, 311);
const int kPresident = 0;

// The rights of the role's position as it stands: an elder may only expel, and
// a position without the right to manage positions (an unknown one too) may do nothing.
bool mayChangePosition() {
    const xpGuildShareData* rights = xpGuildShareData::shareXpGuildShareData();
    return rights->canOperJob() && !rights->bZhangLaoMember();
}

bool mayExpel() {
    // The same right as above without the elder exclusion, which is why an elder is left with this
    // one button.
    return xpGuildShareData::shareXpGuildShareData()->canOperJob();
}

bool mayHandOver() {
    // Goes by the position in the role's own member record, not by canOperJob(): the right to
    // manage positions is not enough to give the presidency away.
    return KGuildData::getRoleMemberItemData().position == kPresident;
}

}  // namespace

xpGuildYiShiTingOperJob* xpGuildYiShiTingOperJob::create(xpGuildYiShiTingContent* content) {
    xpGuildYiShiTingOperJob* popup = new xpGuildYiShiTingOperJob();
    if (!popup->init()) {
        // The popup is not in the autorelease pool yet, so a failed init() has to delete it here.
        delete popup;
        return nullptr;
    }
    popup->initCommon(content);
    popup->autorelease();
    return popup;
}

xpGuildYiShiTingOperJob::xpGuildYiShiTingOperJob() : qorUiScreenLayer(false) {}

xpGuildYiShiTingOperJob::~xpGuildYiShiTingOperJob() {
    // Covers a popup that is destroyed without onExit() having run, such as one that was never put
    // on the stage.
    NotifyManager::shareNotifyManager()->cancleCurrentMessageBoxListener(this);
}

void xpGuildYiShiTingOperJob::initCommon(xpGuildYiShiTingContent* content) {
    // Without a page the id stays -1 and the name stays empty.
    if (content != nullptr) {
        m_nPlayerId = content->getCurOperatingPlayerId();
        m_strPlayerName = content->getCurOperatingPlayerName();
    }
    setTouchEnabled(true, true);
    const engine::Size window = qorUtil::getWinSize();
    setPosition(window.width / 2, window.height / 2);
    // The popup takes every touch: the hall under it is dimmed, as under every modal dialog.
    qorUtil::addBgMask(this);

    m_pBg = qorUtil::create9Sprite(kBackground);
    if (m_pBg == nullptr) return;
    m_pBg->setContentSize(kBackgroundSize);
    m_pBg->setPosition(qorUtil::wholePointCentre(kBackgroundSize));
    addChild(m_pBg);
    const float w = kBackgroundSize.width;
    const float h = kBackgroundSize.height;

    // The rows stand in the order of the buttons from the top. The loop below relies on the
    // hand-over being slot 3, so a new row must not shift it unnoticed.
    const struct {
        const char* caption;  // GBK
        void (xpGuildYiShiTingOperJob::*callback)(engine::Object*);
        bool shown;
    } operations[] = {
        {"升职", &xpGuildYiShiTingOperJob::onClickUp, mayChangePosition()},
        {"降职", &xpGuildYiShiTingOperJob::onClickDown, mayChangePosition()},
        {"驱逐出会", &xpGuildYiShiTingOperJob::onClickOut, mayExpel()},
        // Only the president hands the presidency over.
        {"公会转让", &xpGuildYiShiTingOperJob::onClickZhanRang, mayHandOver()},
    };
    engine::Menu* menu = engine::Menu::create();
    menu->setPosition(0, 0);
    m_pBg->addChild(menu);
    // The hand-over button gets a menu of its own. Both menus sit at the background's origin, so
    // button positions are background coordinates in either.
    engine::Menu* handOver = engine::Menu::create();
    handOver->setPosition(0, 0);
    m_pBg->addChild(handOver);
    // The top edge of the next button, as the anchor is at the top centre. It starts at 311 - 45 =
    // 266; after a button 40 high the next one starts at 266 - 40 - 5 = 221.
    int y = static_cast<int>(h - 45);
    for (int slot = 0; slot < 4; ++slot) {
        // A hidden operation uses up no height: for an elder, expel moves up to the first place at
        // 266.
        if (!operations[slot].shown) continue;
        engine::MenuItemSprite* button = CQCommonClass::createMenuItemForButton(
            kButtonImage, kButtonSelectedImage, kButtonImage, qorUtil::atu_rtBuf(operations[slot].caption),
            kButtonFont, engine::ObjectCallback(this, operations[slot].callback), true, 1, 1);
        if (button == nullptr) continue;
        button->setAnchorPoint(engine::Point(0.5f, 1));
        button->setPosition(w / 2, static_cast<float>(y));
        (slot == 3 ? handOver : menu)->addChild(button);
        m_vButtons.push_back(button);
        y = static_cast<int>(y - button->getContentSize().height - 5);
    }

    engine::MenuItemSprite* close = CQCommonClass::createMenuItemForButton(
        kCloseImage, kCloseImage, nullptr, static_cast<const char*>(nullptr),
        engine::ObjectCallback(this, &xpGuildYiShiTingOperJob::onClose), false, 0);
    if (close != nullptr) {
        const engine::Size image = close->getContentSize();
        qorUtil::setMenuItemClickSize(close, engine::Size(image.width * 2, image.height));
        // Read again after the click size was set, because the placing below needs the widened
        // area and not the picture's size.
        const engine::Size area = close->getContentSize();
        close->setAnchorPoint(engine::Point(0, 0));
        close->setPosition(0, 0);
        engine::Menu* closeMenu = engine::Menu::createWithItem(close);
        // Lets the area stick out at the top right corner. An area of 60 by 30 goes to x = 240 -
        // 60 + 15 + 5 = 200 and y = 311 - 30 + 5 = 286, so it ends 20 past the right edge and 5
        // above the top.
        closeMenu->setPosition(w - area.width + area.width / 4 + 5, h - area.height + 5);
        m_pBg->addChild(closeMenu);
    }
}

void xpGuildYiShiTingOperJob::onExit() {
    // A question still queued or shown forgets the popup that left.
    NotifyManager::shareNotifyManager()->cancleCurrentMessageBoxListener(this);
    qorUiScreenLayer::onExit();
}

void xpGuildYiShiTingOperJob::onClickUp(engine::Object* sender) {
    (void)sender;
    // The second argument is the direction: 1 promotes, and onClickDown() passes 0 to demote. When
    // the right is gone nothing is sent, but the popup closes all the same.
    if (mayChangePosition()) xpGuildYiShiTing::rCOMMUNITY_ChangePosition(m_nPlayerId, 1);
    close();
}

void xpGuildYiShiTingOperJob::onClickDown(engine::Object* sender) {
    (void)sender;
    if (mayChangePosition()) xpGuildYiShiTing::rCOMMUNITY_ChangePosition(m_nPlayerId, 0);
    close();
}

void xpGuildYiShiTingOperJob::onClickOut(engine::Object* sender) {
    (void)sender;
    if (!mayExpel()) {
        close();
        return;
    }
    const std::string text =
        qorUtil::atu_rtStr("是否把<") + m_strPlayerName + qorUtil::atu_rtStr(">驱逐出会");
    // This only asks. The request waits for onConfirmedFire(), which takes the member from
    // m_nPlayerId.
    NotifyManager::shareNotifyManager()->SendNotifyMsg(
        text, 3, this, notifymsg_selector(&xpGuildYiShiTingOperJob::onConfirmedFire));
}

void xpGuildYiShiTingOperJob::onClickZhanRang(engine::Object* sender) {
    (void)sender;
    // The same path as onClickOut(), but tested with the stricter right of the president.
    if (!mayHandOver()) {
        close();
        return;
    }
    const std::string text =
        qorUtil::atu_rtStr("是否转让会长给<") + m_strPlayerName + qorUtil::atu_rtStr(">");
    NotifyManager::shareNotifyManager()->SendNotifyMsg(
        text, 3, this, notifymsg_selector(&xpGuildYiShiTingOperJob::onConfirmedZhuanRang));
}

void xpGuildYiShiTingOperJob::onConfirmedFire(int button) {
    // An answer that comes after the popup closed acts for nobody.
    if (button != 2 || !isRunning()) return;
    // The role may have lost the right while the question was open; then nothing is sent and the
    // popup just closes.
    if (mayExpel()) xpGuildYiShiTing::rCOMMUNITY_FiredMemberNew(m_nPlayerId);
    close();
}

void xpGuildYiShiTingOperJob::onConfirmedZhuanRang(int button) {
    if (button != 2 || !isRunning()) return;
    if (mayHandOver()) {
        // The role's own id goes first, the member who takes over second.
        xpGuildYiShiTing::rCOMMUNITY_ChangePresident(TOVRA::Role::shareRole()->getRoleId(), m_nPlayerId);
    }
    close();
}

void xpGuildYiShiTingOperJob::onClose(engine::Object* sender) {
    (void)sender;
    close();
}

void xpGuildYiShiTingOperJob::close() {
    // A menu or the message box may be calling: the popup lives to the end of the frame.
    retain();
    autorelease();
    // Leaving the parent can drop the last other reference to the popup, so the retain and
    // autorelease pair has to come before it.
    removeFromParent();
}
