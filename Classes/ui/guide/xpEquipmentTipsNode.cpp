/*
 * Offers queued equipment to the player, one panel at a time, near the lower right of the window.
 * addEquip fills the queue; update waits until nothing else claims the screen, takes one item out
 * and has showPanel build its panel. The panel leaves by itself through appearAction,
 * disappearAction and nextNode, or on a touch through putOn and nextNode. Both ways must end in
 * nextNode, because it clears the flag that keeps update from showing the next item. A static flag
 * tells the rest of the program that a panel is up.
 */
#include "ui/guide/xpEquipmentTipsNode.h"

#include "engine/actions/Call.h"
#include "engine/actions/Delay.h"
#include "engine/actions/FadeIn.h"
#include "engine/actions/FadeOut.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/label/TtfLabel.h"
#include "engine/menu/MenuItem.h"
#include "engine/menu/MenuItemSprite.h"
#include "engine/scene/Director.h"
#include "engine/sprite/NineSliceSprite.h"
#include "engine/sprite/Sprite.h"
#include "engine/touch/TouchDispatcher.h"
#include "gameunit/GameItem.h"
#include "gameunit/Role.h"
#include "qor/base/qorFontPool.h"
#include "qor/base/qorGameMgr.h"
#include "qor/base/qorSysGameLayer.h"
#include "qor/base/qorUtil.h"
#include "ui/activity/xpShareData.h"
#include "ui/base/CQCommonClass.h"
#include "ui/base/qorServerText.h"
#include "ui/base/qorUiVirtualMenu.h"
#include "ui/base/xpCCMenuItemSprite.h"
#include "ui/battle/qorBattleLoading.h"
#include "ui/guide/xpGuideManagement.h"
#include "ui/guide/xpTipTo.h"
#include "ui/klib/KTOVRA.h"
#include "ui/role/xpBeiBaoGeDes.h"
#include "ui/role/xpRolePropertyChangeEffectManagement.h"
#include "ui/task/qorNpcTaskDialog.h"
#include "ui/task/qorPlotManager.h"

bool xpEquipmentTipsNode::s_bIsShowing = false;

namespace {

const char* const kPanelImage = "ui/wupinxinxi/n_wupinxinxi3.png";
const char* const kCornerImage = "ui/n_gongyong/n_zhuangbeitishi02.png";
const char* const kCellImage = "ui/beibao/n_beibao09.png";
const char* const kCellFrameImage = "ui/beibao/n_beibao10.png";
const char* const kButtonImage = "ui/kuaisurukou/n_kuaisurukou05.png";
const char* const kButtonFont = "ui/n_fnt_font/anniu6.fnt";
// An untouched panel lasts 0.8 s fading in, 3 s at rest and 0.8 s fading out, so 4.6 s in all
// before the next item can follow.
constexpr float kFadeSeconds = 0.8f;
constexpr float kHoldSeconds = 3.0f;
constexpr int kFreeGuideId = 200;

}  // namespace

// Gives an autoreleased node, or null when init fails; the caller has to add it to a parent or
// retain it to keep it.
xpEquipmentTipsNode* xpEquipmentTipsNode::create() {
    xpEquipmentTipsNode* node = new xpEquipmentTipsNode();
    if (!node->init()) {
        delete node;
        return nullptr;
    }
    node->autorelease();
    return node;
}

xpEquipmentTipsNode::~xpEquipmentTipsNode() {
    // The flag is shared by all nodes of this class, so it is cleared only by a node whose own
    // panel is still up.
    if (m_bPanelShown) s_bIsShowing = false;
    if (m_pTipsMenu != nullptr) m_pTipsMenu->release();
    if (m_pWaitDict != nullptr) m_pWaitDict->release();
}

bool xpEquipmentTipsNode::init() {
    if (!qorUiTouchLayer::init()) return false;
    setTouchEnabled(true, true);
    m_pTipsMenu = qorUiVirtualMenu::create();
    // The menu is never added as a child and the dictionary belongs to no other object here, so
    // these holds keep both alive until the destructor.
    m_pTipsMenu->retain();
    m_pWaitDict = engine::Dictionary::create();
    m_pWaitDict->retain();
    setCascadeOpacityEnabled(true);
    setPosition(engine::Point(0, 0));
    return true;
}

void xpEquipmentTipsNode::addEquip(TOVRA::GameItem* equipment) {
    if (equipment == nullptr) return;
    if (m_nWaitCount <= 0) m_nWaitCount = 0;
    // The slot is the key: a later item for the same slot takes the place of the one still
    // waiting, and the player is offered the newer one.
    m_pWaitDict->setObject(equipment, equipment->m_cSlot);
    ++m_nWaitCount;
}

// True while something else has the screen: a level display, pending level effects, a task dialog,
// a plot, battle loading, a running guide, the battle layer or another tip. Waiting items stay
// queued meanwhile, and a panel already up is not taken down. Guide 200 is the exception among the
// guides: with 200 running panels may still appear, with 201 they wait.
bool xpEquipmentTipsNode::isHeldBack() {
    xpShareData* share = xpShareData::shareXpShareData();
    if (share->getLevelShow()) return true;
    if (!xpRolePropertyChangeEffectManagement::sharedxpRolePropertyChangeEffectManagement()->getLevelList().empty()) {
        return true;
    }
    if (qorNpcTaskDialog::getIsShowing() || qorPlotManager::getIsPlotShowing() ||
        TOVRA::qorBattleLoading::getIsShowing()) {
        return true;
    }
    xpGuideManagement* guide = xpGuideManagement::sharedXpGuideManagement();
    if (guide->isGuideing() && guide->getCurGuideId() != kFreeGuideId) return true;
    if (qorGameMgr::sharedGameMgr()->getLayer("qorBattleUI") != nullptr) return true;
    return xpTipTo::m_bShowing;
}

void xpEquipmentTipsNode::update(float dt) {
    (void)dt;
    if (isHeldBack() || m_nWaitCount < 1 || m_bPanelShown) return;
    // Handles the first entry that has an item and then returns, so at most one panel starts per
    // frame and the loop never steps on through a dictionary it has just changed.
    for (const engine::Dictionary::Element& entry : *m_pWaitDict) {
        TOVRA::GameItem* item = static_cast<TOVRA::GameItem*>(entry.object);
        if (item == nullptr) continue;
        // Held across the removal, since the dictionary's reference may be the last one.
        item->retain();
        m_pWaitDict->removeObjectForKey(entry.intKey);
        // An item sold or used since it was queued is dropped without a panel.
        if (KTOVRA::getBagItemById(item->getItemId()) != nullptr) showPanel(item);
        item->release();
        return;
    }
}

void xpEquipmentTipsNode::showPanel(TOVRA::GameItem* item) {
    s_bIsShowing = true;
    removeChildByTag(kPanelTag);
    // The menu has to drop the old panel's items along with the panel, or touches would still go
    // to buttons no longer shown.
    m_pTipsMenu->removeAllItem(false);

    engine::NineSliceSprite* panel = qorUtil::create9Sprite(kPanelImage);
    if (panel != nullptr) {
        const engine::Size win = qorUtil::getWinSize();
        const float width = kPanelWidth;
        const float height = kPanelHeight;
        panel->setContentSize(engine::Size(width, height));
        // The fades change the opacity of this node alone. Panel and cell must each pass it on to
        // their children, or the picture would stay solid while the node fades.
        panel->setCascadeOpacityEnabled(true);
        panel->setAnchorPoint(engine::Point(1, 0));
        // Anchored at its lower right corner: in a window 960 wide the right edge lies at 856, and
        // the lower edge 117 above the bottom.
        panel->setPosition(engine::Point(win.width - 104, 117));
        panel->setTag(kPanelTag);

        if (engine::Sprite* corner = engine::Sprite::create(kCornerImage)) {
            corner->setAnchorPoint(engine::Point(0, 0));
            corner->setPosition(engine::Point(7, 7));
            panel->addChild(corner);
        }
        if (engine::TtfLabel* title =
                engine::TtfLabel::create(qorUtil::atu_rtBuf("获得更好装备"), qorUtil::getFontNameChinese(), 18)) {
            title->setColor(engine::Color3(251, 203, 110));
            title->setPosition(engine::Point(width / 2, height - 20));
            panel->addChild(title);
        }
        if (xpBeiBaoGeDes* cell = xpBeiBaoGeDes::create(kCellImage)) {
            cell->setGeZiToOwn(item, false);
            cell->setCascadeOpacityEnabled(true);
            cell->setAnchorPoint(engine::Point(0.5f, 1));
            cell->setPosition(engine::Point(width / 2, height - 49));
            // The entry, so that an icon arriving later shows at the same scale.
            if (xpCCMenuItemSprite* entry = cell->getItemEntry()) entry->setScale(0.9f);
            const engine::Size cellSize = cell->getContentSize();
            if (engine::Sprite* frame = engine::Sprite::create(kCellFrameImage)) {
                frame->setPosition(engine::Point(cellSize.width / 2, cellSize.height / 2));
                cell->addChild(frame);
            }
            if (engine::TtfLabel* name =
                    engine::TtfLabel::create(qorServerText::cutName(item->m_strName.cstr()).c_str(), qorUtil::getFontNameChinese(), 18)) {
                const qorFontSetting colour = qorFontPool::sharedFontPool()->getFontSettingArrObj(
                    qorUtil::atu_rtBuf("装备颜色"), item->m_cQuality);
                name->setAnchorPoint(engine::Point(0.5f, 1));
                name->setColor(colour.getFontColor());
                name->setPosition(engine::Point(cellSize.width / 2, -12));
                cell->addChild(name);
            }
            panel->addChild(cell);
        }
        const engine::ObjectCallback onPutOn(this, &xpEquipmentTipsNode::putOn);
        if (engine::MenuItemSprite* button =
                CQCommonClass::createMenuItemForButton(kButtonImage, kButtonImage, kButtonImage,
                                                       qorUtil::atu_rtBuf("立即装备"), kButtonFont, onPutOn, true, 1, 2)) {
            button->setAnchorPoint(engine::Point(0.5f, 0));
            button->setPosition(engine::Point(width / 2, 11));
            panel->addChild(button);
            // Needed besides addChild: the panel draws the button, but touches reach it only
            // through the menu.
            m_pTipsMenu->addItem(button);
        }
        // An item without a picture, as large as the panel and with the button's callback, so that
        // a touch anywhere on the panel does what the button does.
        engine::MenuItem* whole = engine::MenuItem::create(onPutOn);
        whole->setAnchorPoint(engine::Point(0, 0));
        whole->setContentSize(engine::Size(width, height));
        whole->setPosition(engine::Point(0, 0));
        panel->addChild(whole);
        m_pTipsMenu->addItem(whole);
        addChild(panel);
    }
    // From here update starts no further panel until nextNode has run.
    m_bPanelShown = true;

    xpShareData* share = xpShareData::shareXpShareData();
    if (!share->getRoleEquipGuide()) {
        appearAction();
        return;
    }
    // The role-equipment guide takes over: the panel stays, fully drawn (an
    // earlier panel may have left the node faded out), until it is touched.
    setOpacity(255);
    // A tip already on the screen is moved on first, to make room for the guide. It is looked up
    // by tag under the shared layer, and nothing happens if either is absent.
    if (xpTipTo::m_bShowing) {
        qorSysGameLayer* root = qorGameMgr::sharedGameMgr()->getSharedLayer();
        if (auto* tip = root != nullptr ? dynamic_cast<xpTipTo*>(root->getChildByTag(kTipToTag)) : nullptr) {
            tip->nextNode();
        }
    }
    // Cleared so that the guide starts once; later panels take the timed path above unless the
    // flag is set again.
    share->setRoleEquipGuide(false);
    engine::Array* mercenaries = TOVRA::Role::shareRole()->getMercenaryList();
    // A missing list counts as an empty one: without mercenaries guide 200 starts, with one or
    // more guide 201.
    const bool noMercenary = mercenaries == nullptr || mercenaries->count() == 0;
    xpGuideManagement::sharedXpGuideManagement()->addGuideByGuideId(noMercenary ? 200 : 201);
}

void xpEquipmentTipsNode::appearAction() {
    // Ends whatever sequence is left from an earlier panel, so that its callbacks cannot cut this
    // one short.
    stopAllActions();
    setOpacity(0);
    runAction(engine::Sequence::create(engine::FadeIn::create(kFadeSeconds), engine::Delay::create(kHoldSeconds),
                                       engine::Call::create(this, &xpEquipmentTipsNode::disappearAction)));
}

void xpEquipmentTipsNode::disappearAction() {
    stopAllActions();
    runAction(engine::Sequence::create(engine::FadeOut::create(kFadeSeconds),
                                       engine::Call::create(this, &xpEquipmentTipsNode::nextNode)));
}

// Equips nothing itself: it opens the xpBeiBao layer, where the player goes on. The items still
// waiting are dropped, so no further panel comes up for them afterwards.
void xpEquipmentTipsNode::putOn(engine::Object* sender) {
    (void)sender;
    qorGameMgr::sharedGameMgr()->pushLayer("xpBeiBao", 0, true);
    m_pWaitDict->removeAllObjects();
    nextNode();
}

void xpEquipmentTipsNode::nextNode() {
    s_bIsShowing = false;
    // After a touch the fade sequence may still be running; left alone, it would later call
    // disappearAction or nextNode on the following panel.
    stopAllActions();
    removeChildByTag(kPanelTag);
    m_pTipsMenu->removeAllItem(false);
    m_bPanelShown = false;
    // One panel done, one fewer to wait for, and never below zero: 3 becomes 2, while 1 and 0 both
    // give 0. At 0 update stops looking into the queue.
    m_nWaitCount = m_nWaitCount > 1 ? m_nWaitCount - 1 : 0;
}

void xpEquipmentTipsNode::onEnter() {
    qorUiTouchLayer::onEnter();
    setCascadeOpacityEnabled(true);
    // The queue is looked at only while the node is on the stage; items added before that wait
    // until it enters.
    scheduleUpdate();
}

void xpEquipmentTipsNode::onExit() {
    unscheduleUpdate();
    qorUiTouchLayer::onExit();
}

void xpEquipmentTipsNode::registerWithTouchDispatcher() {
    engine::Director::getInstance()->getTouchDispatcher()->addTargetedHandler(this, kTouchPriority, false);
}

// Without a panel the touch is declined. With one, every touch is claimed, even one beside the
// panel, so that its moves and its end reach the menu as well; whether an item was hit plays no
// part in the answer.
bool xpEquipmentTipsNode::touchBegan(engine::Touch* touch) {
    if (!m_bPanelShown) return false;
    m_pTipsMenu->touchBegan(touch);
    return true;
}

void xpEquipmentTipsNode::touchMoved(engine::Touch* touch) {
    m_pTipsMenu->touchMoved(touch);
}

void xpEquipmentTipsNode::touchEnded(engine::Touch* touch) {
    m_pTipsMenu->touchEnded(touch);
}
