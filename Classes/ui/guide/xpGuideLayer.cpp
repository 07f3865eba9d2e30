/*
 * Shows one tutorial step at a time and decides when a touch moves the guide on.
 * updateGuideSwallowsLayers rebuilds everything for a step: it places the four strips around the
 * rectangle, then fills the content node with arrow, drag hint and corner frame. Rectangles are
 * centre-based with y up, while nodes are placed in window coordinates, hence the half-window
 * offsets throughout. A highlight effect disables the overlay until finishPlayer or menuItemFadeIn
 * enables it again, and update turns the stored flags into visibility on each frame.
 */
#include "ui/guide/xpGuideLayer.h"

#include "engine/actions/Call.h"
#include "engine/actions/Delay.h"
#include "engine/actions/FadeIn.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Array.h"
#include "engine/base/String.h"
#include "engine/label/TtfLabel.h"
#include "engine/menu/Menu.h"
#include "engine/menu/MenuItem.h"
#include "engine/scene/Director.h"
#include "engine/sprite/Sprite.h"
#include "engine/touch/TouchDispatcher.h"
#include "platform/WUtil.h"
#include "qor/base/qorGameMgr.h"
#include "qor/base/qorSysGameLayer.h"
#include "qor/base/qorUtil.h"
#include "qor/sptMap/AnimatePlayer.h"
#include "scene/CQMainSceneLayer.h"
#include "ui/guide/xpGuideDesc.h"
#include "ui/guide/xpGuideManagement.h"
#include "ui/guide/xpGuideSkipMenuLayer.h"
#include "ui/guide/xpGuideSwallowsLayer.h"
#include "ui/klib/KCCLayout.h"
#include "ui/klib/KTOVRA.h"

namespace {

const char* const kHandFile = "ui/guide/ui_123.png";
const char* const kBubbleFile = "ui/guide/nui_tishi01.png";
const char* const kArrowFile = "ui/guide/nui_tishi02.png";
const char* const kCornerFile = "ui/guide/n_tishixinxi7.png";
const char* const kEffectFile = "animate/gnts/gnts.ani";
const char* const kTouchBlockName = "guideDisableTouchLayer";
constexpr int kEffectZ = 10000;
constexpr int kSecondItemTag = 106;
constexpr float kFadeIn = 1.1f;

engine::Node* sharedRoot() {
    return qorGameMgr::sharedGameMgr()->getSharedLayer();
}

CQMainSceneLayer* mainLayer() {
    // Null when the layer is absent or of another type, so callers check the result before asking
    // for menu items.
    return dynamic_cast<CQMainSceneLayer*>(qorGameMgr::sharedGameMgr()->getLayer("CQMainSceneLayer"));
}

xpGuideManagement* manager() {
    return xpGuideManagement::sharedXpGuideManagement();
}

// The point of the rectangle (x left, y top, centre-based) an arrow of the
// direction points at, in window-centre coordinates.
engine::Point arrowAnchor(int dir, const engine::Rect& rc) {
    // For a 58 x 58 rectangle at x -100, y 50, direction 1 gives (-42, 21), 2 gives (-71, -8), 3
    // gives (-100, 21) and 4 gives (-71, 50): the middle of the edge the arrow touches.
    switch (dir) {
        case 1: return engine::Point(rc.origin.x + rc.size.width, rc.origin.y - rc.size.height / 2);
        case 2: return engine::Point(rc.origin.x + rc.size.width / 2, rc.origin.y - rc.size.height);
        case 3: return engine::Point(rc.origin.x, rc.origin.y - rc.size.height / 2);
        default: return engine::Point(rc.origin.x + rc.size.width / 2, rc.origin.y);
    }
}

// What differs between directions: the arrow's turn, the bubble's anchor on the side facing the
// arrow, and the first half of the bob, which goes 10 units toward the rectangle.
struct ArrowLook {
    float rotation;
    engine::Point bubbleAnchor;
    engine::Point bob;
};

// Directions 1 to 4: right of, below, left of, above the rectangle.
const ArrowLook kArrowLooks[4] = {
    {-90, engine::Point(0, 0.5f), engine::Point(-10, 0)},
    {0, engine::Point(0.5f, 1), engine::Point(0, 10)},
    {90, engine::Point(1, 0.5f), engine::Point(10, 0)},
    {180, engine::Point(0.5f, 0), engine::Point(0, -10)},
};

// The two moves cancel out, so the node returns to its place after each 0.8 s round (0.3 + 0.3 +
// 0.2) and does not drift.
void bobForever(engine::Node* node, const engine::Point& d) {
    node->runAction(engine::RepeatForever::create(engine::Sequence::create(
        engine::MoveBy::create(0.3f, d), engine::MoveBy::create(0.3f, engine::Point(-d.x, -d.y)),
        engine::Delay::create(0.2f))));
}

}  // namespace

xpGuideLayer* xpGuideLayer::create() {
    xpGuideLayer* layer = new xpGuideLayer();
    if (!layer->init()) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

xpGuideLayer::~xpGuideLayer() {
    releaseDragSprite();
    dropPlayer(m_pPlayer);
    dropPlayer(m_pPlayer2);
    if (m_pSwallowsLayers != nullptr) m_pSwallowsLayers->release();
    if (m_pHandNode != nullptr) m_pHandNode->release();
    if (m_pHandSprite != nullptr) m_pHandSprite->release();
}

bool xpGuideLayer::init() {
    if (!qorUiTouchLayer::init()) return false;
    setTouchEnabled(true, false);
    m_pSwallowsLayers = new engine::Array();
    // The index serves as both array position and direction; getSwallowsLayer relies on the two
    // being equal.
    for (int i = 0; i < 4; ++i) {
        xpGuideSwallowsLayer* strip = xpGuideSwallowsLayer::create(this);
        if (strip == nullptr) return false;
        strip->setDir(i);
        m_pSwallowsLayers->addObject(strip);
        addChild(strip);
    }
    // Retained because each new step empties the content node, which would otherwise destroy the
    // hand; the same hand is reused for later drag steps.
    m_pHandNode = engine::Node::create();
    m_pHandNode->retain();
    m_pHandSprite = engine::Sprite::create(kHandFile);
    if (m_pHandSprite != nullptr) {
        m_pHandSprite->retain();
        m_pHandSprite->setRotation(25);
    }
    m_pContentNode = engine::Node::create();
    m_pContentNode->setAnchorPoint(engine::Point(0, 0));
    m_pContentNode->setPosition(engine::Point(0, 0));
    addChild(m_pContentNode);
    if (xpGuideSkipMenuLayer* skip = xpGuideSkipMenuLayer::create()) {
        skip->setPosition(engine::Point(0, -640));
        addChild(skip);
    }
    return true;
}

xpGuideSwallowsLayer* xpGuideLayer::getSwallowsLayer(int dir) const {
    if (dir < 0 || dir >= 4) return nullptr;
    return static_cast<xpGuideSwallowsLayer*>(m_pSwallowsLayers->objectAtIndex(static_cast<unsigned int>(dir)));
}

// Detaching every strip first makes repeated calls harmless, as no strip is added twice. The
// array's reference keeps the strips alive while they are detached.
void xpGuideLayer::setForcibly(bool forced) {
    m_bForcibly = forced;
    for (engine::Object* object : *m_pSwallowsLayers) {
        xpGuideSwallowsLayer* strip = static_cast<xpGuideSwallowsLayer*>(object);
        strip->removeFromParent();
        if (forced) addChild(strip);
    }
}

// The copy is only stored here; dragArrowBegin attaches it to the hand when the drag loop reaches
// that call. Passing null just clears the old copy.
void xpGuideLayer::setCurDragSprite(engine::Sprite* sprite) {
    releaseDragSprite();
    if (sprite == nullptr) return;
    m_pCurDragSprite = qorUtil::createSpriteWithSpriteTexture(sprite);
    if (m_pCurDragSprite != nullptr) m_pCurDragSprite->retain();
}

void xpGuideLayer::releaseDragSprite() {
    if (m_pCurDragSprite == nullptr) return;
    m_pCurDragSprite->removeFromParent();
    m_pCurDragSprite->release();
    m_pCurDragSprite = nullptr;
}

// Takes the pointer by reference so that the member itself becomes null and a second call does
// nothing.
void xpGuideLayer::dropPlayer(TOVRA::AnimatePlayer*& player) {
    if (player == nullptr) return;
    player->release();
    player = nullptr;
}

void xpGuideLayer::removeTouchBlock() {
    if (engine::Node* block = KCCLayout::findNodeByName(sharedRoot(), kTouchBlockName)) block->removeFromParent();
}

engine::Node* xpGuideLayer::createArrow(int dir, const std::string& text, const engine::Point& point) const {
    // Also guards the table index below: directions 1 to 4 map to entries 0 to 3.
    if (dir < 1 || dir > 4) return nullptr;
    const ArrowLook& look = kArrowLooks[dir - 1];
    engine::Node* node = engine::Node::create();
    node->setPosition(point);
    engine::Sprite* arrow = engine::Sprite::create(kArrowFile);
    engine::Rect box;
    if (arrow != nullptr) {
        // The pivot is the middle of the top edge, so the tip stays on the node's origin whichever
        // way the arrow is turned.
        arrow->setAnchorPoint(engine::Point(0.5f, 1));
        arrow->setRotation(look.rotation);
        node->addChild(arrow);
        // Taken after the rotation, so the box is that of the turned arrow. A 40 x 60 picture in
        // direction 1 spans x 0 to 60, and the bubble's left edge then goes to x 60.
        box = arrow->boundingBox();
    }
    if (engine::Sprite* bubble = engine::Sprite::create(kBubbleFile)) {
        bubble->setUserObject(engine::String::create("guideArrow_normal"));
        bubble->setAnchorPoint(look.bubbleAnchor);
        switch (dir) {
            case 1: bubble->setPosition(engine::Point(box.getMaxX(), 0)); break;
            case 2: bubble->setPosition(engine::Point(0, box.getMinY())); break;
            case 3: bubble->setPosition(engine::Point(box.getMinX(), 0)); break;
            default: bubble->setPosition(engine::Point(0, box.getMaxY())); break;
        }
        const engine::Size size = bubble->getContentSize();
        // The step texts are held as GBK, so they pass through atu_rtBuf before the label gets
        // them.
        if (engine::TtfLabel* label =
                engine::TtfLabel::create(qorUtil::atu_rtBuf(text.c_str()), KTOVRA::defaultFont(), 16)) {
            label->setColor(engine::Color3(255, 255, 255));
            label->setPosition(engine::Point(size.width / 2, size.height / 2));
            bubble->addChild(label);
        }
        node->addChild(bubble);
    }
    bobForever(node, look.bob);
    return node;
}

// Returns a player that this layer holds a reference to, or null with nothing left on the root.
// The done callback runs when the single pass ends; on null it is not called from here, so the
// caller must finish the step itself.
TOVRA::AnimatePlayer* xpGuideLayer::playEffect(const engine::Point& point, void (xpGuideLayer::*done)()) {
    const char* path = WUtil::GetAllFilePath(kEffectFile);
    TOVRA::AnimatePlayer* player =
        path != nullptr && path[0] != '\0' ? TOVRA::AnimatePlayer::create(path) : nullptr;
    if (player == nullptr) return nullptr;
    player->setLoop(0);
    if (!player->setAnimation(0)) return nullptr;
    player->setAnchorPoint(engine::Point(0.5f, 0.5f));
    player->setPosition(point);
    // The effect hangs on the shared root rather than on this layer, because update hides the
    // layer while it is disabled and would hide the effect with it.
    sharedRoot()->addChild(player, kEffectZ);
    if (!player->playByTimesWithCallBack(1, this, sptanicallfunc_selector(done))) {
        player->removeFromParent();
        return nullptr;
    }
    // Retained only after playback has started, so the failure paths above have no reference to
    // give back.
    player->retain();
    return player;
}

void xpGuideLayer::updateGuideSwallowsLayers(xpGuideStepDesc* step) {
    if (step == nullptr) return;
    const engine::Size win = qorUtil::getWinSize();
    m_nDragFlag = step->getDragFlag();
    m_tGuideRect = step->getGuideRect();
    if (manager()->isGuideing() && m_nDragFlag == -1) engine::Menu::setGuideState(true);
    // For a step tied to a menu item the rectangle follows the item's real position. In a 960 x
    // 640 window an item at (900, 100) gives x 391, y -191, a 58 x 58 square centred on the item.
    // Without the item the rectangle from the table stays in use.
    if (step->getMenuItemTag() != -1) {
        CQMainSceneLayer* layer = mainLayer();
        if (layer != nullptr && layer->getMenuItemByTag(step->getMenuItemTag()) != nullptr) {
            const engine::Point p = layer->getMenuItemPositionByTag(step->getMenuItemTag());
            m_tGuideRect = engine::Rect(p.x - win.width / 2 - 29, p.y - win.height / 2 + 29, 58, 58);
            // Written back so that readers of the step record see the measured square too.
            step->setGuideRect(m_tGuideRect);
        }
    }
    const engine::Rect& rc = m_tGuideRect;
    // Each strip is as large as the window and is pushed away until one edge meets the rectangle:
    // left, above, right, below. In a 960 x 640 window, a 58 x 58 rectangle at x -100, y 50 gives
    // x -580, y 370, x 438 and y -328, which leaves open x 380 to 438 and y 312 to 370.
    const engine::Point stripAt[4] = {
        engine::Point(rc.origin.x - win.width / 2, 0),
        engine::Point(0, rc.origin.y + win.height / 2),
        engine::Point(rc.origin.x + rc.size.width + win.width / 2, 0),
        engine::Point(0, rc.origin.y - rc.size.height - win.height / 2),
    };
    for (int i = 0; i < 4; ++i) {
        xpGuideSwallowsLayer* strip = getSwallowsLayer(i);
        strip->setDir(i);
        strip->setRc(rc);
        strip->setContentSize(win);
        strip->setPosition(stripAt[i]);
    }
    m_pContentNode->removeAllChildren();
    // The hand picture is a child of the hand node, not of the content node, so clearing the
    // content does not detach it; it must be free before a drag step adds it again.
    if (m_pHandSprite != nullptr) m_pHandSprite->removeFromParent();
    const engine::Point half(win.width / 2, win.height / 2);

    const int dir = step->getArrowDir();
    if (dir != -1) {
        const engine::Point a = arrowAnchor(dir, rc) + half;
        if (engine::Node* arrow = createArrow(dir, step->getTipsStr(), a)) m_pContentNode->addChild(arrow);
        const int mode = step->getNeedPlayer();
        // Without an effect the touch block can go at once; otherwise finishPlayer removes it when
        // the effect is over.
        if (mode == -1) {
            removeTouchBlock();
        } else {
            manager()->setGuideLayerEnable(false);
            dropPlayer(m_pPlayer);
            dropPlayer(m_pPlayer2);
            // Half the rectangle's height up for mode 2, down for the other modes. With an arrow
            // below (direction 2), mode 2 therefore centres the effect on the rectangle; with an
            // arrow above (direction 4), the other modes do.
            const float shift = mode == 2 ? rc.size.height / 2 : -rc.size.height / 2;
            m_pPlayer = playEffect(engine::Point(a.x, a.y + shift), &xpGuideLayer::finishPlayer);
            if (mode == 3) {
                m_pPlayer2 = playEffect(engine::Point(a.x + 365, a.y - 30), &xpGuideLayer::finishPlayer2);
            }
            // An effect that cannot be built is over at once, so the overlay never stays disabled.
            if (m_pPlayer == nullptr) finishPlayer();
            if (mode == 3 && m_pPlayer2 == nullptr) finishPlayer2();
        }
    }

    if (m_nDragFlag != -1) {
        const engine::Point start = (m_nDragFlag == 2
                                         ? engine::Point(rc.origin.x + rc.size.width, rc.origin.y - rc.size.height / 2)
                                         : engine::Point(rc.origin.x + rc.size.width / 2,
                                                         rc.origin.y - rc.size.height / 2)) +
                                    half;
        const engine::Point end = engine::Point(static_cast<float>(step->getMoveX()),
                                                static_cast<float>(step->getMoveY())) +
                                  half;
        // Kept in a member because restMoveArrowPosition needs it at the end of each round.
        m_tDragStart = start;
        // The hand node is reused, so the loop of an earlier drag step must stop before a new one
        // starts, or both would move it.
        m_pHandNode->stopAllActions();
        // Both loops pick up the copy, move the hand to the end point in 0.9 s and reset it; they
        // differ in their pauses. A round takes 2.9 s for flag 2 and 3.1 s otherwise.
        if (m_nDragFlag == 2) {
            m_pHandNode->runAction(engine::RepeatForever::create(engine::Sequence::create(
                engine::Call::create(this, &xpGuideLayer::dragArrowBegin), engine::Delay::create(1.5f),
                engine::MoveTo::create(0.9f, end), engine::Delay::create(0.5f),
                engine::Call::create(this, &xpGuideLayer::restMoveArrowPosition))));
        } else {
            m_pHandNode->runAction(engine::RepeatForever::create(engine::Sequence::create(
                engine::Delay::create(0.2f), engine::Call::create(this, &xpGuideLayer::dragArrowBegin),
                engine::Delay::create(0.5f), engine::MoveTo::create(0.9f, end), engine::Delay::create(1.5f),
                engine::Call::create(this, &xpGuideLayer::restMoveArrowPosition))));
        }
        const int moveDir = step->getMoveArrowDir();
        if (moveDir != -1) {
            // The second arrow points at the edge of an area as large as the guide rectangle
            // around the end point: with a 58 x 58 rectangle and an end at (600, 300), direction 4
            // gives (600, 329).
            engine::Point at = end;
            switch (moveDir) {
                case 1: at.x += rc.size.width / 2; break;
                case 2: at.y -= rc.size.height / 2; break;
                case 3: at.x -= rc.size.width / 2; break;
                case 4: at.y += rc.size.height / 2; break;
                default: break;
            }
            if (engine::Node* arrow = createArrow(moveDir, step->getMoveTipsStr(), at)) {
                m_pContentNode->addChild(arrow);
            }
        }
        if (m_pHandSprite != nullptr) {
            m_pHandSprite->setAnchorPoint(engine::Point(0, 0.5f));
            m_pHandNode->addChild(m_pHandSprite);
        }
        m_pHandNode->setAnchorPoint(engine::Point(0, 0.5f));
        m_pHandNode->setPosition(start);
        m_pHandNode->removeFromParent();
        m_pContentNode->addChild(m_pHandNode);
    }

    if (engine::Node* frame = qorUtil::create4Cornal(kCornerFile, rc.size)) {
        frame->setAnchorPoint(engine::Point(0, 0));
        // The frame is anchored at its lower left, while the rectangle stores its top edge, so the
        // height is subtracted.
        frame->setPosition(engine::Point(rc.origin.x + win.width / 2, rc.origin.y + win.height / 2 - rc.size.height));
        m_pContentNode->addChild(frame);
    }
}

// Runs in every round of the drag loop, and does nothing when no copy is set, leaving the hand to
// move alone.
void xpGuideLayer::dragArrowBegin() {
    if (m_pCurDragSprite == nullptr) return;
    m_pCurDragSprite->removeFromParent();
    // The order of -1 draws the copy behind the hand picture.
    m_pHandNode->addChild(m_pCurDragSprite, -1);
    m_pCurDragSprite->runAction(
        engine::Sequence::create(engine::ScaleTo::create(0.1f, 1.5f), engine::ScaleTo::create(0.2f, 1.0f)));
}

// MoveTo aims at a fixed point, so without this reset the next round would start at its end and
// show no movement. The copy is released as well, so later rounds show only the hand until
// setCurDragSprite supplies another.
void xpGuideLayer::restMoveArrowPosition() {
    releaseDragSprite();
    m_pHandNode->setPosition(m_tDragStart);
}

// Reached as the effect's callback, or directly when the effect could not be built, in which case
// m_pPlayer is null. With a pending menu item the overlay stays disabled through the 1.1 s fade,
// and menuItemFadeIn enables it.
void xpGuideLayer::finishPlayer() {
    if (m_pPlayer != nullptr) m_pPlayer->setVisible(false);
    dropPlayer(m_pPlayer);
    xpGuideManagement* guide = manager();
    const int tag = guide->getCurMenuTag();
    CQMainSceneLayer* layer = tag != -1 ? mainLayer() : nullptr;
    engine::MenuItem* item = layer != nullptr ? layer->getMenuItemByTag(tag) : nullptr;
    // Cleared once read, so the same item is not faded in again by the next effect.
    guide->setCurMenuTag(-1);
    if (item != nullptr) {
        item->setVisible(true);
        item->runAction(engine::Sequence::create(engine::FadeIn::create(kFadeIn),
                                                 engine::Call::create(this, &xpGuideLayer::menuItemFadeIn)));
    } else {
        // No item to fade in (none pending, or no heads-up layer to show it).
        guide->setGuideLayerEnable(true);
    }
    removeTouchBlock();
}

// Only reveals its own item; enabling the overlay is left to the first effect's path.
void xpGuideLayer::finishPlayer2() {
    if (m_pPlayer2 != nullptr) m_pPlayer2->setVisible(false);
    dropPlayer(m_pPlayer2);
    CQMainSceneLayer* layer = mainLayer();
    engine::MenuItem* item = layer != nullptr ? layer->getMenuItemByTag(kSecondItemTag) : nullptr;
    if (item == nullptr) return;
    item->setVisible(true);
    item->runAction(engine::FadeIn::create(kFadeIn));
}

void xpGuideLayer::menuItemFadeIn() {
    xpGuideManagement* guide = manager();
    guide->setGuideLayerEnable(true);
    // Guide 16 ends as soon as its item has faded in, with no touch needed.
    if (guide->getCurGuideId() == 16) guide->guideEnd();
}

// Claims every touch so that the later events arrive here; whether the touch also reaches other
// handlers was settled at registration.
bool xpGuideLayer::touchBegan(engine::Touch* touch) {
    (void)touch;
    m_bCancelled = false;
    m_bMoving = false;
    return true;
}

void xpGuideLayer::touchMoved(engine::Touch* touch) {
    (void)touch;
    m_bMoving = true;
}

void xpGuideLayer::touchEnded(engine::Touch* touch) {
    (void)touch;
    m_bMoving = false;
    xpGuideManagement* guide = manager();
    // In the unforced mode the end of a touch anywhere closes the guide, with no test of the
    // rectangle or of the cancelled flag.
    if (!m_bForcibly) {
        guide->guideEndByUnForcibly(false);
        return;
    }
    // A drag step does not advance from here, nor does a touch that was cancelled or that ends
    // while an effect has the overlay disabled. The position is not tested, since the strips take
    // the touches outside the rectangle.
    if (m_bEnabled && m_nDragFlag == -1 && !m_bCancelled) guide->guideStepNext();
}

// Accepts null, so a caller without a touch can still mark the current one as cancelled and keep
// touchEnded from advancing the step.
void xpGuideLayer::touchCancelled(engine::Touch* touch) {
    if (touch != nullptr) qorUiTouchLayer::touchCancelled(touch);
    m_bCancelled = true;
    m_bMoving = false;
}

void xpGuideLayer::registerWithTouchDispatcher() {
    // setEnabled only stores the flag, so a change affects swallowing only after the layer
    // registers again.
    engine::Director::getInstance()->getTouchDispatcher()->addTargetedHandler(this, kTouchPriority, !m_bEnabled);
}

void xpGuideLayer::onEnter() {
    qorUiTouchLayer::onEnter();
    scheduleUpdate();
}

void xpGuideLayer::onExit() {
    unscheduleUpdate();
    qorUiTouchLayer::onExit();
}

void xpGuideLayer::update(float dt) {
    (void)dt;
    bool visible = m_bEnabled;
    // In a drag step the finger decides instead of m_bEnabled: the overlay disappears while it
    // moves and comes back when it lifts. Guide 12 keeps the overlay visible throughout.
    if (m_nDragFlag != -1) visible = !m_bMoving || manager()->getCurGuideId() == 12;
    setVisible(visible);
}
