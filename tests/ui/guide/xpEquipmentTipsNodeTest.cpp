// The better-equipment prompt: items queued by slot and shown one after the
// other on the engine clock, the gates that hold it back, the touch that opens
// the bag, the role-equipment guide's still panel, and a picture of the panel.
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/base/Dictionary.h"
#include "engine/sprite/Sprite.h"
#include "qor/base/qorGameMgr.h"
#include "ui/base/qorUiVirtualMenu.h"
#include "ui/guide/PromptFixture.h"
#include "ui/guide/xpGuideDesc.h"
#include "ui/role/xpBeiBaoGeDes.h"
#include "ui/yongbing/xpYongBingDes.h"

namespace prompttest {
namespace {

class EquipmentTipsTest : public PromptFixture {
  protected:
    engine::Node* panel() const { return m_pEquip->getChildByTag(xpEquipmentTipsNode::kPanelTag); }
    // The item name under the panel's bag cell, or "".
    std::string shownName() const {
        engine::Node* shown = panel();
        if (shown == nullptr) return "";
        for (engine::Node* child : shown->getChildren()) {
            if (auto* cell = dynamic_cast<xpBeiBaoGeDes*>(child)) return labelText(cell);
        }
        return "";
    }
    std::vector<std::string> watch(float seconds) {
        return watchPanels(seconds, [this] { return panel(); }, [this] { return shownName(); });
    }
    // Only that guide's condition stays in the table, so the queue tells which one was asked for.
    void keepOnlyCondition(int guideId) {
        engine::Array* conditions = guide()->getConditionList();
        conditions->removeAllObjects();
        xpGuideConditionDesc* condition = xpGuideConditionDesc::create();
        condition->setGuideId(guideId);
        conditions->addObject(condition);
    }
};

TEST_F(EquipmentTipsTest, SlotsShowInTurnAndALaterItemOfASlotTakesTheEarliersPlace) {
    m_pEquip->addEquip(equipment(30, 3, "精钢护腕", 2));
    m_pEquip->addEquip(equipment(10, 1, "新手短剑", 0));
    m_pEquip->addEquip(equipment(11, 1, "青铜长剑", 1));      // replaces the short sword
    m_pEquip->addEquip(equipment(50, 5, "皮靴", 1, false));  // sold before its turn
    EXPECT_EQ(m_pEquip->getWaitCount(), 4);
    ASSERT_EQ(m_pEquip->getWaitDict()->count(), 3u);

    frames(1);
    ASSERT_NE(panel(), nullptr);
    EXPECT_EQ(shownName(), "精钢护腕");  // slot 3 came first
    EXPECT_TRUE(xpEquipmentTipsNode::getIsShowing());
    std::vector<std::string> texts;
    labelTexts(panel(), texts);
    EXPECT_NE(std::find(texts.begin(), texts.end(), "获得更好装备"), texts.end());
    EXPECT_NE(std::find(texts.begin(), texts.end(), "立即装备"), texts.end());
    // Fading in, held, fading out: 0.8 + 3 + 0.8 s.
    seconds(0.4f);
    EXPECT_GT(m_pEquip->getOpacity(), 0);
    EXPECT_LT(m_pEquip->getOpacity(), 255);
    seconds(2.0f);
    EXPECT_EQ(m_pEquip->getOpacity(), 255);
    const std::vector<std::string> next = watch(2.3f);  // 4.7 s after the first panel
    EXPECT_EQ(next, std::vector<std::string>({"青铜长剑"}));
    // The sold boots never show; the queue is empty when the second panel goes.
    EXPECT_TRUE(watch(6.0f).empty());
    EXPECT_EQ(panel(), nullptr);
    EXPECT_FALSE(xpEquipmentTipsNode::getIsShowing());
    EXPECT_EQ(m_pEquip->getWaitDict()->count(), 0u);
    EXPECT_EQ(m_pEquip->getWaitCount(), 2);  // the counter counts every item handed over
}

TEST_F(EquipmentTipsTest, EveryGateHoldsTheItemUntilItOpens) {
    struct Gate {
        const char* name;
        std::function<void(bool)> set;
    };
    const std::vector<Gate> gates = {
        {"level-up display", [](bool on) { xpShareData::shareXpShareData()->setLevelShow(on); }},
        {"property effects left",
         [](bool on) {
             xpRolePropertyChangeEffectManagement* effects =
                 xpRolePropertyChangeEffectManagement::sharedxpRolePropertyChangeEffectManagement();
             effects->clearSortedChanges();
             if (!on) return;
             effects->addPropertyChangeData(16, 5);
             effects->sortLevelPropertyChange(true);
             effects->clearChanges();
         }},
        {"task dialog", [](bool on) { qorNpcTaskDialog::setIsShowing(on); }},
        {"plot", [](bool on) { qorPlotManager::setIsPlotShowing(on); }},
        {"battle loading", [](bool on) { TOVRA::qorBattleLoading::setIsShowing(on); }},
        {"guide 55 running",
         [](bool on) {
             if (on) {
                 xpGuideManagement::sharedXpGuideManagement()->guideBegin(55);
                 ASSERT_TRUE(xpGuideManagement::sharedXpGuideManagement()->isGuideing());
             } else {
                 guidetest::idle();
             }
         }},
        {"battle screen open",
         [this](bool on) {
             if (on) {
                 manager()->pushLayerAtOnce("qorBattleUI", 0, false);
             } else {
                 manager()->popLayerAtOnce("qorBattleUI", false);
             }
         }},
        {"feature prompt showing", [](bool on) { xpTipTo::m_bShowing = on; }},
    };
    int itemId = 100;
    for (const Gate& gate : gates) {
        SCOPED_TRACE(gate.name);
        gate.set(true);
        m_pEquip->addEquip(equipment(++itemId, 2, "铁甲", 1));
        frames(3);
        EXPECT_EQ(panel(), nullptr);
        gate.set(false);
        frames(2);
        EXPECT_NE(panel(), nullptr);
        m_pEquip->nextNode();
    }
    // Guide 200 (the equipment guide itself) does not hold it back.
    guide()->guideBegin(200);
    ASSERT_TRUE(guide()->isGuideing());
    m_pEquip->addEquip(equipment(++itemId, 2, "铁甲", 1));
    frames(1);
    EXPECT_NE(panel(), nullptr);
}

TEST_F(EquipmentTipsTest, ATouchOnThePanelOpensTheBagAndForgetsTheRest) {
    TouchWitness* below = TouchWitness::create();
    scene()->addChild(below, -1);
    // No panel: the touch is not claimed and reaches the screen below.
    EXPECT_FALSE(m_pEquip->touchBegan(nullptr));
    tapAt(800, 200);
    EXPECT_EQ(below->began, 1);

    m_pEquip->addEquip(equipment(1, 0, "布帽", 0));
    m_pEquip->addEquip(equipment(2, 4, "布衣", 0));
    frames(1);
    ASSERT_NE(panel(), nullptr);
    const unsigned int queued = manager()->getQueuedOperatorCount();
    // Anywhere on the panel (960 - 104 - 202 < x < 856, 117 < y < 325).
    tapAt(700, 300);
    EXPECT_EQ(below->began, 2);
    EXPECT_EQ(panel(), nullptr);
    EXPECT_FALSE(m_pEquip->getPanelShown());
    EXPECT_EQ(m_pEquip->getWaitDict()->count(), 0u);
    ASSERT_EQ(manager()->getQueuedOperatorCount(), queued + 1);
    frames(1);
    EXPECT_NE(manager()->getLayer("xpBeiBao"), nullptr);
    EXPECT_TRUE(watch(6.0f).empty());
}

TEST_F(EquipmentTipsTest, APendingEquipmentGuideKeepsThePanelAndQueuesItsGuide) {
    struct Case {
        bool mercenary;
        int guideId;
    } cases[] = {{false, 200}, {true, 201}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.guideId);
        guidetest::idle();
        engine::Array* mercenaries = engine::Array::create();
        if (c.mercenary) mercenaries->addObject(xpYongBingDes::create());
        role()->setMercenaryList(mercenaries);
        for (int other : {200, 201}) {
            keepOnlyCondition(other);
            xpShareData::shareXpShareData()->setRoleEquipGuide(true);
            m_pEquip->addEquip(equipment(300 + other, 6, "战斧", 3));
            frames(1);
            ASSERT_NE(panel(), nullptr);
            EXPECT_FALSE(xpShareData::shareXpShareData()->getRoleEquipGuide());
            EXPECT_EQ(guide()->getCurGuideListCount(), other == c.guideId ? 1 : 0) << other;
            guidetest::idle();
            m_pEquip->nextNode();
        }
    }
    guidetest::loadFixtureTables();

    // A prompt that faded out before: the still panel is drawn whole, stays
    // past 4.6 s and goes with a touch; a queued feature prompt shows then.
    m_pEquip->addEquip(equipment(400, 7, "短弓", 1));
    seconds(5.0f);
    ASSERT_EQ(panel(), nullptr);
    xpShareData::shareXpShareData()->setRoleEquipGuide(true);
    m_pEquip->addEquip(equipment(401, 7, "长弓", 2));
    frames(1);
    ASSERT_NE(panel(), nullptr);
    EXPECT_EQ(m_pEquip->getOpacity(), 255);
    m_pTip->addTipTo(xpTipToDesc::create());
    guidetest::idle();  // the guide is only queued here
    seconds(6.0f);
    EXPECT_NE(panel(), nullptr);
    EXPECT_FALSE(xpTipTo::m_bShowing);
    EXPECT_EQ(m_pTip->getCount(), 1);
    tapAt(700, 200);
    EXPECT_EQ(panel(), nullptr);
    frames(1);
    EXPECT_TRUE(xpTipTo::m_bShowing);
}

TEST_F(EquipmentTipsTest, PictureOfThePanel) {
    serveIcon(901, "ui/klib/list_item_60x60.png");
    TOVRA::GameItem* item = equipment(77, 2, "玄铁重甲", 2);
    item->m_nIconId = 901;
    m_pEquip->addEquip(item);
    frames(1);
    ASSERT_NE(panel(), nullptr);
    deliverDownloads();
    seconds(1.0f);
    EXPECT_EQ(panel()->getPosition(), engine::Point(960 - 104, 117));
    EXPECT_EQ(panel()->getContentSize(), engine::Size(202, 208));
    xpBeiBaoGeDes* cell = nullptr;
    for (engine::Node* child : panel()->getChildren()) {
        if (auto* found = dynamic_cast<xpBeiBaoGeDes*>(child)) cell = found;
    }
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->getItemSprite()->getContentSize(), engine::Size(60, 60));  // the downloaded icon
    // The name in the quality's colour from the font settings (quality 2: blue).
    engine::TtfLabel* name = nullptr;
    for (engine::Node* child : cell->getChildren()) {
        if (auto* label = dynamic_cast<engine::TtfLabel*>(child)) name = label;
    }
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->getColor(), engine::Color3(70, 150, 255));
    snapshot("equipment_tips_panel");
}

}  // namespace
}  // namespace prompttest
