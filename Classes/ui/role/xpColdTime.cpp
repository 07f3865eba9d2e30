/*
 * Assembles a drawer from a background, two tab pages laid over each other and a button that moves
 * the whole layer sideways. The tab buttons switch pages by visibility alone, so both pages exist
 * as long as the drawer does. One flag, m_bIsOpen, decides the layer's x position and the arrow's
 * direction, and it changes only in onClickDown_StateMenu. The button, the outside touch and the
 * set-up all go through that method, which keeps flag, arrow and position in step.
 */
#include "ui/role/xpColdTime.h"

#include "engine/label/TtfLabel.h"
#include "engine/menu/Menu.h"
#include "engine/menu/MenuItemSprite.h"
#include "engine/scene/Director.h"
#include "engine/sprite/Sprite.h"
#include "engine/touch/Touch.h"
#include "engine/touch/TouchDispatcher.h"
#include "qor/base/qorUtil.h"
#include "ui/base/CQTabControl.h"
#include "ui/role/xpColdTimeMer.h"
#include "ui/role/xpColdTimeRole.h"

namespace {

const char* const kTabImage = "ui/kuaisurukou/n_kuaisurukou07.png";
const char* const kTabSelectedImage = "ui/kuaisurukou/n_kuaisurukou04.png";
const char* const kStateButton = "ui/kuaisurukou/n_kuaisurukou08.png";
const char* const kArrow = "ui/kuaisurukou/n_kuaisurukou09.png";
const engine::Color3 kTabColour(251, 203, 120);
const engine::Color3 kTabSelectedColour(232, 230, 211);
constexpr float kTabFontSize = 18;
constexpr float kTabPadding = 9;
constexpr float kDrawerY = 8;

// A tab picture with its caption centred a little low.
engine::Sprite* tabFace(const char* image, const char* gbkCaption, const engine::Color3& colour) {
    // Each call makes a new sprite with its own caption, because a node can have only one parent
    // and a tab needs separate normal and selected faces. The result is null when the picture
    // cannot be loaded.
    engine::Sprite* face = engine::Sprite::create(image);
    if (face == nullptr) return nullptr;
    const engine::Size size = face->getContentSize();
    engine::TtfLabel* caption =
        engine::TtfLabel::create(qorUtil::atu_rtBuf(gbkCaption), qorUtil::getFontNameChinese(), kTabFontSize);
    caption->setColor(colour);
    caption->setPosition(size.width / 2, size.height / 2 - 5);
    face->addChild(caption);
    return face;
}

}  // namespace

xpColdTime* xpColdTime::create() {
    xpColdTime* drawer = new xpColdTime();
    if (!drawer->initCommon()) {
        delete drawer;
        return nullptr;
    }
    drawer->autorelease();
    return drawer;
}

xpColdTime::~xpColdTime() {
    if (m_pRoleTab != nullptr) m_pRoleTab->release();
    if (m_pMerTab != nullptr) m_pMerTab->release();
}

bool xpColdTime::initCommon() {
    if (!qorUiTouchLayer::init()) return false;
    setTouchEnabled(true, true);
    m_pRoleTab = xpColdTimeRole::create();
    m_pMerTab = xpColdTimeMer::create();
    m_pBackground = engine::Sprite::create(xpColdTimeTab::kBackground);
    if (m_pRoleTab == nullptr || m_pMerTab == nullptr || m_pBackground == nullptr) return false;
    m_pRoleTab->retain();
    m_pMerTab->retain();
    m_pBackground->setAnchorPoint(engine::Point(0, 0));
    m_pBackground->setPosition(0, 0);
    const engine::Size back = m_pBackground->getContentSize();
    // The layer takes the background's size. Everything in the drawer is a child of the layer or
    // of the background, so moving the layer moves it all.
    setContentSize(back);
    // The background is added first so that the two tab pages are drawn over it.
    addChild(m_pBackground);
    addChild(m_pRoleTab);
    addChild(m_pMerTab);

    m_pTabControl = CQTabControl::create();
    // The position in this table becomes the tab's tag: 0 for the role's page and 1 for the
    // mercenaries'. The initial selection below looks up tag 0, so a change of order also changes
    // which tab starts selected.
    const struct {
        const char* caption;
        void (xpColdTime::*callback)(engine::Object*);
    } tabs[] = {{"人物", &xpColdTime::onclickRenWu}, {"佣兵", &xpColdTime::onclickYongBing}};
    for (int i = 0; i < 2; ++i) {
        engine::MenuItemSprite* tab = engine::MenuItemSprite::create(
            tabFace(kTabImage, tabs[i].caption, kTabColour),
            tabFace(kTabSelectedImage, tabs[i].caption, kTabSelectedColour), nullptr,
            engine::ObjectCallback(this, tabs[i].callback));
        if (tab == nullptr) continue;
        tab->setTag(i);
        tab->setAnchorPoint(engine::Point(0, 0));
        m_pTabControl->addChild(tab);
    }
    m_pTabControl->autoAlignItemsHorizontallyWithPadding(kTabPadding);
    // The height is measured from the top edge: a background 400 high puts the tabs at y 315.
    m_pTabControl->setPosition(13, back.height - 85);
    m_pBackground->addChild(m_pTabControl);
    // The first tab shows at start, without its click.
    if (auto* first = dynamic_cast<engine::MenuItem*>(m_pTabControl->getChildByTag(0))) {
        // The delegate is taken off during the selection and put back afterwards, so that
        // selecting from code does not notify it as a real press would.
        engine::MenuItemDelegate* sound = first->getDelegate();
        first->setDelegate(nullptr);
        m_pTabControl->setSelected(first);
        first->setDelegate(sound);
    }

    // Two sprites of the same picture are needed, as the normal and the selected image are
    // separate child nodes.
    engine::Sprite* normal = engine::Sprite::create(kStateButton);
    engine::Sprite* selected = engine::Sprite::create(kStateButton);
    engine::MenuItemSprite* state = engine::MenuItemSprite::create(
        normal, selected, nullptr, engine::ObjectCallback(this, &xpColdTime::onClickDown_StateMenu));
    if (state != nullptr) {
        state->setAnchorPoint(engine::Point(0, 0));
        state->setPosition(0, 0);
        const engine::Size size = state->getContentSize();
        m_pStateArrow = engine::Sprite::create(kArrow);
        if (m_pStateArrow != nullptr) {
            m_pStateArrow->setPosition(size.width / 2 - 6, size.height / 2);
            state->addChild(m_pStateArrow);
        }
        engine::Menu* menu = engine::Menu::create();
        menu->setAnchorPoint(engine::Point(0, 0));
        menu->addChild(state);
        // The button starts 5 inside the background's right edge, which keeps it reachable when
        // the drawer is closed. With a background 300 wide it begins at x 295; the closed layer
        // stands at -300, so the button then begins at -5 and the rest of it stays in view.
        // Vertically its centre lies 40 below the middle of the background.
        menu->setPosition(back.width - 5, back.height / 2 - size.height / 2 - 40);
        m_pBackground->addChild(menu);
    }
    // The flag is initialised to true, so this first toggle closes the drawer and sets arrow and
    // position together. It must come after the background and the arrow are made, because it uses
    // both.
    onClickDown_StateMenu(nullptr);
    setPositionY(kDrawerY);
    return true;
}

void xpColdTime::onEnter() {
    qorUiTouchLayer::onEnter();
    scheduleUpdate();
}

void xpColdTime::onExit() {
    unscheduleUpdate();
    qorUiTouchLayer::onExit();
}

void xpColdTime::update(float /*dt*/) {}

void xpColdTime::registerWithTouchDispatcher() {
    engine::Director::getInstance()->getTouchDispatcher()->addTargetedHandler(this, kTouchPriority, true);
}

bool xpColdTime::touchBegan(engine::Touch* touch) {
    if (touch == nullptr || m_pBackground == nullptr) return false;
    // The touch is converted to the layer's own space, where the background's box is also given,
    // so the test holds in both positions. With a closed drawer 300 wide, a touch at x 100 becomes
    // 400 and misses the background.
    const engine::Point at = convertTouchToNodeSpace(touch);
    if (m_pBackground->boundingBox().containsPoint(at)) return true;
    // Closing does not claim the touch: false is returned, and what lies under the finger can
    // still react to it.
    if (m_bIsOpen) onClickDown_StateMenu(nullptr);
    return false;
}

// Both pages are set on each click, here and in onclickYongBing, so exactly one is visible
// afterwards whatever was shown before.
void xpColdTime::onclickRenWu(engine::Object* /*sender*/) {
    m_pMerTab->setVisible(false);
    m_pRoleTab->setVisible(true);
}

void xpColdTime::onclickYongBing(engine::Object* /*sender*/) {
    m_pRoleTab->setVisible(false);
    m_pMerTab->setVisible(true);
}

// The sender is not used, so initCommon and touchBegan can call this with null. The move happens
// at once, without an animation: a background 300 wide puts the layer at x 0 when open and at -300
// when closed, with the arrow mirrored while closed.
void xpColdTime::onClickDown_StateMenu(engine::Object* /*sender*/) {
    m_bIsOpen = !m_bIsOpen;
    if (m_pStateArrow != nullptr) m_pStateArrow->setFlipX(!m_bIsOpen);
    setPositionX(m_bIsOpen ? 0 : -m_pBackground->getContentSize().width);
}
