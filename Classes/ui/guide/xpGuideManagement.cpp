#include "ui/guide/xpGuideManagement.h"

#include "engine/menu/Menu.h"
#include "ui/guide/xpGuideLayer.h"

xpGuideManagement* xpGuideManagement::sharedXpGuideManagement() {
    static xpGuideManagement s_manager;
    return &s_manager;
}

void xpGuideManagement::guideEndByUnForcibly(bool dropQueued) {
    engine::Menu::setGuideState(false);
    m_bGuideLayerEnable = false;
    m_bGuideing = false;
    if (dropQueued) {
        m_nQueuedGuides = 0;
    }
}

xpGuideLayer* xpGuideManagement::getGuideLayer() {
    if (m_pGuideLayer == nullptr) {
        m_pGuideLayer = xpGuideLayer::create();
        if (m_pGuideLayer != nullptr) m_pGuideLayer->retain();
    }
    return m_pGuideLayer;
}
