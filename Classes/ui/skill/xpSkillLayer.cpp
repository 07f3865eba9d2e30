/*
 * Builds the window's frame and swaps three pages in it. The pages are created up front and
 * retained by the window, so one that leaves the scene survives and can come back. The three page
 * buttons' handlers go through showPage, which logs the click and then moves the pages; init uses
 * the skill page's handler too, so opening the window is logged like a click.
 */
#include "ui/skill/xpSkillLayer.h"

#include "engine/label/BitmapFontLabel.h"
#include "engine/menu/Menu.h"
#include "engine/menu/MenuItemSprite.h"
#include "engine/sprite/Sprite.h"
#include "gameunit/assignRetained.h"
#include "qor/base/qorGameMgr.h"
#include "qor/base/qorUtil.h"
#include "ui/base/CQCommonClass.h"
#include "ui/base/xpOperLog.h"
#include "ui/klib/KTOVRA.h"
#include "ui/skill/xpNewJiNengLayer.h"
#include "ui/skill/xpNuQiJi.h"
#include "ui/skill/xpZuHeJi.h"

namespace {

const engine::Point kOrnamentPlace(-35, -8);
const engine::Point kCornerPlaces[] = {{46, 520}, {299, 520}, {46, 4}, {299, 4}};
const engine::Point kPanelPlace(-3, -2);
constexpr float kTitleBelowTop = 59;
const engine::Point kSkillPagePlace(17, 19);

}  // namespace

xpSkillLayer* xpSkillLayer::create() {
    xpSkillLayer* window = new xpSkillLayer();
    if (!window->init()) {
        // Not autoreleased yet, so a window that fails to initialise is deleted directly.
        delete window;
        return nullptr;
    }
    window->autorelease();
    return window;
}

xpSkillLayer::~xpSkillLayer() {
    // Gives up the window's own references. A page that is not shown has no parent, so this
    // reference is what kept it alive.
    TOVRA::assignRetained(m_pSkillPage, static_cast<xpNewJiNengLayer*>(nullptr));
    TOVRA::assignRetained(m_pComboPage, static_cast<xpZuHeJi*>(nullptr));
    TOVRA::assignRetained(m_pRagePage, static_cast<xpNuQiJi*>(nullptr));
}

bool xpSkillLayer::init() {
    if (!qorUiScreenLayer::init()) return false;
    setTouchEnabled(true, true);
    TOVRA::assignRetained(m_pSkillPage, xpNewJiNengLayer::create());
    TOVRA::assignRetained(m_pRagePage, xpNuQiJi::create());
    TOVRA::assignRetained(m_pComboPage, xpZuHeJi::create());
    buildFrame();
    // Needs the pages and the panel: showPage hangs the skill page on m_pPanel, so this must
    // follow buildFrame.
    onClickDown_jiNengBT(nullptr);
    const engine::Size win = qorUtil::getWinSize();
    setPosition(engine::Point(win.width / 2, win.height / 2));
    return true;
}

void xpSkillLayer::buildFrame() {
    engine::Node* holder = engine::Node::create();
    KTOVRA::placeSprite(holder, kOrnamentImage, engine::Point(0, 0), kOrnamentPlace);
    engine::Node* corners = engine::Node::create();
    for (const engine::Point& at : kCornerPlaces) {
        KTOVRA::placeSprite(corners, kCornerImage, engine::Point(0, 0), at);
    }
    holder->addChild(corners);
    m_pPanel = KTOVRA::placeSprite(holder, kPanelImage, engine::Point(0, 0), kPanelPlace);
    // An empty sprite stands in when the panel image cannot be loaded, because the title, the
    // close button and the skill page need a parent and the code below uses m_pPanel unchecked.
    if (m_pPanel == nullptr) {
        m_pPanel = engine::Sprite::create();
        m_pPanel->setAnchorPoint(engine::Point(0, 0));
        m_pPanel->setPosition(kPanelPlace);
        holder->addChild(m_pPanel);
    }
    const engine::Size panel = m_pPanel->getContentSize();
    // The centre anchor with the panel's size puts the middle of the frame on the window's origin,
    // which init moves to the middle of the screen.
    holder->setAnchorPoint(engine::Point(0.5f, 0.5f));
    holder->setContentSize(panel);
    addChild(holder);

    if (engine::BitmapFontLabel* title = engine::BitmapFontLabel::create(qorUtil::atu_rtBuf("技能"), kTitleFont)) {
        title->setAnchorPoint(engine::Point(0.5f, 1));
        title->setPosition(engine::Point(panel.width / 2, panel.height - kTitleBelowTop));
        m_pPanel->addChild(title);
    }

    engine::MenuItemSprite* close = CQCommonClass::createMenuItemForButton(
        kCloseImage, kCloseImage, nullptr, nullptr, engine::ObjectCallback(this, &xpSkillLayer::onClose), false, 0);
    if (close == nullptr) return;
    close->setAnchorPoint(engine::Point(0, 0));
    close->setPosition(engine::Point(0, 0));
    const engine::Size image = close->getContentSize();
    qorUtil::setMenuItemClickSize(close, engine::Size(image.width * 2, image.height));
    // Read again after the click area was doubled in width, so the menu is placed by the size the
    // item has now. With a width of 80 it starts 80 - 20 + 12 = 72 left of the panel's right edge.
    const engine::Size size = close->getContentSize();
    engine::Menu* menu = engine::Menu::createWithItem(close);
    menu->setPosition(engine::Point(panel.width - size.width + size.width / 4 - 12, panel.height - size.height - 20));
    m_pPanel->addChild(menu);
}

void xpSkillLayer::showPage(engine::Node* page, bool inPanel, unsigned char logged) {
    xpOperLog::sharedXpOperLog()->clientOperLog(2, 2, 0, logged);
    // A page that has a parent counts as shown: nothing moves, though the click above is logged
    // all the same.
    if (page == nullptr || page->getParent() != nullptr) return;
    for (engine::Node* other : {static_cast<engine::Node*>(m_pSkillPage), static_cast<engine::Node*>(m_pRagePage),
                                static_cast<engine::Node*>(m_pComboPage)}) {
        if (other != page && other != nullptr && other->getParent() != nullptr) {
            // Taken out without cleanup, so that the page is still usable when it is shown again.
            other->removeFromParentAndCleanup(false);
        }
    }
    // The skill page is placed in the panel's coordinates; the other pages become children of the
    // window itself and keep the position they have.
    if (inPanel) {
        page->setPosition(kSkillPagePlace);
        if (m_pPanel != nullptr) m_pPanel->addChild(page);
    } else {
        addChild(page);
    }
}

void xpSkillLayer::onClickDown_jiNengBT(engine::Object* /*sender*/) {
    showPage(m_pSkillPage, true, 0);
}

void xpSkillLayer::onClickDown_nuQiJiBT(engine::Object* /*sender*/) {
    showPage(m_pRagePage, false, 1);
}

void xpSkillLayer::onClickDown_zuHeJiBT(engine::Object* /*sender*/) {
    showPage(m_pComboPage, false, 2);
}

void xpSkillLayer::onClose(engine::Object* /*sender*/) {
    qorGameMgr::sharedGameMgr()->popLayer(kName, true);
}

void xpSkillLayer::selectNewJiNengLayerItem(int ownerId) {
    if (m_pSkillPage != nullptr) m_pSkillPage->selectNewJiNengLayerItem(ownerId);
}

bool xpSkillLayer::touchBegan(engine::Touch* touch) {
    (void)touch;
    return true;
}
