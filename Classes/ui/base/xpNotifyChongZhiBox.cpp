/*
 * Lays a message and two buttons over the base notify box. create runs init before initBuyMessage,
 * because the text and the buttons are placed on the box node and measured against its size.
 * Either button ends in the inherited exitAction, so the closing animation and the removal stay
 * with the base class and nobody is told which button was pressed.
 */
#include "ui/base/xpNotifyChongZhiBox.h"

#include "engine/label/TtfLabel.h"
#include "engine/menu/Menu.h"
#include "engine/menu/MenuItemSprite.h"
#include "engine/scene/Director.h"
#include "engine/touch/TouchDispatcher.h"
#include "qor/base/qorUtil.h"
#include "ui/base/CQCommonClass.h"

namespace {

const char* const kButtonPicture = "ui/gongyong/ui_g01.png";
const char* const kButtonFont = "ui/fnt_font/dan.fnt";

}  // namespace

xpNotifyChongZhiBox* xpNotifyChongZhiBox::create(const std::string& text) {
    xpNotifyChongZhiBox* box = new xpNotifyChongZhiBox();
    if (!box->init()) {
        delete box;
        return nullptr;
    }
    box->initBuyMessage(text);
    box->autorelease();
    return box;
}

xpNotifyChongZhiBox::xpNotifyChongZhiBox() : xpNotifyBox(kWidth, kHeight) {}

void xpNotifyChongZhiBox::registerWithTouchDispatcher() {
    engine::Director::getInstance()->getTouchDispatcher()->addTargetedHandler(this, kTouchPriority, true);
}

void xpNotifyChongZhiBox::initBuyMessage(const std::string& text) {
    engine::Node* boxNode = getBoxNode();
    // Without a box node there is nothing to attach to; create still returns the box, just without
    // message and buttons.
    if (boxNode == nullptr) return;
    const engine::Size& size = boxNode->getContentSize();
    engine::TtfLabel* label = engine::TtfLabel::create(text.c_str(), qorUtil::getFontNameChinese(), 18);
    if (label != nullptr) {
        label->setColor(engine::Color3(0, 0, 0));
        label->setAnchorPoint(engine::Point(0.5f, 0.5f));
        label->setPosition(size.width / 2, size.height / 2);
        boxNode->addChild(label);
    }

    m_pConfirm = CQCommonClass::createMenuItemForButton(
        kButtonPicture, kButtonPicture, kButtonPicture, qorUtil::atu_rtBuf("确定"), kButtonFont,
        engine::ObjectCallback(this, &xpNotifyChongZhiBox::onConfirm), true, 0, 2);
    m_pCancel = CQCommonClass::createMenuItemForButton(
        kButtonPicture, kButtonPicture, kButtonPicture, qorUtil::atu_rtBuf("取消"), kButtonFont,
        engine::ObjectCallback(this, &xpNotifyChongZhiBox::onCancle), true, 0, 2);
    // The row is laid out as a pair, so if one item is missing no menu is added, while a message
    // already placed stays.
    if (m_pConfirm == nullptr || m_pCancel == nullptr) return;
    const float width = m_pConfirm->getContentSize().width;
    m_pConfirm->setAnchorPoint(engine::Point(0, 0));
    m_pConfirm->setPosition(0, 0);
    m_pCancel->setAnchorPoint(engine::Point(0, 0));
    m_pCancel->setPosition(width + 100, 0);
    engine::Menu* menu = engine::Menu::create(m_pConfirm, m_pCancel, nullptr);
    // Centres the row, taking the confirm item's width for both items. With items 120 wide and the
    // box 521 wide, cancel starts at 220, the row is 340 wide and the menu starts at 260.5 - 170 =
    // 90.5.
    menu->setPosition(size.width / 2 - (2 * width + 100) / 2, 35);
    boxNode->addChild(menu);
}

void xpNotifyChongZhiBox::onConfirm(engine::Object* sender) {
    (void)sender;
    exitAction();
}

void xpNotifyChongZhiBox::onCancle(engine::Object* sender) {
    (void)sender;
    exitAction();
}
