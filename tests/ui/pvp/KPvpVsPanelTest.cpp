// The versus panel: after its entrance it replays its review, or sends the
// ladder or the arena challenge, and closes.
#include <string>
#include <vector>

#include "LADDER.h"
#include "qor/base/qorBattleReport.h"
#include "qor/base/qorSharedData.h"
#include "ui/pvp/KPvpVsPanel.h"
#include "ui/pvp/PvpFixture.h"

namespace pvptest {
namespace {

// Runs the real panel through the screen manager: SetUp puts its creator under the panel's name,
// open pushes it and fills in its values, and the test advances frames until the entrance ends.
// What follows is read from the requests sent, the layers present and the shared battle report.
// The report and the entrance's flags are global, so TearDown clears them along with both layers.
class KPvpVsPanelTest : public PvpFixture {
  protected:
    void SetUp() override {
        PvpFixture::SetUp();
        // The name is freed before it is registered again, so the creator set on the next line is
        // the one that serves it.
        manager()->unRegisterLayerCeateFunc(KPvpVsPanel::kName);
        manager()->registerLayerCreateFunc(KPvpVsPanel::kName, &qorCreateLayer<KPvpVsPanel>);
    }
    void TearDown() override {
        qorSharedData::sharedData()->setBattleReport(nullptr);
        manager()->popLayerAtOnce(KPvpVsPanel::kName, false);
        manager()->popLayerAtOnce("qorBattleUI", false);
        KPvpVsAni::setStop();
        PvpFixture::TearDown();
    }
    // Opened through the screen manager; the values it acts on at the end of
    // its entrance are set right after.
    KPvpVsPanel* open(bool review, bool ladder, int dstValue, const std::string& data) {
        // The setters can follow the push because the panel reads these values when its entrance
        // ends, not when it is created. No frame may run in between. The result is null when the
        // layer under that name is missing or of another type.
        manager()->pushLayerAtOnce(KPvpVsPanel::kName, 0, false);
        auto* panel = dynamic_cast<KPvpVsPanel*>(manager()->getLayer(KPvpVsPanel::kName));
        if (panel == nullptr) return nullptr;
        panel->setIsReview(review);
        panel->setIsLadder(ladder);
        panel->setDstPlayerVal(dstValue);
        panel->setReviewData(records::bytesOf(data));
        return panel;
    }
};

TEST_F(KPvpVsPanelTest, AfterTheEntranceItSendsItsChallengeOrReplaysItsReview) {
    // The length is given because the data holds zero bytes; built from the pointer alone, the
    // string would end at the first one and be empty.
    const std::string stored("\0\0\0\1\7\0\0\0\6\0\1\0\0\0\0", 15);
    struct Case {
        const char* name;
        bool review, ladder;
        // Its meaning depends on the mode: a player id for the arena (7001) and a ranking number
        // for the ladder (3). On the ladder 0 means no rank, and then nothing is sent.
        int dstValue;
        std::string data;
        int sub;  // the request sent (101/9 or 102/5), 0 none
        // True when both the battle layer and a stored report are expected; a review that can't be
        // read leaves neither, yet the panel still closes.
        bool replay;
    } cases[] = {
        {"an arena challenge", false, false, 7001, "", 9, false},
        {"a ladder challenge", false, true, 3, "", 5, false},
        {"no ladder rank", false, true, 0, "", 0, false},
        {"a review", true, false, 7001, stored, 0, true},
        {"a review that does not read", true, false, 7001, "\1", 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Empties the request queue, so a challenge sent in an earlier case can't be taken for
        // this one's.
        drainRequests();
        KPvpVsPanel* panel = open(c.review, c.ladder, c.dstValue, c.data);
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(KPvpVsAni::getStatus(), 2) << "the entrance plays";
        // Still open after 80 frames and closed after 100, so the panel acts at the end of the
        // entrance and not on opening.
        frames(80);
        EXPECT_NE(manager()->getLayer(KPvpVsPanel::kName), nullptr) << "open until the entrance ends";
        frames(20);
        if (c.sub == 9) {
            auto sent9 = sent(101, 9);
            ASSERT_TRUE(sent9.has_value());
            EXPECT_EQ(sent9->as<ARENA_ArenaChallenge>()->getChallengedPlayerId(), 7001);
        } else if (c.sub == 5) {
            auto sent5 = sent(102, 5);
            ASSERT_TRUE(sent5.has_value());
            EXPECT_EQ(sent5->as<LADDER_LadderChallenge>()->getPlayerId(), kOwnId);
            EXPECT_EQ(sent5->as<LADDER_LadderChallenge>()->getRankingNo(), 3);
        } else {
            EXPECT_TRUE(nothingSent(101, 9));
            EXPECT_TRUE(nothingSent(102, 5));
        }
        EXPECT_EQ(manager()->getLayer(KPvpVsPanel::kName), nullptr) << "closed";
        EXPECT_EQ(manager()->getLayer("qorBattleUI") != nullptr, c.replay);
        EXPECT_EQ(qorSharedData::sharedData()->getBattleReport() != nullptr, c.replay);
        // The battle layer, the report and the entrance's flags would otherwise carry into the
        // next case, where a replay may not be expected.
        manager()->popLayerAtOnce("qorBattleUI", false);
        qorSharedData::sharedData()->setBattleReport(nullptr);
        KPvpVsAni::setStop();
    }
}

}  // namespace
}  // namespace pvptest
