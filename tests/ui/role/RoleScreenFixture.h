// Fixture for the role screen and another player's panel: the role cards'
// scene, loopback game server, fresh role, tutorials and pictures, with the
// registry's own creators of "xpRenWu" and "xpOtherRenWu", the operation
// reports the client sends, taps on nodes, and other players' records
// decoded from a detail answer as the player menu gets them.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "OPERATION.h"
#include "PLAYER.h"
#include "RoleCardFixture.h"
#include "STAR.h"
#include "net/socket/NetSocketConnection.h"
#include "net/socket/WNetSocketConnection.h"
#include "support/records/NetPlayerRecords.h"
#include "ui/base/xpOperLog.h"
#include "ui/klib/KNetPlayerInfo.h"

namespace rolescreentest {

class RoleScreenFixture : public rolecardtest::RoleCardFixture {
  protected:
    void SetUp() override {
        RoleCardFixture::SetUp();
        useRealScreen("xpRenWu");
        useRealScreen("xpOtherRenWu");
        xpOperLog::sharedXpOperLog()->setClose(0);
        // The talent tab asks for its marks when shown: answered (with none), so that the busy
        // spinner of the request does not take the taps after it.
        STAR_SendStarTalentDetail talents;
        m_tServer.script(75, 10, peer::GameTestReply::of(talents));
    }
    void TearDown() override {
        for (KNetPlayerInfo* info : m_vPlayers) info->release();
        m_vPlayers.clear();
        RoleCardFixture::TearDown();
    }

    // The operation reports sent since the last call, as their ids.
    std::vector<int32_t> operLogs() {
        std::vector<int32_t> ids;
        while (auto log = sent(20, 120, 300)) ids.push_back(log->as<OPERATION_ClientOperLog>()->getOperId());
        return ids;
    }
    // Frames until no request waits for its reply (a tab shown may have asked for its data).
    void settleReplies() {
        EXPECT_TRUE(framesUntil([] {
            net()->sendNetData();
            NetSocketConnection* connection = net()->getNetSocketConnection();
            return connection == nullptr || connection->getConnection()->getWatchCount() == 0;
        }));
    }
    static engine::Point centreOf(engine::Node* node) {
        const engine::Size& size = node->getContentSize();
        return node->convertToWorldSpace(engine::Point(size.width / 2, size.height / 2));
    }
    static void tapNode(engine::Node* node) {
        const engine::Point at = centreOf(node);
        tap(at.x, at.y);
    }

    // A record retained as its owner holds it (released at the end through
    // its own release), filled from the detail answer for that player.
    KNetPlayerInfo* player(const records::NetPlayerDetailRecord& detail, int playerId = 4242) {
        KNetPlayerInfo* info = KNetPlayerInfo::create();
        info->retain();
        m_vPlayers.push_back(info);
        PLAYER_SendNetPlayerDetail answer;
        answer.setPlayerId(playerId);
        answer.setFrom(1);
        answer.setPlayerInfo(records::write(detail.infoRows()));
        answer.setPlayerEquipment(records::write(detail.equipmentRows()));
        answer.setBattleMercenary(records::write(detail.mercenaryRows()));
        info->m_bRequesting = true;
        info->m_nAskedId = playerId;
        EXPECT_TRUE(info->onReceiveRemoteData(&answer));
        return info;
    }
    // n mercenaries with the ids 100, 101 ...
    static std::vector<records::MercenaryRecord> mercenaryRecords(int n) {
        std::vector<records::MercenaryRecord> out;
        for (int i = 0; i < n; ++i) {
            records::MercenaryRecord record;
            record.id = 100 + i;
            record.name = "Merc" + std::to_string(i);
            out.push_back(record);
        }
        return out;
    }

    std::vector<KNetPlayerInfo*> m_vPlayers;  // retained
};

}  // namespace rolescreentest
