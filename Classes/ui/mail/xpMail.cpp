/*
 * Builds a framed window with three mail pages, of which showTab keeps at most one attached to the
 * frame. init creates and retains all the pages up front, then builds the frame, the tab bar and
 * the close button, and finally attaches the system page. A tab click reaches showTab through its
 * callback, which swaps the pages without destroying them. No index of the current page is stored:
 * getShownTab reads it from which page has a parent.
 */
#include "ui/mail/xpMail.h"

#include "engine/menu/Menu.h"
#include "engine/menu/MenuItemSprite.h"
#include "engine/sprite/Sprite.h"
#include "qor/base/qorGameMgr.h"
#include "qor/base/qorUtil.h"
#include "ui/base/CQCommonClass.h"
#include "ui/base/CQTabControl.h"
#include "ui/base/IQorMenuItemDelegate.h"
#include "ui/base/qorComMenuItemDelegate.h"
#include "ui/klib/KTOVRABg.h"
#include "ui/mail/xpMailGM.h"
#include "ui/mail/xpMailPersonal.h"
#include "ui/mail/xpMailSystem.h"

namespace {

const char* const kTabImage = "ui/renwushuxing/n_renwushuxing06.png";
const char* const kTabSelectedImage = "ui/renwushuxing/n_renwushuxing07.png";
const char* const kCloseImage = "ui/n_gongyong/n_jiemian07.png";
const int kControlsZ = 1;

// Passes null through unchanged, so init can create all three pages first and test them together.
template <typename T>
T* held(T* made) {
    if (made != nullptr) made->retain();
    return made;
}

// Counterpart of held. Null is accepted because create deletes a screen whose init failed,
// possibly before some or all pages existed.
void drop(engine::Node* node) {
    if (node != nullptr) node->release();
}

}  // namespace

xpMail* xpMail::create() {
    xpMail* screen = new xpMail();
    if (!screen->init()) {
        delete screen;
        return nullptr;
    }
    screen->autorelease();
    return screen;
}

xpMail::~xpMail() {
    drop(m_pSystemTab);
    drop(m_pGMTab);
    drop(m_pPersonalTab);
}

bool xpMail::init() {
    if (!qorUiScreenLayer::init()) return false;
    setTouchEnabled(true, true);
    m_pSystemTab = held(xpMailSystem::create());
    m_pGMTab = held(xpMailGM::create());
    m_pPersonalTab = held(xpMailPersonal::create());
    if (m_pSystemTab == nullptr || m_pGMTab == nullptr || m_pPersonalTab == nullptr) return false;
    // Must come before the first showTab, which does nothing while m_pFrame is null.
    buildWindow();

    // The first tab is chosen without the click.
    if (m_pTabBar != nullptr && !m_pTabBar->getChildren().empty()) {
        auto* first = dynamic_cast<engine::MenuItem*>(m_pTabBar->getChildren().front());
        if (first != nullptr) {
            // The delegate is off only during setSelected, so it is not told of this selection;
            // the shared one is put in place right after.
            setQorMenuItemDelegate(first, nullptr);
            m_pTabBar->setSelected(first);
            setQorMenuItemDelegate(first, qorComMenuItemDelegate::sharedComMenuItemDelegate());
        }
    }
    // Attaches the page itself, whether or not a tab was found above. Should the page already be
    // attached, showTab returns at once.
    onClickDown_XiTong(nullptr);
    const engine::Size win = qorUtil::getWinSize();
    setPosition(engine::Point(win.width / 2, win.height / 2));
    return true;
}

void xpMail::buildWindow() {
    engine::Node* holder = engine::Node::create();
    holder->setAnchorPoint(engine::Point(0.5f, 0.5f));
    holder->setPosition(engine::Point(0, 0));

    m_pFrame = KTOVRA::addTabWindowFrame(holder);
    const engine::Size frame = m_pFrame->getContentSize();

    // The order here is the order on the bar, and the index becomes each tab's tag and z-order.
    const struct {
        const char* caption;  // GBK
        void (xpMail::*callback)(engine::Object*);
    } tabs[] = {
        {"系统", &xpMail::onClickDown_XiTong},
        {"个人", &xpMail::onClickDown_GeRen},
        {"gm", &xpMail::onClickDown_GM},
    };
    m_pTabBar = CQTabControl::create();
    // Measured from the frame's top edge: a frame 600 high puts the bar at y 533.
    m_pTabBar->setPosition(engine::Point(20, frame.height - 67));
    for (int i = 0; i < 3; ++i) {
        engine::MenuItemSprite* tab = CQCommonClass::createMenuItemByFnt(
            kTabImage, kTabSelectedImage, qorUtil::atu_rtBuf(tabs[i].caption), kTabFont,
            engine::ObjectCallback(this, tabs[i].callback), nullptr);
        // A tab that cannot be built is left out, and the others keep their own index as tag.
        if (tab == nullptr) continue;
        tab->setAnchorPoint(engine::Point(0, 0));
        tab->setTag(i);
        m_pTabBar->addChild(tab, i);
    }
    // Runs after the loop, since it can only arrange the tabs already added.
    m_pTabBar->autoAlignItemsHorizontallyWithPadding(9);
    // The tabs and the close button stand over the top edge of the tab screen shown.
    m_pFrame->addChild(m_pTabBar, kControlsZ);

    engine::MenuItemSprite* close = CQCommonClass::createMenuItemForButton(
        kCloseImage, kCloseImage, nullptr, nullptr, engine::ObjectCallback(this, &xpMail::onClose), false, 0);
    if (close != nullptr) {
        close->setPosition(engine::Point(0, 0));
        const engine::Size size = close->getContentSize();
        // Doubles the width of the click area and keeps its height: a 40 by 30 button reacts over
        // 80 by 30.
        qorUtil::setMenuItemClickSize(close, engine::Size(size.width * 2, size.height));
        engine::Menu* menu = engine::Menu::createWithItem(close);
        // The button sits at the menu's origin, so this offset from the frame's upper right corner
        // alone places it.
        menu->setPosition(engine::Point(frame.width - 56, frame.height - 40));
        m_pFrame->addChild(menu, kControlsZ);
    }
    addChild(holder);
}

bool xpMail::touchBegan(engine::Touch* touch) {
    (void)touch;
    // Claims every touch, wherever it falls.
    return true;
}

void xpMail::showTab(xpMailProtocolManagement* tab) {
    // A page that already has a parent is the one shown, so clicking its tab again changes
    // nothing.
    if (tab == nullptr || tab->getParent() != nullptr || m_pFrame == nullptr) return;
    for (xpMailProtocolManagement* other :
         {static_cast<xpMailProtocolManagement*>(m_pSystemTab), static_cast<xpMailProtocolManagement*>(m_pPersonalTab),
          static_cast<xpMailProtocolManagement*>(m_pGMTab)}) {
        if (other != tab && other != nullptr && other->getParent() != nullptr) {
            // Removal gives up the frame's reference; the one taken in init keeps the page alive.
            // Passing false skips the cleanup, so the page can be attached again later.
            other->removeFromParentAndCleanup(false);
        }
    }
    m_pFrame->addChild(tab);
}

void xpMail::onClickDown_XiTong(engine::Object* /*sender*/) {
    showTab(m_pSystemTab);
}

void xpMail::onClickDown_GeRen(engine::Object* /*sender*/) {
    showTab(m_pPersonalTab);
}

void xpMail::onClickDown_GM(engine::Object* /*sender*/) {
    showTab(m_pGMTab);
}

void xpMail::onClose(engine::Object* /*sender*/) {
    qorGameMgr* manager = qorGameMgr::sharedGameMgr();
    manager->setLayerVisable("CQMainSceneLayer", true);
    // Stays the last call, since it may release this screen; no member is used after it.
    manager->popLayer("xpMail", true);
}

xpMailContentNode* xpMail::getGMContentNode() const {
    // Works while another tab is shown too, because the GM page exists from init on.
    return m_pGMTab != nullptr ? m_pGMTab->getContentNode() : nullptr;
}

int xpMail::getShownTab() const {
    // The order of the checks does not matter, as showTab leaves at most one page attached. The
    // result is -1 when none is, as before init has shown the first page.
    if (m_pSystemTab != nullptr && m_pSystemTab->getParent() != nullptr) return kSystemTab;
    if (m_pPersonalTab != nullptr && m_pPersonalTab->getParent() != nullptr) return kPersonalTab;
    if (m_pGMTab != nullptr && m_pGMTab->getParent() != nullptr) return kGMTab;
    return -1;
}
