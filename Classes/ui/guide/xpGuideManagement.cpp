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

void xpGuideManagement::checkGuideCondition(int taskId, int level, int taskState) {
    m_vNotedCalls.push_back("checkGuideCondition(" + std::to_string(taskId) + "," + std::to_string(level) + "," +
                            std::to_string(taskState) + ")");
}

void xpGuideManagement::setLevelUp(bool levelUp) {
    m_bLevelUp = levelUp;
    m_vNotedCalls.push_back(std::string("setLevelUp(") + (levelUp ? "1" : "0") + ")");
}

void xpGuideManagement::setMenuItem(int progress) {
    m_nMenuItemProgress = progress;
    m_vNotedCalls.push_back("setMenuItem(" + std::to_string(progress) + ")");
}

void xpGuideManagement::updatePathGuideArrow() {
    m_vNotedCalls.push_back("updatePathGuideArrow");
}
