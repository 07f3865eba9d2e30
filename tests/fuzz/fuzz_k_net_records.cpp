// Feeds arbitrary bytes to the decoders of another player's details (21/44)
// and of an item description (21/123). The first byte picks the decoder. For
// the details, two 16-bit lengths split the rest into the player info,
// equipment and mercenary fields. The details are taken whole or not at all:
// the callback runs exactly when the fields changed, and a pending request is
// always cleared. An item description opens its popup exactly when it was
// read whole and carries the asked id.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "DynArray.h"
#include "PLAYER.h"
#include "engine/base/Array.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Dictionary.h"
#include "qor/base/qorGameMgr.h"
#include "qor/base/qorNetResMgr.h"
#include "qor/base/qorSysGameLayer.h"
#include "ui/klib/KItemShowPtl.h"
#include "ui/klib/KNetPlayerInfo.h"

namespace {

void check(bool condition) {
    if (!condition) std::abort();
}

class Counter : public engine::Object {
  public:
    void onDetails(engine::Object*) { ++m_nCalls; }
    int m_nCalls = 0;
};

DynArray<signed char> take(const uint8_t*& data, size_t& size, size_t wanted) {
    const size_t n = std::min(wanted, size);
    DynArray<signed char> bytes(static_cast<int>(n));
    if (n > 0) std::memcpy(bytes.getPtr(), data, n);
    data += n;
    size -= n;
    return bytes;
}

size_t length(const uint8_t*& data, size_t& size) {
    if (size < 2) return size;
    const size_t n = (size_t(data[0]) << 8) | data[1];
    data += 2;
    size -= 2;
    return n;
}

// Kept records leave the resource manager's queue with the record.
void forget(KNetPlayerInfo* info) {
    qorNetResMgr* manager = qorNetResMgr::sharedResMgr();
    for (engine::Object* buff : *info->m_arrBuffs) manager->cancleCallBack(buff);
    for (engine::Object* mercenary : *info->m_arrMercenaries) manager->cancleCallBack(mercenary);
    for (const engine::Dictionary::Element& piece : *info->m_dictEquipment) manager->cancleCallBack(piece.object);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1 || size > (1u << 16)) return 0;
    engine::PoolScope pool;
    const bool details = (data[0] & 1) == 0;
    ++data;
    --size;
    if (details) {
        PLAYER_SendNetPlayerDetail answer;
        answer.setPlayerId(7);
        const size_t infoLength = length(data, size);
        const size_t equipmentLength = length(data, size);
        answer.setPlayerInfo(take(data, size, infoLength));
        answer.setPlayerEquipment(take(data, size, equipmentLength));
        answer.setBattleMercenary(take(data, size, size));
        Counter counter;
        KNetPlayerInfo* info = KNetPlayerInfo::create();
        info->setReceiveEndCB(&counter, &Counter::onDetails);
        info->m_bRequesting = true;
        info->m_nAskedId = 7;
        check(info->onReceiveRemoteData(&answer));
        check(!info->m_bRequesting);
        check(counter.m_nCalls <= 1);
        check((counter.m_nCalls == 1) == (info->m_nPlayerId == 7));
        if (counter.m_nCalls == 0) {
            check(info->m_strName.empty() && info->m_arrBuffs->count() == 0 && info->m_vecSkills.empty() &&
                  info->m_dictEquipment->count() == 0 && info->m_arrMercenaries->count() == 0);
        }
        // Stray answers pass.
        check(!info->onReceiveRemoteData(&answer));
        forget(info);
    } else {
        PLAYER_SendDescItem answer;
        answer.setItem(take(data, size, size));
        KItemShowPtl tip;
        tip.setItemId(101);
        // Taken exactly when a popup opened on the root layer; it is closed again.
        qorSysGameLayer* root = qorGameMgr::sharedGameMgr()->getSharedLayer();
        const size_t before = root != nullptr ? root->getChildren().size() : 0;
        const bool taken = tip.onReceiveData(&answer);
        const size_t after = root != nullptr ? root->getChildren().size() : 0;
        check(taken == (after == before + 1));
        if (taken) root->getChildren().back()->removeFromParent();
    }
    return 0;
}
