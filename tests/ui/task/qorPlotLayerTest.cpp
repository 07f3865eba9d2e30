// The plot screen: the bars, the typewriter, the speakers and the black page,
// the report of the section and the server's answer.
#include <string>

#include "TASK.h"
#include "engine/base/Array.h"
#include "engine/label/TtfLabel.h"
#include "gameunit/RoleTaskFixture.h"
#include "gameunit/TaskPlot.h"
#include "engine/base/Clock.h"
#include "net/socket/qorNetConnect.h"
#include "peer/game/GameTestServer.h"
#include "qor/base/NotifyManager.h"
#include "qor/base/qorSharedData.h"
#include "qor/base/qorGameMgr.h"
#include "support/records/GameRecords.h"
#include "support/scene/HostileTexts.h"
#include "ui/base/qorServerText.h"
#include "ui/base/WidgetPictureFixture.h"
#include "ui/guide/GuideTables.h"
#include "ui/guide/xpGuideManagement.h"
#include "ui/task/qorPlotLayer.h"
#include "ui/task/qorPlotManager.h"

namespace recordtest {
namespace {

using records::plotBlock;
using records::plotLine;
using records::plotSection;
using records::Rows;
using TOVRA::Task;

class qorPlotLayerTest : public RoleTaskFixtureOver<widgettest::WidgetPictureFixture> {
  protected:
    void SetUp() override {
        RoleTaskFixtureOver::SetUp();
        qorGameMgr::sharedGameMgr()->reset();
        qorPlotManager::setIsPlotShowing(true);
        role()->m_strName = "勇者";
    }
    void TearDown() override {
        scene()->removeAllChildren();
        qorGameMgr::sharedGameMgr()->reset();
        RoleTaskFixtureOver::TearDown();
    }
    // The held main task with one section of those lines.
    Task* holdMainTask(const std::vector<Rows>& lines) {
        records::TaskRecord record;
        record.id = 7;
        record.style = 0;
        record.state = 1;
        record.plot = plotBlock({plotSection(601, lines, 0, {})});
        records::RecordStream in(record.rows());
        Task* t = Task::create();
        EXPECT_TRUE(t->load(in.get()));
        role()->TaskArr->addObject(t);
        return t;
    }
    qorPlotLayer* open() {
        auto* layer = static_cast<qorPlotLayer*>(qorPlotLayer::create());
        scene()->addChild(layer);
        return layer;
    }
    static TaskPlotDlgSection* section(Task* t) {
        return static_cast<TaskPlotDlgSection*>(t->getTaskPlot()->getPlotDlgSecionArr()->objectAtIndex(0));
    }
    static std::string shown(engine::TtfLabel* label) { return label->getString(); }
};

TEST_F(qorPlotLayerTest, LinesTypeOutSpeakersAndBlackPageThenTheFailedReportClosesUnplayed) {
    Task* t = holdMainTask({plotLine(0, "你好ab", -1, ""), plotLine(2, "多年以后", 5, ""),
                            plotLine(1, "走吧", 5, "老村长")});
    qorPlotLayer* layer = open();
    frames(1);
    EXPECT_TRUE(layer->getIsBgAniing());
    EXPECT_FALSE(layer->getDlgBox()->isVisible());
    EXPECT_EQ(shown(layer->getNameLabel()), "勇者");
    EXPECT_EQ(layer->getNameLabel()->getColor(), engine::Color3(255, 153, 0));

    tap(480, 320);  // while the bars slide: nothing
    seconds(0.55f);
    EXPECT_FALSE(layer->getIsBgAniing());
    EXPECT_TRUE(layer->getDlgBox()->isVisible());
    EXPECT_EQ(layer->getFullScreen(), nullptr);

    // One UTF-8 character per tick, never past the end.
    const std::string typed = shown(layer->getSentenceLabel());
    EXPECT_TRUE(std::string("你好ab").rfind(typed, 0) == 0) << typed;
    seconds(1.0f);
    EXPECT_EQ(shown(layer->getSentenceLabel()), "你好ab");

    tap(480, 320);  // the black page, its whole text at once
    ASSERT_NE(layer->getFullScreen(), nullptr);
    EXPECT_EQ(shown(layer->getFullScreen()->getLabel()), "多年以后");
    frames(1);
    EXPECT_EQ(layer->getFullScreen()->getOpacity(), 255);

    tap(480, 320);  // the next line in the box removes the page
    EXPECT_EQ(layer->getFullScreen(), nullptr);
    EXPECT_EQ(shown(layer->getNameLabel()), "老村长");
    EXPECT_EQ(layer->getNameLabel()->getColor(), engine::Color3(0, 138, 255));
    EXPECT_EQ(layer->getNameLabel()->getAnchorPoint(), engine::Point(1, 1));  // right side
    EXPECT_TRUE(layer->getAniSprite()->isFlipX());
    // The speaker is not on the map: its figure is fetched; another figure's
    // callback changes nothing.
    EXPECT_EQ(layer->getAwaitedFigureId(), 5);
    layer->npcResDownload(99);
    EXPECT_FALSE(layer->getAniSprite()->isVisible());
    EXPECT_FALSE(layer->getIsSent());

    // No connection: the report fails at once, the screen slides out and the
    // section stays for its next trigger.
    tap(480, 320);
    EXPECT_TRUE(layer->getIsSent());
    tap(480, 320);  // nothing further is sent
    EXPECT_TRUE(qorPlotManager::getIsPlotShowing());
    seconds(0.55f);
    EXPECT_FALSE(qorPlotManager::getIsPlotShowing());
    EXPECT_FALSE(section(t)->getPlayed());
}

// A sentence is typed out a character a tick, each tick drawing all typed so
// far again: a hostile one is cut before, so it is typed out whole, marked as
// cut, within the ticks of a bounded text.
TEST_F(qorPlotLayerTest, AHostileSentenceIsCutBeforeItIsTypedOut) {
    for (const scenesupport::HostileText& hostile : scenesupport::hostileTexts()) {
        SCOPED_TRACE(hostile.name);
        role()->TaskArr->removeAllObjects();
        qorPlotManager::setIsPlotShowing(true);
        holdMainTask({plotLine(0, hostile.text, -1, "")});
        qorPlotLayer* layer = open();
        seconds(0.6f);
        ASSERT_TRUE(layer->getDlgBox()->isVisible());
        frames(static_cast<int>(qorServerText::kMaxBytes) + 10, qorPlotLayer::getTypeInterval());
        const std::string typed = shown(layer->getSentenceLabel());
        EXPECT_LE(typed.size(), qorServerText::kMaxBytes);
        EXPECT_EQ(typed.substr(typed.size() - std::string(u8"…").size()), u8"…") << "typed out whole";
        layer->removeFromParent();
    }
}

TEST_F(qorPlotLayerTest, TheServersAnswerMarksThePlayedSectionOnlyWhenTrue) {
    for (bool result : {true, false}) {
        SCOPED_TRACE(result);
        resetTasks();
        qorPlotManager::setIsPlotShowing(true);
        Task* t = holdMainTask({plotLine(0, "完", 3, "甲")});
        qorPlotLayer* layer = open();
        seconds(0.55f);
        TASK_TaskPlotStateResult answer;
        answer.setResult(result);
        qorNetConnect::sharedNetConnect()->processProtocol(&answer);
        EXPECT_EQ(section(t)->getPlayed(), result);
        EXPECT_FALSE(layer->getDlgBox()->isVisible());
        EXPECT_TRUE(qorPlotManager::getIsPlotShowing());  // until the bars are out
        seconds(0.55f);
        EXPECT_FALSE(qorPlotManager::getIsPlotShowing());
        scene()->removeAllChildren();
    }
}

// With the game server: the section goes out once with its task and plot
// ids; an answer never given closes the screen like a refusal.
TEST_F(qorPlotLayerTest, TheSectionIsReportedOnceAndALostAnswerClosesUnplayed) {
    peer::GameTestServer server;
    ASSERT_TRUE(server.start());
    qorNetConnect* net = qorNetConnect::sharedNetConnect();
    qorSharedData::sharedData()->getReConnect()->setIsConnectAreadySuccess(false);
    net->startConnection(peer::GameTestServer::host(), server.port(), 3, 4);
    ASSERT_TRUE(server.waitForClients(1, 2000));

    Task* t = holdMainTask({plotLine(1, "走吧", 3, "甲")});
    // A new role: the report also queues the first tutorial, once.
    guidetest::loadFixtureTables();
    xpGuideManagement* guide = xpGuideManagement::sharedXpGuideManagement();
    role()->m_bFirstGuideDone = 0;
    role()->setLevel(1);
    role()->m_nMainTaskProgress = 0;
    qorPlotLayer* layer = open();
    seconds(0.55f);
    EXPECT_EQ(guide->getCurGuideListCount(), 0);
    tap(480, 320);
    tap(480, 320);
    tap(480, 320);
    EXPECT_EQ(guide->getCurGuideListCount(), 1);
    guide->guideEndByUnForcibly(true);
    net->sendNetData();
    std::optional<peer::GameTestMessage> sent = server.waitForMessage(19, 20, 2000);
    ASSERT_TRUE(sent.has_value());
    auto* report = sent->as<TASK_SendTaskPlotState>();
    ASSERT_NE(report, nullptr);
    EXPECT_EQ(report->getTaskId(), 7);
    EXPECT_EQ(report->getPlotId(), 601);
    net->sendNetData();
    EXPECT_FALSE(server.waitForMessage(19, 20, 200).has_value());

    engine::Clock::getInstance().advance(15 * 1000000LL);
    net->handleSegment();
    EXPECT_FALSE(layer->getDlgBox()->isVisible());
    seconds(0.55f);
    EXPECT_FALSE(qorPlotManager::getIsPlotShowing());
    EXPECT_FALSE(section(t)->getPlayed());

    net->closeConnection();
    server.stop();
    NotifyManager::shareNotifyManager()->closeAllCircleLoading();
    NotifyManager::shareNotifyManager()->clearAllNotifyMsg();
}

TEST_F(qorPlotLayerTest, APlotTakenOffTheStageMidwayNoLongerShows) {
    holdMainTask({plotLine(0, "一", 3, "甲"), plotLine(0, "二", 3, "乙")});
    qorPlotLayer* layer = open();
    seconds(0.1f);
    ASSERT_TRUE(qorPlotManager::getIsPlotShowing());
    layer->removeFromParent();  // as a close-all takes it: logout, server switch, link lost
    EXPECT_FALSE(qorPlotManager::getIsPlotShowing());
}

TEST_F(qorPlotLayerTest, PictureOfTheRoleSpeaking) {
    holdMainTask({plotLine(0, "前方就是村子了，我们快走吧。", -1, "")});
    open();
    seconds(2.0f);
    snapshot("plot_role_speaking");
    // The bars are in: the bottom band is dark.
    engine::Color4 band = pixel(480, 640 - 20);
    EXPECT_LT(band.r + band.g + band.b, 120);
}

}  // namespace
}  // namespace recordtest
