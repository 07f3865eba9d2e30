#include "ui/yongbing/xpYongBing.h"

#include "qor/base/qorGameMgr.h"
#include "ui/base/CQTabControl.h"

xpYongBing* xpYongBing::create() { return qorNewInitedLayer<xpYongBing>(); }

xpYongBing::~xpYongBing() {
    if (m_pTabControl != nullptr) m_pTabControl->release();
}

bool xpYongBing::init() {
    if (!qorUiTouchLayer::init()) return false;
    m_pTabControl = CQTabControl::create();
    if (m_pTabControl == nullptr) return false;
    m_pTabControl->retain();
    addChild(m_pTabControl);
    return true;
}
