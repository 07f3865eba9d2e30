#include "scene/CQMainMenuLayer.h"

CQMainMenuLayer* CQMainMenuLayer::create() {
    CQMainMenuLayer* menu = new CQMainMenuLayer();
    if (!menu->init()) {
        delete menu;
        return nullptr;
    }
    menu->autorelease();
    return menu;
}

void CQMainMenuLayer::setPathfindingImageID(int pictureId, int state) {
    m_nPathfindingImageId = pictureId;
    m_nPathfindingState = state;
    ++m_nPathfindingImageCalls;
}

void CQMainMenuLayer::setPathfindingName(const char* name) {
    m_strPathfindingName = name != nullptr ? name : "";
    ++m_nPathfindingNameCalls;
}
