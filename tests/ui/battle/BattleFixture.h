// Fixture of the battle model tests: the map unit fixture (scene, resources,
// animation pool) with no battle master, and a battle screen model built from
// a start record written by the battle record writer.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "BATTLE.h"
#include "support/battle/BattleRecordWriter.h"
#include "engine/base/Array.h"
#include "gameunit/UnitFixture.h"
#include "qor/base/qorSharedData.h"
#include "ui/battle/qorBattleUI.h"
#include "ui/battle/qorBattleUnit.h"

namespace battletest {

class BattleFixture : public unittest::UnitFixture {
  protected:
    void SetUp() override {
        unittest::UnitFixture::SetUp();
        qorSharedData::sharedData()->setBattleMaster(nullptr);
    }
    void TearDown() override {
        if (m_pUi != nullptr) m_pUi->release();
        m_pUi = nullptr;
        qorSharedData::sharedData()->setBattleMaster(nullptr);
        unittest::UnitFixture::TearDown();
    }
    // A new screen model (released by the fixture).
    TOVRA::qorBattleUI* ui() {
        if (m_pUi == nullptr) {
            m_pUi = TOVRA::qorBattleUI::create();
            m_pUi->retain();
        }
        return m_pUi;
    }
    static BATTLE_Init* initMessage(const std::string& packed) {
        auto* message = new BATTLE_Init();
        message->setBytes(battlerec::toArray(packed));
        return message;
    }
    // Reads the record, gzip-packed, into the screen model.
    bool build(const battlerec::StartRecord& record) {
        BATTLE_Init* message = initMessage(battlerec::gzip(battlerec::startBytes(record)));
        const bool ok = ui()->readInitPacket(message);
        delete message;
        return ok;
    }
    static int count(engine::Array* list) { return list == nullptr ? 0 : static_cast<int>(list->count()); }
    static int units(TOVRA::qorBattleUI* ui) {
        return count(ui->getFriendArr()) + count(ui->getEnemyArr()) + count(ui->getFriendMonsterArr()) +
               count(ui->getEnemyMonsterArr());
    }
    static TOVRA::qorBattleUnit* at(engine::Array* list, int i) {
        return static_cast<TOVRA::qorBattleUnit*>(list->objectAtIndex(static_cast<unsigned int>(i)));
    }
    static battlerec::Player player(int id, int job, int sex, int pos) {
        battlerec::Player p;
        p.id = id;
        p.job = job;
        p.sex = sex;
        p.pos = pos;
        return p;
    }
    static battlerec::Pet pet(int id, int owner, int pos) {
        battlerec::Pet p;
        p.id = id;
        p.owner = owner;
        p.pos = pos;
        return p;
    }

    TOVRA::qorBattleUI* m_pUi = nullptr;
};

}  // namespace battletest
