// The feature prompt: prompts pushed by the game server queue and show one at
// a time on the engine clock, give way to guides and wait behind copies,
// battles, dialogs, plots and the better-equipment prompt; the menu marker;
// review mode; the enter-now targets; records whose icon comes too late; and
// pictures of the panel and the marker.
#include <functional>
#include <string>
#include <vector>

#include "engine/base/Array.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/menu/MenuItem.h"
#include "engine/sprite/Sprite.h"
#include "qor/base/NotifyManager.h"
#include "qor/base/qorGameMgr.h"
#include "qor/base/qorLayerOperatorRecord.h"
#include "qor/base/qorSharedData.h"
#include "scene/CQFuncMenuLayer.h"
#include "support/scene/HostileTexts.h"
#include "ui/base/qorUiVirtualMenu.h"
#include "ui/guide/PromptFixture.h"
#include "ui/klib/KNetPopupFixture.h"
#include "ui/role/xpBeiBao.h"

namespace prompttest {
namespace {

class TipToTest : public PromptFixture {
  protected:
    engine::Node* tipPanel() const { return m_pTip->getChildByTag(xpTipTo::kPanelTag); }
    std::vector<std::string> watch(float seconds) {
        return watchPanels(seconds, [this] { return tipPanel(); }, [this] { return tipText(); });
    }
    // The name of the newest queued screen operation, or "".
    std::string lastQueued() const {
        engine::Array* queued = manager()->getOperatorArr();
        if (queued->count() == 0) return "";
        return static_cast<qorLayerOperatorRecord*>(queued->lastObject())->getLayerName();
    }
};

TEST_F(TipToTest, PromptsOfOneFrameShowInTurnWithTheirIcons) {
    serveIcon(501, "ui/klib/list_item_60x60.png");
    push({tipTo(0, "副本开放了", 501, 0), tipTo(4, "学习新技能", 501, 1), tipTo(9, "招募佣兵", 501, 1)},
         [this] { return m_pTip->getCount() == 3; });
    // The first shows from the frame that took the three in.
    frames(1);
    EXPECT_EQ(tipText(), "副本开放了");
    EXPECT_TRUE(xpTipTo::m_bShowing);
    EXPECT_EQ(m_pTip->getQueue()->count(), 2u);
    EXPECT_EQ(m_pTip->getCount(), 3);  // queued plus shown
    // Only the enter-now kind carries the button.
    EXPECT_NE(tipPanel()->getChildByTag(xpTipTo::kButtonTag), nullptr);
    std::vector<std::string> texts;
    labelTexts(tipPanel(), texts);
    EXPECT_NE(std::find(texts.begin(), texts.end(), "马上进入"), texts.end());
    deliverDownloads();
    ASSERT_EQ(m_pTip->getCurrentDesc()->getIconNode()->getChildren().size(), 1u);
    EXPECT_EQ(m_pTip->getCurrentDesc()->getIconNode()->getContentSize(), engine::Size(60, 60));

    // 0.8 + 3 + 0.8 s each (the downloads took a few frames of the first).
    const std::vector<std::string> next = watch(4.6f + 4.6f);
    EXPECT_EQ(next, std::vector<std::string>({"学习新技能", "招募佣兵"}));
    EXPECT_EQ(tipPanel()->getChildByTag(xpTipTo::kButtonTag), nullptr);
    EXPECT_TRUE(m_pTip->getVirtualMenu()->getItemArray()->count() == 0);
    EXPECT_TRUE(watch(5.0f).empty());
    EXPECT_FALSE(xpTipTo::m_bShowing);
    EXPECT_EQ(m_pTip->getCount(), 0);
}

// A prompt's text is the server's: the panel and the menu marker each lay out
// a hostile one cut, about as large as an ordinary one.
TEST_F(TipToTest, HostilePromptTextsAreCutOnThePanelAndTheMarker) {
    xpTipToTargetManagement* markers = xpTipToTargetManagement::sharexpTipToTargetManagement();
    scene()->addChild(marker());
    markers->setShow(0);
    push({tipTo(3, "祈福活动开始", -1, 2)}, [&] { return markers->getShow() == 1; });
    const double usualMarker = scenesupport::labelArea(marker());
    push({tipTo(0, "副本开放了", -1, 0)}, [this] { return m_pTip->getCount() == 1; });
    frames(1);
    ASSERT_NE(tipPanel(), nullptr);
    const double usualPanel = scenesupport::labelArea(tipPanel());
    watch(5.0f);
    for (const scenesupport::HostileText& hostile : scenesupport::hostileTexts()) {
        SCOPED_TRACE(hostile.name);
        markers->setShow(0);
        push({tipTo(3, hostile.text, -1, 2)}, [&] { return markers->getShow() == 1; });
        EXPECT_LT(scenesupport::labelArea(marker()) - usualMarker, 300000);
        push({tipTo(0, hostile.text, -1, 0)}, [this] { return m_pTip->getCount() == 1; });
        frames(1);
        ASSERT_NE(tipPanel(), nullptr);
        EXPECT_LT(scenesupport::labelArea(tipPanel()) - usualPanel, 300000);
        watch(5.0f);
    }
}

TEST_F(TipToTest, AGuideClosesTheShownPromptWhichReturnsAfterTheOthers) {
    for (const char* text : {"一", "二", "三"}) deliver(7, text, -1, 1);
    frames(1);
    ASSERT_EQ(tipText(), "一");
    guide()->guideBegin(55);
    ASSERT_TRUE(guide()->isGuideing());
    frames(1);
    EXPECT_EQ(tipPanel(), nullptr);
    EXPECT_FALSE(xpTipTo::m_bShowing);
    EXPECT_EQ(m_pTip->getCount(), 3);
    EXPECT_TRUE(watch(5.0f).empty());
    guidetest::idle();
    EXPECT_EQ(watch(3 * 4.6f), std::vector<std::string>({"二", "三", "一"}));

    // The new-mercenary and level-up popups do the same.
    for (const auto& popup : std::vector<std::function<void(bool)>>{
             [](bool on) { xpShareData::shareXpShareData()->setGetNewMerShow(on); },
             [](bool on) { xpShareData::shareXpShareData()->setLevelShow(on); }}) {
        frames(60);
        ASSERT_FALSE(xpTipTo::m_bShowing);
        deliver(7, "四", -1, 1);
        deliver(7, "五", -1, 1);
        frames(1);
        ASSERT_EQ(tipText(), "四");
        popup(true);
        frames(1);
        EXPECT_EQ(tipPanel(), nullptr);
        popup(false);
        EXPECT_EQ(watch(2 * 4.6f), std::vector<std::string>({"五", "四"}));
    }
}

TEST_F(TipToTest, PromptsWaitBehindCopiesBattlesDialogsPlotsAndTheEquipmentPrompt) {
    struct Gate {
        const char* name;
        std::function<void(bool)> set;
    };
    const std::vector<Gate> gates = {
        {"in a copy", [](bool on) { qorSharedData::sharedData()->m_nCopyType = on ? 1 : 0; }},
        {"world boss map", [](bool on) { qorSharedData::sharedData()->m_nCopyType = on ? 2 : 0; }},
        {"battle loading", [](bool on) { TOVRA::qorBattleLoading::setIsShowing(on); }},
        {"battle screen open",
         [this](bool on) {
             if (on) {
                 manager()->pushLayerAtOnce("qorBattleUI", 0, false);
             } else {
                 manager()->popLayerAtOnce("qorBattleUI", false);
             }
         }},
        {"task dialog", [](bool on) { qorNpcTaskDialog::setIsShowing(on); }},
        {"plot", [](bool on) { qorPlotManager::setIsPlotShowing(on); }},
        {"equipment prompt", [](bool on) { xpEquipmentTipsNode::setIsShowing(on); }},
    };
    for (const Gate& gate : gates) {
        SCOPED_TRACE(gate.name);
        gate.set(true);
        deliver(7, gate.name, -1, 1);
        frames(10);
        EXPECT_EQ(tipPanel(), nullptr);
        EXPECT_EQ(m_pTip->getQueue()->count(), 1u);
        gate.set(false);
        frames(1);
        EXPECT_EQ(tipText(), gate.name);
        m_pTip->nextNode();
    }
}

TEST_F(TipToTest, MarkerMessagesReachOnlyTheMarkerAndReviewModeConsumesNothing) {
    klibtest::PassedOn* after = klibtest::PassedOn::attach(xpTipTo::kMainType);
    xpTipToTargetManagement* markers = xpTipToTargetManagement::sharexpTipToTargetManagement();
    CQFuncMenuLayer::setResetMenuItem(false);
    scene()->addChild(marker());

    // canClick 2: the marker's look, show on, the menu asked to rebuild.
    markers->setShow(0);
    push({tipTo(3, "祈福活动开始", -1, 2)}, [&] { return markers->getShow() == 1; });
    EXPECT_TRUE(CQFuncMenuLayer::getResetMenuItem());
    EXPECT_EQ(markers->getTargetTipToNode(), marker());
    engine::Node* look = marker()->getChildByTag(xpTipTo::kPanelTag);
    ASSERT_NE(look, nullptr);
    EXPECT_EQ(labelText(look), "祈福活动开始");
    EXPECT_EQ(marker()->getContentSize(), look->getContentSize());
    EXPECT_EQ(m_pTip->getCount(), 0);

    // canClick 3: show off, the marker leaves the menu, a rebuild asked again.
    CQFuncMenuLayer::setResetMenuItem(false);
    push({tipTo(3, "", -1, 3)}, [&] { return markers->getShow() == 0; });
    EXPECT_TRUE(CQFuncMenuLayer::getResetMenuItem());
    EXPECT_EQ(marker()->getParent(), nullptr);
    EXPECT_EQ(markers->getTargetTipToNode(), nullptr);
    EXPECT_EQ(m_pTip->getCount(), 0);
    EXPECT_TRUE(after->m_vSeen.empty());

    // Review mode: every kind passes to the handler below, nothing changes.
    setReview(true);
    push({tipTo(3, "x", -1, 2), tipTo(3, "y", -1, 0), tipTo(3, "z", -1, 1)},
         [&] { return after->count(20, 122) == 3; });
    EXPECT_EQ(markers->getShow(), 0);
    EXPECT_EQ(m_pTip->getCount(), 0);
    frames(2);
    EXPECT_EQ(tipPanel(), nullptr);
    setReview(false);
    after->detach();
}

TEST_F(TipToTest, EnterNowOpensTheTargetAndEveryTapClosesThePrompt) {
    manager()->unRegisterLayerCeateFunc("xpBeiBao");
    manager()->registerLayerCreateFunc("xpBeiBao", &qorCreateLayer<xpBeiBao>);
    TouchWitness* below = TouchWitness::create();
    scene()->addChild(below, -1);
    const engine::Point button(960 - 104 - 101, 117 + 16 + 10);
    struct Case {
        int target;
        const char* screen;  // queued by name; null: nothing
    } cases[] = {
        {0, "xpCommonCopy"}, {1, "KDivinePlayLayer"}, {2, "xpVipLayer"},  {3, "KPrayEntryLayer"},
        {4, "xpSkillLayer"}, {5, "xpYongBing"},       {7, nullptr},       {8, "xpZhuangBei"},
        {9, "xpYongBingZhaoMu"}, {10, "KPvpArenaChallengeLayer"}, {11, nullptr}, {-1, nullptr},
    };
    int taps = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.target);
        deliver(static_cast<signed char>(c.target), "去看看", -1, 0);
        frames(1);
        ASSERT_NE(tipPanel(), nullptr);
        const unsigned int queued = manager()->getQueuedOperatorCount();
        tapAt(button.x, button.y);
        EXPECT_EQ(below->began, ++taps);
        EXPECT_EQ(tipPanel(), nullptr);
        EXPECT_FALSE(xpTipTo::m_bShowing);
        if (c.screen != nullptr) {
            EXPECT_EQ(manager()->getQueuedOperatorCount(), queued + 1);
            EXPECT_EQ(lastQueued(), c.screen);
        } else {
            EXPECT_EQ(manager()->getQueuedOperatorCount(), queued);
        }
        frames(1);
    }
    // 6: the bag opens at once on its star-domain tab.
    deliver(6, "星域", -1, 0);
    frames(1);
    tapAt(button.x, button.y);
    auto* bag = dynamic_cast<xpBeiBao*>(manager()->getLayer("xpBeiBao"));
    ASSERT_NE(bag, nullptr);
    EXPECT_EQ(bag->getSelectedTab(), xpBeiBao::kXingYuTab);
    // The bag takes every touch while it is open; the taps below are for the witness.
    manager()->popLayerAtOnce("xpBeiBao", false);
    // Its star-domain page asked for its detail; no server answers here, so
    // the busy spinner over the stage goes too.
    NotifyManager::shareNotifyManager()->closeAllCircleLoading();
    frames(1);
    ASSERT_EQ(manager()->getLayer("xpBeiBao"), nullptr);

    // A tap anywhere closes a prompt too, without opening anything; a prompt
    // without the button only closes.
    for (int kind : {0, 1}) {
        deliver(0, "别处", -1, static_cast<signed char>(kind));
        frames(1);
        ASSERT_NE(tipPanel(), nullptr);
        const unsigned int queued = manager()->getQueuedOperatorCount();
        tapAt(100, 500);
        EXPECT_EQ(tipPanel(), nullptr);
        EXPECT_EQ(manager()->getQueuedOperatorCount(), queued);
    }
    EXPECT_EQ(below->began, taps + 3);
    EXPECT_EQ(m_pTip->getCount(), 0);
    // No prompt: the tap is not claimed.
    EXPECT_FALSE(m_pTip->touchBegan(nullptr));
}

TEST_F(TipToTest, ARecordGoneBeforeItsIconCancelsTheCallback) {
    // The prompt and its queued records go (as at the game's end) while
    // the icon is still on its way.
    serveIcon(502, "ui/klib/list_item_60x60.png");
    deliver(7, "迟到的图标", 502, 1);
    ASSERT_EQ(m_pTip->getQueue()->count(), 1u);
    engine::Node* icon = static_cast<xpTipToDesc*>(m_pTip->getQueue()->objectAtIndex(0))->getIconNode();
    icon->retain();
    m_pTip->removeFromParent();
    m_pTip = nullptr;
    engine::PoolManager::drainMainPool();
    EXPECT_EQ(icon->retainCount(), 1u);  // the record let its icon node go
    deliverDownloads();
    EXPECT_TRUE(icon->getChildren().empty());
    icon->release();

    // The marker's record is kept by its request alone until the icon comes.
    deliver(3, "标记", 502, 2);
    engine::Node* look = marker()->getChildByTag(xpTipTo::kPanelTag);
    ASSERT_NE(look, nullptr);
    deliverDownloads();
    bool iconShown = false;
    for (engine::Node* child : look->getChildren()) {
        iconShown = iconShown || (child->getContentSize() == engine::Size(60, 60) && !child->getChildren().empty());
    }
    EXPECT_TRUE(iconShown);
}

TEST_F(TipToTest, PicturesOfThePanelAndTheMarker) {
    serveIcon(503, "ui/klib/list_item_60x60.png");
    deliver(8, "装备强化开放了", 503, 0);
    deliver(3, "祈福", 503, 2);
    frames(1);
    ASSERT_NE(tipPanel(), nullptr);
    deliverDownloads();
    seconds(1.0f);
    EXPECT_EQ(tipPanel()->getPosition(), engine::Point(960 - 104, 117));
    EXPECT_EQ(tipPanel()->getContentSize(), engine::Size(202, 208));
    scene()->addChild(marker());
    marker()->setPosition(engine::Point(40, 120));
    snapshot("tip_to_panel");
}

}  // namespace
}  // namespace prompttest
