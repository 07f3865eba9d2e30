/*
 * Shows one replaceable talent as a list entry and leads the player through choosing it.
 * setTainFuInfo keeps the record, asks for the icon and builds the cost text and the replace
 * button; ring, icon, name and description appear when the icon callback delivers a path. A tap
 * reaches onReplace, which compares the cost with what the role owns. Enough leads to a question
 * whose answer goes to confirmReplace and on to the stored target; too little leads to the buy box
 * and, if accepted, the purchase dialog. The purchase reports to the parent screen, not to the
 * entry.
 */
#include "ui/skill/xpTianFuSprite.h"

#include <cstdint>
#include <string>

#include "engine/base/Array.h"
#include "engine/label/TtfLabel.h"
#include "engine/menu/Menu.h"
#include "engine/menu/MenuItemSprite.h"
#include "gameunit/GameItem.h"
#include "gameunit/Role.h"
#include "gameunit/assignRetained.h"
#include "qor/base/CQNotifyMsg.h"
#include "qor/base/NotifyManager.h"
#include "qor/base/qorNetResMgr.h"
#include "qor/base/qorUtil.h"
#include "qor/sptMap/qorFontSetting.h"
#include "ui/base/CQCommonClass.h"
#include "ui/base/qorHyperTextLayer.h"
#include "ui/base/qorServerText.h"
#include "ui/base/xpBuyItemBox.h"
#include "ui/base/xpNotifyBox.h"
#include "ui/klib/KTOVRA.h"
#include "ui/skill/xpTianFuChang.h"
#include "ui/skill/xpTianFuDes.h"
#include "ui/skill/xpTianFuGe.h"

namespace {

const char* const kFontGroup = "天赋更换";
constexpr int kDescWrap = 245;
constexpr int kBoxWidth = 520;
constexpr int kBoxHeight = 325;
constexpr float kBoxTextSize = 20;
constexpr float kBoxButtonGap = 100;
constexpr float kBoxButtonY = 35;

// Literals are converted here before being joined with the record's texts, which go in as they
// are.
std::string gbk(const char* text) {
    return qorUtil::atu_rtStr(text);
}

// The key picks size and colour within the font group and is not itself shown. The result can be
// null, which callers check.
engine::TtfLabel* fontLabel(const std::string& text, const char* key) {
    const qorFontSetting font = KTOVRA::getFontSetting(kFontGroup, key);
    engine::TtfLabel* label =
        engine::TtfLabel::create(text.c_str(), qorUtil::getFontNameChinese(), font.getFontSize());
    if (label != nullptr) label->setColor(font.getFontColor());
    return label;
}

}  // namespace

xpTianFuSprite* xpTianFuSprite::create(const char* imageFile) {
    xpTianFuSprite* entry = new xpTianFuSprite();
    if (imageFile == nullptr || !entry->initWithFile(imageFile)) {
        delete entry;
        return nullptr;
    }
    entry->autorelease();
    return entry;
}

xpTianFuSprite::~xpTianFuSprite() {
    qorNetResMgr::sharedResMgr()->cancleCallBack(this);
    // onReplace names this entry as the listener of its question; without the cancel, an answer
    // given after the entry is gone could reach a destroyed object.
    NotifyManager::shareNotifyManager()->cancleCurrentMessageBoxListener(this);
    TOVRA::assignRetained(m_pBuyBox, static_cast<xpNotifyBox*>(nullptr));
    TOVRA::assignRetained(m_pTianFu, static_cast<xpTianFuDes*>(nullptr));
}

void xpTianFuSprite::cleanup() {
    qorNetResMgr::sharedResMgr()->cancleCallBack(this);
    engine::Sprite::cleanup();
}

void xpTianFuSprite::setTianFu(xpTianFuDes* tianFu) {
    TOVRA::assignRetained(m_pTianFu, tianFu);
}

// Call it once per entry: the cost label and the button's menu are added without removing earlier
// ones. A null record stores the target and selector but builds nothing.
void xpTianFuSprite::setTainFuInfo(xpTianFuDes* tianFu, engine::Object* target, Selector selector) {
    setTianFu(tianFu);
    m_pSender = target;
    m_pSelector = selector;
    if (m_pTianFu == nullptr) return;
    // The record's own request only stores the path; this separate one lets the entry build its
    // pictures when the file is there.
    qorNetResMgr::sharedResMgr()->upDateRes_register(
        qorNetResMgr::getIconPathById(m_pTianFu->iconId), this,
        rescallfunc_selector(&xpTianFuSprite::downloadRes_itemIcon_CB), m_pTianFu->talentId, 0);
    const engine::Size size = getContentSize();
    const std::string cost =
        gbk("消耗:") + qorServerText::cutName(m_pTianFu->costItemName) + "*" + std::to_string(m_pTianFu->costCount);
    if (engine::TtfLabel* label = fontLabel(cost, "消耗")) {
        label->setAnchorPoint(engine::Point(1, 1));
        label->setPosition(engine::Point(size.width - 30, size.height - 40));
        addChild(label);
    }
    m_pReplaceButton = CQCommonClass::createMenuItemForButton(
        kBuyButtonImage, kBuyButtonImage, kBuyButtonImage, qorUtil::atu_rtBuf("更换"), kButtonFont,
        engine::ObjectCallback(this, &xpTianFuSprite::onReplace), true, 0, 1);
    if (m_pReplaceButton == nullptr) return;
    // confirmReplace hands this button to the target, which can read the chosen talent id from the
    // tag.
    m_pReplaceButton->setTag(m_pTianFu->talentId);
    const engine::Size button = m_pReplaceButton->getContentSize();
    m_pReplaceButton->setAnchorPoint(engine::Point(0, 0));
    // Keeps the button's top right corner 15 from the right edge and 75 below the top, whatever
    // its size. In an entry of 400 by 120, a button of 80 by 30 goes to (305, 15), so that corner
    // is at (385, 45).
    m_pReplaceButton->setPosition(
        engine::Point(size.width - 15 - button.width, size.height - 75 - button.height));
    engine::Menu* menu = engine::Menu::createWithItem(m_pReplaceButton);
    menu->setPosition(engine::Point(0, 0));
    addChild(menu);
}

void xpTianFuSprite::setButtonEnable(bool enable) {
    // There is no button before setTainFuInfo has made one; a call before that has no effect and
    // is not remembered.
    if (m_pReplaceButton != nullptr) m_pReplaceButton->setEnabled(enable);
}

void xpTianFuSprite::downloadRes_itemIcon_CB(const char* fullPath, const char* /*name*/, int userData) {
    if (m_pTianFu == nullptr || fullPath == nullptr || userData != m_pTianFu->talentId) return;
    m_pTianFu->iconPath = fullPath;
    // Icon, name and description are children of the ring, so removing it clears the whole block
    // and a repeated delivery rebuilds it. It also means that without the ring picture none of
    // them is shown.
    removeChildByTag(kRingTag, true);
    engine::Sprite* ring = engine::Sprite::create(xpTianFuGe::kRingImage);
    if (ring == nullptr) return;
    ring->setAnchorPoint(engine::Point(0, 0.5f));
    ring->setPosition(engine::Point(20, getContentSize().height / 2));
    ring->setTag(kRingTag);
    addChild(ring);
    const engine::Size size = ring->getContentSize();
    if (engine::Sprite* icon = engine::Sprite::create(fullPath)) {
        icon->setPosition(engine::Point(size.width / 2, size.height / 2));
        ring->addChild(icon);
    }
    // Stays 0 when the name label cannot be made, and the description then moves up into its
    // place.
    float nameHeight = 0;
    if (engine::TtfLabel* name = fontLabel(gbk("天赋:") + qorServerText::cutName(m_pTianFu->name), "巨岩")) {
        name->setAnchorPoint(engine::Point(0, 1));
        name->setPosition(engine::Point(size.width + 20, size.height - 3));
        ring->addChild(name);
        nameHeight = name->getContentSize().height;
    }
    const qorFontSetting font = KTOVRA::getFontSetting(kFontGroup, "描述");
    qorHyperTextLayer* desc =
        qorHyperTextLayer::create("", kDescWrap, qorUtil::getFontNameChinese(), font.getFontSize(), false);
    desc->setTextColor(font.getFontColor());
    desc->setText(qorServerText::cut(m_pTianFu->desc).c_str());
    // Counted in the ring's coordinates, to its right and below the name. For a ring of 90 by 90,
    // a name 22 high and font size 18, this is (110, 40).
    desc->setPosition(engine::Point(size.width + 20, size.height - nameHeight - 10 - font.getFontSize()));
    ring->addChild(desc);
}

void xpTianFuSprite::onReplace(engine::Object* /*sender*/) {
    if (m_pTianFu == nullptr) return;
    int64_t owned = 0;
    if (engine::Array* items = TOVRA::Role::shareRole()->findItems(m_pTianFu->costItemId)) {
        // The item may lie in several stacks, so their counts are added up; no stacks leave 0. For
        // a cost of 50, stacks of 30 and 15 give 45 and open the buy box, while 30 and 20 give
        // exactly 50 and go on to the question.
        for (engine::Object* object : *items) owned += static_cast<TOVRA::GameItem*>(object)->getCount();
    }
    if (m_pTianFu->costCount > owned) {
        initBuyMessage();
        return;
    }
    const std::string held = m_pParentScreen != nullptr ? m_pParentScreen->getTalentName() : std::string();
    const std::string text = gbk("是否将【") + held + gbk("】更换为【") + m_pTianFu->name + gbk("】");
    NotifyManager::shareNotifyManager()->SendNotifyMsg(text, kNotifyShowBoxOkCancel, this,
                                                       notifymsg_selector(&xpTianFuSprite::confirmReplace));
}

void xpTianFuSprite::confirmReplace(int value) {
    if (value != kNotifyAnswerOk || m_pSender == nullptr || m_pSelector == nullptr) return;
    // The sender takes the screen (and this entry with it) away during the call.
    retain();
    // The entry's own retain does not cover the button, which belongs to the menu, so the button
    // is held separately while the target uses it.
    engine::MenuItemSprite* button = m_pReplaceButton;
    if (button != nullptr) button->retain();
    (m_pSender->*m_pSelector)(button);
    if (button != nullptr) button->release();
    // Must stay last: it may destroy the entry, after which no member can be used.
    release();
}

void xpTianFuSprite::initBuyMessage() {
    if (m_pParentScreen == nullptr || m_pTianFu == nullptr) return;
    // An earlier box goes first, so the entry has at most one open.
    dropBuyBox();
    xpNotifyBox* box = xpNotifyBox::create(kBoxWidth, kBoxHeight);
    if (box == nullptr) return;
    TOVRA::assignRetained(m_pBuyBox, box);
    box->setPosition(engine::Point(0, 0));
    m_pParentScreen->addChild(box);
    engine::Node* node = box->getBoxNode();
    const engine::Size size = node->getContentSize();
    const char* font = qorUtil::getFontNameChinese();
    const engine::Color3 black(0, 0, 0);
    // The first text stands with its bottom 5 above the middle and the second hangs with its top 5
    // below it, a gap of 10 at any font size.
    KTOVRA::addLabel(node, m_pTianFu->costItemName + gbk("不足无法更换!"), font, kBoxTextSize, black,
                     engine::Point(0.5f, 0), engine::Point(size.width / 2, size.height / 2 + 5));
    KTOVRA::addLabel(node, gbk("是否购买") + m_pTianFu->costItemName + "?", font, kBoxTextSize, black,
                     engine::Point(0.5f, 1), engine::Point(size.width / 2, size.height / 2 - 5));
    engine::MenuItemSprite* ok = CQCommonClass::createMenuItemForButton(
        kBuyButtonImage, kBuyButtonImage, kBuyButtonImage, qorUtil::atu_rtBuf("确定"), kButtonFont,
        engine::ObjectCallback(this, &xpTianFuSprite::onConfirm), true, 0, 1);
    engine::MenuItemSprite* cancel = CQCommonClass::createMenuItemForButton(
        kBuyButtonImage, kBuyButtonImage, kBuyButtonImage, qorUtil::atu_rtBuf("取消"), kButtonFont,
        engine::ObjectCallback(this, &xpTianFuSprite::onCancle), true, 0, 1);
    if (ok == nullptr || cancel == nullptr) return;
    const float width = ok->getContentSize().width;
    // Centres the pair of buttons with the gap between them. In a node 520 wide with buttons of
    // 110, left is 260 - 160 = 100 and cancel starts at 310, ending at 420, so 100 stays free on
    // both sides.
    const float left = size.width / 2 - (2 * width + kBoxButtonGap) / 2;
    ok->setAnchorPoint(engine::Point(0, 0.5f));
    ok->setPosition(engine::Point(left, kBoxButtonY));
    cancel->setAnchorPoint(engine::Point(0, 0.5f));
    cancel->setPosition(engine::Point(left + width + kBoxButtonGap, kBoxButtonY));
    engine::Menu* menu = engine::Menu::create(ok, cancel);
    menu->setPosition(engine::Point(0, 0));
    node->addChild(menu);
}

void xpTianFuSprite::dropBuyBox() {
    if (m_pBuyBox == nullptr) return;
    // Called while the entry still holds the box; clearing the pointer afterwards turns a second
    // drop into a no-op.
    m_pBuyBox->exitAction();
    TOVRA::assignRetained(m_pBuyBox, static_cast<xpNotifyBox*>(nullptr));
}

void xpTianFuSprite::onConfirm(engine::Object* /*sender*/) {
    dropBuyBox();
    if (m_pParentScreen == nullptr || m_pTianFu == nullptr) return;
    // The screen is the receiver of the purchase. Nothing here resumes the replacement: the player
    // taps the button again, and onReplace counts the stacks anew.
    xpBuyItemBox* dialog = xpBuyItemBox::createBuyItemBox(m_pTianFu->costItemId, m_pParentScreen,
                                                          buyitem_selector(&xpTianFuChang::buyItemCallBack));
    if (dialog == nullptr) return;
    dialog->setPosition(engine::Point(0, 0));
    m_pParentScreen->addChild(dialog);
}

void xpTianFuSprite::onCancle(engine::Object* /*sender*/) {
    dropBuyBox();
}
