/*
 * Blocks input for a time and shows a hint while a finger rests on a node. One timer is a plain
 * countdown driven by its owner, another is a child node that re-enables its menu item, and a
 * layer takes touches until it removes itself. The hint area covers the node it is attached to,
 * builds a bubble when a touch begins inside it and plays the closing animation when the touch
 * ends. It holds its own reference to the bubble, while the shared layer displays it.
 */
#include "ui/klib/KTOVRATouch.h"

#include "engine/actions/Delay.h"
#include "engine/actions/RemoveSelf.h"
#include "engine/actions/Sequence.h"
#include "engine/label/TtfLabel.h"
#include "engine/menu/MenuItem.h"
#include "engine/sprite/Sprite.h"
#include "engine/touch/Touch.h"
#include "qor/base/qorGameMgr.h"
#include "qor/base/qorSysGameLayer.h"
#include "ui/klib/KSpineJson.h"
#include "ui/klib/KTOVRA.h"
#include "ui/klib/KTOVRAAct.h"

namespace KTOVRA {

namespace {
// A remainder below this counts as finished, so rounding in the float countdown does not cost
// another frame.
constexpr float kItemDone = 0.001f;
constexpr float kTipsFontSize = 24;
constexpr float kBubbleMargin = 96;
const char* const kBubbleFile = "ui/guide/nui_tishi03.png";
}  // namespace

// --- DisableTouch ------------------------------------------------------------------------

bool DisableTouch::setDisable(float seconds) {
    // Read before the new time is stored, so the caller learns the earlier state. The new time
    // replaces the remainder and is not added to it.
    const bool was = isDisable();
    m_fSeconds = seconds;
    return was;
}

void DisableTouch::runtime(float dt) {
    m_fSeconds -= dt;
    if (m_fSeconds < 0) m_fSeconds = 0;
}

// --- DisableItem -------------------------------------------------------------------------

void DisableItem::create(engine::Object* object, float seconds) {
    engine::MenuItem* item = dynamic_cast<engine::MenuItem*>(object);
    if (item == nullptr) return;
    DisableItem* timer = new DisableItem();
    if (!timer->init()) {
        delete timer;
        k_gt_InsertBreakpoint(-1);
        return;
    }
    timer->autorelease();
    timer->m_fSeconds = seconds;
    // As a child, the timer is kept alive by the item and goes away with it.
    item->addChild(timer);
    item->setEnabled(false);
}

void DisableItem::update(float dt) {
    if (m_fSeconds > 0) m_fSeconds -= dt;
    // With 0.05 s and frames of 0.016 s the remainder runs 0.034, 0.018, 0.002, -0.014, so the
    // fourth update enables the item. A time of 0 ends on the first update.
    if (m_fSeconds >= kItemDone) return;
    m_fSeconds = 0;
    if (engine::MenuItem* item = dynamic_cast<engine::MenuItem*>(getParent())) item->setEnabled(true);
    // Must stay last: it can drop the last reference to this timer.
    removeFromParent();
}

void DisableItem::onEnter() {
    engine::Node::onEnter();
    scheduleUpdate();
}

void DisableItem::onExit() {
    // Off the stage the countdown stands still; m_fSeconds is kept and goes on at the next
    // onEnter.
    unscheduleUpdate();
    engine::Node::onExit();
}

// --- DisableTouchLayer ---------------------------------------------------------------------

DisableTouchLayer* DisableTouchLayer::create(float seconds) {
    DisableTouchLayer* layer = new DisableTouchLayer();
    if (!layer->init()) {
        delete layer;
        k_gt_InsertBreakpoint(-1);
        return nullptr;
    }
    layer->m_fSeconds = seconds;
    layer->autorelease();
    return layer;
}

bool DisableTouchLayer::touchBegan(engine::Touch* touch) {
    (void)touch;
    // Claiming the touch is what blocks it; the other handlers have nothing to do.
    return true;
}

void DisableTouchLayer::touchMoved(engine::Touch* touch) {
    (void)touch;
}

void DisableTouchLayer::touchEnded(engine::Touch* touch) {
    (void)touch;
}

void DisableTouchLayer::onEnter() {
    setTouchEnabled(true);
    engine::Menu::onEnter();
    // A negative time sets no end: the layer then stays until other code removes it.
    if (m_fSeconds >= 0) {
        runAction(engine::Sequence::create(engine::Delay::create(m_fSeconds), engine::RemoveSelf::create()));
    }
}

// --- TouchTipsArea ------------------------------------------------------------------------

TouchTipsArea::~TouchTipsArea() {
    if (m_pTipsNode != nullptr) {
        // The reference held here keeps the bubble valid while it leaves its parent, so the
        // release comes second.
        m_pTipsNode->removeFromParent();
        m_pTipsNode->release();
    }
}

TouchTipsArea* TouchTipsArea::addTips(engine::Node* node, const char* text) {
    if (node == nullptr || text == nullptr) return nullptr;
    TouchTipsArea* area = new TouchTipsArea();
    // initWithAttchNode fails only before it attaches the area, so the delete never hits a node
    // that already has a parent.
    if (!area->init() || !area->initWithAttchNode(node, text)) {
        delete area;
        k_gt_InsertBreakpoint(-1);
        return nullptr;
    }
    area->autorelease();
    return area;
}

bool TouchTipsArea::initWithAttchNode(engine::Node* node, const char* text) {
    if (node == nullptr || text == nullptr) return false;
    m_strTips = text;
    setPosition(0, 0);
    // The size is taken once; if the node is resized later, the touch area does not follow.
    setContentSize(node->getContentSize());
    if (getParent() != nullptr) removeFromParentAndCleanup(false);
    node->addChild(this);
    return true;
}

void TouchTipsArea::setTipsNode(engine::Node* node) {
    if (node == m_pTipsNode) return;
    // Keeps the reference count right but does not take the old bubble off its parent; callers see
    // to that.
    if (node != nullptr) node->retain();
    if (m_pTipsNode != nullptr) m_pTipsNode->release();
    m_pTipsNode = node;
}

engine::Node* TouchTipsArea::makeBubble() const {
    engine::TtfLabel* label = engine::TtfLabel::create(m_strTips.c_str(), defaultFont(), kTipsFontSize);
    engine::Sprite* bubble = engine::Sprite::create(kBubbleFile);
    if (label == nullptr || bubble == nullptr) {
        k_gt_InsertBreakpoint(-1);
        return nullptr;
    }
    label->setColor(engine::Color3::white());
    const float bubbleWidth = bubble->getContentSize().width;
    // A label 200 wide on a picture 148 wide gives (200 + 96) / 148 = 2. The label is a sibling of
    // the bubble, not its child, so this stretch does not distort the text.
    if (bubbleWidth > 0) bubble->setScaleX((label->getContentSize().width + kBubbleMargin) / bubbleWidth);
    engine::Node* tips = engine::Node::create();
    tips->addChild(label);
    tips->addChild(bubble, -1);
    return tips;
}

bool TouchTipsArea::touchBegan(engine::Touch* touch) {
    const engine::Point at = convertToNodeSpace(touch->getLocation());
    const engine::Size& size = getContentSize();
    // A touch outside is not claimed. Inside, it is claimed even when no bubble could be made.
    if (!engine::Rect(0, 0, size.width, size.height).containsPoint(at)) return false;
    engine::Node* tips = makeBubble();
    // The old bubble must leave the screen before setTipsNode lets go of the pointer to it.
    if (m_pTipsNode != nullptr) m_pTipsNode->removeFromParent();
    setTipsNode(tips);
    qorSysGameLayer* root = qorGameMgr::sharedGameMgr()->getSharedLayer();
    if (tips != nullptr && root != nullptr) {
        const engine::Size screen = getScreenSize();
        tips->setPosition(screen.width / 2, screen.height / 2);
        root->addChild(tips);
        RunActOfDlgIn(tips);
    }
    return true;
}

void TouchTipsArea::touchMoved(engine::Touch* touch) {
    (void)touch;
}

void TouchTipsArea::touchEnded(engine::Touch* touch) {
    (void)touch;
    if (m_pTipsNode == nullptr) return;
    // The bubble's parent keeps it alive until the animation removes it, so the reference can be
    // dropped at once; a new touch then builds its own bubble.
    RunActOfDlgOut(m_pTipsNode, true);
    setTipsNode(nullptr);
}

void TouchTipsArea::touchCancelled(engine::Touch* touch) {
    (void)touch;
}

}  // namespace KTOVRA
