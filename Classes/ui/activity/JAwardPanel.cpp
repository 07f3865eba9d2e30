/*
 * Builds the award panel once and swaps the tab layers in and out of one content node. initPanel
 * creates the background, the content node and then the tab items; an item carries its layer as
 * user object and its index as tag. A click empties the content node and adds the layer of the
 * clicked item, so the click handler needs no index. The content node has to exist before a tab is
 * clicked, which is why it is created ahead of the tab control.
 */
#include "ui/activity/JAwardPanel.h"

#include <string>

#include "engine/menu/Menu.h"
#include "engine/menu/MenuItemImage.h"
#include "engine/menu/MenuItemSprite.h"
#include "engine/scene/Director.h"
#include "engine/sprite/Sprite.h"
#include "qor/base/qorGameMgr.h"
#include "qor/base/qorUtil.h"
#include "ui/activity/JContinuousLogin.h"
#include "ui/activity/JExchangePanel.h"
#include "ui/activity/JInviteAward.h"
#include "ui/activity/JOnlineAward.h"
#include "ui/activity/xpCheckIn.h"
#include "ui/base/CQCommonClass.h"
#include "ui/base/CQTabControl.h"

namespace {

// The cases follow the order of kCaptions: index 3, for example, pairs 邀请奖励 with JInviteAward.
// Change both together, or a caption opens the wrong layer.
engine::Node* createTab(int index) {
    switch (index) {
        case 0:
            return JOnlineAward::create();
        case 1:
            return JContinuousLogin::create();
        case 2:
            return xpCheckIn::create();
        case 3:
            return JInviteAward::create();
        default:
            return JExchangePanel::create();
    }
}

const char* const kCaptions[JAwardPanel::kTabs] = {"在线奖励", "连续登录", "签到", "邀请奖励", "礼包兑换"};

}  // namespace

JAwardPanel* JAwardPanel::create() {
    auto* panel = new JAwardPanel();
    if (!panel->init()) {
        delete panel;
        return nullptr;
    }
    panel->autorelease();
    return panel;
}

bool JAwardPanel::init() {
    if (!qorUiScreenLayer::init()) return false;
    setTouchEnabled(true, true);
    const engine::Size win = engine::Director::getInstance()->getWinSize();
    setPosition(win.width / 2, win.height / 2);
    initPanel();
    // Without its background image initPanel stops early, this gives false, and create() deletes
    // the panel and returns null.
    return m_pBackground != nullptr && m_pTabControl != nullptr;
}

void JAwardPanel::initPanel() {
    m_pBackground = engine::Sprite::create(kBackImage);
    if (m_pBackground == nullptr) return;
    m_pBackground->setPosition(0, 0);
    addChild(m_pBackground);
    const engine::Size back = m_pBackground->getContentSize();

    m_pContentNode = engine::Node::create();
    m_pContentNode->setAnchorPoint(engine::Point(0, 0));
    m_pContentNode->setPosition(0, 0);
    m_pBackground->addChild(m_pContentNode, -1);

    m_pTabControl = CQTabControl::create();
    for (int i = 0; i < kTabs; ++i) {
        engine::MenuItemSprite* tab = CQCommonClass::createMenuItemByFnt(
            kTabImage, kTabSelectedImage, qorUtil::atu_rtBuf(kCaptions[i]), kTabFont,
            engine::ObjectCallback(this, &JAwardPanel::onTabItemClicked), nullptr);
        // A tab that cannot be built is left out; the others keep their own index as tag, so
        // lookups by index still match.
        if (tab == nullptr) continue;
        tab->setTag(i);
        tab->setAnchorPoint(engine::Point(0, 0));
        m_pTabControl->addChild(tab);
        engine::Node* layer = createTab(i);
        if (layer != nullptr) {
            layer->setAnchorPoint(engine::Point(0, 0));
            layer->setPosition(12, 10);
            tab->setUserObject(layer);
        }
        // The first tab shows before the others exist.
        if (i == 0) m_pTabControl->setSelected(tab);
    }
    m_pTabControl->autoAlignItemsHorizontallyWithPadding(0);
    m_pTabControl->setPosition(20, back.height - 67);
    m_pBackground->addChild(m_pTabControl);

    engine::MenuItemImage* close =
        engine::MenuItemImage::create(kCloseImage, kCloseImage, std::string(),
                                      engine::ObjectCallback(this, &JAwardPanel::onCloseBtnClicked));
    if (close != nullptr) {
        // Anchored by its top right corner: on a background 900 wide the button's right edge lies
        // at 887, 13 in from the border.
        close->setAnchorPoint(engine::Point(1, 1));
        close->setPosition(back.width - 13, back.height - 10);
        engine::Menu* menu = engine::Menu::create();
        menu->setAnchorPoint(engine::Point(0, 0));
        menu->setPosition(0, 0);
        menu->addChild(close);
        m_pBackground->addChild(menu);
        m_pCloseButton = close;
    }
}

void JAwardPanel::onTabItemClicked(engine::Object* sender) {
    auto* tab = dynamic_cast<engine::Node*>(sender);
    if (tab == nullptr || m_pContentNode == nullptr) return;
    // The old layer has to leave before the new one is added; an item without a layer leaves the
    // content node empty.
    m_pContentNode->removeAllChildrenWithCleanup(true);
    if (auto* layer = dynamic_cast<engine::Node*>(tab->getUserObject())) m_pContentNode->addChild(layer);
}

void JAwardPanel::onCloseBtnClicked(engine::Object* /*sender*/) {
    qorGameMgr::sharedGameMgr()->popLayer(kName, true);
}

engine::MenuItem* JAwardPanel::getTabItem(int index) const {
    return m_pTabControl != nullptr ? dynamic_cast<engine::MenuItem*>(m_pTabControl->getChildByTag(index))
                                    : nullptr;
}

// Goes through the tab item and not the content node, so a layer that is not on show is found too.
engine::Node* JAwardPanel::getTabLayer(int index) const {
    engine::MenuItem* tab = getTabItem(index);
    return tab != nullptr ? dynamic_cast<engine::Node*>(tab->getUserObject()) : nullptr;
}
