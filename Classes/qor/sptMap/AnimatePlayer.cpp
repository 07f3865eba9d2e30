/*
 * Turns a description into animations stored by index, plus a dictionary from name to index, and
 * plays them or wraps them in actions. buildIwcoAni fills both through the shared pool; calls by
 * name look the index up and pass it to the calls by index, so they find nothing before a build. A
 * download goes from downloadRes_iwcoFile through downloadRes_iwcoFile_CB to a qorSptAniDownLoad,
 * and neither method builds animations on this player. The last few methods only keep values for
 * the older drawing interface.
 */
#include "qor/sptMap/AnimatePlayer.h"

#include "engine/actions/Repeat.h"
#include "engine/actions/RepeatForever.h"
#include "engine/base/Integer.h"
#include "engine/base/Log.h"
#include "engine/base/String.h"
#include "engine/sprite/Animate.h"
#include "engine/sprite/AnimationFrame.h"
#include "qor/base/qorNetResMgr.h"
#include "qor/sptMap/qorAppAni.h"
#include "qor/sptMap/qorSptAniIWCO.h"
#include "qor/sptMap/qorSptAniPool.h"
#include "qor/sptMap/qorSptAnimation.h"

namespace {

// Delay units of the animations an animate player builds, and of the pool's.
const float kPlayerDelayPerUnit = 0.1f;
const float kPoolDelayPerUnit = 0.075f;

}  // namespace

namespace TOVRA {

// The player is returned even when the description cannot be loaded; getAniReady then stays false.
// Index 0 is only recorded here, without a call to setAnimation.
AnimatePlayer* AnimatePlayer::create(const std::string& strPath) {
    AnimatePlayer* pPlayer = create();
    if (pPlayer == nullptr) return nullptr;
    pPlayer->m_strPath = strPath;
    pPlayer->m_cLoop = 0;
    pPlayer->setPosition(engine::Point(0, 0));
    pPlayer->m_nAnimateIndex = 0;
    pPlayer->buildIwcoAni(strPath);
    return pPlayer;
}

AnimatePlayer* AnimatePlayer::create() {
    AnimatePlayer* pPlayer = new AnimatePlayer();
    if (!pPlayer->qorSptAniSprite::init()) {
        // The object's only reference is the one from new, so release destroys it.
        pPlayer->release();
        return nullptr;
    }
    pPlayer->autorelease();
    return pPlayer;
}

// Stores the index and the loop flag without starting playback; a call to setAnimateIndex does
// that.
AnimatePlayer* AnimatePlayer::playCartoon(const std::string&, int nIndex, int, int, bool bLoop) {
    AnimatePlayer* pPlayer = create();
    if (pPlayer == nullptr) return nullptr;
    pPlayer->m_strPath = "sword";
    pPlayer->m_cLoop = bLoop ? 1 : 0;
    pPlayer->setPosition(engine::Point(0, 0));
    pPlayer->m_nAnimateIndex = nIndex;
    pPlayer->buildIwcoAni("sword");
    return pPlayer;
}

AnimatePlayer::AnimatePlayer()
    : m_pNameToIndex(nullptr),
      m_bAniReady(false),
      m_cLoop(0),
      m_nAnimateIndex(0),
      m_nLastRequestedIndex(-1),
      m_nGroupId(0),
      m_bIsToolIndex(false),
      m_pDownloadTarget(nullptr),
      m_pDownloadSelector(nullptr),
      m_nDownloadUserData(0),
      m_nFrameIndex(-1),
      m_nLastFrameIndex(-1),
      m_nDrawX(0),
      m_nDrawY(0),
      m_cFlag(0) {}

AnimatePlayer::~AnimatePlayer() {
    if (m_pNameToIndex != nullptr) m_pNameToIndex->release();
    if (m_pDownloadTarget != nullptr) m_pDownloadTarget->release();
    m_pAnimate = SmartPointer<IdgAnimate>();
}

void AnimatePlayer::buildIwcoAni(const std::string& strPath) {
    qorSptAniPool* pPool = qorSptAniPool::sharedQorSptAniPool();
    qorSptAniIWCO* pIwco = pPool->loadIWCO(strPath);
    // A description that does not load leaves the earlier dictionary and ready flag as they were.
    if (pIwco == nullptr) return;
    if (m_pNameToIndex != nullptr) m_pNameToIndex->release();
    m_pNameToIndex = new engine::Dictionary();
    unsigned int uPosition = 0;
    for (engine::Object* pObject : *pIwco->getAnitionNames()) {
        const std::string& strName = static_cast<engine::String*>(pObject)->getString();
        const int nStandard = qorAppAni::getAniIndex(strName);
        // A name without a standard index takes its list position, so the third name gets 2. The
        // position advances before the null check below, so an animation that fails to build does
        // not shift the ones after it.
        const int nIndex = nStandard >= 0 ? nStandard : int(uPosition);
        ++uPosition;
        qorSptAnimation* pAnimation =
            pPool->animation(strPath, strName, qorSptAniPool::EquipSelection(), true);
        if (pAnimation == nullptr) continue;
        pAnimation->setDelayPerUnit(kPlayerDelayPerUnit);
        addAnimationToDict(nIndex, pAnimation);
        m_pNameToIndex->setObject(engine::Integer::create(nIndex), strName);
    }
    m_nFrameIndex = -1;
    m_bAniReady = true;
}

void AnimatePlayer::downloadRes_iwcoFile(const std::string& strPath, engine::Object* pTarget,
                                         SEL_SptAniDownLoadFunc pSelector, int nUserData) {
    // Retain comes before release so that passing the target already held cannot destroy it in
    // between.
    if (pTarget != nullptr) pTarget->retain();
    if (m_pDownloadTarget != nullptr) m_pDownloadTarget->release();
    m_pDownloadTarget = pTarget;
    m_pDownloadSelector = pSelector;
    m_nDownloadUserData = nUserData;
    m_strPath = strPath;
    if (qorNetResMgr::sharedResMgr()->upDateRes_register(
            strPath.c_str(), this, rescallfunc_selector(&AnimatePlayer::downloadRes_iwcoFile_CB), 0, 0) ==
        0) {
        // A refused path never completes: the requester hears of it from the
        // next step all the same, through a download of nothing.
        engine::log("AnimatePlayer: the description path %s is refused", strPath.c_str());
        downloadRes_iwcoFile_CB(nullptr, strPath.c_str(), 0);
    }
}

void AnimatePlayer::downloadRes_iwcoFile_CB(const char* pFullPath, const char* pPath, int) {
    if (pFullPath != nullptr) {
        // The full path replaces the requested one, and getAnimateIndexByToolIndex later looks the
        // description up by it.
        m_strPath = pFullPath;
    } else {
        engine::log("AnimatePlayer: the description %s could not be had", pPath != nullptr ? pPath : "");
    }
    qorSptAniDownLoad* pDownLoad = qorSptAniDownLoad::create();
    pDownLoad->downLoadWcoRes(pFullPath != nullptr ? pFullPath : "", pPath, m_pDownloadTarget,
                              m_pDownloadSelector, m_nDownloadUserData);
    // The reference is dropped only after downLoadWcoRes has been given the target, which
    // therefore stays alive during that call.
    if (m_pDownloadTarget != nullptr) {
        m_pDownloadTarget->release();
        m_pDownloadTarget = nullptr;
    }
}

// m_nAnimateIndex keeps the requested value even when animation 0 is tried instead: after asking
// for a missing 9, getAnimateIndex still returns 9.
void AnimatePlayer::setAnimateIndexOnly(int nIndex) {
    m_nLastRequestedIndex = nIndex;
    m_nAnimateIndex = nIndex;
    if (!setAnimation(nIndex)) setAnimation(0);
}

void AnimatePlayer::setAnimateIndex(int nIndex) {
    setAnimateIndexOnly(nIndex);
    if (m_cLoop != 0) {
        playRepeat();
    } else {
        playOnce();
    }
}

int AnimatePlayer::indexOfName(const std::string& strName) const {
    if (m_pNameToIndex == nullptr) return -1;
    auto* pIndex = static_cast<engine::Integer*>(m_pNameToIndex->objectForKey(strName));
    return pIndex != nullptr ? pIndex->getValue() : -1;
}

void AnimatePlayer::setAnimateIndexByName(const std::string& strName) {
    const int nIndex = indexOfName(strName);
    if (nIndex < 0) return;
    setAnimateIndex(nIndex);
    playOnce();
}

void AnimatePlayer::forceResetAnimate() {
    m_nAnimateIndex = -1;
    m_nLastRequestedIndex = -1;
}

int AnimatePlayer::getAnimateIndexByToolIndex(int nTool) {
    qorSptAniIWCO* pIwco = qorSptAniPool::sharedQorSptAniPool()->getIwcoByName(m_strPath);
    const int nCount = pIwco != nullptr ? int(pIwco->getAnitionNames()->count()) : 0;
    if (nCount == 0) return nTool;
    // Both ends clamp to the last name: with 5 names, 7 and -1 both become 4.
    if (nTool < 0 || nTool >= nCount) nTool = nCount - 1;
    const std::string& strName =
        static_cast<engine::String*>(pIwco->getAnitionNames()->objectAtIndex(unsigned(nTool)))->getString();
    // The same rule as in buildIwcoAni, so a name maps to the same index here as there.
    const int nStandard = qorAppAni::getAniIndex(strName);
    return nStandard >= 0 ? nStandard : nTool;
}

// Falls back to the lowest standard index that has an animation. Animations stored at
// kStandardCount or above are returned only when asked for by their own index.
qorSptAnimation* AnimatePlayer::pickAnimation(int nIndex) const {
    if (qorSptAnimation* pAnimation = getAnimation(nIndex)) return pAnimation;
    for (int i = 0; i < qorAppAni::kStandardCount; ++i) {
        if (qorSptAnimation* pAnimation = getAnimation(i)) return pAnimation;
    }
    return nullptr;
}

engine::Action* AnimatePlayer::createRepeatTimesAction(int nIndex, int nTimes, float fDelay) {
    qorSptAnimation* pAnimation = pickAnimation(nIndex);
    if (pAnimation == nullptr) return nullptr;
    // The delay is written to the picked animation itself, not to a copy made here, so it can
    // outlast this action.
    pAnimation->setDelayPerUnit(fDelay);
    // A negative count becomes 0; cast directly, -1 would turn into 4294967295 repeats.
    return engine::Repeat::create(engine::Animate::create(pAnimation), unsigned(nTimes < 0 ? 0 : nTimes));
}

engine::Action* AnimatePlayer::createRepeatForverAction(int nIndex, float fDelay) {
    qorSptAnimation* pAnimation = pickAnimation(nIndex);
    if (pAnimation == nullptr) return nullptr;
    pAnimation->setDelayPerUnit(fDelay);
    return engine::RepeatForever::create(engine::Animate::create(pAnimation));
}

engine::Action* AnimatePlayer::createRepeatTimesAction(const std::string& strName, int nTimes, float fDelay) {
    const int nIndex = indexOfName(strName);
    // An unknown name gives null, where the overload by index would fall back to another
    // animation.
    return nIndex >= 0 ? createRepeatTimesAction(nIndex, nTimes, fDelay) : nullptr;
}

engine::Action* AnimatePlayer::createRepeatForverAction(const std::string& strName, float) {
    const int nIndex = indexOfName(strName);
    return nIndex >= 0 ? createRepeatForverAction(nIndex, kPoolDelayPerUnit) : nullptr;
}

void AnimatePlayer::setDelayFrameUnits() {
    qorSptAnimation* pAnimation = getAnimation(getAnimationStatus());
    // Index 6 is used below, so seven frames are the minimum; shorter animations keep their
    // timing.
    if (pAnimation == nullptr || pAnimation->getFrames().size() < 7) return;
    // At 0.075 s per unit, 5 units hold each of these two frames for 0.375 s.
    pAnimation->getFrames()[4]->setDelayUnits(5);
    pAnimation->getFrames()[6]->setDelayUnits(5);
    pAnimation->setDelayPerUnit(kPoolDelayPerUnit);
    pAnimation->setLoops(1);
    setAnimateIndex(getAnimationStatus());
}

void AnimatePlayer::init(SmartPointer<IdgAnimate> pAnimate, int nIndex, int nX, int nY) {
    m_pAnimate = pAnimate;
    m_nAnimateIndex = nIndex;
    m_nDrawX = nX;
    m_nDrawY = nY;
    m_nFrameIndex = -1;
}

void AnimatePlayer::setFrameIndex(int nIndex) {
    // The rectangles are dropped only when the frame differs from the last one set. reset leaves
    // m_nLastFrameIndex alone, so setting the same frame after it keeps them.
    if (nIndex != m_nLastFrameIndex) {
        m_vRects = DynArray<DynArray<int> >();
        m_nLastFrameIndex = nIndex;
    }
    m_nFrameIndex = nIndex;
}

void AnimatePlayer::reset() {
    m_nFrameIndex = -1;
    m_cFlag = 0;
}

void AnimatePlayer::setDrawPostion(int nX, int nY) {
    m_nDrawX = nX;
    m_nDrawY = nY;
}

}  // namespace TOVRA
