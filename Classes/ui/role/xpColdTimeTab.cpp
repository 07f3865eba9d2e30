/*
 * Builds a scrolling list of cool-down rows and buffs, counts it down each frame and turns a reset
 * button into a request. initTab makes the menu and scroll layer, has the manager rebuild the buff
 * list, then lets fillPanel stack the rows. Each row hands its labels and button to the shared
 * xpColdTimeManagement, and updateRow finds them there again by kind. A press runs from touchEnded
 * through the menu to onClickResetCd, the question and resetCdTime, with m_nResetKind carrying the
 * kind across. m_bMercenary picks whose buffs are shown and which kinds may be reset.
 */
#include "ui/role/xpColdTimeTab.h"

#include <cmath>
#include <string>

#include "EQUIPMENT.h"
#include "MERCENARY.h"
#include "SKILL.h"
#include "STARCARD.h"
#include "TEMPLEPRAY.h"
#include "engine/base/Array.h"
#include "engine/base/Clamp.h"
#include "engine/base/Log.h"
#include "engine/label/BitmapFontLabel.h"
#include "engine/label/TtfLabel.h"
#include "engine/menu/MenuItemSprite.h"
#include "engine/sprite/Sprite.h"
#include "engine/touch/Touch.h"
#include "gameunit/Buff.h"
#include "gameunit/Role.h"
#include "qor/base/CQNotifyMsg.h"
#include "qor/base/NotifyManager.h"
#include "qor/base/qorUtil.h"
#include "ui/base/CQCommonClass.h"
#include "ui/base/qorUiScrollLayer.h"
#include "ui/base/xpUiVirtualMenu.h"
#include "ui/divine/KRequest.h"
#include "ui/role/xpColdTimeManagement.h"
#include "ui/yongbing/xpYongBingDes.h"

const char* const xpColdTimeTab::kBackground = "ui/kuaisurukou/n_kuaisurukou01.png";

namespace {

const char* const kRowImage = "ui/kuaisurukou/n_kuaisurukou03_01.png";
const char* const kHeaderImage = "ui/kuaisurukou/n_kuaisurukou02.png";
const char* const kButtonImage = "ui/kuaisurukou/n_kuaisurukou05.png";
const char* const kButtonFont = "ui/n_fnt_font/anniu3.fnt";
const char* const kHeaderFont = "ui/n_fnt_font/fubiaoti5.fnt";
const engine::Color3 kCold(255, 0, 0);
const engine::Color3 kReady(255, 255, 0);
constexpr float kFontSize = 18;
constexpr int kClipMargin = 105;
constexpr float kScrollY = 15;
constexpr int kConfirmWithCheck = 0x10003;
constexpr int kAnswerOk = 2;

// The state texts of the kinds with a row: while cold, and otherwise.
struct KindTexts {
    int kind;
    const char* cold;
    const char* ready;
};
// DEF_EQUIP_CD has no entry, so textsOf gives null for it and updateRow leaves such a kind alone,
// although sendReset knows its request.
const KindTexts kTexts[] = {
    {xpColdTimeManagement::DEF_SKILL_CD_ROLE, "技能升级冷却", "可技能升级"},
    {xpColdTimeManagement::DEF_SKILL_CD_MERCENARY, "技能升级冷却", "可技能升级"},
    {xpColdTimeManagement::DEF_PRAYER_CD, "祈祷冷却", "可进行祈祷"},
    {xpColdTimeManagement::DEF_STARCARD_CD, "卡牌冷却", "可进行卡牌"},
};

const KindTexts* textsOf(int kind) {
    for (const KindTexts& texts : kTexts) {
        if (texts.kind == kind) return &texts;
    }
    return nullptr;
}

void setLabel(engine::Node* node, const std::string& text, const engine::Color3& colour) {
    auto* label = dynamic_cast<engine::TtfLabel*>(node);
    if (label == nullptr) return;
    label->setString(text.c_str());
    label->setColor(colour);
}

// The kind's reset request, waiting for its reply; nothing outside the kinds.
void sendReset(int kind) {
    switch (kind) {
        case xpColdTimeManagement::DEF_SKILL_CD_ROLE:
            KRequest::sendWaiting(KRequest::make<SKILL_ResetSkillCD>(42, 7));
            break;
        case xpColdTimeManagement::DEF_SKILL_CD_MERCENARY:
            KRequest::sendWaiting(KRequest::make<MERCENARY_ResetMercenarySkillCd>(60, 40));
            break;
        case xpColdTimeManagement::DEF_EQUIP_CD:
            KRequest::sendWaiting(KRequest::make<EQUIPMENT_ResetEquipStrengthenCd>(70, 7));
            break;
        case xpColdTimeManagement::DEF_PRAYER_CD:
            KRequest::sendWaiting(KRequest::make<TEMPLEPRAY_ResetPrayCD>(104, 13));
            break;
        case xpColdTimeManagement::DEF_STARCARD_CD:
            KRequest::sendWaiting(KRequest::make<STARCARD_ResetDivineCD>(103, 13));
            break;
        default:
            break;
    }
}

}  // namespace

xpColdTimeTab::~xpColdTimeTab() {
    // The question may outlive the tab: its answer must find nobody.
    NotifyManager::shareNotifyManager()->cancleCurrentMessageBoxListener(this);
    // The tab classes' create() deletes a tab whose initTab failed, which can happen before the
    // menu exists.
    if (m_pResetMenu != nullptr) m_pResetMenu->release();
}

bool xpColdTimeTab::initTab() {
    if (!qorUiTouchLayer::init()) return false;
    setTouchEnabled(true, true);
    // The menu is not added as a child, so this tab's own retain keeps it alive until the
    // destructor; the scroll layer needs none because addChild below holds it.
    m_pResetMenu = xpUiVirtualMenu::create();
    m_pResetMenu->setVirtualMenuTag(0);
    m_pResetMenu->retain();

    engine::Sprite* background = engine::Sprite::create(kBackground);
    const engine::Size back = background != nullptr ? background->getContentSize() : engine::Size(0, 0);
    m_pScrollLayer = qorUiScrollLayer::create();
    m_pScrollLayer->setTouchEnabled(true, false);
    m_pScrollLayer->setClipPosition(engine::Point(0, 0));
    // The window takes the background's size less 105 in height: a 600 high picture leaves 495.
    m_pScrollLayer->setClipContentSize(engine::Size(back.width, back.height - kClipMargin));
    m_pScrollLayer->setScrollType(0);
    m_pScrollLayer->setAnchorPoint(engine::Point(0, 0));
    m_pScrollLayer->setPosition(0, kScrollY);
    addChild(m_pScrollLayer);
    // The buff list has to be rebuilt before fillPanel, which places the node the manager holds at
    // that moment.
    rebuildBuffs();
    fillPanel();
    return true;
}

void xpColdTimeTab::rebuildBuffs() {
    xpColdTimeManagement* manager = xpColdTimeManagement::shareColdTimeManagement();
    if (m_bMercenary) {
        manager->initMerBuffPanel();
    } else {
        manager->initRoleBuffPanel();
    }
}

// Looked up afresh on each call rather than stored, because the manager may replace its menu when
// the buffs are rebuilt.
xpUiVirtualMenu* xpColdTimeTab::buffMenu() const {
    xpColdTimeManagement* manager = xpColdTimeManagement::shareColdTimeManagement();
    return m_bMercenary ? manager->getMerBuffMenu() : manager->getRoleBuffMenu();
}

engine::Node* xpColdTimeTab::createHeader(const char* gbkTitle) {
    engine::Sprite* header = engine::Sprite::create(kHeaderImage);
    if (header == nullptr) return nullptr;
    const engine::Size size = header->getContentSize();
    if (engine::BitmapFontLabel* title = engine::BitmapFontLabel::create(qorUtil::atu_rtBuf(gbkTitle), kHeaderFont)) {
        title->setPosition(size.width / 2, size.height / 2);
        header->addChild(title);
    }
    return header;
}

engine::Node* xpColdTimeTab::createColdTimeNode(int kind) {
    engine::Sprite* row = engine::Sprite::create(kRowImage);
    if (row == nullptr) return nullptr;
    row->setAnchorPoint(engine::Point(0.5f, 1));
    const engine::Size size = row->getContentSize();
    const float h = size.height;
    auto label = [&](float x) {
        engine::TtfLabel* text = engine::TtfLabel::create("", qorUtil::getFontNameChinese(), kFontSize);
        text->setAnchorPoint(engine::Point(0, 0.5f));
        text->setPosition(x, h / 2);
        row->addChild(text);
        return text;
    };
    engine::TtfLabel* state = label(10);
    engine::TtfLabel* time = label(160);
    engine::MenuItemSprite* button = CQCommonClass::createMenuItemForButton(
        kButtonImage, kButtonImage, nullptr, qorUtil::atu_rtBuf("重置cd"), kButtonFont,
        engine::ObjectCallback(this, &xpColdTimeTab::onClickResetCd), false, 0, 0);
    if (button != nullptr) {
        // The tag is what tells onClickResetCd which kind was pressed.
        button->setTag(kind);
        button->setAnchorPoint(engine::Point(1, 0.5f));
        button->setPosition(size.width - 30, h / 2);
        row->addChild(button);
        // The row draws the button, but its touches come through the reset menu, which this tab's
        // touch methods feed.
        m_pResetMenu->addItem(button);
    }
    xpColdTimeManagement::shareColdTimeManagement()->setRow(kind, time, state, button);
    return row;
}

// Can be run again after initTab to refill the list. The old rows and the menu's entries go
// together, since the menu would otherwise keep buttons of rows that are gone.
void xpColdTimeTab::fillPanel() {
    if (m_pScrollLayer == nullptr) return;
    m_pScrollLayer->removeAllChildrenWithCleanup(true);
    m_pResetMenu->removeAllItem(false);
    const float width = m_pScrollLayer->getClipRect().size.width;
    float y = 0;
    // Each element hangs by its top centre and y moves down by its height: a 40 high header at 0
    // puts the next row at -40, and a 60 high row there puts the one after at -100. A null element
    // takes no space.
    auto stack = [&](engine::Node* element) {
        if (element == nullptr) return;
        element->setAnchorPoint(engine::Point(0.5f, 1));
        element->setPosition(width / 2, y);
        m_pScrollLayer->addChild(element);
        y -= element->getContentSize().height;
    };
    stack(createHeader("日常类"));
    for (int kind : m_vKinds) stack(createColdTimeNode(kind));
    stack(createHeader("药品类"));
    xpColdTimeManagement* manager = xpColdTimeManagement::shareColdTimeManagement();
    engine::Node* buffs = m_bMercenary ? manager->getMerBuffNode() : manager->getRoleBuffNode();
    // The node comes from the manager and may still hang under an earlier parent. It is detached
    // first because a node can have only one parent, and without cleanup because it goes straight
    // back into use.
    buffs->removeFromParentAndCleanup(false);
    stack(buffs);
    m_pScrollLayer->autoCalContentSize();
}

void xpColdTimeTab::onEnter() {
    qorUiTouchLayer::onEnter();
    scheduleUpdate();
}

void xpColdTimeTab::onExit() {
    unscheduleUpdate();
    qorUiTouchLayer::onExit();
}

// The button starts enabled on each call and is switched off only when the row is not cold and
// exactly nothing remains. With cool at 0 and a remain of 0.4, the row shows the time for 0 but
// keeps its button enabled.
void xpColdTimeTab::updateRow(int kind) {
    xpColdTimeManagement* manager = xpColdTimeManagement::shareColdTimeManagement();
    const xpColdTimeManagement::ColdTime* record = manager->getColdTime(kind);
    const KindTexts* texts = textsOf(kind);
    if (record == nullptr || texts == nullptr) return;
    engine::MenuItem* button = manager->getResetButton(kind);
    if (button != nullptr) button->setEnabled(true);
    const double remain = manager->updateRemainTime(kind);
    const std::string time = qorUtil::formatTime(engine::clampToInt(std::trunc(remain)));
    if (record->cool != 0) {
        setLabel(manager->getTimeLabel(kind), time, kCold);
        setLabel(manager->getStateLabel(kind), qorUtil::atu_rtStr(texts->cold), kCold);
        return;
    }
    setLabel(manager->getTimeLabel(kind), time, kReady);
    if (remain == 0 && button != nullptr) button->setEnabled(false);
    setLabel(manager->getStateLabel(kind), qorUtil::atu_rtStr(texts->ready), kReady);
}

// Objects of another class in the lists are skipped by the casts, and a missing buff or mercenary
// list counts nothing.
void xpColdTimeTab::updateBuffs() {
    TOVRA::Role* role = TOVRA::Role::shareRole();
    auto each = [](engine::Array* buffs) {
        if (buffs == nullptr) return;
        for (engine::Object* object : buffs->objects()) {
            if (auto* buff = dynamic_cast<TOVRA::Buff*>(object)) buff->updateBuffTime();
        }
    };
    if (!m_bMercenary) {
        each(role->m_pBuffs);
        return;
    }
    if (engine::Array* mercenaries = role->getMercenaryList()) {
        for (engine::Object* object : mercenaries->objects()) {
            if (auto* mercenary = dynamic_cast<xpYongBingDes*>(object)) each(mercenary->getBuffs());
        }
    }
}

void xpColdTimeTab::update(float /*dt*/) {
    // The role tab counts its rows first, the mercenary tab its buffs first.
    if (m_bMercenary) updateBuffs();
    for (int kind : m_vKinds) updateRow(kind);
    if (!m_bMercenary) updateBuffs();
}

// The answers of the two menus are ignored: a visible tab takes the touch even where no button
// lies, so that the moves and the end reach it too.
bool xpColdTimeTab::touchBegan(engine::Touch* touch) {
    if (touch == nullptr || !isVisible()) return false;
    m_bTouchMoved = false;
    m_tTouchBegin = touch->getLocation();
    m_pResetMenu->touchBegan(touch);
    buffMenu()->touchBegan(touch);
    return true;
}

void xpColdTimeTab::unselectAll() {
    m_pResetMenu->setAllItemToUnSelect();
    buffMenu()->setAllItemToUnSelect();
}

void xpColdTimeTab::touchMoved(engine::Touch* touch) {
    if (touch == nullptr) return;
    // Only the vertical distance counts: from y 300, 345 is still a press and 346 is not. Once
    // set, the flag stays until the next touchBegan, even if the finger returns.
    if (std::fabs(touch->getLocation().y - m_tTouchBegin.y) > kMoveLimit) {
        m_bTouchMoved = true;
        unselectAll();
    }
}

void xpColdTimeTab::touchEnded(engine::Touch* touch) {
    if (!m_bTouchMoved) {
        // The manager's menu may be rebuilt by what the press sends; keep this tab.
        retain();
        m_pResetMenu->touchEnded(touch);
        buffMenu()->touchEnded(touch);
        release();
    }
    // Both menus are cleared whether or not a press was delivered, so that no item stays selected
    // after a drag.
    m_pResetMenu->touchCancelled(touch);
    buffMenu()->touchCancelled(touch);
    unselectAll();
}

void xpColdTimeTab::touchCancelled(engine::Touch* touch) {
    m_pResetMenu->touchCancelled(touch);
    buffMenu()->touchCancelled(touch);
    unselectAll();
}

void xpColdTimeTab::onClickResetCd(engine::Object* sender) {
    auto* button = dynamic_cast<engine::Node*>(sender);
    if (button != nullptr) initResetCdByZuanShi(button->getTag());
}

// The answer callback brings only a result, so the kind is stored first for resetCdTime; a later
// question overwrites it. The role tab asks the manager for each fee, the mercenary tab only for
// its skill cool-down, with 0 for other kinds. A negative fee means no price and ends here with a
// log line.
void xpColdTimeTab::initResetCdByZuanShi(int kind) {
    m_nResetKind = kind;
    const bool priced = !m_bMercenary || kind == xpColdTimeManagement::DEF_SKILL_CD_MERCENARY;
    const int fee = priced ? xpColdTimeManagement::shareColdTimeManagement()->getClearFee(kind) : 0;
    if (fee < 0) {
        engine::log("xpColdTimeTab: cool-down %d has no reset price; no reset is offered", kind);
        return;
    }
    const std::string text = qorUtil::atu_rtStr("是否花费") + std::to_string(fee) + qorUtil::atu_rtStr("钻石重置CD?");
    NotifyManager::shareNotifyManager()->SendNotifyMsg(text, kConfirmWithCheck, this,
                                                       notifymsg_selector(&xpColdTimeTab::resetCdTime), 0, 0);
}

void xpColdTimeTab::resetCdTime(int result) {
    if (result != kAnswerOk) return;
    // Matches the fee rule above: on the mercenary tab only the skill cool-down leads to a
    // request.
    if (m_bMercenary && m_nResetKind != xpColdTimeManagement::DEF_SKILL_CD_MERCENARY) return;
    sendReset(m_nResetKind);
}
