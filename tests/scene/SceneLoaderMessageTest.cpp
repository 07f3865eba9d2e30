// The map scene's handler: what it consumes, what it passes on and how it
// reads the server's lists, with the scene entered from the loopback peers.
#include <gtest/gtest.h>

#include <string>

#include "BATTLE.h"
#include "OPERATION.h"
#include "PLAYER.h"
#include "TASK.h"
#include "engine/base/Array.h"
#include "gameunit/Task.h"
#include "peer/game/GameTestRecords.h"
#include "qor/base/qorErrProtocol.h"
#include "scene/SceneLoaderFixture.h"
#include "ui/task/qorAppTaskItem.h"
#include "ui/task/qorAppTaskLayer.h"
#include "ui/task/qorNpcTaskDialog.h"

namespace scenetest {
namespace {

using TOVRA::Npc;
using TOVRA::SceneLoader;

// Copies the first keep bytes into a new array. The loop indexes the source without a check of its
// own, so keep must not exceed the length of bytes.
DynArray<signed char> truncated(const DynArray<signed char>& bytes, int keep) {
    DynArray<signed char> cut(keep);
    for (int i = 0; i < keep; ++i) cut[i] = bytes[i];
    return cut;
}

// Builds a server-style array from a braced list. Callers name T outright, so the literals convert
// inside the braces: with signed char, a constant that does not fit is refused by the compiler
// instead of being cut.
template <typename T>
DynArray<T> arrayOf(std::initializer_list<T> values) {
    DynArray<T> out(static_cast<int>(values.size()));
    int i = 0;
    for (T value : values) out[i++] = value;
    return out;
}

// Enters a map, then listens behind the scene on three main types. What a witness counts is what
// the scene let through; a count that stays at zero after a delivery means the scene consumed the
// message.
class SceneLoaderMessageTest : public SceneLoaderFixture {
  protected:
    void SetUp() override {
        SceneLoaderFixture::SetUp();
        m_pScene = enter();
        ASSERT_NE(m_pScene, nullptr);
        // The witnesses are attached only after enter(), because handlers of equal priority are
        // called in the order they registered. Attached earlier, they would see messages before
        // the scene and count consumed ones too.
        m_pWitness = klibtest::PassedOn::attach(20);
        m_pPlayers = klibtest::PassedOn::attach(21);
        m_pErrors = klibtest::PassedOn::attach(-127);
    }
    void TearDown() override {
        m_pWitness->detach();
        m_pPlayers->detach();
        m_pErrors->detach();
        SceneLoaderFixture::TearDown();
    }
    // Each list carries the same single door, so a refresh always has a door record to read beside
    // its NPCs. The map type decides the menu: the default 0 is expected to give menu type 3, and
    // 2 to give 1.
    static void fill(OPERATION_RefreshNpc& message, std::initializer_list<DynArray<signed char>> npcs,
                     int mapType = 0) {
        message.setNpcBytes(arrayOf<DynArray<signed char>>(npcs));
        message.setDoorBytes(arrayOf<DynArray<signed char>>({doorBytes(41, 8, 4)}));
        message.setMapType(static_cast<signed char>(mapType));
    }
    static NpcRecord npc(int id) {
        NpcRecord record;
        record.id = id;
        return record;
    }
    // NPC 1 on the map, and the server's push that its task marker is now 2.
    bool pushMarkerOfNpcOne() {
        // The NPC list is delivered directly and has taken effect by the next line. The marker
        // change goes through the loopback server instead, so callers must run frames before they
        // look for its effect.
        OPERATION_RefreshNpc list;
        fill(list, {npc(1).bytes()});
        deliver(list);
        TASK_TaskStateChanged changed;
        changed.setNpcids(arrayOf<int>({1}));
        changed.setNpcstate(arrayOf<signed char>({2}));
        return m_tServer.push(0, peer::GameTestReply::of(changed));
    }
    SceneLoader* m_pScene = nullptr;
    klibtest::PassedOn* m_pWitness = nullptr;
    klibtest::PassedOn* m_pPlayers = nullptr;
    klibtest::PassedOn* m_pErrors = nullptr;
};

// Sends three refreshes: the first is consumed, the second falls in the same frame and must go on
// to the next handler unread, and the third comes after two frames and replaces the first list.
TEST_F(SceneLoaderMessageTest, ARefreshReadsEveryWholeRecordAndASecondInTheSameFrameIsLeft) {
    // 300 records: a count taken as a byte would read 44 of them.
    DynArray<DynArray<signed char>> many(300);
    // Ids run from 1000 to 1299 without a repeat, so the count of 300 cannot be lowered by records
    // sharing an id.
    for (int i = 0; i < 300; ++i) many[i] = npc(1000 + i).bytes();
    OPERATION_RefreshNpc first;
    fill(first, {});
    first.setNpcBytes(many);
    deliver(first);
    EXPECT_EQ(m_pWitness->count(20, 64), 0);
    EXPECT_EQ(m_pScene->getNpcArr()->count(), 300u);
    EXPECT_EQ(m_pScene->getDoorArr()->count(), 1u);
    EXPECT_EQ(m_pScene->getMainMenuType(), 3);

    OPERATION_RefreshNpc second;
    fill(second, {npc(1).bytes()});
    deliver(second);
    EXPECT_EQ(m_pWitness->count(20, 64), 1);
    EXPECT_EQ(m_pScene->getNpcArr()->count(), 300u);

    frames(2);
    OPERATION_RefreshNpc third;
    // The middle record keeps only 9 bytes. It must be dropped alone: the record after it is still
    // read, which leaves NPCs 1 and 3 and a count of 2.
    fill(third, {npc(1).bytes(), truncated(npc(2).bytes(), 9), npc(3).bytes()}, 2);
    deliver(third);
    EXPECT_EQ(m_pWitness->count(20, 64), 1);
    ASSERT_EQ(m_pScene->getNpcArr()->count(), 2u);
    EXPECT_NE(m_pScene->getNpc(1), nullptr);
    EXPECT_EQ(m_pScene->getNpc(2), nullptr);
    EXPECT_NE(m_pScene->getNpc(3), nullptr);
    EXPECT_EQ(m_pScene->getMainMenuType(), 1);
    EXPECT_EQ(qorSharedData::sharedData()->m_nCopyType, 2);
}

TEST_F(SceneLoaderMessageTest, MessagesConsumedOrPassedOn) {
    OPERATION_RefreshNpc list;
    fill(list, {npc(1).bytes(), npc(2).bytes()});
    deliver(list);
    Npc* enemy = m_pScene->getNpc(2);
    ASSERT_NE(enemy, nullptr);
    // Bit 0 of the flags together with camp 1 makes NPC 2 an enemy. NPC 1 keeps the values of its
    // record and stays a friend, so the two removals below take different paths.
    enemy->m_nFlags |= 1;
    enemy->m_cCamp = 1;

    OPERATION_RemoveNpc removeFriend;
    removeFriend.setNpcId(1);
    deliver(removeFriend);
    EXPECT_EQ(m_pScene->getNpc(1), nullptr) << "a friend goes at once";
    OPERATION_RemoveNpc removeEnemy;
    removeEnemy.setNpcId(2);
    deliver(removeEnemy);
    EXPECT_EQ(m_pScene->getNpc(2), enemy) << "an enemy only leaves its group";
    // Both removals were consumed, also the one that left its NPC in the array.
    EXPECT_EQ(m_pWitness->count(20, 62), 0);

    // The failed battle request unblocks a scene waiting for its battle and still reaches the
    // notices; a scene loading its next map goes on loading.
    qorErrProtocol failed;
    failed.setMainType(qorErrProtocol::kMainType);
    failed.setSubType(qorErrProtocol::kSubOverTime);
    failed.setErrMainType(24);
    failed.setErrSubType(1);
    // Pairs of state before and after the failure. State 4 is the only one that changes, to 3; the
    // others must come out as they went in.
    const struct {
        int before;
        int after;
    } states[] = {{4, 3}, {0, 0}, {1, 1}, {2, 2}, {3, 3}};
    // The running total starts from whatever the error witness has seen so far, and each round
    // must add exactly one to it.
    size_t seen = m_pErrors->m_vSeen.size();
    for (const auto& state : states) {
        SCOPED_TRACE(state.before);
        m_pScene->setGameState(state.before);
        // Set anew in each round, since handling the failure clears it. Otherwise the later rounds
        // would only find the null left by the first.
        qorSharedData::sharedData()->setBattleMaster(enemy);
        deliver(failed);
        EXPECT_EQ(m_pScene->getGameState(), state.after);
        EXPECT_EQ(qorSharedData::sharedData()->getBattleMaster(), nullptr);
        EXPECT_EQ(m_pErrors->m_vSeen.size(), ++seen);
    }
    // The checks below need a scene in play, whatever row the table above ends with.
    m_pScene->setGameState(3);

    // A player record too short for its id is dropped, and consumed.
    PLAYER_NetPlayerPositionDetail shortRecord;
    shortRecord.setPlayerInfo(arrayOf<signed char>({0, 0, 1}));
    deliver(shortRecord);
    EXPECT_EQ(m_pScene->getNetPlayerArr()->count(), 0u);
    EXPECT_EQ(m_pPlayers->count(21, 41), 0);

    // In a copy the operation and player messages pass through untouched.
    m_pScene->setCopyType(2);
    // NPC 2 is still in the array, since removing an enemy left it there. Were the hide message
    // acted on, it would turn invisible.
    OPERATION_HideNpc hide;
    hide.setNpcId(2);
    deliver(hide);
    EXPECT_TRUE(enemy->isVisible());
    // The same short record was consumed outside a copy, with the witness at 0. Now it goes by,
    // and the count becomes 1.
    deliver(shortRecord);
    EXPECT_EQ(m_pWitness->count(20, 60), 1);
    EXPECT_EQ(m_pPlayers->count(21, 41), 1);
}

TEST_F(SceneLoaderMessageTest, TaskMarkersGoOnlyAsFarAsTheStates) {
    OPERATION_RefreshNpc list;
    fill(list, {npc(1).bytes(), npc(2).bytes(), npc(3).bytes()});
    deliver(list);
    TASK_TaskStateChanged changed;
    changed.setRefreshAll(1);
    // Four ids come with two states. NPC 1 gets 4 and NPC 2 gets 5; NPC 3 has no state to read,
    // and 99 is on no map list, so neither may lead to a read past the end of the states.
    changed.setNpcids(arrayOf<int>({1, 2, 3, 99}));
    changed.setNpcstate(arrayOf<signed char>({4, 5}));
    deliver(changed);
    EXPECT_EQ(m_pScene->getNpc(1)->getTaskState(), 4);
    EXPECT_EQ(m_pScene->getNpc(2)->getTaskState(), 5);
    // The state is a signed char, where 255 is stored as -1. Without the cast the comparison would
    // be -1 against 255 and fail.
    EXPECT_EQ(m_pScene->getNpc(3)->getTaskState(), static_cast<signed char>(255));
}

TEST_F(SceneLoaderMessageTest, PushesTheScreensOverTheMapActOnTooGetPastIt) {
    // The witnesses stand where a task list and a battle screen opened over
    // the map register: after the scene, at the same priority.
    klibtest::PassedOn* tasks = klibtest::PassedOn::attach(19);
    klibtest::PassedOn* battles = klibtest::PassedOn::attach(24);
    ASSERT_TRUE(pushMarkerOfNpcOne());
    BATTLE_Result result;
    result.setResult("won");
    ASSERT_TRUE(m_tServer.push(0, peer::GameTestReply::of(result)));
    // Both counts are awaited together, as the two pushes need not be handled in the same frame.
    ASSERT_TRUE(framesUntil([&] { return tasks->count(19, 9) == 1 && battles->count(24, 2) == 1; }));
    EXPECT_EQ(m_pScene->getNpc(1)->getTaskState(), 2);  // the map acted on it as well
    tasks->detach();
    battles->detach();
}

// Stands after the task list: whether a task marker push came past it, and whether the list's
// held entry was to be written again by then.
class AfterTheTaskList : public engine::Object {
  public:
    explicit AfterTheTaskList(qorAppTaskItem* item) : m_pItem(item) {}
    // Reads the entry at the moment of dispatch. A check after the frame could come too late, with
    // the text already written again. Returning false leaves the message to the handlers behind
    // this one.
    bool onMessage(AbstractData* message) {
        if (message->getSubType() == 9) {
            ++m_nSeen;
            m_bStale = !m_pItem->isTextBuilt();
        }
        return false;
    }
    // Not owned: the entry belongs to the task list, which must stay open while this handler is
    // registered.
    qorAppTaskItem* m_pItem;
    int m_nSeen = 0;
    bool m_bStale = false;
};

TEST_F(SceneLoaderMessageTest, TheTaskListOpenedOverTheMapRebuildsOnATaskMarkerPush) {
    TOVRA::Task* held = TOVRA::Task::create();
    held->m_nTaskId = 31;
    held->m_nStyle = 1;
    held->m_cState = 1;
    held->m_strName = u8"\u8fdb\u5c71";
    TOVRA::Role::shareRole()->TaskArr->addObject(held);
    // Ties the layer's name to the real task list, so that the push by name below creates a
    // qorAppTaskLayer and the cast succeeds.
    manager()->getLayerInfo("qorAppTaskLayer")->setCreateLayerFunc(&qorCreateLayer<qorAppTaskLayer>);
    manager()->pushLayerAtOnce("qorAppTaskLayer", 0, false);
    auto* screen = dynamic_cast<qorAppTaskLayer*>(manager()->getLayer("qorAppTaskLayer"));
    ASSERT_NE(screen, nullptr);
    qorAppTaskItem* item = qorAppTaskLayer::findItem(screen->getHeldList(), 31);
    ASSERT_NE(item, nullptr);
    // The text must be built before the push. An entry not yet written would look stale without
    // the list having done anything.
    ASSERT_TRUE(framesUntil([&] { return item->isTextBuilt(); }));
    AfterTheTaskList after(item);
    qorNetConnect::sharedNetConnect()->registerHandleSegment(
        handlesegment_selector(&AfterTheTaskList::onMessage), &after, 19, 0);
    // The outcome is kept and asserted only after unregistering. A failed ASSERT returns from the
    // test at once, and the connection would be left with a pointer to a handler on the stack that
    // no longer exists.
    const bool came = pushMarkerOfNpcOne() && framesUntil([&] { return after.m_nSeen == 1; });
    qorNetConnect::sharedNetConnect()->unRegisterHandleSegment(&after);
    ASSERT_TRUE(came);
    EXPECT_TRUE(after.m_bStale);                                    // the list took it
    EXPECT_EQ(m_pScene->getNpc(1)->getTaskState(), 2);              // and so did the map beneath it
    EXPECT_TRUE(framesUntil([&] { return item->isTextBuilt(); }));  // written again
    // The role is shared between tests, so the list is closed and the held task taken out again.
    manager()->popLayerAtOnce("qorAppTaskLayer", false);
    TOVRA::Role::shareRole()->TaskArr->removeAllObjects();
}

TEST_F(SceneLoaderMessageTest, OnlyAPlainSoundNameBecomesTheMusic) {
    // Both files exist, so a refused name is refused for its form. Without that check "../x.mp3"
    // would lead from the sound folder to a file that is really there.
    m_tPackage.write("sound/map7.mp3", "");
    m_tPackage.write("x.mp3", "");
    const std::string before = m_pScene->getBackGroundMusicPath();
    const char* refused[] = {"../x.mp3", "a/b.mp3", "a\\b.mp3", "..", ".", "", "bad\nname.mp3",
                             "a-name-far-longer-than-sixty-four-bytes-for-any-music-file-xx.mp3"};
    for (const char* name : refused) {
        // Cleared in each round, so that true afterwards comes from this message. A refused name
        // still ends the wait for the map's sound, with the earlier path kept.
        m_pScene->setIsMapSoundReady(false);
        OPERATION_SendMapSoundDetail sound;
        sound.setSoundName(name);
        deliver(sound);
        EXPECT_EQ(m_pScene->getBackGroundMusicPath(), before) << name;
        EXPECT_TRUE(m_pScene->getIsMapSoundReady()) << name;
    }
    OPERATION_SendMapSoundDetail good;
    good.setSoundName("map7.mp3");
    deliver(good);
    EXPECT_NE(m_pScene->getBackGroundMusicPath().find("sound/map7.mp3"), std::string::npos);
    // Eight refused names and one good one: all nine messages went on to the next handler, whether
    // or not the name was used.
    EXPECT_EQ(m_pWitness->count(20, 105), static_cast<int>(std::size(refused)) + 1);
}

TEST_F(SceneLoaderMessageTest, ATouchResultOpensOneDialog) {
    OPERATION_RefreshNpc list;
    fill(list, {npc(77).bytes()});
    deliver(list);
    OPERATION_TouchNpcResult result;
    result.setMapNpcId(77);
    result.setTexts(arrayOf<std::string>({"Hello"}));
    deliver(result);
    ASSERT_TRUE(qorNpcTaskDialog::getIsShowing());
    // The second result arrives while the dialog is showing. It opens nothing, yet it is passed on
    // like the first, so the witness counts 2 beside one dialog.
    deliver(result);
    int dialogs = 0;
    for (engine::Node* child : m_pScene->getChildren()) dialogs += dynamic_cast<qorNpcTaskDialog*>(child) ? 1 : 0;
    EXPECT_EQ(dialogs, 1);
    EXPECT_EQ(m_pWitness->count(20, 67), 2);
}

TEST_F(SceneLoaderMessageTest, TheServersMapChangeOpensOneSceneForAnotherMapAndNoneForThisOne) {
    OPERATION_SendGotoMap same;
    same.setMapID(kMapA);
    same.setX(320);
    same.setY(256);
    ASSERT_TRUE(m_tServer.push(0, peer::GameTestReply::of(same)));
    ASSERT_TRUE(framesUntil([&] { return TOVRA::Role::shareRole()->getPixelX() == 320; }));
    // A scene change set off by the message would show within these extra frames. The role's new
    // position alone does not rule one out.
    frames(3);
    EXPECT_EQ(scene(), m_pScene);
    EXPECT_EQ(TOVRA::Role::shareRole()->getPixelY(), 256);

    OPERATION_SendGotoMap other;
    other.setMapID(kMapB);
    other.setX(128);
    other.setY(128);
    ASSERT_TRUE(m_tServer.push(0, peer::GameTestReply::of(other)));
    // There may be a moment without a scene, so null is not taken for the new one. The old pointer
    // serves only as an address to compare with.
    ASSERT_TRUE(framesUntil([&] { return scene() != nullptr && scene() != m_pScene; }));
    ASSERT_TRUE(untilState(3));
    EXPECT_EQ(TOVRA::Role::shareRole()->getMapId(), kMapB);
    // Covers both map changes: neither reached the handler behind the scene.
    EXPECT_EQ(m_pWitness->count(20, 40), 0);
}

}  // namespace
}  // namespace scenetest
