/*
 * Builds and runs the screen on which a mark's talent is exchanged: tabs on the left, the chosen
 * tab's talents in a scrolling list on the right, and a star-sand count. create() stores the
 * target before initComponent() builds the widgets, since each list entry is given that target for
 * its button. A tab press goes through onTagMenu() to initTianFuDes(), which rebuilds the list
 * from the retained talent groups. The exchange request is not sent here: an entry's button calls
 * back into xpTianFu. Both ways out go through leave(), which keeps the screen alive until the
 * running callback has finished.
 */
#include "ui/skill/xpTianFuChang.h"

#include <string>

#include "engine/base/Array.h"
#include "engine/label/BitmapFontLabel.h"
#include "engine/menu/Menu.h"
#include "engine/menu/MenuItemSprite.h"
#include "engine/sprite/NineSliceSprite.h"
#include "engine/sprite/Sprite.h"
#include "gameunit/GameItem.h"
#include "gameunit/Role.h"
#include "gameunit/assignRetained.h"
#include "qor/base/qorGameMgr.h"
#include "qor/base/qorUtil.h"
#include "ui/base/CQCommonClass.h"
#include "ui/base/qorScale2Sprite.h"
#include "ui/base/qorUiScrollLayer.h"
#include "ui/base/xpOperLog.h"
#include "ui/base/xpUiVirtualMenu.h"
#include "ui/klib/KTOVRA.h"
#include "ui/skill/xpTianFu.h"
#include "ui/skill/xpTianFuDes.h"
#include "ui/skill/xpTianFuSprite.h"

namespace {

// The index ties three things together: caption i labels the tab tagged i, which shows talent
// group i. Reordering the captions alone would put the wrong heading over a group.
const char* const kTabCaptions[xpTianFuChang::kTabCount] = {"怒焰魔痕", "极冰魔痕", "自然魔痕", "天雷魔痕",
                                                            "幽暗魔痕", "曙光魔痕", "神圣魔痕"};
const char* const kFrameImage = "ui/kuang/ui_kuang01.png";
const engine::Size kFrameSize(927, 634);
const char* const kTitleBarImage = "ui/kuang/ui_kuang05.png";
constexpr float kTitleBarLength = 917;
const char* const kTitleImage = "ui/server/ui_fuwuqi02.png";
const char* const kInnerImage = "ui/kuang/ui_kuang03.png";
const engine::Size kInnerSize(904, 558);
const char* const kInnerPanelImage = "ui/kuang/ui_kuang36.png";
const engine::Size kInnerPanelSize(900, 554);
const engine::Point kListPlace(295, 9);
const engine::Size kListClip(600, 520);
const char* const kTabPanelImage = "ui/kuang/ui_kuang12.png";
const engine::Size kTabPanelSize(275, 529);
const engine::Point kTabPanelPlace(9, 10);
const char* const kTabInnerImage = "ui/kuang/ui_kuang11.png";
const engine::Size kTabInnerSize(263, 511);
const char* const kTabFont = "ui/fnt_font/bmwz.fnt";
const char* const kTabOpenImage = "ui/renwushuxing/ui_xygh06.png";
const char* const kTabLockedImage = "ui/renwushuxing/ui_xygh04.png";
const char* const kTabSelectedImage = "ui/renwushuxing/ui_xygh03.png";
const char* const kSandFont = "ui/fnt_font/zan.fnt";
const char* const kReturnImage = "ui/gongyong/ui_g05.png";
const char* const kCloseImage = "ui/gongyong/ui_g03.png";
constexpr float kEntryGap = 15;

// The first three values are the same for all of this screen's entries; d tells the action apart:
// 4 for a tab, 6 for return, 7 for close.
void operLog(unsigned char d) {
    xpOperLog::sharedXpOperLog()->clientOperLog(2, 1, 4, d);
}

// Returns null and adds nothing when the sprite cannot be made, so a caller that hangs children on
// the result has to check it first.
engine::NineSliceSprite* nineSlice(engine::Node* parent, const char* file, const engine::Size& size,
                                   const engine::Point& anchor, const engine::Point& at) {
    engine::NineSliceSprite* sprite = qorUtil::create9Sprite(file);
    if (sprite == nullptr) return nullptr;
    sprite->setContentSize(size);
    sprite->setAnchorPoint(anchor);
    sprite->setPosition(at);
    parent->addChild(sprite);
    return sprite;
}

// With the menu at its parent's origin, the position set on the item reads directly as a position
// in the frame.
engine::Menu* menuOf(engine::MenuItemSprite* item) {
    engine::Menu* menu = engine::Menu::createWithItem(item);
    menu->setPosition(engine::Point(0, 0));
    return menu;
}

}  // namespace

xpTianFuChang::xpTianFuChang() : qorUiScreenLayer(false) {}

// Only the groups and the tab menu are held by retained references of this class. The tab menu
// needs one because it is not added as a child; the other widgets belong to the node tree.
xpTianFuChang::~xpTianFuChang() {
    TOVRA::assignRetained(m_pTalentGroups, static_cast<engine::Array*>(nullptr));
    TOVRA::assignRetained(m_pTabMenu, static_cast<xpUiVirtualMenu*>(nullptr));
}

// On failure the half-made screen is deleted directly, as it has not been autoreleased yet. On
// success the caller gets an autoreleased object and must attach or retain it to keep it.
xpTianFuChang* xpTianFuChang::create(engine::Object* target, engine::Array* talentGroups, int markIndex,
                                     const std::string& talentName, int openedCount) {
    xpTianFuChang* screen = new xpTianFuChang();
    if (!screen->init()) {
        delete screen;
        return nullptr;
    }
    screen->setSender(target);
    screen->setTouchEnabled(true, true);
    screen->initComponent(talentGroups, markIndex, talentName, openedCount);
    screen->autorelease();
    return screen;
}

void xpTianFuChang::initComponent(engine::Array* talentGroups, int markIndex, const std::string& talentName,
                                  int openedCount) {
    // The tab menu doubles as the sign that the screen is built, so a second call changes nothing,
    // not even the mark or the talent name.
    if (m_pTabMenu != nullptr) return;
    m_nMarkIndex = markIndex;
    m_strTalentName = talentName;
    // A null list becomes an empty array, so the later count() calls need no null check.
    TOVRA::assignRetained(m_pTalentGroups, talentGroups != nullptr ? talentGroups : engine::Array::create());
    // No first record: no star-sand item (each entry still checks its own cost item).
    m_nStarSandId = -1;
    if (m_pTalentGroups->count() > 0) {
        auto* first = static_cast<engine::Array*>(m_pTalentGroups->objectAtIndex(0));
        if (first->count() > 0)
            m_nStarSandId = static_cast<xpTianFuDes*>(first->objectAtIndex(0))->costItemId;
    }
    // Made before the first early return below, because the touch handlers use it unchecked even
    // if the frame cannot be built.
    TOVRA::assignRetained(m_pTabMenu, xpUiVirtualMenu::create());

    // Centred on this node's own origin, so whoever places the screen places its middle.
    engine::NineSliceSprite* frame =
        nineSlice(this, kFrameImage, kFrameSize, engine::Point(0.5f, 0.5f), engine::Point(0, 0));
    if (frame == nullptr) return;
    const engine::Point top(kFrameSize.width / 2, kFrameSize.height - 3);
    if (qorScale2Sprite* bar = qorScale2Sprite::create(kTitleBarImage, qorScale2Sprite::kHorizontal)) {
        bar->setLength(kTitleBarLength);
        bar->setAnchorPoint(engine::Point(0.5f, 1));
        bar->setPosition(top);
        frame->addChild(bar);
    }
    KTOVRA::placeSprite(frame, kTitleImage, engine::Point(0.5f, 1), top);
    engine::NineSliceSprite* inner = nineSlice(frame, kInnerImage, kInnerSize, engine::Point(0.5f, 0),
                                               engine::Point(kFrameSize.width / 2, 11));
    if (inner == nullptr) return;
    nineSlice(inner, kInnerPanelImage, kInnerPanelSize, engine::Point(0.5f, 0.5f),
              engine::Point(kInnerSize.width / 2, kInnerSize.height / 2));

    m_pTalentList = qorUiScrollLayer::create();
    m_pTalentList->setTouchEnabled(true, false);
    m_pTalentList->setScrollType(0);
    m_pTalentList->setAnchorPoint(engine::Point(0, 0));
    m_pTalentList->setPosition(kListPlace);
    m_pTalentList->setClipPosition(engine::Point(0, 0));
    m_pTalentList->setClipContentSize(kListClip);
    m_pTalentList->setContentSize(kListClip);
    inner->addChild(m_pTalentList);

    if (engine::NineSliceSprite* panel =
            nineSlice(inner, kTabPanelImage, kTabPanelSize, engine::Point(0, 0), kTabPanelPlace)) {
        nineSlice(panel, kTabInnerImage, kTabInnerSize, engine::Point(0.5f, 0.5f),
                  engine::Point(kTabPanelSize.width / 2, kTabPanelSize.height / 2));
        float y = kTabPanelSize.height - 8;
        for (int i = 0; i < kTabCount; ++i) {
            // With openedCount 3, tabs 0 to 2 get the open image and 3 to 6 the locked one. Only
            // the image differs: every tab has the same callback, so a locked mark's talents can
            // still be looked at.
            engine::MenuItemSprite* tab = CQCommonClass::createMenuItemByFnt(
                i < openedCount ? kTabOpenImage : kTabLockedImage, kTabSelectedImage,
                qorUtil::atu_rtBuf(kTabCaptions[i]), kTabFont,
                engine::ObjectCallback(this, &xpTianFuChang::onTagMenu), nullptr);
            // A tab that cannot be made leaves no gap, as y moves only after a tab is placed; the
            // others keep their own tags.
            if (tab == nullptr) continue;
            tab->setTag(i);
            tab->setAnchorPoint(engine::Point(0.5f, 1));
            tab->setPosition(engine::Point(kTabPanelSize.width / 2, y));
            y -= tab->getContentSize().height + 7;
            panel->addChild(tab);
            // The tab is drawn as a child of the panel, while the menu handles its touches.
            m_pTabMenu->addItem(tab);
        }
    }

    m_pStarSandLabel = engine::BitmapFontLabel::create("", kSandFont);
    if (m_pStarSandLabel != nullptr) {
        m_pStarSandLabel->setAnchorPoint(engine::Point(0, 1));
        m_pStarSandLabel->setPosition(engine::Point(kInnerSize.width - 175, kInnerSize.height - 5));
        inner->addChild(m_pStarSandLabel);
    }
    setStarSandCount(m_nStarSandId != -1 ? TOVRA::Role::shareRole()->getItemCount(m_nStarSandId) : 0);

    m_pReturnButton = CQCommonClass::createMenuItemForButton(
        kReturnImage, kReturnImage, nullptr, nullptr, engine::ObjectCallback(this, &xpTianFuChang::onReturn),
        false, 0);
    if (m_pReturnButton != nullptr) {
        m_pReturnButton->setAnchorPoint(engine::Point(0, 1));
        m_pReturnButton->setPosition(engine::Point(17, kFrameSize.height - 9));
        frame->addChild(menuOf(m_pReturnButton));
    }
    m_pCloseButton = CQCommonClass::createMenuItemForButton(
        kCloseImage, kCloseImage, nullptr, nullptr, engine::ObjectCallback(this, &xpTianFuChang::onClose),
        false, 0);
    if (m_pCloseButton != nullptr) {
        const engine::Size image = m_pCloseButton->getContentSize();
        qorUtil::setMenuItemClickSize(m_pCloseButton, engine::Size(image.width * 2, image.height));
        // The image (centred in the doubled area) ends 8 inside the frame's top-right corner.
        m_pCloseButton->setAnchorPoint(engine::Point(1, 1));
        // For an image 60 wide the click area is 120, with its right edge at 927 - 8 + 30 = 949.
        // The image ends 30 before that, at 919.
        m_pCloseButton->setPosition(
            engine::Point(kFrameSize.width - 8 + image.width / 2, kFrameSize.height - 8));
        frame->addChild(menuOf(m_pCloseButton));
    }
    m_pTabMenu->setSelectedItem(0);
}

// Searches by tag, not by position, because a skipped tab would shift the positions of those after
// it. Null when no tab has the index.
engine::MenuItemSprite* xpTianFuChang::getTab(int index) const {
    for (engine::Object* object : *m_pTabMenu->getItemArray()) {
        auto* tab = static_cast<engine::MenuItemSprite*>(object);
        if (tab->getTag() == index) return tab;
    }
    return nullptr;
}

void xpTianFuChang::setStarSandCount(int count) {
    if (m_pStarSandLabel == nullptr) return;
    const std::string text = qorUtil::atu_rtStr("现有星之砂：") + std::to_string(count);
    m_pStarSandLabel->setString(text.c_str());
}

// Does nothing if the list was never built. Otherwise the old entries go first, so a tab without a
// group leaves an empty list, and m_nShownTab still records the tab asked for.
void xpTianFuChang::initTianFuDes(int tab) {
    if (m_pTalentList == nullptr) return;
    m_nShownTab = tab;
    m_pTalentList->removeAllChildrenWithCleanup(true);
    if (tab < 0 || tab >= static_cast<int>(m_pTalentGroups->count())) {
        m_pTalentList->autoCalContentSize();
        return;
    }
    auto* group = static_cast<engine::Array*>(m_pTalentGroups->objectAtIndex(static_cast<unsigned int>(tab)));
    float y = 0;
    for (engine::Object* object : *group) {
        auto* record = static_cast<xpTianFuDes*>(object);
        xpTianFuSprite* entry = xpTianFuSprite::create(kEntryImage);
        if (entry == nullptr) break;
        entry->setParentScreen(this);
        // The cast drops the xpTianFu type from the method pointer, so the target given to
        // create() must really be an xpTianFu; the compiler cannot check it.
        entry->setTainFuInfo(record, m_pSender,
                             static_cast<xpTianFuSprite::Selector>(&xpTianFu::onClickReplaceInList));
        entry->setAnchorPoint(engine::Point(0, 1));
        entry->setPosition(engine::Point(0, y));
        m_pTalentList->addChild(entry);
        // Only talents of the mark being changed can be picked, and not the one it already has.
        // Opened for mark 2, tab 0 has every button off, and tab 2 only the one whose name equals
        // m_strTalentName.
        if (tab != m_nMarkIndex || record->name == m_strTalentName) entry->setButtonEnable(false);
        // Entries hang downwards from 0 by their top edge: with a height of 100 they sit at 0,
        // -115 and -230.
        y -= entry->getContentSize().height + kEntryGap;
    }
    m_pTalentList->autoCalContentSize();
}

void xpTianFuChang::onTagMenu(engine::Object* tabButton) {
    operLog(4);
    auto* tab = dynamic_cast<engine::Node*>(tabButton);
    if (tab != nullptr) initTianFuDes(tab->getTag());
}

// Removal may drop the last reference while a button's callback is still running in this object.
// The extra retain prevents that, and autorelease gives it back later.
void xpTianFuChang::leave() {
    retain();
    removeFromParentAndCleanup(true);
    autorelease();
}

void xpTianFuChang::onReturn(engine::Object* /*sender*/) {
    operLog(6);
    leave();
}

// Unlike onReturn(), this also shows the main screen again and pops the role screen. It relies on
// leave() keeping this object alive for the calls that follow.
void xpTianFuChang::onClose(engine::Object* /*sender*/) {
    operLog(7);
    leave();
    qorGameMgr* manager = qorGameMgr::sharedGameMgr();
    manager->setLayerVisable(kMainScreen, true);
    manager->popLayer(kRoleScreen, true);
}

void xpTianFuChang::buyItemCallBack(TOVRA::GameItem* item) {
    if (item == nullptr) return;
    setStarSandCount(TOVRA::Role::shareRole()->getItemCount(item->getItemId()));
}

// Claims the touch whether or not a tab was hit, so the later moves and the end arrive here and
// can be passed on to the menu.
bool xpTianFuChang::touchBegan(engine::Touch* touch) {
    m_pTabMenu->touchBegan(touch);
    return true;
}

void xpTianFuChang::touchMoved(engine::Touch* touch) {
    m_pTabMenu->touchMoved(touch);
}

void xpTianFuChang::touchEnded(engine::Touch* touch) {
    m_pTabMenu->touchEnded(touch);
}
