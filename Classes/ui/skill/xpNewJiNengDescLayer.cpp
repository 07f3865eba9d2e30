#include "ui/skill/xpNewJiNengDescLayer.h"

#include "gameunit/Skill.h"

xpNewJiNengDescLayer* xpNewJiNengDescLayer::create(TOVRA::Skill* skill, unsigned char change) {
    xpNewJiNengDescLayer* layer = new xpNewJiNengDescLayer();
    if (!layer->init()) {
        delete layer;
        return nullptr;
    }
    if (skill != nullptr) skill->retain();
    layer->m_pSkill = skill;
    layer->m_uChange = change;
    layer->autorelease();
    return layer;
}

xpNewJiNengDescLayer::~xpNewJiNengDescLayer() {
    if (m_pSkill != nullptr) m_pSkill->release();
    setExitCallback(engine::VoidCallback());
}

void xpNewJiNengDescLayer::setExitCallback(const engine::VoidCallback& callback) {
    if (callback.target() != nullptr) callback.target()->retain();
    if (m_fnExit.target() != nullptr) m_fnExit.target()->release();
    m_fnExit = callback;
}

void xpNewJiNengDescLayer::onExit() {
    qorUiTouchLayer::onExit();
    // A copy: the callback may drop this layer's last holder.
    const engine::VoidCallback callback = m_fnExit;
    if (callback) callback();
}
