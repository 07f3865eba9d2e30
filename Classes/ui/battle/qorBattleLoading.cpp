/*
 * Shows a loading layer in the middle of the window, with a frame, a caption and a progress bar
 * that runs by itself. The children are built when the layer first enters the stage, so
 * setAutoRunTo100 has a bar to act on only after that. The bar is retained by the layer and given
 * up in its destructor.
 */
#include "ui/battle/qorBattleLoading.h"

#include "engine/label/TtfLabel.h"
#include "engine/scene/Director.h"
#include "engine/touch/TouchDispatcher.h"
#include "gameunit/assignRetained.h"
#include "qor/base/qorUtil.h"
#include "ui/base/qorScale2Sprite.h"

namespace TOVRA {

// Raised in the constructor and lowered in the destructor, so it counts layers that exist,
// including one not yet added to a scene.
int qorBattleLoading::s_nShowing = 0;

namespace {

const char* const kFrameImage = "ui/battle/ui_zhujiemian29_05.png";
const char* const kBackImage = "ui/battle/ui_zhujiemian29_04.png";
const char* const kBarImage = "ui/battle/ui_zhujiemian29_02.png";
const char* const kEndImage = "ui/battle/ui_zhujiemian29_03.png";

}  // namespace

qorBattleLoading* qorBattleLoading::create() {
    qorBattleLoading* layer = new qorBattleLoading();
    layer->autorelease();
    return layer;
}

qorBattleLoading::qorBattleLoading() {
    ++s_nShowing;
}

qorBattleLoading::~qorBattleLoading() {
    assignRetained(m_pProgressBar, static_cast<qorUiProgessBar*>(nullptr));
    if (s_nShowing > 0) --s_nShowing;
}

void qorBattleLoading::onEnter() {
    qorUiTouchLayer::onEnter();
    setTouchEnabled(true, true);
    // A later entry finds the bar and skips the building, then only enables touch and centres the
    // layer again.
    if (m_pProgressBar == nullptr) {
        if (qorScale2Sprite* frame = qorScale2Sprite::create(kFrameImage, qorScale2Sprite::kHorizontal)) {
            frame->setLength(kFrameLength);
            frame->setAnchorPoint(engine::Point(0.5f, 0.5f));
            addChild(frame);
        }
        engine::TtfLabel* label = engine::TtfLabel::create(qorUtil::atu_rtStr("战斗加载中").c_str(),
                                                           qorUtil::getFontNameChinese(), 20);
        if (label != nullptr) {
            label->setColor(engine::Color3(255, 255, 0));
            label->setPosition(engine::Point(0, 25));
            addChild(label);
        }
        qorUiProgessBar* bar = qorUiProgessBar::create();
        if (bar != nullptr &&
            bar->initWith(kBackImage, kBackLength, kBarImage, kBarLength, engine::Point(12, 0))) {
            bar->setPercent(0);
            bar->setEndEffect(kEndImage);
            bar->setIsAutoRun(true);
            addChild(bar);
            assignRetained(m_pProgressBar, bar);
        }
    }
    const engine::Size win = qorUtil::getWinSize();
    setPosition(engine::Point(win.width / 2, win.height / 2));
}

// Hands target and callback to the bar. Before the first onEnter there is no bar, and the call
// then does nothing and the callback is not kept.
void qorBattleLoading::setAutoRunTo100(engine::Object* target, SEL_ProgressBarFunc callback) {
    if (m_pProgressBar != nullptr) m_pProgressBar->setAutoRunTo100(target, callback);
}

void qorBattleLoading::registerWithTouchDispatcher() {
    engine::Director::getInstance()->getTouchDispatcher()->addTargetedHandler(this, kTouchPriority, true);
}

// Claims each touch offered to it without looking at where it falls.
bool qorBattleLoading::touchBegan(engine::Touch*) {
    return true;
}

}  // namespace TOVRA
