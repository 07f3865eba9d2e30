// The world boss event against the loopback game and resource servers: the
// holders of the shared data, the entry relay from the heads-up button, the
// panel on the boss map with the boss, its bar, the damage numbers and the
// ranking, the freeze, the end panel and its leave button, and pictures.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "BOSS.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/String.h"
#include "engine/label/AtlasLabel.h"
#include "engine/label/TtfLabel.h"
#include "engine/menu/MenuItem.h"
#include "engine/render/Renderer.h"
#include "engine/shader/ShaderProgram.h"
#include "net/socket/qorNetHandleNode.h"
#include "qor/sptMap/AnimatePlayer.h"
#include "qor/base/ErrShowLayer.h"
#include "qor/base/qorErrProtocol.h"
#include "scene/SceneLoaderFixture.h"
#include "ui/base/uiCircleLoading.h"
#include "ui/battle/qorBattleUI.h"
#include "ui/copy/KWorldBossCheckLayer.h"
#include "ui/copy/KWorldBossData.h"
#include "ui/copy/KWorldBossPanel.h"
#include "ui/klib/DownloadImage.h"
#include "ui/klib/KUiSmallWidgets.h"

namespace {

using TOVRA::SceneLoader;

// The served picture's file name and the status message both use this id. If they differed, the
// boss picture would never arrive.
const int kBossIcon = 9301;

// The array gets its full length first and is then filled by index, so an empty vector gives an
// array of length 0. The ranking cases with a count of 0 rely on that.
DynArray<int> ints(const std::vector<int>& values) {
    DynArray<int> out(static_cast<int>(values.size()));
    for (size_t i = 0; i < values.size(); ++i) out[static_cast<int>(i)] = values[i];
    return out;
}

// Names count from 1 while the list counts from 0: names(3) gives P1, P2, P3.
DynArray<std::string> names(int count) {
    DynArray<std::string> out(count);
    for (int i = 0; i < count; ++i) out[i] = "P" + std::to_string(i + 1);
    return out;
}

// In these tests state 1 is a boss still being fought and state 0 is the end of the event, which
// makes the end panel due. maxHp may be 0, which the panel has to survive without a fill to
// compute.
void bossStatus(BOSS_NotifyStatus& status, int state, int hp, int maxHp) {
    status.setState(static_cast<signed char>(state));
    status.setBossName(u8"炎魔");
    status.setBossLevel(45);
    status.setBossHP(hp);
    status.setBossMaxHP(maxHp);
    status.setIconId(kBossIcon);
}

// The three lists are sized separately so that a test can send them with unequal lengths. Attacks
// are hundredths of a percent: the first entry, 1234, shows as 12.34%, the second, 5, as 0.05%,
// and from the third on they fall from 298 by one per place.
void ranking(BOSS_UpdateRanking& message, int nameCount, int idCount, int attackCount) {
    message.setPlayerName(names(nameCount));
    std::vector<int> ids, attacks;
    for (int i = 0; i < idCount; ++i) ids.push_back(100 + i);
    for (int i = 0; i < attackCount; ++i) attacks.push_back(i == 0 ? 1234 : i == 1 ? 5 : 300 - i);
    message.setPlayerId(ints(ids));
    message.setPlayerAttack(ints(attacks));
}

// State 0 freezes the role for the given seconds and state 1 leaves it free. A place of 0 means
// unranked, and the panel then adds no own row under the ranking.
void playerStatus(BOSS_NotifyPlayerStatus& status, int state, int freeze, int place, int attack) {
    status.setState(static_cast<signed char>(state));
    status.setFreezeTime(freeze);
    status.setRanking(place);
    status.setAttack(attack);
}

// Looks at direct children and keeps their order, which the row checks rely on. A null node gives
// an empty list, so a panel that is not there fails a comparison instead of crashing the test.
std::vector<std::string> labelTexts(engine::Node* node) {
    std::vector<std::string> out;
    if (node == nullptr) return out;
    for (engine::Node* child : node->getChildren()) {
        if (auto* label = dynamic_cast<engine::TtfLabel*>(child)) out.push_back(label->getString());
    }
    return out;
}

// Direct children of type T or derived from it, in child order; a null node gives an empty list.
template <class T>
std::vector<T*> childrenOf(engine::Node* node) {
    std::vector<T*> out;
    if (node == nullptr) return out;
    for (engine::Node* child : node->getChildren()) {
        if (auto* found = dynamic_cast<T*>(child)) out.push_back(found);
    }
    return out;
}

// The direct children carrying that name.
int named(engine::Node* node, const char* name) {
    int count = 0;
    for (engine::Node* child : node->getChildren()) {
        // The name is looked for in the child's user object. A child with no user object, or with
        // one of another type, casts to null and is not counted.
        auto* text = dynamic_cast<engine::String*>(child->getUserObject());
        if (text != nullptr && text->getString() == name) ++count;
    }
    return count;
}

// Depth first, starting with the node itself, so the result is the first menu item in child order.
// The tests reach the unfold button and the leave button this way, and an item added before either
// of them would be found instead.
engine::MenuItem* firstItem(engine::Node* node) {
    if (node == nullptr) return nullptr;
    if (auto* item = dynamic_cast<engine::MenuItem*>(node)) return item;
    for (engine::Node* child : node->getChildren()) {
        if (engine::MenuItem* item = firstItem(child)) return item;
    }
    return nullptr;
}

// Runs the map scene, the heads-up layer and the boss panel together. Sixty frames of the
// fixture's clock make one second, which is what the frame counts below are worked out from.
class KWorldBossTest : public scenetest::SceneLoaderFixture {
  protected:
    void SetUp() override {
        SceneLoaderFixture::SetUp();
        // The check layer's name gets the create function from the screen registry, so the manager
        // builds the real KWorldBossCheckLayer that the relay test casts to.
        for (const qorScreenRegistry::Screen& s : qorScreenRegistry::screens()) {
            if (std::string(s.name) == KWorldBossCheckLayer::kName) {
                manager()->getLayerInfo(KWorldBossCheckLayer::kName)->setCreateLayerFunc(s.create);
            }
        }
        m_tServed.write("itemimage/itemImage_" + std::to_string(kBossIcon) + ".png",
                        sptmaptest::solidPng(72, 72, 200, 60, 40));
        // The role is shared between tests, so its name is kept for TearDown. "Own" is the text
        // the ranking checks expect in the player's own row.
        m_strOldName = TOVRA::Role::shareRole()->m_strName.getStlString();
        TOVRA::Role::shareRole()->m_strName = String("Own");
    }
    void TearDown() override {
        // A static flag: a freeze test that stopped half way would otherwise leave a battle
        // running for the tests after it.
        TOVRA::qorBattleUI::mIsRunning = false;
        TOVRA::Role::shareRole()->m_strName = String(m_strOldName.c_str());
        SceneLoaderFixture::TearDown();
        // The pool has to be drained before the check below, because a panel or relay still
        // waiting in it keeps its hold on the boss data.
        engine::PoolManager::drainMainPool();
        EXPECT_EQ(KWorldBossData::getData(), nullptr) << "every holder gave its count back";
    }

    // Map 5 as the world boss map, its panel entered.
    SceneLoader* enterBossMap() {
        // Has to be set before enter(), which already builds the scene with the panel on it.
        qorSharedData::sharedData()->m_nCopyType = 2;
        return enter();
    }
    static KWorldBossPanel* panelOf(SceneLoader* scene) {
        if (scene == nullptr) return nullptr;
        for (engine::Node* child : scene->getChildren()) {
            if (auto* found = dynamic_cast<KWorldBossPanel*>(child)) return found;
        }
        return nullptr;
    }
    // A fresh panel on the boss map, as the map scene adds it.
    KWorldBossPanel* freshPanel(SceneLoader* scene) {
        // The scene's child list keeps the panel alive, so the caller does not release it;
        // removeFromParent ends its life. A failed create is passed on as null.
        KWorldBossPanel* panel = KWorldBossPanel::create();
        if (panel != nullptr) scene->addChild(panel);
        return panel;
    }
    // Sends through the server's connection, so the message arrives some frames later and callers
    // wait with framesUntil. Results of deliver, by contrast, are read straight after the call.
    bool push(AbstractData& message) { return m_tServer.push(0, peer::GameTestReply::of(message)); }
    static TOVRA::AnimatePlayer* body() { return TOVRA::Role::shareRole()->getBodyPlayer(); }
    // Gives an empty key when the role has no body or the body no shader, so the grey check fails
    // cleanly in that case.
    static std::string bodyProgram() {
        engine::ShaderProgram* program = body() != nullptr ? body()->getShaderProgram() : nullptr;
        return program != nullptr ? program->getKey() : "";
    }
    // A missing layer or spinner counts as 0 holds. Callers compare with a count taken earlier, as
    // other requests may hold the spinner too.
    static int spinnerHolds() {
        ErrShowLayer* layer = NotifyManager::shareNotifyManager()->getErrShowLayer();
        uiCircleLoading* spinner = layer != nullptr ? layer->getCircleLoading() : nullptr;
        return spinner != nullptr ? spinner->getRefTimes() : 0;
    }
    // Drawing is on just for the picture and is off afterwards, whatever it was before the call.
    void shoot(const std::string& name) {
        director()->setRenderingEnabled(true);
        snapshot(name);
        director()->setRenderingEnabled(false);
    }

  private:
    std::string m_strOldName;
};

// ---- the holders -------------------------------------------------------------------------------

TEST_F(KWorldBossTest, TheLastHolderFreesTheDataInAnyOrder) {
    // All six orders of three releases: 0 is the relay, 1 the panel, 2 the map scene's hold. With
    // and without draining that makes twelve rounds.
    const int orders[][3] = {{0, 1, 2}, {0, 2, 1}, {1, 0, 2}, {1, 2, 0}, {2, 0, 1}, {2, 1, 0}};
    for (const auto& order : orders) {
        for (bool drainBetween : {true, false}) {
            SCOPED_TRACE(std::to_string(order[0]) + std::to_string(order[1]) + std::to_string(order[2]) +
                         (drainBetween ? " drained" : " not drained"));
            KWorldBossCheckLayer* relay = KWorldBossCheckLayer::create();
            KWorldBossPanel* panel = KWorldBossPanel::create();
            ASSERT_NE(relay, nullptr);
            ASSERT_NE(panel, nullptr);
            // Both objects come out of create() owned by the autorelease pool. These extra
            // references let the switch below decide when each one goes.
            relay->retain();
            panel->retain();
            KWorldBossData* map = KWorldBossData::retainData();  // the map scene's hold
            KWorldBossData* shared = KWorldBossData::getData();
            EXPECT_EQ(relay->getBossData(), shared);
            EXPECT_EQ(panel->getBossData(), shared);
            EXPECT_EQ(map, shared);
            // Something the next data must not start with.
            shared->setPlayerState(0);
            shared->setFreezeCountdown(7);
            // From here the drained rounds have just the test's own references, so a release
            // destroys its object at once. In the other rounds the pool still keeps the relay and
            // the panel.
            if (drainBetween) engine::PoolManager::drainMainPool();
            for (int step = 0; step < 3; ++step) {
                switch (order[step]) {
                    case 0:
                        relay->release();
                        break;
                    case 1:
                        panel->release();
                        break;
                    default:
                        map->release();
                        break;
                }
                if (drainBetween) engine::PoolManager::drainMainPool();
                // Drained, the data has to outlive the first two releases and may go with the
                // third. Not drained, it outlives the third as well, because the pool still keeps
                // the relay and the panel and they hold the data until the drain after the loop.
                if (step < 2 || !drainBetween) {
                    EXPECT_EQ(KWorldBossData::getData(), shared) << step;
                }
            }
            engine::PoolManager::drainMainPool();
            EXPECT_EQ(KWorldBossData::getData(), nullptr);
            KWorldBossData* fresh = KWorldBossData::retainData();
            // The old data was left with player state 0 and a count-down of 7. State 1 and a
            // count-down of 0 here show that a new object was built with its starting values.
            EXPECT_EQ(fresh->getPlayerStatus().getState(), 1);
            EXPECT_EQ(fresh->getPlayerStatus().getRanking(), 0);
            EXPECT_EQ(fresh->getFreezeCountdown(), 0);
            // This was the sole hold and was never in the pool, so the data is gone without a
            // drain.
            fresh->release();
            EXPECT_EQ(KWorldBossData::getData(), nullptr);
        }
    }
}

// ---- the road from the heads-up button ----------------------------------------------------------

TEST_F(KWorldBossTest, TheRelayAsksToEnterOnceAndIsGoneTheNextFrame) {
    SceneLoader* town = enter();
    ASSERT_NE(town, nullptr);
    auto* hud = dynamic_cast<CQMainSceneLayer*>(manager()->getLayer("CQMainSceneLayer"));
    ASSERT_NE(hud, nullptr);
    // The handler is called directly with a bare node. It chooses by the sender's tag, and 319
    // leads it to the relay.
    engine::Node* button = engine::Node::create();
    button->setTag(319);
    const int spinner = spinnerHolds();
    hud->onMenuHandle(button);
    // The relay lives for one frame: after this one it is registered and in the shared layer, and
    // after the next it is gone from both.
    frames(1);
    auto* relay = dynamic_cast<KWorldBossCheckLayer*>(manager()->getLayer(KWorldBossCheckLayer::kName));
    ASSERT_NE(relay, nullptr);
    EXPECT_EQ(relay->getParent(), manager()->getSharedLayer());
    EXPECT_NE(KWorldBossData::getData(), nullptr) << "the relay holds the data";
    EXPECT_GT(spinnerHolds(), spinner) << "the enter request waits for its answer";
    frames(1);
    EXPECT_EQ(manager()->getLayer(KWorldBossCheckLayer::kName), nullptr);
    EXPECT_TRUE(childrenOf<KWorldBossCheckLayer>(manager()->getSharedLayer()).empty());
    // Being popped does not yet destroy the relay; the pool may keep it, and with it the data,
    // until this drain.
    engine::PoolManager::drainMainPool();
    EXPECT_EQ(KWorldBossData::getData(), nullptr) << "the town holds no boss data";

    auto enterRequest = sent(109, 4);
    ASSERT_TRUE(enterRequest.has_value());
    ASSERT_NE(enterRequest->as<BOSS_Enter>(), nullptr);
    // The cast compares the id as an unsigned byte, since -1 in a signed byte reads as 0xFF. The
    // next line checks that the same byte ends the message as sent.
    EXPECT_EQ(static_cast<unsigned char>(enterRequest->as<BOSS_Enter>()->getMapId()), 0xFF);
    EXPECT_EQ(static_cast<unsigned char>(enterRequest->bytes.back()), 0xFF);
    // The request above has been taken by sent(), so a second one in these frames would show up in
    // nothingSent.
    frames(3);
    EXPECT_TRUE(nothingSent(109, 4)) << "one request";
}

TEST_F(KWorldBossTest, TheBossMapShowsTheBossTheBarTheDamageAndTheRanking) {
    BOSS_NotifyStatus first;
    bossStatus(first, 1, 12345, 20000);
    // Scripted before the map is entered, because the panel asks with 109/1 on entry and stays
    // hidden until a status arrives.
    m_tServer.script(109, 1, peer::GameTestReply::of(first));
    SceneLoader* map = enterBossMap();
    ASSERT_NE(map, nullptr);
    KWorldBossPanel* panel = panelOf(map);
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(sent(109, 1).has_value());
    // The map scene and the panel hold the one data; the scene hears each message first.
    EXPECT_EQ(panel->getBossData(), map->getWorldBossData());
    qorNetHandleNode* handlers = net()->getHandleNodeFromMainType(109);
    ASSERT_NE(handlers, nullptr);
    // A missing target has a negative index, which would pass the order check below, so presence
    // is checked first.
    EXPECT_GE(handlers->indexOfTarget(map), 0);
    EXPECT_LT(handlers->indexOfTarget(map), handlers->indexOfTarget(panel));
    // Attached after the scene and the panel, so it counts the messages that both of them passed
    // on.
    klibtest::PassedOn* witness = klibtest::PassedOn::attach(109);

    ASSERT_TRUE(framesUntil([&] { return panel->isVisible(); }));
    EXPECT_EQ(panel->getStage(), KWorldBossPanel::kEntered);
    engine::Node* info = panel->findNode(KWorldBossPanel::kBossInfoPanel);
    ASSERT_NE(info, nullptr);
    const std::vector<std::string> texts = labelTexts(info);
    for (const std::string& text : {std::string("12345/20000"), std::string(u8"炎魔"), std::string(u8"45级")}) {
        EXPECT_NE(std::find(texts.begin(), texts.end(), text), texts.end()) << text;
    }
    auto* bar = dynamic_cast<KUiLoadingBar*>(panel->findNode(KWorldBossPanel::kBloodBar));
    ASSERT_NE(bar, nullptr);
    // The bar's value is a fraction from 0 to 1, not a percentage: 12345 of 20000 gives 0.61725.
    EXPECT_FLOAT_EQ(bar->getPercentage(), 12345.0f / 20000.0f);
    auto* icon = dynamic_cast<KTOVRA::DownloadImage*>(panel->findNode(KWorldBossPanel::kBossIcon));
    ASSERT_NE(icon, nullptr);
    EXPECT_TRUE(framesUntil([&] { return icon->getSpt() != nullptr; }, 15000)) << "the boss picture arrives";
    auto* blood = dynamic_cast<engine::TtfLabel*>(panel->findNode(KWorldBossPanel::kBloodLabel));
    ASSERT_NE(blood, nullptr);
    // Kept before the text shrinks from "12345/20000" to "5/20000". The label's x has to stay the
    // same through both later changes.
    const float rightEdge = blood->getPosition().x;

    // The player's status and the ranking, then the hit points with three damage numbers.
    BOSS_NotifyPlayerStatus own;
    // Has to arrive before the ranking, since the own row takes its place 4 and its 12.34% from
    // this status and not from the lists.
    playerStatus(own, 1, 0, 4, 1234);
    ASSERT_TRUE(push(own));
    ASSERT_TRUE(framesUntil([&] { return witness->count(109, 3) == 1; }));
    BOSS_UpdateRanking board;
    ranking(board, 12, 12, 12);
    ASSERT_TRUE(push(board));
    engine::Node* detail = nullptr;
    ASSERT_TRUE(framesUntil([&] {
        // Found anew on every try, as the panel may not be there yet or may be replaced when the
        // ranking arrives. Twelve entries are cut to ten rows, the own row makes eleven, and three
        // labels a row give 33.
        detail = panel->findNode(KWorldBossPanel::kRankDetailPanel);
        return detail != nullptr && labelTexts(detail).size() == 33u;
    }));
    const std::vector<std::string> rows = labelTexts(detail);
    EXPECT_EQ(std::vector<std::string>(rows.begin(), rows.begin() + 6),
              (std::vector<std::string>{"1.", "P1", "12.34%", "2.", "P2", "0.05%"}));
    EXPECT_EQ(std::vector<std::string>(rows.end() - 3, rows.end()),
              (std::vector<std::string>{"4.", "Own", "12.34%"}));

    // Folded, only the own row shows under the strip; the button turns when it unfolds.
    const float dh = detail->getContentSize().height;
    // Folded the detail panel sits at its height less 41, unfolded at 0. A detail panel 300 high
    // would move between 259 and 0.
    EXPECT_EQ(detail->getPosition().y, dh - 41);
    engine::Node* rank = panel->findNode(KWorldBossPanel::kRankPanel);
    engine::MenuItem* unfold = firstItem(rank);
    ASSERT_NE(unfold, nullptr);
    unfold->activate();
    // A little over 0.2 s, enough for the slide and the button's turn to finish; the checks below
    // compare exact end values.
    frames(13);
    EXPECT_TRUE(panel->isRankDetailShown());
    EXPECT_EQ(detail->getPosition().y, 0);
    EXPECT_EQ(unfold->getRotation(), 180);
    clearTouchCovers();
    frames(190);  // the map's name has flown off
    shoot("kworldbosspanel");
    unfold->activate();
    frames(13);
    EXPECT_EQ(detail->getPosition().y, dh - 41);
    EXPECT_EQ(unfold->getRotation(), 0);

    BOSS_UpdateHp hp;
    // The new hit points are taken as sent and not worked out from the damage: 800, 95 and 7 would
    // leave 11443 of 12345, yet 5 is what has to show.
    hp.setHp(5);
    hp.setDamage(ints({800, 95, 7}));
    ASSERT_TRUE(push(hp));
    // All three labels are added together and the later ones wait at opacity 0, so the child count
    // reaches 3 before they can be seen.
    ASSERT_TRUE(framesUntil([&] { return childrenOf<engine::AtlasLabel>(info).size() == 3; }));
    EXPECT_EQ(map->getWorldBossData()->getBossStatus().getBossHP(), 5);
    EXPECT_FLOAT_EQ(bar->getPercentage(), 5.0f / 20000.0f);
    EXPECT_EQ(blood->getString(), std::string("5/20000"));
    EXPECT_EQ(blood->getPosition().x, rightEdge) << "the right edge stays";
    const std::vector<engine::AtlasLabel*> numbers = childrenOf<engine::AtlasLabel>(info);
    EXPECT_EQ(std::string(numbers[0]->getString()), "/800");
    EXPECT_EQ(std::string(numbers[2]->getString()), "/7");
    // 0.2 s apart: at 0.1 s one shows, at 0.3 s two, at 0.5 s three.
    const struct {
        // Frames since the previous step, so the checks fall at frames 6, 18 and 30.
        int frames;
        int shown;
    } steps[] = {{6, 1}, {12, 2}, {12, 3}};
    for (const auto& step : steps) {
        frames(step.frames);
        for (int i = 0; i < 3; ++i) EXPECT_EQ(numbers[i]->getOpacity() > 0, i < step.shown) << i;
    }
    EXPECT_GT(numbers[0]->getPosition().y, 50);
    // Ninety frames have now passed since the numbers appeared. The third starts at 0.4 s and
    // lasts a second, so it ends near frame 84.
    frames(60);  // each number vanishes after its second
    EXPECT_TRUE(childrenOf<engine::AtlasLabel>(info).empty());

    EXPECT_EQ(witness->count(109, 2) + witness->count(109, 7) + witness->count(109, 8), 0) << "taken";
    EXPECT_EQ(witness->count(109, 3), 1) << "passed on";

    // A boss without full hit points keeps the fill; the label still shows them.
    BOSS_NotifyStatus empty;
    bossStatus(empty, 1, 7, 0);
    deliver(empty);
    // A new status may rebuild the info panel, so the bar and the label are looked up again and
    // the earlier pointers are not used any more.
    bar = dynamic_cast<KUiLoadingBar*>(panel->findNode(KWorldBossPanel::kBloodBar));
    ASSERT_NE(bar, nullptr);
    // With full hit points of 0 there is nothing to divide by. The bar stands at exactly 0, not at
    // the 0.00025 left from 5 of 20000.
    EXPECT_EQ(bar->getPercentage(), 0);
    blood = dynamic_cast<engine::TtfLabel*>(panel->findNode(KWorldBossPanel::kBloodLabel));
    EXPECT_EQ(blood->getString(), std::string("7/0"));
    EXPECT_EQ(blood->getPosition().x, rightEdge);
    witness->detach();

    // Leaving the map lets the data go.
    manager()->popLayerAtOnce("SceneLoader", false);
    // The scene and its panel each hold the data; the frames and the drain let both go before the
    // check.
    frames(2);
    engine::PoolManager::drainMainPool();
    EXPECT_EQ(KWorldBossData::getData(), nullptr);
}

// Rows are the smallest of the three lengths and ten: 14/10/3 gives 3 rows, 14/14/14 gives 10. An
// own row follows when the place is above 0, even if the lists are empty.
TEST_F(KWorldBossTest, RankingRowsReachOnlyAsFarAsAllThreeLists) {
    SceneLoader* map = enterBossMap();
    KWorldBossPanel* panel = panelOf(map);
    ASSERT_NE(panel, nullptr);
    const struct Case {
        int names, ids, attacks, place;
        size_t rows;
        bool ownRow;
    } cases[] = {
        {14, 10, 3, 0, 3, false}, {14, 14, 14, 0, 10, false}, {0, 0, 0, 2, 0, true},
        {3, 14, 10, 1, 3, true},  {5, 5, 5, 0, 5, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.names) + "/" + std::to_string(c.ids) + "/" + std::to_string(c.attacks));
        BOSS_NotifyPlayerStatus own;
    // Goes before the ranking, because the own row is built from the status known when the ranking
    // arrives.
    playerStatus(own, 1, 0, c.place, 5);
        deliver(own);
        BOSS_UpdateRanking board;
    ranking(board, c.names, c.ids, c.attacks);
        deliver(board);
        const std::vector<std::string> texts = labelTexts(panel->findNode(KWorldBossPanel::kRankDetailPanel));
        // The exact count also shows that old rows are cleared: the second case leaves 30 labels
        // and the third has to end with 3.
        EXPECT_EQ(texts.size(), 3 * (c.rows + (c.ownRow ? 1 : 0)));
        // EXPECT_EQ does not stop the test, so the empty check keeps end() - 3 from reaching
        // before the start of an empty list.
        if (c.ownRow && !texts.empty()) {
            EXPECT_EQ(std::vector<std::string>(texts.end() - 3, texts.end()),
                      (std::vector<std::string>{std::to_string(c.place) + ".", "Own", "0.05%"}));
        }
    }
}

// ---- the freeze ----------------------------------------------------------------------------------

TEST_F(KWorldBossTest, AFrozenRoleIsGreyUntilItsFreezeRunsOutOutsideBattles) {
    SceneLoader* map = enterBossMap();
    ASSERT_NE(panelOf(map), nullptr);
    ASSERT_NE(body(), nullptr);
    EXPECT_NE(bodyProgram(), "KShader_ColorGrayProgram");
    BOSS_NotifyPlayerStatus frozen;
    playerStatus(frozen, 0, 2, 0, 0);
    ASSERT_TRUE(push(frozen));
    ASSERT_TRUE(framesUntil([&] { return bodyProgram() == "KShader_ColorGrayProgram"; }));
    KWorldBossData* data = map->getWorldBossData();
    // One second of the two-second freeze, so about one second is left when the battle starts.
    frames(60);
    EXPECT_EQ(bodyProgram(), "KShader_ColorGrayProgram");
    // A battle holds the count-down.
    TOVRA::qorBattleUI::mIsRunning = true;
    const float held = data->getFreezeCountdown();
    // Three seconds, longer than what is left of the freeze. Without the hold the role would be
    // free again by now.
    frames(180);
    EXPECT_EQ(data->getFreezeCountdown(), held);
    EXPECT_EQ(bodyProgram(), "KShader_ColorGrayProgram");
    TOVRA::qorBattleUI::mIsRunning = false;
    // Just over the remaining second. Frames 60 and 62 outside the battle add up to 122, past the
    // 120 of a two-second freeze.
    frames(62);
    EXPECT_EQ(bodyProgram(), "KShader_NormalProgram");
    // No message from the server ended the freeze; the count-down itself sets the shared state
    // back to 1.
    EXPECT_EQ(data->getPlayerStatus().getState(), 1);

    // No freeze time: undone on the next frame outside a battle.
    BOSS_NotifyPlayerStatus instant;
    playerStatus(instant, 0, 0, 0, 0);
    // Delivered without a frame in between, so the grey can be seen before the next frame undoes
    // it.
    deliver(instant);
    EXPECT_EQ(bodyProgram(), "KShader_ColorGrayProgram");
    frames(1);
    EXPECT_EQ(bodyProgram(), "KShader_NormalProgram");
}

// ---- the end -------------------------------------------------------------------------------------

TEST_F(KWorldBossTest, TheEndPanelWaitsForTheScreensOverTheMap) {
    SceneLoader* map = enterBossMap();
    ASSERT_NE(map, nullptr);
    // The empty name is the round with nothing over the map, where the end panel has to come
    // without waiting.
    for (const char* over : {"KStanceLayer", "xpSkillLayer", "xpBossInspire", ""}) {
        SCOPED_TRACE(over);
        // A panel builds its end once, so each round needs a new one. The scene's own panel stays
        // beside it and is not told of the end.
        KWorldBossPanel* panel = freshPanel(map);
        ASSERT_NE(panel, nullptr);
        const bool waits = *over != '\0';
        if (waits) manager()->pushLayerAtOnce(over, 0, false);
        // Shown again on every round, since the end panel of the round before hid it and the
        // visibility check would otherwise prove nothing.
        manager()->setLayerVisable("CQMainSceneLayer", true);
        BOSS_NotifyStatus over0;
    bossStatus(over0, 0, 0, 20000);
        // Handed straight to this panel, bypassing the handler list. The status makes the end due,
        // and a later frame builds the end panel once no listed screen is open.
        panel->netProtocolCallback(&over0);
        EXPECT_TRUE(panel->isVisible());
        EXPECT_EQ(panel->getStage(), KWorldBossPanel::kEndDue);
        frames(3);
        if (waits) {
            EXPECT_EQ(panel->getStage(), KWorldBossPanel::kEndDue);
            EXPECT_EQ(panel->findNode(KWorldBossPanel::kEndPanel), nullptr);
            manager()->popLayerAtOnce(over, false);
            frames(1);
        }
        EXPECT_EQ(panel->getStage(), KWorldBossPanel::kEndShown);
        engine::Node* end = panel->findNode(KWorldBossPanel::kEndPanel);
        ASSERT_NE(end, nullptr);
        EXPECT_EQ(childrenOf<KTOVRA::DisableTouchLayer>(end).size(), 1u);
        EXPECT_FALSE(manager()->getLayer("CQMainSceneLayer")->isVisible());
        // A later status builds nothing more.
        panel->netProtocolCallback(&over0);
        frames(1);
        // findNode gives one node even if there were two, so the children with that name are
        // counted.
        EXPECT_EQ(named(panel, KWorldBossPanel::kEndPanel), 1);
        panel->removeFromParent();
    }
}

TEST_F(KWorldBossTest, TheLeaveButtonSendsOnceInFiveSecondsUnlessASendFails) {
    SceneLoader* map = enterBossMap();
    KWorldBossPanel* panel = panelOf(map);
    ASSERT_NE(panel, nullptr);
    BOSS_NotifyStatus over;
    bossStatus(over, 0, 0, 20000);
    ASSERT_TRUE(push(over));
    ASSERT_TRUE(framesUntil([&] { return panel->getStage() == KWorldBossPanel::kEndShown; }));
    engine::Node* end = panel->findNode(KWorldBossPanel::kEndPanel);
    engine::MenuItem* leave = firstItem(end);
    ASSERT_NE(leave, nullptr);
    clearTouchCovers();
    frames(190);  // the map's name has flown off
    shoot("kworldbosspanel_end");

    leave->activate();
    EXPECT_TRUE(sent(109, 5).has_value());
    // One second into the lock, so the second press has to be ignored.
    frames(60);
    leave->activate();
    EXPECT_TRUE(nothingSent(109, 5)) << "locked for 5 s";
    // A reply time-out leaves the lock; a request that could not be sent lifts it.
    // Offered to the boss handlers as the connection offers a failure.
    auto offer = [](signed char sub) {
        qorErrProtocol failure;
        failure.setMainType(qorErrProtocol::kMainType);
        failure.setSubType(sub);
        // These two fields name the request that failed, 109/5. The message's own main type is the
        // error protocol's, though it is handed to the handlers of 109.
        failure.setErrMainType(109);
        failure.setErrSubType(5);
        net()->handleProtocol(net()->getHandleNodeFromMainType(109), &failure);
    };
    offer(qorErrProtocol::kSubOverTime);
    EXPECT_TRUE(panel->isExitLocked());
    offer(qorErrProtocol::kSubError);
    EXPECT_FALSE(panel->isExitLocked());
    // The lifted lock allows this press at once, and sending it starts a new lock of five seconds.
    leave->activate();
    EXPECT_TRUE(sent(109, 5).has_value());
    // Otherwise the lock runs out after its 5 s.
    frames(299);
    // At 299 frames, about 4.98 s, the lock still holds. The ignored press must not start it
    // afresh, or the press two frames later would fail.
    leave->activate();
    EXPECT_TRUE(nothingSent(109, 5));
    frames(2);
    leave->activate();
    EXPECT_TRUE(sent(109, 5).has_value());
}

}  // namespace
