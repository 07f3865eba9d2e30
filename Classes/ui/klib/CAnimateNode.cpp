/*
 * Shows one figure as the current child, either a downloaded animation or a job figure. In mode 1
 * a player is added at once, filed in m_mPending under a number and sent for its resource; the
 * answer comes through the relay to onDownloaded(), which builds the animation and swaps it in
 * with showPlayer(). Mode 2 builds and swaps within the call. Pending players and the current
 * child are each retained on top of the child list's reference, and those extra references must be
 * given back exactly once.
 */
#include "ui/klib/CAnimateNode.h"

#include <climits>

#include "engine/sprite/Sprite.h"
#include "qor/base/qorNetResMgr.h"
#include "qor/sptMap/AnimatePlayer.h"
#include "qor/sptMap/qorAppAni.h"
#include "qor/sptMap/qorSptAniDownloadRelay.h"
#include "ui/klib/KSpineJson.h"

namespace KTOVRA {

CAnimateNode* CAnimateNode::create() {
    CAnimateNode* node = new CAnimateNode();
    node->init();
    node->autorelease();
    return node;
}

CAnimateNode::~CAnimateNode() {
    clearPending();
    if (m_pCurrentChild != nullptr) m_pCurrentChild->release();
}

bool CAnimateNode::initWithVal(int id, int mode) {
    if (mode == kModeDownload) {
        if (m_pCurrentChild == nullptr && m_bIsShowTempImage) {
            engine::Sprite* temp = engine::Sprite::create(kTempImage);
            if (temp != nullptr) {
                // Anchored at the bottom centre, so the temporary figure stands on this node's
                // origin.
                temp->setAnchorPoint(engine::Point(0.5f, 0));
                addChild(temp);
                setCurrentChild(temp);
            }
        }
        TOVRA::AnimatePlayer* player = TOVRA::AnimatePlayer::create();
        if (player == nullptr) {
            k_gt_InsertBreakpoint(-1);
            return false;
        }
        addChild(player);
        // A number of its own stands for the player in the int user data.
        while (m_mPending.count(m_nNextPending) != 0) {
            // Numbers run from 1 to INT_MAX and then start at 1 again, skipping those in use: with
            // 1 and 2 still pending and 1 next, the loop stops at 3.
            m_nNextPending = m_nNextPending == INT_MAX ? 1 : m_nNextPending + 1;
        }
        const int key = m_nNextPending;
        m_nNextPending = m_nNextPending == INT_MAX ? 1 : m_nNextPending + 1;
        // This reference belongs to the map entry; onDownloaded() or clearPending() releases it.
        player->retain();
        m_mPending[key] = player;
        // The download keeps its target to its end: the relay stands in for
        // this node, which holds the player, so that neither keeps the other.
        if (m_pRelay == nullptr) {
            // One relay serves all downloads of this node until clearPending() drops it.
            m_pRelay = qorSptAniDownloadRelay::create(this, &CAnimateNode::onDownloaded);
            m_pRelay->retain();
        }
        // Asked last, because onDownloaded() ignores a number that is not yet in m_mPending.
        player->downloadRes_iwcoFile(qorNetResMgr::getIWcoPathById(id), m_pRelay, qorSptAniDownloadRelay::selector(),
                                     key);
        return true;
    }
    if (mode == kModeJob) {
        TOVRA::AnimatePlayer* player = TOVRA::AnimatePlayer::create(qorAppAni::getRoleAni(id));
        if (player == nullptr || !player->getAniReady()) {
            k_gt_InsertBreakpoint(-1);
            return false;
        }
        addChild(player);
        player->setLoop(1);
        player->setAnimateIndex(0);
        qorAppAni::setRoleScale(player, id);
        showPlayer(player);
        // onScheduleResourceOk() does nothing without a parent, and the caller may add this node
        // only after this call, so the adjustments wait a frame.
        scheduleOnce(&CAnimateNode::onScheduleResourceOk, 0);
        return true;
    }
    return true;
}

engine::Size CAnimateNode::getAniSize() const {
    auto* player = dynamic_cast<TOVRA::AnimatePlayer*>(m_pCurrentChild);
    if (player == nullptr) return engine::Size(0, 0);
    return player->getOutRect().size;
}

void CAnimateNode::onDownloaded(int userData) {
    auto found = m_mPending.find(userData);
    if (found == m_mPending.end()) return;
    TOVRA::AnimatePlayer* player = found->second;
    // From here the entry's reference is held by the local pointer, and both ways out below
    // release it once.
    m_mPending.erase(found);
    player->buildIwcoAni(player->getPath());
    if (!player->getAniReady() || player->getParent() != this) {
        // Nothing to show: whatever is shown stays.
        if (player->getParent() == this) removeChild(player, true);
        player->release();
        return;
    }
    player->setLoop(1);
    player->setAnimateIndex(0);
    qorAppAni::setPlayerScaleByScaleLevel(player, m_nScaleLevel);
    showPlayer(player);
    player->release();
    onScheduleResourceOk(0);
}

void CAnimateNode::showPlayer(TOVRA::AnimatePlayer* player) {
    // Taken only here, so callers set the animation index and the scale first.
    m_tOuterRect = player->getOutRect();
    // The old child survives its removal through the reference held here, which setCurrentChild()
    // then releases.
    if (m_pCurrentChild != nullptr && m_pCurrentChild != player) m_pCurrentChild->removeFromParent();
    setCurrentChild(player);
}

void CAnimateNode::setCurrentChild(engine::Node* child) {
    if (child == m_pCurrentChild) return;
    if (child != nullptr) child->retain();
    if (m_pCurrentChild != nullptr) m_pCurrentChild->release();
    m_pCurrentChild = child;
}

void CAnimateNode::clearPending() {
    for (auto& pending : m_mPending) {
        qorNetResMgr::sharedResMgr()->cancleCallBack(pending.second);
        pending.second->release();
    }
    m_mPending.clear();
    if (m_pRelay != nullptr) {
        // A running download can keep the relay alive past this release, so its link to this node
        // is cut first.
        m_pRelay->forget();
        m_pRelay->release();
        m_pRelay = nullptr;
    }
}

void CAnimateNode::onScheduleResourceOk(float dt) {
    (void)dt;
    engine::Node* parent = getParent();
    if (parent == nullptr) return;
    if (m_bIsCorrectParentSize) {
        parent->setContentSize(m_tOuterRect.size);
        // With an origin at x = -30 the node moves to 30, which brings the left edge to 0.
        setPositionX(-m_tOuterRect.origin.x);
    }
    if (m_bIsSetParentVisible) parent->setVisible(true);
}

void CAnimateNode::onExit() {
    qorNetResMgr::sharedResMgr()->cancleCallBack(this);
    clearPending();
    engine::Node::onExit();
}

}  // namespace KTOVRA
