/*
 * Builds a speech bubble whose frame is sized from the measured text, then blinks it. Creation
 * hides the finished bubble, and entering the stage starts a chain of actions: a random delay,
 * showFunc to switch the visibility, and newRoundAction to start the next round. The chain keeps
 * running while the bubble is set to disappear, but showFunc then changes nothing.
 */
#include "scene/qorBriefDes.h"

#include <algorithm>

#include "engine/actions/Call.h"
#include "engine/actions/Delay.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Random.h"
#include "engine/label/TtfLabel.h"
#include "engine/sprite/NineSliceSprite.h"
#include "qor/base/qorUtil.h"
#include "ui/base/qorUiLeakLayer.h"

namespace {
const char* const kFrameFile = "ui/npcdialog/ui_duihua10_240x112.png";
const char* const kTailFile = "ui/npcdialog/ui_duihua11.png";
const float kMaxWidth = 240;
const float kMinWidth = 120;
const float kMinHeight = 32;
const float kPadding = 8;
}  // namespace

qorBriefDes* qorBriefDes::create(const char* pText) {
    auto* pBubble = new qorBriefDes();
    if (!pBubble->init()) {
        pBubble->release();
        return nullptr;
    }
    pBubble->autorelease();
    // Already autoreleased, so on failure the pool frees the bubble and no release belongs here.
    if (!pBubble->initComponent(pText != nullptr ? pText : "")) return nullptr;
    return pBubble;
}

bool qorBriefDes::initComponent(const char* pText) {
    const char* font = qorUtil::getFontNameChinese();
    engine::NineSliceSprite* pFrame = qorUtil::create9Sprite(kFrameFile);
    engine::Sprite* pTail = engine::Sprite::create(kTailFile);
    if (pFrame == nullptr || pTail == nullptr) return false;
    pFrame->setAnchorPoint(engine::Point(0.5f, 0));

    const engine::Size text = qorUtil::calcStringSize(pText, font, kFontSize);
    const float w = std::max(std::min(text.width, kMaxWidth), kMinWidth);
    pFrame->setContentSize(engine::Size(w, pFrame->getContentSize().height));
    // The quotient estimates the rows, and the added 2 leaves room for a part-filled row and the
    // padding. A text 500 by 24 gives w = 240 and h = (500 / 224 + 2) * 24, about 102; a text 60
    // wide gets the minimum width 120 and h about 62.
    const float h = std::max((text.width / (w - 2 * kPadding) + 2) * text.height, kMinHeight);
    pFrame->setContentSize(engine::Size(w, h));

    pTail->setAnchorPoint(engine::Point(0.5f, 0));
    pTail->setPosition(0, 0);
    const engine::Size tail = pTail->getContentSize();

    qorUiLeakLayer* pLeak = qorUiLeakLayer::create();
    if (pLeak == nullptr) return false;
    pLeak->addChild(pFrame);
    // The frame's bottom border stays open where the tail joins it.
    pLeak->setLeakRect(engine::Rect(-tail.width / 2, 0, tail.width, 3));
    // The frame starts 3 units below the tail's top, so the two overlap: with a tail 20 high it
    // starts at y 17.
    pLeak->setPositionY(tail.height - 3);

    engine::TtfLabel* pLabel = engine::TtfLabel::create(
        pText, font, kFontSize, engine::Size(w - 2 * kPadding, h - 2 * kPadding), engine::TextAlignment::Left);
    if (pLabel == nullptr) return false;
    pLabel->setAnchorPoint(engine::Point(0, 1));
    // Anchored at its top left corner, the label starts one padding inside the frame's top left;
    // for w = 240 its x is -112.
    pLabel->setPosition(-w / 2 + kPadding, pLeak->getPositionY() + h - kPadding);

    addChild(pLeak);
    addChild(pTail);
    addChild(pLabel);
    // Neither pointer is retained: the frame lives as a child of the leak layer, the label as a
    // child of the bubble.
    m_pFrame = pFrame;
    m_pLabel = pLabel;
    setVisible(false);
    return true;
}

void qorBriefDes::onEnter() {
    engine::Layer::onEnter();
    newRoundAction();
}

void qorBriefDes::onExit() { engine::Layer::onExit(); }

void qorBriefDes::newRoundAction() {
    // lrand48 gives 0 to 2^31 - 1, so the quotient runs from 0 to about 1; a draw of 2^30 makes
    // the delay 1.5 s.
    const float delay = 1.0f + static_cast<float>(engine::random::lrand48() / 2147483648.0);
    // The last step calls this method again rather than repeating the sequence, so that each round
    // draws a new delay.
    runAction(engine::Sequence::create(engine::Delay::create(delay), engine::Call::create(this, &qorBriefDes::showFunc),
                                       engine::Call::create(this, &qorBriefDes::newRoundAction)));
}

void qorBriefDes::showFunc() {
    // Leaves the visibility and the blink flag as they are, so blinking goes on from the same step
    // once the flag is cleared.
    if (m_bIsDisappear) return;
    setVisible(m_bBlink);
    m_bBlink = !m_bBlink;
}

const char* qorBriefDes::getText() const { return m_pLabel->getString(); }

engine::Size qorBriefDes::getBubbleSize() const { return m_pFrame->getContentSize(); }
