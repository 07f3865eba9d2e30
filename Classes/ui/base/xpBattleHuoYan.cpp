/*
 * Slides a looping flame up and down behind a fixed clip window. Its y runs from -h (hidden below)
 * to 0 (fully raised), h being the flame's height, and setPower() picks one of four steps. Without
 * a loaded flame the node stays empty and setPower() does nothing.
 */
#include "ui/base/xpBattleHuoYan.h"

#include "platform/WUtil.h"
#include "qor/sptMap/AnimatePlayer.h"

xpBattleHuoYan* xpBattleHuoYan::create() {
    xpBattleHuoYan* flame = new xpBattleHuoYan();
    if (!flame->init()) {
        delete flame;
        return nullptr;
    }
    flame->initCommon();
    flame->autorelease();
    return flame;
}

xpBattleHuoYan::xpBattleHuoYan() : m_pFlame(nullptr) {}

int xpBattleHuoYan::flameHeight() const {
    return m_pFlame != nullptr ? static_cast<int>(m_pFlame->getOutRect().size.height) : 0;
}

void xpBattleHuoYan::initCommon() {
    setEnableClip(true);
    setClipPosition(engine::Point(0, 0));
    setClipContentSize(engine::Size(kClipWidth, kClipHeight));
    const char* path = WUtil::GetAllFilePath(kFlameFile);
    if (path == nullptr) {
        return;
    }
    m_pFlame = TOVRA::AnimatePlayer::create(path);
    if (m_pFlame == nullptr) {
        return;
    }
    m_pFlame->setLoop(true);
    m_pFlame->setAnimateIndex(0);
    m_pFlame->setPosition(0, static_cast<float>(-flameHeight()));
    addChild(m_pFlame);
}

void xpBattleHuoYan::setPower(int power) {
    if (m_pFlame == nullptr) {
        return;
    }
    const int h = flameHeight();
    float y = 0;
    // For h = 60 the steps are y = -30, -18, -6 and 0. A negative power takes the first one.
    if (power < 10000) {
        y = static_cast<float>(-h / 2);
    } else if (power < 50000) {
        y = static_cast<float>(-h + 0.7 * h);
    } else if (power < 100000) {
        y = static_cast<float>(-h + 0.9 * h);
    } else {
        y = 0;
    }
    m_pFlame->setPosition(0, y);
}

void xpBattleHuoYan::visit() {
    // The two clipper calls enclose the node's drawing and must stay paired around it.
    visitBefore(this, isTransformDirty());
    engine::TintNode::visit();
    visitAfter();
}
