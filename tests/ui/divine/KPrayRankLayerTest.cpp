// The prayer rankings against the loopback game server: their requests, the
// own row (rank, summed contribution), the trend pictures, a new ranking
// replacing the rows, what each screen takes, their ways out, and a picture.
#include <algorithm>
#include <string>
#include <vector>

#include "engine/menu/MenuItemSprite.h"
#include "engine/sprite/Sprite.h"
#include "engine/texture/Textures.h"
#include "ui/base/qorUiListBox.h"
#include "support/scene/HostileTexts.h"
#include "ui/divine/KPrayContributeRankLayer.h"
#include "ui/divine/KPrayKnightRankLayer.h"
#include "engine/label/BitmapFontLabel.h"
#include "net/protocol/ProtocolCreator.h"
#include "support/scene/NodeTexts.h"
#include "ui/divine/PrayFixture.h"

namespace praytest {
namespace {

using records::PrayRankRecord;

// Holds the screens a test opens, of either ranking type, and gives the shared role known values
// for the own row. Rows are read back as plain texts plus a trend number through cells(), so the
// tests need no tags. Messages go in through arrive() or deliver().
class KPrayRankLayerTest : public PrayFixture {
  protected:
    void SetUp() override {
        PrayFixture::SetUp();
        TOVRA::Role* role = TOVRA::Role::shareRole();
        // The role is shared between tests, so its name is saved here and put back in TearDown,
        // where the level returns to 0.
        m_strOldName = role->m_strName.getStlString();
        role->m_strName = String(u8"流云");
        role->setLevel(31);
        role->m_nPower = 4567;
        role->m_strGuildName = String(u8"晨曦");
    }
    void TearDown() override {
        // Some tests have already taken a screen off its parent. The retain in open() keeps these
        // pointers valid until they are released here.
        for (engine::Layer* screen : m_vScreens) {
            screen->removeFromParentAndCleanup(true);
            screen->release();
        }
        TOVRA::Role::shareRole()->m_strName = String(m_strOldName);
        TOVRA::Role::shareRole()->setLevel(0);
        PrayFixture::TearDown();
    }
    // Unlike a single-screen helper it waits for no request, so tests that care about the requests
    // check them themselves. Each call adds to the list, and earlier screens stay open unless the
    // test removes them.
    template <typename T>
    T* open() {
        T* screen = T::create();
        EXPECT_NE(screen, nullptr);
        screen->retain();
        m_vScreens.push_back(screen);
        root()->addChild(screen);
        return screen;
    }
    // The cell texts of a row item, left to right, and its trend picture's file number.
    struct Cells {
        // Empty labels are left out, so an empty guild, for example, moves the later texts one
        // place forward. Tests that use an index need the cells before it to be filled.
        std::vector<std::string> texts;
        // Stays 0 when the row has no trend picture.
        int trend = 0;
    };
    static Cells cells(engine::Node* row) {
        Cells out;
        // Follows the order of the children and does not sort by position, so the texts come out
        // in the order the row added them.
        for (engine::Node* child : row->getChildren()) {
            const std::string text = textOf(child);
            if (!text.empty()) out.texts.push_back(text);
            auto* sprite = dynamic_cast<engine::Sprite*>(child);
            if (sprite == nullptr) continue;
            // The picture is recognised by comparing texture pointers with the cached entries of
            // the three files.
            for (int n = 1; n <= 3; ++n) {
                const std::string file = "ui/yongbing/ui_yb08_0" + std::to_string(n) + ".png";
                if (sprite->getTexture() == engine::Textures::getInstance().textureForKey(file)) out.trend = n;
            }
        }
        return out;
    }
    // Returns null while the own row has not been built. Callers fetch it again after each player
    // state, since the row may be rebuilt.
    static engine::Node* ownRow(KPrayContributeRankLayer* screen) {
        engine::Node* own = screen->getRoleInfoNode();
        if (own == nullptr || own->getChildren().empty() || own->getChildren()[0]->getChildren().empty()) return nullptr;
        return own->getChildren()[0]->getChildren()[0];  // the menu, then the row
    }
    static std::vector<engine::Node*> rows(KPrayContributeRankLayer* screen) {
        return screen->getList()->getChildren();
    }
    // The last three values are the week's contributions to the three temples, which the own row
    // adds up. A failed assertion here ends only this helper, not the test that called it.
    void playerState(int weekRanking, int lastWeekRanking, int a, int b, int c) {
        PlayerState state;
        state.weekRanking = weekRanking;
        state.lastWeekRanking = lastWeekRanking;
        state.week[0] = a;
        state.week[1] = b;
        state.week[2] = c;
        TEMPLEPRAY_ResponsePlayerPray player;
        fill(player, state);
        ASSERT_TRUE(arrive(player));
    }

    std::vector<engine::Layer*> m_vScreens;
    std::string m_strOldName;
};

TEST_F(KPrayRankLayerTest, EnteringAsksForTheRankingThenThePlayer) {
    open<KPrayContributeRankLayer>();
    // Waiting for the later request first means the earlier one has arrived too, so the list below
    // can be compared whole and in order.
    ASSERT_TRUE(sent(104, 3).has_value());
    EXPECT_EQ(prayRequests(), (std::vector<int>{14, 3}));
}

TEST_F(KPrayRankLayerTest, TheOwnRowSumsTheTemplesAndShowsNoRankAsDashes) {
    KPrayContributeRankLayer* screen = open<KPrayContributeRankLayer>();
    ASSERT_NE(ownRow(screen), nullptr);
    EXPECT_EQ(cells(ownRow(screen)).texts[0], "--") << "drawn at once from the initial data";
    // Rank 0 means not ranked and is drawn as dashes. The last cell is 10 + 0 + 25 = 35, while
    // name, level, guild and power come from the role as SetUp filled it.
    playerState(0, 0, 10, 0, 25);
    EXPECT_EQ(cells(ownRow(screen)).texts,
              (std::vector<std::string>{"--", u8"流云", "31", u8"晨曦", "4567", "35"}));
    playerState(7, 9, 1, 2, 3);
    EXPECT_EQ(cells(ownRow(screen)).texts[0], "7.");
    EXPECT_EQ(cells(ownRow(screen)).texts.back(), "6");
}

TEST_F(KPrayRankLayerTest, TrendPicturesCompareTheWeeks) {
    KPrayContributeRankLayer* screen = open<KPrayContributeRankLayer>();
    struct Case {
        int last, now, picture;
    } cases[] = {{5, 3, 2}, {3, 5, 1}, {4, 4, 3}, {0, 2, 1}};
    // The trend is a plain comparison of the two numbers: 5 to 3 is a rise and gives picture 2, 3
    // to 5 a fall and gives 1, equal ranks give 3. A last rank of 0 gets no special treatment, so
    // 0 to 2 also counts as a fall.
    std::vector<PrayRankRecord> list;
    for (const Case& c : cases) {
        PrayRankRecord row;
        row.lastWeekRanking = c.last;
        row.weekRanking = c.now;
        list.push_back(row);
    }
    TEMPLEPRAY_ResponseRanking ranking;
    fill(ranking, list);
    ASSERT_TRUE(arrive(ranking));
    const std::vector<engine::Node*> shown = rows(screen);
    ASSERT_EQ(shown.size(), 4u);
    for (size_t i = 0; i < shown.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(cells(shown[i]).trend, cases[i].picture);
        // The ranks read 3, 5, 4, 2 from the top, so rows keep the order of the message and are
        // not sorted by rank.
        EXPECT_EQ(cells(shown[i]).texts[0], std::to_string(cases[i].now) + ".");
    }
    EXPECT_GT(shown[0]->getPosition().y, shown[1]->getPosition().y) << "the first at the top";
    playerState(3, 5, 0, 0, 0);  // up from 5 to 3
    EXPECT_EQ(cells(ownRow(screen)).trend, 2);
}

TEST_F(KPrayRankLayerTest, ANewRankingReplacesTheRows) {
    KPrayContributeRankLayer* screen = open<KPrayContributeRankLayer>();
    PrayRankRecord a, b, c;
    // Only this record has a name of its own, so the row left after the second ranking can be told
    // from the ones it replaced.
    b.name = u8"星河";
    TEMPLEPRAY_ResponseRanking first;
    fill(first, {a, b, c});
    ASSERT_TRUE(arrive(first));
    ASSERT_EQ(rows(screen).size(), 3u);
    TEMPLEPRAY_ResponseRanking second;
    fill(second, {b});
    ASSERT_TRUE(arrive(second));
    ASSERT_EQ(rows(screen).size(), 1u);
    EXPECT_EQ(cells(rows(screen)[0]).texts[1], u8"星河");
    TEMPLEPRAY_ResponseRanking none;
    // An empty ranking must clear the list too, yet leave the own row, which stands outside it.
    fill(none, {});
    ASSERT_TRUE(arrive(none));
    EXPECT_TRUE(rows(screen).empty());
    EXPECT_NE(ownRow(screen), nullptr);
}

// A ranked player's name and guild are the server's: each cell cuts its text
// before it lays it out, so a hostile one builds about what an ordinary one does.
TEST_F(KPrayRankLayerTest, HostileNamesAreCutBeforeTheRowsLayThemOut) {
    KPrayContributeRankLayer* screen = open<KPrayContributeRankLayer>();
    TEMPLEPRAY_ResponseRanking usual;
    fill(usual, {PrayRankRecord()});
    ASSERT_TRUE(arrive(usual));
    ASSERT_EQ(rows(screen).size(), 1u);
    // The size of an ordinary row is measured first, so the limits below apply to what a hostile
    // text adds and not to the row's normal cost.
    const int usualNodes = scenesupport::countNodes(rows(screen)[0]);
    const double usualArea = scenesupport::labelArea(rows(screen)[0]);
    for (const scenesupport::HostileText& hostile : scenesupport::hostileTexts()) {
        // A new record for each try means only one of the two fields is hostile at a time, and the
        // trace names which.
        for (bool name : {true, false}) {
            SCOPED_TRACE(std::string(hostile.name) + (name ? " in the name" : " in the guild"));
            PrayRankRecord record;
            (name ? record.name : record.guildName) = hostile.text;
            TEMPLEPRAY_ResponseRanking ranking;
            fill(ranking, {record});
            ASSERT_TRUE(arrive(ranking));
            // Each ranking replaces the last, so this single row is the one just sent and the
            // measurements belong to it.
            ASSERT_EQ(rows(screen).size(), 1u);
            EXPECT_LT(scenesupport::countNodes(rows(screen)[0]) - usualNodes, 120);
            EXPECT_LT(scenesupport::labelArea(rows(screen)[0]) - usualArea, 300000);
        }
    }
}

TEST_F(KPrayRankLayerTest, EachRankingTakesOnlyItsOwnMessages) {
    struct Case {
        bool knight;
        // Message 12 belongs to neither ranking and must pass both. The contribution ranking keeps
        // 4 and 15, and the knight ranking keeps only 2.
        int sub;
        bool taken;
    } cases[] = {{false, 4, true}, {false, 15, true}, {false, 2, false}, {false, 12, false},
                 {true, 2, true},  {true, 4, false},  {true, 15, false}, {true, 12, false}};
    for (bool knight : {false, true}) {
        SCOPED_TRACE(knight);
        if (knight) {
            open<KPrayKnightRankLayer>();
        } else {
            open<KPrayContributeRankLayer>();
        }
        klibtest::PassedOn* witness = klibtest::PassedOn::attach(104);
        for (const Case& c : cases) {
            if (c.knight != knight) continue;
            SCOPED_TRACE(c.sub);
            AbstractData* message = ProtocolCreator::New(104, static_cast<signed char>(c.sub));
            ASSERT_NE(message, nullptr);
            deliver(*message);
            delete message;
            // A message the screen takes never reaches the witness, so taken means a count of 0.
            EXPECT_EQ(witness->count(104, c.sub), c.taken ? 0 : 1);
        }
        witness->detach();
        // Taken off the tree so that the contribution ranking cannot catch messages meant for the
        // knight ranking in the next round. The release is left to TearDown.
        m_vScreens.back()->removeFromParentAndCleanup(true);
    }
}

TEST_F(KPrayRankLayerTest, TheKnightRankingRefreshesTheDataAndNamesItsEmptyList) {
    KPrayKnightRankLayer* screen = open<KPrayKnightRankLayer>();
    ASSERT_TRUE(sent(104, 11).has_value());
    EXPECT_EQ(prayRequests(), (std::vector<int>{3, 11}));
    TEMPLEPRAY_ResponseTemplePray day;
    // The five rites go to the shared prayer data and must add no rows to the list.
    fill(day, 2, 60, fiveRites());
    ASSERT_TRUE(arrive(day));
    EXPECT_EQ(KPrayData::getShared()->getRites().size(), 5u) << "the data still reads it";
    EXPECT_TRUE(screen->getList()->getChildren().empty());
    // The window names its ranking, and the empty list says so.
    const std::vector<std::string> texts = scenesupport::visibleTexts(screen);
    for (const char* text : {u8"神殿骑士榜", u8"暂无神殿骑士上榜"})
        EXPECT_NE(std::find(texts.begin(), texts.end(), text), texts.end()) << text;
    // The title's font draws every one of its characters.
    std::vector<engine::Node*> pending{screen};
    const engine::BitmapFontLabel* title = nullptr;
    while (!pending.empty() && title == nullptr) {
        engine::Node* node = pending.back();
        pending.pop_back();
        auto* label = dynamic_cast<engine::BitmapFontLabel*>(node);
        // The same words could also stand in an ordinary label, so both the label type and the
        // full text have to match.
        if (label != nullptr && std::string(label->getString()) == u8"神殿骑士榜") title = label;
        for (engine::Node* child : node->getChildren()) pending.push_back(child);
    }
    ASSERT_NE(title, nullptr);
    // One quad per character, five in all. A character the font lacks would leave the count short.
    EXPECT_EQ(title->getGlyphQuads().size(), 5u);
}

TEST_F(KPrayRankLayerTest, TheButtonsLeadOutOrBackToTheTemples) {
    KPrayContributeRankLayer* contribution = open<KPrayContributeRankLayer>();
    contribution->onClickBackButton(nullptr);
    // Going back queues the temple screen first and then removes this one, while the exit button
    // below only queues the pop.
    EXPECT_EQ(queued(), (std::vector<std::string>{"push KPrayEntryLayer", "pop KPrayContributeRankLayer"}));
    // The queue is emptied so that the next check sees only what the knight ranking adds, and
    // again at the end so nothing stays pending.
    manager()->getOperatorArr()->removeAllObjects();
    KPrayKnightRankLayer* knight = open<KPrayKnightRankLayer>();
    knight->onClickExitButton(nullptr);
    EXPECT_EQ(queued(), (std::vector<std::string>{"pop KPrayKnightRankLayer"}));
    manager()->getOperatorArr()->removeAllObjects();
}

TEST_F(KPrayRankLayerTest, Pictures) {
    KPrayContributeRankLayer* screen = open<KPrayContributeRankLayer>();
    std::vector<PrayRankRecord> list;
    const char* names[] = {u8"星河", u8"落日", u8"白石", u8"晨风", u8"王都卫士"};
    for (int i = 0; i < 5; ++i) {
        PrayRankRecord row;
        row.weekRanking = i + 1;
        // Gives last week's ranks 2, 2, 2, 5, 5 against this week's 1 to 5, so the picture shows
        // rises, unchanged ranks and one fall.
        row.lastWeekRanking = i == 1 ? 2 : i + 2 - (i % 3);
        row.name = names[i];
        row.level = 40 - i;
        // Every second player has no guild, which puts empty cells into the picture as well.
        row.guildName = i % 2 == 0 ? u8"晨曦" : "";
        row.power = 20000 - 1500 * i;
        row.weekContribution = 900 - 120 * i;
        list.push_back(row);
    }
    TEMPLEPRAY_ResponseRanking ranking;
    fill(ranking, list);
    ASSERT_TRUE(arrive(ranking));
    playerState(0, 0, 10, 0, 25);
    picture("pray-contribute-rank");
    // Removed first so that the second picture shows the knight ranking alone.
    screen->removeFromParentAndCleanup(true);
    open<KPrayKnightRankLayer>();
    picture("pray-knight-rank");
}

}  // namespace
}  // namespace praytest
