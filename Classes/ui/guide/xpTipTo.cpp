/*
 * Turns server messages into prompts. In queue mode a message becomes a record that waits in a
 * list, and update shows one record at a time when nothing more important is on screen. A panel
 * then runs through fade in, hold and fade out to nextNode by chained actions, or a touch closes
 * it early. In marker mode a message instead draws or removes a single marker for the menu. A
 * record's icon node is filled when its download arrives, which may be after the panel is built.
 */
#include "ui/guide/xpTipTo.h"

#include "OPERATION.h"
#include "engine/actions/Call.h"
#include "engine/actions/Delay.h"
#include "engine/actions/FadeIn.h"
#include "engine/actions/FadeOut.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Array.h"
#include "engine/label/TtfLabel.h"
#include "engine/menu/MenuItemSprite.h"
#include "engine/scene/Director.h"
#include "engine/sprite/NineSliceSprite.h"
#include "engine/sprite/Sprite.h"
#include "engine/touch/TouchDispatcher.h"
#include "net/socket/qorNetConnect.h"
#include "qor/base/qorGameMgr.h"
#include "qor/base/qorNetResMgr.h"
#include "qor/base/qorSharedData.h"
#include "qor/base/qorUtil.h"
#include "scene/CQFuncMenuLayer.h"
#include "ui/activity/xpShareData.h"
#include "ui/base/CQCommonClass.h"
#include "ui/base/qorServerText.h"
#include "ui/base/qorUiVirtualMenu.h"
#include "ui/battle/qorBattleLoading.h"
#include "ui/guide/xpEquipmentTipsNode.h"
#include "ui/guide/xpGuideManagement.h"
#include "ui/guide/xpTipToTargetManagement.h"
#include "ui/loagin/CQDataGlobal.h"
#include "ui/role/xpBeiBao.h"
#include "ui/task/qorNpcTaskDialog.h"
#include "ui/task/qorPlotManager.h"

// Shared by the instances: a panel shown by one keeps the update of another from showing its own.
bool xpTipTo::m_bShowing = false;

namespace {

const char* const kPanelImage = "ui/wupinxinxi/n_wupinxinxi3.png";
const char* const kCornerImage = "ui/n_gongyong/n_zhuangbeitishi02.png";
const char* const kIconFrameImage = "ui/n_gongyong/n_jiemian34.png";
const char* const kIconBaseImage = "ui/login/n_denglu07.png";
const char* const kButtonImage = "ui/kuaisurukou/n_kuaisurukou05.png";
const char* const kButtonFont = "ui/n_fnt_font/anniu6.fnt";
const char* const kMarkerImage = "ui/main/n_gongneng32.png";
constexpr float kFadeSeconds = 0.8f;
constexpr float kHoldSeconds = 3.0f;
// Values of getCanClick(): 2 and 3 go to the marker instance, others to the queue instance. Among
// the queued ones only 0 gets a button.
constexpr int kCanClickSetMarker = 2;
constexpr int kCanClickClearMarker = 3;
constexpr int kCanClickEnterNow = 0;

// The screens the enter-now button opens, by the prompt's target; null: nothing.
const char* const kTargetScreens[] = {
    "xpCommonCopy", "KDivinePlayLayer", "xpVipLayer", "KPrayEntryLayer",  "xpSkillLayer",
    "xpYongBing",   nullptr /* 6 */,    nullptr,      "xpZhuangBei",      "xpYongBingZhaoMu",
    "KPvpArenaChallengeLayer",
};
// Null in the table above because onTagItem handles this target before the lookup.
constexpr int kTargetXingYu = 6;

}  // namespace

// ---- xpTipToDesc ------------------------------------------------------------------

xpTipToDesc::xpTipToDesc() : m_pIconNode(engine::Node::create()) {
    // The node exists, still empty, from the start, so a panel can hang it up at once and the
    // download can fill it later.
    m_pIconNode->retain();
}

xpTipToDesc* xpTipToDesc::create() {
    xpTipToDesc* record = new xpTipToDesc();
    record->autorelease();
    return record;
}

xpTipToDesc::~xpTipToDesc() {
    qorNetResMgr::sharedResMgr()->cancleCallBack(this);
    m_pIconNode->release();
}

void xpTipToDesc::initDesc(OPERATION_TipTo* message) {
    if (message == nullptr) return;
    m_cTarget = message->getResult();
    // Both the panel and the menu marker lay the text out.
    m_strMessage = qorServerText::cut(message->getMsg());
    m_nIconId = message->getIconId();
    m_cKind = message->getCanClick();
    qorNetResMgr::sharedResMgr()->upDateRes_register(qorNetResMgr::getIconPathById(m_nIconId), this,
                                                     rescallfunc_selector(&xpTipToDesc::downloadRes_itemIcon_CB),
                                                     m_nIconId, 0);
}

void xpTipToDesc::downloadRes_itemIcon_CB(const char* fullPath, const char* path, int iconId) {
    (void)path;
    (void)iconId;
    // A failed download or an unreadable image leaves the node empty; the prompt is still shown,
    // just without an icon.
    if (fullPath == nullptr) return;
    engine::Sprite* icon = engine::Sprite::create(fullPath);
    if (icon == nullptr) return;
    icon->setAnchorPoint(engine::Point(0, 0));
    m_pIconNode->addChild(icon);
    // The node takes the icon's size, so the anchor set by the panel or marker also places an icon
    // that arrives late.
    m_pIconNode->setContentSize(icon->getContentSize());
}

// ---- xpTipTo ----------------------------------------------------------------------

xpTipTo* xpTipTo::create() {
    xpTipTo* tip = new xpTipTo();
    // Registered before init, and undone by the destructor, so a failed init leaves no handler
    // behind.
    qorNetConnect::sharedNetConnect()->registerHandleSegment(handlesegment_selector(&xpTipTo::handleSegmentFunc),
                                                             tip, kMainType, 0);
    if (!tip->init()) {
        delete tip;
        return nullptr;
    }
    tip->initData();
    tip->autorelease();
    return tip;
}

xpTipTo::~xpTipTo() {
    qorNetConnect::sharedNetConnect()->unRegisterHandleSegment(this);
    // The records this prompt owns go with it; their icons must not call back.
    qorNetResMgr* resources = qorNetResMgr::sharedResMgr();
    // Queue and menu are made in initData, so they are still null when create() deletes a prompt
    // whose init failed.
    if (m_pQueue != nullptr) {
        for (engine::Object* record : *m_pQueue) resources->cancleCallBack(record);
        m_pQueue->release();
    }
    if (m_pCurDesc != nullptr) {
        resources->cancleCallBack(m_pCurDesc);
        m_pCurDesc->release();
    }
    if (m_pVirtualMenu != nullptr) m_pVirtualMenu->release();
}

void xpTipTo::initData() {
    setTouchEnabled(true, true);
    m_pVirtualMenu = qorUiVirtualMenu::create();
    // Neither the menu nor the queue hangs in the node tree; these references keep them until the
    // destructor.
    m_pVirtualMenu->retain();
    m_pQueue = engine::Array::create();
    m_pQueue->retain();
    setCascadeOpacityEnabled(true);
    setPosition(engine::Point(0, 0));
}

bool xpTipTo::handleSegmentFunc(AbstractData* message) {
    // True is returned only when this instance acted on the message. Marker messages are refused
    // by a queue instance and queue messages by a marker instance.
    if (message == nullptr || message->getMainType() != kMainType || message->getSubType() != kSubType) return false;
    if (CQDataGlobal::sharedData()->isExamine()) return false;
    OPERATION_TipTo* tip = dynamic_cast<OPERATION_TipTo*>(message);
    if (tip == nullptr) return false;
    xpTipToTargetManagement* manager = xpTipToTargetManagement::sharexpTipToTargetManagement();
    switch (tip->getCanClick()) {
        case kCanClickClearMarker:
            if (m_nType != kMarkerType) return false;
            manager->setShow(0);
            removeFromParentAndCleanup(false);
            CQFuncMenuLayer::resetMenuItem();
            return true;
        case kCanClickSetMarker:
            if (m_nType != kMarkerType) return false;
            manager->setShow(1);
            setTargetTipTo(tip);
            CQFuncMenuLayer::resetMenuItem();
            return true;
        default:
            if (m_nType != kQueueType) return false;
            addTipTo(tip);
            return true;
    }
}

void xpTipTo::addTipTo(OPERATION_TipTo* message) {
    if (message == nullptr) return;
    xpTipToDesc* record = xpTipToDesc::create();
    record->initDesc(message);
    addTipTo(record);
}

void xpTipTo::addTipTo(xpTipToDesc* record) {
    if (record == nullptr) return;
    if (m_nCount < 0) m_nCount = 0;
    m_pQueue->addObject(record);
    // Counts the waiting records plus the one on show: update takes a record out of the queue
    // without lowering this, and nextNode lowers it when the panel closes. After three additions
    // and one panel shown, the queue holds 2 and the count is 3 until that panel closes.
    ++m_nCount;
}

void xpTipTo::setCurrentDesc(xpTipToDesc* record) {
    if (record == m_pCurDesc) return;
    // update drops its own reference after showing a record, so this one keeps it alive. It stays
    // set after the panel closes, until another record replaces it, so m_bShowing and not this
    // pointer tells whether a panel is up.
    if (record != nullptr) record->retain();
    if (m_pCurDesc != nullptr) m_pCurDesc->release();
    m_pCurDesc = record;
}

void xpTipTo::update(float dt) {
    (void)dt;
    if (m_nType != kQueueType) return;
    // Two levels of blocking: the conditions that return here and just below hold back the next
    // record but leave a panel on show alone, while the mercenary, level and guide screens further
    // down also take the panel away.
    if (qorNpcTaskDialog::getIsShowing() || qorPlotManager::getIsPlotShowing() ||
        TOVRA::qorBattleLoading::getIsShowing()) {
        return;
    }
    if (xpEquipmentTipsNode::getIsShowing()) return;
    if (qorSharedData::sharedData()->m_nCopyType != 0) return;
    xpShareData* share = xpShareData::shareXpShareData();
    if (share->getGetNewMerShow() || share->getLevelShow() ||
        xpGuideManagement::sharedXpGuideManagement()->isGuideing()) {
        // The prompt on show gives way and comes back after the others.
        if (m_bShowing && m_pCurDesc != nullptr) {
            xpTipToDesc* record = m_pCurDesc;
            record->retain();
            // Clears m_bShowing, so the following frames skip this block and the record is queued
            // again once, not every frame. The count ends where it began: 3 becomes 2 here and 3
            // again in addTipTo.
            nextNode();
            addTipTo(record);
            record->release();
        }
        return;
    }
    if (qorGameMgr::sharedGameMgr()->getLayer("qorBattleUI") != nullptr) return;
    if (m_bShowing || m_pQueue->count() == 0) return;
    xpTipToDesc* record = static_cast<xpTipToDesc*>(m_pQueue->objectAtIndex(0));
    // Removal drops the queue's reference, which may be the last. This one bridges the gap until
    // setTipToNode has stored the record as the current one.
    record->retain();
    m_pQueue->removeObjectAtIndex(0);
    setTipToNode(record);
    record->release();
}

void xpTipTo::setTipToNode(xpTipToDesc* record) {
    if (record == nullptr) return;
    removeChildByTag(kPanelTag);
    // The menu outlives the panels, so the old button has to leave it along with its panel.
    m_pVirtualMenu->removeAllItem(false);

    engine::NineSliceSprite* panel = qorUtil::create9Sprite(kPanelImage);
    // Raised even if the panel image could not be created: the timed actions below still run and
    // nextNode lowers it again, so a missing image does not block the queue.
    m_bShowing = true;
    setCurrentDesc(record);
    if (panel != nullptr) {
        const engine::Size win = qorUtil::getWinSize();
        const float width = kPanelWidth;
        const float height = kPanelHeight;
        panel->setContentSize(engine::Size(width, height));
        panel->setTag(kPanelTag);
        panel->setCascadeOpacityEnabled(true);
        panel->setAnchorPoint(engine::Point(1, 0));
        // Anchored at its bottom right corner: in a 1136 wide window the panel's right edge is at
        // x = 1032.
        panel->setPosition(engine::Point(win.width - 104, 117));
        addChild(panel);
        if (engine::Sprite* corner = engine::Sprite::create(kCornerImage)) {
            corner->setAnchorPoint(engine::Point(0, 0));
            corner->setPosition(engine::Point(7, 7));
            panel->addChild(corner);
        }
        if (engine::TtfLabel* text =
                engine::TtfLabel::create(record->getMessage().c_str(), qorUtil::getFontNameChinese(), 18)) {
            text->setColor(engine::Color3(251, 203, 110));
            text->setPosition(engine::Point(width / 2, height - 20));
            panel->addChild(text);
        }
        if (engine::NineSliceSprite* frame = qorUtil::create9Sprite(kIconFrameImage)) {
            frame->setContentSize(engine::Size(116, 103));
            frame->setCascadeOpacityEnabled(true);
            frame->setAnchorPoint(engine::Point(0.5f, 1));
            frame->setPosition(engine::Point(width / 2, height - 40));
            panel->addChild(frame);
            const engine::Size frameSize = frame->getContentSize();
            engine::Node* icon = record->getIconNode();
            // A record shown before still hangs in its old, closed panel.
            icon->removeFromParentAndCleanup(false);
            icon->setAnchorPoint(engine::Point(0.5f, 1));
            // Top centre of the icon, 13 below the frame's top edge: for the 116 by 103 frame that
            // is (58, 90).
            icon->setPosition(engine::Point(frameSize.width / 2, frameSize.height - 13));
            frame->addChild(icon);
            if (engine::Sprite* base = engine::Sprite::create(kIconBaseImage)) {
                base->setAnchorPoint(engine::Point(0.5f, 0));
                base->setPosition(engine::Point(frameSize.width / 2, 4));
                frame->addChild(base);
            }
        }
        // For other kinds the menu stays empty, and a touch does no more than close the panel.
        if (record->getKind() == kCanClickEnterNow) {
            if (engine::MenuItemSprite* button = CQCommonClass::createMenuItemForButton(
                    kButtonImage, kButtonImage, kButtonImage, qorUtil::atu_rtBuf("马上进入"), kButtonFont,
                    engine::ObjectCallback(this, &xpTipTo::onTagItem), true, 1, 2)) {
                button->setTag(kButtonTag);
                button->setAnchorPoint(engine::Point(0.5f, 0));
                button->setPosition(engine::Point(width / 2, 16));
                panel->addChild(button);
                m_pVirtualMenu->addItem(button);
            }
        }
    }
    appearAction();
}

void xpTipTo::appearAction() {
    // Ends the timers of an earlier panel, which would otherwise close this one too soon.
    stopAllActions();
    setOpacity(0);
    // 0.8 s of fading in, 3 s of holding and 0.8 s of fading out in disappearAction: an untouched
    // panel lasts about 4.6 s.
    runAction(engine::Sequence::create(engine::FadeIn::create(kFadeSeconds), engine::Delay::create(kHoldSeconds),
                                       engine::Call::create(this, &xpTipTo::disappearAction)));
}

void xpTipTo::disappearAction() {
    stopAllActions();
    runAction(engine::Sequence::create(engine::FadeOut::create(kFadeSeconds),
                                       engine::Call::create(this, &xpTipTo::nextNode)));
}

void xpTipTo::nextNode() {
    // A touch or update can get here in the middle of the timed sequence; a leftover step would
    // later act on the next record's panel.
    stopAllActions();
    removeChildByTag(kPanelTag);
    m_pVirtualMenu->removeAllItem(false);
    m_bShowing = false;
    // Lowers the count without going below zero: 3 becomes 2, while 1 and 0 both become 0.
    m_nCount = m_nCount > 1 ? m_nCount - 1 : 0;
}

void xpTipTo::onTagItem(engine::Object* sender) {
    (void)sender;
    if (m_pCurDesc == nullptr) return;
    const int target = m_pCurDesc->getTarget();
    if (target == kTargetXingYu) {
        xpBeiBao::openXingYu();
        return;
    }
    const int count = static_cast<int>(sizeof(kTargetScreens) / sizeof(kTargetScreens[0]));
    // Valid indexes are 0 to 10. Target 8 opens "xpZhuangBei"; 7 has a null entry and 11 is past
    // the end, so both do nothing.
    if (target < 0 || target >= count || kTargetScreens[target] == nullptr) return;
    qorGameMgr::sharedGameMgr()->pushLayer(kTargetScreens[target], 0, true);
}

void xpTipTo::setTargetTipTo(OPERATION_TipTo* message) {
    // The pending icon request keeps the record alive until its icon arrives.
    xpTipToDesc* record = xpTipToDesc::create();
    record->initDesc(message);
    // The former marker goes before the new image is tried, so two markers never overlap; if the
    // image is missing, none is left.
    removeChildByTag(kPanelTag);
    engine::Sprite* look = engine::Sprite::create(kMarkerImage);
    if (look == nullptr) return;
    look->setTag(kPanelTag);
    look->setCascadeOpacityEnabled(true);
    look->setAnchorPoint(engine::Point(0, 0));
    look->setPosition(engine::Point(0, 0));
    addChild(look);
    const engine::Size size = look->getContentSize();
    setContentSize(size);
    engine::Node* icon = record->getIconNode();
    icon->setAnchorPoint(engine::Point(0.5f, 0.5f));
    // x = 0 puts the icon's centre on the marker's left edge, so half of it sticks out.
    icon->setPosition(engine::Point(0, size.height / 2 - 2));
    look->addChild(icon);
    if (engine::TtfLabel* text =
            engine::TtfLabel::create(record->getMessage().c_str(), qorUtil::getFontNameChinese(), 16)) {
        text->setColor(engine::Color3(240, 254, 13));
        text->setAnchorPoint(engine::Point(0, 0.5f));
        // Uses the icon's width as known now: 0 while the icon is still loading, which gives x =
        // 30, or 70 if a 40 wide icon is already in place.
        text->setPosition(engine::Point(icon->getContentSize().width + 30, size.height / 2 - 10));
        look->addChild(text);
    }
}

void xpTipTo::onEnter() {
    qorUiTouchLayer::onEnter();
    setCascadeOpacityEnabled(true);
    // Starts the per-frame update that feeds the queue; onExit stops it, so no prompt opens while
    // the layer is off the stage.
    scheduleUpdate();
}

void xpTipTo::onExit() {
    unscheduleUpdate();
    // Each record's icon request holds the record: off the stage, none may call back.
    qorNetResMgr* resources = qorNetResMgr::sharedResMgr();
    if (m_pQueue != nullptr) {
        // Only the icon requests are dropped. The records stay queued and are still there when the
        // layer enters again.
        for (engine::Object* record : *m_pQueue) resources->cancleCallBack(record);
    }
    if (m_pCurDesc != nullptr) resources->cancleCallBack(m_pCurDesc);
    qorUiTouchLayer::onExit();
}

void xpTipTo::registerWithTouchDispatcher() {
    // Registered without swallowing, so a touch claimed here still travels on to later handlers.
    engine::Director::getInstance()->getTouchDispatcher()->addTargetedHandler(this, kTouchPriority, false);
}

bool xpTipTo::touchBegan(engine::Touch* touch) {
    // With no panel on show the touch is left alone, and its end does not reach touchEnded.
    if (!m_bShowing) return false;
    m_pVirtualMenu->touchBegan(touch);
    return true;
}

void xpTipTo::touchMoved(engine::Touch* touch) {
    (void)touch;
}

void xpTipTo::touchEnded(engine::Touch* touch) {
    // The menu goes first: a button press must reach onTagItem while the button is still in the
    // menu, before nextNode clears both panel and menu.
    m_pVirtualMenu->touchEnded(touch);
    // Only a panel still on show closes: one that timed out during the touch
    // was counted off already.
    if (m_nType == kQueueType && m_bShowing) nextNode();
}
