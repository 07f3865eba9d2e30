/*
 * Lifts a label or a given node in two steps with a pause between, then ends. An init method adds
 * the content and sets the starting point, and the first onEnter starts the relative moves from
 * there, so init belongs before the node is added to a running scene.
 */
#include "qor/speAction/qorSpeFlySprite.h"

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

namespace {
const float kFontSize = 32;
const float kPause = 0.5f;
}  // namespace

qorSpeFlySprite* qorSpeFlySprite::create() {
    return qorNewInitedLayer<qorSpeFlySprite>();
}

void qorSpeFlySprite::initWithText(const char* text, const engine::Point& point) {
    engine::TtfLabel* label =
        engine::TtfLabel::create(text != nullptr ? text : "", qorUtil::getFontNameChinese(), kFontSize);
    if (label != nullptr) addChild(label);
    setPosition(point);
}

void qorSpeFlySprite::initWithNode(engine::Node* node, const engine::Point& point) {
    if (node != nullptr) addChild(node);
    setPosition(point);
}

void qorSpeFlySprite::onEnter() {
    qorSpeAction::onEnter();
    // Entering again must not start a second course on top of the first.
    if (m_bStarted) return;
    m_bStarted = true;
    const float d = qorUtil::battleSpeCharDuration();
    const float m = qorUtil::battleSpeCharMoveDis();
    // The fades change this node's opacity; cascading passes it on to the child that is drawn.
    setCascadeOpacityEnabled(true);
    setOpacity(1);
    // With d = 0.3 and m = 40, the flight takes 0.3 + 0.5 + 0.3 = 1.1 s and rises 80.
    runAction(engine::Sequence::create(
        engine::Spawn::create(engine::MoveBy::create(d, engine::Point(0, m)), engine::FadeIn::create(d)),
        engine::Delay::create(kPause),
        engine::Spawn::create(engine::MoveBy::create(d, engine::Point(0, m)), engine::FadeOut::create(d)),
        engine::Call::create(this, &qorSpeAction::onActionEnd)));
}
