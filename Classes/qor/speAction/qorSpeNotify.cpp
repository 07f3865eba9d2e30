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
