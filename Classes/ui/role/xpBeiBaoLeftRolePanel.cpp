/*
 * Builds a horizontal strip of cards, the role's first when wanted and then one per mercenary,
 * inside a scroll layer that can be rebuilt at any time. The cards put their entries into two
 * menus: the bag's, passed in by the creator, and one the strip makes, retains and feeds with its
 * own touches. Scroll changes are reported to the owner, not to the strip. Owner and bag menu are
 * kept as plain pointers here, so both must stay valid while the strip uses them.
 */
#include "ui/role/xpBeiBaoLeftRolePanel.h"

#include "engine/base/Array.h"
#include "engine/scene/Director.h"
#include "engine/touch/TouchDispatcher.h"
#include "gameunit/Role.h"
#include "ui/activity/xpShareData.h"
#include "ui/base/qorUiScrollLayer.h"
#include "ui/base/qorUiVirtualMenu.h"
#include "ui/guide/xpGuideManagement.h"
#include "ui/role/xpBeiBao.h"
#include "ui/role/xpRoleGengDuoShuXing.h"
#include "ui/role/xpRolePanel.h"
#include "ui/yongbing/xpYongBingDes.h"

xpBeiBaoLeftRolePanel* xpBeiBaoLeftRolePanel::create(bool withRole, xpBeiBao* owner,
                                                     qorUiVirtualMenu* bagMenu) {
    auto* strip = new xpBeiBaoLeftRolePanel();
    if (!strip->init()) {
        delete strip;
        return nullptr;
    }
    strip->m_bWithRole = withRole;
    strip->m_pOwner = owner;
    strip->m_pBagMenu = bagMenu;
    // Comes after the three fields are set, because building the cards reads all of them.
    strip->initCommon();
    strip->autorelease();
    return strip;
}

xpBeiBaoLeftRolePanel::~xpBeiBaoLeftRolePanel() {
    // Balances the retain in initCommon. The pointer is still null when init failed, since the
    // menu is made after it.
    if (m_pOwnMenu != nullptr) m_pOwnMenu->release();
}

void xpBeiBaoLeftRolePanel::initCommon() {
    // Made before the cards, which receive it, and before any touch; later code uses it without a
    // null test.
    if (m_pOwnMenu == nullptr) {
        m_pOwnMenu = qorUiVirtualMenu::create();
        m_pOwnMenu->retain();
    }
    setTouchEnabled(true, true);
    setAnchorPoint(engine::Point(0, 0));
    // There is one pop-up for all strips and a node can have only one parent, so it is taken from
    // its present parent first. The retain around the move keeps it alive while it has none.
    if (xpRoleGengDuoShuXing* popup = xpShareData::shareXpShareData()->getGengDuoShuXingNode()) {
        // Taken over as it is: a slide under way goes on in this strip.
        popup->retain();
        if (popup->getParent() != nullptr) popup->removeFromParentAndCleanup(false);
        addChild(popup);
        popup->release();
    }
    createRoleScrollLayer();
}

void xpBeiBaoLeftRolePanel::onExit() {
    xpRoleGengDuoShuXing* popup = xpShareData::shareXpShareData()->getGengDuoShuXingNode();
    // Another strip may have taken the pop-up over by now; its slide is then left alone.
    if (popup != nullptr && popup->getParent() == this) popup->finishSlide();
    qorUiTouchLayer::onExit();
}

qorUiScrollLayer* xpBeiBaoLeftRolePanel::createRoleScrollLayer() {
    // On a rebuild both menus are emptied before the cards go, so that neither keeps entries of
    // removed cards. The bag menu loses all its entries, including any that others added, which
    // then have to be added again.
    if (m_pScrollLayer != nullptr) {
        if (m_pBagMenu != nullptr) m_pBagMenu->removeAllItem(false);
        m_pOwnMenu->removeAllItem(false);
        m_pScrollLayer->removeFromParentAndCleanup(true);
        m_pScrollLayer = nullptr;
    }
    qorUiScrollLayer* scroll = qorUiScrollLayer::create();
    scroll->setAnchorPoint(engine::Point(0, 0));
    scroll->setTouchEnabled(true, false);
    scroll->setScrollStyle(0);
    scroll->setScrollType(1);
    if (m_pOwner != nullptr) scroll->setMagnetOperate(m_pOwner, &xpBeiBao::onTagChangeScrollLayer, true);
    scroll->setPosition(0, 0);
    scroll->setClipPosition(engine::Point(0, 0));

    float x = kFirstX;
    xpRolePanel* last = nullptr;
    if (m_bWithRole) {
        // If the role's card cannot be made, the mercenaries move up in position but keep their
        // tags and indexes.
        if (xpRolePanel* card = xpRolePanel::createRole(m_pBagMenu, m_pOwnMenu)) {
            card->setAnchorPoint(engine::Point(0, 0));
            card->setPosition(x, 0);
            card->setIndex(0);
            scroll->addChild(card, 0, 1);
            x += card->getContentSize().width;
            last = card;
        }
    }
    engine::Array* mercenaries = TOVRA::Role::shareRole()->getMercenaryList();
    const int count = mercenaries != nullptr ? static_cast<int>(mercenaries->count()) : 0;
    xpGuideManagement* guide = xpGuideManagement::sharedXpGuideManagement();
    for (int i = 0; i < count; ++i) {
        auto* mercenary = dynamic_cast<xpYongBingDes*>(mercenaries->objectAtIndex(i));
        // A skipped mercenary leaves a gap in the tags but none on screen, since x advances only
        // for cards that were added.
        if (mercenary == nullptr) continue;
        xpRolePanel* card =
            xpRolePanel::createYongBing(mercenary, m_pBagMenu, m_pOwnMenu, m_bWithRole ? 1 : 0);
        if (card == nullptr) continue;
        card->setAnchorPoint(engine::Point(0, 0));
        card->setPosition(x, 0);
        // With the role's card, tag 1 and index 0 are taken, so the third mercenary (i = 2) gets
        // tag 4 and index 3; without it, tag and index are both 2.
        if (m_bWithRole) {
            const int tag = i + 2;
            card->setIndex(i + 1);
            scroll->addChild(card, 0, tag);
            // Only the first mercenary's card is recorded for the guide, so the stored tag is 2.
            if (i == 0 && guide->isGuideing() && guide->getCurGuideId() == kMercenaryGuide) {
                xpShareData::shareXpShareData()->setMerScrollTag(tag);
            }
        } else {
            card->setIndex(i);
            scroll->addChild(card, 0, i);
        }
        x += card->getContentSize().width;
        last = card;
    }
    // The visible window is as large as the last card, which suits cards of equal size. With no
    // cards the clip size stays as the scroll layer set it.
    if (last != nullptr) scroll->setClipContentSize(last->getContentSize());
    scroll->autoCalContentSize();
    addChild(scroll, kScrollZ);
    // Not retained: the pointer is good as long as the layer is a child, which is why a rebuild
    // clears it on removal.
    m_pScrollLayer = scroll;
    return scroll;
}

void xpBeiBaoLeftRolePanel::onTagChangeScrollLayer(int tag) {
    (void)tag;
}

// The tag's meaning depends on how the strip was created: with the role, 1 is the role and i + 2 a
// mercenary; without, it is the list position i. An unused tag gives null.
xpRolePanel* xpBeiBaoLeftRolePanel::getRolePanelByTag(int tag) const {
    return m_pScrollLayer != nullptr ? dynamic_cast<xpRolePanel*>(m_pScrollLayer->getChildByTag(tag))
                                     : nullptr;
}

void xpBeiBaoLeftRolePanel::registerWithTouchDispatcher() {
    engine::Director::getInstance()->getTouchDispatcher()->addTargetedHandler(this, kTouchPriority, false);
}

bool xpBeiBaoLeftRolePanel::touchBegan(engine::Touch* touch) {
    if (m_pScrollLayer == nullptr || touch == nullptr) return false;
    // The clip rectangle is in the scroll layer's own coordinates, so the touch is converted to
    // them before the test.
    const engine::Point at = m_pScrollLayer->convertTouchToNodeSpace(touch);
    if (!m_pScrollLayer->getClipRect().containsPoint(at)) return false;
    // The menu's answer is not used: a touch inside the window is claimed even when it hits no
    // entry.
    m_pOwnMenu->touchBegan(touch);
    return true;
}

void xpBeiBaoLeftRolePanel::touchMoved(engine::Touch* touch) {
    m_pOwnMenu->touchMoved(touch);
}

// The end is passed on without testing the window again, so the menu can finish a touch whose
// finger has slid outside.
void xpBeiBaoLeftRolePanel::touchEnded(engine::Touch* touch) {
    m_pOwnMenu->touchEnded(touch);
}
