// Feeds arbitrary bytes as a battle start record (as inflated, and as the
// packed field of the start message) to a battle screen model. A record is
// either refused with no unit built, or its lists hold no more units than
// their amounts and the side orders name only units of their own side.
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "BATTLE.h"
#include "DynArray.h"
#include "engine/base/Array.h"
#include "engine/base/AutoreleasePool.h"
#include "ui/battle/qorBattleUI.h"
#include "ui/battle/qorBattleUnit.h"

namespace {

void check(bool condition) {
    if (!condition) std::abort();
}

int count(engine::Array* list) {
    return list == nullptr ? 0 : static_cast<int>(list->count());
}

void checkBuilt(TOVRA::qorBattleUI* ui, bool accepted) {
    const int units = count(ui->getFriendArr()) + count(ui->getEnemyArr()) + count(ui->getFriendMonsterArr()) +
                      count(ui->getEnemyMonsterArr());
    if (!accepted) {
        check(units == 0);
        return;
    }
    check(units <= 4 * 127);
    for (int id : ui->GetBattleFriendIds()) check(ui->findBattleFriend(id) != nullptr);
    for (int id : ui->GetBattleEnemyIds()) check(ui->findBattleEnemy(id) != nullptr);
    check(ui->GetBattleFriendMonsterIds().empty() && ui->GetBattleEnemyMonsterIds().empty());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > (1u << 16)) return 0;
    DynArray<signed char> bytes(static_cast<int>(size));
    if (size > 0) std::memcpy(bytes.getPtr(), data, size);

    TOVRA::qorBattleUI* ui = TOVRA::qorBattleUI::create();
    checkBuilt(ui, ui->readInitRecord(bytes));
    ui->clearBattle();

    BATTLE_Init message;
    message.setBytes(bytes);
    checkBuilt(ui, ui->readInitPacket(&message));
    engine::PoolManager::drainMainPool();
    return 0;
}
