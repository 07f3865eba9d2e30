/*
 * Shows one chapter at a time on a large picture that slides under a fixed clip rectangle. The
 * creator passes in the menu and the sender, and they are only stored until a chapter is shown,
 * when each copy node gets both. Showing a chapter empties the menu and the picture, adds the new
 * nodes and starts the slide. The nodes are children of the picture, so they travel with it.
 */
#include "ui/copy/xpCommonCopyWorldMap.h"

#include "engine/actions/EaseExponentialInOut.h"
#include "engine/actions/FadeIn.h"
#include "engine/actions/MoveTo.h"
#include "engine/base/Array.h"
#include "engine/sprite/Sprite.h"
#include "ui/base/qorUiVirtualMenu.h"
#include "ui/copy/xpChapterDesc.h"
#include "ui/copy/xpCopyDesc.h"
#include "ui/copy/xpCopyDescNode.h"

xpCommonCopyWorldMap* xpCommonCopyWorldMap::create(qorUiVirtualMenu* menu, xpCommonCopy* sender) {
    xpCommonCopyWorldMap* map = new xpCommonCopyWorldMap();
    if (!map->init()) {
        delete map;
        return nullptr;
    }
    map->setVarMenu(menu);
    map->setSender(sender);
    map->initCommon();
    map->autorelease();
    return map;
}

void xpCommonCopyWorldMap::initCommon() {
    m_pWorldBg = engine::Sprite::create(kMapImage);
    if (m_pWorldBg == nullptr) m_pWorldBg = engine::Sprite::create();
    m_pWorldBg->setCascadeOpacityEnabled(true);
    // With the corner as anchor and origin, a position of -300 puts map x 300 at the window's left
    // edge, so the view covers 300 to 1152.
    m_pWorldBg->setAnchorPoint(engine::Point(0, 0));
    m_pWorldBg->setPosition(0, 0);
    addChild(m_pWorldBg);
    setEnableClip(true);
    setClipPosition(engine::Point(0, 0));
    setClipContentSize(engine::Size(kWidth, kHeight));
    setContentSize(engine::Size(kWidth, kHeight));
}

void xpCommonCopyWorldMap::initChapterMap(xpChapterDesc* chapter) {
    if (m_pVarMenu != nullptr) m_pVarMenu->removeAllItem(false);
    m_pWorldBg->removeAllChildrenWithCleanup(true);
    // A null chapter leaves a bare map that stays where it is.
    if (chapter == nullptr) return;
    engine::Array* copies = chapter->getCopyDescArr();
    for (unsigned int i = 0; i < copies->count(); ++i) {
        auto* copy = static_cast<xpCopyDesc*>(copies->objectAtIndex(i));
        xpCopyDescNode* node = xpCopyDescNode::create(m_pVarMenu, m_pSender, copy);
        // A copy whose node cannot be made is left out and the rest still appear.
        if (node == nullptr) continue;
        node->setPosition(copy->getIconDx(), copy->getIconDy());
        m_pWorldBg->addChild(node);
    }
    // The fade the move stops before its first step: a chapter change does not fade.
    m_pWorldBg->runAction(engine::FadeIn::create(kFadeTime));
    worldActionMove(engine::Point(static_cast<float>(chapter->getChapterDx()),
                                  static_cast<float>(chapter->getChapterDy())));
}

void xpCommonCopyWorldMap::worldActionMove(const engine::Point& point) {
    // A slide still running would go on setting the position against the new one.
    m_pWorldBg->stopAllActions();
    engine::Action* move = engine::EaseExponentialInOut::create(engine::MoveTo::create(kMoveTime, point));
    move->setTag(kMoveTag);
    m_pWorldBg->runAction(move);
}

void xpCommonCopyWorldMap::draw() {
    engine::Node::draw();
    debugDraw();
}

void xpCommonCopyWorldMap::visit() {
    // The clip has to be set before the children are drawn and lifted afterwards, or it would also
    // cut what is drawn later.
    visitBefore(this, isTransformDirty());
    engine::Node::visit();
    visitAfter();
}
