/*
 * Shows a full-screen loading page whose progress bar follows time, not measured work. After init
 * has started the bar, update keeps it creeping towards 80 until setAutoRunto100 is called, then
 * runs it to 99, sets it to 100 and in a following frame calls the stored callback and leaves the
 * stage. setAutoRunto100 only stores the callback and a flag; the bar is moved by actions that
 * update starts and stops. While on stage the layer claims touches and holds back chat pops.
 */
#include "scene/KLoadingLayer.h"

#include <cmath>
#include <string>

#include "engine/actions/ProgressFromTo.h"
#include "engine/base/Array.h"
#include "engine/base/Random.h"
#include "engine/base/String.h"
#include "engine/draw/ProgressNode.h"
#include "engine/label/BitmapFontLabel.h"
#include "engine/label/TtfLabel.h"
#include "engine/platform/Files.h"
#include "engine/scene/Director.h"
#include "engine/sprite/Sprite.h"
#include "engine/touch/TouchDispatcher.h"
#include "qor/base/qorUtil.h"
#include "qor/sptMap/AnimatePlayer.h"
#include "ui/chat/ChatManager.h"
#include "ui/klib/KTOVRA.h"

namespace {

const engine::Color3 kTextColour(51, 12, 6);
const engine::Color3 kWarnColour(150, 0, 0);
const char* const kLoadingText = "loading";
const char* const kStop = u8"．";
const float kCreepLimit = 80;

// A random string of the plist array of strings; "" when there is none.
std::string randomTip(const char* file) {
    // A missing file, an unreadable list or an entry that is not a string comes back as an empty
    // text, on which init fails; so the page needs both tip lists to appear.
    const std::string path = engine::Files::getInstance().fullPathForFilename(file);
    engine::Array* tips = path.empty() ? nullptr : engine::Array::createWithContentsOfFile(path);
    if (tips == nullptr) return "";
    auto* tip = dynamic_cast<engine::String*>(tips->randomObject());
    return tip != nullptr ? tip->getString() : "";
}

engine::TtfLabel* tipLabel(const std::string& text, const qorFontSetting& font, const engine::Color3& colour) {
    engine::TtfLabel* label = engine::TtfLabel::create(text.c_str(), font.getFontType(), font.getFontSize(),
                                                       engine::Size(360, 330), engine::TextAlignment::Left);
    if (label == nullptr) return nullptr;
    label->setColor(colour);
    label->setAnchorPoint(engine::Point(0, 1));
    return label;
}

}  // namespace

KLoadingLayer* KLoadingLayer::create() {
    KLoadingLayer* layer = new KLoadingLayer();
    if (!layer->init()) {
        layer->release();
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

bool KLoadingLayer::init() {
    if (!qorUiTouchLayer::init()) return false;
    setTouchEnabled(true, true);
    m_tFontSetting.setFontType(qorUtil::getFontNameChinese());
    m_tFontSetting.setFontSize(24);
    m_tFontSetting.setFontColor(kTextColour);

    const engine::Size screen = KTOVRA::getScreenSize();
    const float w = screen.width;
    const float h = screen.height;
    setAnchorPoint(engine::Point(0, 0));
    // The layer's origin lies in the middle of the screen and the container is centred on it, so
    // the container's lower left corner is the screen's again and its children can use screen
    // coordinates.
    setPosition(w / 2, h / 2);

    engine::Node* container = engine::Node::create();
    container->setContentSize(screen);
    container->setAnchorPoint(engine::Point(0.5f, 0.5f));
    container->setPosition(0, 0);
    addChild(container);
    m_pContainer = container;

    // Gives 1, 2 or 3: a draw of 0.5 becomes about 1.5, is cut to 1, and plus 1 is 2. The factor
    // just under 3 keeps the result at 3 even for a draw of exactly 1.
    const int picture = static_cast<int>(engine::random::uniform() * 2.9999) + 1;
    const std::string backgroundFile = "ui/loading/n_laoding" + std::to_string(picture) + ".png";
    engine::Sprite* background = engine::Sprite::create(backgroundFile);
    if (background == nullptr) return false;
    background->setPosition(w / 2, h / 2);
    container->addChild(background, -100);

    const std::string firstTip = randomTip("loadmaptip2.plist");
    const std::string secondTip = randomTip("loadmaptip.plist");
    if (firstTip.empty() || secondTip.empty()) return false;
    engine::TtfLabel* first = tipLabel(firstTip, m_tFontSetting, kTextColour);
    engine::TtfLabel* second = tipLabel(secondTip, m_tFontSetting, kWarnColour);
    if (first == nullptr || second == nullptr) return false;
    first->setPosition(w / 2 + 80, h - 210);
    second->setPosition(w / 2 + 80, h - 400);
    container->addChild(first);
    container->addChild(second);

    engine::Sprite* frame = engine::Sprite::create("ui/loading/n_laoding4.png");
    engine::Sprite* fill = engine::Sprite::create("ui/loading/n_laoding6.png");
    if (frame == nullptr || fill == nullptr) return false;
    frame->setPosition(w / 2, 80);
    container->addChild(frame);
    m_pBarFrame = frame;
    // Taken once the frame has its place. The box is in the container's coordinates, so the slider
    // and the message, also children of the container, can use it directly.
    m_tBarBox = frame->boundingBox();

    engine::ProgressNode* bar = engine::ProgressNode::create(fill);
    if (bar == nullptr) return false;
    bar->setType(engine::ProgressNode::Type::Bar);
    bar->setMidpoint(engine::Point(0, 0));
    bar->setBarChangeRate(engine::Point(1, 0));
    bar->setAnchorPoint(engine::Point(0, 0));
    bar->setPosition(0, 0);
    frame->addChild(bar);
    m_pProgressBar = bar;

    const engine::Size frameSize = frame->getContentSize();
    engine::BitmapFontLabel* text = engine::BitmapFontLabel::create(
        (std::string(kLoadingText) + kStop + kStop + kStop).c_str(), "ui/n_fnt_font/loading.fnt");
    if (text == nullptr) return false;
    // Centred once with all three stops and anchored at the left, so the word stays still while
    // update changes the number of stops behind it.
    text->setAnchorPoint(engine::Point(0, 0.5f));
    text->setPosition((frameSize.width - text->getContentSize().width) / 2, frameSize.height / 2 + 2);
    frame->addChild(text, 0, kTagLoadingText);

    TOVRA::AnimatePlayer* slider = TOVRA::AnimatePlayer::create("animate/dutiao/dutiao.ani");
    engine::Action* glint = slider != nullptr ? slider->createRepeatForverAction(0, 0.075f) : nullptr;
    if (glint == nullptr) return false;
    slider->runAction(glint);
    slider->setPosition(m_tBarBox.getMinX(), m_tBarBox.getMaxY() - 2);
    container->addChild(slider, 0, kTagSlider);

    engine::TtfLabel* message =
        engine::TtfLabel::create(u8"系统正在努力读取文件中...", m_tFontSetting.getFontType(), 18);
    if (message == nullptr) return false;
    message->setColor(kTextColour);
    message->setAnchorPoint(engine::Point(0, 0.5f));
    message->setPosition(m_tBarBox.getMinX() + 20, m_tBarBox.getMinY() - 8);
    container->addChild(message, 0, kTagMessage);

    // Comes after the bar is made, because runBar uses m_pProgressBar without a test.
    runBar(0, m_fTarget, 4);
    return true;
}

void KLoadingLayer::runBar(float from, float to, float seconds) {
    m_pProgressBar->runAction(engine::ProgressFromTo::create(seconds, from, to));
}

float KLoadingLayer::getPercentage() const { return m_pProgressBar != nullptr ? m_pProgressBar->getPercentage() : 0; }

void KLoadingLayer::setAutoRunto100(engine::Object* target, SEL_LoadingFinish finish) {
    // The target is not retained here, so it has to live until the callback has run.
    m_pFinishTarget = target;
    m_pFinishFunc = finish;
    m_bAutoRun = true;
}

void KLoadingLayer::finish() { removeFromParent(); }

void KLoadingLayer::update(float dt) {
    if (m_pProgressBar == nullptr) return;
    const float p = m_pProgressBar->getPercentage();
    if (m_bAutoRun) {
        // Taken once, since it lifts the target to 99. A bar at 62 drops its slow run and goes
        // from 62 to 99 in one second.
        if (m_fTarget < 99) {
            m_fTarget = 99;
            m_pProgressBar->stopAllActions();
            runBar(p, 99, 1);
        }
        // The action is stopped so that it cannot overwrite the 100. p still holds the value read
        // at the start, so the finishing part below waits for the next update.
        if (m_fTarget <= p) {
            m_pProgressBar->stopAllActions();
            m_pProgressBar->setPercentage(100);
        }
    } else if (m_fTarget <= p) {
        // Each step is half the one before, so the targets close in on 80; a
        // step too small to stay below it in float is not taken.
        const float next = m_fTarget + m_fStep / 2;
        // Target plus step stays the same: from 40 with a step of 40 the next targets are 60, 70
        // and 75, with steps of 20, 10 and 5.
        if (next < kCreepLimit) {
            m_fStep /= 2;
            m_fTarget = next;
            runBar(p, m_fTarget, 4);
        }
    }
    if (p >= 100) {
        // The callback may remove and release this layer: it stays alive to the end of the frame.
        retain();
        engine::Object* target = m_pFinishTarget;
        SEL_LoadingFinish callback = m_pFinishFunc;
        // Cleared before the call, so the callback is not made twice, and one it stores itself is
        // not wiped out afterwards.
        m_pFinishTarget = nullptr;
        m_pFinishFunc = nullptr;
        m_bAutoRun = false;
        if (target != nullptr && callback != nullptr) (target->*callback)();
        // A callback that already removed the layer leaves it without a parent, and nothing is
        // left to finish.
        if (getParent() != nullptr) finish();
        release();
        return;
    }
    if (engine::Node* slider = m_pContainer->getChildByTag(kTagSlider))
        slider->setPositionX(m_tBarBox.getMinX() + m_tBarBox.size.width * p / 100);
    m_fTextTime += dt;
    // One more stop each quarter second, starting over after three: at 0.6 seconds 2.4 is cut to 2
    // stops, at 1 second 4 % 4 is 0.
    const int stops = static_cast<int>(m_fTextTime * 4) % 4;
    std::string text = kLoadingText;
    for (int i = 0; i < stops; ++i) text += kStop;
    if (engine::BitmapFontLabel* label = getLoadingText()) label->setString(text.c_str());
}

engine::BitmapFontLabel* KLoadingLayer::getLoadingText() const {
    return m_pBarFrame != nullptr ? dynamic_cast<engine::BitmapFontLabel*>(m_pBarFrame->getChildByTag(kTagLoadingText))
                                  : nullptr;
}

void KLoadingLayer::onEnter() {
    qorUiTouchLayer::onEnter();
    scheduleUpdate();
    // The setting belongs to the shared chat manager and would outlast the layer, so onExit has to
    // undo it.
    ChatManager::shareChatManager()->setDisablePopMessage(true);
}

void KLoadingLayer::onExit() {
    ChatManager::shareChatManager()->setDisablePopMessage(false);
    unscheduleUpdate();
    qorUiTouchLayer::onExit();
}

bool KLoadingLayer::touchBegan(engine::Touch* touch) {
    (void)touch;
    // Claims each touch offered to the page, whatever its position.
    return true;
}

void KLoadingLayer::registerWithTouchDispatcher() {
    engine::Director::getInstance()->getTouchDispatcher()->addTargetedHandler(this, kTouchPriority, true);
}
