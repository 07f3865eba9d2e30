// The result layer at the end of a battle: its win and defeat looks (with
// pictures), its buttons, the item tips of the won items and its life in the
// scene, on its own on the root layer and at the end of a real battle.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BattleScreenFixture.h"
#include "PLAYER.h"
#include "engine/base/Array.h"
#include "engine/menu/Menu.h"
#include "engine/menu/MenuItemSprite.h"
#include "engine/shader/Shaders.h"
#include "engine/sprite/Sprite.h"
#include "gameunit/GameItem.h"
#include "qor/base/ErrShowLayer.h"
#include "qor/speAction/qorSpeShader.h"
#include "scene/SceneLoader.h"
#include "ui/base/qorUiScrollLayer.h"
#include "ui/base/uiMessageBox.h"
#include "ui/copy/huanxiangLayer.h"
#include "ui/guide/GuideTables.h"

using battletest::BattleScreenFixture;

namespace {

// Counts the replays the layer hands back.
class ReplayTarget : public engine::Object {
  public:
    void replayed() { ++m_nReplays; }
    int m_nReplays = 0;
};

engine::Layer* createSceneLoader() {
    return TOVRA::SceneLoader::create();
}

}  // namespace

class qorBattleSucLayerTest : public BattleScreenFixture {
  protected:
    // Nothing of an earlier test in this process may stand over the layer: no
    // queued notice box, no running guide (every menu entry open).
    void SetUp() override {
        BattleScreenFixture::SetUp();
        NotifyManager* notices = NotifyManager::shareNotifyManager();
        notices->clearAllNotifyMsg();
        if (ErrShowLayer* errors = notices->getErrShowLayer()) {
            std::vector<engine::Node*> boxes;
            for (engine::Node* child : errors->getChildren())
                if (dynamic_cast<uiMessageBox*>(child) != nullptr) boxes.push_back(child);
            for (engine::Node* box : boxes) box->removeFromParent();
            errors->setNotifyMsgBox(nullptr);
            errors->setMessageBoxDoneMsg(true);
        }
        guidetest::idle();
        xpGuideManagement::sharedXpGuideManagement()->closeGuide(true);
    }
    void TearDown() override {
        for (int tag : {101, 106, 102}) guidetest::setMenuItemState(tag, false);
        xpGuideManagement::sharedXpGuideManagement()->initMenuItemProgress();
        qorSharedData::sharedData()->setIsBattleOverGoToHuanxiang(false);
        qorSharedData::sharedData()->setScenePopType(0);
        BattleScreenFixture::TearDown();
    }

    // Won items with pictures, ids 7001, 7002 ...
    static engine::Array* items(int count) {
        engine::Array* list = engine::Array::create();
        const std::string icon = std::string(PROJECT_RESOURCES_DIR) + "/cache/itemimage/itemImage_1000.png";
        for (int i = 0; i < count; ++i) {
            TOVRA::GameItem* item = TOVRA::GameItem::create();
            item->setItemId(7001 + i);
            item->m_nKind = 1;
            item->m_nCount = static_cast<short>(i + 1);
            item->downloadRes_itemIcon_CB(icon.c_str(), "itemimage/itemImage_1000.png", 0);
            list->addObject(item);
        }
        return list;
    }
    // A layer on the root layer, as the battle screen holds it.
    qorBattleSucLayer* show(bool win, engine::Array* won = nullptr, engine::Object* target = nullptr,
                            SEL_BattleReplayFunc replay = nullptr) {
        qorBattlePrise prise;
        prise.money = 500;
        prise.exp = 45;
        prise.experience = 9;
        qorBattleSucLayer* layer = qorBattleSucLayer::create(prise, target, replay, win, won);
        if (layer != nullptr) manager()->getSharedLayer()->addChild(layer, 10000);
        return layer;
    }
    static engine::MenuItemSprite* button(qorBattleSucLayer* layer, int tag) {
        return dynamic_cast<engine::MenuItemSprite*>(layer->getMenu()->getChildByTag(tag));
    }
    static std::vector<int> buttonTags(qorBattleSucLayer* layer) {
        std::vector<int> out;
        for (engine::Node* child : layer->getMenu()->getChildren()) out.push_back(child->getTag());
        return out;
    }
    engine::Layer* open(const std::string& name) {
        manager()->pushLayerAtOnce(name, 0, false);
        return manager()->getLayer(name);
    }
    static engine::Point onScreen(engine::Node* node) {
        return node->getParent()->convertToWorldSpace(node->getPosition());
    }
    void tapOn(engine::Node* node) {
        const engine::Point at = onScreen(node);
        tap(at.x, at.y);
    }
    static qorBattleSucLayer* resultLayer(TOVRA::qorBattleUI* ui) {
        qorBattleSucLayer* found = nullptr;
        for (engine::Node* child : ui->getChildren())
            if (auto* layer = dynamic_cast<qorBattleSucLayer*>(child)) found = layer;
        return found;
    }
    // A battle entered and played to its result layer.
    TOVRA::qorBattleUI* battleToResult() {
        TOVRA::qorBattleUI* ui =
            enterWith(record(), {round(1, {battlerec::showInfo("a")}), round(2, {battlerec::showInfo("b")})});
        if (ui == nullptr) return nullptr;
        if (!framesUntil([&] { return resultLayer(ui) != nullptr; })) return nullptr;
        return ui;
    }
};

TEST_F(qorBattleSucLayerTest, AWinShowsExperienceGoldAndTheWonItems) {
    qorBattleSucLayer* layer = show(true, items(3));
    ASSERT_NE(layer, nullptr);
    EXPECT_TRUE(layer->getWin());
    EXPECT_EQ(layer->getCopyType(), 0);
    EXPECT_EQ(layer->getPosition(), engine::Point(480, 320));
    EXPECT_EQ(labels(layer), (std::vector<std::string>{u8"经验", "45", u8"金币", "500"}));
    EXPECT_EQ(buttonTags(layer), (std::vector<int>{0, 2}));
    // The confirm button stands right of the replay button, 15 points apart.
    EXPECT_EQ(button(layer, 0)->getPosition(), engine::Point(0, -103));
    EXPECT_EQ(button(layer, 2)->getPosition(), engine::Point(75 + 15 + 75, -103));
    EXPECT_NE(layer->getBackground()->getShaderProgram(),
              engine::Shaders::getInstance().programForKey(qorSpeShader::kGrayShader));

    // One cell per item, 4 points apart, and a prize entry with its id and picture.
    ASSERT_NE(layer->getRewardScroll(), nullptr);
    ASSERT_NE(layer->getPriseList(), nullptr);
    ASSERT_EQ(layer->getPriseList()->count(), 3u);
    for (unsigned int i = 0; i < 3; ++i) {
        auto* entry = static_cast<qorBattlePriseObj*>(layer->getPriseList()->objectAtIndex(i));
        EXPECT_EQ(entry->getItemId(), 7001 + static_cast<int>(i));
        EXPECT_EQ(entry->getPriseNode()->getParent(), layer->getRewardScroll());
        EXPECT_EQ(entry->getPriseNode()->getPosition(), engine::Point(42 + 88.0f * i, 42));
    }
    snapshot("battle_result_win");
}

TEST_F(qorBattleSucLayerTest, ADefeatIsGreyAndPacksTheOpenHelpButtonsFromTheLeft) {
    xpGuideManagement::sharedXpGuideManagement()->closeGuide(false);
    // Skill, line-up and forging open or locked; the role button is always open.
    const struct {
        bool skill, stance, forge;
        std::vector<int> tags;
    } cases[] = {
        {true, true, true, {101, 106, 102, 100}},
        {false, true, false, {106, 100}},
        {true, false, true, {101, 102, 100}},
        {false, false, false, {100}},
    };
    qorSpeShader::sharedSpeShader();
    engine::ShaderProgram* grey = engine::Shaders::getInstance().programForKey(qorSpeShader::kGrayShader);
    ASSERT_NE(grey, nullptr);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tags.size());
        guidetest::setMenuItemState(101, c.skill);
        guidetest::setMenuItemState(106, c.stance);
        guidetest::setMenuItemState(102, c.forge);
        qorBattleSucLayer* layer = show(false, items(2));
        ASSERT_NE(layer, nullptr);
        EXPECT_FALSE(layer->getWin());
        EXPECT_EQ(layer->getBackground()->getShaderProgram(), grey);
        EXPECT_TRUE(labels(layer).empty());  // no reward rows
        EXPECT_EQ(layer->getRewardScroll(), nullptr);
        EXPECT_EQ(layer->getPriseList(), nullptr);
        std::vector<int> tags = buttonTags(layer);
        ASSERT_EQ(tags.size(), 2 + c.tags.size());
        EXPECT_EQ(std::vector<int>(tags.begin() + 2, tags.end()), c.tags);
        // The row starts 20 right of the strip, cells of 84 four points apart,
        // at the strip's half height (-65 + 45).
        for (size_t i = 0; i < c.tags.size(); ++i) {
            EXPECT_EQ(button(layer, c.tags[i])->getPosition(), engine::Point(-70 + 46 + 88.0f * i, -20));
        }
        if (c.tags.size() == 2) snapshot("battle_result_defeat");
        layer->removeFromParent();
    }
}

TEST_F(qorBattleSucLayerTest, ItIsShowingExactlyWhileInTheSceneAndKeepsTheHeadsUpLayerHidden) {
    engine::Layer* hud = open("CQMainSceneLayer");
    ASSERT_NE(hud, nullptr);
    EXPECT_FALSE(qorBattleSucLayer::getIsShowing());
    qorBattlePrise prise;
    qorBattleSucLayer* layer = qorBattleSucLayer::create(prise, nullptr, nullptr, true, nullptr);
    ASSERT_NE(layer, nullptr);
    EXPECT_FALSE(qorBattleSucLayer::getIsShowing());  // made, not yet in the scene
    manager()->getSharedLayer()->addChild(layer, 10000);
    EXPECT_TRUE(qorBattleSucLayer::getIsShowing());
    for (int i = 0; i < 3; ++i) {
        hud->setVisible(true);  // another screen shows it again
        frame();
        EXPECT_FALSE(hud->isVisible());
        EXPECT_TRUE(qorBattleSucLayer::getIsShowing());
    }
    // Without items the row is empty and a tap on it asks for nothing.
    EXPECT_EQ(layer->getPriseList(), nullptr);
    tap(480 - 20 + 42, 320 - 64 + 42);
    EXPECT_TRUE(nothingSent(21, 53));
    layer->removeFromParent();
    EXPECT_FALSE(qorBattleSucLayer::getIsShowing());
    hud->setVisible(true);
    frame();
    EXPECT_TRUE(hud->isVisible());
}

TEST_F(qorBattleSucLayerTest, ATapOnASettledItemAsksForItsTipButTheEndOfAScrollDoesNot) {
    qorBattleSucLayer* layer = show(true, items(3));
    ASSERT_NE(layer, nullptr);
    auto entry = [&](int i) {
        return static_cast<qorBattlePriseObj*>(layer->getPriseList()->objectAtIndex(i))->getPriseNode();
    };
    // A drag along the row that ends on the first item.
    engine::Surface* surface = engine::Surface::getInstance();
    const engine::Point second = onScreen(entry(1));
    surface->handleTouchesBegin(1, second.x, 640 - second.y);
    for (int step = 1; step <= 6; ++step) {
        surface->handleTouchesMove(1, second.x - 10 * step, 640 - second.y);
        frame();
    }
    surface->handleTouchesEnd(1, second.x - 60, 640 - second.y);
    EXPECT_TRUE(nothingSent(21, 53));
    seconds(2);  // the row settles

    // Outside every item: nothing.
    tap(480 - 200, 320 + 100);
    EXPECT_TRUE(nothingSent(21, 53));
    // On the second item where it now stands: its tip, as an item (not equipment).
    tapOn(entry(1));
    auto request = sent(21, 53);
    ASSERT_TRUE(request.has_value());
    auto* desc = request->as<PLAYER_GetItemDesc>();
    ASSERT_NE(desc, nullptr);
    EXPECT_EQ(desc->getItemId(), 7002);
    EXPECT_FALSE(desc->getEquipment());
}

TEST_F(qorBattleSucLayerTest, ReplayCallsBackAndRemovesTheLayerWithOrWithoutATarget) {
    ReplayTarget* target = new ReplayTarget();
    qorBattleSucLayer* layer =
        show(true, nullptr, target, static_cast<SEL_BattleReplayFunc>(&ReplayTarget::replayed));
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(target->retainCount(), 2u);  // held by the layer while it shows
    tapOn(button(layer, qorBattleSucLayer::kReplayTag));
    EXPECT_EQ(target->m_nReplays, 1);
    EXPECT_FALSE(qorBattleSucLayer::getIsShowing());
    EXPECT_EQ(target->retainCount(), 1u);
    target->release();

    // Without a target the button only closes the layer.
    engine::Node* root = manager()->getSharedLayer();
    const auto before = root->getChildrenCount();
    qorBattleSucLayer* alone = show(true);
    ASSERT_NE(alone, nullptr);
    EXPECT_EQ(root->getChildrenCount(), before + 1);
    tapOn(button(alone, qorBattleSucLayer::kReplayTag));
    EXPECT_FALSE(qorBattleSucLayer::getIsShowing());
    EXPECT_EQ(root->getChildrenCount(), before);
}

TEST_F(qorBattleSucLayerTest, TheReplayButtonReplaysTheBattleWhichEndsInANewLayer) {
    TOVRA::qorBattleUI* ui = battleToResult();
    ASSERT_NE(ui, nullptr);
    qorBattleSucLayer* first = resultLayer(ui);
    EXPECT_EQ(first->getZOrder(), 10000);
    tapOn(button(first, qorBattleSucLayer::kReplayTag));
    EXPECT_EQ(resultLayer(ui), nullptr);
    EXPECT_FALSE(ui->getIsBattleOver());
    ASSERT_TRUE(framesUntil([&] { return resultLayer(ui) != nullptr; }));
    EXPECT_EQ(qorBattleSucLayer::s_nCreated, 2);
    EXPECT_TRUE(qorBattleSucLayer::getIsShowing());
}

TEST_F(qorBattleSucLayerTest, ConfirmReturnsToTheMapAndClosesTheBattleButNotFromAnIllusionCopy) {
    TOVRA::SceneLoader* map = openHeldMapScene();
    ASSERT_NE(map, nullptr);
    for (bool illusion : {false, true}) {
        SCOPED_TRACE(illusion);
        TOVRA::qorBattleUI* ui = battleToResult();
        ASSERT_NE(ui, nullptr);
        qorSharedData::sharedData()->setIsBattleOverGoToHuanxiang(illusion);
        map->setGameState(4);
        const int ends = huanxiangLayer::getBackToEndCount();
        tapOn(button(resultLayer(ui), qorBattleSucLayer::kConfirmTag));
        EXPECT_EQ(screen(), ui);  // the closing is queued for the next tick
        frames(2);
        EXPECT_EQ(huanxiangLayer::getBackToEndCount(), ends + (illusion ? 1 : 0));
        EXPECT_EQ(screen(), nullptr);
        if (illusion) {
            // The way back into the illusion copies closes the battle and opens the map scene anew.
            EXPECT_FALSE(qorSharedData::sharedData()->getIsBattleOverGoToHuanxiang());
            EXPECT_NE(mapScene(), nullptr);
            EXPECT_NE(mapScene(), map);
        } else {
            EXPECT_EQ(map->getGameState(), 3);
            EXPECT_FALSE(qorBattleSucLayer::getIsShowing());
        }
        qorSharedData::sharedData()->setIsBattleOverGoToHuanxiang(false);
        manager()->popLayerAtOnce("qorBattleUI", false);
        frames(2);
    }
}

TEST_F(qorBattleSucLayerTest, HelpButtonsCloseTheBattleLeaveByTheSceneTypeAndSetThePopType) {
    manager()->getLayerInfo("SceneLoader")->setCreateLayerFunc(&createSceneLoader);
    const struct {
        int tag, popType, sceneType;
    } cases[] = {{100, 1, -1}, {101, 2, 0}, {102, 3, 2}, {106, 5, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tag);
        if (c.sceneType >= 0) {
            ASSERT_NE(open("SceneLoader"), nullptr);
            static_cast<TOVRA::SceneLoader*>(manager()->getLayer("SceneLoader"))->setCopyType(c.sceneType);
        }
        TOVRA::qorBattleUI* ui = battleToResult();
        ASSERT_NE(ui, nullptr);
        TOVRA::SceneLoader* map = mapScene();
        if (map != nullptr) map->setGameState(4);
        engine::MenuItemSprite* help = button(resultLayer(ui), c.tag);
        ASSERT_NE(help, nullptr);
        // The map scene under the battle may still show its loading layer over
        // everything: press the button directly.
        resultLayer(ui)->onClickDown(help);
        EXPECT_EQ(qorSharedData::sharedData()->getScenePopType(), c.popType);
        // From a copy the server is asked to go home; on the map it plays again.
        if (c.sceneType == 0) {
            ASSERT_NE(map, nullptr);
            EXPECT_EQ(map->getGameState(), 3);
        }
        // What is due is waited for; what is not, briefly (it would have gone out with the press).
        EXPECT_EQ(c.sceneType == 2 ? sent(107, 11).has_value() : !nothingSent(107, 11), c.sceneType == 2);
        EXPECT_EQ(c.sceneType == 1 ? sent(105, 15).has_value() : !nothingSent(105, 15), c.sceneType == 1);
        frames(2);
        EXPECT_EQ(screen(), nullptr);
        EXPECT_FALSE(qorBattleSucLayer::getIsShowing());
        // Going home from a copy opens the map scene again: close every one.
        for (int i = 0; i < 3 && manager()->getLayer("SceneLoader") != nullptr; ++i) {
            manager()->popLayerAtOnce("SceneLoader", false);
            frames(2);
        }
    }
}

TEST_F(qorBattleSucLayerTest, TheBackTagLeavesByTheCopyType) {
    engine::Node* sender = engine::Node::create();
    sender->retain();  // through the frames that open the map scene again
    sender->setTag(qorBattleSucLayer::kBackTag);
    for (int type : {0, 3, 1, 2}) {
        SCOPED_TRACE(type);
        qorBattleSucLayer* layer = show(true);
        ASSERT_NE(layer, nullptr);
        layer->setCopyType(type);
        const int claims = huanxiangLayer::getBackToChoseCopyCount();
        layer->onClickDown(sender);
        EXPECT_EQ(huanxiangLayer::getBackToChoseCopyCount(), claims + (type == 1 ? 1 : 0));
        if (type == 0 || type == 3) {
            EXPECT_TRUE(sent(108, 7).has_value());
            // Leaving the instance builds the map scene again.
            frames(1);
            EXPECT_NE(manager()->getLayer("SceneLoader"), nullptr);
            manager()->popLayerAtOnce("SceneLoader", false);
        } else if (type == 2) {
            EXPECT_TRUE(sent(107, 10).has_value());
        } else {
            EXPECT_TRUE(nothingSent(108, 7) && nothingSent(107, 10));
        }
        layer->removeFromParent();
    }
    // Tag 1 and unknown tags do nothing.
    qorBattleSucLayer* layer = show(true);
    for (int tag : {1, 55}) {
        sender->setTag(tag);
        layer->onClickDown(sender);
    }
    EXPECT_TRUE(qorBattleSucLayer::getIsShowing());
    EXPECT_EQ(qorSharedData::sharedData()->getScenePopType(), 0);
    EXPECT_TRUE(nothingSent(108, 7));
    sender->release();
}
