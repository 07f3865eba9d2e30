/*
 * Builds a scrolling column of owner entries whose menu items all belong to one selection menu, so
 * choosing one goes through that menu. A touch is only watched while it lasts; at its end, if it
 * never strayed, the menu gets it as a began and ended pair. The chosen entry's callback then runs
 * through onEntry to the handler, which must be set before initComponent because the role's entry
 * is selected during the build.
 */
#include "ui/skill/xpNewJiNengLayerLeftList.h"

#include "engine/base/Array.h"
#include "engine/menu/MenuItem.h"
#include "engine/sprite/Sprite.h"
#include "engine/touch/Touch.h"
#include "gameunit/Role.h"
#include "ui/base/qorUiScrollLayer.h"
#include "ui/base/xpUiVirtualMenu.h"
#include "ui/klib/KTOVRA.h"
#include "ui/skill/xpNewJiNengLayer.h"
#include "ui/skill/xpNewJiNengListItem.h"
#include "ui/yongbing/xpYongBingDes.h"

namespace {

// A touch that travels further than this (squared) is a scroll, not a tap.
constexpr float kTapDistanceSq = 1024;
const engine::Point kStripPlace(0, 10);
constexpr float kClipExtraWidth = 30;

}  // namespace

// The menu exists before any entry does. It is not added as a child here, so this retain keeps it
// alive and touchEnded feeds it its touches.
xpNewJiNengLayerLeftList::xpNewJiNengLayerLeftList() {
    m_pSelection = xpUiVirtualMenu::create();
    m_pSelection->retain();
}

xpNewJiNengLayerLeftList::~xpNewJiNengLayerLeftList() {
    m_pSelection->release();
}

xpNewJiNengLayerLeftList* xpNewJiNengLayerLeftList::create(const engine::ObjectCallback& callback) {
    xpNewJiNengLayerLeftList* list = new xpNewJiNengLayerLeftList();
    if (!list->init()) {
        delete list;
        return nullptr;
    }
    list->setTouchEnabled(true, false);
    list->setHandler(callback);
    list->autorelease();
    return list;
}

void xpNewJiNengLayerLeftList::initComponent(unsigned char withRole) {
    // Set before building, so a build that stops at a missing image is not tried again and
    // m_pStrip stays null.
    if (m_bBuilt) return;
    m_bBuilt = true;
    engine::Sprite* background = KTOVRA::placeSprite(this, kBackgroundImage, engine::Point(0, 0), engine::Point(0, 0));
    if (background == nullptr) return;
    const engine::Size size = background->getContentSize();
    setContentSize(size);
    m_pFrame = KTOVRA::placeSprite(background, kFrameImage, engine::Point(0.5f, 0.5f),
                                   engine::Point(size.width / 2, size.height / 2));
    if (m_pFrame == nullptr) return;
    const engine::Size frame = m_pFrame->getContentSize();

    m_pStrip = qorUiScrollLayer::create();
    m_pStrip->setTouchEnabled(true, false);
    m_pStrip->setAnchorPoint(engine::Point(0, 0));
    m_pStrip->setPosition(kStripPlace);
    m_pStrip->setClipPosition(engine::Point(0, 0));
    m_pStrip->setClipContentSize(engine::Size(frame.width + kClipExtraWidth, kClipHeight));
    m_pStrip->setScrollType(0);

    const engine::ObjectCallback entryCallback(this, &xpNewJiNengLayerLeftList::onEntry);
    // Entries hang from their top edge: with a height of 100 they sit at 0, -100 and -200. An
    // entry that could not be created takes no space.
    float offset = 0;
    auto place = [&](xpNewJiNengListItem* entry) {
        if (entry == nullptr) return;
        entry->setAnchorPoint(engine::Point(0.5f, 1));
        entry->setPosition(engine::Point(frame.width / 2, offset));
        m_pStrip->addChild(entry);
        offset -= entry->getContentSize().height;
    };
    if (withRole) {
        xpNewJiNengListItem* role = xpNewJiNengListItem::create(nullptr, entryCallback, m_pSelection);
        if (role != nullptr) role->setState(0);
        place(role);
    }
    if (engine::Array* mercenaries = TOVRA::Role::shareRole()->getMercenaryList()) {
        for (engine::Object* object : *mercenaries) {
            if (auto* mercenary = dynamic_cast<xpYongBingDes*>(object)) {
                place(xpNewJiNengListItem::create(mercenary, entryCallback, m_pSelection));
            }
        }
    }
    m_pStrip->autoCalContentSize();
    m_pFrame->addChild(m_pStrip);
}

void xpNewJiNengLayerLeftList::onEntry(engine::Object* sender) {
    if (!m_fnHandler) return;
    // The handler may drop the last outside reference to this list; the extra one lasts until the
    // call returns.
    retain();
    m_fnHandler(sender);
    release();
}

void xpNewJiNengLayerLeftList::selectItem(int ownerId) {
    m_pSelection->setSelectedItem(ownerId);
}

void xpNewJiNengLayerLeftList::onClickDownItem(engine::Object* sender) {
    auto* item = dynamic_cast<engine::Node*>(sender);
    if (item == nullptr) return;
    xpNewJiNengLayer::rSKILL_GetAllSkill(item->getTag());
    xpNewJiNengLayer::rSKILL_GetBattleSkillBar(item->getTag());
}

bool xpNewJiNengLayerLeftList::touchBegan(engine::Touch* touch) {
    m_tStart = touch->getLocation();
    m_bMoved = false;
    return true;
}

void xpNewJiNengLayerLeftList::touchMoved(engine::Touch* touch) {
    // Stays set for the rest of the touch, even if the finger returns. A move of (20, 24) gives
    // 976 and is still a tap; (20, 25) gives 1025 and is not.
    if ((touch->getLocation() - m_tStart).lengthSq() > kTapDistanceSq) m_bMoved = true;
}

void xpNewJiNengLayerLeftList::touchEnded(engine::Touch* touch) {
    if (m_bMoved || m_pStrip == nullptr) return;
    const engine::Point at = m_pStrip->convertTouchToNodeSpace(touch);
    engine::Rect reach = m_pStrip->getClipRect();
    reach.size.height += kTapReachAbove;
    if (!reach.containsPoint(at)) return;
    retain();
    // The menu sees the touch only now, at its release point, and gets the end only if it claimed
    // the beginning. Selecting can run the handler, hence the retain around it.
    if (m_pSelection->touchBegan(touch)) m_pSelection->touchEnded(touch);
    release();
}
