// Fixture for the guild model, senders and popups: the K popups' fixture
// (scene, root layer, manual clock, loopback game server connected; no notice
// layer, so floating notices stay queued where a test reads them), and the
// shared guild state every test starts and ends without: no shared guild
// data, the role's guild records as made, the hall's shared values at 0, the
// role with no guild and no diamonds.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "gameunit/Role.h"
#include "net/socket/NetSocketConnection.h"
#include "net/socket/WNetSocketConnection.h"
#include "qor/base/CQNotifyMsg.h"
#include "qor/base/NotifyManager.h"
#include "qor/base/qorUtil.h"
#include "ui/guild/KGuildData.h"
#include "ui/guild/xpGuildShareData.h"
#include "ui/klib/KNetPopupFixture.h"

namespace guildtest {

class GuildFixture : public klibtest::KNetPopupFixture {
  protected:
    void SetUp() override {
        KNetPopupFixture::SetUp();
        resetGuildState();
    }
    void TearDown() override {
        frames(1);  // what the test let go is freed while the fixture still stands
        EXPECT_EQ(KGuildData::mData, nullptr) << "a test kept the shared guild data";
        resetGuildState();
        KNetPopupFixture::TearDown();
    }
    static void resetGuildState() {
        KGuildData::getRoleGuildInfo() = KGuildData::GuildInfo();
        KGuildData::getRoleMemberItemData() = KGuildData::MemberItemData();
        xpGuildShareData* hall = xpGuildShareData::shareXpGuildShareData();
        hall->m_nCurTab = 0;
        hall->m_nCurPage = 0;
        hall->m_nContributeNum = 0;
        TOVRA::Role* role = TOVRA::Role::shareRole();
        role->m_nGuildId = 0;
        role->m_nDiamond = 0;
    }

    // Reply watches the connection runs now.
    static unsigned int watches() { return net()->getNetSocketConnection()->getConnection()->getWatchCount(); }

    // The first queued floating notice has this UTF-8 text.
    static bool floats(const std::string& text) {
        const CQNotifyMsg* queued = NotifyManager::shareNotifyManager()->frontNotifyMsgStringOnly();
        return queued != nullptr && queued->getMsg() == text;
    }
    static void clearNotices() { NotifyManager::shareNotifyManager()->clearAllNotifyMsg(); }
    static std::string gbk(const char* utf8) { return qorUtil::uta_rtStr(utf8); }
};

}  // namespace guildtest
