#include "ui/pvp/KPvpVsAni.h"

bool KPvpVsAni::s_bStopped = false;

KPvpVsAni* KPvpVsAni::create() {
    KPvpVsAni* ani = new KPvpVsAni();
    ani->init();
    ani->autorelease();
    return ani;
}

void KPvpVsAni::initWithCallBack(const engine::VoidCallback& callback) {
    s_bStopped = false;
    if (callback) callback();
}
