#include "scene/CQMainSceneLayer.h"

void CQMainSceneLayer::setFuncNotifyFlag(int funcId, bool on) {
    if (on) {
        m_setNotifyFuncs.insert(funcId);
    } else {
        m_setNotifyFuncs.erase(funcId);
    }
}
