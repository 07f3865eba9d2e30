// Feeds arbitrary bytes to the battle's movie readers over a battle of two
// players and two pets: the first byte picks a movie list, a stream of stored
// rounds, or a packed stored battle. Every cartoon queued must be of a known
// kind with its target ids and targets, and its property pairs, in step.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "DynArray.h"
#include "engine/base/Array.h"
#include "engine/base/AutoreleasePool.h"
#include "qor/base/qorUtil.h"
#include "support/battle/BattleRecordWriter.h"
#include "ui/battle/qorBattleCartoon.h"
#include "ui/battle/qorBattleUI.h"

namespace {

using TOVRA::qorBattleCartoon;
using TOVRA::qorBattleRound;

void check(bool condition) {
    if (!condition) std::abort();
}

// Built on the first call and then shared by all later inputs in the process. Its units have ids 1
// and 3 (player and pet) on one side, 2 and 4 on the other, so movie bytes must name one of these
// to hit a unit.
TOVRA::qorBattleUI* battle() {
    static TOVRA::qorBattleUI* ui = nullptr;
    if (ui == nullptr) {
        ui = TOVRA::qorBattleUI::create();
        ui->retain();
        battlerec::StartRecord r;
        battlerec::Player own;
        own.id = 1;
        battlerec::Player enemy;
        enemy.id = 2;
        battlerec::Pet ownPet;
        ownPet.id = 3;
        ownPet.owner = 1;
        battlerec::Pet enemyPet;
        enemyPet.id = 4;
        r.players = {own};
        r.enemies = {enemy};
        r.playerPets = {ownPet};
        r.enemyPets = {enemyPet};
        check(ui->readInitRecord(battlerec::toArray(battlerec::startBytes(r))));
        // The retain above keeps the screen alive through this drain, and through the one that
        // ends each input.
        engine::PoolManager::drainMainPool();
    }
    return ui;
}

void checkQueue(TOVRA::qorBattleUI* ui) {
    for (engine::Object* object : *ui->getCartoonQueue()) {
        auto* c = static_cast<qorBattleCartoon*>(object);
        // Kind 14 is refused, as is anything below 0 or above 15.
        check((c->m_nKind >= 0 && c->m_nKind <= 13) || c->m_nKind == 15);
        check(c->m_targets.size() == c->m_targetIds.size());
        check(c->m_propertyIds.size() == c->m_propertyValues.size());
        for (size_t i = 0; i < c->m_targets.size(); ++i) {
            // Target i must be exactly what a fresh lookup of id i gives, so equal lengths with
            // shifted entries still abort.
            check(c->m_targets[i] == ui->findBattleUnit(c->m_targetIds[i]));
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1 || size > (1u << 16)) return 0;
    TOVRA::qorBattleUI* ui = battle();
    DynArray<signed char> bytes(static_cast<int>(size - 1));
    if (size > 1) std::memcpy(bytes.getPtr(), data + 1, size - 1);
    // The remainder picks the reader: a first byte of 7 gives 1, the stream of stored rounds.
    const int mode = data[0] % 3;
    if (mode == 0) {
        ui->readMovieList(bytes);
        checkQueue(ui);
    } else {
        engine::Array* rounds = engine::Array::create();
        if (mode == 1) {
            SmartPointer<DataInputStream> in = qorUtil::getDataInputStream(bytes.getPtr(), 0, bytes.length());
            // Reading ends at the first round that cannot be created, or after 64, the same cap
            // the packed reader gets below.
            for (int i = 0; !in.isNull() && i < 64; ++i) {
                qorBattleRound* round = qorBattleRound::create(in.Ptr());
                if (round == nullptr) break;
                rounds->addObject(round);
            }
        } else {
            check(qorBattleRound::readStoredBattle(bytes, 64, rounds) <= 64);
        }
        for (engine::Object* object : *rounds) {
            auto* round = static_cast<qorBattleRound*>(object);
            ui->applyStatuses(round->m_ids, round->m_statuses);
            ui->readMovieList(round->m_movies);
            // Checked after each round, so a mismatch aborts before the next round's movies are
            // read.
            checkQueue(ui);
        }
    }
    // The screen outlives this input, so its queue is emptied here; otherwise the next input would
    // check these cartoons too.
    ui->getCartoonQueue()->removeAllObjects();
    engine::PoolManager::drainMainPool();
    return 0;
}
