#include "ui/mail/xpMail.h"

#include <vector>

#include "engine/menu/MenuItemLabel.h"
#include "engine/label/TtfLabel.h"
#include "qor/base/qorGameMgr.h"
#include "qor/base/qorUtil.h"
#include "ui/base/CQTabControl.h"
#include "ui/mail/xpMailContentNode.h"

xpMail* xpMail::create() {
    return qorNewInitedLayer<xpMail>();
}

xpMail::~xpMail() {
    if (m_pGMContentNode != nullptr) m_pGMContentNode->release();
}

bool xpMail::init() {
    if (!qorUiTouchLayer::init()) return false;
    const struct {
        const char* caption;
        void (xpMail::*handler)(engine::Object*);
    } tabs[] = {
        {"系统", &xpMail::onClickDown_XiTong},
        {"个人", &xpMail::onClickDown_GeRen},
        {"gm", &xpMail::onClickDown_GM},
    };
    std::vector<engine::MenuItem*> items;
    for (const auto& tab : tabs) {
        engine::TtfLabel* label =
            engine::TtfLabel::create(qorUtil::atu_rtBuf(tab.caption), qorUtil::getFontNameChinese(), 20);
        items.push_back(engine::MenuItemLabel::create(label, engine::ObjectCallback(this, tab.handler)));
    }
    m_pTabBar = CQTabControl::createWithItems(items);
    addChild(m_pTabBar);
    return true;
}

void xpMail::showPanel(xpMailContentNode* panel) {
    if (m_pShownPanel != nullptr) m_pShownPanel->removeFromParentAndCleanup(true);
    m_pShownPanel = panel;
    if (panel != nullptr) addChild(panel);
}

void xpMail::onClickDown_XiTong(engine::Object* /*sender*/) {
    m_nShownTab = 0;
    showPanel(xpMailContentNode::create());
}

void xpMail::onClickDown_GeRen(engine::Object* /*sender*/) {
    m_nShownTab = 1;
    showPanel(xpMailContentNode::create());
}

void xpMail::onClickDown_GM(engine::Object* /*sender*/) {
    m_nShownTab = kGMTab;
    xpMailContentNode* panel = xpMailContentNode::create();
    panel->retain();
    if (m_pGMContentNode != nullptr) m_pGMContentNode->release();
    m_pGMContentNode = panel;
    showPanel(panel);
}
