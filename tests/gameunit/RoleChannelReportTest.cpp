// The role's report to the channel SDK: member order, zone defaults and names
// that must stay one string member.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "gameunit/Role.h"
#include "ui/klib/KSpineJson.h"
#include "ui/loagin/CQDataGlobal.h"
#include "ui/loagin/CQDataServerList.h"

namespace {

using TOVRA::Role;
using Members = std::vector<std::pair<std::string, std::string>>;

// The members of the report in order; each must be a string.
Members membersOf(const std::string& text) {
    KSpineJson tJson;
    EXPECT_TRUE(tJson.initWithString(text.c_str())) << text;
    Members vOut;
    for (int i = 0; i < tJson.getItemCount(); ++i) {
        KSpineJson tItem = tJson.getItemAt(i);
        EXPECT_EQ(tItem.getType(), 4) << tItem.getName();
        // Name and value are copied into strings of their own, so the list stays valid after the
        // dispose() below.
        vOut.emplace_back(tItem.getName(), tItem.getString(""));
    }
    tJson.dispose();
    return vOut;
}

// The role is one object shared by the whole program, so the fields these tests change are saved
// before each test and put back after it.
class RoleChannelReportTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Role* pRole = Role::shareRole();
        m_nId = pRole->getID();
        m_strName = pRole->m_strName.getStlString();
        m_nLevel = pRole->m_nLevel;
    }
    void TearDown() override {
        Role* pRole = Role::shareRole();
        pRole->setID(m_nId);
        pRole->m_strName = String(m_strName);
        pRole->m_nLevel = m_nLevel;
        // Needed by the tests that expect the default zone: none of them clears the server itself,
        // so one left set would supply their zone id and name.
        CQDataGlobal::sharedData()->setCurrentServerList(nullptr);
    }
    static void setRole(int id, const std::string& name, int level) {
        Role* pRole = Role::shareRole();
        pRole->setID(id);
        pRole->m_strName = String(name);
        // The level is stored in 16 bits, so a test has to pass a value that fits.
        pRole->m_nLevel = static_cast<int16_t>(level);
    }

    int m_nId = 0;
    std::string m_strName;
    int16_t m_nLevel = 0;
};

TEST_F(RoleChannelReportTest, WithoutServerTheZoneIsTheDefault) {
    // Level 0 must still be reported as "0". Comparing the complete list below also fixes the
    // order and rules out extra members.
    setRole(70123, "hero", 0);
    EXPECT_EQ(membersOf(Role::shareRole()->buildChannelReport("login")),
              (Members{{"roleId", "70123"},
                       {"roleName", "hero"},
                       {"roleLevel", "0"},
                       {"zoneId", "2"},
                       {"zoneName", "\xE9\xBB\x98\xE8\xAE\xA4\xE5\x8C\xBA"},
                       {"dataType", "0"},
                       {"ext", "login"}}));
}

TEST_F(RoleChannelReportTest, TheCurrentServerNamesTheZone) {
    setRole(-5, "hero", 42);
    CQDataServerList* pServer = CQDataServerList::create();
    pServer->setServiceId("1017");
    pServer->setName("north");
    CQDataGlobal::sharedData()->setCurrentServerList(pServer);
    // A null argument keeps the ext member and gives it an empty value, so the report still has
    // seven members.
    Members vMembers = membersOf(Role::shareRole()->buildChannelReport(nullptr));
    // Fatal, because the lines below index into the list.
    ASSERT_EQ(vMembers.size(), 7u);
    EXPECT_EQ(vMembers[0].second, "-5");
    EXPECT_EQ(vMembers[2].second, "42");
    EXPECT_EQ(vMembers[3], (std::pair<std::string, std::string>("zoneId", "1017")));
    EXPECT_EQ(vMembers[4], (std::pair<std::string, std::string>("zoneName", "north")));
    EXPECT_EQ(vMembers[6], (std::pair<std::string, std::string>("ext", "")));
}

TEST_F(RoleChannelReportTest, AwkwardNamesStayOneMember) {
    // Names that would break the report if written without escaping. The first closes its own
    // string and brings in a second zoneId of 9; the second ends in a backslash that would swallow
    // the closing quote. The others hold a line break, control characters and nothing at all.
    const std::vector<std::string> vNames = {
        "a\",\"zoneId\":\"9", "trailing\\", "two\nlines", std::string("ctl\x01\x1f" "x"), "",
    };
    for (const std::string& strName : vNames) {
        setRole(1, strName, 3);
        Members vMembers = membersOf(Role::shareRole()->buildChannelReport("a\"b"));
        ASSERT_EQ(vMembers.size(), 7u) << strName;
        EXPECT_EQ(vMembers[1].second, strName);
        // No server is set here, so the zone must be the default 2; a 9 would have come out of the
        // name.
        EXPECT_EQ(vMembers[3].second, "2") << strName;
        EXPECT_EQ(vMembers[6].second, "a\"b");
    }
}

}  // namespace
