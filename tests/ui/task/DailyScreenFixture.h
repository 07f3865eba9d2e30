// Shared helpers of the daily screens' tests: a heads-up layer that records
// the badges it is asked to set, opened as "CQMainSceneLayer" in the screen
// manager, and the text of the first floating notice.
#pragma once

#include <utility>
#include <vector>

#include "qor/base/CQNotifyMsg.h"
#include "qor/base/NotifyManager.h"
#include "qor/base/qorGameMgr.h"
#include "scene/CQMainSceneLayer.h"

namespace dailytest {

class BadgeHud : public CQMainSceneLayer {
  public:
    static BadgeHud* create() {
        BadgeHud* layer = new BadgeHud();
        if (!layer->init()) {
            delete layer;
            return nullptr;
        }
        layer->autorelease();
        return layer;
    }
    void update(float) override {}
    void setFuncNotifyFlag(int funcId, bool on) override { badges.emplace_back(funcId, on); }
    // The last setting of the badge: 1 lit, 0 cleared, -1 never set.
    int badge(int funcId) const {
        for (auto it = badges.rbegin(); it != badges.rend(); ++it) {
            if (it->first == funcId) return it->second ? 1 : 0;
        }
        return -1;
    }
    std::vector<std::pair<int, bool>> badges;
};

inline engine::Layer* createBadgeHud() {
    return BadgeHud::create();
}

// Opens the recording heads-up layer under its registry name.
inline BadgeHud* openHud() {
    qorGameMgr* manager = qorGameMgr::sharedGameMgr();
    manager->unRegisterLayerCeateFunc("CQMainSceneLayer");
    manager->registerLayerCreateFunc("CQMainSceneLayer", &createBadgeHud);
    manager->pushLayerAtOnce("CQMainSceneLayer", 0, false);
    return dynamic_cast<BadgeHud*>(manager->getLayer("CQMainSceneLayer"));
}

inline std::string notice() {
    CQNotifyMsg* msg = NotifyManager::shareNotifyManager()->frontNotifyMsgStringOnly();
    return msg != nullptr ? msg->getMsg() : std::string();
}

}  // namespace dailytest
