/*
 * Lets the player pick how many units to buy and hands that number to the opener. The static
 * create with arguments goes through initCommon, which stores the inputs, picks a starting count,
 * has buildPanel make the widgets and ends in refresh. From then on m_nChosenCount is the shared
 * state: the step buttons and setChosenCount change it, and refresh carries it into the buy
 * button, the count label and the cost label. A widget that could not be made stays null, and
 * refresh passes over it.
 */
#include "ui/copy/xpCopyEntranceEliteBuy.h"

#include <cstdio>

#include "engine/actions/FadeIn.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Spawn.h"
#include "engine/label/TtfLabel.h"
#include "engine/menu/Menu.h"
#include "engine/menu/MenuItemSprite.h"
#include "engine/sprite/NineSliceSprite.h"
#include "engine/sprite/Sprite.h"
#include "gameunit/Role.h"
#include "qor/base/qorGameMgr.h"
#include "qor/base/qorUtil.h"
#include "ui/base/CQCommonClass.h"
#include "ui/klib/KTOVRA.h"

namespace {

const char* const kBackground = "ui/login/n_denglu06.png";
const char* const kCountBox = "ui/n_gongyong/n_jiemian34.png";
const char* const kMinusImage = "ui/n_gongyong/n_jiemian26_01.png";
const char* const kPlusImage = "ui/n_gongyong/n_jiemian26_02.png";
const char* const kCostPlate = "ui/yongbing/n_yongbing12.png";
const char* const kDiamondIcon = "ui/n_gongyong/diamond_icon.png";
const char* const kButtonImage = "ui/n_gongyong/n_jiemian23.png";
const char* const kButtonFont = "ui/n_fnt_font/anniu1.fnt";
const engine::Color3 kGold(255, 217, 64);

// Whole units the role's diamonds pay for, rounded down: 250 diamonds at a price of 100 give 2. No
// diamonds, or a negative amount, give 0. The price must not be 0; initCommon sees to that.
int affordable(int price) {
    const int diamonds = TOVRA::Role::shareRole()->m_nDiamond;
    return diamonds > 0 ? diamonds / price : 0;
}

engine::TtfLabel* addLabel(engine::Node* parent, const std::string& text, float size, const engine::Color3& colour,
                           const engine::Point& at) {
    return KTOVRA::addLabel(parent, text, qorUtil::getFontNameChinese(), size, colour, engine::Point(0.5f, 0.5f), at);
}

// Makes a sprite, places it and hangs it on the parent. Returns null when the sprite cannot be
// made, and then the parent is untouched, so callers test the result before they add anything to
// it.
engine::Sprite* addSprite(engine::Node* parent, const char* file, const engine::Point& anchor,
                          const engine::Point& at) {
    engine::Sprite* sprite = engine::Sprite::create(file);
    if (sprite == nullptr) return nullptr;
    sprite->setAnchorPoint(anchor);
    sprite->setPosition(at);
    parent->addChild(sprite);
    return sprite;
}

}  // namespace

xpCopyEntranceEliteBuy* xpCopyEntranceEliteBuy::create() {
    return qorNewInitedLayer<xpCopyEntranceEliteBuy>();
}

xpCopyEntranceEliteBuy* xpCopyEntranceEliteBuy::create(const engine::ObjectCallback& callback,
                                                       const std::string& text, int price) {
    xpCopyEntranceEliteBuy* dialog = create();
    // The limit of -1 stands for no limit, since onClickLeftRight compares against the limit only
    // from 0 upwards.
    if (dialog != nullptr) dialog->initCommon(callback, text, price, -1);
    return dialog;
}

void xpCopyEntranceEliteBuy::initCommon(const engine::ObjectCallback& callback, const std::string& text, int price,
                                        int limit) {
    m_fnCallback = callback;
    m_strText = text;
    // A price of 0 or less becomes 1, which keeps the division in affordable valid.
    m_nPrice = price >= 1 ? price : 1;
    m_nLimit = limit;
    // With a price of 100, 99 diamonds start the count at 0 and 100 diamonds start it at 1. A
    // negative limit passes the test; a limit of exactly 0 forces 0.
    m_nChosenCount = affordable(m_nPrice) > 0 && m_nLimit != 0 ? 1 : 0;
    setTouchEnabled(true, true);
    buildPanel();
    // Has to follow buildPanel, which creates the count and cost labels with empty text.
    refresh();
}

void xpCopyEntranceEliteBuy::buildPanel() {
    // Makes a second build possible: the widgets hang below the old background and leave with it,
    // so the plain pointers to them are cleared before new ones are made.
    if (m_pBackground != nullptr) m_pBackground->removeFromParent();
    m_pBackground = nullptr;
    m_pCountLabel = m_pCostLabel = nullptr;
    m_pBuyButton = m_pPlusButton = m_pMinusButton = nullptr;

    m_pBackground = engine::Sprite::create(kBackground);
    // Without a background there is nothing to hang widgets on. The pointers stay null, and
    // onEnter and refresh both test for that.
    if (m_pBackground == nullptr) return;
    // Lets the fade that onEnter runs on the background reach the labels and buttons on it.
    m_pBackground->setCascadeOpacityEnabled(true);
    addChild(m_pBackground);
    const engine::Size size = m_pBackground->getContentSize();
    addLabel(m_pBackground, m_strText, 18, engine::Color3(255, 153, 0),
             engine::Point(size.width / 2, size.height - 30));

    const engine::Size boxSize(94, 46);
    // The cast drops fractions so the box sits on a whole coordinate. A background 300 high gives
    // 235; the box hangs from its top edge and covers 235 down to 189, and the cost plate starts
    // 10 lower, at 179.
    const int y1 = static_cast<int>(size.height - 65);
    if (engine::NineSliceSprite* box = qorUtil::create9Sprite(kCountBox)) {
        box->setPreferredSize(boxSize);
        box->setAnchorPoint(engine::Point(0.5f, 1));
        box->setPosition(size.width / 2, y1);
        m_pBackground->addChild(box);
        const engine::Point centre(boxSize.width / 2, boxSize.height / 2);
        m_pCountLabel = addLabel(box, "", 24, kGold, centre);
        engine::Menu* menu = engine::Menu::create();
        // With the menu at the box's centre, the button positions below are offsets from that
        // centre. The minus button's right edge is at -47 - 10 = -57, which is 10 outside the
        // box's left edge, and the plus button mirrors it.
        menu->setPosition(centre);
        box->addChild(menu);
        // One handler serves both buttons and tells them apart by the tags set below.
        const engine::ObjectCallback step(this, &xpCopyEntranceEliteBuy::onClickLeftRight);
        m_pMinusButton = CQCommonClass::createMenuItemForButton(kMinusImage, kMinusImage, nullptr, nullptr, nullptr,
                                                                step, false, 0, 1);
        m_pPlusButton = CQCommonClass::createMenuItemForButton(kPlusImage, kPlusImage, nullptr, nullptr, nullptr,
                                                               step, false, 0, 1);
        if (m_pMinusButton != nullptr) {
            m_pMinusButton->setTag(kMinusTag);
            m_pMinusButton->setAnchorPoint(engine::Point(1, 0));
            m_pMinusButton->setPosition(-boxSize.width / 2 - 10, -boxSize.height / 2);
            menu->addChild(m_pMinusButton);
        }
        if (m_pPlusButton != nullptr) {
            m_pPlusButton->setTag(kPlusTag);
            m_pPlusButton->setAnchorPoint(engine::Point(0, 0));
            m_pPlusButton->setPosition(boxSize.width / 2 + 10, -boxSize.height / 2);
            menu->addChild(m_pPlusButton);
        }
    }

    const int y2 = static_cast<int>(y1 - boxSize.height - 10);
    if (engine::Sprite* plate = addSprite(m_pBackground, kCostPlate, engine::Point(0.5f, 1),
                                          engine::Point(size.width / 2, y2))) {
        const engine::Size plateSize = plate->getContentSize();
        m_pCostLabel = addLabel(plate, "", 18, kGold, engine::Point(plateSize.width / 2, plateSize.height / 2));
        if (m_pCostLabel != nullptr) {
            // The icon is a child of the label so that it moves with it. Its position here is
            // provisional: refresh puts it at the end of the text.
            if (engine::Sprite* icon = addSprite(m_pCostLabel, kDiamondIcon, engine::Point(0, 0.5f), engine::Point())) {
                icon->setTag(kDiamondIconTag);
            }
        }
    }

    engine::Menu* buttons = engine::Menu::create();
    // The menu is centred, so buy ends 10 left of the middle and cancel starts 10 right of it,
    // whatever the button width.
    buttons->setPosition(size.width / 2, 20);
    m_pBackground->addChild(buttons);
    m_pBuyButton = CQCommonClass::createMenuItemForButton(
        kButtonImage, kButtonImage, kButtonImage, qorUtil::atu_rtBuf("购买"), kButtonFont,
        engine::ObjectCallback(this, &xpCopyEntranceEliteBuy::onClickBuy), false, 0, 1);
    engine::MenuItem* cancel = CQCommonClass::createMenuItemForButton(
        kButtonImage, kButtonImage, kButtonImage, qorUtil::atu_rtBuf("取消"), kButtonFont,
        engine::ObjectCallback(this, &xpCopyEntranceEliteBuy::onClose), false, 0, 1);
    if (m_pBuyButton != nullptr) {
        m_pBuyButton->setAnchorPoint(engine::Point(0, 0));
        m_pBuyButton->setPosition(-m_pBuyButton->getContentSize().width - 10, 0);
        buttons->addChild(m_pBuyButton);
    }
    if (cancel != nullptr) {
        cancel->setAnchorPoint(engine::Point(0, 0));
        cancel->setPosition(10, 0);
        buttons->addChild(cancel);
    }
}

void xpCopyEntranceEliteBuy::onEnter() {
    qorUiScreenLayer::onEnter();
    if (m_pBackground != nullptr) {
        // Starts from nothing, overshoots to 1.1 in 0.1 seconds and settles at 1.0 in another 0.2,
        // while the fade runs alongside for 0.4.
        m_pBackground->setScale(0);
        m_pBackground->runAction(engine::Spawn::create(
            engine::Sequence::create(engine::ScaleTo::create(0.1f, 1.1f), engine::ScaleTo::create(0.2f, 1.0f)),
            engine::FadeIn::create(0.4f)));
    }
    qorUtil::addBgMask(this);
}

void xpCopyEntranceEliteBuy::update(float /*dt*/) {
    refresh();
}

void xpCopyEntranceEliteBuy::refresh() {
    // A count of 0 disables buying, so a click cannot hand the opener an empty purchase.
    if (m_pBuyButton != nullptr) m_pBuyButton->setEnabled(m_nChosenCount != 0);
    if (m_pCountLabel != nullptr) m_pCountLabel->setString(qorUtil::intTostring(m_nChosenCount).c_str());
    if (m_pCostLabel != nullptr) {
        char cost[32];
        // Multiplied as 64-bit values: 100000 units at 30000 make 3000000000, more than a 32-bit
        // int holds. The buffer has room for the longest 64-bit number.
        std::snprintf(cost, sizeof cost, "%lld",
                      static_cast<long long>(m_nChosenCount) * static_cast<long long>(m_nPrice));
        m_pCostLabel->setString((qorUtil::atu_rtStr("花费  ") + cost).c_str());
        if (engine::Node* icon = m_pCostLabel->getChildByTag(kDiamondIconTag)) {
            // Measured after setString, because the width depends on the new text. The icon is
            // anchored at its left middle, so it begins where the text ends.
            const engine::Size text = m_pCostLabel->getContentSize();
            icon->setPosition(text.width, text.height / 2);
        }
    }
}

void xpCopyEntranceEliteBuy::setChosenCount(int count) {
    m_nChosenCount = count > 0 ? count : 0;
    refresh();
}

void xpCopyEntranceEliteBuy::onClose(engine::Object* /*sender*/) {
    removeFromParentAndCleanup(true);
}

void xpCopyEntranceEliteBuy::onClickBuy(engine::Object* sender) {
    // The callback may drop the opener's hold; the dialog stays alive until
    // it has closed itself.
    retain();
    // The callback receives just the sender, so the count travels in its tag and must be set
    // before the call.
    if (auto* button = dynamic_cast<engine::Node*>(sender)) button->setTag(m_nChosenCount);
    if (m_fnCallback) m_fnCallback(sender);
    onClose(nullptr);
    // Balances the retain above and may destroy the dialog, so it has to stay the last statement.
    release();
}

// Steps the count by one and redraws. A tag other than kPlusTag counts as minus, and minus at 0
// changes nothing.
void xpCopyEntranceEliteBuy::onClickLeftRight(engine::Object* sender) {
    auto* button = dynamic_cast<engine::Node*>(sender);
    if (button == nullptr) return;
    if (button->getTag() == kPlusTag) {
        // The diamonds first: a player who can afford no more always hears so.
        const long long next = static_cast<long long>(m_nChosenCount) + 1;
        // At a price of 100 with 250 diamonds, going from 2 to 3 exceeds the affordable 2 and
        // shows this notice. With a limit of 1, going from 1 to 2 is affordable but meets the
        // limit notice. In both cases the count stays as it was.
        if (next > affordable(m_nPrice)) {
            KTOVRA::popupNotify(qorUtil::atu_rtBuf("钻石不足!"));
        } else if (m_nLimit >= 0 && next > m_nLimit) {
            KTOVRA::popupNotify(qorUtil::atu_rtBuf("已达到最大次数!"));
        } else {
            m_nChosenCount = static_cast<int>(next);
        }
    } else if (m_nChosenCount > 0) {
        --m_nChosenCount;
    }
    refresh();
}
