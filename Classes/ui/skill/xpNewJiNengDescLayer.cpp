#include "ui/skill/xpNewJiNengDescLayer.h"

#include "gameunit/Skill.h"
#include "gameunit/assignRetained.h"

xpNewJiNengDescLayer* xpNewJiNengDescLayer::create(TOVRA::Skill* skill, unsigned char change) {
    xpNewJiNengDescLayer* layer = new xpNewJiNengDescLayer();
    if (!layer->init()) {
        delete layer;
        return nullptr;
    }
    TOVRA::assignRetained(layer->m_pSkill, skill);
    layer->m_uChange = change;
    layer->autorelease();
    return layer;
}

xpNewJiNengDescLayer::~xpNewJiNengDescLayer() {
    TOVRA::assignRetained(m_pSkill, static_cast<TOVRA::Skill*>(nullptr));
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
