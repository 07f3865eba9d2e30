/*
 * Shows queued messages one at a time through a state machine that update steps. addMessage fills
 * the queue, kTake turns its first entry into a node below the clipped band, and kRise starts the
 * actions that lift it. kRising then waits for the Call action to reach onSetStateScroll, after
 * which the line scrolls if it is long, rests, and control returns to kTake. An empty queue at
 * kTake leads to the closing states, which end with the bar's removal from its parent. The child
 * list is shared state: the background sits at z order -1, messages at 0 or above.
 */
#include "ui/chat/KChatBroadcastBar.h"

#include <algorithm>

#include "engine/actions/Call.h"
#include "engine/actions/Delay.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/RemoveSelf.h"
#include "engine/actions/Sequence.h"
#include "engine/sprite/Sprite.h"
#include "qor/base/qorGameMgr.h"
#include "ui/chat/CQChatMsg.h"
#include "ui/chat/ChatManager.h"
#include "ui/klib/KChatJsonNode.h"
#include "ui/klib/KTOVRA.h"
#include "ui/klib/KTOVRAUtf8.h"

namespace {

const char* const kBackground = "ui/chat/n_gongneng26.png";
const int kOneLine = 32767;
const int kSpacing = 6;
const int kFontSize = 18;
const engine::Color3 kTextColour(254, 254, 254);
const float kRiseSeconds = 1;
const float kRestAfterScroll = 1;

void addElement(KSpineJson& list, KSpineJson element) {
    if (!element.empty()) list.addItem(element);
}

}  // namespace

KChatBroadcastBar* KChatBroadcastBar::create() {
    return qorNewInitedLayer<KChatBroadcastBar>();
}

bool KChatBroadcastBar::init() {
    if (!engine::Node::init()) return false;
    engine::Sprite* background = engine::Sprite::create(kBackground);
    if (background == nullptr) return false;
    addChild(background, -1);
    const float pictureWidth = background->getContentSize().width;
    if (pictureWidth > 0) background->setScaleX(KTOVRA::getScreenSize().width / pictureWidth);
    // Read after the scaling, so the bar takes the stretched width of the picture and its
    // unchanged height.
    const engine::Size size = background->boundingBox().size;
    background->setPosition(size.width / 2, size.height / 2);
    setContentSize(size);
    setAnchorPoint(engine::Point(0, 0));
    setPosition(0, 0);
    // A new line starts below the band and an old one leaves above it, so without the clip both
    // would be drawn outside the bar.
    setEnableClip(true);
    setClipPosition(engine::Point(0, 0));
    setClipContentSize(size);
    return true;
}

bool KChatBroadcastBar::addMessage(CQChatMsg* msg) {
    // No closing state leads back to kTake, so a message accepted now would not be taken by this
    // run of the bar.
    if (msg == nullptr || m_nState == kCloseStart || m_nState == kClosing) return false;
    while (m_tQueue.count() >= kQueueMax) m_tQueue.removeObjectAtIndex(0);
    m_tQueue.addObject(msg);
    return true;
}

engine::Node* KChatBroadcastBar::createItemWithJson(CQChatMsg* msg) {
    if (msg == nullptr) return nullptr;
    KSpineJson elements = KSpineJson::createArray();
    // A negative source gets the channel badge, a positive one its name and, with a task id above
    // 0, the VIP badge before it. Source 0 gets the body alone.
    if (msg->getSrc() < 0) addElement(elements, KChatJsonNode::createChannelJson(msg));
    if (msg->getSrc() > 0 && msg->getTaskId() > 0)
        addElement(elements, KChatJsonNode::createVipJson(msg->getTaskId()));
    if (msg->getSrc() > 0) addElement(elements, KChatJsonNode::createSenderJson(msg));
    addElement(elements, KChatJsonNode::createDetailJson(msg));
    KChatJsonNode* node = KChatJsonNode::create(kOneLine, kSpacing, kFontSize, kTextColour);
    const bool built = node != nullptr && node->initWithJson(elements);
    elements.dispose();
    // A line that lays out nothing would hold the bar up with an empty band.
    if (!built || node->getRealContentWidth() <= 0) return nullptr;
    node->fitContentSize();
    return node;
}

void KChatBroadcastBar::onSetStateScroll() {
    m_nState = kScrollStart;
}

engine::Node* KChatBroadcastBar::lastItem() const {
    // The background's z order of -1 marks it as no message, so a bar holding only its picture
    // gives null.
    const std::vector<engine::Node*>& children = getChildren();
    if (children.empty() || children.back()->getZOrder() < 0) return nullptr;
    return children.back();
}

void KChatBroadcastBar::update(float dt) {
    const engine::Size size = getContentSize();
    switch (m_nState) {
        case kStart:
            m_nState = kTake;
            break;
        case kTake: {
            if (m_tQueue.count() == 0) {
                m_nState = kCloseStart;
                break;
            }
            engine::Object* first = m_tQueue.objectAtIndex(0);
            // The array may hold the last reference, so the message is retained until its node is
            // built.
            first->retain();
            m_tQueue.removeObjectAtIndex(0);
            CQChatMsg* msg = static_cast<CQChatMsg*>(first);
            // Only the body's characters count, not the name or badge: 12 characters rest 1.2
            // seconds, 40 or more the full 4.
            m_fDuration =
                std::min(float(KTOVRA::getLengthForUTF8(msg->getMsg().c_str())) * kRestPerChar, kRestMax);
            engine::Node* item = createItemWithJson(msg);
            first->release();
            if (item == nullptr) {
                // Passing through kStart means the next message is tried two updates later.
                m_nState = kStart;
                break;
            }
            addChild(item);
            // Centred, but never closer to the left edge than a tenth of the width: in a bar 1000
            // wide, a 600 wide line starts at 200, a 1200 wide one at 100.
            const int x =
                std::max(int((size.width - item->getContentSize().width) / 2), int(size.width / 10));
            item->setAnchorPoint(engine::Point(0, 0.5f));
            // With the anchor at half height, the rise by one bar height brings the line from
            // -height/2 to the middle of the band.
            item->setPosition(float(x), -size.height / 2);
            m_nState = kRise;
            break;
        }
        case kRise: {
            const std::vector<engine::Node*> children = getChildren();
            engine::Node* last = lastItem();
            for (engine::Node* child : children) {
                if (child->getZOrder() < 0) continue;
                engine::FiniteTimeAction* end = nullptr;
                // The newest line reports back when its rise and rest are over. An older one makes
                // the same move out of the band, waits as long and removes itself.
                if (child == last) {
                    end = engine::Call::create(this, &KChatBroadcastBar::onSetStateScroll);
                } else {
                    end = engine::RemoveSelf::create();
                }
                child->runAction(engine::Sequence::create(
                    engine::MoveBy::create(kRiseSeconds, engine::Point(0, size.height)),
                    engine::Delay::create(m_fDuration), end));
            }
            m_nState = kRising;
            break;
        }
        case kRising:
            break;
        case kScrollStart:
            m_nState = kScroll;
            break;
        case kScroll: {
            engine::Node* last = lastItem();
            // Scrolling ends once the right edge is within nine tenths of the width. A 1200 wide
            // line at 100 in a bar 1000 wide ends at 1300, so it moves 400 points in about 4
            // seconds.
            if (last != nullptr && getChildrenCount() > 1 &&
                int(last->boundingBox().getMaxX()) > size.width / 10 * 9) {
                last->setPositionX(last->getPositionX() - dt * kScrollSpeed);
            } else {
                m_fTimer = 0;
                m_nState = kRest;
            }
            break;
        }
        case kRest:
            m_fTimer += dt;
            if (m_fTimer > kRestAfterScroll) {
                m_nState = kTake;
                m_fTimer = 0;
            }
            break;
        case kCloseStart:
            m_nState = kClosing;
            break;
        case kClosing: {
            // The fold takes about one second whatever the height, and the clip shrinks towards
            // the middle: at height 60, a step of 0.1 seconds leaves 54, starting at 3.
            const float height = getClipSize().height - size.height * dt;
            if (height > 0) {
                setClipContentSize(engine::Size(size.width, height));
                setClipPosition(engine::Point(0, (size.height - height) / 2));
            } else {
                // The parent may hold the last reference, so no member may be used after this
                // call.
                removeFromParent();
            }
            break;
        }
        default:
            break;
    }
}

void KChatBroadcastBar::onEnter() {
    CQClipLayer::onEnter();
    scheduleUpdate();
    m_nState = kStart;
    // A bar that left half folded opens whole again.
    setClipPosition(engine::Point(0, 0));
    setClipContentSize(getContentSize());
}

void KChatBroadcastBar::onExit() {
    ChatManager* manager = ChatManager::shareChatManager();
    // Cleared only when the manager still points here, so another bar registered meanwhile stays
    // registered.
    if (manager->getBroadcastBar() == this) manager->setBroadcastBar(nullptr);
    unscheduleUpdate();
    CQClipLayer::onExit();
}
