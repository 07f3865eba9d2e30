/*
 * Turns a description reply into an item and shows that item in a popup on the shared layer. The
 * caller passes the result of readItem to open, which accepts null and then shows nothing. No
 * pointer to the popup is kept here: find and close look it up by kTag, so no other child of the
 * shared layer may use that tag.
 */
#include "ui/zhuangbei/xpForgeItemView.h"

#include "ByteArrayInputStream.h"
#include "DataInputStream.h"
#include "PLAYER.h"
#include "engine/base/Log.h"
#include "gameunit/GameItem.h"
#include "gameunit/Role.h"
#include "qor/base/qorGameMgr.h"
#include "qor/base/qorNetResMgr.h"
#include "qor/base/qorSysGameLayer.h"
#include "qor/base/qorUtil.h"
#include "ui/role/xpItemChaKan.h"

TOVRA::GameItem* xpForgeItemView::readItem(PLAYER_SendDescItem* reply) {
    if (reply == nullptr) return nullptr;
    TOVRA::GameItem* item = TOVRA::GameItem::create();
    if (item == nullptr) return nullptr;
    DynArray<signed char> bytes(reply->getItem());
    ByteArrayInputStream source(bytes);
    DataInputStream in(&source, false);
    const bool whole = item->load(&in);
    in.close();
    // The item stream reads from this source, so it is closed first and the source after it.
    source.close();
    if (!whole) {
        // A load that fails part way may already have registered the item for a download; the
        // callback is cancelled so that the manager does not call an item that is being dropped.
        qorNetResMgr::sharedResMgr()->cancleCallBack(item);
        engine::log("forging: the item description ran past its end");
        return nullptr;
    }
    return item;
}

xpItemChaKan* xpForgeItemView::open(TOVRA::GameItem* item) {
    qorSysGameLayer* shared = qorGameMgr::sharedGameMgr()->getSharedLayer();
    if (item == nullptr || shared == nullptr) return nullptr;
    // The role is used unchecked, so it must exist before a view is opened.
    TOVRA::Role* role = TOVRA::Role::shareRole();
    xpItemChaKan* view = xpItemChaKan::create(item, role->m_nJob, role->getLevel(), -1, true);
    if (view == nullptr) return nullptr;
    const engine::Size window = qorUtil::getWinSize();
    view->setTag(kTag);
    view->setPosition(engine::Point(window.width / 2, window.height / 2));
    shared->addChild(view, kZ);
    return view;
}

xpItemChaKan* xpForgeItemView::find() {
    qorSysGameLayer* shared = qorGameMgr::sharedGameMgr()->getSharedLayer();
    // A child with the tag but of another type gives null here, while close removes by tag alone,
    // whatever the type.
    return shared != nullptr ? dynamic_cast<xpItemChaKan*>(shared->getChildByTag(kTag)) : nullptr;
}

void xpForgeItemView::close() {
    qorSysGameLayer* shared = qorGameMgr::sharedGameMgr()->getSharedLayer();
    if (shared != nullptr) shared->removeChildByTag(kTag, true);
}
