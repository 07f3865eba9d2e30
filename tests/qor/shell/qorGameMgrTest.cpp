// The screen manager: relations, the mutex group, single screens, screens
// open twice, the queue applied on the next tick, the return to the login
// screen, fades on the engine clock, and closed screens hearing nothing.
#include <gtest/gtest.h>

#include <algorithm>

#include "CHANNEL.h"
#include "ShellFixture.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Array.h"
#include "engine/base/Assert.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Tintable.h"
#include "engine/sprite/Sprite.h"
#include "engine/texture/Textures.h"
#include "net/socket/qorNetConnect.h"
#include "qor/base/ErrShowLayer.h"
#include "ui/base/uiMessageBox.h"
#include "ui/battle/qorBattlePrewarLayer.h"
#include "ui/guide/GuideTables.h"
#include "ui/guide/xpGuideManagement.h"
#include "ui/loagin/CQDataGlobal.h"
#include "ui/role/xpRolePropertyChangeEffect.h"
#include "ui/role/xpRolePropertyChangeEffectManagement.h"
#include "ui/task/qorPlotManager.h"

using shelltest::ShellFixture;
using shelltest::TestScreen;

namespace {

// Counts the chat messages its handler is offered while it listens.
class ListeningScreen : public qorUiTouchLayer {
  public:
    // The screen registers itself as a handler but has no code of its own to unregister. The tests
    // can therefore show that closing it is enough to end its listening.
    static engine::Layer* create() {
        ListeningScreen* screen = new ListeningScreen();
        screen->init();
        screen->autorelease();
        qorNetConnect::sharedNetConnect()->registerHandleSegment(
            handlesegment_selector(&ListeningScreen::onMessage), screen, kChatMainType);
        return screen;
    }
    bool onMessage(AbstractData*) {
        ++s_nHeard;
        return true;
    }
    // Has to agree with the main type of CHANNEL_Chat, or the message sent by chat() would not
    // reach the handler.
    static constexpr int kChatMainType = 22;
    static int s_nHeard;
};
int ListeningScreen::s_nHeard = 0;

// A screen with a separate initialisation that can fail.
class InitedScreen : public qorUiTouchLayer {
  public:
    // Counted in the constructor, not in init(), so that a screen whose init() fails is counted
    // too and its deletion can be seen.
    InitedScreen() { ++s_nAlive; }
    ~InitedScreen() override { --s_nAlive; }
    // When the flag is false the base init() is not run at all, because the && stops at its left
    // side.
    bool init() override { return s_bInitSucceeds && qorUiTouchLayer::init(); }
    static bool s_bInitSucceeds;
    static int s_nAlive;
};
bool InitedScreen::s_bInitSucceeds = true;
int InitedScreen::s_nAlive = 0;

// A screen showing one picture that nothing else uses.
const char* const kPicture = "ui/common/loading.png";
// The sprite is what holds the texture, so the picture stays in use as long as this screen keeps
// its child.
engine::Layer* createPictureScreen() {
    TestScreen* screen = TestScreen::create();
    screen->addChild(engine::Sprite::create(kPicture));
    return screen;
}

class ScreenManagerTest : public ShellFixture {
  protected:
    // The base SetUp() has to come first: manager() returns null until it has run.
    void SetUp() override {
        ShellFixture::SetUp();
        manager()->registerLayerCreateFunc("ListeningScreen", &ListeningScreen::create);
        ListeningScreen::s_nHeard = 0;
    }
    // Hands the message straight to the dispatcher, so no connection to a server is needed.
    static void chat() {
        CHANNEL_Chat message;
        qorNetConnect::sharedNetConnect()->processProtocol(&message);
    }
};

}  // namespace

TEST_F(ScreenManagerTest, HideRelationHidesWhileOpenAndAPopShowsEvenWhenNotOpen) {
    engine::Layer* main = open("CQMainSceneLayer");
    engine::Layer* bag = open("xpBeiBao");
    EXPECT_FALSE(main->isVisible());
    EXPECT_TRUE(bag->isVisible());
    manager()->popLayerAtOnce("xpBeiBao", false);
    EXPECT_TRUE(main->isVisible());
    EXPECT_EQ(manager()->getLayer("xpBeiBao"), nullptr);

    // Hidden some other way: a pop of a screen that is not open still shows it.
    main->setVisible(false);
    manager()->popLayerAtOnce("xpBeiBao", false);
    EXPECT_TRUE(main->isVisible());
}

TEST_F(ScreenManagerTest, MutexMemberClosesTheOpenMemberBeforeItIsAdded) {
    engine::Layer* main = open("CQMainSceneLayer");
    engine::Layer* bag = open("xpBeiBao");
    // Opening the next group member closes this screen and could delete it. The extra reference
    // keeps the pointer valid for the isOnRoot() check.
    bag->retain();
    engine::Layer* system = open("xpSystem");
    EXPECT_FALSE(isOnRoot(bag));
    EXPECT_EQ(manager()->getLayer("xpBeiBao"), nullptr);
    EXPECT_TRUE(isOnRoot(system));
    // Closing by the mutex rule shows no related screen again.
    EXPECT_FALSE(main->isVisible());
    EXPECT_EQ(order(), (std::vector<std::string>{"CQMainSceneLayer", "xpSystem"}));
    // "xpSystem" is related to the main screen as well, so its own close brings back what the
    // mutex close left hidden.
    manager()->popLayerAtOnce("xpSystem", false);
    EXPECT_TRUE(main->isVisible());
    bag->release();
}

TEST_F(ScreenManagerTest, ReopeningAGroupMemberMakesANewInstance) {
    engine::Layer* first = open("xpBeiBao");
    // Besides keeping the pointer valid, this stops the second screen from being allocated at the
    // same address, which would make the comparison below meaningless.
    first->retain();
    engine::Layer* second = open("xpBeiBao");
    EXPECT_NE(first, second);
    EXPECT_FALSE(isOnRoot(first));
    EXPECT_EQ(manager()->getLayerInstanceCount("xpBeiBao"), 1u);
    EXPECT_EQ(order(), (std::vector<std::string>{"xpBeiBao"}));
    first->release();
}

// A second open of a single screen returns the one already there without calling its creator, as
// the unchanged creation count shows.
TEST_F(ScreenManagerTest, SingleScreenIsNeverOpenTwice) {
    engine::Layer* main = open("CQMainSceneLayer");
    EXPECT_EQ(TestScreen::s_nCreated, 1);
    EXPECT_EQ(open("CQMainSceneLayer"), main);
    EXPECT_EQ(TestScreen::s_nCreated, 1);
    EXPECT_EQ(order(), (std::vector<std::string>{"CQMainSceneLayer"}));
}

// A screen outside the mutex group and not marked single may be stacked. Its name then stands for
// the newest instance, and closing that one makes the name stand for the older one again.
TEST_F(ScreenManagerTest, PlainScreenOpenTwiceIsClosedNewestFirst) {
    engine::Layer* older = open("KGuildListLayer");
    engine::Layer* newer = open("KGuildListLayer");
    ASSERT_NE(older, newer);
    EXPECT_EQ(manager()->getLayer("KGuildListLayer"), newer);
    EXPECT_EQ(order(), (std::vector<std::string>{"KGuildListLayer", "KGuildListLayer"}));
    EXPECT_STREQ(manager()->getForegroundLayerName(), "KGuildListLayer");

    manager()->popLayerAtOnce("KGuildListLayer", false);
    EXPECT_EQ(manager()->getLayer("KGuildListLayer"), older);
    EXPECT_TRUE(isOnRoot(older));
    EXPECT_EQ(order(), (std::vector<std::string>{"KGuildListLayer"}));

    manager()->popLayerAtOnce("KGuildListLayer", false);
    EXPECT_EQ(manager()->getLayer("KGuildListLayer"), nullptr);
    EXPECT_EQ(manager()->getForegroundLayerName(), nullptr);
    // The creators autorelease their screens, so the pool may still hold a reference after the
    // close. The alive count is checked only once that is gone.
    engine::PoolManager::drainMainPool();
    EXPECT_EQ(TestScreen::s_nAlive, 0);
}

// Opening a second map replaces the first and also closes the world map or the copy entrance,
// whichever is open. The unrelated guild list stays, and the new map takes its place after it in
// the order.
TEST_F(ScreenManagerTest, NewMapSceneClosesTheOpenOneTheWorldMapAndTheCopyEntrance) {
    engine::Layer* map = open("SceneLoader");
    map->retain();
    open("KGuildListLayer");
    open("xpWorldMap");
    engine::Layer* secondMap = open("SceneLoader");
    EXPECT_NE(secondMap, map);
    EXPECT_FALSE(isOnRoot(map));
    EXPECT_EQ(manager()->getLayer("xpWorldMap"), nullptr);
    EXPECT_EQ(order(), (std::vector<std::string>{"KGuildListLayer", "SceneLoader"}));
    open("xpCopyEntrance");
    open("SceneLoader");
    EXPECT_EQ(manager()->getLayer("xpCopyEntrance"), nullptr);
    EXPECT_EQ(order(), (std::vector<std::string>{"KGuildListLayer", "SceneLoader"}));
    map->release();
}

// Unlike "xpBeiBao", the battle screen hides nothing when it opens: its relations wait for
// layerOperatorManuRelation(). Closing it shows all three screens again without a further call.
TEST_F(ScreenManagerTest, BattleHidesItsRelationsOnRequestAndItsCloseShowsThem) {
    engine::Layer* map = open("SceneLoader");
    engine::Layer* main = open("CQMainSceneLayer");
    engine::Layer* arena = open("KPvpArenaChallengeLayer");
    open("qorBattleUI");
    EXPECT_TRUE(map->isVisible());
    EXPECT_TRUE(main->isVisible());
    manager()->layerOperatorManuRelation("qorBattleUI");
    EXPECT_FALSE(map->isVisible());
    EXPECT_FALSE(main->isVisible());
    EXPECT_FALSE(arena->isVisible());
    manager()->popLayerAtOnce("qorBattleUI", false);
    EXPECT_TRUE(map->isVisible());
    EXPECT_TRUE(main->isVisible());
    EXPECT_TRUE(arena->isVisible());
}

// pushLayer() and popLayer() only queue their work; the next tick carries it out. "TestOpener"
// pushes "xpMail" while the queue is being applied, and that push still runs in the same tick,
// behind those already waiting.
TEST_F(ScreenManagerTest, QueueIsAppliedInOrderOnTheNextTickWithPushesMadeWhileApplying) {
    manager()->pushLayer("xpBeiBao", 0, false);
    manager()->pushLayer("KGuildListLayer", 5, false);
    manager()->pushLayer("TestOpener", 0, false);
    EXPECT_EQ(manager()->getLayer("xpBeiBao"), nullptr);
    frames(1);
    EXPECT_EQ(order(), (std::vector<std::string>{"xpBeiBao", "KGuildListLayer", "TestOpener", "xpMail"}));
    EXPECT_EQ(manager()->getLayer("KGuildListLayer")->getZOrder(), 5);
    EXPECT_EQ(manager()->getQueuedOperatorCount(), 0u);
    manager()->popLayer("xpBeiBao", false);
    EXPECT_NE(manager()->getLayer("xpBeiBao"), nullptr);
    frames(1);
    EXPECT_EQ(manager()->getLayer("xpBeiBao"), nullptr);
}

TEST_F(ScreenManagerTest, UnknownNamesAndFailedCreatorsLeaveNoTrace) {
    // The count of reported assertions is compared as well, because an unknown name is an accepted
    // input here and must not raise one.
    int reports = static_cast<int>(engine::assertCount());
    open("NoSuchScreen");
    open("TestBroken");
    manager()->popLayerAtOnce("NoSuchScreen", false);
    manager()->setLayerVisable("NoSuchScreen", false);
    EXPECT_TRUE(order().empty());
    EXPECT_EQ(static_cast<int>(engine::assertCount()), reports);
}

TEST_F(ScreenManagerTest, AScreenWhoseCreatorRefusesLeavesTheOpenScreensAsTheyWere) {
    // The line-up name hides the main screen and is in the group "xp".
    qorLayerInfoNode* lineUp = manager()->getLayerInfo("qorBattlePrewarLayer");
    // Replaces the test screen by the real line-up screen, whose creator returns no screen in this
    // setting.
    lineUp->setCreateLayerFunc(&qorCreateLayer<qorBattlePrewarLayer>);
    engine::Layer* main = open("CQMainSceneLayer");
    // As a member of the group it would be closed if the mutex rule ran before the new screen was
    // known to exist. The creator must have succeeded before any open screen is hidden or closed,
    // both for a direct open and for a queued one.
    engine::Layer* routine = open("KRoutineLayer");  // a member that hides nothing
    ASSERT_TRUE(main->isVisible());
    const std::vector<std::string> before = order();
    open("qorBattlePrewarLayer");
    manager()->pushLayer("qorBattlePrewarLayer", 0, false);
    frames(1);
    EXPECT_EQ(order(), before);
    EXPECT_EQ(manager()->getLayer("qorBattlePrewarLayer"), nullptr);
    EXPECT_TRUE(main->isVisible());
    EXPECT_TRUE(isOnRoot(routine));
    EXPECT_TRUE(routine->isVisible());
}

TEST_F(ScreenManagerTest, RegistryChecks) {
    // The second creator returns null, so the screen opened on the next line proves that the
    // refused registration did not replace the first.
    EXPECT_FALSE(manager()->registerLayerCreateFunc("xpBeiBao", &shelltest::createBroken));
    EXPECT_NE(open("xpBeiBao"), nullptr);  // the first creator stays
    EXPECT_FALSE(manager()->setLayerRelation("NoSuchScreen", "xpBeiBao", 1));
    // Setting a relation that exists already succeeds without adding a second entry, so the count
    // stays at 1.
    EXPECT_TRUE(manager()->setLayerRelation("xpBeiBao", "CQMainSceneLayer", 1));
    EXPECT_EQ(manager()->getLayerInfo("xpBeiBao")->getRelationNodeArr()->count(), 1u);
    // A member excludes itself too, which is why reopening it makes a new instance. Once
    // popMutex() has taken it out of the group, the exclusion ends.
    EXPECT_TRUE(manager()->isMutex("xpBeiBao", "xpBeiBao"));
    EXPECT_TRUE(manager()->isMutex("xpBeiBao", "xpSystem"));
    EXPECT_FALSE(manager()->isMutex("xpBeiBao", "KGuildListLayer"));
    manager()->popMutex("xp", "xpBeiBao");
    EXPECT_FALSE(manager()->isMutex("xpBeiBao", "xpSystem"));
}

// The first tick clears the root layer, sound, guide, plot flag and level-up effect and only
// queues the screen changes. The second applies the queue and leaves the login screen alone on the
// root.
TEST_F(ScreenManagerTest, ReturnToTheLoginScreenTakesTwoTicks) {
    open("CQMainSceneLayer");
    open("xpBeiBao");
    guidetest::loadFixtureTables();
    xpGuideManagement::sharedXpGuideManagement()->guideBegin(1);
    xpGuideManagement::sharedXpGuideManagement()->addGuideByGuideId(12);
    ASSERT_TRUE(xpGuideManagement::sharedXpGuideManagement()->isGuideing());
    qorPlotManager::setIsPlotShowing(true);
    xpRolePropertyChangeEffectManagement* effects =
        xpRolePropertyChangeEffectManagement::sharedxpRolePropertyChangeEffectManagement();
    effects->initRoleLevelUpEffext();
    engine::Node* effectNode = effects->getEffectNode();
    // Kept alive so that the new effect node cannot get the same address, which would hide the
    // replacement checked below.
    effectNode->retain();
    manager()->pushLayer("KRankLayer", 0, false);  // queued before the flag takes effect
    manager()->setIsGotoFirstLayer(true);
    // Emptied right before the tick, so the calls found afterwards were made by the return itself.
    engine::AudioEngine::getInstance()->clearCallLog();

    frames(1);
    EXPECT_FALSE(manager()->getIsGotoFirstLayer());
    // The sound stops with the screens: every effect, and the music with its data.
    const std::vector<std::string>& audio = engine::AudioEngine::getInstance()->callLog();
    EXPECT_NE(std::find(audio.begin(), audio.end(), "stopAllEffects()"), audio.end());
    EXPECT_NE(std::find(audio.begin(), audio.end(), "stopBackgroundMusic(true)"), audio.end());
    EXPECT_EQ(TestScreen::s_nAlive, 2);  // off the root layer, still known until the pops run
    EXPECT_FALSE(isOnRoot(manager()->getLayer("CQMainSceneLayer")));
    EXPECT_FALSE(xpGuideManagement::sharedXpGuideManagement()->isGuideing());
    EXPECT_EQ(xpGuideManagement::sharedXpGuideManagement()->getCurGuideListCount(), 0);  // dropped too
    EXPECT_NE(effects->getEffectNode(), effectNode);  // the level-up effect starts afresh
    effectNode->release();
    EXPECT_FALSE(qorPlotManager::getIsPlotShowing());
    EXPECT_EQ(CQDataGlobal::sharedData()->getDnsState(), 2);
    EXPECT_EQ(CQDataGlobal::sharedData()->getCurrLoginPath(), 1);
    // The earlier push, a pop per registered name, then the login screen.
    EXPECT_EQ(manager()->getQueuedOperatorCount(), 1u + manager()->getRegisteredNames().size() + 1u);

    int createdBefore = TestScreen::s_nCreated;
    frames(1);
    // Two creations: the queued "KRankLayer", closed again by its own pop in the same tick, and
    // then the login screen.
    EXPECT_EQ(TestScreen::s_nCreated, createdBefore + 2);  // "KRankLayer" opened and closed again
    EXPECT_EQ(order(), (std::vector<std::string>{"CQLoginLayer"}));
    EXPECT_EQ(TestScreen::s_nAlive, 1);
    EXPECT_TRUE(isOnRoot(manager()->getLayer("CQLoginLayer")));
}

// At 1/60 s a frame, 6 frames give 0.1 s, where the scale overshoots to 1.1; 18 give 0.3 s, where
// it has settled at 1; 24 give 0.4 s, where the screen is fully opaque. Cascading is needed so
// that the children fade along with the layer.
TEST_F(ScreenManagerTest, FadeInScalesUpOnTheEngineClock) {
    manager()->pushLayerAtOnce("xpBeiBao", 0, true);
    engine::Layer* bag = manager()->getLayer("xpBeiBao");
    EXPECT_FLOAT_EQ(bag->getScale(), 0.0f);
    EXPECT_TRUE(dynamic_cast<engine::Tintable*>(bag)->isCascadeOpacityEnabled());
    frames(6);  // 0.1 s
    EXPECT_NEAR(bag->getScale(), 1.1f, 1e-4);
    frames(12);  // 0.3 s
    EXPECT_FLOAT_EQ(bag->getScale(), 1.0f);
    frames(6);  // 0.4 s
    EXPECT_EQ(dynamic_cast<engine::Tintable*>(bag)->getOpacity(), 255);
}

// To the manager the screen is closed at once, while its layer plays the animation on the root at
// z-order 30000. After 11 frames, 0.183 s, it is still there; after 13, 0.217 s, it is deleted.
// The pointer is not retained, so it must not be used after that.
TEST_F(ScreenManagerTest, FadeOutHidesTheNameAtOnceAndRemovesTheLayerAfterItsAnimation) {
    engine::Layer* bag = open("xpBeiBao");
    manager()->popLayerAtOnce("xpBeiBao", true);
    EXPECT_EQ(manager()->getLayer("xpBeiBao"), nullptr);
    EXPECT_TRUE(order().empty());
    ASSERT_TRUE(isOnRoot(bag));
    EXPECT_EQ(bag->getZOrder(), 30000);
    frames(11);
    EXPECT_TRUE(isOnRoot(bag));
    frames(2);
    EXPECT_EQ(TestScreen::s_nAlive, 0);
}

TEST_F(ScreenManagerTest, ClosedScreensHearNoMessages) {
    open("ListeningScreen");
    chat();
    EXPECT_EQ(ListeningScreen::s_nHeard, 1);

    // Closing with fade: the screen still shows for 0.2 s but hears nothing.
    manager()->popLayerAtOnce("ListeningScreen", true);
    chat();
    EXPECT_EQ(ListeningScreen::s_nHeard, 1);

    // Clearing every screen: nothing is heard between the clear and the queued pops.
    open("ListeningScreen");
    // Takes the screens away now but leaves their pops to the next tick, so a message can arrive
    // between the two. The count has to stay the same on both sides of that tick.
    manager()->popAllLayer();
    chat();
    frames(1);
    chat();
    EXPECT_EQ(ListeningScreen::s_nHeard, 1);
}

namespace {

// A node of a screen that listens to notices; it counts what it hears.
class AnswerNode : public engine::Node {
  public:
    void onAnswer(int code) { s_vHeard.push_back(code); }
    // Static, so that what was heard can still be read after the node itself is gone.
    static std::vector<int> s_vHeard;
};
std::vector<int> AnswerNode::s_vHeard;

}  // namespace

TEST_F(ScreenManagerTest, ClosedScreensHearNoNoticesQueuedOrShown) {
    AnswerNode::s_vHeard.clear();
    NotifyManager* notices = NotifyManager::shareNotifyManager();
    notices->clearAllNotifyMsg();
    SEL_NotifyMsg answer = notifymsg_selector(&AnswerNode::onAnswer);
    // Both ways of closing are tried, since a fading screen stays on the root for a while after
    // its name is gone. The listeners are the screen itself and a child of it, so closing must
    // silence the whole tree below the screen.
    for (bool fade : {false, true}) {
        engine::Layer* bag = open("xpBeiBao");
        AnswerNode* node = new AnswerNode();
        node->autorelease();
        bag->addChild(node);
        // One box already on screen, one box and one floating text still queued.
        notices->SendNotifyMsg("shown", kNotifyShowBoxOk, node, answer);
        frames(1);
        notices->SendNotifyMsg("queued", kNotifyShowBoxOkCancel, bag, answer);
        notices->SendNotifyMsg("text", kNotifyShowString, node, answer);
        manager()->popLayerAtOnce("xpBeiBao", fade);
        frames(2, 0.25f);  // a fade-out ends and the screen is gone
        ErrShowLayer* errors = notices->getErrShowLayer();
        ASSERT_NE(errors, nullptr);
        // The boxes stay although their listener is gone, and have to be answered one by one. The
        // first call answers the box already shown, the frame after it brings up the queued one,
        // and the second call answers that.
        errors->onMsgBoxDoneCallback(uiMessageBox::kButtonOk);
        frames(1);
        errors->onMsgBoxDoneCallback(uiMessageBox::kButtonOk);
        frames(6, 0.5f);  // the floating text runs its course
        EXPECT_TRUE(AnswerNode::s_vHeard.empty()) << "fade " << fade;
        EXPECT_EQ(notices->getNotifyMsgCount(), 0u);
    }
}

TEST_F(ScreenManagerTest, AListenerCancelledWhileQueuedHearsNothing) {
    AnswerNode::s_vHeard.clear();
    NotifyManager* notices = NotifyManager::shareNotifyManager();
    notices->clearAllNotifyMsg();
    AnswerNode* gone = new AnswerNode();
    AnswerNode* kept = new AnswerNode();
    SEL_NotifyMsg answer = notifymsg_selector(&AnswerNode::onAnswer);
    notices->SendNotifyMsg("first", kNotifyShowBoxOk, kept, answer);
    notices->SendNotifyMsg("second", kNotifyShowBoxOk, gone, answer);
    // The way an object about to go away cancels itself (the connection does so).
    notices->cancleCurrentMessageBoxListener(gone);
    // The node was made with new and never autoreleased, so this deletes it while its box is still
    // queued. The cancel before it is what keeps the later answer from reaching a deleted object.
    gone->release();
    ErrShowLayer* errors = notices->getErrShowLayer();
    ASSERT_NE(errors, nullptr);
    frames(1);
    errors->onMsgBoxDoneCallback(uiMessageBox::kButtonOk);
    frames(1);
    errors->onMsgBoxDoneCallback(uiMessageBox::kButtonOk);
    // Exactly one answer: the box of the remaining listener is not affected by cancelling the
    // other, and the second box closes without calling anybody.
    EXPECT_EQ(AnswerNode::s_vHeard, std::vector<int>{kNotifyAnswerOk});
    kept->release();
}

TEST_F(ScreenManagerTest, ScreenCreatorsInitialiseAndAutoreleaseOrDelete) {
    engine::PoolManager::drainMainPool();
    InitedScreen::s_bInitSucceeds = true;
    InitedScreen* made = qorNewInitedLayer<InitedScreen>();
    ASSERT_NE(made, nullptr);
    // The one reference belongs to the pool. A caller that wants to keep the screen has to retain
    // it, or add it to a parent, before the next drain.
    EXPECT_EQ(made->retainCount(), 1u);
    engine::PoolManager::drainMainPool();  // autoreleased: nobody kept it
    EXPECT_EQ(InitedScreen::s_nAlive, 0);

    InitedScreen::s_bInitSucceeds = false;
    EXPECT_EQ(qorNewInitedLayer<InitedScreen>(), nullptr);
    EXPECT_EQ(InitedScreen::s_nAlive, 0);  // deleted at once

    // A screen built by its constructor alone.
    InitedScreen* built = qorNewBuiltLayer<InitedScreen>();
    // The flag is still false here, so getting a screen shows that this creator does not depend on
    // init().
    ASSERT_NE(built, nullptr);
    engine::PoolManager::drainMainPool();
    EXPECT_EQ(InitedScreen::s_nAlive, 0);
    // The flag is static and would otherwise stay false for whatever uses this class next.
    InitedScreen::s_bInitSucceeds = true;
}

TEST_F(ScreenManagerTest, ClosingDropsTheTexturesOnlyTheClosedScreenUsed) {
    manager()->registerLayerCreateFunc("PictureScreen", &createPictureScreen);
    engine::Textures& textures = engine::Textures::getInstance();
    for (bool fade : {false, true}) {
        open("PictureScreen");
        // Drops the pool's references, so that from here on the open screen alone keeps the
        // picture in use.
        engine::PoolManager::drainMainPool();
        ASSERT_NE(textures.textureForKey(kPicture), nullptr);
        manager()->popLayerAtOnce("PictureScreen", fade);
        if (fade) {
            EXPECT_NE(textures.textureForKey(kPicture), nullptr);  // shown until the fade ends
            // 14 frames are 0.233 s, just past the 0.2 s of the fade. The texture goes with the
            // layer, not with the name, or the picture would vanish while still on screen.
            frames(14);
        }
        EXPECT_EQ(textures.textureForKey(kPicture), nullptr) << fade;
    }
}
