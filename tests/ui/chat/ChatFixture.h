// Fixture for the chat tests: the loopback game server connected as for the K
// requests and popups, the chat fixtures' pictures and expression list (the
// twelve-code list when asked), the chat data back to a new object's state,
// and the role as player 77 "Me" at VIP level 3 with no friends.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/Array.h"
#include "engine/platform/KeyValueStore.h"
#include "gameunit/Friend.h"
#include "gameunit/Role.h"
#include "qor/base/NotifyManager.h"
#include "support/records/RoleModel.h"
#include "ui/chat/KChatData.h"
#include "ui/klib/KChatFixture.h"
#include "ui/klib/KNetPopupFixture.h"

namespace chattest {

class ChatFixture : public klibtest::KNetPopupFixture {
  protected:
    explicit ChatFixture(bool twelveCodes = false) : m_bTwelveCodes(twelveCodes) {}

    void SetUp() override {
        KNetPopupFixture::SetUp();
        klibtest::useChatFixtures(m_bTwelveCodes);
        records::clearRoleModel();
        TOVRA::Role* role = TOVRA::Role::shareRole();
        role->setRoleId(kOwnId);
        role->m_strName = String(std::string("Me"));
        role->m_nVipLevel = 3;
        KChatData::shareChatData()->reset();
    }
    void TearDown() override {
        KChatData::shareChatData()->reset();
        records::clearRoleModel();
        TOVRA::Role::shareRole()->setRoleId(0);
        TOVRA::Role::shareRole()->m_strName = String(std::string());
        klibtest::dropChatFixtures();
        KNetPopupFixture::TearDown();
    }

    static KChatData* data() { return KChatData::shareChatData(); }
    // A friend record on the role's list.
    static TOVRA::Friend* addFriend(int id, const std::string& name, int relation = 2) {
        TOVRA::Friend* entry = TOVRA::Friend::create();
        entry->m_nId = id;
        entry->m_strName = String(name);
        entry->m_nRelation = relation;
        TOVRA::Role::shareRole()->m_pFriends->addObject(entry);
        return entry;
    }
    static void hideOwnVip(bool hide) {
        engine::KeyValueStore::getInstance().setBoolForKey("plomsetting_vipinfo", hide);
    }
    // The floating texts queued so far, taken out.
    static std::vector<std::string> notices() {
        std::vector<std::string> texts;
        while (CQNotifyMsg* notice = NotifyManager::shareNotifyManager()->popNotifyMsgStringOnly()) {
            texts.push_back(notice->getMsg());
        }
        return texts;
    }

    static constexpr int kOwnId = 77000;

  private:
    bool m_bTwelveCodes;
};

}  // namespace chattest
