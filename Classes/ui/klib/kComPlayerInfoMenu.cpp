/*
 * Builds a pop-up column of two buttons over a framed background for one player and runs the
 * action behind each tap. A tap sends its request or opens a confirmation box, then lock() blocks
 * further taps. The menu closes through onScheduleExit, which is called straight away when adding
 * a friend and after the answer for the other two actions. The touch lock is advanced in update,
 * which is scheduled in onEnter and unscheduled in onExit.
 */
#include "ui/klib/kComPlayerInfoMenu.h"

#include "engine/label/TtfLabel.h"
#include "engine/menu/MenuItemSprite.h"
#include "engine/sprite/NineSliceSprite.h"
#include "gameunit/Role.h"
#include "qor/base/NotifyManager.h"
#include "qor/base/qorGameMgr.h"
#include "qor/base/qorSysGameLayer.h"
#include "qor/base/qorUtil.h"
#include "ui/base/CQCommonClass.h"
#include "ui/base/qorServerText.h"
#include "ui/chat/KChatData.h"
#include "ui/klib/KCocoUi.h"
#include "ui/klib/KNetPlayerInfo.h"
#include "ui/klib/KTOVRA.h"
#include "ui/role/xpOtherRenWu.h"

namespace {
const char* const kButtonFont = "ui/n_fnt_font/anniu1.fnt";
const char* const kBackground = "ui/wupinxinxi/n_wupinxinxi3.png";
const float kMargin = 16;
const int kDetailsZ = 5;
const int kConfirmWidth = 450;
const int kConfirmHeight = 300;
const int kConfirmShowType = 3;
const int kConfirmOk = 2;
}  // namespace

kComPlayerInfoMenu* kComPlayerInfoMenu::create(int playerId, const std::string& name) {
    // Refused before anything is allocated, so a negative id returns null without reaching
    // k_gt_InsertBreakpoint.
    if (playerId < 0) return nullptr;
    kComPlayerInfoMenu* menu = new kComPlayerInfoMenu();
    if (!menu->init() || !menu->initWithPlayer(playerId, name)) {
        delete menu;
        k_gt_InsertBreakpoint(-1);
        return nullptr;
    }
    menu->autorelease();
    return menu;
}

kComPlayerInfoMenu::~kComPlayerInfoMenu() {
    // A confirmation box still waiting must not call a menu that is gone.
    NotifyManager::shareNotifyManager()->cancleCurrentMessageBoxListener(this);
    if (m_pPlayerInfo != nullptr) m_pPlayerInfo->release();
}

bool kComPlayerInfoMenu::initWithPlayer(int playerId, const std::string& name) {
    if (playerId < 0) return false;
    m_nPlayerId = playerId;
    m_strName = name;
    // The handlers schedule the exit themselves, because the details and the friend removal first
    // wait for an answer.
    setIsExitOnClickItem(false);

    const char* image = KTOVRA::getResSmallButton();
    // Read once, here: caption and handler are picked together and do not change if the friendship
    // does while the menu is open.
    const bool isFriend = KChatData::isFriend(playerId);
    const std::string friendCaption = qorUtil::atu_rtStr(isFriend ? "取消好友" : "加为好友");
    engine::ObjectCallback friendAction =
        isFriend ? engine::ObjectCallback(this, &kComPlayerInfoMenu::onClickDelFriendButton)
                 : engine::ObjectCallback(this, &kComPlayerInfoMenu::onClickAddFriendButton);
    engine::MenuItemSprite* friendButton = CQCommonClass::createMenuItemForButton(
        image, image, image, friendCaption.c_str(), kButtonFont, friendAction, true, 0, 1);
    const std::string detailCaption = qorUtil::atu_rtStr("详细资料");
    engine::MenuItemSprite* detailButton = CQCommonClass::createMenuItemForButton(
        image, image, image, detailCaption.c_str(), kButtonFont,
        engine::ObjectCallback(this, &kComPlayerInfoMenu::onClickShowDetailButton), true, 0, 1);
    if (friendButton == nullptr || detailButton == nullptr) return false;
    // On the player's own name the friend button stays in the column but is disabled.
    if (playerId == TOVRA::Role::shareRole()->getRoleId()) friendButton->setEnabled(false);
    addChild(friendButton);
    addChild(detailButton);

    // A column from the bottom up, the last child first: the detail button lowest.
    const engine::Size button = detailButton->getContentSize();
    const float width = button.width + 2 * kMargin;
    // With buttons 40 high the detail button's bottom is at 22 and the friend button's at 78; y
    // ends at 134 and the menu is 176 high.
    float y = kMargin + 6;
    const std::vector<engine::Node*> children = getChildren();
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        engine::Node* child = *it;
        // The layout node carries the background and is no row of the column.
        if (child->getTag() == kLayoutNodeTag) continue;
        child->setAnchorPoint(engine::Point(0.5f, 0));
        child->setPosition(width / 2, y);
        y += button.height + kMargin;
    }
    const float height = y + 6 + 36;
    setContentSize(engine::Size(width, height));
    // Centred, so that the position set by kCommon::createPlayerInfoMenu is the menu's middle.
    setAnchorPoint(engine::Point(0.5f, 0.5f));

    engine::NineSliceSprite* background =
        KCocoUi::create9Sprite(kBackground, static_cast<int>(width), static_cast<int>(height), -1, -1);
    // Without a background the menu still opens, but shows no name either, as the label is the
    // background's child.
    if (background != nullptr) {
        background->setAnchorPoint(engine::Point(0, 0));
        background->setPosition(0, 0);
        getLayoutNode()->addChild(background, -1);
        engine::TtfLabel* label = engine::TtfLabel::create(qorServerText::cutName(name).c_str(), qorUtil::getFontNameChinese(), 18);
        if (label != nullptr) {
            label->setColor(engine::Color3(255, 153, 0));
            label->setPosition(width / 2, height - 22);
            background->addChild(label);
        }
    }
    return true;
}

void kComPlayerInfoMenu::update(float dt) {
    m_tTouchLock.runtime(dt);
}

void kComPlayerInfoMenu::onEnter() {
    KListPopMenu::onEnter();
    scheduleUpdate();
}

void kComPlayerInfoMenu::onExit() {
    unscheduleUpdate();
    KListPopMenu::onExit();
}

void kComPlayerInfoMenu::lock() {
    setAllItemEnable(false);
    // The click handlers test this lock on entry, so a tap that still reaches one in that time
    // does nothing.
    m_tTouchLock.setDisable(kLockSeconds);
}

void kComPlayerInfoMenu::setAllItemEnable(bool enable) {
    for (engine::Node* child : getChildren()) {
        engine::MenuItem* item = dynamic_cast<engine::MenuItem*>(child);
        if (item != nullptr && item->getTag() >= -1) item->setEnabled(enable);
    }
}

void kComPlayerInfoMenu::onClickShowDetailButton(engine::Object* sender) {
    (void)sender;
    if (m_tTouchLock.isDisable()) return;
    // Drops the record of an earlier request, so that at most one is held.
    if (m_pPlayerInfo != nullptr) {
        m_pPlayerInfo->release();
        m_pPlayerInfo = nullptr;
    }
    m_pPlayerInfo = KNetPlayerInfo::create();
    m_pPlayerInfo->retain();
    m_pPlayerInfo->setReceiveEndCB(this, &kComPlayerInfoMenu::onReceiveNetPlayerInfo);
    m_pPlayerInfo->requestNetPlayerInfo(m_nPlayerId);
    lock();
}

void kComPlayerInfoMenu::onReceiveNetPlayerInfo(engine::Object* info) {
    KNetPlayerInfo* record = dynamic_cast<KNetPlayerInfo*>(info);
    qorSysGameLayer* root = qorGameMgr::sharedGameMgr()->getSharedLayer();
    // A null answer or one of another type opens no screen, but the menu still closes.
    if (record != nullptr && root != nullptr) {
        // The details screen is added to the root layer rather than to the menu, so it does not go
        // away with the menu.
        if (xpOtherRenWu* screen = xpOtherRenWu::create(record)) root->addChild(screen, kDetailsZ);
    }
    onScheduleExit(-kExitDelay);
}

void kComPlayerInfoMenu::onClickAddFriendButton(engine::Object* sender) {
    (void)sender;
    if (m_tTouchLock.isDisable()) return;
    KChatData::shareChatData()->sPLAYER_AddFriend(m_nPlayerId);
    lock();
    onScheduleExit(-kExitDelay);
}

void kComPlayerInfoMenu::onClickDelFriendButton(engine::Object* sender) {
    (void)sender;
    if (m_tTouchLock.isDisable()) return;
    // The box reports to onResumeFromConfirmDelFriend; the destructor cancels that listener if the
    // menu goes first.
    NotifyManager::shareNotifyManager()->SendNotifyMsg(
        qorUtil::atu_rtStr("确定要取消好友吗？"), kConfirmShowType, this,
        notifymsg_selector(&kComPlayerInfoMenu::onResumeFromConfirmDelFriend), kConfirmWidth, kConfirmHeight);
    lock();
}

void kComPlayerInfoMenu::onResumeFromConfirmDelFriend(int result) {
    // Any other result leaves the friend in place; the menu closes in both cases.
    if (result == kConfirmOk) KChatData::shareChatData()->sPLAYER_RemoveFriend(m_nPlayerId);
    onScheduleExit(-kExitDelay);
}
