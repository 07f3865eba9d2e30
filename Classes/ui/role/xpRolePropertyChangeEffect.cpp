/*
 * Polls once per update: it looks at what is on screen and takes work from the manager's two
 * lists. With the main screen visible it opens the level panel for the level list; with it hidden
 * it pops one change, builds its text and sends it flying. m_bIsShowing is raised at the launch
 * and lowered by the flight's callback, so that two texts don't fly at once.
 */
#include "ui/role/xpRolePropertyChangeEffect.h"

#include <cstdlib>
#include <string>

#include "engine/label/BitmapFontLabel.h"
#include "qor/base/qorGameMgr.h"
#include "qor/base/qorSharedData.h"
#include "qor/base/qorSysGameLayer.h"
#include "qor/base/qorUtil.h"
#include "qor/speAction/qorSpeFlySprite.h"
#include "ui/activity/xpShareData.h"
#include "ui/battle/qorBattleLoading.h"
#include "ui/guide/xpGuideManagement.h"
#include "ui/role/xpRolePropertyChangeEffectManagement.h"
#include "ui/task/qorNpcTaskDialog.h"
#include "ui/task/qorPlotManager.h"

namespace {

const char* const kGainFont = "ui/n_fnt_font/xinxi13.fnt";
const char* const kLossFont = "ui/n_fnt_font/xinxi14.fnt";
const char* const kMainScreen = "CQMainSceneLayer";
const char* const kLevelPanel = "xpRoleLevelPropertyShow";

bool isOpenAndVisible(const char* name) {
    engine::Layer* layer = qorGameMgr::sharedGameMgr()->getLayer(name);
    return layer != nullptr && layer->isVisible();
}

}  // namespace

xpRolePropertyChangeEffect* xpRolePropertyChangeEffect::create() {
    xpRolePropertyChangeEffect* node = new xpRolePropertyChangeEffect();
    node->init();
    node->initData();
    node->autorelease();
    return node;
}

void xpRolePropertyChangeEffect::initData() {
    setTouchEnabled(true, true);
}

void xpRolePropertyChangeEffect::onEnter() {
    qorUiTouchLayer::onEnter();
    scheduleUpdate();
}

void xpRolePropertyChangeEffect::onExit() {
    unscheduleUpdate();
    qorUiTouchLayer::onExit();
}

bool xpRolePropertyChangeEffect::touchBegan(engine::Touch* /*touch*/) {
    return true;
}

// One true condition is enough. The lists are left untouched meanwhile, so held-back changes wait.
bool xpRolePropertyChangeEffect::isHeldBack() {
    xpGuideManagement* guide = xpGuideManagement::sharedXpGuideManagement();
    return xpShareData::shareXpShareData()->getGetNewMerShow() != 0 || qorNpcTaskDialog::getIsShowing() ||
           qorPlotManager::getIsPlotShowing() || TOVRA::qorBattleLoading::getIsShowing() ||
           qorSharedData::sharedData()->getBattleMaster() != nullptr || qorSharedData::sharedData()->m_nCopyType != 0 ||
           guide->isGuideing() || guide->getCurGuideListCount() > 0 || isOpenAndVisible("xpCommonCopy");
}

void xpRolePropertyChangeEffect::update(float /*dt*/) {
    // After a level-up everything waits until the manager's showLevelInfo has set the shown flag.
    if (m_bIsShowing || (m_bIsLevelUp && !m_bLevelInfoShown)) return;
    if (isHeldBack()) return;
    engine::Layer* hud = qorGameMgr::sharedGameMgr()->getLayer(kMainScreen);
    if (hud == nullptr) return;
    xpRolePropertyChangeEffectManagement* manager =
        xpRolePropertyChangeEffectManagement::sharedxpRolePropertyChangeEffectManagement();
    if (hud->isVisible()) {
        // Changes that waited while the world view is up are dropped.
        manager->showList().clear();
        if (!manager->getLevelList().empty()) {
            m_bLevelPanelPushed = true;
            // The panel copies the list while it is built.
            retain();
            // The reference taken above keeps this node alive until the push has returned,
            // whatever the push sets off. The list may be emptied only after it, or the panel
            // would find no gains to copy.
            qorGameMgr::sharedGameMgr()->pushLayerAtOnce(kLevelPanel, kLevelPanelZ, false);
            manager->levelList().clear();
            release();
        }
        return;
    }
    // The first pass with the main screen hidden after a push: level entries added since then are
    // discarded, not kept for a later panel.
    if (m_bLevelPanelPushed) {
        m_bLevelPanelPushed = false;
        manager->levelList().clear();
    }
    xpRolePropertyChangeEffectManagement::ChangeList& queue = manager->showList();
    if (queue.empty()) return;
    // Copied because the erase would leave a reference dangling. The entry is gone before its text
    // is built, so an id without a name or a change of 0 costs one update and cannot block those
    // behind it.
    const _xpRolePropertyNodeData change = queue.front();
    queue.erase(queue.begin());
    engine::Node* text = createPropertyChangeNode(change.propertyId, change.changeValue);
    if (text == nullptr) return;
    qorSysGameLayer* root = qorGameMgr::sharedGameMgr()->getSharedLayer();
    if (root == nullptr) return;
    qorSpeFlySprite* flight = qorSpeFlySprite::create();
    const engine::Size win = qorUtil::getWinSize();
    flight->initWithNode(text, engine::Point(win.width / 2, win.height / 2));
    flight->setQorSpeActionAniPlayHandler(this, speaction_selector(&xpRolePropertyChangeEffect::showSinglePropertyCallBack));
    root->addChild(flight, kTextZ);
    // The early returns above leave this false, so the next update goes on with the queue.
    m_bIsShowing = true;
}

void xpRolePropertyChangeEffect::showSinglePropertyCallBack() {
    m_bIsShowing = false;
}

engine::Node* xpRolePropertyChangeEffect::createPropertyChangeNode(int propertyId, int changeValue) {
    const char* name = xpRolePropertyChangeEffectManagement::changeName(propertyId);
    if (name == nullptr || changeValue == 0) return nullptr;
    // Widened first because the lowest int has no positive counterpart: -2147483648 becomes
    // 2147483648 here. The sign is written separately, so a change of -5 gives the name, the minus
    // and 5 in the loss font.
    const long long amount = std::llabs(static_cast<long long>(changeValue));
    const std::string text = qorUtil::atu_rtStr(name) + qorUtil::atu_rtStr(changeValue > 0 ? "＋" : "－") +
                             std::to_string(amount);
    engine::BitmapFontLabel* label =
        engine::BitmapFontLabel::create(text.c_str(), changeValue > 0 ? kGainFont : kLossFont);
    if (label == nullptr) return nullptr;
    // With its lower left corner on the origin the label exactly fills the holder, which takes the
    // same size.
    label->setAnchorPoint(engine::Point(0, 0));
    label->setPosition(0, 0);
    engine::Node* holder = engine::Node::create();
    holder->setContentSize(label->getContentSize());
    holder->addChild(label);
    return holder;
}
