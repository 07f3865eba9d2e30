/*
 * Builds and runs the icon menu of the main screen. init makes the fixed buttons once, then
 * initMenuItem removes and remakes the feature icons, walking a tag list and placing each icon
 * beside the one before it. Tags tie everything together: they pick the picture and the row, find
 * an item later, and tell the handler what was touched. Outside code asks for a rebuild through a
 * static flag that update picks up. The path-finding button gets its picture from the resource
 * manager through a callback, which has to be cancelled before the layer goes away.
 */
#include "scene/CQFuncMenuLayer.h"

#include <cstdlib>
#include <string>

#include "engine/actions/RepeatForever.h"
#include "engine/actions/RotateBy.h"
#include "engine/label/TtfLabel.h"
#include "engine/menu/Menu.h"
#include "engine/menu/MenuItemSprite.h"
#include "engine/sprite/Sprite.h"
#include "gameunit/Npc.h"
#include "gameunit/Role.h"
#include "gameunit/xpCommon.h"
#include "platform/WUtil.h"
#include "qor/base/qorNetResMgr.h"
#include "qor/base/qorNetResRegister.h"
#include "qor/base/qorSharedData.h"
#include "qor/base/qorUtil.h"
#include "qor/speAction/qorSpeShader.h"
#include "qor/speAction/qorSpeSprite.h"
#include "qor/sptMap/AnimatePlayer.h"
#include "ui/activity/xpShareData.h"
#include "ui/base/CQCommonClass.h"
#include "ui/guide/xpGuideManagement.h"
#include "ui/guide/xpTipToTargetManagement.h"
#include "ui/loagin/CQDataGlobal.h"
#include "ui/task/KRoutineData.h"

// Shared by all layers of this class: the first one whose update acts on it also clears it.
bool CQFuncMenuLayer::s_bResetMenuItem = false;

namespace {

const char* const kMailImage = "ui/main/ui_zhujiemian26.png";
const char* const kExclamationImage = "ui/main/ui_zhujiemian27.png";
const char* const kNotifyMarkImage = "ui/main/ui_zhujiemian31.png";
const char* const kTaskMarkFile = "animate/renwu/renwu.ani";

// Every icon a rebuild removes; the fixed buttons 311 to 314 stay.
const int kRemovedTags[] = {304, 305, 302, 306, 300, 301, 307, 309, 310,
                            303, 308, 315, 316, 317, 318, 319, 320};
// The icons of an ordinary map, in placing order; the list ends with 0.
const int kNormalMapTags[] = {306, 301, 302, 304, 318, 307, 310, 309, 319, 320, 316, 317, 315, 0};
// Hidden in review mode.
const int kExamineHiddenTags[] = {309, 310, 300, 306, 302, 308, 304};

// The values index the cursors array in initMenuItemByTags, so the order here and the order of the
// rectangles there must stay the same.
enum Place { kFirstRow, kSecondRow, kLeftColumn };

struct IconRow {
    int tag;
    const char* image;
    Place place;
};

// Picture and row of each icon. The order in this table does not matter, since the tag list
// decides who is placed first. A tag without a row gets no icon, except 315, which makeIcon builds
// from a prompt node. 300 and 308 have rows but are not in kNormalMapTags, so they appear only
// when another list names them.
const IconRow kIcons[] = {
    {306, "ui/icon/goal.png", kFirstRow},      {301, "ui/icon/activity.png", kFirstRow},
    {302, "ui/icon/daily.png", kFirstRow},     {304, "ui/icon/arena.png", kFirstRow},
    {318, "ui/icon/elitecopy.png", kFirstRow}, {307, "ui/icon/mall.png", kSecondRow},
    {310, "ui/icon/sevenday.png", kSecondRow}, {309, "ui/icon/firstCharge.png", kSecondRow},
    {319, "ui/icon/boss.png", kSecondRow},     {320, "ui/icon/moneyTree.png", kSecondRow},
    {316, "ui/icon/reward.png", kLeftColumn},  {317, "ui/icon/recharge.png", kLeftColumn},
    {300, "ui/icon/signin.png", kSecondRow},   {308, "ui/icon/muse.png", kFirstRow},
};

const IconRow* findIcon(int tag) {
    for (const IconRow& row : kIcons) {
        if (row.tag == tag) return &row;
    }
    return nullptr;
}

// The role's icon state of that element makes the icon only when it is 0; a
// shorter array than the element counts as no icon.
bool iconStateShows(int element) {
    const DynArray<signed char>& states = TOVRA::Role::shareRole()->m_arrRewardIconShow;
    return element < states.length() && states[element] == 0;
}

bool isExamine() {
    return CQDataGlobal::sharedData()->isExamine();
}

bool isLocked(int tag) {
    return !xpGuideManagement::sharedXpGuideManagement()->getMenuItemState(tag);
}

// These icons are made even while locked but kept invisible; other icons ignore the lock state.
bool hiddenWhileLocked(int tag) {
    return tag == 302 || tag == 304 || tag == 308 || tag == 318;
}

engine::Sprite* flipped(engine::Node* node) {
    engine::Sprite* sprite = dynamic_cast<engine::Sprite*>(node);
    if (sprite != nullptr) sprite->setFlipX(true);
    return sprite;
}

}  // namespace

CQFuncMenuLayer* CQFuncMenuLayer::create() {
    CQFuncMenuLayer* layer = new CQFuncMenuLayer();
    // A failed init deletes the object directly, because it has not been handed to the autorelease
    // pool yet.
    if (!layer->init()) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

CQFuncMenuLayer::~CQFuncMenuLayer() {
    // A picture that arrives after this layer is gone must not call it.
    if (m_bPictureRequested) qorNetResMgr::sharedResMgr()->cancleCallBack(this);
    if (m_pPathItem != nullptr) m_pPathItem->release();
    if (m_pTaskMark != nullptr) m_pTaskMark->release();
}

// The buttons made here all report to onMenuHandle, so they are told apart by tag alone, and the
// caller must set the tag.
engine::MenuItemSprite* CQFuncMenuLayer::makeButton(const char* normal, const char* selected,
                                                    const char* disabled) {
    return CQCommonClass::createMenuItemForButton(
        normal, selected, disabled, static_cast<const char*>(nullptr),
        engine::ObjectCallback(this, &CQFuncMenuLayer::onMenuHandle), false, 0);
}

bool CQFuncMenuLayer::init() {
    if (!qorUiTouchLayer::init()) return false;
    const engine::Size size = getContentSize();

    m_pPathItem = makeButton(kPathfindingImage, kPathfindingImage, kPathfindingImage);
    if (m_pPathItem != nullptr) {
        // The layer keeps its own reference besides the menu's, so the pointer stays valid
        // whatever the menu does; the destructor gives it back.
        m_pPathItem->retain();
        flipped(m_pPathItem->getNormalImage());
        flipped(m_pPathItem->getSelectedImage());
        m_pPathItem->setTag(kTagPathfinding);
        m_pPathItem->setAnchorPoint(engine::Point(1, 1));
        m_pPathItem->setPosition(size.width, size.height);
        m_pPathItem->setVisible(false);
        if (engine::Node* arrow = xpGuideManagement::sharedXpGuideManagement()->addPathGuideArrow()) {
            const engine::Size button = m_pPathItem->getContentSize();
            // The button hangs from the top right corner, so half its width to the left and its
            // full height down is the middle of its lower edge. A button 100 by 80 at (960, 640)
            // puts the arrow at (910, 560).
            arrow->setAnchorPoint(engine::Point(0, 0));
            arrow->setPosition(m_pPathItem->getPositionX() - button.width / 2,
                               m_pPathItem->getPositionY() - button.height);
            addChild(arrow, 100);
        }
    }

    // The common spot of the mail and attention buttons. It is kept because
    // resetMailExclamationPosition moves both away from it and needs the centre to start from
    // again.
    m_tMailSpot = engine::Point(size.width / 2, 96);
    m_pMailItem = makeButton(kMailImage, nullptr, nullptr);
    if (m_pMailItem != nullptr) {
        m_pMailItem->setTag(kTagMail);
        m_pMailItem->setAnchorPoint(engine::Point(0.5f, 0));
        m_pMailItem->setPosition(m_tMailSpot);
    }
    m_pExclamationItem = makeButton(kExclamationImage, nullptr, nullptr);
    if (m_pExclamationItem != nullptr) {
        m_pExclamationItem->setTag(kTagExclamation);
        m_pExclamationItem->setAnchorPoint(engine::Point(0.5f, 0));
        m_pExclamationItem->setPosition(m_tMailSpot);
        m_pExclamationItem->setVisible(false);
    }

    m_pMenu = engine::Menu::create();
    if (m_pMenu != nullptr) {
        if (m_pPathItem != nullptr) m_pMenu->addChild(m_pPathItem);
        if (m_pMailItem != nullptr) m_pMenu->addChild(m_pMailItem);
        if (m_pExclamationItem != nullptr) m_pMenu->addChild(m_pExclamationItem);
        m_pMenu->setAnchorPoint(engine::Point(0, 0));
        m_pMenu->setPosition(0, 0);
        addChild(m_pMenu);
    }

    m_pPathName = engine::TtfLabel::create("", qorUtil::getFontNameChinese(), 16);
    if (m_pPathName != nullptr) {
        m_pPathName->setColor(engine::Color3(255, 255, 0));
        m_pPathName->setVisible(false);
        addChild(m_pPathName);
    }

    const char* markPath = WUtil::GetAllFilePath(kTaskMarkFile);
    m_pTaskMark = markPath != nullptr ? TOVRA::AnimatePlayer::create(markPath) : nullptr;
    if (m_pTaskMark != nullptr) {
        m_pTaskMark->retain();
        m_pTaskMark->setPosition(40, 70);
        m_pTaskMark->setScale(0.5f);
        m_pTaskMark->setVisible(false);
        // As a child of the button the mark moves and hides with it, and z-order 1 draws it above
        // the button's picture.
        if (m_pPathItem != nullptr) m_pPathItem->addChild(m_pTaskMark, 1);
    }

    adjustPathNamePos();
    // Comes last because the icons need the menu to exist and are placed by the width of the
    // path-finding button.
    initMenuItem(3);
    return true;
}

void CQFuncMenuLayer::onEnter() {
    qorUiTouchLayer::onEnter();
    scheduleUpdate();
}

void CQFuncMenuLayer::onExit() {
    stopAllActions();
    unscheduleUpdate();
    // The picture request holds this layer: a closed layer takes no picture, and
    // one put on the stage again asks anew.
    if (m_bPictureRequested) {
        qorNetResMgr::sharedResMgr()->cancleCallBack(this);
        m_bPictureRequested = false;
        // Without this, setPathfindingImageID called again with the same id would return early and
        // the cancelled picture would never be requested again.
        m_nPathImageId = 0;
    }
    qorUiTouchLayer::onExit();
}

void CQFuncMenuLayer::update(float) {
    // While the copy type is not 0 the flag is left set, so the rebuild is postponed and happens
    // on the first update after it returns to 0.
    if (!s_bResetMenuItem || qorSharedData::sharedData()->m_nCopyType != 0) return;
    if (m_nMenuKind >= 0) initMenuItem(m_nMenuKind);
    s_bResetMenuItem = false;
}

void CQFuncMenuLayer::onMenuHandle(engine::Object* item) {
    if (m_tHandler) m_tHandler(item);
}

// The removal runs for every kind, so a kind other than 3 leaves just the fixed buttons. The kind
// is remembered for the rebuild in update.
void CQFuncMenuLayer::initMenuItem(int kind) {
    m_nMenuKind = kind;
    if (m_pMenu != nullptr) {
        // The inner loop repeats until the tag is no longer found, so several items with one tag
        // all go.
        for (int tag : kRemovedTags) {
            while (engine::Node* item = m_pMenu->getChildByTag(tag)) m_pMenu->removeChild(item, true);
        }
    }
    if (kind == 3) initMenuItemByTags(kNormalMapTags);
}

engine::MenuItem* CQFuncMenuLayer::makeIcon(int tag) {
    // Elements 0, 1 and 2 of the role's icon states belong to first charge, seven days and world
    // boss; any value but 0 suppresses the icon.
    if (tag == kTagFirstCharge && !iconStateShows(0)) return nullptr;
    if (tag == kTagSevenDay && !iconStateShows(1)) return nullptr;
    if (tag == kTagWorldBoss && !iconStateShows(2)) return nullptr;
    if (tag == kTagTipTo) {
        engine::Node* prompt = xpTipToTargetManagement::sharexpTipToTargetManagement()->getTargetTipToNode();
        if (prompt == nullptr) return nullptr;
        engine::MenuItem* item = engine::MenuItem::create();
        // The prompt may still hang on the item of an earlier build. The extra reference keeps it
        // alive between leaving the old parent and joining the new one, and passing false leaves
        // its running actions alone.
        prompt->retain();
        if (prompt->getParent() != nullptr) prompt->removeFromParentAndCleanup(false);
        prompt->setAnchorPoint(engine::Point(0, 0));
        prompt->setPosition(0, 0);
        item->addChild(prompt);
        prompt->release();
        // The item only carries the prompt and takes no touches of its own.
        item->setEnabled(false);
        item->setContentSize(prompt->getContentSize());
        return item;
    }
    const IconRow* row = findIcon(tag);
    return row != nullptr ? makeButton(row->image, row->image, nullptr) : nullptr;
}

void CQFuncMenuLayer::addBadge(engine::MenuItem* icon, int count) {
    engine::Node* badge = xpCommon::createItemMarkNumNode(count);
    if (badge == nullptr) return;
    const engine::Size size = icon->getContentSize();
    badge->setAnchorPoint(engine::Point(1, 1));
    badge->setPosition(size.width, size.height);
    icon->addChild(badge);
}

// Each row has a cursor, the box of the icon placed last in it, and the next icon is placed
// against that box. Tags skipped by makeIcon do not move the cursor, so they leave no gap.
void CQFuncMenuLayer::initMenuItemByTags(const int* tags) {
    if (m_pMenu == nullptr || tags == nullptr) return;
    const engine::Size size = getContentSize();
    const float pathWidth = m_pPathItem != nullptr ? m_pPathItem->getContentSize().width : 0;
    // Empty boxes that mark where each row begins. For a layer of 960 by 640 and a button 100
    // wide, the first row starts at x 880, y 550, and the second at x 880, y 472.
    engine::Rect cursors[3] = {
        engine::Rect(size.width - pathWidth + 20, size.height - 90, 0, 0),
        engine::Rect(size.width - pathWidth + 20, size.height - 168, 0, 0),
        engine::Rect(8, 510, 0, 0),
    };
    if (isExamine()) return;
    xpShareData* share = xpShareData::shareXpShareData();
    for (; *tags > 0; ++tags) {
        const int tag = *tags;
        engine::MenuItem* icon = makeIcon(tag);
        if (icon == nullptr) continue;
        // The prompt has a spot of its own and must branch off here: it has no row in kIcons, so
        // findIcon below would return null for it.
        if (tag == kTagTipTo) {
            icon->setAnchorPoint(engine::Point(0, 0));
            icon->setPosition(40, 120);
            icon->setTag(kTagTipTo);
            m_pMenu->addChild(icon);
            continue;
        }
        // Not null here, because makeIcon returns an icon for these tags only after finding their
        // row.
        const Place place = findIcon(tag)->place;
        engine::Rect& cursor = cursors[place];
        if (place == kLeftColumn) {
            icon->setAnchorPoint(engine::Point(0, 1));
            // The column grows downwards: the first top edge is at 510 - 8 = 502, and after an
            // icon 60 high the next is at 442 - 8 = 434.
            icon->setPosition(cursor.getMinX(), cursor.getMinY() - 8);
        } else {
            // The rows grow to the left: from a cursor at x 880 the first right edge is 872, and
            // after an icon 70 wide the next is 802 - 8 = 794.
            icon->setAnchorPoint(engine::Point(1, 0));
            icon->setPosition(cursor.getMinX() - 8, cursor.getMinY());
        }
        icon->setTag(tag);
        m_pMenu->addChild(icon);
        cursor = icon->boundingBox();

        switch (tag) {
            case kTagActivity:
                addBadge(icon, TOVRA::Role::shareRole()->m_nDailyTaskCount);
                break;
            case kTagDaily:
            case kTagGoal:
            case kTagSevenDay:
                addBadge(icon, share->getTargetTimes(tag));
                break;
            default:
                break;
        }
        if (tag == kTagDaily && KRoutineData::shareData()->getNotifyFlag()) setFuncNotifyFlag(tag, true);
        // These two marks are raised on every rebuild until setFuncNotifyFlag has once cleared
        // them in this layer.
        if ((tag == kTagFirstCharge && !m_bFirstChargeCleared) ||
            (tag == kTagSevenDay && !m_bSevenDayCleared)) {
            setFuncNotifyFlag(tag, true);
        }
        // Hidden after the cursor has moved, so a locked icon keeps its place and showing it later
        // with addFuncMenuItem shifts no other icon.
        if (hiddenWhileLocked(tag) && isLocked(tag)) icon->setVisible(false);
    }
}

void CQFuncMenuLayer::addFuncMenuItem(int tag) {
    engine::MenuItem* item = getFuncItemByTag(tag);
    if (item == nullptr || item->isVisible()) return;
    item->setVisible(true);
    if (tag == kTagPathfinding) {
        if (m_pPathName != nullptr) m_pPathName->setVisible(true);
        if (m_pTaskMark != nullptr) m_pTaskMark->setVisible(true);
    }
}

void CQFuncMenuLayer::setMenuItemVisible(int tag, bool visible) {
    if (engine::MenuItem* item = getFuncItemByTag(tag)) item->setVisible(visible);
}

engine::MenuItem* CQFuncMenuLayer::getFuncItemByTag(int tag) const {
    // The cast gives null for a child that is not a menu item, and callers treat that like a
    // missing tag.
    return m_pMenu != nullptr ? dynamic_cast<engine::MenuItem*>(m_pMenu->getChildByTag(tag)) : nullptr;
}

void CQFuncMenuLayer::setEnterItemVisibale(bool visible) {
    // Tags in the range that have no item at the moment are passed over by setMenuItemVisible.
    for (int tag = 300; tag <= 310; ++tag) setMenuItemVisible(tag, visible);
    setMenuItemVisible(kTagTipTo, visible);
}

void CQFuncMenuLayer::fixItemVisibleForExamine() {
    if (!isExamine()) return;
    for (int tag : kExamineHiddenTags) setMenuItemVisible(tag, false);
}

engine::Node* CQFuncMenuLayer::findNotifyMark(engine::Node* item) {
    if (item == nullptr) return nullptr;
    for (engine::Node* child : item->getChildren()) {
        // The mark is recognised by its z-order alone, so no other child of an icon may use
        // kNotifyMarkZ.
        if (child->getZOrder() == kNotifyMarkZ) return child;
    }
    return nullptr;
}

void CQFuncMenuLayer::setFuncNotifyFlag(int tag, bool on) {
    // Noted before the icon is looked up, so the clearing is remembered even when the icon does
    // not exist just now.
    if (!on && tag == kTagSevenDay) m_bSevenDayCleared = true;
    if (!on && tag == kTagFirstCharge) m_bFirstChargeCleared = true;
    engine::MenuItem* item = getFuncItemByTag(tag);
    if (item == nullptr) return;
    engine::Node* mark = findNotifyMark(item);
    if (!on) {
        if (mark != nullptr) item->removeChild(mark, true);
        return;
    }
    // Raising a mark that is already up keeps the one ring, so repeated calls do not stack
    // sprites.
    if (mark != nullptr) return;
    engine::Sprite* ring = engine::Sprite::create(kNotifyMarkImage);
    if (ring == nullptr) return;
    const engine::Size size = item->getContentSize();
    ring->setPosition(size.width / 2, size.height / 2);
    item->addChild(ring, kNotifyMarkZ);
    // One full turn every 2 seconds, until the mark is removed.
    ring->runAction(engine::RepeatForever::create(engine::RotateBy::create(2, 360)));
}

void CQFuncMenuLayer::showMailMenuItem() {
    if (m_pMailItem == nullptr || m_pMailItem->isVisible()) return;
    m_pMailItem->setVisible(true);
    resetMailExclamationPosition();
}

void CQFuncMenuLayer::hideMailMenuItem() {
    if (m_pMailItem != nullptr && m_pMailItem->isVisible()) m_pMailItem->setVisible(false);
}

void CQFuncMenuLayer::showExclamationItem() {
    if (m_pExclamationItem == nullptr || m_pExclamationItem->isVisible()) return;
    m_pExclamationItem->setVisible(true);
    resetMailExclamationPosition();
}

void CQFuncMenuLayer::hideExclamationItem() {
    if (m_pExclamationItem != nullptr && m_pExclamationItem->isVisible())
        m_pExclamationItem->setVisible(false);
}

// Both buttons go back to the centre first, so repeated calls do not push them further apart. With
// the centre at 480 and a mail button 60 wide, they end up at 445 and 515.
void CQFuncMenuLayer::resetMailExclamationPosition() {
    if (m_pMailItem == nullptr || m_pExclamationItem == nullptr) return;
    m_pMailItem->setPositionX(m_tMailSpot.x);
    m_pExclamationItem->setPositionX(m_tMailSpot.x);
    if (m_pMailItem->isVisible() && m_pExclamationItem->isVisible()) {
        const float half = m_pMailItem->getContentSize().width / 2;
        m_pMailItem->setPositionX(m_tMailSpot.x - half - 5);
        m_pExclamationItem->setPositionX(m_tMailSpot.x + half + 5);
    }
}

void CQFuncMenuLayer::setPathfindingName(const char* name) {
    if (m_pPathName != nullptr) m_pPathName->setString(name != nullptr ? name : "");
}

void CQFuncMenuLayer::setPathfindingImageID(int pictureId, int state) {
    // The state is handled before the picture check, since a task can change its state while its
    // picture stays the same.
    if (state != m_nPathState) {
        m_nPathState = state;
        updataPathFindTaskState();
    }
    if (pictureId == m_nPathImageId) return;
    qorNetResMgr* resources = qorNetResMgr::sharedResMgr();
    // A picture still on its way for the previous id must not arrive later and replace the new
    // one.
    resources->cancleCallBack(this);
    m_nPathImageId = pictureId;
    if (pictureId > 0) {
        m_bPictureRequested = true;
        resources->upDateRes_register(qorNetResMgr::getIconPathById(pictureId), this,
                                      rescallfunc_selector(&CQFuncMenuLayer::resDownloadFinish), 0, 0);
    } else if (pictureId == -2) {
        const char* full = WUtil::GetAllFilePath(kPathfindingImage);
        if (full != nullptr) resDownloadFinish(full, kPathfindingImage, 0);
        adjustPathNamePos();
        // Has to follow resDownloadFinish, which may show the mark again through
        // updataPathFindTaskState. Ids that are neither above 0 nor -2 leave the picture as it is.
        if (m_pTaskMark != nullptr) m_pTaskMark->setVisible(false);
    }
}

void CQFuncMenuLayer::resDownloadFinish(const char* fullPath, const char* path, int userData) {
    (void)path;
    (void)userData;
    if (m_pPathItem == nullptr || fullPath == nullptr) return;
    // Both sprites are made before either is installed, so the button never ends up with one new
    // and one old picture.
    engine::Sprite* normal = engine::Sprite::create(fullPath);
    qorSpeSprite* selected = qorSpeSprite::create(fullPath);
    if (normal == nullptr || selected == nullptr) return;  // not a picture: the old one stays
    normal->setFlipX(true);
    normal->setAnchorPoint(engine::Point(0, 0));
    // The pressed look is the same picture, drawn with the light shader and a tenth larger.
    selected->setShaderType(qorSpeShader::kLightShader);
    selected->setFlipX(true);
    selected->setScale(1.1f);
    m_pPathItem->setNormalImage(normal);
    m_pPathItem->setSelectedImage(selected);
    adjustPathNamePos();
    CQCommonClass::addjustMenuItem(m_pPathItem);
    updataPathFindTaskState();
}

void CQFuncMenuLayer::updataPathFindTaskState() {
    // Any other state leaves the mark as it stands.
    if (m_nPathState != 2 && m_nPathState != 3) return;
    const int index = TOVRA::Npc::getWenHaoIndexByTaskState(m_nPathState);
    if (index < 0 || m_pTaskMark == nullptr) return;
    m_pTaskMark->setVisible(true);
    m_pTaskMark->setLoop(1);
    m_pTaskMark->setAnimateIndex(index);
}

void CQFuncMenuLayer::adjustPathNamePos() {
    if (m_pPathItem == nullptr || m_pPathName == nullptr) return;
    // Worked out from the current box, so it has to run again whenever the picture changes the
    // button's size. A lower edge at 560 puts the name at y 575.
    const engine::Rect box = m_pPathItem->boundingBox();
    m_pPathName->setPosition(box.getMidX(), box.getMinY() + 15);
}

void CQFuncMenuLayer::setAllMenuItemVisible(bool visible) {
    for (engine::Node* child : getChildren()) child->setVisible(visible);
    if (m_pMenu == nullptr) return;
    if (!visible) {
        // Visibility is packed into the sign of the tag: a shown 301 is saved as 301, a hidden 302
        // as -302. This needs tags above 0. The list is rebuilt on each hide and describes the
        // menu just before that call.
        m_vSavedVisible.clear();
        for (engine::Node* item : m_pMenu->getChildren()) {
            m_vSavedVisible.push_back(item->isVisible() ? item->getTag() : -item->getTag());
            item->setVisible(false);
        }
        return;
    }
    for (engine::Node* item : m_pMenu->getChildren()) {
        // The attention button is not restored here; showExclamationItem makes it visible again.
        if (item == m_pExclamationItem) continue;
        // An item whose tag is not in the list, such as one added since the hide, is shown.
        bool shown = true;
        for (int saved : m_vSavedVisible) {
            if (std::abs(saved) == item->getTag()) {
                shown = saved > 0;
                break;
            }
        }
        item->setVisible(shown);
    }
}

void CQFuncMenuLayer::updateTouchHandler() {
    if (m_pMenu == nullptr) return;
    // Switched off first so that switching on is a real change even when touch was already
    // enabled.
    m_pMenu->setTouchEnabled(false);
    m_pMenu->setTouchEnabled(true);
}
