/*
 * Cycles one loading view on and off the layer by accumulated frame time, with the view's parent
 * pointer telling which of the two phases is running.
 */
#include "ui/legacy/TestLoadingLayer.h"

#include "qor/base/qorGameMgr.h"
#include "ui/loagin/CQLoadingLayer.h"

TestLoadingLayer* TestLoadingLayer::create() {
    return qorNewInitedLayer<TestLoadingLayer>();
}

TestLoadingLayer::~TestLoadingLayer() {
    if (m_pLoading != nullptr) m_pLoading->release();
}

bool TestLoadingLayer::init() {
    if (!engine::Layer::init()) return false;
    m_pLoading = CQLoadingLayer::create();
    if (m_pLoading == nullptr) return false;
    // This reference keeps the view alive while it has no parent, so the same object can be added
    // again.
    m_pLoading->retain();
    addChild(m_pLoading);
    return true;
}

void TestLoadingLayer::onEnter() {
    engine::Layer::onEnter();
    scheduleUpdate();
}

void TestLoadingLayer::onExit() {
    unscheduleUpdate();
    engine::Layer::onExit();
}

void TestLoadingLayer::update(float dt) {
    m_fTime += dt;
    // Whole tenths of a second: 10.0 s gives 100 and passes the first test, 11.0 s gives 110 and
    // passes the second, since the clock runs on while the view is detached.
    const int tenths = static_cast<int>(m_fTime * 10);
    if (m_pLoading->getParent() != nullptr) {
        if (tenths > 99) m_pLoading->finish();
    } else if (tenths > 109) {
        addChild(m_pLoading);
        m_fTime = 0;
    }
}
