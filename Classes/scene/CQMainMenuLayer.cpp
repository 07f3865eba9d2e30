/*
 * Builds the main button and the menus around it: a bottom row and a right column that slide out
 * from behind the button, a float menu, and a separate func menu for tags 300 to 312. Taps arrive
 * in onMenuHandle, which toggles the menu for the main button and passes other items to the
 * outside handler. m_nMenuState decides where the two rows rest, and m_tBottomOpen and
 * m_tRightOpen hold their open positions, shared by layout and animation. The bottom row grows one
 * entry at a time through addMainMenuItem, while the right column and the float menu are rebuilt
 * whole.
 */
#include "scene/CQMainMenuLayer.h"

#include "engine/actions/Call.h"
#include "engine/actions/EaseExponentialOut.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/RotateTo.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Array.h"
#include "engine/menu/Menu.h"
#include "engine/menu/MenuItemSprite.h"
#include "engine/scene/Layer.h"
#include "engine/sprite/Sprite.h"
#include "qor/base/qorUtil.h"
#include "scene/CQFuncMenuLayer.h"
#include "scene/CQMainSceneLayer.h"
#include "ui/base/CQClipLayer.h"
#include "ui/base/CQCommonClass.h"
#include "ui/base/qorScale2Sprite.h"
#include "ui/guide/xpGuideManagement.h"
#include "ui/klib/KTOVRA.h"
#include "ui/loagin/CQDataGlobal.h"

namespace {

const char* const kMainButtonImage = "ui/main/n_gongneng24.png";
const char* const kBackgroundImage = "ui/main/ui_zhujiemian17.png";

// One button: its picture and the tag by which taps, searches and the guide identify it.
struct Entry {
    const char* icon;
    int tag;
};

// The bottom row in its order, left to right.
const Entry kBottomEntries[] = {
    {"ui/icon/attribute.png", 100}, {"ui/icon/mercenary.png", 104}, {"ui/icon/skill.png", 101},
    {"ui/icon/forge.png", 102},     {"ui/icon/guild.png", 105},     {"ui/icon/embattle.png", 106},
    {"ui/icon/worldmap.png", 108},
};
// Top to bottom. createRightMenuLayer leaves out entries depending on the kind.
const Entry kRightEntries[] = {
    {"ui/icon/rank.png", 112}, {"ui/icon/task.png", 107}, {"ui/icon/system.png", 110}};
// Top to bottom. An entry appears only when the guide reports its tag as enabled.
const Entry kFloatEntries[] = {{"ui/icon/randomTask.png", 109}, {"ui/icon/assistant.png", 113}};

xpGuideManagement* guide() {
    return xpGuideManagement::sharedXpGuideManagement();
}

// The tag goes on the outer easing action, since that is the one run on the layer and the one
// slides() looks up.
engine::Action* slide(float seconds, const engine::Point& to) {
    engine::Action* action = engine::EaseExponentialOut::create(engine::MoveTo::create(seconds, to));
    action->setTag(CQMainMenuLayer::kActionSlide);
    return action;
}

// A null layer or one without the tagged action counts as resting. The isDone test covers a
// finished action that is still attached.
bool slides(const engine::Node* layer) {
    if (layer == nullptr) return false;
    const engine::Action* action = layer->getActionByTag(CQMainMenuLayer::kActionSlide);
    return action != nullptr && !action->isDone();
}

}  // namespace

// The item only describes a button and draws nothing. It is autoreleased, so it lives on through
// the description array that appendMainMenuItem puts it in.
CQMainMenuItem* CQMainMenuItem::create(int index, const std::string& iconFile, int tag) {
    CQMainMenuItem* item = new CQMainMenuItem();
    item->m_nIndex = index;
    item->m_strIconFile = iconFile;
    item->m_nTag = tag;
    item->autorelease();
    return item;
}

CQMainMenuLayer* CQMainMenuLayer::create() {
    CQMainMenuLayer* menu = new CQMainMenuLayer();
    if (!menu->init()) {
        delete menu;
        return nullptr;
    }
    menu->autorelease();
    return menu;
}

// The array is made here and not in init, so the destructor can release it unchecked even when
// init failed early.
CQMainMenuLayer::CQMainMenuLayer() {
    m_pBottomDescriptions = engine::Array::create();
    m_pBottomDescriptions->retain();
}

// These three are created during init and may still be null when create deletes a menu whose init
// failed.
CQMainMenuLayer::~CQMainMenuLayer() {
    if (m_pBottomItems != nullptr) m_pBottomItems->release();
    if (m_pRightItems != nullptr) m_pRightItems->release();
    m_pBottomDescriptions->release();
    if (m_pFloatMenu != nullptr) m_pFloatMenu->release();
}

// With disabledToo the same picture also serves as the disabled look. Every button made here
// reports to onMenuHandle.
engine::MenuItemSprite* CQMainMenuLayer::makeButton(const char* file, bool disabledToo) {
    return CQCommonClass::createMenuItemForButton(
        file, file, disabledToo ? file : nullptr, static_cast<const char*>(nullptr),
        engine::ObjectCallback(this, &CQMainMenuLayer::onMenuHandle), false, 0);
}

// The order matters: the main button comes first because both rows are laid out from its box, and
// the bottom layer and its item array must exist before addMainMenuItem is called.
bool CQMainMenuLayer::init() {
    if (!qorUiTouchLayer::init()) return false;
    const engine::Size win = qorUtil::getWinSize();
    const engine::Size screen = KTOVRA::getScreenSize();

    m_pBackground = qorScale2Sprite::create(kBackgroundImage, qorScale2Sprite::kHorizontal);
    if (m_pBackground != nullptr) {
        m_pBackground->setLength(win.width);
        // Anchored by its top edge at y 0, the strip lies just below the layer's lower edge until
        // moveMainMenuBg raises it by its own height.
        m_pBackground->setAnchorPoint(engine::Point(0, 1));
        m_pBackground->setPosition(0, 0);
        addChild(m_pBackground);
    }

    m_pMainButtonPicture = engine::Sprite::create(kMainButtonImage);
    m_pMainButton = engine::MenuItemSprite::create(
        m_pMainButtonPicture, nullptr, nullptr, engine::ObjectCallback(this, &CQMainMenuLayer::onMenuHandle));
    const engine::Size button = m_pMainButton->getContentSize();
    m_pMainButton->setAnchorPoint(engine::Point(0.5f, 0.5f));
    // Flush with the right edge and 16 above the bottom. In a layer 960 wide, a button of 100 by
    // 80 has its centre at (910, 56).
    m_pMainButton->setPosition(getContentSize().width - button.width / 2, button.height / 2 + 16);
    m_pMainButton->setTag(kTagMainButton);
    m_pMainButtonMenu = engine::Menu::create();
    m_pMainButtonMenu->addChild(m_pMainButton);
    m_pMainButtonMenu->setAnchorPoint(engine::Point(0, 0));
    m_pMainButtonMenu->setPosition(0, 0);
    const engine::Rect box = m_pMainButton->boundingBox();

    m_pFuncMenu = CQFuncMenuLayer::create();
    if (m_pFuncMenu != nullptr) {
        m_pFuncMenu->setPosition(0, 0);
        m_pFuncMenu->setMenuHandler(engine::ObjectCallback(this, &CQMainMenuLayer::onMenuHandle));
        addChild(m_pFuncMenu);
    }

    initRigthFloatMenu();

    m_pBottomLayer = createBottomMenuLayer();
    // Parked at the right screen edge, beyond the clip, so the row starts out of sight.
    m_pBottomLayer->setPosition(screen.width, (box.size.height - 82) / 2);
    // The row is still empty, so the open x is simply the button's left edge; addMainMenuItem
    // works it out again for each entry. The point is relative to the clip, not to this layer.
    m_tBottomOpen =
        engine::Point(box.getMinX() - kEntryWidth * m_pBottomItems->count(), m_pBottomLayer->getPositionY());
    m_pBottomClip = CQClipLayer::create();
    m_pBottomClip->setPosition(0, box.getMinY());
    m_pBottomClip->setClipPosition(engine::Point(0, 0));
    // The clip ends at the middle of the button, so the row seems to come out from behind it.
    m_pBottomClip->setClipContentSize(engine::Size(box.getMidX(), box.size.height));
    m_pBottomClip->addChild(m_pBottomLayer);
    addChild(m_pBottomClip, 0, kTagBottomClip);

    // Needs the bottom layer and the main button, both of which addMainMenuItem uses without a
    // check.
    addMainMenuItem(100);
    initMenuItem(3);
    // Order 100 keeps the button above the clips, which are added at 0, and so hides the edge
    // where the rows are cut off.
    addChild(m_pMainButtonMenu, 100);
    return true;
}

// The new menu is retained before the old one is released, and setting the same menu again changes
// nothing. After a null, the next initRigthFloatMenu makes a fresh menu.
void CQMainMenuLayer::setRightFloatMenu(engine::Menu* menu) {
    if (menu == m_pFloatMenu) return;
    if (menu != nullptr) menu->retain();
    if (m_pFloatMenu != nullptr) m_pFloatMenu->release();
    m_pFloatMenu = menu;
}

// Starts the row with no entries. The menu is made from the still empty array, so each later entry
// has to be put into both the array and the menu.
engine::Layer* CQMainMenuLayer::createBottomMenuLayer() {
    engine::Layer* layer = engine::Layer::create();
    layer->setAnchorPoint(engine::Point(0, 0));
    if (m_pBottomItems != nullptr) m_pBottomItems->release();
    m_pBottomItems = engine::Array::createWithCapacity(1);
    m_pBottomItems->retain();
    engine::Menu* menu = engine::Menu::createWithArray(m_pBottomItems);
    menu->setAnchorPoint(engine::Point(0, 0));
    menu->setPosition(0, 0);
    // addMainMenuItem finds the inner menu by child tag 1.
    layer->addChild(menu, 0, 1);
    return layer;
}

// The kind selects the entries: 0 gives only 110, 3 gives 112, 107 and 110, and other kinds give
// 107 and 110. In examine mode 112 is left out for kind 3 as well. The item array is replaced on
// each call, and initMenuItem reads its count afterwards.
engine::Layer* CQMainMenuLayer::createRightMenuLayer(int kind) {
    engine::Layer* layer = engine::Layer::create();
    layer->setAnchorPoint(engine::Point(0, 0));
    if (m_pRightItems != nullptr) m_pRightItems->release();
    m_pRightItems = engine::Array::createWithCapacity(3);
    m_pRightItems->retain();
    const bool examine = CQDataGlobal::sharedData()->isExamine();
    int taken = 0;
    for (const Entry& entry : kRightEntries) {
        if (entry.tag == 112 && (kind != 3 || examine)) continue;
        if (entry.tag == 107 && kind == 0) continue;
        engine::MenuItemSprite* item = makeButton(entry.icon, false);
        item->setTag(entry.tag);
        item->setAnchorPoint(engine::Point(0.5f, 1));
        // Entries hang downwards from the layer's origin at 0, -kEntryWidth, -2 * kEntryWidth. The
        // step counts placed entries only, so a skipped one leaves no gap.
        item->setPosition(41, -kEntryWidth * taken);
        item->setContentSize(engine::Size(item->getContentSize().width, kEntryWidth));
        m_pRightItems->addObject(item);
        ++taken;
    }
    engine::Menu* menu = engine::Menu::createWithArray(m_pRightItems);
    menu->setAnchorPoint(engine::Point(0, 0));
    menu->setPosition(0, 0);
    layer->addChild(menu);
    return layer;
}

// Rebuilds the right column for a kind and passes the kind on to the func menu. Removing the old
// clip takes its layer along, so m_pRightLayer and m_pRightClip must not be used until they are
// set again below.
void CQMainMenuLayer::initMenuItem(int kind) {
    removeChildByTag(kTagRightClip, true);
    if (m_pFuncMenu != nullptr) m_pFuncMenu->initMenuItem(kind);
    const engine::Rect box = m_pMainButton->boundingBox();
    m_pRightLayer = createRightMenuLayer(kind);
    // The clip starts at the button's middle and the entries hang down from the layer, so this
    // height leaves the lowest entry 8 above the button's top edge. With a button 80 high the top
    // edge is at 40 in the clip and the lowest entry ends at 48, whatever the count.
    m_tRightOpen = engine::Point((box.size.width - 82) / 2,
                                 m_pRightItems->count() * kEntryWidth + box.size.height / 2 + 8);
    // A rebuilt column appears at once where the state wants it, without a slide. The -200 is the
    // same parking height that handleCloseMainMenu slides to.
    m_pRightLayer->setPosition(m_tRightOpen.x, m_nMenuState == 1 ? m_tRightOpen.y : -200);
    m_pRightClip = CQClipLayer::create();
    const engine::Size clipSize(box.size.width, KTOVRA::getScreenSize().height);
    m_pRightClip->setContentSize(clipSize);
    // Anything below the button's middle is cut off, so the column rises from behind the button.
    m_pRightClip->setPosition(box.getMinX(), box.getMidY());
    m_pRightClip->setClipPosition(engine::Point(0, 0));
    m_pRightClip->setClipContentSize(clipSize);
    m_pRightClip->addChild(m_pRightLayer);
    addChild(m_pRightClip, 0, kTagRightClip);
}

// Gives the rank in the fixed table, not the place in the current row: 102 gives 3 even if it is
// the only entry shown. A tag outside the table, such as 112, gives -1.
int CQMainMenuLayer::getMainMenuBottomIndex(int tag) {
    for (int i = 0; i < static_cast<int>(sizeof(kBottomEntries) / sizeof(kBottomEntries[0])); ++i) {
        if (kBottomEntries[i].tag == tag) return i;
    }
    return -1;
}

// Guards against duplicates in the bottom row only. A tag that has no place in the row passes here
// and is turned away by appendMainMenuItem.
bool CQMainMenuLayer::canAddMainMenuItem(int tag) const {
    if (m_pBottomItems == nullptr) return true;
    for (unsigned int i = 0; i < m_pBottomItems->count(); ++i) {
        auto* item = static_cast<engine::Node*>(m_pBottomItems->objectAtIndex(i));
        if (item->getTag() == tag) return false;
    }
    return true;
}

// Keeps the descriptions sorted by table rank, whatever order the tags arrive in. With 100 and 102
// present (ranks 0 and 3), adding 101 (rank 2) inserts it before 102 and returns 1. The result is
// also the index for m_pBottomItems, since both arrays are kept in the same order.
int CQMainMenuLayer::appendMainMenuItem(int tag) {
    const int index = getMainMenuBottomIndex(tag);
    if (index < 0) return -1;
    CQMainMenuItem* description = CQMainMenuItem::create(index, kBottomEntries[index].icon, tag);
    const unsigned int count = m_pBottomDescriptions->count();
    for (unsigned int i = 0; i < count; ++i) {
        if (static_cast<CQMainMenuItem*>(m_pBottomDescriptions->objectAtIndex(i))->getIndex() > index) {
            m_pBottomDescriptions->insertObject(description, i);
            return static_cast<int>(i);
        }
    }
    m_pBottomDescriptions->addObject(description);
    return static_cast<int>(count);
}

// Tags 300 to 312 go to the func menu, and a tag already in the row is ignored. A tag unknown to
// the bottom table rebuilds the float menu instead, which lets 109 or 113 appear once the guide
// enables them.
void CQMainMenuLayer::addMainMenuItem(int tag) {
    if (tag >= 300 && tag <= 312) {
        if (m_pFuncMenu != nullptr) m_pFuncMenu->addFuncMenuItem(tag);
        return;
    }
    if (!canAddMainMenuItem(tag)) return;
    const int position = appendMainMenuItem(tag);
    if (position < 0) {
        initRigthFloatMenu();
        return;
    }
    // Moves the later entries one width to the right. This has to run before the new item is
    // inserted, or the new item would be moved too.
    for (unsigned int i = static_cast<unsigned int>(position); i < m_pBottomItems->count(); ++i) {
        auto* item = static_cast<engine::Node*>(m_pBottomItems->objectAtIndex(i));
        item->setPositionX(item->getPositionX() + kEntryWidth);
    }
    auto* description = static_cast<CQMainMenuItem*>(m_pBottomDescriptions->objectAtIndex(position));
    engine::MenuItemSprite* item = makeButton(description->getIconFile().c_str(), false);
    item->setTag(description->getTag());
    item->setAnchorPoint(engine::Point(0, 0));
    item->setContentSize(engine::Size(kEntryWidth, item->getContentSize().height));
    item->setPosition(position * kEntryWidth, 0);
    // The index must match the one in the description array, because the next insertion uses one
    // position for both.
    m_pBottomItems->insertObject(item, static_cast<unsigned int>(position));
    m_pBottomLayer->getChildByTag(1)->addChild(item);

    // Each entry moves the open position one width to the left, so the row's right end stays at
    // the button's left edge.
    m_tBottomOpen.x = m_pMainButton->boundingBox().getMinX() - kEntryWidth * m_pBottomItems->count();
    // Open rows take the new place at once; otherwise the row stays parked at the window's right
    // edge.
    m_pBottomLayer->setPositionX(m_nMenuState == 1 ? m_tBottomOpen.x : qorUtil::getWinSize().width);
}

// Looks in the bottom row first and then in the func menu. Entries of the right column and the
// float menu are not searched here, and the result can be null.
engine::MenuItem* CQMainMenuLayer::getMenuItemByTag(int tag) const {
    if (m_pBottomItems != nullptr) {
        for (unsigned int i = 0; i < m_pBottomItems->count(); ++i) {
            auto* item = static_cast<engine::MenuItem*>(m_pBottomItems->objectAtIndex(i));
            if (item->getTag() == tag) return item;
        }
    }
    return m_pFuncMenu != nullptr ? m_pFuncMenu->getFuncItemByTag(tag) : nullptr;
}

// Gives a point near the item's middle. When the item does not exist, a running guide is ended and
// the point is (0, 0), so callers cannot tell a missing item from a real point at the origin.
engine::Point CQMainMenuLayer::getMenuItemWorldPoint(int tag) {
    engine::MenuItem* item = getMenuItemByTag(tag);
    if (item == nullptr) {
        if (guide()->isGuideing()) guide()->guideEnd();
        return engine::Point(0, 0);
    }
    const engine::Point p = item->getPosition();
    const engine::Size s = item->getContentSize();
    // Bottom row entries are measured from the open position, so the point is right for the opened
    // row even while it is closed. The 16 is the clip's height above the bottom, which the row's
    // own coordinates do not contain.
    if (tag <= 299) {
        return engine::Point(p.x + m_tBottomOpen.x + (s.width - 8) / 2,
                             p.y + m_tBottomOpen.y + s.height / 2 + 16);
    }
    // Half the width is subtracted here, which fits items whose position marks their lower right
    // corner.
    return engine::Point(p.x - s.width / 2, p.y + s.height / 2);
}

// Can be called again at any time: the menu itself is created once, and its buttons are thrown
// away and made anew from the guide's current state.
void CQMainMenuLayer::initRigthFloatMenu() {
    if (m_pFloatMenu == nullptr) {
        engine::Menu* menu = engine::Menu::create();
        addChild(menu);
        menu->setPosition(0, 0);
        setRightFloatMenu(menu);
    }
    m_pFloatMenu->removeAllChildrenWithCleanup(true);
    // The casts drop fractions so that buttons sit on whole coordinates. A window 960 wide gives x
    // 906.
    const float x = static_cast<float>(static_cast<int>(qorUtil::getWinSize().width - 62 + 8));
    float y = 472;
    for (const Entry& entry : kFloatEntries) {
        if (!guide()->getMenuItemState(entry.tag)) continue;
        engine::MenuItemSprite* item = makeButton(entry.icon, true);
        if (item == nullptr) continue;
        m_pFloatMenu->addChild(item);
        item->setTag(entry.tag);
        item->setAnchorPoint(engine::Point(0.5f, 1));
        item->setPosition(x, y);
        // Moves down only after a button was placed, so a disabled entry leaves no gap. A button
        // 70 high at 472 puts the next one at 394.
        y = static_cast<float>(static_cast<int>(y - (item->getContentSize().height + 8)));
    }
}

// Hiding shifts the whole menu 120 to the right and leaves its buttons in place. The earlier move
// is stopped first so that two moves never pull against each other.
void CQMainMenuLayer::showRightFloatMenu(bool show) {
    if (m_pFloatMenu == nullptr) return;
    m_pFloatMenu->stopAllActions();
    m_pFloatMenu->runAction(engine::EaseExponentialOut::create(
        engine::MoveTo::create(kSlideSeconds, engine::Point(show ? 0 : 120, 0))));
}

// Covers the two rows only; the moves of the float menu and the background do not carry the slide
// tag.
bool CQMainMenuLayer::isSliding() const {
    return slides(m_pBottomLayer) || slides(m_pRightLayer);
}

// The main button is handled here and never reaches the outside handler.
void CQMainMenuLayer::onMenuHandle(engine::Object* sender) {
    auto* item = dynamic_cast<engine::Node*>(sender);
    if (item == nullptr) return;
    if (item->getTag() == kTagMainButton) {
        setMainMenuState(m_nMenuState == 0 ? 1 : 0);
        return;
    }
    // While a row is moving, taps with tags below 300 are dropped, including those from the float
    // menu. Func menu items from 300 up still get through.
    if (isSliding() && item->getTag() < 300) return;
    if (m_tHandler) m_tHandler(sender);
}

// Setting the current state again does nothing. A value other than 0 or 1 is recorded without
// moving anything.
void CQMainMenuLayer::setMainMenuState(int state) {
    if (state == m_nMenuState) return;
    if (state == 1) {
        handleOpenMainMenu();
        rotateMainButton(0.25f, 90);
        // The strip hangs below y 0 by its top edge, so raising it by its full height brings it
        // exactly into view.
        moveMainMenuBg(
            kSlideSeconds,
            engine::Point(0, m_pBackground != nullptr ? m_pBackground->getContentSize().height : 0));
        CQMainSceneLayer::mChatShowState = 3;
        showRightFloatMenu(false);
    } else if (state == 0) {
        handleCloseMainMenu();
        rotateMainButton(0.25f, 0);
        moveMainMenuBg(kSlideSeconds, engine::Point(0, 0));
        CQMainSceneLayer::mChatShowState = 1;
        showRightFloatMenu(true);
    }
    m_nMenuState = state;
}

void CQMainMenuLayer::handleOpenMainMenu() {
    moveMainMenu(kSlideSeconds, m_tBottomOpen, kSlideSeconds, m_tRightOpen);
}

// The targets match the parking places used by addMainMenuItem and initMenuItem, so a row rebuilt
// while closed rests where a slide would have left it.
void CQMainMenuLayer::handleCloseMainMenu() {
    moveMainMenu(kSlideSeconds, engine::Point(qorUtil::getWinSize().width, m_tBottomOpen.y), kSlideSeconds,
                 engine::Point(m_tRightOpen.x, -200));
}

// Stopping the running slide first lets a quick second tap reverse the row from wherever it is at
// that moment.
void CQMainMenuLayer::moveMainMenu(float bottomSeconds, const engine::Point& bottomTo, float rightSeconds,
                                   const engine::Point& rightTo) {
    if (m_pBottomLayer != nullptr) {
        m_pBottomLayer->stopAllActions();
        m_pBottomLayer->runAction(slide(bottomSeconds, bottomTo));
    }
    if (m_pRightLayer != nullptr) {
        m_pRightLayer->stopAllActions();
        m_pRightLayer->runAction(slide(rightSeconds, rightTo));
    }
}

void CQMainMenuLayer::rotateMainButton(float seconds, float degrees) {
    if (m_pMainButton == nullptr) return;
    m_pMainButton->stopAllActions();
    // The angle is absolute, so reversing halfway still ends at exactly 0 or 90.
    m_pMainButton->runAction(engine::RotateTo::create(seconds, degrees));
}

// Marks the menu as moving and switches the guide layer off until menuBgFinshAction undoes both.
// Each path therefore has to end there; without a background it is called at once, or the guide
// layer would stay off.
void CQMainMenuLayer::moveMainMenuBg(float seconds, const engine::Point& to) {
    setMenuMoving(true);
    guide()->setGuideLayerEnable(false);
    if (m_pBackground == nullptr) {
        menuBgFinshAction();
        return;
    }
    // This also drops the finishing call of an interrupted move. The new sequence brings its own,
    // so the guide layer comes back only after the last move.
    m_pBackground->stopAllActions();
    m_pBackground->runAction(
        engine::Sequence::create(engine::EaseExponentialOut::create(engine::MoveTo::create(seconds, to)),
                                 engine::Call::create(this, &CQMainMenuLayer::menuBgFinshAction)));
}

void CQMainMenuLayer::menuBgFinshAction() {
    setMenuMoving(false);
    guide()->setGuideLayerEnable(true);
}

// Puts both rows in their open places without a slide, and stops running slides that would carry
// them away again. The state, the button's angle and the background are left as they are.
void CQMainMenuLayer::openMainMenu() {
    if (m_pBottomLayer != nullptr) {
        m_pBottomLayer->stopAllActions();
        m_pBottomLayer->setPosition(m_tBottomOpen);
    }
    if (m_pRightLayer != nullptr) {
        m_pRightLayer->stopAllActions();
        m_pRightLayer->setPosition(m_tRightOpen);
    }
}

// Null is stored here as an empty name but passed on to the func menu unchanged. The counter rises
// on every call, even when the name is the same.
void CQMainMenuLayer::setPathfindingName(const char* name) {
    m_strPathfindingName = name != nullptr ? name : "";
    ++m_nPathfindingNameCalls;
    if (m_pFuncMenu != nullptr) m_pFuncMenu->setPathfindingName(name);
}

void CQMainMenuLayer::setPathfindingImageID(int pictureId, int state) {
    m_nPathfindingImageId = pictureId;
    m_nPathfindingState = state;
    ++m_nPathfindingImageCalls;
    if (m_pFuncMenu != nullptr) m_pFuncMenu->setPathfindingImageID(pictureId, state);
}

// Nothing is remembered here, so without a func menu the call has no effect.
void CQMainMenuLayer::setCurrMailState(bool show) {
    if (m_pFuncMenu == nullptr) return;
    if (show) {
        m_pFuncMenu->showMailMenuItem();
    } else {
        m_pFuncMenu->hideMailMenuItem();
    }
}

void CQMainMenuLayer::setCurrExclamationState(bool show) {
    // Kept before the check, so the flag is right even without a func menu.
    m_bExclamation = show;
    if (m_pFuncMenu == nullptr) return;
    if (show) {
        m_pFuncMenu->showExclamationItem();
    } else {
        m_pFuncMenu->hideExclamationItem();
    }
}

void CQMainMenuLayer::setFuncMeunItemVisible(int tag, bool visible) {
    if (m_pFuncMenu != nullptr) m_pFuncMenu->setMenuItemVisible(tag, visible);
}

// Hides the clips and not the rows inside them, so the rows keep their positions and the open or
// closed state survives until the menus are shown again.
void CQMainMenuLayer::setMenuItemVisibleForCopy(bool inCopy) {
    const bool visible = !inCopy;
    if (m_pMainButton != nullptr) {
        m_pMainButton->setVisible(visible);
        if (m_pBottomClip != nullptr) m_pBottomClip->setVisible(visible);
        if (m_pRightClip != nullptr) m_pRightClip->setVisible(visible);
        // Touch ends up enabled for both values of inCopy.
        m_pMainButtonMenu->setTouchEnabled(false);
        m_pMainButtonMenu->setTouchEnabled(true);
    }
    if (m_pFloatMenu != nullptr) m_pFloatMenu->setVisible(visible);
    if (m_pFuncMenu != nullptr) {
        // Visibility is set before the touch handler is updated, so the update runs with the new
        // visibility in place.
        m_pFuncMenu->setAllMenuItemVisible(visible);
        m_pFuncMenu->updateTouchHandler();
    }
}
