/*
 * Builds and runs the mercenary screen. init makes the frame, then both pages, then the tab bar
 * and close button that hang on the frame. Selecting a tab ends in onTabMenuSelected, which swaps
 * the page in the holder; the screen's own references keep the detached page alive. OpenTabTips
 * feeds a release over the hint into the same selection. Closing, by the button or by the check in
 * onEnter, pops the layer by kName and then refreshes the main scene's attributes.
 */
#include "ui/yongbing/xpYongBing.h"

#include "engine/base/Array.h"
#include "engine/menu/Menu.h"
#include "engine/menu/MenuItemSprite.h"
#include "engine/sprite/NineSliceSprite.h"
#include "engine/sprite/Sprite.h"
#include "engine/touch/Touch.h"
#include "gameunit/Role.h"
#include "net/socket/qorNetConnect.h"
#include "qor/base/NotifyManager.h"
#include "qor/base/qorGameMgr.h"
#include "qor/base/qorUtil.h"
#include "scene/CQMainSceneLayer.h"
#include "ui/base/CQCommonClass.h"
#include "ui/base/CQTabControl.h"
#include "ui/guide/xpGuideManagement.h"
#include "ui/klib/KTOVRATouch.h"
#include "ui/yongbing/JRisingStar.h"
#include "ui/yongbing/KMercenaryInheritLayer.h"
#include "ui/yongbing/xpYongBingDes.h"

namespace {

// init registers and the destructor unregisters with this value; the two calls must keep using the
// same one to pair up.
constexpr int kMercenaryMainType = 60;
constexpr int kFloatingText = 1;
const char* const kFrameImage = "ui/renwushuxing/n_renwushuxing13.png";
const char* const kPanelImage = "ui/n_gongyong/n_jiemian02.png";
const char* const kOrnamentImage = "ui/n_gongyong/n_jiemian04.png";
const char* const kTabImage = "ui/renwushuxing/n_renwushuxing06.png";
const char* const kTabSelectedImage = "ui/renwushuxing/n_renwushuxing07.png";
const char* const kCloseImage = "ui/n_gongyong/n_jiemian07.png";
const engine::Size kPanelSize(903, 571);
const engine::Point kPanelPlace(8, 5);
// Ornament places are in the panel's coordinates, so they move with kPanelPlace: with the panel at
// (8, 5), the ornament at (450, 520) stands at (458, 525) in the frame.
const float kOrnamentXs[] = {450, 800};
constexpr float kOrnamentY = 520;
constexpr int kHolderZ = 3;
const engine::Point kStarTabPlace(10, 10);
const engine::Point kInheritTabPlace(15, 15);

// The id of the role's first mercenary; -1 without one.
int firstMercenaryId() {
    engine::Array* mercenaries = TOVRA::Role::shareRole()->getMercenaryList();
    if (mercenaries == nullptr || mercenaries->count() == 0) return -1;
    auto* first = dynamic_cast<xpYongBingDes*>(mercenaries->objectAtIndex(0));
    // A first entry of another type also gives -1, so the caller has a single value for "no usable
    // mercenary".
    return first != nullptr ? first->id : -1;
}

// The unlock hint of a tab that still opens: the hint shows while the finger
// is down, and a release over the tab selects it, which the hint would take.
class OpenTabTips : public KTOVRA::TouchTipsArea {
  public:
    // The object holds one reference after new, so a failed set-up can be deleted directly, while
    // a good one hands that reference to the autorelease pool. touchEnded finds the tab through
    // getParent, so it works only for an area standing directly under its tab.
    static OpenTabTips* attach(engine::MenuItem* tab, const char* text) {
        if (tab == nullptr || text == nullptr) return nullptr;
        OpenTabTips* area = new OpenTabTips();
        if (!area->init() || !area->initWithAttchNode(tab, text)) {
            delete area;
            return nullptr;
        }
        area->autorelease();
        return area;
    }
    // After the base class has ended the touch, the parents are followed upwards: area, tab, tab
    // bar. If either link has another type, the release selects nothing.
    void touchEnded(engine::Touch* touch) override {
        KTOVRA::TouchTipsArea::touchEnded(touch);
        auto* tab = dynamic_cast<engine::MenuItem*>(getParent());
        auto* bar = tab != nullptr ? dynamic_cast<CQTabControl*>(tab->getParent()) : nullptr;
        if (bar == nullptr) return;
        // The touch is turned into the area's own coordinates, so the box starts at (0, 0). On an
        // area 100 wide and 40 high, a release at (120, 20) lies outside and leaves the selection
        // alone.
        const engine::Point at = convertToNodeSpace(touch->getLocation());
        const engine::Size& size = getContentSize();
        if (!engine::Rect(0, 0, size.width, size.height).containsPoint(at)) return;
        // setSelected runs the tab's callback, and whatever that reaches could drop this area; the
        // extra reference keeps the object valid until the call returns.
        retain();
        bar->setSelected(tab);
        release();
    }
};

// Counts entries whatever their type, while firstMercenaryId also needs the first to be an
// xpYongBingDes. The list is read anew on each call, so onEnter judges the role as it is then, not
// as it was in init.
bool hasMercenaries() {
    engine::Array* mercenaries = TOVRA::Role::shareRole()->getMercenaryList();
    return mercenaries != nullptr && mercenaries->count() > 0;
}

}  // namespace

xpYongBing* xpYongBing::create() { return qorNewInitedLayer<xpYongBing>(); }

// The pointers are tested because init can stop before the pages or the tab bar exist, and such a
// half-built screen is destroyed here too.
xpYongBing::~xpYongBing() {
    qorNetConnect::sharedNetConnect()->unRegisterHandleSegment(handlesegment_selector(&xpYongBing::SegmentHandler),
                                                               this, kMercenaryMainType);
    if (m_pStarTab != nullptr) {
        // The star page was created with this screen as its owner. If something else still holds
        // the page, it outlives the release, so the owner is cleared first to keep it from
        // reaching a destroyed screen.
        m_pStarTab->setOwner(nullptr);
        m_pStarTab->release();
    }
    if (m_pInheritTab != nullptr) m_pInheritTab->release();
    if (m_pTabControl != nullptr) m_pTabControl->release();
}

// The order of the steps matters: buildTabs and buildCloseButton use m_pFrame without a test, and
// buildTabs selects a tab at once, which needs both the holder from buildFrame and the finished
// pages.
bool xpYongBing::init() {
    if (!qorUiScreenLayer::init()) return false;
    qorNetConnect::sharedNetConnect()->registerHandleSegment(handlesegment_selector(&xpYongBing::SegmentHandler), this,
                                                             kMercenaryMainType, 0);
    setTouchEnabled(true, true);
    buildFrame();
    // Read before the pages are made, because the inheritance page takes the id at creation;
    // without a mercenary it is given -1.
    m_nCurMercenaryId = firstMercenaryId();

    m_pStarTab = JRisingStar::create(this);
    m_pInheritTab = KMercenaryInheritLayer::create(this, m_nCurMercenaryId);
    if (m_pStarTab == nullptr || m_pInheritTab == nullptr) {
        // Neither page is retained yet. Left set, the pointers would make the destructor release
        // references the screen does not own.
        m_pStarTab = nullptr;
        m_pInheritTab = nullptr;
        return false;
    }
    m_pStarTab->retain();
    m_pInheritTab->retain();
    m_pStarTab->setPosition(kStarTabPlace);
    m_pInheritTab->setPosition(kInheritTabPlace);

    buildTabs();
    buildCloseButton();
    const engine::Size win = qorUtil::getWinSize();
    // The frame is centred on the layer's origin, so placing the layer in the middle of the window
    // centres the picture: a 960 x 640 window gives (480, 320).
    setPosition(engine::Point(win.width / 2, win.height / 2));
    return true;
}

// A missing frame or panel picture is replaced by an empty node, since children are hung on both
// without further tests; a missing ornament is just left out.
void xpYongBing::buildFrame() {
    m_pFrame = engine::Sprite::create(kFrameImage);
    if (m_pFrame == nullptr) m_pFrame = engine::Sprite::create();
    m_pFrame->setAnchorPoint(engine::Point(0.5f, 0.5f));
    m_pFrame->setPosition(engine::Point(0, 0));
    addChild(m_pFrame);
    engine::Node* panel = qorUtil::create9Sprite(kPanelImage);
    if (panel == nullptr) panel = engine::Node::create();
    panel->setContentSize(kPanelSize);
    panel->setAnchorPoint(engine::Point(0, 0));
    panel->setPosition(kPanelPlace);
    // The negative order puts the panel behind the frame's own picture. The holder's order of 3
    // counts only among the panel's children, where it lifts the page over the ornaments.
    m_pFrame->addChild(panel, -1);
    m_pTabHolder = engine::Node::create();
    m_pTabHolder->setPosition(engine::Point(0, 0));
    panel->addChild(m_pTabHolder, kHolderZ);
    for (float x : kOrnamentXs) {
        if (engine::Sprite* ornament = engine::Sprite::create(kOrnamentImage)) {
            ornament->setAnchorPoint(engine::Point(0, 0));
            ornament->setPosition(engine::Point(x, kOrnamentY));
            panel->addChild(ornament);
        }
    }
}

// Both tabs share one callback and are told apart by the sender. The bar gets a reference of its
// own besides the one it has as the frame's child, and the destructor releases it.
void xpYongBing::buildTabs() {
    m_pTabControl = CQTabControl::create();
    m_pTabControl->retain();
    const engine::ObjectCallback callback(this, &xpYongBing::onTabMenuSelected);
    engine::MenuItemSprite* inherit = CQCommonClass::createMenuItemByFnt(
        kTabImage, kTabSelectedImage, qorUtil::atu_rtBuf("传承"), kTabFont, callback, nullptr);
    if (inherit != nullptr) {
        // Tag and page must be set before setSelected below, because the callback reads both at
        // once; without the page the holder would stay empty.
        inherit->setTag(kInheritTab);
        inherit->setUserObject(m_pInheritTab);
        m_pTabControl->addChild(inherit, kInheritTab);
        // The selection runs the tab's callback: the inheritance tab shows first.
        m_pTabControl->setSelected(inherit);
    }
    engine::MenuItemSprite* star = CQCommonClass::createMenuItemByFnt(
        kTabImage, kTabSelectedImage, qorUtil::atu_rtBuf("升星"), kTabFont, callback, nullptr);
    if (star != nullptr) {
        star->setTag(kStarTab);
        star->setUserObject(m_pStarTab);
        m_pTabControl->addChild(star, kStarTab);
        xpGuideManagement* guide = xpGuideManagement::sharedXpGuideManagement();
        // Locked, the tab shows its unlock hint while held and still opens.
        const char* tips = guide->getMenuItemState(kStarMenuItem) ? nullptr : guide->getMenuItemTisp(kStarMenuItem);
        if (tips != nullptr) OpenTabTips::attach(star, tips);
    }
    // Runs after both tabs are added so that the row covers them.
    m_pTabControl->autoAlignItemsHorizontallyWithPadding(0);
    // Measured from the frame's real height: a frame 600 high puts the bar at y 533.
    m_pTabControl->setPosition(engine::Point(20, m_pFrame->getContentSize().height - 67));
    m_pFrame->addChild(m_pTabControl);
}

void xpYongBing::buildCloseButton() {
    engine::MenuItemSprite* close = CQCommonClass::createMenuItemForButton(
        kCloseImage, kCloseImage, nullptr, nullptr, engine::ObjectCallback(this, &xpYongBing::onClose), false, 0);
    if (close == nullptr) return;
    close->setAnchorPoint(engine::Point(0, 0));
    close->setPosition(engine::Point(0, 0));
    // Taken while the content size is still the picture's; the click area then doubles the width
    // and keeps the height.
    const engine::Size image = close->getContentSize();
    qorUtil::setMenuItemClickSize(close, engine::Size(image.width * 2, image.height));
    // Placed by the widened button's size, which keeps its picture inside the frame.
    const engine::Size button = close->getContentSize();
    const engine::Size frame = m_pFrame->getContentSize();
    engine::Menu* menu = engine::Menu::createWithItem(close);
    // For a button widened from 60 to 120, 50 high, in a 960 x 600 frame: x is 960 - 120 + 30 - 12
    // = 858 and y is 600 - 50 - 12 = 538.
    menu->setPosition(
        engine::Point(frame.width - button.width + button.width / 4 - 12, frame.height - button.height - 12));
    m_pFrame->addChild(menu);
    m_pCloseButton = close;
}

// Compares tags, not child positions, so the index is kInheritTab or kStarTab. An unknown index,
// or a tab that could not be made, gives null. The tab bar must exist, so call it only after a
// successful init.
engine::MenuItem* xpYongBing::getTabItem(int index) const {
    for (engine::Node* child : m_pTabControl->getChildren()) {
        auto* item = dynamic_cast<engine::MenuItem*>(child);
        if (item != nullptr && item->getTag() == index) return item;
    }
    return nullptr;
}

void xpYongBing::onEnter() {
    if (hasMercenaries()) {
        qorUiScreenLayer::onEnter();
        return;
    }
    // This path skips the base layer's enter and hides the screen straight away, so it is not seen
    // while a queued close waits.
    NotifyManager::shareNotifyManager()->SendNotifyMsg(qorUtil::atu_rtStr("你暂时没有佣兵!"), kFloatingText);
    setVisible(false);
    // Closing may take the screen off the stage inside this call: it lives to the end of the frame.
    retain();
    autorelease();
    qorGameMgr* manager = qorGameMgr::sharedGameMgr();
    // Compared with this and not just with null: another layer listed under the same name does not
    // count as this screen.
    if (manager->getLayer(kName) == this) {
        onClose(nullptr);
        return;
    }
    // Still being opened, the screen is not listed yet: the close is queued, and the manager
    // applies it in the same pass when it is opening the screen from its queue.
    manager->popLayer(kName, true);
    // onClose does not run on this path, so its refresh is made here.
    CQMainSceneLayer::refreshAttribute();
}

bool xpYongBing::touchBegan(engine::Touch* /*touch*/) {
    return true;
}

// A sender that is no menu item changes nothing. An item without a page empties the holder and
// still becomes the current tab.
void xpYongBing::onTabMenuSelected(engine::Object* sender) {
    auto* item = dynamic_cast<engine::MenuItem*>(sender);
    if (item == nullptr) return;
    // Without clean-up: the tab that leaves keeps its schedules and actions, paused off the stage.
    m_pTabHolder->removeAllChildrenWithCleanup(false);
    if (auto* tab = dynamic_cast<engine::Node*>(item->getUserObject())) m_pTabHolder->addChild(tab);
    m_nCurTab = item->getTag();
}

// onEnter calls this with a null sender, so the sender must not be relied on. The pop may let go
// of the screen; what follows it is a static call that touches no member.
void xpYongBing::onClose(engine::Object* /*sender*/) {
    qorGameMgr::sharedGameMgr()->popLayerAtOnce(kName, true);
    CQMainSceneLayer::refreshAttribute();
}

// The id is stored before the selection so that code run by the callback already sees the new
// mercenary. m_nCurTab is set here as well, because the bar makes no callback when that tab is
// already selected.
void xpYongBing::ForcedSelMc(int tabIndex, int mercenaryId) {
    m_nCurMercenaryId = mercenaryId;
    m_nCurTab = tabIndex;
    m_pTabControl->setSelected(tabIndex);
}

bool xpYongBing::SegmentHandler(AbstractData* /*message*/) {
    return false;
}
