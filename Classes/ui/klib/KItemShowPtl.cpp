/*
 * Requests an item description and turns the matching answer into a popup. The constructor
 * registers onReceiveData with the network connection and the destructor takes it off; in between,
 * request sends the question and a later message passes from onReceiveData to
 * gPLAYER_SendDescItem. Nothing marks a question as pending: an answer is matched against the id
 * held when it arrives, so set the id and type before asking and keep them until the answer.
 */
#include "ui/klib/KItemShowPtl.h"

#include "ByteArrayInputStream.h"
#include "DataInputStream.h"
#include "PLAYER.h"
#include "ProtocolCreator.h"
#include "engine/base/Log.h"
#include "gameunit/Equipment.h"
#include "gameunit/GameItem.h"
#include "gameunit/Role.h"
#include "net/socket/qorNetConnect.h"
#include "qor/base/qorGameMgr.h"
#include "qor/base/qorNetResMgr.h"
#include "qor/base/qorSysGameLayer.h"
#include "ui/klib/KSpineJson.h"
#include "ui/role/xpItemChaKan.h"

namespace {
const int kMainPlayer = 21;
const int kSubGetItemDesc = 53;
const int kSubSendDescItem = 123;
}  // namespace

KItemShowPtl::KItemShowPtl() {
    registerReceiveCallback(true);
}

KItemShowPtl::~KItemShowPtl() {
    registerReceiveCallback(false);
}

void KItemShowPtl::registerReceiveCallback(bool on) {
    qorNetConnect* net = qorNetConnect::sharedNetConnect();
    if (on) {
        net->registerHandleSegment(handlesegment_selector(&KItemShowPtl::onReceiveData), this, kMainPlayer, 0);
    } else {
        net->unRegisterHandleSegment(this);
    }
}

bool KItemShowPtl::onReceiveData(AbstractData* message) {
    if (message == nullptr || message->getMainType() != kMainPlayer || message->getSubType() != kSubSendDescItem) {
        return false;
    }
    return gPLAYER_SendDescItem(message);
}

int KItemShowPtl::sPLAYER_GetItemDesc() {
    if (m_nItemId < 0) return k_gt_InsertBreakpoint(-1);
    AbstractData* created = ProtocolCreator::New(kMainPlayer, kSubGetItemDesc);
    PLAYER_GetItemDesc* request = dynamic_cast<PLAYER_GetItemDesc*>(created);
    if (request == nullptr) {
        // Reached for a null message, where delete does nothing, and for one of another class,
        // which is still owned here.
        delete created;
        return k_gt_InsertBreakpoint(-1);
    }
    request->setIsCheckReturnOverTime(true);
    request->setEquipment(m_nItemType == 0);
    request->setItemId(m_nItemId);
    request->setMakeId(m_nItemId);
    request->setDetail(true);
    return qorNetConnect::sharedNetConnect()->sendRequest(request) ? 1 : 0;
}

bool KItemShowPtl::gPLAYER_SendDescItem(AbstractData* message) {
    PLAYER_SendDescItem* answer = dynamic_cast<PLAYER_SendDescItem*>(message);
    if (answer == nullptr) return false;
    TOVRA::GameItem* item = TOVRA::GameItem::create();
    if (item == nullptr) return false;
    DynArray<signed char> bytes(answer->getItem());
    ByteArrayInputStream source(bytes);
    DataInputStream in(&source, false);
    const bool whole = item->load(&in);
    in.close();
    source.close();
    if (!whole) {
        // A cut record opens nothing; another handler may still want the message.
        qorNetResMgr::sharedResMgr()->cancleCallBack(item);
        engine::log("KItemShowPtl: the item description ran past the end");
        return false;
    }
    // For equipment the make id is matched, for every other kind the item id.
    const bool equipment = item->getItemType() == 0;
    const int id = equipment ? item->m_nMakeId : item->getItemId();
    qorSysGameLayer* root = qorGameMgr::sharedGameMgr()->getSharedLayer();
    // An answer for another id is refused: after asking for 10 and then setting 12, the
    // description of 10 opens nothing. The discarded item's pending callback is cancelled first.
    if (id != m_nItemId || root == nullptr) {
        qorNetResMgr::sharedResMgr()->cancleCallBack(item);
        return false;
    }
    TOVRA::GameItem* shown = item;
    if (equipment) {
        // The answer was decoded as a plain GameItem, so only that part is copied; the fields
        // Equipment adds keep the values create gave them.
        TOVRA::Equipment* piece = TOVRA::Equipment::create();
        *static_cast<TOVRA::GameItem*>(piece) = *item;
        shown = piece;
    }
    TOVRA::Role* role = TOVRA::Role::shareRole();
    xpItemChaKan* popup = xpItemChaKan::create(shown, role->m_nJob, role->getLevel(), -1, true);
    if (popup == nullptr) return false;
    const engine::Size& size = root->getContentSize();
    popup->setPosition(size.width / 2, size.height / 2);
    const std::vector<engine::Node*>& children = root->getChildren();
    // One above the last child, so a last z-order of 7 gives 8; an empty root gives 0.
    const int z = children.empty() ? 0 : children.back()->getZOrder() + 1;
    root->addChild(popup, z);
    return true;
}
