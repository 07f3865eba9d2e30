/*
 * Builds the label with its background strip, plays the show sequence on entering the scene and
 * polls it each frame until it is done. The end is then reported in a fixed order: the notice's
 * listener, removal from the parent, the owner's callback. A label that is removed early reports
 * nothing, so whoever removes it must free the display slot itself.
 */
#include "qor/base/FadeOutNotifyLabel.h"

#include "engine/actions/Delay.h"
#include "engine/actions/FadeOut.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "qor/base/CQNotifyMsg.h"
#include "qor/base/qorUtil.h"

namespace {
const char* const kStripEnd = "ui/jineng/ui_jineng10.png";
const char* const kStripMiddle = "ui/jineng/ui_jineng11.png";
}  // namespace

FadeOutNotifyLabel* FadeOutNotifyLabel::create(const engine::Point& position, const char* text,
                                               CQNotifyMsg* msg, const engine::VoidCallback& done) {
    FadeOutNotifyLabel* label = new FadeOutNotifyLabel();
    engine::FontDefinition definition;
    definition.fontName = qorUtil::getFontNameChinese();
    definition.fontSize = kFontSize;
    if (!label->initWithString(text != nullptr ? text : "", definition)) {
        delete label;
        return nullptr;
    }
    // The notice is attached after initialisation has succeeded, so the failure path above has no
    // reference to give back.
    label->m_pMsg = msg;
    if (msg != nullptr) msg->retain();  // answered when the notice has faded, whoever else let go of it
    label->m_fnDone = done;
    label->setPosition(position);
    label->setCascadeOpacityEnabled(true);
    // The result is ignored on purpose of display: if a strip image fails to load, the text still
    // shows without its background.
    label->initStrip();
    label->autorelease();
    return label;
}

FadeOutNotifyLabel::~FadeOutNotifyLabel() {
    if (m_pSequence != nullptr) m_pSequence->release();
    if (m_pMsg != nullptr) m_pMsg->release();
}

// Left end, stretched middle and mirrored right end across the window, behind the text.
bool FadeOutNotifyLabel::initStrip() {
    engine::Sprite* left = engine::Sprite::create(kStripEnd);
    engine::Sprite* middle = engine::Sprite::create(kStripMiddle);
    engine::Sprite* right = engine::Sprite::create(kStripEnd);
    if (left == nullptr || middle == nullptr || right == nullptr) return false;
    float leftWidth = left->getContentSize().width;
    float middleWidth = middle->getContentSize().width;
    // The middle fills what the two ends leave. With a 960 wide window, 30 wide ends and a 10 wide
    // middle image, it covers 900, is scaled by 90, and the right end starts at 930.
    int stretched = static_cast<int>(qorUtil::getWinSize().width - 2 * leftWidth);
    middle->setAnchorPoint(engine::Point(0, 0));
    middle->setPosition(leftWidth, 0);
    if (middleWidth > 0) middle->setScaleX(static_cast<float>(stretched) / middleWidth);
    float middleShown = middleWidth * middle->getScaleX();
    right->setFlipX(true);
    right->setAnchorPoint(engine::Point(0, 0));
    right->setPosition(leftWidth + middleShown, 0);
    left->addChild(middle);
    left->addChild(right);
    // The size is widened from the left end to all three pieces, so that the strip is placed as a
    // whole.
    left->setContentSize(
        engine::Size(leftWidth + middleShown + right->getContentSize().width, left->getContentSize().height));
    left->setPosition(getAnchorPointInPoints());
    // Without this on each piece, the label's fade would not reach the strip.
    for (engine::Sprite* piece : {left, middle, right}) piece->setCascadeOpacityEnabled(true);
    addChild(left, -1);
    return true;
}

void FadeOutNotifyLabel::onEnter() {
    engine::TtfLabel::onEnter();
    setScale(0);
    if (m_pSequence != nullptr) m_pSequence->release();
    m_pSequence = engine::Sequence::create(engine::ScaleTo::create(0.1f, 1.0f), engine::Delay::create(0.5f),
                                           engine::FadeOut::create(1.0f));
    // Keeps the sequence valid for the isDone check in update, even after the engine has dropped
    // the finished action.
    m_pSequence->retain();
    runAction(m_pSequence);
    scheduleUpdate();
}

void FadeOutNotifyLabel::onExit() {
    unscheduleUpdate();
    if (m_pSequence != nullptr) {
        m_pSequence->release();
        m_pSequence = nullptr;
    }
    engine::TtfLabel::onExit();
}

void FadeOutNotifyLabel::update(float dt) {
    (void)dt;
    if (m_pSequence == nullptr || !m_pSequence->isDone()) return;
    // Copied first, and the label retains itself below, because the removal may drop the last
    // outside reference. The removal also runs onExit, which clears the sequence and ends the
    // updates, so the report is not repeated.
    engine::VoidCallback done = m_fnDone;
    if (m_pMsg != nullptr) m_pMsg->answer(kNotifyAnswerStringDone);
    retain();
    removeFromParentAndCleanup(true);
    done();
    release();
}
