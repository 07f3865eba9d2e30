/*
 * Runs the screen for one chapter of copies, as a map of icons or as a paged grid of elite cards.
 * A chapter reply handed to the screen is stored as bytes, parsed into a record in the shared data
 * and laid out from that record, after the previous layout has been taken down. Copy buttons live
 * in a virtual menu that the screen retains and feeds with touches itself; a tap makes the node
 * current and opens the select dialog. While the screen is on stage it also takes type 108
 * messages, which may arrive before or after the widgets they fill, so widget pointers are
 * null-checked before use. The static request functions need no screen and can be called from
 * anywhere.
 */
#include "ui/copy/xpCopyEntrance.h"

#include <algorithm>
#include <string>

#include "ByteArrayInputStream.h"
#include "CopyRecords.h"
#include "DataInputStream.h"
#include "engine/actions/MoveTo.h"
#include "engine/base/Array.h"
#include "engine/base/Clamp.h"
#include "engine/label/BitmapFontLabel.h"
#include "engine/label/TtfLabel.h"
#include "engine/menu/Menu.h"
#include "engine/menu/MenuItemSprite.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "engine/sprite/Sprite.h"
#include "engine/touch/TouchDispatcher.h"
#include "gameunit/Role.h"
#include "net/socket/qorNetConnect.h"
#include "qor/base/NotifyManager.h"
#include "qor/base/qorGameMgr.h"
#include "qor/base/qorSharedData.h"
#include "qor/base/qorSysGameLayer.h"
#include "qor/base/qorUtil.h"
#include "scene/qorRolePosOpr.h"
#include "ui/base/CQCommonClass.h"
#include "ui/base/qorServerText.h"
#include "ui/base/qorUiScrollLayer.h"
#include "ui/base/xpDialogBox.h"
#include "ui/base/xpUiVirtualMenu.h"
#include "ui/copy/xpCopyEntranceChapterDesc.h"
#include "ui/copy/xpCopyEntranceCopyDesc.h"
#include "ui/copy/xpCopyEntranceCopyDescNode.h"
#include "ui/copy/xpCopyEntranceEliteBuy.h"
#include "ui/copy/xpCopyEntranceHang.h"
#include "ui/copy/xpCopyEntranceSelect.h"
#include "ui/copy/xpCopyEntranceShareData.h"
#include "ui/guide/xpGuideManagement.h"
#include "ui/klib/KTOVRA.h"

namespace {

// The layer that is hidden while this screen is on stage; onEnter and onExit must use the same
// name or it would stay hidden.
const char* const kMainScreen = "CQMainSceneLayer";
const char* const kCloseImage = "ui/n_gongyong/n_jiemian07.png";
const char* const kBackgroundImage = "ui/copyentrance/x_fuben01.png";
const char* const kTitlePlateImage = "ui/copyentrance/x_fuben07.png";
const char* const kEliteBackdropImage = "ui/jineng/n_jineng2.png";
const char* const kElitePanelImage = "ui/n_gongyong/n_jiemian01.png";
const char* const kTitleFont = "ui/n_fnt_font/xinxi3.fnt";
const char* const kButtonFont = "ui/n_fnt_font/anniu1.fnt";
const char* const kDotImage = "ui/n_gongyong/n_jiemian21.png";
const char* const kDotHighlightImage = "ui/n_gongyong/n_jiemian22.png";
const char* const kTriesBannerImage = "ui/copyentrance/jyfuben3.png";
const char* const kBuyImage = "ui/n_gongyong/n_jiemian23.png";

const engine::Color3 kChapterNameColour(255, 217, 64);
const engine::Color3 kEliteTextColour(255, 153, 0);
const engine::Color3 kTriesCaptionColour(251, 203, 120);
const engine::Color3 kTriesColour(2, 242, 2);

// The elite grid: pages of 880 x 430 in a clip of that size, cards of 164 x 184.
const engine::Size kPageSize(880, 430);
const engine::Size kEliteCardSize(164, 184);
// With the step of 214 the four columns start at x 50, 264, 478 and 692, and the last card ends at
// 692 + 164 = 856, inside the 880 page. The lower row spans y 40 to 224 and the upper one 230 to
// 414, inside the height of 430.
constexpr float kCardLeft = 50;
constexpr float kCardStep = 214;
constexpr float kTopRowY = 230;
constexpr float kBottomRowY = 40;
constexpr float kDotGap = 12;

// Null when the label can't be created, so callers test the result before they place it.
engine::TtfLabel* label(const std::string& text, float size, const engine::Color3& colour) {
    engine::TtfLabel* made = engine::TtfLabel::create(text.c_str(), qorUtil::getFontNameChinese(), size);
    if (made != nullptr) made->setColor(colour);
    return made;
}

// The flag is set before the request is handed over, so the connection sees whether this one is
// checked for an overdue reply.
void sendRequest(AbstractData* request, bool waits) {
    request->setIsCheckReturnOverTime(waits);
    qorNetConnect::sharedNetConnect()->sendRequest(request);
}

}  // namespace

// Shared by all screens of this class, so a screen must check that the node's sender is itself
// before it clears the selection.
xpCopyEntranceCopyDescNode* xpCopyEntrance::m_lpCurSelectCopyDescNode = nullptr;

// The two steps of construction are kept apart: a screen whose init fails has no virtual menu yet
// and is deleted directly, as it is not in the autorelease pool at that point.
xpCopyEntrance* xpCopyEntrance::create() {
    xpCopyEntrance* screen = new xpCopyEntrance();
    if (!screen->init()) {
        delete screen;
        return nullptr;
    }
    screen->setTouchEnabled(true, false);
    screen->initComponent();
    screen->autorelease();
    return screen;
}

xpCopyEntrance::~xpCopyEntrance() {
    // Another screen may have put its own node here since; that selection is left alone.
    if (m_lpCurSelectCopyDescNode != nullptr && m_lpCurSelectCopyDescNode->getSender() == this) {
        setCurSelectCopyDescNode(nullptr);
    }
    // Null when init failed and initComponent did not run.
    if (m_pVirtualMenu != nullptr) m_pVirtualMenu->release();
}

bool xpCopyEntrance::initComponent() {
    m_pVirtualMenu = xpUiVirtualMenu::create();
    // The menu is not added as a child, so this reference is what keeps it for the screen's
    // lifetime; the destructor gives it back.
    m_pVirtualMenu->retain();
    m_pVirtualMenu->setVirtualMenuTag(xpUiVirtualMenu::kModeTab);
    const engine::Size win = qorUtil::getWinSize();
    // Puts the screen's origin at the window centre. The layouts below count on it: the background
    // and the elite holder go to (0, 0), and the close button of a normal chapter is offset by
    // half the window.
    setPosition(win.width / 2, win.height / 2);
    return true;
}

void xpCopyEntrance::setCurSelectCopyDescNode(xpCopyEntranceCopyDescNode* node) {
    if (node == m_lpCurSelectCopyDescNode) return;
    // The new node is retained before the old one is released, so it survives even if that release
    // takes down something that held it. Null clears the selection.
    if (node != nullptr) node->retain();
    if (m_lpCurSelectCopyDescNode != nullptr) m_lpCurSelectCopyDescNode->release();
    m_lpCurSelectCopyDescNode = node;
}

xpCopyEntranceChapterDesc* xpCopyEntrance::getChapter() const {
    engine::Array* chapters = xpCopyEntranceShareData::sharedxpCopyEntranceShareData()->getInstanceArr();
    // The array is shared, so it may hold a chapter that another screen loaded. Testing this
    // screen's own bytes first gives null until this screen has been handed a chapter.
    if (m_aChapterBytes.length() <= 0 || chapters->count() == 0) return nullptr;
    return dynamic_cast<xpCopyEntranceChapterDesc*>(chapters->lastObject());
}

// ---- stage --------------------------------------------------------------------------------

void xpCopyEntrance::onEnter() {
    qorUiTouchLayer::onEnter();
    qorNetConnect::sharedNetConnect()->registerHandleSegment(
        handlesegment_selector(&xpCopyEntrance::handleSegmentFunc), this, kMainType, 0);
    scheduleUpdate();
    qorGameMgr::sharedGameMgr()->setLayerVisable(kMainScreen, false);
}

// Undoes onEnter, with the base class last, so the handler and the update are gone before the base
// leaves the stage.
void xpCopyEntrance::onExit() {
    unscheduleUpdate();
    qorNetConnect::sharedNetConnect()->unRegisterHandleSegment(this);
    qorGameMgr::sharedGameMgr()->setLayerVisable(kMainScreen, true);
    // The box is a singleton that sits on the shared root layer and not under this screen, so it
    // would stay visible after the screen has gone. The flag is set just when this screen attached
    // it; a box shown by others is left in place.
    if (m_bShowedDialogBox) {
        m_bShowedDialogBox = false;
        xpDialogBox::sharDialogBox()->removeFromParentAndCleanup(true);
    }
    qorUiTouchLayer::onExit();
}

void xpCopyEntrance::update(float /*dt*/) {
    // The label exists for an elite chapter alone; clearChapter sets the pointer back to null, so
    // a normal chapter does no work here.
    if (m_pStaminaLabel == nullptr) return;
    const TOVRA::Role* role = TOVRA::Role::shareRole();
    // Rebuilt on each update from the role, so with 35 of 100 stamina the text ends in "35/100".
    const std::string text = qorUtil::atu_rtStr("当前体力:") + std::to_string(role->m_nFatigue) + "/" +
                             std::to_string(role->m_nMaxFatigue);
    m_pStaminaLabel->setString(text.c_str());
}

// ---- touches ------------------------------------------------------------------------------

void xpCopyEntrance::registerWithTouchDispatcher() {
    engine::Director::getInstance()->getTouchDispatcher()->addTargetedHandler(this, kTouchPriority, true);
}

bool xpCopyEntrance::touchBegan(engine::Touch* touch) {
    // Press and release are passed on with the same touch, so both see the same point and a button
    // can fire without waiting for the finger to lift.
    m_pVirtualMenu->touchBegan(touch);
    m_pVirtualMenu->touchEnded(touch);
    return true;
}

void xpCopyEntrance::touchMoved(engine::Touch* /*touch*/) {}

void xpCopyEntrance::touchEnded(engine::Touch* /*touch*/) {}

void xpCopyEntrance::touchCancelled(engine::Touch* /*touch*/) {}

// ---- server messages -----------------------------------------------------------------------

bool xpCopyEntrance::handleSegmentFunc(AbstractData* message) {
    // Sub types are numbered within a main type, so a message of another type must be turned away
    // before the switch reads its sub type.
    if (message == nullptr || message->getMainType() != kMainType) return false;
    switch (message->getSubType()) {
        case 1:
            gINSTANCE_OperateResult(message);
            return true;
        case 5:
            // The state of one copy; the chapter is drawn anew only by a new chapter reply.
            return true;
        case 11:
            // The sweep dialog is looked up when the result arrives. If it has been closed by
            // then, the result is dropped but still counts as handled.
            if (auto* hang = dynamic_cast<xpCopyEntranceHang*>(getChildByTag(kHangTag))) {
                hang->gINSTANCE_ResponseWipeOut(message);
            }
            return true;
        case 12:
            gINSTANCE_SendInstanceDayCount(message);
            return true;
        // A chapter reply (sub type 14) ends up here too: it is not laid out by this handler but
        // through a direct call to gINSTANCE_SendChapterCopies.
        default:
            return false;
    }
}

void xpCopyEntrance::gINSTANCE_OperateResult(AbstractData* message) {
    if (auto* result = dynamic_cast<INSTANCE_OperateResult*>(message)) {
        NotifyManager::shareNotifyManager()->SendNotifyMsg(result->getMsg(), 1);
    }
}

void xpCopyEntrance::gINSTANCE_SendInstanceDayCount(AbstractData* message) {
    auto* count = dynamic_cast<INSTANCE_SendInstanceDayCount*>(message);
    if (count == nullptr) return;
    // Kept as a copy, because the count may come before an elite chapter has built its label. It
    // also survives clearChapter, so the next elite layout can show it at once.
    m_tDayCount = *count;
    m_bHasDayCount = true;
    showRemainingTries();
}

// Called from both sides, when a count arrives and when the label is built; whichever comes second
// fills in the text.
void xpCopyEntrance::showRemainingTries() {
    if (m_pRemainLabel != nullptr && m_bHasDayCount) {
        m_pRemainLabel->setString(std::to_string(m_tDayCount.getCurCount()).c_str());
    }
}

void xpCopyEntrance::gINSTANCE_SendChapterCopies(AbstractData* message) {
    auto* reply = dynamic_cast<INSTANCE_SendChapterCopies*>(message);
    if (reply == nullptr) return;
    m_aChapterBytes = reply->getDataBytes();
    // A reply without data becomes an empty array, which getChapter can measure and which makes it
    // answer null.
    if (m_aChapterBytes.isNull()) m_aChapterBytes = DynArray<signed char>(0);
    // The old nodes were built from the old records, so they are taken down before those records
    // leave the shared array.
    clearChapter();

    xpCopyEntranceShareData* shared = xpCopyEntranceShareData::sharedxpCopyEntranceShareData();
    shared->removeArrObj();
    xpCopyEntranceChapterDesc* chapter = xpCopyEntranceChapterDesc::create();
    {
        DynArray<signed char> bytes(m_aChapterBytes);
        // The block ends the streams before the layout starts. The data stream reads through a
        // pointer to the byte stream, so it is declared second and closed first.
        ByteArrayInputStream source(bytes);
        DataInputStream in(&source, false);
        chapter->load(&in);
        in.close();
        source.close();
    }
    // Added after loading, so whoever reads the shared array finds a filled record.
    shared->addObj(chapter);

    // The return also keeps an elite chapter from starting the tutorial below.
    if (chapter->bElite()) {
        initEliteChapter(chapter);
        return;
    }
    initChapter(chapter);
    xpGuideManagement* guide = xpGuideManagement::sharedXpGuideManagement();
    if (!guide->isCloseGuide() && guide->getCopyChapterGuideState() == 1) {
        // Moved on from 1 before the guide begins, so a later chapter reply finds 2 and does not
        // start it again.
        guide->setCopyChapterGuideState(2);
        guide->guideBegin(kChapterGuide);
    }
}

void xpCopyEntrance::clearChapter() {
    removeAllChildrenWithCleanup(true);
    // The virtual menu is not among the children removed above, so its items must be dropped
    // separately; otherwise buttons of the old chapter would still receive touches.
    m_pVirtualMenu->removeAllItem(false);
    if (m_lpCurSelectCopyDescNode != nullptr && m_lpCurSelectCopyDescNode->getSender() == this) {
        setCurSelectCopyDescNode(nullptr);
    }
    if (m_bShowedDialogBox) {
        m_bShowedDialogBox = false;
        xpDialogBox::sharDialogBox()->removeFromParentAndCleanup(true);
    }
    // These pointers are not retained and led into the tree just removed. Null is what tells
    // update, showRemainingTries and onChangePage that there is nothing to change.
    m_pPageScroll = nullptr;
    m_pElitePanel = nullptr;
    m_pRemainLabel = m_pCostLabel = m_pStaminaLabel = nullptr;
    m_pBuyButton = nullptr;
    m_pChapterBg = nullptr;
    m_pCloseButton = nullptr;
}

// ---- layouts --------------------------------------------------------------------------------

void xpCopyEntrance::initChapter(xpCopyEntranceChapterDesc* chapter) {
    m_pChapterBg = engine::Sprite::create(kBackgroundImage);
    // An empty sprite stands in when the image is missing, so the title and the copies still have
    // a parent; its area is then that of an empty sprite.
    if (m_pChapterBg == nullptr) m_pChapterBg = engine::Sprite::create();
    m_pChapterBg->setPosition(0, 0);
    addChild(m_pChapterBg);
    const engine::Size area = m_pChapterBg->getContentSize();
    if (engine::Sprite* plate = KTOVRA::placeSprite(m_pChapterBg, kTitlePlateImage, engine::Point(0.5f, 1),
                                       engine::Point(area.width / 2, area.height - 16))) {
        if (engine::TtfLabel* name = label(qorServerText::cutName(chapter->getChapterName()), 24, kChapterNameColour)) {
            name->setPosition(plate->getContentSize().width / 2, plate->getContentSize().height / 2);
            plate->addChild(name);
        }
    }
    engine::Array* copies = chapter->getCopyDescArr();
    for (unsigned int i = 0; i < copies->count(); ++i) {
        auto* copy = static_cast<xpCopyEntranceCopyDesc*>(copies->objectAtIndex(i));
        // A copy whose node can't be made is skipped and the rest still appear.
        if (xpCopyEntranceCopyDescNode* node =
                xpCopyEntranceCopyDescNode::create(m_pChapterBg, m_pVirtualMenu, this, copy)) {
            m_pChapterBg->addChild(node, kCopyNodeZ);
        }
    }
    m_pCloseButton = CQCommonClass::createMenuItemForButton(kCloseImage, kCloseImage, kCloseImage, nullptr, nullptr,
                                                            engine::ObjectCallback(this, &xpCopyEntrance::onClose),
                                                            false, 0, 1);
    if (m_pCloseButton != nullptr) {
        KTOVRA::setMenuItemSpriteSizeScale(m_pCloseButton, 1.5f);
        const engine::Size win = qorUtil::getWinSize();
        // Read after the scaling call, so the position uses the size the button has now.
        const engine::Size size = m_pCloseButton->getContentSize();
        // Measured from the window centre: in a 960 x 640 window a 60 x 60 button goes to (420,
        // 260), one button size in from the right and top edges.
        m_pCloseButton->setPosition(win.width / 2 - size.width, win.height / 2 - size.height);
        engine::Menu* menu = engine::Menu::create(m_pCloseButton);
        menu->setPosition(0, 0);
        addChild(menu);
    }
}

void xpCopyEntrance::initEliteChapter(xpCopyEntranceChapterDesc* chapter) {
    engine::Node* holder = engine::Node::create();
    // Together with the content size set further down, this centres the panel on the screen's
    // origin. Children of the holder are placed from its lower left corner.
    holder->setAnchorPoint(engine::Point(0.5f, 0.5f));
    holder->setPosition(0, 0);
    addChild(holder);
    KTOVRA::placeSprite(holder, kEliteBackdropImage, engine::Point(0, 0), engine::Point(0, 0));
    m_pElitePanel = KTOVRA::placeSprite(holder, kElitePanelImage, engine::Point(0, 0), engine::Point(-3, -2));
    if (m_pElitePanel == nullptr) {
        // Keeps the layout going without the image: everything below needs a panel to hang on.
        m_pElitePanel = engine::Sprite::create();
        holder->addChild(m_pElitePanel);
    }
    engine::Sprite* panel = m_pElitePanel;
    const engine::Size area = panel->getContentSize();
    holder->setContentSize(area);
    // The panel's middle is open: the map under the screen is darkened, not shown through it.
    const engine::Size win = qorUtil::getWinSize();
    if (engine::ColorLayer* shade = engine::ColorLayer::create(engine::Color4(1, 1, 1, 192), win.width, win.height)) {
        // Shifts the shade from the holder's corner to the window's: with a panel 900 wide in a
        // window 960 wide, x is -30, which leaves 30 on either side. Its z of -1 puts it behind
        // the backdrop and the panel.
        shade->setPosition((area.width - win.width) / 2, (area.height - win.height) / 2);
        holder->addChild(shade, -1);
    }

    if (engine::BitmapFontLabel* title = engine::BitmapFontLabel::create(qorUtil::atu_rtBuf("精英副本"), kTitleFont)) {
        title->setAnchorPoint(engine::Point(0.5f, 1));
        title->setPosition(area.width / 2, area.height - 45 - 10);
        panel->addChild(title);
    }
    m_pCloseButton = CQCommonClass::createMenuItemForButton(kCloseImage, kCloseImage, kCloseImage, nullptr, nullptr,
                                                            engine::ObjectCallback(this, &xpCopyEntrance::onClose),
                                                            false, 0, 1);
    if (m_pCloseButton != nullptr) {
        m_pCloseButton->setAnchorPoint(engine::Point(0, 0));
        m_pCloseButton->setPosition(0, 0);
        const engine::Size size = m_pCloseButton->getContentSize();
        qorUtil::setMenuItemClickSize(m_pCloseButton, engine::Size(size.width * 2, size.height));
        // The size is read again because the click area has just been changed, and the menu is
        // placed by the new one.
        const engine::Size widened = m_pCloseButton->getContentSize();
        engine::Menu* menu = engine::Menu::create(m_pCloseButton);
        // Three quarters of the widened button plus 12 are kept left of the panel's right edge.
        // With a widened width of 120 the menu starts 102 before that edge, so the click area
        // reaches 18 past it.
        menu->setPosition(area.width - widened.width + widened.width / 4 - 12, area.height - widened.height - 20);
        panel->addChild(menu);
    }
    // Fixed text: update refreshes the stamina label but not this one.
    if ((m_pCostLabel = label(qorUtil::atu_rtStr("单次体力: 10"), 20, kEliteTextColour)) != nullptr) {
        m_pCostLabel->setPosition(100, 525);
        panel->addChild(m_pCostLabel);
    }
    // The number is missing here; the next update replaces the whole text.
    if ((m_pStaminaLabel = label(qorUtil::atu_rtStr("当前体力: "), 20, kEliteTextColour)) != nullptr) {
        m_pStaminaLabel->setPosition(780, 525);
        panel->addChild(m_pStaminaLabel);
    }

    // The pages of eight cards.
    m_pPageScroll = qorUiScrollLayer::create();
    m_pPageScroll->setTouchEnabled(true, false);
    m_pPageScroll->setAnchorPoint(engine::Point(0, 0));
    m_pPageScroll->setPosition(10, 120);
    m_pPageScroll->setClipPosition(engine::Point(0, 0));
    m_pPageScroll->setClipContentSize(kPageSize);
    engine::Array* copies = chapter->getCopyDescArr();
    const int count = static_cast<int>(copies->count());
    // Rounds up: 8 copies give 1 page, 9 give 2. An empty chapter still gets one page, so there is
    // a page to show and a dot for it.
    const int pages = std::max(1, (count + kCopiesPerPage - 1) / kCopiesPerPage);
    for (int p = 0; p < pages; ++p) {
        engine::Layer* page = engine::Layer::create();
        page->setContentSize(kPageSize);
        page->setTag(p);
        // Pages lie side by side, page 2 at x 1760.
        page->setPosition(kPageSize.width * p, 0);
        m_pPageScroll->addChild(page);
        // The second test cuts the last page short: with 9 copies, page 1 stops after k = 0.
        for (int k = 0; k < kCopiesPerPage && p * kCopiesPerPage + k < count; ++k) {
            auto* copy = static_cast<xpCopyEntranceCopyDesc*>(copies->objectAtIndex(
                static_cast<unsigned int>(p * kCopiesPerPage + k)));
            xpCopyEntranceCopyDescNode* node = xpCopyEntranceCopyDescNode::createElite(m_pVirtualMenu, this, copy);
            // Positions come from k, so a card that can't be made leaves a gap and does not shift
            // the others.
            if (node == nullptr) continue;
            node->setContentSize(kEliteCardSize);
            node->setAnchorPoint(engine::Point(0, 0));
            // Four cards to a row, the upper row first: k = 5 is column 1 of the lower row, at
            // (264, 40).
            node->setPosition(kCardLeft + kCardStep * (k % 4), k < 4 ? kTopRowY : kBottomRowY);
            page->addChild(node, kCopyNodeZ);
        }
    }
    m_pPageScroll->setScrollType(1);
    m_pPageScroll->autoCalContentSize();
    // Gives onChangePage the page the scroll has settled on; that number is matched with the tags
    // of the dots built below.
    m_pPageScroll->setMagnetOperate(this, &xpCopyEntrance::onChangePage, true);
    panel->addChild(m_pPageScroll);

    // One dot per page, the highlight on the first.
    engine::Sprite* dots = engine::Sprite::create();
    dots->setTag(kPageDotsTag);
    dots->setAnchorPoint(engine::Point(0.5f, 0));
    dots->setPosition(area.width / 2, 25);
    panel->addChild(dots);
    // Outlives the loop, since the width of the row and the place of the highlight are worked out
    // from it.
    engine::Size dotSize;
    for (int p = 0; p < pages; ++p) {
        engine::Sprite* dot = engine::Sprite::create(kDotImage);
        if (dot == nullptr) break;
        dotSize = dot->getContentSize();
        dot->setAnchorPoint(engine::Point(0, 0));
        dot->setPosition((dotSize.width + kDotGap) * p, 0);
        // The tag is the page number, which is how onChangePage finds the dot. The highlight's tag
        // of 1000 in the same parent must stay above any page number.
        dot->setTag(p);
        dots->addChild(dot);
    }
    // Gaps count only between dots: three dots 20 wide make 60 + 24 = 84. With the anchor at the
    // middle, the row stays centred for any number of pages.
    dots->setContentSize(engine::Size(pages * dotSize.width + (pages - 1) * kDotGap, dotSize.height));
    if (engine::Sprite* highlight = KTOVRA::placeSprite(dots, kDotHighlightImage, engine::Point(0.5f, 0.5f),
                                           engine::Point(dotSize.width / 2, dotSize.height / 2))) {
        highlight->setTag(kDotHighlightTag);
    }

    // The tries of the day and the buy button.
    if (engine::Sprite* banner =
            KTOVRA::placeSprite(panel, kTriesBannerImage, engine::Point(0.5f, 0), engine::Point(area.width / 2, 67))) {
        const engine::Size bannerSize = banner->getContentSize();
        if (engine::TtfLabel* caption = label(qorUtil::atu_rtStr("剩余挑战次数"), 20, kTriesCaptionColour)) {
            // Anchored at its right end, so the caption grows to the left and ends 10 before the
            // banner whatever its length.
            caption->setAnchorPoint(engine::Point(1, 0.5f));
            caption->setPosition(-10, bannerSize.height / 2);
            banner->addChild(caption);
        }
        if ((m_pRemainLabel = label("", 20, kTriesColour)) != nullptr) {
            m_pRemainLabel->setPosition(bannerSize.width / 2, bannerSize.height / 2);
            banner->addChild(m_pRemainLabel);
            // Fills the label at once if the day count came before this layout; otherwise it stays
            // empty until the count arrives.
            showRemainingTries();
        }
        m_pBuyButton = CQCommonClass::createMenuItemForButton(
            kBuyImage, kBuyImage, kBuyImage, qorUtil::atu_rtBuf("购买"), kButtonFont,
            engine::ObjectCallback(this, &xpCopyEntrance::onClickBuy), false, 0, 1);
        if (m_pBuyButton != nullptr) {
            m_pBuyButton->setAnchorPoint(engine::Point(0, 0.5f));
            m_pBuyButton->setPosition(0, 0);
            engine::Menu* menu = engine::Menu::create(m_pBuyButton);
            // The button's anchor is its left middle, so it starts 8 to the right of the banner at
            // half its height.
            menu->setPosition(bannerSize.width + 8, bannerSize.height / 2);
            banner->addChild(menu);
        }
    }
}

// ---- buttons --------------------------------------------------------------------------------

void xpCopyEntrance::onClose(engine::Object* /*sender*/) {
    qorGameMgr::sharedGameMgr()->popLayer(kName, true);
}

void xpCopyEntrance::openSelect(xpCopyEntranceCopyDescNode* node) {
    if (xpCopyEntranceSelect* dialog = xpCopyEntranceSelect::create(node)) addChild(dialog);
}

void xpCopyEntrance::onClickDownCopyItem(engine::Object* sender) {
    xpCopyEntranceCopyDescNode* node = xpCopyEntranceCopyDescNode::nodeOfButton(sender);
    if (node == nullptr) return;
    // Runs before the selection changes, as the mark to clear belongs to the old node. Tapping the
    // current copy again clears its mark and sets it anew below.
    if (m_lpCurSelectCopyDescNode != nullptr) m_lpCurSelectCopyDescNode->setUnselect();
    setCurSelectCopyDescNode(node);
    node->setSelect();
    openSelect(node);
    xpGuideManagement* guide = xpGuideManagement::sharedXpGuideManagement();
    // Comes last, so the tutorial steps on with the dialog already added.
    if (!guide->isCloseGuide() && guide->isGuideing()) guide->guideStepNext();
}

// Differs from the normal handler in that no selection mark is switched and the tutorial is not
// moved on; the node still becomes the current one.
void xpCopyEntrance::onClickDownCopyItemElite(engine::Object* sender) {
    xpCopyEntranceCopyDescNode* node = xpCopyEntranceCopyDescNode::nodeOfButton(sender);
    if (node == nullptr) return;
    setCurSelectCopyDescNode(node);
    openSelect(node);
}

void xpCopyEntrance::onChangePage(int page) {
    // A page of -1 stands for no page, and without an elite panel there are no dots.
    if (page == -1 || m_pElitePanel == nullptr) return;
    engine::Node* dots = m_pElitePanel->getChildByTag(kPageDotsTag);
    if (dots == nullptr) return;
    engine::Node* dot = dots->getChildByTag(page);
    engine::Node* highlight = dots->getChildByTag(kDotHighlightTag);
    if (dot == nullptr || highlight == nullptr) return;
    const engine::Size size = dot->getContentSize();
    // Dots are anchored at their lower left corner and the highlight at its middle, so half a dot
    // is added. For page 2 with dots 20 wide the target x is 64 + 10 = 74.
    highlight->runAction(engine::MoveTo::create(
        0.2f, engine::Point(dot->getPosition().x + size.width / 2, dot->getPosition().y + size.height / 2)));
}

void xpCopyEntrance::onClickBuy(engine::Object* /*sender*/) {
    // Before the first day count the stored value is 0, so the dialog then opens with a limit of
    // 0; a negative count is raised to 0 as well.
    const int limit = std::max(0, static_cast<int>(m_tDayCount.getCanBuyCount()));
    xpCopyEntranceEliteBuy* dialog = xpCopyEntranceEliteBuy::create();
    if (dialog == nullptr) return;
    dialog->initCommon(engine::ObjectCallback(this, &xpCopyEntrance::onClickBuyEliteInLayer),
                       qorUtil::atu_rtStr("购买挑战次数"), kTryPrice, limit);
    addChild(dialog);
}

void xpCopyEntrance::onClickBuyEliteInLayer(engine::Object* sender) {
    auto* button = dynamic_cast<engine::Node*>(sender);
    if (button == nullptr) return;
    // The dialog passes the chosen count as the tag of the button that was pressed, so that tag
    // must hold nothing else.
    rINSTANCE_BuyInstanceNum(button->getTag());
}

void xpCopyEntrance::showOpenCondition(const std::string& text) {
    xpDialogBox* box = xpDialogBox::sharDialogBox();
    // A box that is already on show just gets the new text. The flag is left as it was, so this
    // screen does not later remove a box it did not attach.
    if (box->getParent() == nullptr) {
        qorSysGameLayer* root = qorGameMgr::sharedGameMgr()->getSharedLayer();
        if (root == nullptr) return;
        root->addChild(box);
        m_bShowedDialogBox = true;
    }
    box->initData(text, engine::Size(400, 150));
}

// ---- requests -------------------------------------------------------------------------------

void xpCopyEntrance::rINSTANCE_GetChapterCopies(int chapterId, int type) {
    INSTANCE_GetChapterCopies* request = new INSTANCE_GetChapterCopies();
    request->setChapterId(chapterId);
    request->setChapterType(static_cast<signed char>(type));
    sendRequest(request, true);
}

void xpCopyEntrance::rINSTANCE_SetInstanceState(int mixedCopyId) {
    INSTANCE_SetInstanceState* request = new INSTANCE_SetInstanceState();
    request->setCopyId(mixedCopyId);
    // The one request here that is sent without the overdue check; the others pass true.
    sendRequest(request, false);
}

void xpCopyEntrance::rINSTANCE_GoInSelectInstance(int mixedCopyId) {
    INSTANCE_GoInSelectInstance* request = new INSTANCE_GoInSelectInstance();
    request->setCopyId(mixedCopyId);
    sendRequest(request, true);
    // Set once the request has been handed over, so the reporter stops with the enter itself and
    // does not wait for the server's reply.
    TOVRA::qorRolePosOpr::setIsSendPosChanged(false);
}

void xpCopyEntrance::rINSTANCE_OverCurInstance() {
    sendRequest(new INSTANCE_OverCurInstance(), true);
    // Only an enter records where the role came from: before one, the role stays where it is.
    xpCopyEntranceShareData* shared = xpCopyEntranceShareData::sharedxpCopyEntranceShareData();
    // The role's map and point are put back before the loader is pushed, so they are in place when
    // it starts.
    if (shared->hasCityMap()) {
        TOVRA::Role* role = TOVRA::Role::shareRole();
        role->setMapId(engine::clampToInt<short>(shared->getCityMapId()));
        role->setPixelX(engine::clampToInt<short>(shared->getRolePoint().x));
        role->setPixelY(engine::clampToInt<short>(shared->getRolePoint().y));
    }
    // Raised ahead of the push for the same reason, and also when no city map was recorded.
    qorSharedData::sharedData()->setIsNeedReflashNpc(true);
    qorGameMgr::sharedGameMgr()->pushLayer("SceneLoader", 0, false);
}

void xpCopyEntrance::rINSTANCE_RequestWipeOut(int mixedCopyId, int rounds) {
    INSTANCE_RequestWipeOut* request = new INSTANCE_RequestWipeOut();
    request->setCopyId(mixedCopyId);
    request->setTimes(static_cast<signed char>(rounds));
    sendRequest(request, true);
}

void xpCopyEntrance::rINSTANCE_BuyInstanceNum(int count) {
    INSTANCE_BuyInstanceNum* request = new INSTANCE_BuyInstanceNum();
    // The message carries the count in one signed byte, so it is brought into that range first.
    request->setBuyNum(engine::clampToInt<signed char>(count));
    sendRequest(request, true);
}

// ---- mixed copy ids -------------------------------------------------------------------------

int xpCopyEntrance::mixChapterCopyId(int chapterId, int copyId) {
    // Chapter 3 and copy 5 give 0x03050000; getChapterId turns that back into 3 and getCopyId into
    // 5. Requests that name a copy take this mixed id, while rINSTANCE_GetChapterCopies takes the
    // plain chapter id.
    return CopyRecords::packCopyId(chapterId, copyId);
}

int xpCopyEntrance::getChapterId(int mixedCopyId) {
    return CopyRecords::packedChapter(mixedCopyId);
}

int xpCopyEntrance::getCopyId(int mixedCopyId) {
    return CopyRecords::packedCopy(mixedCopyId);
}
