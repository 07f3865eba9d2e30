// The heads-up layer: what each entry opens, the experience bar, the chat
// button's slide, the copy faces, the mail button, the reward icon states
// and its picture.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <functional>
#include <string>
#include <thread>

#include "ui/guide/GuideTables.h"
#include "INSTANCE.h"
#include "REWARD.h"
#include "engine/base/Array.h"
#include "engine/menu/MenuItemSprite.h"
#include "engine/render/Renderer.h"
#include "engine/texture/Textures.h"
#include "gameunit/Role.h"
#include "net/socket/qorNetConnect.h"
#include "peer/game/GameTestServer.h"
#include "qor/base/CQNotifyMsg.h"
#include "qor/base/qorLayerInfoNode.h"
#include "qor/base/qorLayerOperatorRecord.h"
#include "qor/shell/ShellFixture.h"
#include "scene/CQFuncMenuLayer.h"
#include "scene/CQMainAttribute.h"
#include "scene/CQMainMenuLayer.h"
#include "scene/CQMainSceneLayer.h"
#include "support/records/RoleModel.h"
#include "ui/base/qorUiProgessBar.h"
#include "ui/guide/xpGuideManagement.h"
#include "ui/role/xpRolePropertyChangeEffectManagement.h"
#include "ui/worldmap/xpWorldMapManagement.h"

namespace {

// Opens the heads-up layer through the shell's manager and drives it by touches, shared role data
// and stepped frames. touch() hands a tag to onMenuHandle and returns the opening this put in the
// manager's queue, so a screen is checked by its queued record. Other cases change the role or the
// copy type and then run frames, because the layer takes such changes in its per-frame work. The
// server cases add a local game server and a socket connection on top of the same fixture. Much of
// the state lives in singletons, so both setup and teardown reset it.
engine::Node* findByTag(engine::Node* node, int tag) {
    if (node == nullptr) return nullptr;
    if (node->getTag() == tag) return node;
    for (engine::Node* child : node->getChildren()) {
        if (engine::Node* found = findByTag(child, tag)) return found;
    }
    return nullptr;
}

// A node's own flag says nothing about its parents, so the walk asks the ancestors too: a visible
// icon inside a hidden menu gives false. A null start gives true, so callers check the node first.
bool shownUpToRoot(engine::Node* node) {
    for (; node != nullptr; node = node->getParent()) {
        if (!node->isVisible()) return false;
    }
    return true;
}

class MainSceneLayerTest : public shelltest::ShellFixture {
  protected:
    void SetUp() override {
        ShellFixture::SetUp();
        director()->setRenderingEnabled(false);  // drawn only for the picture
        records::clearRoleModel();
        // The manager makes layers by name through this function, so it has to be set before
        // open() is called below.
        manager()->getLayerInfo("CQMainSceneLayer")->setCreateLayerFunc(&qorCreateLayer<CQMainSceneLayer>);
        qorSharedData::sharedData()->m_nCopyType = 0;
        qorSharedData::sharedData()->setBattleMaster(nullptr);
        CQMainSceneLayer::mChatShowState = 0;
        // Cleared before the layer is opened, so a later true can be put down to the opening
        // itself.
        xpGuideManagement::sharedXpGuideManagement()->setFirstLayerExist(false);
        // The role has not done the first tutorial (an earlier test of the
        // process may have left the shared role's flag set).
        TOVRA::Role::shareRole()->m_bFirstGuideDone = 0;
        m_pHud = dynamic_cast<CQMainSceneLayer*>(open("CQMainSceneLayer"));
        ASSERT_NE(m_pHud, nullptr);
        // Notices queued up to here are dropped, so lastNotice() reports what the case itself
        // caused.
        NotifyManager::shareNotifyManager()->clearAllNotifyMsg();
    }
    void TearDown() override {
        qorSharedData::sharedData()->setBattleMaster(nullptr);
        qorSharedData::sharedData()->m_nCopyType = 0;
        CQMainSceneLayer::mChatShowState = 0;
        TOVRA::Role::shareRole()->m_bFirstGuideDone = 0;
        records::clearRoleModel();
        ShellFixture::TearDown();
    }
    // Touches an entry of the tag; the opening it queued, or null.
    qorLayerOperatorRecord* touch(int tag) {
        // No frame runs between the touches of a case, so earlier records may still be queued. An
        // unchanged length therefore means that nothing was asked for, and otherwise the last
        // record is the new one.
        const unsigned int before = manager()->getOperatorArr()->count();
        // The node carries nothing but the tag, so the handler must get all it needs from that.
        engine::Node* item = engine::Node::create();
        item->setTag(tag);
        m_pHud->onMenuHandle(item);
        engine::Array* queue = manager()->getOperatorArr();
        if (queue->count() == before) return nullptr;
        return dynamic_cast<qorLayerOperatorRecord*>(queue->objectAtIndex(queue->count() - 1));
    }
    // The text of the last floating notice as queued (notices take UTF-8); "" when none.
    static std::string lastNotice() {
        std::string text;
        // Pops until the queue is empty and keeps the last text. Asking also clears the queue, so
        // the next question cannot be answered by an old notice.
        while (CQNotifyMsg* msg = NotifyManager::shareNotifyManager()->popNotifyMsgStringOnly()) {
            text = msg->getMsg();
        }
        return text;
    }
    // Counts 60 frames to the second; the added half rounds to the nearest frame. 0.55 s gives 33
    // frames even if the float product falls a little short of 33.
    void seconds(float s) { frames(static_cast<int>(s * 60 + 0.5f)); }

    // The layer belongs to the manager. A case that pops it must take the new pointer from open()
    // or stop using this one.
    CQMainSceneLayer* m_pHud = nullptr;
};

}  // namespace

TEST_F(MainSceneLayerTest, EachEntryOpensItsScreen) {
    // A row holds the tag, the layer name expected in the queue, whether the opening fades, and
    // whether the heads-up layer hides itself at once. Two tags may share a screen, as 100 and 103
    // do.
    const struct {
        int tag;
        const char* name;
        bool fade;
        bool hides;
    } rows[] = {
        {100, "xpBeiBao", true, false},
        {101, "xpSkillLayer", true, false},
        {102, "xpZhuangBei", true, false},
        {103, "xpBeiBao", true, false},
        {106, "KStanceLayer", false, false},
        {107, "qorAppTaskLayer", true, false},
        {108, "xpWorldMap", true, false},
        {109, "KRandomTask", true, false},
        {110, "xpSystem", true, false},
        {112, "KRankLayer", true, false},
        {113, "KAssistantLayer", true, false},
        {300, "xpCheckIn", true, true},
        {301, "xpActivity", true, true},
        {302, "KRoutineLayer", true, true},
        {304, "KPvpArenaChallengeLayer", false, false},
        // Going home from an instance builds the map scene again.
        {305, "SceneLoader", false, false},
        {306, "KTaskGoalLayer", true, true},
        {307, "KMysteryShop", true, true},
        {309, "xpFirstChargeLayer", true, true},
        {310, "xpSevenDays", true, true},
        {312, "xpMail", true, true},
        {314, "xpVipLayer", true, true},
        {316, "JAwardPanel", true, false},
        {317, "xpVipChongZhi", true, false},
        {319, "KWorldBossCheckLayer", true, false},
        {320, "KMoneyTreeLayer", true, false},
    };
    for (const auto& row : rows) {
        // A row that hides the layer would leave it hidden for the next one, whose own effect on
        // visibility could then not be told.
        m_pHud->setVisible(true);
        qorLayerOperatorRecord* record = touch(row.tag);
        ASSERT_NE(record, nullptr) << row.tag;
        EXPECT_EQ(record->getLayerName(), row.name) << row.tag;
        EXPECT_EQ(record->getZorder(), 0) << row.tag;
        EXPECT_EQ(record->getFade(), row.fade) << row.tag;
        EXPECT_EQ(!m_pHud->isVisible(), row.hides) << row.tag;
    }
    // 99 and 321 lie just outside the table's range of 100 to 320, the others within it; none of
    // them may queue an opening.
    for (int tag : {111, 303, 114, 201, 315, 99, 321}) {
        EXPECT_EQ(touch(tag), nullptr) << tag;
    }
}

TEST_F(MainSceneLayerTest, EntriesWithConditionsAndSideEffects) {
    // No mercenaries: a notice, nothing opened.
    EXPECT_EQ(touch(104), nullptr);
    EXPECT_EQ(lastNotice(), "你暂时没有佣兵!");
    EXPECT_EQ(touch(308), nullptr);
    EXPECT_EQ(lastNotice(), "此功能暂未开放!");

    // A positive guild id opens the guild's own screen, while 0 and -1 both count as having no
    // guild and lead to the list. The heads-up layer hides in either case.
    const struct {
        int guild;
        const char* screen;
    } guilds[] = {{1, "KGuildMainLayer"}, {0, "KGuildListLayer"}, {-1, "KGuildListLayer"}};
    for (const auto& g : guilds) {
        TOVRA::Role::shareRole()->m_nGuildId = g.guild;
        m_pHud->setVisible(true);
        qorLayerOperatorRecord* record = touch(105);
        ASSERT_NE(record, nullptr);
        EXPECT_EQ(record->getLayerName(), g.screen) << g.guild;
        EXPECT_FALSE(m_pHud->isVisible());
    }

    // Turned on first so that the change shows: opening the map from the menu must switch
    // automatic loading off.
    xpWorldMapManagement::sharedXpWorldMapManagement()->setBautoLoad(true);
    touch(108);
    EXPECT_FALSE(xpWorldMapManagement::sharedXpWorldMapManagement()->getBautoLoad());

    // Both flags are raised beforehand, because touching the entry is what takes its mark away.
    m_pHud->setFuncNotifyFlag(309, true);
    m_pHud->setFuncNotifyFlag(310, true);
    touch(309);
    touch(310);
    EXPECT_FALSE(m_pHud->getFuncNotifyFlag(309));
    EXPECT_FALSE(m_pHud->getFuncNotifyFlag(310));
}

TEST_F(MainSceneLayerTest, NothingOpensWhileABattleIsAskedButTheMainButtonToggles) {
    engine::Node* master = engine::Node::create();
    qorSharedData::sharedData()->setBattleMaster(master);
    // 104 gives a notice when there are no mercenaries, so the empty notice below shows that the
    // battle check comes before an entry's own conditions.
    for (int tag : {100, 104, 108, 300, 313, 318}) EXPECT_EQ(touch(tag), nullptr) << tag;
    EXPECT_EQ(lastNotice(), "");
    EXPECT_TRUE(m_pHud->isVisible());

    CQMainMenuLayer* menu = m_pHud->getMainMenuLayer();
    ASSERT_NE(menu, nullptr);
    engine::Node* mainButton = engine::Node::create();
    mainButton->setTag(114);
    // 114 goes to the menu's own handler, where the toggle lives, and a battle being asked for
    // does not hold it back.
    menu->onMenuHandle(mainButton);
    EXPECT_EQ(menu->getMainMenuState(), 1);
}

TEST_F(MainSceneLayerTest, TheTutorialAndTheLevelUpPanelWaitWhileTheLayerIsHidden) {
    xpGuideManagement* guide = xpGuideManagement::sharedXpGuideManagement();
    EXPECT_TRUE(guide->getFirstLayerExist());  // the role has not done the first tutorial
    guidetest::loadFixtureTables();
    guidetest::idle();
    guide->addGuideByGuideId(2);
    ASSERT_EQ(guide->getCurGuideListCount(), 1);
    xpRolePropertyChangeEffectManagement* effects =
        xpRolePropertyChangeEffectManagement::sharedxpRolePropertyChangeEffectManagement();
    // Raises a need that stays set until the level display is started, so the flag tells whether
    // the layer's frame has got to it.
    effects->showRoleLevelUpBegin();
    m_pHud->setVisible(false);
    frames(3);
    EXPECT_EQ(guide->getCurGuideListCount(), 1);  // the queued tutorial waits
    EXPECT_TRUE(effects->getNeedShowLevelUp());
    m_pHud->setVisible(true);
    frames(3);
    EXPECT_EQ(guide->getCurGuideListCount(), 0);  // taken by the per-frame driver
    // The level display waits for the running tutorial too.
    EXPECT_EQ(effects->getNeedShowLevelUp(), guide->isGuideing());
    // With the tutorial out of the way, a single frame is enough to start the level display and
    // clear its need.
    guidetest::idle();
    frames(1);
    EXPECT_FALSE(effects->getNeedShowLevelUp());

    // The flag is lowered and the old layer popped, so what follows depends on the second opening
    // alone: with the first tutorial done, it must leave the flag false.
    guide->setFirstLayerExist(false);
    manager()->popLayerAtOnce("CQMainSceneLayer", false);
    TOVRA::Role::shareRole()->m_bFirstGuideDone = 1;
    open("CQMainSceneLayer");
    EXPECT_FALSE(guide->getFirstLayerExist());
}

// The big pictures of the screens the layer opens most are asked for ahead once its own first
// frame is over, not while it is made or in that frame: that frame's pictures have the picture
// workers and the cores to themselves. They are asked for once.
TEST_F(MainSceneLayerTest, OtherScreensPicturesAreDecodedAheadFromTheSecondFrame) {
    engine::Textures& cache = engine::Textures::getInstance();
    manager()->popLayerAtOnce("CQMainSceneLayer", false);
    // Decoding already under way has to end before the cache is emptied; a picture finished
    // afterwards would be counted as kept by the new layer.
    cache.finishDecodingAhead();
    cache.removeAllTextures();
    ASSERT_EQ(cache.keptCount(), 0);
    m_pHud = dynamic_cast<CQMainSceneLayer*>(open("CQMainSceneLayer"));
    ASSERT_NE(m_pHud, nullptr);
    EXPECT_EQ(cache.decodeAheadCount(), 0u) << "nothing asked for while the layer is made";
    frames(1);
    // Pictures are decoded on workers, so each count of kept pictures is read after waiting for
    // them. Otherwise a zero could mean that the work was merely still running.
    cache.finishDecodingAhead();
    EXPECT_EQ(cache.keptCount(), 0) << "nothing asked for in its first frame";
    frames(1);
    cache.finishDecodingAhead();
    const int kept = cache.keptCount();
    EXPECT_GT(kept, 0);
    // The list is an upper bound, not an exact count, so a picture that does not end up in the
    // cache does not fail the case.
    EXPECT_LE(kept, int(CQMainSceneLayer::screenPictures().size()));
    // Emptied again so that a second request would show: the pictures would come back during the
    // next three frames.
    cache.removeAllTextures();
    frames(3);
    cache.finishDecodingAhead();
    EXPECT_EQ(cache.keptCount(), 0) << "asked for once";
}

TEST_F(MainSceneLayerTest, TheExperienceBarFollowsChangedPairsWithANeed) {
    qorUiProgessBar* bar = m_pHud->getExperienceBar();
    ASSERT_NE(bar, nullptr);
    // The steps run on one bar, so a row can depend on the one before. For 70 with a need of 0
    // there is nothing to divide by, and the bar keeps the 50 reached by 50 of 100.
    const struct {
        int exp, need;
        float percent;
    } steps[] = {{0, 100, 0}, {50, 100, 50}, {70, 0, 50}, {25, 50, 50}};
    for (const auto& s : steps) {
        m_pHud->setExperience(s.exp, s.need);
        EXPECT_FLOAT_EQ(bar->getPercent(), s.percent) << s.exp << "/" << s.need;
    }
    // The same pair again changes nothing, even after the bar moved.
    bar->setPercent(10);
    m_pHud->setExperience(25, 50);
    EXPECT_FLOAT_EQ(bar->getPercent(), 10);

    // The frame copies the role's pair.
    TOVRA::Role::shareRole()->m_nExp = 30;
    TOVRA::Role::shareRole()->m_nMaxExp = 120;
    // 30 of 120 is 25 percent. The pair differs from the last one taken, 25 of 50, so the bar
    // leaves the 10 set by hand.
    frames(1);
    EXPECT_FLOAT_EQ(bar->getPercent(), 25);
}

TEST_F(MainSceneLayerTest, TheChatButtonMakesRoomForTheOpenMenu) {
    engine::MenuItemSprite* chat = m_pHud->getChatMenuItem();
    ASSERT_NE(chat, nullptr);
    EXPECT_EQ(chat->getPosition(), engine::Point(0, 8));
    m_pHud->openMainMenu();
    // The state changes within the call, while the button itself needs the frames that follow to
    // get there.
    EXPECT_EQ(CQMainSceneLayer::mChatShowState, 3);
    seconds(0.55f);
    // The button ends two of its own heights below zero, so the distance follows the picture's
    // size.
    EXPECT_FLOAT_EQ(chat->getPosition().y, -2 * chat->getContentSize().height);
    m_pHud->closeMeinMenu();
    seconds(0.6f);
    EXPECT_FLOAT_EQ(chat->getPosition().y, 8);
    // Closing the menu sets state 1, which asks for the button back; once the layer has run the
    // slide the state is 2.
    EXPECT_EQ(CQMainSceneLayer::mChatShowState, 2);
}

TEST_F(MainSceneLayerTest, CopiesHideThePanelOnlyInOrdinaryCopies) {
    CQMainAttribute* panel = m_pHud->getHeadPanel();
    ASSERT_NE(panel, nullptr);
    // An ordinary copy, type 1, hides the panel, and type 2 keeps it. The main menu is hidden for
    // both, and the chat button is called back by state 1.
    const struct {
        int copyType;
        bool panelShown;
    } kinds[] = {{1, false}, {2, true}};
    for (const auto& k : kinds) {
        // The copy type has to be set before the call, since that is when the panel's visibility
        // is decided.
        qorSharedData::sharedData()->m_nCopyType = k.copyType;
        m_pHud->setMenuItemVisibleForCopy(true);
        EXPECT_EQ(panel->isVisible(), k.panelShown) << k.copyType;
        EXPECT_FALSE(m_pHud->getMainMenuLayer()->isVisible());
        EXPECT_EQ(CQMainSceneLayer::mChatShowState, 1);
        frames(40);
        EXPECT_FLOAT_EQ(m_pHud->getChatMenuItem()->getPosition().y, 8);
    }
    qorSharedData::sharedData()->m_nCopyType = 0;
    m_pHud->setMenuItemVisibleForCopy(false);
    EXPECT_TRUE(panel->isVisible());
    EXPECT_TRUE(m_pHud->getMainMenuLayer()->isVisible());
}

TEST_F(MainSceneLayerTest, MailFollowsTheCountOnlyOnAnOrdinaryMap) {
    // findByTag goes depth first and takes the first match, so the search starts at the menu
    // layer, under which the function icons lie.
    engine::Node* mail = findByTag(m_pHud->getMainMenuLayer(), 312);
    ASSERT_NE(mail, nullptr);
    TOVRA::Role::shareRole()->m_nNewMailCount = 2;
    frames(1);
    EXPECT_TRUE(shownUpToRoot(mail));
    // The copy type changes before the count drops to 0, so the next frame sees both at once and
    // must leave the icon as it was.
    qorSharedData::sharedData()->m_nCopyType = 1;
    TOVRA::Role::shareRole()->m_nNewMailCount = 0;
    frames(1);
    EXPECT_TRUE(shownUpToRoot(mail));
    qorSharedData::sharedData()->m_nCopyType = 0;
    // The count is still 0 and has not changed since the last frame, yet the icon must now go. The
    // layer therefore has to apply the count on ordinary frames and not just when it changes.
    frames(1);
    EXPECT_FALSE(shownUpToRoot(mail));
}

TEST_F(MainSceneLayerTest, IconStatesOfAnyLengthAreTakenAndOtherRewardMessagesPassOn) {
    // The states come as an array whose length the message decides, so a long, a short and an
    // empty one are all stored as they are.
    for (int length : {10, 2, 0}) {
        REWARD_IconShow message;
        DynArray<signed char> show(length);
        for (int i = 0; i < length; ++i) show[i] = static_cast<signed char>(i % 2);
        message.setShow(show);
        // Lowered for each length, so that finding it raised afterwards is the work of this
        // message.
        CQFuncMenuLayer::setResetMenuItem(false);
        EXPECT_TRUE(m_pHud->handleSegmentFunc(&message));
        EXPECT_EQ(TOVRA::Role::shareRole()->m_arrRewardIconShow.length(), length);
        EXPECT_TRUE(CQFuncMenuLayer::getResetMenuItem());
        frames(2);  // the rebuild reads the stored states
        EXPECT_FALSE(TOVRA::Role::shareRole()->m_bRewardIconChanged);
    }
    REWARD_SevenDayTitle other;
    // False means not consumed, which lets a reward message the layer has no use for travel on to
    // other handlers.
    EXPECT_FALSE(m_pHud->handleSegmentFunc(&other));
}

TEST_F(MainSceneLayerTest, PictureWithNameBarAndChat) {
    TOVRA::Role* role = TOVRA::Role::shareRole();
    role->m_strName = String(u8"勇者");
    role->m_nLevel = 25;
    role->m_nExp = 60;
    role->m_nMaxExp = 100;
    // One frame without drawing brings the role's new values into the bar before the picture is
    // taken.
    frames(1);
    director()->setRenderingEnabled(true);
    engine::Renderer::instance().installIntoDirector();
    frames(1);
    // The picture is written only when the variable names a directory; the checks below run either
    // way.
    if (const char* dir = std::getenv("WIDGET_PICTURE_DIR")) {
        director()->frame().savePng(std::string(dir) + "/heads_up_layer.png");
    }
    EXPECT_FLOAT_EQ(m_pHud->getExperienceBar()->getPercent(), 60);
    EXPECT_EQ(m_pHud->getChatMenuItem()->getPosition(), engine::Point(0, 8));
    // The 24-wide cap, then the bar's middle: it ends at the window's right edge, 9 above the bottom.
    EXPECT_EQ(m_pHud->getExperienceBar()->getPosition(), engine::Point(24 + 936 / 2, 9));
}

namespace {

qorNetConnect* net() {
    return qorNetConnect::sharedNetConnect();
}

// Adds a connected server to the base fixture. The layer is opened before the connection starts,
// and on the way out the connection and the server are closed before the base teardown deals with
// the layer.
class MainSceneLayerServerTest : public MainSceneLayerTest {
  protected:
    void SetUp() override {
        MainSceneLayerTest::SetUp();
        ASSERT_TRUE(m_tServer.start());
        net()->startConnection(peer::GameTestServer::host(), m_tServer.port(), 3, 4);
        // A push goes to client 0, so a case must not begin until the server has counted one
        // client.
        ASSERT_TRUE(m_tServer.waitForClients(1, 2000));
    }
    void TearDown() override {
        // Cases that made no watcher leave this null. It is unregistered before its release, so
        // the connection is not left with a handler the test has given up.
        if (m_pWatcher != nullptr) {
            net()->unRegisterHandleSegment(m_pWatcher);
            m_pWatcher->release();
        }
        net()->closeConnection();
        m_tServer.stop();
        MainSceneLayerTest::TearDown();
    }
    // Frames (with a little wall time for the socket) until done, at most 10 s
    // (a generous bound: a loaded machine may be slow to deliver).
    bool framesUntil(const std::function<bool()>& done) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(10000);
        // The condition is asked first, so one that already holds returns true without running a
        // frame. When the time is up the result is false, and the caller's assert reports it.
        while (!done()) {
            if (std::chrono::steady_clock::now() > end) return false;
            frames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }

    // Counts the reward messages that reach a handler after the heads-up layer's.
    class Watcher : public engine::Object {
      public:
        bool onMessage(AbstractData* message) {
            // Keeps the number and not the message, so nothing depends on how long the message
            // lives.
            seen.push_back(message->getSubType());
            return true;
        }
        std::vector<int> seen;
    };

    peer::GameTestServer m_tServer;
    Watcher* m_pWatcher = nullptr;
};

}  // namespace

TEST_F(MainSceneLayerServerTest, PushedIconStatesAreConsumedAndOtherRewardMessagesPassOn) {
    // Stored in the fixture before it is registered, so TearDown unregisters it even when an
    // assert below ends the case early.
    m_pWatcher = new Watcher();
    Watcher& watcher = *m_pWatcher;
    net()->registerHandleSegment(handlesegment_selector(&Watcher::onMessage), m_pWatcher, 12, -1);
    for (int length : {10, 2, 0}) {
        REWARD_IconShow message;
        DynArray<signed char> show(length);
        for (int i = 0; i < length; ++i) show[i] = 1;
        message.setShow(show);
        // Length 5 matches none of 10, 2 and 0, so the wait below cannot end before the pushed
        // states are stored. An array already empty would let the last round pass at once.
        TOVRA::Role::shareRole()->m_arrRewardIconShow = DynArray<signed char>(5);
        CQFuncMenuLayer::setResetMenuItem(false);
        ASSERT_TRUE(m_tServer.push(0, peer::GameTestReply::of(message)));
        ASSERT_TRUE(framesUntil([&] {
            return TOVRA::Role::shareRole()->m_arrRewardIconShow.length() == length;
        })) << length;
        frames(1);  // the layer's frame took the change and asked the icons to rebuild
        EXPECT_FALSE(TOVRA::Role::shareRole()->m_bRewardIconChanged);
    }
    EXPECT_TRUE(watcher.seen.empty());

    REWARD_SevenDayTitle other;
    ASSERT_TRUE(m_tServer.push(0, peer::GameTestReply::of(other)));
    ASSERT_TRUE(framesUntil([&] { return !watcher.seen.empty(); }));
    // An exact match with one entry also shows that none of the three icon messages reached the
    // watcher late.
    EXPECT_EQ(watcher.seen, std::vector<int>{8});
}

TEST_F(MainSceneLayerServerTest, TheEliteCopyEntryAsksForChapter200OfType1) {
    // This entry queues no screen; its effect is a request to the server, which the rest of the
    // case waits for.
    EXPECT_EQ(touch(318), nullptr);
    std::optional<peer::GameTestMessage> sent;
    // Until the server has it or 10 s passed (a generous bound: the socket is real).
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!sent && std::chrono::steady_clock::now() < end) {
        // The loop runs no frames, so the outgoing data is sent by hand on each pass before the
        // server is asked for the message.
        net()->sendNetData();
        sent = m_tServer.waitForMessage(108, 13, 10);
    }
    ASSERT_TRUE(sent.has_value());
    auto request = sent->as<INSTANCE_GetChapterCopies>();
    // A message of another kind would give null here, so this is checked before the chapter is
    // read.
    ASSERT_NE(request, nullptr);
    EXPECT_EQ(request->getChapterId(), 200);
    EXPECT_EQ(request->getChapterType(), 1);
}
