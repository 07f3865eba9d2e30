/*
 * Shows a figure in two steps: addAniPlayer puts up a placeholder and starts the download, and
 * downloadResFinish later swaps in the built player. A relay stands between the download and the
 * node, and dropping it abandons the request. The player is retained from its creation but becomes
 * a child only when ready, so a player with a parent is one already on show.
 */
#include "ui/yongbing/xpYongBingDisplayNode.h"

#include "engine/base/Log.h"
#include "engine/sprite/Sprite.h"
#include "qor/base/qorNetResMgr.h"
#include "qor/sptMap/AnimatePlayer.h"
#include "qor/sptMap/qorAppAni.h"
#include "qor/sptMap/qorSptAniDownloadRelay.h"

xpYongBingDisplayNode* xpYongBingDisplayNode::create() {
    xpYongBingDisplayNode* node = new xpYongBingDisplayNode();
    if (!node->init()) {
        delete node;
        return nullptr;
    }
    node->autorelease();
    return node;
}

xpYongBingDisplayNode::~xpYongBingDisplayNode() {
    dropDownload();
    qorNetResMgr::sharedResMgr()->cancleCallBack(this);
    if (player != nullptr) {
        qorNetResMgr::sharedResMgr()->cancleCallBack(player);
        player->release();
    }
}

// forget comes before release because the download may still hold the relay. Clearing the pointer
// makes a second call do nothing.
void xpYongBingDisplayNode::dropDownload() {
    if (m_pRelay == nullptr) return;
    m_pRelay->forget();
    m_pRelay->release();
    m_pRelay = nullptr;
}

void xpYongBingDisplayNode::addAniPlayer(int aniId, int level) {
    scaleLevel = level;
    // A finished figure has removed the placeholder, so a later call makes it again; while a
    // download is still running, the one in place is kept and not doubled.
    if (getChildByTag(kPlaceholderTag) == nullptr) {
        if (engine::Sprite* placeholder = engine::Sprite::create(kPlaceholder)) {
            placeholder->setAnchorPoint(engine::Point(0.5f, 0));
            addChild(placeholder, 0, kPlaceholderTag);
        }
    }
    dropDownload();
    if (player != nullptr) {
        qorNetResMgr::sharedResMgr()->cancleCallBack(player);
        player->removeFromParentAndCleanup(true);
        player->release();
        player = nullptr;
    }
    player = TOVRA::AnimatePlayer::create();
    if (player == nullptr) return;
    player->retain();
    // The relay stands in for the node: a node that goes first is not called.
    m_pRelay = qorSptAniDownloadRelay::create(this, &xpYongBingDisplayNode::downloadResFinish);
    m_pRelay->retain();
    player->downloadRes_iwcoFile(qorNetResMgr::getIWcoPathById(aniId), m_pRelay,
                                 qorSptAniDownloadRelay::selector(), 0);
}

void xpYongBingDisplayNode::downloadResFinish(int tag) {
    (void)tag;
    dropDownload();
    // A player that already has a parent was built by an earlier call; going on would add it a
    // second time.
    if (player == nullptr || player->getParent() != nullptr) return;
    player->buildIwcoAni(player->getPath());
    if (!player->getAniReady()) {
        engine::log("xpYongBingDisplayNode: the figure %s cannot be built; the placeholder stays",
                    player->getPath().c_str());
        return;
    }
    player->setLoop(1);
    player->setAnimateIndex(0);
    // Scaled first: the scale sets both axes, and the mirror must outlast it.
    qorAppAni::setPlayerScaleByScaleLevel(player, scaleLevel);
    // Negating keeps the size and flips the picture: a scale of 0.8 becomes -0.8 across and stays
    // 0.8 in height.
    player->setScaleX(-player->getScaleX());
    removeChildByTag(kPlaceholderTag);
    addChild(player);
}
