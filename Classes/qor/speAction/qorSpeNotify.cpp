/*
 * Builds a framed label, moves it up the window and keeps a static flag while the node is in a
 * scene. Times must be set before the first onEnter, which reads them once to build the sequence.
 * The flag follows entering and leaving, not the actions, so it is already set during the start
 * delay.
 */
#include "qor/speAction/qorSpeNotify.h"

#include "engine/actions/Call.h"
#include "engine/actions/Delay.h"
#include "engine/actions/FadeIn.h"
#include "engine/actions/FadeOut.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Spawn.h"
#include "engine/label/TtfLabel.h"
#include "qor/base/qorGameMgr.h"
#include "qor/base/qorUtil.h"
#include "ui/base/qorScale2Sprite.h"

bool qorSpeNotify::s_bIsShowing = false;

qorSpeNotify* qorSpeNotify::create() {
    return qorNewInitedLayer<qorSpeNotify>();
}

bool qorSpeNotify::initWithText(const char* text) {
    m_strText = text != nullptr ? text : "";
    qorScale2Sprite* frame = qorScale2Sprite::create(kFrameImage, qorScale2Sprite::kHorizontal);
    engine::TtfLabel* label =
        engine::TtfLabel::create(m_strText.c_str(), qorUtil::getFontNameChinese(), kFontSize);
    if (frame != nullptr) {
        const float labelWidth = label != nullptr ? label->getContentSize().width : 0;
        // One end piece is added on each side: a label 200 wide with ends 20 wide gives 200 + 2 *
        // 20 = 240.
        frame->setLength(labelWidth + 2 * frame->getBeginSize().width);
        frame->setAnchorPoint(engine::Point(0.5f, 0.5f));
        addChild(frame);
    }
    if (label != nullptr) addChild(label);
    return true;
}

void qorSpeNotify::setTime(float startDelay, float midStay, float duration) {
    setStartDelayTime(startDelay);
    setMidStayTime(midStay);
    setDurationTime(duration);
}

void qorSpeNotify::onEnter() {
    qorSpeAction::onEnter();
    // Comes before the started check, so that entering again raises the flag onExit lowered.
    s_bIsShowing = true;
    if (m_bStarted) return;
    m_bStarted = true;
    const engine::Size win = qorUtil::getWinSize();
    const float d = getDurationTime();
    // Both the starting height and each rise: in a window 640 high the notice starts at 160, stays
    // at 320 and fades out towards 480.
    const float h = win.height / 4;
    setPosition(win.width / 2, h);
    setCascadeOpacityEnabled(true);
    setOpacity(1);
    runAction(engine::Sequence::create(
        engine::Delay::create(getStartDelayTime()),
        engine::Spawn::create(engine::MoveBy::create(d, engine::Point(0, h)), engine::FadeIn::create(d)),
        engine::Delay::create(getMidStayTime()),
        engine::Spawn::create(engine::MoveBy::create(d, engine::Point(0, h)), engine::FadeOut::create(d)),
        engine::Call::create(this, &qorSpeAction::onActionEnd)));
}

void qorSpeNotify::onExit() {
    s_bIsShowing = false;
    qorSpeAction::onExit();
}
