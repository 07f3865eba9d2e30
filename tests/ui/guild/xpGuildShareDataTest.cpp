// What the role may do in the guild hall by its position, and the position
// names.
#include <gtest/gtest.h>

#include <string>

#include "qor/base/qorUtil.h"
#include "ui/guild/KGuildData.h"
#include "ui/guild/xpGuildShareData.h"

namespace {

// Checks the rights and job names that xpGuildShareData works out from the role's position. The
// position lives in the record behind KGuildData::getRoleMemberItemData(), which hands out a
// reference to shared state: the tests write the position there and then ask the shared hall
// object, with no guild reply involved. As that record outlives a test, TearDown puts a fresh one
// back, so no position leaks into whatever runs next.
class xpGuildShareDataTest : public ::testing::Test {
  protected:
    void TearDown() override { KGuildData::getRoleMemberItemData() = KGuildData::MemberItemData(); }
};

TEST_F(xpGuildShareDataTest, RightsFollowThePositionAndAnUnknownOneHasNone) {
    struct Rights {
        bool notice, mail, quit, jobs, fire, elder, approvals;
    };
    const struct {
        const char* name;
        int position;  // kFresh: the record as made, before any enter-guild reply
        Rights rights;
    } cases[] = {
        {"president", 0, {true, true, false, true, true, false, true}},
        {"vice president", 1, {true, false, true, true, true, false, true}},
        {"elder", 2, {false, false, true, true, false, true, true}},
        {"elite", 3, {false, false, true, false, false, false, false}},
        {"member", 4, {false, false, true, false, false, false, false}},
        {"beyond the table", 5, {false, false, false, false, false, false, false}},
        {"negative", -3, {false, false, false, false, false, false, false}},
        {"before the first reply", -100, {false, false, false, false, false, false, false}},
    };
    const xpGuildShareData* hall = xpGuildShareData::shareXpGuildShareData();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Start from a fresh record on each pass; without this the last row would still hold -3
        // from the row before it.
        KGuildData::getRoleMemberItemData() = KGuildData::MemberItemData();
        // -100 is a marker of this table and is never stored: for it the assignment is skipped, so
        // the rights are read from the record just as its constructor leaves it.
        if (c.position != -100) KGuildData::getRoleMemberItemData().position = c.position;
        EXPECT_EQ(hall->canModifyGuildNotice(), c.rights.notice);
        EXPECT_EQ(hall->canMailGuild(), c.rights.mail);
        EXPECT_EQ(hall->canQuitGuild(), c.rights.quit);
        EXPECT_EQ(hall->canOperJob(), c.rights.jobs);
        EXPECT_EQ(hall->canFireMember(), c.rights.fire);
        // This right belongs to position 2 alone and does not grow with rank: 0 and 1 get false
        // here although they may do more elsewhere.
        EXPECT_EQ(hall->bZhangLaoMember(), c.rights.elder);
        EXPECT_EQ(hall->canOperRegister(), c.rights.approvals);
    }
}

TEST_F(xpGuildShareDataTest, JobNamesForTheFivePositionsOnly) {
    const xpGuildShareData* hall = xpGuildShareData::shareXpGuildShareData();
    EXPECT_EQ(hall->getGuildJob(0), qorUtil::uta_rtStr(u8"会长"));
    EXPECT_EQ(hall->getGuildJob(4), qorUtil::uta_rtStr(u8"普通会员"));
    // Names exist for 0 to 4; 7 and -1 probe both sides of that range, and both give an empty
    // string.
    EXPECT_EQ(hall->getGuildJob(7), "");
    EXPECT_EQ(hall->getGuildJob(-1), "");
}

}  // namespace
