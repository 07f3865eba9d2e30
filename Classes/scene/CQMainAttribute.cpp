/*
 * Builds the panel's widgets once in init and afterwards changes them only through setters. The
 * widgets sit on one head frame sprite and use its coordinates, except the flame, which is a child
 * of the panel itself. Most widgets may fail to be created; their pointer then stays null, and the
 * setters skip the drawing but still record the number. The number setters compare with the last
 * recorded value, which starts at -1. Taps either open a layer directly or go through onMenuHandle
 * to the handler set from outside.
 */
#include "scene/CQMainAttribute.h"

#include <algorithm>
#include <cstdio>

#include "TRADE.h"
#include "engine/label/BitmapFontLabel.h"
#include "engine/label/TtfLabel.h"
#include "engine/menu/Menu.h"
#include "engine/menu/MenuItemSprite.h"
#include "engine/sprite/Sprite.h"
#include "gameunit/Role.h"
#include "net/protocol/ProtocolCreator.h"
#include "net/socket/qorNetConnect.h"
#include "qor/base/qorGameMgr.h"
#include "qor/base/qorSharedData.h"
#include "qor/base/qorUtil.h"
#include "ui/base/CQCommonClass.h"
#include "ui/base/xpBattleHuoYan.h"
#include "ui/base/xpBattlePowerFontNode.h"
#include "ui/klib/KTOVRA.h"
#include "ui/klib/KUiSmallWidgets.h"

namespace {

const char* const kHeadFrameImage = "ui/main/nui_touxiang1.png";
const char* const kStaminaBarImage = "ui/main/nui_touxiang2.png";
const char* const kStaminaButtonImage = "ui/main/ui_zhujiemian22.png";
const char* const kPowerFont = "ui/fnt_font/shuzi08.fnt";

// The label starts empty and is anchored at its lower left corner, so x and y stay put while a
// longer number grows to the right. Returns null when the label cannot be created, which is why
// the setters test their label first.
engine::BitmapFontLabel* digits(engine::Node* parent, float x, float y) {
    engine::BitmapFontLabel* label = engine::BitmapFontLabel::create("", CQMainAttribute::kDigitFont);
    if (label == nullptr) return nullptr;
    label->setAnchorPoint(engine::Point(0, 0));
    label->setPosition(x, y);
    parent->addChild(label);
    return label;
}

}  // namespace

// A failed init deletes the panel before it was autoreleased, so it is freed exactly once and the
// caller gets null.
CQMainAttribute* CQMainAttribute::create() {
    CQMainAttribute* panel = new CQMainAttribute();
    if (!panel->init()) {
        delete panel;
        return nullptr;
    }
    panel->autorelease();
    return panel;
}

// The offsets belong to the pictures: job 12 sits at x 21, while the others lie between 40 and 44.
// A job without its own case gets the default picture at (44, 15), so the file is never null.
CQMainAttribute::Portrait CQMainAttribute::portraitForJob(int job) {
    switch (job) {
        case 8:
            return {"ui/main/nui_touxiang6.png", 43, 15};
        case 12:
            return {"ui/main/nui_touxiang4.png", 21, 15};
        case 4:
            return {"ui/main/nui_touxiang5.png", 40, 15};
        default:
            return {"ui/main/nui_touxiang3.png", 44, 15};
    }
}

bool CQMainAttribute::init() {
    if (!qorUiTouchLayer::init()) return false;
    const float height = getContentSize().height;

    m_pHeadFrame = engine::Sprite::create(kHeadFrameImage);
    // The rest of init uses the frame without a check, so a picture that fails to load is replaced
    // by an empty sprite.
    if (m_pHeadFrame == nullptr) m_pHeadFrame = engine::Sprite::create();
    m_pHeadFrame->setAnchorPoint(engine::Point(0, 1));
    m_pHeadFrame->setPosition(0, height - 3);
    engine::Menu* menu = engine::Menu::create();
    menu->setPosition(0, 0);
    m_pHeadFrame->addChild(menu);

    // Read only after the anchor and position are set, because the flame is placed from this box:
    // 145 right of its left edge and 67 above its lower edge.
    const engine::Rect frame = m_pHeadFrame->boundingBox();
    m_pFlame = xpBattleHuoYan::create();
    if (m_pFlame != nullptr) {
        m_pFlame->setPosition(frame.getMinX() + 119 + 26, frame.getMinY() + 90 - 23);
        addChild(m_pFlame);
    }
    addChild(m_pHeadFrame);

    // The job is read once here, so a later change of job does not change the portrait.
    const Portrait portrait = portraitForJob(TOVRA::Role::shareRole()->m_nJob);
    m_pPortrait = CQCommonClass::createMenuItemForButton(
        portrait.file, portrait.file, portrait.file, static_cast<const char*>(nullptr),
        engine::ObjectCallback(this, &CQMainAttribute::onClickRoleHead), false, 0);
    if (m_pPortrait != nullptr) {
        m_pPortrait->setAnchorPoint(engine::Point(0, 0));
        m_pPortrait->setPosition(portrait.x, portrait.y);
        menu->addChild(m_pPortrait);
    }

    // The node starts at 0 but m_nPower at -1, so a first power of 0 still passes through setNum.
    m_pPowerNumber = xpBattlePowerFontNode::create(0, kPowerFont);
    if (m_pPowerNumber != nullptr) {
        m_pPowerNumber->setAnchorPoint(engine::Point(0, 0));
        m_pPowerNumber->setPosition(213, 70);
        m_pHeadFrame->addChild(m_pPowerNumber);
    }
    m_pDiamondLabel = digits(m_pHeadFrame, 239, 31);
    m_pGoldLabel = digits(m_pHeadFrame, 160, 31);
    m_pLevelLabel = digits(m_pHeadFrame, 146, 50);

    m_pNameLabel = engine::TtfLabel::create("", qorUtil::getFontNameChinese(), 18);
    if (m_pNameLabel != nullptr) {
        m_pNameLabel->setAnchorPoint(engine::Point(0, 0.5f));
        m_pNameLabel->setPosition(189, 56);
        m_pNameLabel->setColor(engine::Color3(0, 255, 255));
        m_pHeadFrame->addChild(m_pNameLabel);
    }

    m_pStaminaBar = KUiLoadingBar::create();
    if (m_pStaminaBar != nullptr) {
        m_pHeadFrame->addChild(m_pStaminaBar);
        m_pStaminaBar->initWithBariFile(kStaminaBarImage, 2, engine::Size(167, 11),
                                        engine::Rect(10, 0, 18, 11), false);
        m_pStaminaBar->setAnchorPoint(engine::Point(0, 0.5f));
        m_pStaminaBar->setPosition(132, 21);
    }
    m_pStaminaLabel = engine::BitmapFontLabel::create("", kDigitFont);
    if (m_pStaminaLabel != nullptr) {
        // The text is centred on the bar's box, so the bar must already have its size, anchor and
        // position.
        if (m_pStaminaBar != nullptr) {
            const engine::Rect bar = m_pStaminaBar->boundingBox();
            m_pStaminaLabel->setPosition(bar.getMidX(), bar.getMidY());
        }
        m_pStaminaLabel->setScale(0.8f);
        m_pHeadFrame->addChild(m_pStaminaLabel);
    }

    m_pStaminaButton =
        CQCommonClass::createMenuItem(kStaminaButtonImage, kStaminaButtonImage, nullptr,
                                      engine::ObjectCallback(this, &CQMainAttribute::onMenuHandle), 1);
    if (m_pStaminaButton != nullptr) {
        menu->addChild(m_pStaminaButton);
        // onMenuHandle recognises the button by this tag.
        m_pStaminaButton->setTag(kTagStaminaButton);
        m_pStaminaButton->setAnchorPoint(engine::Point(0, 0));
        m_pStaminaButton->setPosition(295, -2);
        KTOVRA::setMenuItemSpriteSizeScale(m_pStaminaButton, 1.5f);
    }
    return true;
}

void CQMainAttribute::setName(const std::string& name) {
    if (m_pNameLabel != nullptr) m_pNameLabel->setString(name.c_str());
}

// The format goes through atu_rtStr, so whatever text comes back must keep a single %d. A result
// longer than 63 bytes is cut off by snprintf and does not overrun the buffer.
void CQMainAttribute::setLevel(int level) {
    if (level == m_nLevel) return;
    if (m_pLevelLabel != nullptr) {
        const std::string format = qorUtil::atu_rtStr("lv．%d");
        char text[64];
        std::snprintf(text, sizeof(text), format.c_str(), level);
        m_pLevelLabel->setString(text);
    }
    m_nLevel = level;
}

void CQMainAttribute::setVip(int vip) {
    if (vip != m_nVip) m_nVip = vip;
}

void CQMainAttribute::setGold(int gold) {
    if (gold == m_nGold) return;
    if (m_pGoldLabel != nullptr) m_pGoldLabel->setString(CQCommonClass::decimalToString(gold));
    m_nGold = gold;
}

void CQMainAttribute::setDiamond(int diamond) {
    if (diamond == m_nDiamond) return;
    if (m_pDiamondLabel != nullptr) m_pDiamondLabel->setString(CQCommonClass::decimalToString(diamond));
    m_nDiamond = diamond;
}

void CQMainAttribute::setWarPotential(int power) {
    if (m_pFlame != nullptr) m_pFlame->setPower(power);
    if (power == m_nPower) return;
    if (m_pPowerNumber != nullptr) m_pPowerNumber->setNum(power);
    m_nPower = power;
}

// A change in either value redraws both the bar and the text. The bar takes a fraction capped at
// 1: 30 of 120 gives 0.25, and 150 of 100 gives 1, while the text still shows 150 before the
// slash. A maximum of 0 or less leaves the bar as it was, which avoids the division by zero.
void CQMainAttribute::setPhysicalStrength(int stamina, int maximum) {
    if (stamina == m_nStamina && maximum == m_nStaminaMax) return;
    if (m_pStaminaBar != nullptr && maximum > 0) {
        m_pStaminaBar->setPercentage(static_cast<float>(std::min(stamina, maximum)) / maximum);
    }
    if (m_pStaminaLabel != nullptr) {
        std::string text = CQCommonClass::decimalToString(stamina);
        text += qorUtil::atu_rtStr("／");
        text += CQCommonClass::decimalToString(maximum);
        m_pStaminaLabel->setString(text.c_str());
    }
    m_nStamina = stamina;
    m_nStaminaMax = maximum;
}

// While a battle master is set the tap is dropped altogether: no request is sent and the handler
// is not called either.
void CQMainAttribute::onMenuHandle(engine::Object* item) {
    if (qorSharedData::sharedData()->getBattleMaster() != nullptr) return;
    auto* node = dynamic_cast<engine::Node*>(item);
    if (node != nullptr && node->getTag() == kTagStaminaButton) {
        auto* buy = dynamic_cast<TRADE_BuyFatigue*>(ProtocolCreator::New(28, 105));
        // If the creator yields null or another type, no request goes out, but the handler below
        // still gets the item.
        if (buy != nullptr) {
            buy->setType(0);
            buy->setIsCheckReturnOverTime(true);
            qorNetConnect::sharedNetConnect()->sendRequest(buy);
        }
    }
    if (m_tHandler) m_tHandler(item);
}

void CQMainAttribute::onClickRoleHead(engine::Object*) {
    qorGameMgr::sharedGameMgr()->pushLayer("xpBeiBao", 0, true);
}
