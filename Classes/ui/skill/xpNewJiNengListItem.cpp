/*
 * Builds one entry of the owner list as a menu item carrying a portrait, a level badge, name and
 * job rows and, for a mercenary, stars. The item's tag is the owner id, which is how callbacks and
 * selection by id find the owner. The role's portrait is placed directly, while a mercenary's is
 * requested from the resource manager and arrives through a callback, so the entry withdraws that
 * request when it is cleaned up or destroyed.
 */
#include "ui/skill/xpNewJiNengListItem.h"

#include <string>

#include "engine/label/TtfLabel.h"
#include "engine/menu/MenuItemSprite.h"
#include "engine/sprite/Sprite.h"
#include "gameunit/Role.h"
#include "qor/base/qorNetResMgr.h"
#include "qor/base/qorUtil.h"
#include "ui/base/qorUiVirtualMenu.h"
#include "ui/base/xpUiVirtualMenu.h"
#include "ui/klib/KTOVRA.h"
#include "ui/yongbing/xpYongBingDes.h"

namespace {

const engine::Color3 kLevelColour(251, 203, 120);
const engine::Color3 kTextColour(51, 12, 6);
constexpr float kLevelFontSize = 16;
constexpr float kTextFontSize = 18;
const engine::Point kSelectedMarkPlace(84, -1);
const engine::Point kPortraitPlace(20, 14);
const engine::Point kLevelBadgePlace(5, 8);
const engine::Point kFirstRow(92, 55);
constexpr float kRowStep = 20;
constexpr float kStarsY = 22;
constexpr float kFirstStarX = 102;
constexpr float kStarStep = 30;
constexpr float kStarScale = 0.8f;
constexpr int kStarZ = 2;

// Null when the label cannot be created; callers check before placing it.
engine::TtfLabel* textLabel(const std::string& text, float size, const engine::Color3& colour) {
    engine::TtfLabel* label = engine::TtfLabel::create(text.c_str(), qorUtil::getFontNameChinese(), size);
    if (label != nullptr) label->setColor(colour);
    return label;
}

}  // namespace

// A null mercenary makes the role's entry. On failure the entry is deleted directly, as it has not
// been autoreleased yet.
xpNewJiNengListItem* xpNewJiNengListItem::create(xpYongBingDes* mercenary, const engine::ObjectCallback& callback,
                                                 qorUiVirtualMenu* selection) {
    xpNewJiNengListItem* entry = new xpNewJiNengListItem();
    if (!entry->init() || !entry->initEntry(mercenary, callback, selection)) {
        delete entry;
        return nullptr;
    }
    entry->autorelease();
    return entry;
}

xpNewJiNengListItem::~xpNewJiNengListItem() {
    // The request holds a plain pointer to this entry, so it must not outlive it. This also covers
    // an entry that is destroyed without a cleanup.
    qorNetResMgr::sharedResMgr()->cancleCallBack(this);
}

void xpNewJiNengListItem::cleanup() {
    // Withdrawn here already, since the entry can stay referenced after cleanup. The request is
    // not made again, so a portrait that had not arrived by then stays absent.
    qorNetResMgr::sharedResMgr()->cancleCallBack(this);
    engine::Node::cleanup();
}

bool xpNewJiNengListItem::initEntry(xpYongBingDes* mercenary, const engine::ObjectCallback& callback,
                                    qorUiVirtualMenu* selection) {
    engine::Sprite* normal = engine::Sprite::create(kNormalImage);
    // Both states use the same image; the mark added below is the only difference.
    engine::Sprite* selected = engine::Sprite::create(kNormalImage);
    if (normal == nullptr || selected == nullptr) return false;
    KTOVRA::placeSprite(selected, kSelectedMark, engine::Point(0, 0), kSelectedMarkPlace);
    m_pMenuItem = engine::MenuItemSprite::create(normal, selected, nullptr, callback);
    m_pMenuItem->setAnchorPoint(engine::Point(0, 0));
    m_pMenuItem->setPosition(engine::Point(0, 0));
    addChild(m_pMenuItem);
    setContentSize(normal->getContentSize());
    // Must come before initRoleData, which selects this item in the menu.
    if (selection != nullptr) selection->addItem(m_pMenuItem);

    // A node of its own for the portrait, so that a late download can replace its content without
    // touching the badge, texts or stars.
    m_pPortraitHolder = engine::Node::create();
    m_pPortraitHolder->setPosition(kPortraitPlace);
    m_pMenuItem->addChild(m_pPortraitHolder);
    if (mercenary == nullptr) {
        initRoleData(selection);
    } else {
        initMerData(mercenary);
    }
    return true;
}

void xpNewJiNengListItem::fillTexts(int level, const std::string& name, const std::string& job) {
    engine::Sprite* badge = KTOVRA::placeSprite(m_pMenuItem, kLevelBadge, engine::Point(0, 0), kLevelBadgePlace);
    if (badge != nullptr) {
        engine::TtfLabel* label =
            textLabel(std::to_string(level) + qorUtil::atu_rtStr("级"), kLevelFontSize, kLevelColour);
        if (label != nullptr) {
            label->setAnchorPoint(engine::Point(0, 0.5f));
            label->setPosition(engine::Point(10, badge->getContentSize().height / 2));
            badge->addChild(label);
        }
    }
    // The rows start at y 55 and 35. The step is taken even when a label fails, so the other row
    // keeps its place.
    const std::string rows[] = {qorUtil::atu_rtStr("名字:") + name, qorUtil::atu_rtStr("职业:") + job};
    float y = kFirstRow.y;
    for (const std::string& text : rows) {
        if (engine::TtfLabel* label = textLabel(text, kTextFontSize, kTextColour)) {
            label->setAnchorPoint(engine::Point(0, 0));
            label->setPosition(engine::Point(kFirstRow.x, y));
            m_pMenuItem->addChild(label);
        }
        y -= kRowStep;
    }
}

void xpNewJiNengListItem::initRoleData(qorUiVirtualMenu* selection) {
    // Selected before the tag is set: the tag is already -1, the role's id.
    if (auto* choice = dynamic_cast<xpUiVirtualMenu*>(selection)) choice->setSelectedItem(m_pMenuItem);
    m_pMenuItem->setTag(-1);
    TOVRA::Role* role = TOVRA::Role::shareRole();
    const std::string portrait = role->getIconPath();
    if (!portrait.empty()) {
        KTOVRA::placeSprite(m_pPortraitHolder, portrait.c_str(), engine::Point(0, 0), engine::Point(0, 0));
    }
    fillTexts(role->getLevel(), role->m_strName.getStlString(), role->getJob());
}

void xpNewJiNengListItem::initMerData(xpYongBingDes* mercenary) {
    // Stored before the request, because the callback compares the id it receives with this one.
    m_nMercenaryId = mercenary->id;
    m_pMenuItem->setTag(mercenary->id);
    qorNetResMgr::sharedResMgr()->upDateRes_register(
        qorNetResMgr::getIconPathById(mercenary->iconId), this,
        rescallfunc_selector(&xpNewJiNengListItem::downloadRes_itemIcon_CB), mercenary->id, 0);
    fillTexts(mercenary->level, mercenary->name, mercenary->getJob());
    // Every star place gets a frame, centred at x 102, 132, 162 and so on; the first
    // mercenary->stars of them also get a star on top. With 3 stars, places 0 to 2 are filled; a
    // count above kStarCount fills them all.
    for (int i = 0; i < kStarCount; ++i) {
        const engine::Point at(kFirstStarX + kStarStep * i, kStarsY);
        if (engine::Sprite* frame = KTOVRA::placeSprite(m_pMenuItem, kStarFrame, engine::Point(0.5f, 0.5f), at)) {
            frame->setScale(kStarScale);
        }
        if (i < mercenary->stars) {
            if (engine::Sprite* star = KTOVRA::placeSprite(m_pMenuItem, kStar, engine::Point(0.5f, 0.5f), at, kStarZ)) {
                star->setScale(kStarScale);
            }
        }
    }
    if (mercenary->getBattle()) setState(2);
}

// State 0 adds the role badge and 2 the line-up badge; any other value adds nothing. Each call
// adds a sprite and removes none.
void xpNewJiNengListItem::setState(int state) {
    const char* badge = state == 0 ? kRoleBadge : state == 2 ? kLineUpBadge : nullptr;
    if (badge == nullptr) return;
    const engine::Size size = m_pMenuItem->getContentSize();
    // The badge's top right corner sits 18 in and 15 down from the item's: on a 200 by 100 item,
    // at (182, 85).
    KTOVRA::placeSprite(m_pMenuItem, badge, engine::Point(1, 1), engine::Point(size.width - 18, size.height - 15));
}

void xpNewJiNengListItem::downloadRes_itemIcon_CB(const char* fullPath, const char* /*path*/, int mercenaryId) {
    // A failed download or an answer for another mercenary leaves the holder as it is.
    if (fullPath == nullptr || mercenaryId != m_nMercenaryId || m_pPortraitHolder == nullptr) return;
    engine::Sprite* portrait = engine::Sprite::create(fullPath);
    // The new sprite is made before the holder is emptied, so an image that cannot be loaded does
    // not cost the portrait already shown.
    if (portrait == nullptr) return;
    m_pPortraitHolder->removeAllChildrenWithCleanup(true);
    portrait->setAnchorPoint(engine::Point(0, 0));
    m_pPortraitHolder->addChild(portrait);
}
