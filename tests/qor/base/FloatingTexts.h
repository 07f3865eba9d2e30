// The floating texts of the notice manager under a root, shown or queued: taken (the one
// shown comes off its error display, which waits for the next) and returned in that order.
#pragma once

#include <string>
#include <vector>

#include "engine/base/AutoreleasePool.h"
#include "engine/scene/Node.h"
#include "qor/base/CQNotifyMsg.h"
#include "qor/base/ErrShowLayer.h"
#include "qor/base/NotifyManager.h"

namespace noticetest {

inline std::vector<std::string> takeFloatingTexts(engine::Node* root) {
    std::vector<std::string> all;
    engine::PoolScope pool;
    for (engine::Node* child : root->getChildren()) {
        ErrShowLayer* layer = dynamic_cast<ErrShowLayer*>(child);
        if (layer == nullptr || layer->getNotifyMsgString() == nullptr) continue;
        all.push_back(layer->getNotifyMsgString()->getMsg());
        layer->setNotifyMsgString(nullptr);
        layer->removeChildByTag(ErrShowLayer::kStringTag, true);
        layer->setStringOnlyDoneMsg(true);
    }
    while (CQNotifyMsg* msg = NotifyManager::shareNotifyManager()->popNotifyMsgStringOnly()) {
        all.push_back(msg->getMsg());
    }
    return all;
}

}  // namespace noticetest
