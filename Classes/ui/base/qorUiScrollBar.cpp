/*
 * Sizes and places a scroll bar from the ratio of clip to content, and drives its showing and
 * fading. adjust() does both: it stacks the three pieces from the bottom up, then advances a state
 * that the owner sets to dragging or released and that moves on to fading and idle by itself. The
 * fade counts calls, so adjust() must go on being called while the content stands still.
 */
#include "ui/base/qorUiScrollBar.h"

#include <algorithm>

#include "engine/scene/Node.h"
#include "engine/sprite/Sprite.h"
#include "qor/base/qorUtil.h"

namespace {

engine::Sprite* makePiece(engine::Node* container, const char* image) {
    if (image == nullptr || image[0] == '\0') {
        return nullptr;
    }
    engine::Sprite* sprite = engine::Sprite::create(image);
    if (sprite != nullptr) {
        sprite->setAnchorPoint(engine::Point(0, 0));
        container->addChild(sprite);
    }
    return sprite;
}

}  // namespace

qorUiScrollBar::qorUiScrollBar(const char* topImage, const char* middleImage, const char* bottomImage) {
    // The container stays off the scene, so this reference is what keeps it and, through it, the
    // pieces alive.
    m_pContainer = engine::Node::create();
    m_pContainer->retain();
    m_pTop = makePiece(m_pContainer, topImage);
    m_pMiddle = makePiece(m_pContainer, middleImage);
    m_pBottom = makePiece(m_pContainer, bottomImage);
    m_pContainer->setVisible(false);
    m_nTouchState = kIdle;
}

qorUiScrollBar::~qorUiScrollBar() {
    m_pContainer->release();
}

void qorUiScrollBar::draw() {
    m_pContainer->visit();
}

void qorUiScrollBar::setPiecesOpacity(int opacity) {
    unsigned char value = static_cast<unsigned char>(std::clamp(opacity, 0, 255));
    for (engine::Sprite* piece : {m_pTop, m_pMiddle, m_pBottom}) {
        if (piece != nullptr) piece->setOpacity(value);
    }
}

void qorUiScrollBar::adjust(const engine::Rect& clip, const engine::Rect& content, const engine::Point& offset) {
    if (!isComplete()) {
        return;
    }
    const engine::Size& topSize = m_pTop->getContentSize();
    const engine::Size& middleSize = m_pMiddle->getContentSize();
    const engine::Size& bottomSize = m_pBottom->getContentSize();

    float shortest = topSize.height + bottomSize.height;
    float overflow = 0;
    float length = clip.size.height;
    if (clip.size.height < content.size.height) {
        overflow = content.size.height - clip.size.height;
        // The bar is to the clip as the clip is to the content: a clip of 200 over 800 gives 200 *
        // 200 / 800 = 50.
        length = clip.size.height * clip.size.height / content.size.height;
    }
    length = std::max(length, shortest);

    float clipTop = clip.getMaxY();
    float clipBottom = clip.getMinY();
    float top = clipTop;
    float bottom = top - length;
    float shift = content.getMaxY() - clipTop;
    // Maps the scrolled part of the overflow to the bar's free travel. With a clip of 200 and a
    // length of 50, 300 of 600 scrolled gives 300 / 600 * 150 = 75 down. Without overflow the bar
    // shifts as far as the content does, and no division by zero occurs.
    if (overflow != 0) {
        shift = shift / overflow * (clip.size.height - length);
    }
    top -= shift;
    bottom -= shift;
    top = std::max(std::min(top, clipTop), clipBottom);
    bottom = std::max(std::min(bottom, clipTop), clipBottom);
    // Content pulled past an end squeezes the bar against that edge; it regains room for both caps
    // by growing away from the edge.
    if (top - bottom < shortest) {
        if (top >= clipTop) {
            bottom = top - shortest;
        } else {
            top = bottom + shortest;
        }
    }
    float middleLength = top - bottom - shortest;
    top -= offset.y;
    bottom -= offset.y;

    float x = clip.getMinX() + clip.size.width - 2 * topSize.width - offset.x;
    m_pBottom->setPosition(x, bottom);
    m_pMiddle->setPosition(x, bottom + bottomSize.height);
    m_pMiddle->setScaleY(middleSize.height > 0 ? middleLength / middleSize.height : 0.0f);
    m_pTop->setPosition(x, bottom + bottomSize.height + middleLength);

    double now = qorUtil::getCurrentTime();
    switch (m_nTouchState) {
        case kDragging:
            m_nIdleTime = 0;
            m_tLastContentOrigin = content.origin;
            m_pContainer->setVisible(true);
            setPiecesOpacity(255);
            break;
        case kReleased:
            if (content.origin != m_tLastContentOrigin) {
                m_nIdleTime = 0;
            } else {
                m_nIdleTime += static_cast<int>(now - m_dLastAdjustTime);
            }
            if (m_nIdleTime > 99) {
                m_nTouchState = kFading;
            }
            break;
        case kFading: {
            // Each call takes 25 off: from 255 the bar is gone after 11 calls.
            int opacity = std::max(0, int(m_pTop->getOpacity()) - 25);
            setPiecesOpacity(opacity);
            if (opacity <= 0) {
                m_nTouchState = kIdle;
                m_pContainer->setVisible(false);
            }
            break;
        }
        default:
            break;
    }
    m_tLastContentOrigin = content.origin;
    m_dLastAdjustTime = now;
}
