#include "qor/speAction/qorSpeNotify.h"

bool qorSpeNotify::m_bIsShowing = false;

qorSpeNotify* qorSpeNotify::create() {
    qorSpeNotify* notify = new qorSpeNotify();
    if (!notify->init()) {
        delete notify;
        return nullptr;
    }
    notify->autorelease();
    return notify;
}

bool qorSpeNotify::initWithText(const char* text) {
    m_strText = text != nullptr ? text : "";
    return true;
}

void qorSpeNotify::onEnter() {
    engine::Node::onEnter();
    m_bIsShowing = true;
}

void qorSpeNotify::onExit() {
    m_bIsShowing = false;
    engine::Node::onExit();
}
