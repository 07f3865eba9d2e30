#include "ui/loagin/CQLoadingLayer.h"

#include "engine/base/Array.h"
#include "engine/base/String.h"
#include "engine/label/TtfLabel.h"
#include "engine/sprite/Sprite.h"
#include "platform/WUtil.h"
#include "qor/base/qorUtil.h"
#include "ui/base/qorScale2Sprite.h"
#include "ui/klib/KTOVRA.h"
#include "ui/loagin/CQStartPageUtil.h"

CQLoadingLayer* CQLoadingLayer::create() {
    CQLoadingLayer* view = new CQLoadingLayer();
    view->init();
    view->autorelease();
    return view;
}

CQLoadingLayer::~CQLoadingLayer() {
    if (m_pProgressBar != nullptr) m_pProgressBar->release();
    if (m_pTipLabel != nullptr) m_pTipLabel->release();
    setTipsArr(nullptr);
}

bool CQLoadingLayer::init() {
    if (!engine::Node::init()) {
        return false;
    }
    const engine::Size window = qorUtil::getWinSize();
    engine::Sprite* background = KTOVRA::createDefaultBgSprite();
    if (background != nullptr) {
        background->setPosition(engine::Point(window.width / 2, window.height / 2));
        addChild(background);
    }
    const CQStartPage::FramedBar pieces =
        CQStartPage::addFramedBar(this, engine::Point(window.width / 2, window.height / 4));
    qorScale2Sprite* frame = pieces.frame;
    m_pProgressBar = pieces.bar;
    if (m_pProgressBar != nullptr) m_pProgressBar->retain();
    if (frame != nullptr) {
        const engine::Size frameSize = frame->getContentSize();
        m_pTipLabel = engine::TtfLabel::create("", qorUtil::getFontNameChinese(), 16,
                                               engine::Size(frameSize.width - 32, frameSize.height),
                                               engine::TextAlignment::Center, engine::VerticalTextAlignment::Center);
        if (m_pTipLabel != nullptr) {
            m_pTipLabel->retain();
            m_pTipLabel->setColor(engine::Color3(255, 255, 255));
            m_pTipLabel->setPosition(engine::Point(frameSize.width / 2, frameSize.height / 2));
            frame->addChild(m_pTipLabel);
        }
    }
    setTipsArr(createTipArray());
    return true;
}

void CQLoadingLayer::onEnter() {
    engine::Node::onEnter();
    setVisible(true);
    if (m_pTips != nullptr && m_pTips->count() > 0) {
        const engine::String* tip = dynamic_cast<const engine::String*>(m_pTips->randomObject());
        if (tip != nullptr) setTip(tip->getString());
    }
}

void CQLoadingLayer::onExit() {
    setVisible(false);
    engine::Node::onExit();
}

void CQLoadingLayer::setTip(const std::string& text) {
    if (m_pTipLabel != nullptr) m_pTipLabel->setString(text.c_str());
}

void CQLoadingLayer::setTipsArr(engine::Array* tips) {
    if (tips == m_pTips) return;
    if (tips != nullptr) tips->retain();
    if (m_pTips != nullptr) m_pTips->release();
    m_pTips = tips;
}

engine::Array* CQLoadingLayer::createTipArray() {
    const char* path = WUtil::GetAllFilePath(kTipFile);
    engine::Array* tips = path != nullptr ? engine::Array::createWithContentsOfFile(path) : nullptr;
    return tips != nullptr ? tips : engine::Array::create();
}

void CQLoadingLayer::setAutoRunto100(engine::Object* target, SEL_ProgressBarFunc callback) {
    if (m_pProgressBar != nullptr) m_pProgressBar->setAutoRunTo100(target, callback);
}

void CQLoadingLayer::finish() {
    removeFromParentAndCleanup(true);
}
