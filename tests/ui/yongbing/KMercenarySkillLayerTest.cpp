// The mercenary skill overview and the learning window it opens, against the
// loopback game server: the slot areas, the cool-down line and its reset, the
// window's list, details and flows for learning, upgrading and replacing,
// its touch lock, and the ways it leaves when the slot's list never comes.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/base/Array.h"
#include "engine/label/TtfLabel.h"
#include "engine/menu/MenuItem.h"
#include "gameunit/Skill.h"
#include "qor/base/qorGameMgr.h"
#include "support/scene/HostileTexts.h"
#include "ui/klib/KCocoUi.h"
#include "ui/klib/KTOVRATouch.h"
#include "ui/klib/KUiMenuItems.h"
#include "ui/klib/KUiScrollLayer.h"
#include "ui/yongbing/KMercenarySkillLayer.h"
#include "ui/yongbing/KMercenarySkillLearnLayer.h"
#include "ui/yongbing/KMercenarySkillSpendDialog.h"
#include "ui/yongbing/MercenarySkillFixture.h"

namespace {

// Hears the learning window's back callback.
class Backs : public engine::Object {
  public:
    // The count tells a callback that never came from one that came twice.
    void onBack(engine::Object* /*sender*/) { ++count; }
    int count = 0;
};

class KMercenarySkillLayerTest : public yongbingtest::MercenarySkillFixture {
  protected:
    void SetUp() override {
        MercenarySkillFixture::SetUp();
        serveIcon(16, "ui/role/icon_blue_60x60.png");
        for (int icon = 61; icon < 66; ++icon) serveIcon(icon, "ui/role/icon_green_60x60.png");
        scriptList(slotList(2, candidates()));
        // The new object starts with one reference and keep takes another, so the release leaves
        // the fixture as the owner. Releasing before keep would destroy it.
        m_pBacks = keep(new Backs());
        m_pBacks->release();
    }
    // Brings the overview to rest before a test looks at it: the mercenary is set before the layer
    // joins the host, then the scripted replies, the icon downloads and two frames go by. Requests
    // sent on opening are therefore already out, and tests that count requests drain them first.
    KMercenarySkillLayer* overview() {
        KMercenarySkillLayer* layer = qorNewInitedLayer<KMercenarySkillLayer>();
        EXPECT_NE(layer, nullptr);
        layer->setMercenaryId(kMercenary);
        m_pHost->addChild(layer);
        EXPECT_TRUE(repliesIn());
        deliverDownloads();
        frames(2);
        return layer;
    }
    // The learning window for the slot, on the host, with its first list in.
    // The server's answers: a cool-down of 0 and this slot list.
    void scriptList(const peer::GameTestReply& list) {
        // The old script goes first, so the list given last is the one that answers 60/32. 60/30
        // asks for the cool-down and 60/40 for its reset; both are answered with a cool-down of 0.
        m_tServer.clearScript();
        m_tServer.script(60, 30, coolDown(0, false));
        m_tServer.script(60, 40, coolDown(0, false));
        m_tServer.script(60, 32, list);
    }
    // The answers are scripted before the window exists, because it asks for its list once it is
    // on the host. The callback is set before that too: a window with nothing to show leaves
    // during the frames run here, and its call back must be heard. After such a list the returned
    // layer may no longer be on the host.
    KMercenarySkillLearnLayer* learnLayer(int pos, const peer::GameTestReply& list) {
        scriptList(list);
        KMercenarySkillLearnLayer* layer = KMercenarySkillLearnLayer::create();
        EXPECT_NE(layer, nullptr);
        layer->setMercenaryId(kMercenary);
        layer->setCurSkillPos(pos);
        layer->setCallback(m_pBacks, &Backs::onBack);
        m_pHost->addChild(layer, KMercenarySkillLayer::kLearnLayerZ);
        EXPECT_TRUE(repliesIn());
        frames(30);
        return layer;
    }
    static engine::Node* area(KMercenarySkillLayer* layer, int tag) { return layer->findNode(tag); }
    // Walks the whole subtree with its own stack, as the buttons need not be direct children. The
    // top byte of a tag is its kind and the rest the slot, so the mask lets a button count
    // whatever its slot. The area must exist, since it is read at once.
    static int buttonsIn(engine::Node* area) {
        int n = 0;
        std::vector<engine::Node*> stack{area};
        while (!stack.empty()) {
            engine::Node* node = stack.back();
            stack.pop_back();
            if ((node->getTag() & 0xFF000000) == KMercenarySkillLayer::kSkillButtonTag) ++n;
            for (engine::Node* child : node->getChildren()) stack.push_back(child);
        }
        return n;
    }
    static engine::TtfLabel* timeLabel(KMercenarySkillLayer* layer) {
        return dynamic_cast<engine::TtfLabel*>(layer->findNode(KMercenarySkillLayer::kTimeLabelTag));
    }
    // A null node stays null through the cast, so a button that is absent shows up in the caller's
    // ASSERT.
    static engine::MenuItem* resetButton(engine::Node* found) {
        return dynamic_cast<engine::MenuItem*>(found);
    }
    // The cells of the window's list, in order.
    static std::vector<engine::MenuItem*> cells(KMercenarySkillLearnLayer* layer) {
        // The order is that of the list, so an index here is the same index m_selectIndex holds. A
        // window without a list gives an empty vector, which a size check reports.
        std::vector<engine::MenuItem*> out;
        auto* list = dynamic_cast<KUiScrollLayer*>(layer->findNode(KMercenarySkillLearnLayer::kListTag));
        if (list == nullptr || list->getNodes() == nullptr) return out;
        for (engine::Node* node : *list->getNodes()) out.push_back(static_cast<engine::MenuItem*>(node));
        return out;
    }
    static engine::Node* details(KMercenarySkillLearnLayer* layer) {
        return layer->findNode(KMercenarySkillLearnLayer::kDetailsTag);
    }
    bool onHost(engine::Node* node) const { return isChildOf(node, m_pHost); }
    Backs* m_pBacks = nullptr;
};

TEST_F(KMercenarySkillLayerTest, ShowsTheSlotsInTwoAreasAndTheCoolDownCountingDown) {
    fourSlots();
    KMercenarySkillLayer* layer = overview();
    // Slots 0 to 2 are in the active area and slot 3 in the passive one. Slot 2 is empty but still
    // has a button, captioned 点击学习, so it counts among the three.
    EXPECT_EQ(buttonsIn(area(layer, KMercenarySkillLayer::kActiveAreaTag)), 3);
    EXPECT_EQ(buttonsIn(area(layer, KMercenarySkillLayer::kPassiveAreaTag)), 1);
    EXPECT_TRUE(showsText(area(layer, KMercenarySkillLayer::kActiveAreaTag), u8"烈焰斩"));
    EXPECT_TRUE(showsText(area(layer, KMercenarySkillLayer::kActiveAreaTag), u8"点击学习"));
    EXPECT_TRUE(showsText(area(layer, KMercenarySkillLayer::kPassiveAreaTag), u8"坚韧"));
    EXPECT_TRUE(showsText(layer, u8"主动技能栏第一个技能为\"绝技\", 不可更改!"));

    ASSERT_NE(timeLabel(layer), nullptr);
    EXPECT_EQ(timeLabel(layer)->getString(), std::string("00:00:00"));
    EXPECT_EQ(timeLabel(layer)->getColor(), engine::Color3(255, 255, 255));
    ASSERT_NE(resetButton(layer->findNode(KMercenarySkillLayer::kResetButtonTag)), nullptr);
    EXPECT_FALSE(resetButton(layer->findNode(KMercenarySkillLayer::kResetButtonTag))->isEnabled());

    // 3725 seconds are 1 * 3600 + 2 * 60 + 5, hence 01:02:05. The line turns red and the reset
    // becomes available with the same message. A second later it reads 01:02:04 without another
    // one, so the overview counts down by itself.
    deliverCoolDown(3725, true);
    frames(1);
    EXPECT_EQ(timeLabel(layer)->getString(), std::string("01:02:05"));
    EXPECT_EQ(timeLabel(layer)->getColor(), engine::Color3(255, 0, 0));
    EXPECT_TRUE(resetButton(layer->findNode(KMercenarySkillLayer::kResetButtonTag))->isEnabled());
    advanceSeconds(1);
    frames(1);
    EXPECT_EQ(timeLabel(layer)->getString(), std::string("01:02:04"));
    shoot("yongbing-skill-overview");
}

// A slot's skill name is the server's: the overview's plate lays a hostile one
// out cut, about as large as an ordinary one.
TEST_F(KMercenarySkillLayerTest, AHostileSlotSkillNameIsCutOnTheOverview) {
    fourSlots();
    KMercenarySkillLayer* usual = overview();
    // The ordinary overview is the measure: a hostile name may add fewer than 120 nodes and less
    // than 300000 of label area to it. It is removed before the loop so that each layer is looked
    // at alone.
    const int usualNodes = scenesupport::countNodes(usual);
    const double usualArea = scenesupport::labelArea(usual);
    usual->removeFromParentAndCleanup(true);
    for (const scenesupport::HostileText& hostile : scenesupport::hostileTexts()) {
        SCOPED_TRACE(hostile.name);
        // The role's list is emptied so that the overview finds the mercenary made here and not
        // the one before it. The new one has the same shape, slots 0, 1 and 3 filled and slot 2
        // empty, so a difference in size comes from the name in slot 0.
        role()->m_pMercenaries->removeAllObjects();
        mercenaryWith({skillRecord(700, hostile.text, 0, 3), skillRecord(701, u8"疾风", 1), std::nullopt,
                       skillRecord(703, u8"坚韧", 3, 1)});
        KMercenarySkillLayer* layer = overview();
        EXPECT_LT(scenesupport::countNodes(layer) - usualNodes, 120);
        EXPECT_LT(scenesupport::labelArea(layer) - usualArea, 300000);
        layer->removeFromParentAndCleanup(true);
    }
}

TEST_F(KMercenarySkillLayerTest, AMercenaryTheRoleLacksGivesEmptyAreas) {
    fourSlots();
    KMercenarySkillLayer* layer = overview();
    // The id changes on an overview that already shows four buttons. No frame runs before the
    // counts, so the setter itself has to clear the old slots.
    layer->setMercenaryId(99);
    EXPECT_EQ(buttonsIn(area(layer, KMercenarySkillLayer::kActiveAreaTag)), 0);
    EXPECT_EQ(buttonsIn(area(layer, KMercenarySkillLayer::kPassiveAreaTag)), 0);
}

TEST_F(KMercenarySkillLayerTest, AnEmptySlotOpensTheLearningWindowBesideTheOverviewAndLogsIt) {
    fourSlots();
    KMercenarySkillLayer* layer = overview();
    // Reads off what was logged so far, so the later call holds what the tap logged.
    operLogs();
    scriptList(slotList(2, candidates()));
    engine::Node* button = KCocoUi::findNodeByTag(layer, KMercenarySkillLayer::kSkillButtonTag | 2, true);
    ASSERT_NE(button, nullptr);
    tapCentre(button);
    frames(1);
    // The window is looked for among the host's children: it is a sibling of the overview, placed
    // above it by its z-order, and not a child of it.
    KMercenarySkillLearnLayer* learn = nullptr;
    for (engine::Node* child : m_pHost->getChildren()) {
        if (auto* found = dynamic_cast<KMercenarySkillLearnLayer*>(child)) learn = found;
    }
    ASSERT_NE(learn, nullptr);
    EXPECT_EQ(learn->getZOrder(), KMercenarySkillLayer::kLearnLayerZ);
    EXPECT_EQ(learn->getData()->m_skillPos, 2);
    EXPECT_EQ(learn->getData()->m_mercenaryId, kMercenary);
    const std::vector<int> logs = operLogs();
    EXPECT_NE(std::find(logs.begin(), logs.end(), operId(3)), logs.end());
    // Waits for the answer to the list the window asked for, so that it does not arrive after the
    // test.
    EXPECT_TRUE(repliesIn());
}

TEST_F(KMercenarySkillLayerTest, ResetAsksWithThePriceAndOnlyAConfirmationSends) {
    fourSlots();
    KMercenarySkillLayer* layer = overview();
    struct Case {
        int answer;
        bool sends;
    };
    // Answer 2 is the confirmation; 3 and 4 both count as a refusal.
    for (const Case& c : {Case{2, true}, Case{3, false}, Case{4, false}}) {
        SCOPED_TRACE(c.answer);
        drain(60, 40);
        // The price goes by started units: 121 seconds in units of 60 are three, at 5 each 15,
        // which is the figure the box shows.
        deliverCoolDown(121, true, 60, 5);
        frames(1);
        // Boxes and queued notices of the round before are cleared, so the text read next belongs
        // to this click.
        closeShownBox();
        NotifyManager::shareNotifyManager()->clearAllNotifyMsg();
        layer->onClickResetCDButton(nullptr);
        frames(2);
        EXPECT_EQ(shownBox(), u8"花费15钻石立即消除冷却时间");
        EXPECT_TRUE(layer->isLocked());
        closeShownBox();
        NotifyManager::shareNotifyManager()->clearAllNotifyMsg();
        layer->onClickResetCDButton(nullptr);  // locked: asks nothing
        frames(2);
        EXPECT_EQ(shownBox(), "");
        layer->onInquireResetCD(c.answer);
        // The lock was taken when the question was asked. A refusal gives it back at once, a
        // confirmation holds it until the server's reply.
        EXPECT_EQ(layer->isLocked(), c.sends);
        // An expected request gets up to 3000 to arrive. Where none may come the wait always runs
        // to its end, so it is kept at 150.
        EXPECT_EQ(drain(60, 40, c.sends ? 3000 : 150), c.sends ? 1 : 0);
        EXPECT_TRUE(repliesIn());
        EXPECT_FALSE(layer->isLocked()) << "the reply unlocks";
    }
}

// The server's figures that give no price (a fee or a unit of 0 or below) offer
// no reset on the overview nor in the learning window, and lock nothing.
TEST_F(KMercenarySkillLayerTest, ACoolDownWithoutAPriceOffersNoResetOnEitherScreen) {
    fourSlots();
    KMercenarySkillLayer* layer = overview();
    KMercenarySkillLearnLayer* learning = learnLayer(2, slotList(2, candidates()));
    struct Case {
        const char* name;
        int unit, fee;
    };
    // The unit divides the remaining time and the fee multiplies the result, so 0 or less in
    // either leaves no price to ask for. Each case spoils one figure and keeps the other usable.
    for (const Case& c : {Case{"a negative fee", 60, -15}, Case{"a fee of 0", 60, 0}, Case{"unit 0", 0, 5},
                          Case{"a negative unit", -1, 5}}) {
        SCOPED_TRACE(c.name);
        deliverCoolDown(121, true, c.unit, c.fee);
        frames(1);
        // One delivered message reaches both screens. The box is cleared before each click, so one
        // that the overview opened could not be blamed on the learning window.
        for (int which = 0; which < 2; ++which) {
            closeShownBox();
            NotifyManager::shareNotifyManager()->clearAllNotifyMsg();
            if (which == 0) {
                layer->onClickResetCDButton(nullptr);
            } else {
                learning->onClickResetCDButton(nullptr);
            }
            frames(2);
            EXPECT_EQ(shownBox(), "") << (which == 0 ? "the overview" : "the learning window");
            EXPECT_FALSE(which == 0 ? layer->isLocked() : learning->isLocked());
        }
    }
}

TEST_F(KMercenarySkillLayerTest, BackFromTheWindowRebuildsTheAreasAndAsksForTheCoolDown) {
    xpYongBingDes* mercenary = fourSlots();
    KMercenarySkillLayer* layer = overview();
    // Takes away the 60/30 the overview sent on opening; the one counted below is then the one
    // sent on coming back.
    drain(60, 30);
    // A skill learnt meanwhile shows on the slot.
    mercenary->skills[2].setValue(keep(TOVRA::Skill::create()));
    mercenary->skills[2].Ptr()->m_strName = u8"寒冰箭";
    layer->onReaumeFromLearnLayer(nullptr);
    EXPECT_TRUE(showsText(area(layer, KMercenarySkillLayer::kActiveAreaTag), u8"寒冰箭"));
    EXPECT_FALSE(showsText(area(layer, KMercenarySkillLayer::kActiveAreaTag), u8"点击学习"));
    EXPECT_EQ(drain(60, 30, 3000), 1);
    EXPECT_TRUE(repliesIn());
}

TEST_F(KMercenarySkillLayerTest, TheWindowStaysHiddenUntilTheSlotsListThenShowsItsCells) {
    fourSlots();
    scriptList(slotList(2, candidates()));
    // The window is put together by hand here, since learnLayer returns only after the list is in
    // and the hidden state before that would be missed.
    KMercenarySkillLearnLayer* layer = KMercenarySkillLearnLayer::create();
    ASSERT_NE(layer, nullptr);
    layer->setMercenaryId(kMercenary);
    layer->setCurSkillPos(2);
    m_pHost->addChild(layer);
    frames(1);
    EXPECT_FALSE(layer->isVisible());
    std::optional<peer::GameTestMessage> ask = sent(60, 32);
    ASSERT_TRUE(ask.has_value());
    EXPECT_EQ(ask->as<MERCENARY_GetMercenaryPosSkillList>()->getMerId(), kMercenary);
    EXPECT_EQ(ask->as<MERCENARY_GetMercenaryPosSkillList>()->getPosIdx(), 2);
    ASSERT_TRUE(repliesIn());
    frames(30);
    EXPECT_TRUE(layer->isVisible());
    const std::vector<engine::MenuItem*> shown = cells(layer);
    // Slot 2 holds no skill, so the cells are just the two candidates, each offered for learning.
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_TRUE(showsText(shown[0], u8"【寒冰箭】"));
    EXPECT_TRUE(showsText(shown[0], u8"学习"));
    EXPECT_TRUE(showsText(shown[1], u8"【雷霆一击】"));
    EXPECT_TRUE(showsText(details(layer), u8"【技能效果】"));
    EXPECT_TRUE(showsText(details(layer), u8"【下级效果】"));
    EXPECT_TRUE(showsText(details(layer), u8"【学习消耗】"));
    EXPECT_TRUE(showsText(details(layer), u8"技能书"));
    EXPECT_TRUE(showsText(details(layer), u8"拥有: 0"));
    EXPECT_TRUE(showsText(layer, u8"技能学习冷却时间: "));
    // A tap on the second cell's name selects it: its arrow shows, the first one's hides.
    engine::Node* name = labelsOf(shown[1], u8"【雷霆一击】").front();
    tapCentre(name);
    frames(2);
    EXPECT_EQ(layer->getData()->m_selectIndex, 1);
    // An arrow's tag is 1 in the top byte and the cell's index below it. Both arrows are checked,
    // as selecting a cell must also take the mark off the one left.
    EXPECT_TRUE(KCocoUi::findNodeByTag(shown[1], 1 << 24 | 1, true)->isVisible());
    EXPECT_FALSE(KCocoUi::findNodeByTag(shown[0], 1 << 24 | 0, true)->isVisible());
    tapCentre(labelsOf(shown[0], u8"【寒冰箭】").front());
    frames(2);
    EXPECT_EQ(layer->getData()->m_selectIndex, 0);
    deliverDownloads();
    frames(2);
    shoot("yongbing-skill-learn-layer");
}

TEST_F(KMercenarySkillLayerTest, ASlotHoldingASkillListsItFirstAndSlotZeroOffersNoReplacement) {
    fourSlots();
    // The practice is set before the window opens, because the details print it next to the cost.
    role()->m_nPractice = 1200;
    KMercenarySkillLearnLayer* zero = learnLayer(0, slotList(0, candidates()));
    std::vector<engine::MenuItem*> shown = cells(zero);
    // The server sends the same candidates as for slot 1, yet slot 0 lists its own skill alone and
    // offers just the upgrade. Slot 1 lists three: its own skill first, then the two candidates as
    // replacements.
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_TRUE(showsText(shown[0], u8"【烈焰斩】"));
    EXPECT_TRUE(showsText(shown[0], u8"升级"));
    EXPECT_TRUE(showsText(details(zero), u8"【升级消耗】"));
    EXPECT_TRUE(showsText(details(zero), u8"当前历练: 1200"));
    EXPECT_TRUE(showsText(details(zero), u8"需要历练: 800"));
    EXPECT_TRUE(showsText(details(zero), u8"增加冷却时间: 01:00:00"));
    zero->removeFromParentAndCleanup(true);

    KMercenarySkillLearnLayer* one = learnLayer(1, slotList(1, candidates()));
    shown = cells(one);
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_TRUE(showsText(shown[0], u8"升级"));
    EXPECT_TRUE(showsText(shown[1], u8"更换"));
    EXPECT_TRUE(showsText(shown[2], u8"更换"));
}

// A candidate's name, effects and learning item are the server's: each is cut
// before the window lays it out, so a hostile one builds about what an ordinary one does.
TEST_F(KMercenarySkillLayerTest, HostileSkillTextsAreCutBeforeTheWindowLaysThemOut) {
    // An ordinary window for the same slot and the same two candidates gives the size that the
    // hostile ones are compared with.
    KMercenarySkillLearnLayer* usual = learnLayer(2, slotList(2, candidates()));
    const int usualNodes = scenesupport::countNodes(usual);
    const double usualArea = scenesupport::labelArea(usual);
    usual->removeFromParentAndCleanup(true);
    using Field = std::string records::SkillRecord::*;
    // Pointers to members let one loop put the text into each field in turn. The rest of the list
    // stays ordinary, so any growth in nodes or label area is owed to the field named in the
    // trace.
    const std::pair<const char*, Field> fields[] = {{"name", &records::SkillRecord::name},
                                                    {"current effect", &records::SkillRecord::curEffect},
                                                    {"next effect", &records::SkillRecord::nextEffect},
                                                    {"learning item", &records::SkillRecord::learnItemName}};
    for (const scenesupport::HostileText& hostile : scenesupport::hostileTexts()) {
        for (const auto& field : fields) {
            SCOPED_TRACE(std::string(hostile.name) + " in the " + field.first);
            std::vector<records::SkillRecord> skills = candidates();
            skills[0].*field.second = hostile.text;
            KMercenarySkillLearnLayer* layer = learnLayer(2, slotList(2, skills));
            EXPECT_LT(scenesupport::countNodes(layer) - usualNodes, 120);
            EXPECT_LT(scenesupport::labelArea(layer) - usualArea, 300000);
            layer->removeFromParentAndCleanup(true);
        }
    }
}

TEST_F(KMercenarySkillLayerTest, AnEmptySlotWithNothingToLearnSaysSoGoesBackAndCloses) {
    fourSlots();
    KMercenarySkillLearnLayer* layer = learnLayer(2, slotList(2, {}));
    // The window leaves by itself here, with nobody pressing anything, so it gets frames to show
    // its notice and close. The notice is searched for among the floating texts, as others may be
    // there too.
    frames(30);
    const std::vector<std::string> notices = noticetest::takeFloatingTexts(root());
    EXPECT_NE(std::find(notices.begin(), notices.end(), u8"没有可学习的技能!"), notices.end());
    EXPECT_EQ(m_pBacks->count, 1);
    EXPECT_FALSE(onHost(layer));
}

TEST_F(KMercenarySkillLayerTest, WhileColdLearnAndUpgradeAskForTheResetAndReplaceForTheSpend) {
    fourSlots();
    // The caption picks the button. Slot 2 is empty and offers learning; slot 1 holds a skill, so
    // its own cell upgrades and the others replace. The spend flag says which question is
    // expected: the dialog for a replacement, the price of a reset for the other two.
    struct Case {
        const char* name;
        int pos;
        const char* caption;
        bool spend;
    };
    const Case cases[] = {
        {"learn", 2, u8"学习", false},
        {"upgrade", 1, u8"升级", false},
        {"replace", 1, u8"更换", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        KMercenarySkillLearnLayer* layer = learnLayer(c.pos, slotList(c.pos, candidates()));
        deliverCoolDown(600, true);
        frames(1);
        closeShownBox();
        NotifyManager::shareNotifyManager()->clearAllNotifyMsg();
        engine::MenuItem* button = itemWithCaption(layer, c.caption);
        ASSERT_NE(button, nullptr);
        button->activate();
        frames(2);
        KMercenarySkillSpendDialog* dialog = nullptr;
        for (engine::Node* child : layer->getChildren()) {
            if (auto* found = dynamic_cast<KMercenarySkillSpendDialog*>(child)) dialog = found;
        }
        EXPECT_EQ(dialog != nullptr, c.spend);
        if (dialog != nullptr) {
            // At the middle of the window, where its layout puts it.
            const engine::Point at = layer->convertToWorldSpace(dialog->getPosition());
            EXPECT_FLOAT_EQ(at.x, 480);
            EXPECT_FLOAT_EQ(at.y, 320);
            EXPECT_TRUE(showsText(dialog, u8"要更换技能吗?"));
        }
        // Just one of the two questions may be open: where the dialog is expected the box has to
        // be empty. The price of 50 is that of ten minutes at 5 each.
        EXPECT_EQ(shownBox(), c.spend ? "" : u8"花费50钻石立即消除冷却时间");
        // Answer 3 declines, so no reset is sent and the window is not left waiting for an answer
        // when it is removed.
        layer->onInquireResetCD(3);
        closeShownBox();
        layer->removeFromParentAndCleanup(true);
        frames(2);
    }
}

TEST_F(KMercenarySkillLayerTest, TheSpendAnswerLearnsOrReplacesAndADeclineOnlyRebuildsTheDetails) {
    fourSlots();
    struct Case {
        int pos;
        int answer;
        int learns;    // 60/34 sent
        int replaces;  // 60/37 sent
    };
    // With answer 2 the slot decides: the empty slot 2 sends 60/34 to learn, slot 1 with its skill
    // sends 60/37 to replace. Answer 3 sends neither.
    for (const Case& c : {Case{2, 2, 1, 0}, Case{1, 2, 0, 1}, Case{2, 3, 0, 0}}) {
        SCOPED_TRACE(c.pos * 10 + c.answer);
        KMercenarySkillLearnLayer* layer = learnLayer(c.pos, slotList(c.pos, candidates()));
        // Requests of an earlier round are taken out first, so the counts below belong to this
        // answer.
        drain(60, 34);
        drain(60, 37);
        // In slot 1 cell 0 is the skill already held, so index 1 is the first one that can replace
        // it. In slot 2 the same index is the second candidate.
        layer->getData()->m_selectIndex = 1;
        engine::Node* before =
            details(layer)->getChildren().empty() ? nullptr : details(layer)->getChildren()[0];
        layer->onInquireSpendDialog(c.answer);
        net()->sendNetData();
        EXPECT_EQ(drain(60, 34, c.learns ? 3000 : 150), c.learns);
        if (c.learns) {
            // The whole request went out: it is read back in the data object's tests.
        }
        EXPECT_EQ(drain(60, 37, c.replaces ? 3000 : 150), c.replaces);
        auto* list = dynamic_cast<KUiScrollLayer*>(details(layer));
        ASSERT_NE(list, nullptr);
        ASSERT_NE(list->getNodes(), nullptr);
        ASSERT_FALSE(list->getNodes()->empty());
        EXPECT_NE((*list->getNodes())[0], before) << "the details are built again";
        layer->removeFromParentAndCleanup(true);
        frames(2);
    }
}

TEST_F(KMercenarySkillLayerTest, AfterAResetTouchesWaitForTheCoolDownOrAnErrorAtMostFiveSeconds) {
    fourSlots();
    struct Case {
        const char* name;
        int unlock;  // 0: a 60/31, 1: its time-out, 2: a failed send, 3: the time
    };
    // Four ways out of the same lock. Each round opens a new window, so none starts with the lock
    // of the round before.
    for (const Case& c :
         {Case{"cool-down", 0}, Case{"time-out", 1}, Case{"failed send", 2}, Case{"time", 3}}) {
        SCOPED_TRACE(c.name);
        KMercenarySkillLearnLayer* layer = learnLayer(2, slotList(2, candidates()));
        layer->onClickResetCDButton(nullptr);
        layer->onInquireResetCD(2);
        ASSERT_TRUE(layer->isLocked());
        // Locked: the list ignores its touches.
        layer->getData()->m_selectIndex = 0;
        layer->onClickSkillItem(cells(layer)[1]);
        EXPECT_EQ(layer->getData()->m_selectIndex, 0);
        if (c.unlock == 0) {
            deliverCoolDown(0, false);
        } else if (c.unlock == 3) {
            // At 60 frames a second 310 frames are a little over five seconds, just past the limit
            // of the lock.
            frames(310);
        } else {
            failure(c.unlock, 40);
        }
        EXPECT_FALSE(layer->isLocked());
        layer->onClickSkillItem(cells(layer)[1]);
        EXPECT_EQ(layer->getData()->m_selectIndex, 1);
        closeShownBox();
        layer->removeFromParentAndCleanup(true);
        // In rounds that ended the lock by other means the scripted reply to the reset may still
        // be on its way; it is collected before the next window opens.
        EXPECT_TRUE(repliesIn());
        frames(2);
    }
}

// A reset's lock ends on its own failure: not on an earlier reset's time-out that comes while
// it holds, nor on another request's.
TEST_F(KMercenarySkillLayerTest, ALockEndsOnItsOwnResetsTimeOutOnly) {
    fourSlots();
    KMercenarySkillLearnLayer* layer = learnLayer(2, slotList(2, candidates()));
    layer->onClickResetCDButton(nullptr);
    layer->onInquireResetCD(2);
    // Taken right after the first reset was confirmed, so it stands for the time that request was
    // sent.
    const int64_t first = nowSeconds();
    deliverCoolDown(0, false);
    ASSERT_FALSE(layer->isLocked());
    // A time-out is matched to its reset by the time of sending, in whole seconds. Without this
    // gap both resets could carry the same second, and the late time-out of the first would look
    // like the second's own.
    frames(120);  // two seconds on
    layer->onClickResetCDButton(nullptr);
    layer->onInquireResetCD(2);
    ASSERT_TRUE(layer->isLocked());
    struct Case {
        const char* what;
        int kind;
        int sub;
        bool ownTime;  // sent when the lock's reset was
        bool lifts;
    };
    // The failures that must leave the lock alone come first, and the one that lifts it is last,
    // so a single lock serves all four. The second and third carry the right time but another
    // request's number, the first the right number but the wrong time.
    for (const Case& c : {Case{"the first reset's time-out", 1, 40, false, false},
                          Case{"another request's time-out", 1, 32, true, false},
                          Case{"another request's failed send", 2, 30, true, false},
                          Case{"its own time-out", 1, 40, true, true}}) {
        SCOPED_TRACE(c.what);
        // No frame has run since the second reset, so the present time still stands for when it
        // was sent.
        failure(c.kind, c.sub, c.ownTime ? nowSeconds() : first);
        EXPECT_EQ(layer->isLocked(), !c.lifts);
    }
    closeShownBox();
    layer->removeFromParentAndCleanup(true);
    NotifyManager::shareNotifyManager()->closeAllCircleLoading();
    frames(2);
}

TEST_F(KMercenarySkillLayerTest, WithoutTheSlotsListTheWindowGoesBackAndTheOverviewGetsTheTouch) {
    fourSlots();
    KMercenarySkillLayer* overviewLayer = overview();
    // Cleared after the overview is up, since opening it needs the scripted answers.
    m_tServer.clearScript();  // the slot's list never comes
    for (int kind : {1, 2}) {
        SCOPED_TRACE(kind);
        m_pBacks->count = 0;
        KMercenarySkillLearnLayer* layer = KMercenarySkillLearnLayer::create();
        ASSERT_NE(layer, nullptr);
        layer->setMercenaryId(kMercenary);
        layer->setCurSkillPos(2);
        layer->setCallback(m_pBacks, &Backs::onBack);
        m_pHost->addChild(layer, KMercenarySkillLayer::kLearnLayerZ);
        frames(1);
        // The request has to be out before its failure is delivered. It is also counted: the
        // window asks once and does not repeat itself.
        ASSERT_TRUE(drain(60, 32, 3000) == 1);
        failure(kind, 30);  // another request's failure changes nothing
        EXPECT_TRUE(onHost(layer));
        failure(kind, 32);
        // The call back and the removal are both seen before another frame runs, so the window
        // leaves while the failure is being handled.
        EXPECT_EQ(m_pBacks->count, 1);
        EXPECT_FALSE(onHost(layer));
        NotifyManager::shareNotifyManager()->closeAllCircleLoading();
        frames(2);
    }
    // The overview's slot takes the tap again.
    scriptList(slotList(2, candidates()));
    engine::Node* button =
        KCocoUi::findNodeByTag(overviewLayer, KMercenarySkillLayer::kSkillButtonTag | 2, true);
    ASSERT_NE(button, nullptr);
    tapCentre(button);
    frames(1);
    // Counts the windows instead of looking for one. Zero would mean that something left behind
    // still takes the touch, two that one of the failed windows stayed on the host.
    int windows = 0;
    for (engine::Node* child : m_pHost->getChildren()) {
        windows += dynamic_cast<KMercenarySkillLearnLayer*>(child) != nullptr ? 1 : 0;
    }
    EXPECT_EQ(windows, 1);
    EXPECT_TRUE(repliesIn());
}

TEST_F(KMercenarySkillLayerTest, BackAndExitCloseTheWindowBothLogged) {
    fourSlots();
    struct Case {
        bool back;
        int log;
        int backs;
    };
    // Going back logs 9 and calls the callback; exit logs 10 and leaves the callback alone, though
    // both close the window.
    for (const Case& c : {Case{true, 9, 1}, Case{false, 10, 0}}) {
        SCOPED_TRACE(c.log);
        m_pBacks->count = 0;
        KMercenarySkillLearnLayer* layer = learnLayer(2, slotList(2, candidates()));
        // Drops what opening the window logged, so the count at the end covers the presses alone.
        operLogs();
        if (c.back) {
            layer->onClickBackButton(nullptr);
            layer->onClickBackButton(nullptr);  // closing: a second press does nothing
        } else {
            layer->onClickExitButton(nullptr);
        }
        // Checked before the frames run: the callback comes with the press itself and not at the
        // end of the closing, and the second press adds nothing to it.
        EXPECT_EQ(m_pBacks->count, c.backs);
        frames(60);
        EXPECT_FALSE(onHost(layer));
        const std::vector<int> logs = operLogs();
        // Exactly one entry, where a search would accept more: the repeated press on back must not
        // be logged again.
        EXPECT_EQ(std::count(logs.begin(), logs.end(), operId(c.log)), 1);
    }
}

}  // namespace
