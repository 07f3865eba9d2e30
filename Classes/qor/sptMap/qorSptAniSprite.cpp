/*
 * Plays stored animations and draws the displayed frame tile by tile. The name of the displayed
 * texture serves as the frame key, which draw, getOutRect and getDrawnBox hand to the shared pool
 * to get tiles or bounds. setAnimation or setDisplayFrameWithAnimationName makes an index current,
 * and the play methods look up that index, wrap its animation in an action and pass it to runPlay.
 * runPlay holds one retained action at a time, which stopPlay gives back. The shader methods store
 * uniform locations and values that the next draw uploads.
 */
#include "qor/sptMap/qorSptAniSprite.h"

#include <algorithm>
#include <vector>

#include "engine/actions/Call.h"
#include "engine/actions/Repeat.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/Sequence.h"
#include "engine/render/Gl.h"
#include "engine/shader/ShaderProgram.h"
#include "engine/shader/Shaders.h"
#include "engine/sprite/Animate.h"
#include "engine/sprite/AnimationFrame.h"
#include "engine/sprite/SpriteFrame.h"
#include "engine/texture/Texture.h"
#include "qor/sptMap/qorSptAniIWCO.h"
#include "qor/sptMap/qorSptAniPool.h"
#include "qor/sptMap/qorSptAniWCO.h"
#include "qor/sptMap/qorSptAnimation.h"
#include "ui/klib/KShader.h"

qorSptAniSprite* qorSptAniSprite::create() {
    qorSptAniSprite* pSprite = new qorSptAniSprite();
    if (!pSprite->init()) {
        // The object starts with one reference, so release destroys it when init fails. On success
        // autorelease gives that reference away, and a caller who keeps the sprite must retain it.
        pSprite->release();
        return nullptr;
    }
    pSprite->autorelease();
    return pSprite;
}

qorSptAniSprite::qorSptAniSprite()
    : m_nAnimationStatus(-1),
      m_pCurrentAction(nullptr),
      m_bShowAnchorPoint(false),
      m_nOverlayLocation(-1),
      m_nGrayLocation(-1),
      m_fBrightness(0) {}

qorSptAniSprite::~qorSptAniSprite() {
    stopPlay();
}

bool qorSptAniSprite::init() {
    if (!engine::Sprite::init()) return false;
    clearShaderLocation();
    setScale(qorSptAniPool::sharedQorSptAniPool()->getScaleFactor());
    setAnchorPoint(engine::Point(0, 0));
    return true;
}

// A null animation is ignored and leaves an earlier entry in place. Replacing the entry of the
// current index does not change the displayed frame, and setAnimation with that index returns
// early.
void qorSptAniSprite::addAnimationToDict(int nIndex, qorSptAnimation* pAnimation) {
    if (pAnimation != nullptr) m_dAnimations.setObject(pAnimation, nIndex);
}

qorSptAnimation* qorSptAniSprite::getAnimation(int nIndex) const {
    return static_cast<qorSptAnimation*>(m_dAnimations.objectForKey(nIndex));
}

void qorSptAniSprite::deleteAnimationFromDict(int nIndex) {
    // Playback stops before the entry goes, since the running action was built from this
    // animation. Status -1 also lets setAnimation accept the same index again once a new animation
    // is stored there.
    if (nIndex == m_nAnimationStatus) {
        stopPlay();
        m_nAnimationStatus = -1;
    }
    m_dAnimations.removeObjectForKey(nIndex);
}

// Gives 0 for an index without an animation as well as for an animation without frames.
int qorSptAniSprite::getMaxFrameNumWithAnimationName(int nIndex) const {
    qorSptAnimation* pAnimation = getAnimation(nIndex);
    return pAnimation != nullptr ? int(pAnimation->getFrames().size()) : 0;
}

bool qorSptAniSprite::setAnimation(int nIndex) {
    if (nIndex == m_nAnimationStatus) return true;
    qorSptAnimation* pAnimation = getAnimation(nIndex);
    if (pAnimation == nullptr) return false;
    m_nAnimationStatus = nIndex;
    // An animation without frames still becomes current and returns true, but the displayed frame,
    // fork offset and anchor stay as they were.
    if (!pAnimation->getFrames().empty()) {
        engine::SpriteFrame* pFrame = pAnimation->getFrames()[0]->getSpriteFrame();
        const engine::Size tUnion = pFrame->getOriginalSizeInPixels();
        setDisplayFrame(pFrame);
        m_tForkOffset = pAnimation->getForkOffset();
        // The anchor is a fraction of the frame size, so the fork offset in pixels is divided by
        // it: offset 30 in a width of 120 gives 0.25. A zero width or height gives 0 instead of a
        // division by zero.
        setAnchorPoint(engine::Point(tUnion.width != 0 ? m_tForkOffset.x / tUnion.width : 0,
                                     tUnion.height != 0 ? m_tForkOffset.y / tUnion.height : 0));
    }
    return true;
}

// Stops the previous action first, so two animations never compete for the displayed frame. The
// extra reference keeps the pointer valid after the action ends, which isCurrentAnimationDone and
// stopPlay depend on.
bool qorSptAniSprite::runPlay(engine::Action* pAction) {
    stopPlay();
    runAction(pAction);
    pAction->retain();
    m_pCurrentAction = pAction;
    return true;
}

bool qorSptAniSprite::playOnce() {
    return playByTimes(1);
}

bool qorSptAniSprite::playByTimes(int nTimes) {
    qorSptAnimation* pAnimation = getAnimation(m_nAnimationStatus);
    if (pAnimation == nullptr) return false;
    // Negative counts are clamped before the cast, because unsigned(-1) would ask for 4294967295
    // repeats.
    return runPlay(
        engine::Repeat::create(engine::Animate::create(pAnimation), unsigned(std::max(0, nTimes))));
}

bool qorSptAniSprite::playRepeat() {
    qorSptAnimation* pAnimation = getAnimation(m_nAnimationStatus);
    if (pAnimation == nullptr) return false;
    return runPlay(engine::RepeatForever::create(engine::Animate::create(pAnimation)));
}

bool qorSptAniSprite::playByTimesWithCallBack(int nTimes, engine::Object* pTarget,
                                              SEL_SptAniCallFunc pSelector) {
    qorSptAnimation* pAnimation = getAnimation(m_nAnimationStatus);
    if (pAnimation == nullptr) return false;
    // The callback is the last step of the sequence, so stopping or replacing the playback before
    // the repeats end means it is not called.
    return runPlay(engine::Sequence::create(
        engine::Repeat::create(engine::Animate::create(pAnimation), unsigned(std::max(0, nTimes))),
        engine::Call::create(engine::VoidCallback(pTarget, pSelector))));
}

bool qorSptAniSprite::playReverseWithCallBack(engine::Object* pTarget, SEL_SptAniCallFunc pSelector) {
    qorSptAnimation* pAnimation = getAnimation(m_nAnimationStatus);
    if (pAnimation == nullptr) return false;
    return runPlay(engine::Sequence::create(engine::Animate::create(pAnimation)->reverse(),
                                            engine::Call::create(engine::VoidCallback(pTarget, pSelector))));
}

// Clearing the pointer after the release makes a second call do nothing, so runPlay, the
// destructor and deleteAnimationFromDict can call this whether or not something plays.
void qorSptAniSprite::stopPlay() {
    if (m_pCurrentAction == nullptr) return;
    stopAction(m_pCurrentAction);
    m_pCurrentAction->release();
    m_pCurrentAction = nullptr;
}

// Also true when nothing was started or playback was stopped; a finished action stays held until
// the next stopPlay.
bool qorSptAniSprite::isCurrentAnimationDone() const {
    return m_pCurrentAction == nullptr || m_pCurrentAction->isDone();
}

bool qorSptAniSprite::setDisplayFrameWithAnimationName(int nIndex, int nFrame) {
    qorSptAnimation* pAnimation = getAnimation(nIndex);
    // Every check comes before stopPlay, so a refused index or frame leaves the current playback
    // running. Unlike setAnimation, success leaves the anchor and fork offset alone.
    if (pAnimation == nullptr || nFrame < 0 || nFrame >= int(pAnimation->getFrames().size())) return false;
    engine::SpriteFrame* pFrame = pAnimation->getFrames()[size_t(nFrame)]->getSpriteFrame();
    if (pFrame == nullptr) return false;
    stopPlay();
    setDisplayFrame(pFrame);
    m_nAnimationStatus = nIndex;
    return true;
}

// With a pool factor of 0.5, setScaleX(2) passes 1 to the engine. The factor is read at the call,
// so changing it later does not reach sprites already scaled.
void qorSptAniSprite::setScaleX(float fScale) {
    engine::Sprite::setScaleX(qorSptAniPool::sharedQorSptAniPool()->getScaleFactor() * fScale);
}

void qorSptAniSprite::setScaleY(float fScale) {
    engine::Sprite::setScaleY(qorSptAniPool::sharedQorSptAniPool()->getScaleFactor() * fScale);
}

void qorSptAniSprite::setScale(float fScale) {
    engine::Sprite::setScale(qorSptAniPool::sharedQorSptAniPool()->getScaleFactor() * fScale);
}

engine::Rect qorSptAniSprite::getOutRect() {
    if (getTexture() == nullptr) return engine::Rect(0, 0, 0, 0);
    engine::Rect tRect = qorSptAniPool::sharedQorSptAniPool()->getFrameRect(getTexture()->getName());
    tRect.origin.x *= getScaleX();
    tRect.size.width *= getScaleX();
    tRect.origin.y *= getScaleY();
    tRect.size.height *= getScaleY();
    // A negative scale turns the width negative and leaves the origin at the right edge, so both
    // are corrected. For x 10, width 40 and scale -2, the products are -20 and -80, and the result
    // is x -100, width 80.
    if (getScaleX() < 0) {
        tRect.size.width = -tRect.size.width;
        tRect.origin.x -= tRect.size.width;
    }
    if (getScaleY() < 0) {
        tRect.size.height = -tRect.size.height;
        tRect.origin.y -= tRect.size.height;
    }
    return tRect;
}

void qorSptAniSprite::overlayColor(const engine::Color4F& tColour) {
    // Old locations belong to the previous program and are dropped first, so at most one of the
    // two is set when draw picks the uniform to upload.
    clearShaderLocation();
    engine::ShaderProgram* pProgram = KShader::getShaderProgram("KShader_ColorOverlayProgram");
    setShaderProgram(pProgram);
    m_nOverlayLocation = pProgram != nullptr ? pProgram->getUniformLocation("u_inColor") : -1;
    m_tOverlayColour = tColour;
}

void qorSptAniSprite::gray(float fBrightness) {
    clearShaderLocation();
    engine::ShaderProgram* pProgram = KShader::getShaderProgram("KShader_ColorGrayProgram");
    setShaderProgram(pProgram);
    m_nGrayLocation = pProgram != nullptr ? pProgram->getUniformLocation("u_inBrightness") : -1;
    m_fBrightness = fBrightness;
}

void qorSptAniSprite::clearShader() {
    clearShaderLocation();
    setShaderProgram(KShader::getShaderProgram("KShader_NormalProgram"));
}

// A location of -1 means no uniform, as in OpenGL, and draw uploads only for locations of 0 or
// more.
void qorSptAniSprite::clearShaderLocation() {
    m_nOverlayLocation = -1;
    m_nGrayLocation = -1;
}

void qorSptAniSprite::translate(float fX, float fY) {
    const engine::Point tOffset(fX, fY);
    // An unchanged offset returns early, so the kept box is invalidated only by a real move.
    if (tOffset == m_tDrawOffset) return;
    m_tDrawOffset = tOffset;
    drawnBoxChanged();
}

bool qorSptAniSprite::getDrawnBox(engine::Rect* pBox) const {
    engine::Texture* pDisplayed = getTexture();
    if (pDisplayed == nullptr) {
        *pBox = engine::Rect();
        return true;
    }
    engine::Rect tRect = qorSptAniPool::sharedQorSptAniPool()->getFrameRect(pDisplayed->getName());
    // Mirroring about the origin makes the old right edge the new left one: x 10, width 40 becomes
    // x -50. The offset is added afterwards because draw applies it outside the flip, so flipping
    // does not reverse it.
    if (isFlipX()) tRect.origin.x = -(tRect.origin.x + tRect.size.width);
    if (isFlipY()) tRect.origin.y = -(tRect.origin.y + tRect.size.height);
    tRect.origin.x += m_tDrawOffset.x;
    tRect.origin.y += m_tDrawOffset.y;
    *pBox = tRect;
    return true;
}

void qorSptAniSprite::draw() {
    engine::Texture* pDisplayed = getTexture();
    if (pDisplayed == nullptr) return;
    // Kept from draw to draw: a figure is drawn every frame.
    static std::vector<const qorSptAniIWCO_tile*> vTiles;
    // The static list is shared by all sprites, so its contents serve this draw only and draw must
    // not be entered again while the list is in use.
    qorSptAniIWCO* pIwco =
        qorSptAniPool::sharedQorSptAniPool()->collectFrameTiles(pDisplayed->getName(), vTiles);
    // Leaves before pushMatrix, so the matrix stack stays balanced.
    if (pIwco == nullptr) return;
    // By z, tiles of the same z in their order: an insertion sort of the frame's few tiles.
    const auto byZ = [](const qorSptAniIWCO_tile* a, const qorSptAniIWCO_tile* b) {
        return a->m_uZ < b->m_uZ;
    };
    for (auto it = vTiles.begin(); it != vTiles.end(); ++it) {
        // Moves each tile into the sorted part before it. upper_bound lands behind equal z values,
        // which keeps their order: z 3a, 1, 3b, 2 becomes 1, 3a, 3b, 2 and then 1, 2, 3a, 3b.
        std::rotate(std::upper_bound(vTiles.begin(), it, *it, byZ), it, it + 1);
    }

    engine::gl::pushMatrix();
    engine::gl::translate(m_tDrawOffset.x, m_tDrawOffset.y);
    if (isFlipX() || isFlipY()) {
        engine::gl::scale(isFlipX() ? -1.0f : 1.0f, isFlipY() ? -1.0f : 1.0f);
    }

    engine::ShaderProgram* pProgram = getShaderProgram();
    if (pProgram == nullptr)
        pProgram = engine::Shaders::getInstance().programForKey(engine::kPositionTextureColor);
    if (pProgram != nullptr) {
        // The program must be in use before its uniforms are set, since OpenGL writes them to the
        // active program.
        pProgram->use();
        pProgram->setUniformsForBuiltins();
        if (m_nOverlayLocation >= 0) {
            pProgram->setUniform4f(m_nOverlayLocation, m_tOverlayColour.r, m_tOverlayColour.g,
                                   m_tOverlayColour.b, m_tOverlayColour.a);
        } else if (m_nGrayLocation >= 0) {
            pProgram->setUniform1f(m_nGrayLocation, m_fBrightness);
        }
    }
    engine::gl::blendFunc(getBlendFunc().src, getBlendFunc().dst);
    engine::gl::enableVertexAttribs(engine::gl::ATTRIB_FLAG_POS_COLOR_TEX);
    updateColors();

    engine::Texture* pBound = nullptr;
    // This is the sprite's own quad, reused for each tile. The loop rewrites x, y, u and v only,
    // so the colours and z are common to all tiles.
    engine::Quad& tQuad = getQuad();
    const unsigned char* pBase = reinterpret_cast<const unsigned char*>(&tQuad);
    for (const qorSptAniIWCO_tile* pTile : vTiles) {
        qorSptAniWCO* pPart = pIwco->getPart(pTile->m_nPartIndex);
        const qorSptAniWCO_chunk* pChunk =
            pPart != nullptr ? pPart->getDrawableChunk(pTile->m_nChunkIndex) : nullptr;
        // A tile whose part or chunk is unavailable is skipped, and the remaining tiles are still
        // drawn.
        if (pChunk == nullptr) continue;
        engine::Texture* pTexture = pPart->getChunkTexture(*pChunk);
        // Binds only when the texture differs from the previous tile's, so neighbours sharing a
        // texture cost one bind.
        if (pTexture != pBound) {
            engine::gl::bindTexture2D(pTexture->getName());
            pBound = pTexture;
        }
        qorRegion2D<float> tRegion;
        qorSptAniPool::GetTileRegion2D(*pTile, pChunk->m_fW, pChunk->m_fH, tRegion);
        // All four corners are copied because a rotated tile is not an upright rectangle. The
        // texture corners below stay fixed, so rotation and flips come from the positions alone.
        tQuad.tl.x = tRegion.topLeft.x;
        tQuad.tl.y = tRegion.topLeft.y;
        tQuad.tr.x = tRegion.topRight.x;
        tQuad.tr.y = tRegion.topRight.y;
        tQuad.bl.x = tRegion.bottomLeft.x;
        tQuad.bl.y = tRegion.bottomLeft.y;
        tQuad.br.x = tRegion.bottomRight.x;
        tQuad.br.y = tRegion.bottomRight.y;
        tQuad.tl.u = pChunk->m_fU;
        tQuad.tl.v = pChunk->m_fV;
        tQuad.tr.u = pChunk->m_fU + pChunk->m_fUW;
        tQuad.tr.v = pChunk->m_fV;
        tQuad.bl.u = pChunk->m_fU;
        tQuad.bl.v = pChunk->m_fV + pChunk->m_fVH;
        tQuad.br.u = pChunk->m_fU + pChunk->m_fUW;
        tQuad.br.v = pChunk->m_fV + pChunk->m_fVH;
        engine::gl::vertexAttribPointer(engine::gl::ATTRIB_POSITION, 3, engine::gl::FLOAT, false,
                                        sizeof(engine::QuadVertex), pBase);
        // Colour starts at byte 12, after three position floats, and the texture coordinates at
        // 16, after four colour bytes.
        engine::gl::vertexAttribPointer(engine::gl::ATTRIB_COLOR, 4, engine::gl::UNSIGNED_BYTE, true,
                                        sizeof(engine::QuadVertex), pBase + 12);
        engine::gl::vertexAttribPointer(engine::gl::ATTRIB_TEXCOORD, 2, engine::gl::FLOAT, false,
                                        sizeof(engine::QuadVertex), pBase + 16);
        // Each tile is drawn before the next one overwrites the shared quad.
        engine::gl::drawArrays(engine::gl::TRIANGLE_STRIP, 0, 4);
    }
    engine::gl::popMatrix();
    engine::gl::addDrawCalls(1);
}
