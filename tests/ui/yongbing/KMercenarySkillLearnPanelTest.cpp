// The mercenary skill learn panel on its own layout, against the loopback game
// server: its list for learning, upgrading and replacing, the details and the
// cool-down line, the reset price, drags, the replies it reads, the cool-down
// it leaves to the message processor, and the ways it closes when it cannot work.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/base/Array.h"
#include "engine/label/TtfLabel.h"
#include "engine/menu/MenuItem.h"
#include "engine/platform/Files.h"
#include "engine/platform/TempFolder.h"
#include "gameunit/CQProtocolProcessor.h"
#include "gameunit/Skill.h"
#include "qor/base/qorFontPool.h"
#include "ui/base/qorUiScrollLayer.h"
#include "ui/base/qorUiTouchLayer.h"
#include "ui/klib/KCocoUi.h"
#include "ui/klib/KTOVRA.h"
#include "ui/yongbing/KMercenarySkillLearnPanel.h"
#include "ui/yongbing/KMercenarySkillSpendDialog.h"
#include "ui/yongbing/MercenarySkillFixture.h"

namespace {

// A layer under the panel that counts the touches reaching it.
class Beneath : public qorUiTouchLayer {
  public:
    // The new layer starts with one reference, which autorelease hands to the pool, so the layer
    // lives on only if the caller adds it to a parent in the same frame.
    static Beneath* create() {
        Beneath* layer = new Beneath();
        layer->init();
        layer->setTouchEnabled(true, true);
        layer->autorelease();
        return layer;
    }
    // Claims the touch by returning true. A panel above that swallows the touch keeps the count at
    // zero, so the count tells whether the panel is really out of the way.
    bool touchBegan(engine::Touch* /*touch*/) override {
        ++touches;
        return true;
    }
    int touches = 0;
};

class KMercenarySkillLearnPanelTest : public yongbingtest::MercenarySkillFixture {
  protected:
    // Serves the icons the fixture's skills and items ask for: 16 in blue and 61 to 65 in green.
    // The base set-up must run first, because it prepares the stage and the server used here.
    void SetUp() override {
        MercenarySkillFixture::SetUp();
        serveIcon(16, "ui/role/icon_blue_60x60.png");
        for (int icon = 61; icon < 66; ++icon) serveIcon(icon, "ui/role/icon_green_60x60.png");
    }
    // Replaces the whole script, so replies left from an earlier panel in the same test cannot
    // answer the next one. The cool-down answers 60/30 and the slot list answers 60/32. The reply
    // to 60/40 is fixed at no cool-down, whatever cd is.
    void scriptList(const peer::GameTestReply& list, const peer::GameTestReply& cd = coolDown(0, false)) {
        m_tServer.clearScript();
        m_tServer.script(60, 30, cd);
        m_tServer.script(60, 40, coolDown(0, false));
        m_tServer.script(60, 32, list);
    }
    // Three slots, each holding a skill.
    xpYongBingDes* threeSkills() {
        // The third argument of each record is its slot, matching its place in the list: 700 in
        // slot 0, 701 in slot 1, 702 in slot 2. Tests later expect 702 when they work on slot 2.
        return mercenaryWith({skillRecord(700, u8"烈焰斩", 0, 3), skillRecord(701, u8"疾风", 1),
                              skillRecord(702, u8"裂地", 2, 4)});
    }
    // Opens a panel in the state a player would find it: script first, then mercenary and slot,
    // then the stage. The order matters because joining the root is what makes the panel load its
    // layout and look up its mercenary, so the ids must be set by then.
    KMercenarySkillLearnPanel* panel(int pos, const peer::GameTestReply& list,
                                     const peer::GameTestReply& cd = coolDown(0, false),
                                     int merId = kMercenary) {
        scriptList(list, cd);
        KMercenarySkillLearnPanel* made = KMercenarySkillLearnPanel::create();
        // EXPECT rather than ASSERT, because the fatal form returns without a value and so does
        // not compile in a function that returns a pointer.
        EXPECT_NE(made, nullptr);
        made->setMercenaryId(merId);
        made->setCurSkillPos(pos);
        root()->addChild(made, 20);
        EXPECT_TRUE(repliesIn());
        frames(2);
        return made;
    }
    // The cells of the list, in the order shown (top down).
    static std::vector<engine::MenuItem*> cells(KMercenarySkillLearnPanel* shown) {
        // A panel with no list layer gives an empty vector, so callers check the size before they
        // index. Children that are not menu items are skipped.
        std::vector<engine::MenuItem*> out;
        if (shown->getListScrollLayer() == nullptr) return out;
        for (engine::Node* child : shown->getListScrollLayer()->getChildren()) {
            auto* cell = dynamic_cast<engine::MenuItem*>(child);
            if (cell != nullptr) out.push_back(cell);
        }
        // Child order need not be the order on screen, so cells are sorted by world position.
        // World y grows upwards, hence the larger y comes first and index 0 is the top cell.
        std::sort(out.begin(), out.end(), [](engine::MenuItem* a, engine::MenuItem* b) {
            return a->convertToWorldSpace(engine::Point()).y > b->convertToWorldSpace(engine::Point()).y;
        });
        return out;
    }
    bool onRoot(engine::Node* node) const { return isChildOf(node, root()); }
    // Finds the label of the cool-down line by searching the details for the holder's tag at any
    // depth and taking its first child. Gives null when the holder is absent or empty, or when
    // that child is no TtfLabel, so tests assert on the result before reading it. It is not the
    // panel's static timeText, which formats seconds.
    engine::TtfLabel* timeText(KMercenarySkillLearnPanel* shown) {
        engine::Node* holder =
            KCocoUi::findNodeByTag(shown->getDetailsNode(), KMercenarySkillLearnPanel::kTimeHolderTag, true);
        if (holder == nullptr || holder->getChildren().empty()) return nullptr;
        return dynamic_cast<engine::TtfLabel*>(holder->getChildren()[0]);
    }
};

TEST_F(KMercenarySkillLearnPanelTest, LearnModeListsTheOfferedSkillsWithTheirCost) {
    fourSlots();
    KMercenarySkillLearnPanel* shown = panel(2, slotList(2, candidates()));
    // Slot 2 of the fourSlots mercenary is empty, which puts the panel in learn mode: one cell for
    // each candidate and no upgrade cell.
    EXPECT_FALSE(shown->getIsLearned());
    const std::vector<engine::MenuItem*> list = cells(shown);
    ASSERT_EQ(list.size(), 2u);
    EXPECT_TRUE(showsText(list[0], u8"【寒冰箭】"));
    EXPECT_TRUE(showsText(list[0], u8"学习"));
    EXPECT_TRUE(showsText(list[1], u8"【雷霆一击】"));
    // The first cell is selected without a tap, and the details below describe it.
    EXPECT_EQ(shown->getCurSkillToLearnIndex(), 0);
    EXPECT_TRUE(showsText(shown->getDetailsNode(), u8"【技能效果】"));
    EXPECT_TRUE(showsText(shown->getDetailsNode(), u8"【下级效果】"));
    EXPECT_TRUE(showsText(shown->getDetailsNode(), u8"【学习消耗】"));
    EXPECT_TRUE(showsText(shown->getDetailsNode(), u8"技能书"));
    // No bag was filled in this test, so the owned count of the skill book reads 0.
    EXPECT_TRUE(showsText(shown->getDetailsNode(), u8"拥有: 0"));
    deliverDownloads();
    frames(2);
    shoot("yongbing-skill-learn-panel-learn");
}

TEST_F(KMercenarySkillLearnPanelTest, ASlotHoldingASkillListsItForUpgradeAndSlotZeroOnlyThat) {
    threeSkills();
    role()->m_nPractice = 1200;
    // Slot 0 is offered the same two candidates as slot 2 below, yet lists one cell. The
    // candidates are dropped for slot 0, while slot 2 shows its upgrade cell plus both, 1 + 2 = 3.
    KMercenarySkillLearnPanel* zero = panel(0, slotList(0, candidates()));
    EXPECT_TRUE(zero->getIsLearned());
    std::vector<engine::MenuItem*> list = cells(zero);
    ASSERT_EQ(list.size(), 1u);
    EXPECT_TRUE(showsText(list[0], u8"【烈焰斩】"));
    EXPECT_TRUE(showsText(list[0], u8"升级"));
    // The first panel has to go before the next one opens, or both would sit on the root and read
    // the same replies.
    zero->removeFromParentAndCleanup(true);

    KMercenarySkillLearnPanel* two = panel(2, slotList(2, candidates()), coolDown(3725, true));
    list = cells(two);
    ASSERT_EQ(list.size(), 3u);
    // The slot's own skill is on top with the upgrade caption, and the replacements follow. Index
    // 0 is therefore the upgrade and candidates start at index 1.
    EXPECT_TRUE(showsText(list[0], u8"【裂地】"));
    EXPECT_TRUE(showsText(list[0], u8"升级"));
    EXPECT_TRUE(showsText(list[1], u8"更换技能"));
    EXPECT_TRUE(showsText(list[2], u8"更换技能"));
    engine::Node* details = two->getDetailsNode();
    EXPECT_TRUE(showsText(details, u8"【升级消耗】"));
    // The 1200 is the practice given to the role at the start of the test.
    EXPECT_TRUE(showsText(details, u8"当前历练: 1200"));
    EXPECT_TRUE(showsText(details, u8"需要历练: 800"));
    EXPECT_TRUE(showsText(details, u8"技能学习冷却: "));
    ASSERT_NE(timeText(two), nullptr);
    // 3725 seconds are 1 × 3600 + 2 × 60 + 5, shown as 01:02:05. Red marks a cool-down still
    // running, and the reset button is enabled for just as long.
    EXPECT_EQ(std::string(timeText(two)->getString()), "01:02:05");
    EXPECT_EQ(timeText(two)->getColor(), engine::Color3(255, 0, 0));
    auto* reset = dynamic_cast<engine::MenuItem*>(
        KCocoUi::findNodeByTag(details, KMercenarySkillLearnPanel::kResetButtonTag, true));
    ASSERT_NE(reset, nullptr);
    EXPECT_TRUE(reset->isEnabled());
    deliverDownloads();
    frames(2);
    shoot("yongbing-skill-learn-panel-upgrade");

    // Upgrade mode with no candidates: the upgrade cell alone.
    two->removeFromParentAndCleanup(true);
    // Slot 1 holds skill 701, so an empty candidate list still leaves something to do. In learn
    // mode the same empty list closes the panel.
    KMercenarySkillLearnPanel* alone = panel(1, slotList(1, {}));
    EXPECT_EQ(cells(alone).size(), 1u);
}

TEST_F(KMercenarySkillLearnPanelTest, TimeTextsAndResetPrices) {
    // 360000 / 3600 is 100, so hours neither wrap at a day nor stop at two digits. Negative input
    // is treated as zero.
    EXPECT_EQ(KMercenarySkillLearnPanel::timeText(3725), "01:02:05");
    EXPECT_EQ(KMercenarySkillLearnPanel::timeText(360000), "100:00:00");
    EXPECT_EQ(KMercenarySkillLearnPanel::timeText(-5), "00:00:00");
    struct Case {
        int seconds, unit, fee;
        std::optional<int32_t> cost;  // none: no price, no offer
    };
    // The price is the fee times the units begun, rounded up: 1 second costs one unit, 5; 120
    // seconds are exactly two, 10; 121 begin a third, 15. A zero unit, no time left or a negative
    // fee gives no price. In the last case 2000000000 × 255 is far beyond int32_t, so no price is
    // given instead of a wrapped one.
    for (const Case& c : {Case{1, 60, 5, 5}, Case{120, 60, 5, 10}, Case{121, 60, 5, 15},
                          Case{121, 0, 5, std::nullopt}, Case{0, 60, 5, std::nullopt},
                          Case{121, 60, -5, std::nullopt}, Case{2000000000, 1, 255, std::nullopt}}) {
        SCOPED_TRACE(c.seconds);
        EXPECT_EQ(KMercenarySkillLearnPanel::resetCost(c.seconds, c.unit, c.fee), c.cost);
    }
}

TEST_F(KMercenarySkillLearnPanelTest, TheCoolDownRunsOutDisablesTheResetAndLearningNeedsNoReset) {
    threeSkills();
    KMercenarySkillLearnPanel* shown = panel(2, slotList(2, candidates()), coolDown(2, true));
    EXPECT_TRUE(shown->isCdCold());
    // Three seconds against a cool-down of two carries the clock past the end, so the remaining
    // time must stop at 0 and not go negative.
    advanceSeconds(3);
    frames(1);
    EXPECT_FALSE(shown->isCdCold());
    EXPECT_EQ(shown->getRemainingSeconds(), 0);
    ASSERT_NE(timeText(shown), nullptr);
    EXPECT_EQ(std::string(timeText(shown)->getString()), "00:00:00");
    // Once the time is up the label returns from red to the default colour of the font setting for
    // this screen.
    EXPECT_EQ(timeText(shown)->getColor(),
              qorFontPool::sharedFontPool()->getFontSetting(u8"佣兵技能学习", u8"默认").getFontColor());
    auto* reset = dynamic_cast<engine::MenuItem*>(
        KCocoUi::findNodeByTag(shown->getDetailsNode(), KMercenarySkillLearnPanel::kResetButtonTag, true));
    ASSERT_NE(reset, nullptr);
    EXPECT_FALSE(reset->isEnabled());
    // The upgrade goes out at once.
    drain(60, 34);
    // Cell 0 is the upgrade of the skill in slot 2. The queue of 60/34 messages was emptied just
    // before, so the one read below comes from this button.
    engine::MenuItem* upgrade = itemWithCaption(cells(shown)[0], u8"升级");
    ASSERT_NE(upgrade, nullptr);
    upgrade->activate();
    std::optional<peer::GameTestMessage> learn = sent(60, 34, 3000);
    ASSERT_TRUE(learn.has_value());
    // An upgrade travels as the same learn message as a new skill, carrying the id the slot
    // already holds, 702.
    EXPECT_EQ(learn->as<MERCENARY_LearnMercenarySkill>()->getSkillId(), 702);
    EXPECT_EQ(learn->as<MERCENARY_LearnMercenarySkill>()->getPosIdx(), 2);
    EXPECT_EQ(learn->as<MERCENARY_LearnMercenarySkill>()->getMerId(), kMercenary);

    // In learn mode, where no time line shows, the cool-down ends too.
    shown->removeFromParentAndCleanup(true);
    xpYongBingDes* mercenary = KTOVRA::getMercenaryById(kMercenary);
    // Emptying slot 2 is what makes the next panel open in learn mode.
    mercenary->skills[2].setValue(nullptr);
    KMercenarySkillLearnPanel* learning = panel(2, slotList(2, candidates()), coolDown(2, true));
    advanceSeconds(3);
    frames(1);
    // The end of the cool-down must not depend on the label being there to update, so it is
    // checked where no label exists.
    EXPECT_FALSE(learning->isCdCold());
}

TEST_F(KMercenarySkillLearnPanelTest, ADragNeitherSelectsNorFiresAndNoSelectionSendsNothing) {
    fourSlots();
    KMercenarySkillLearnPanel* shown = panel(2, slotList(2, candidates()));
    // Empties the queue of learn messages here, so the check at the end of the test covers the
    // drag, the tap and the direct calls together.
    drain(60, 34);
    std::vector<engine::MenuItem*> list = cells(shown);
    ASSERT_EQ(list.size(), 2u);
    // The button of the second cell is used because cell 0 is selected already; a wrong selection
    // by the drag would change the index from 0 to 1.
    engine::MenuItem* button = itemWithCaption(list[1], u8"学习");
    ASSERT_NE(button, nullptr);
    const engine::Point at = button->convertToWorldSpace(
        engine::Point(button->getContentSize().width / 2, button->getContentSize().height / 2));
    press(at.x, at.y);
    frames(1);
    // The finger moves 33 to the side and comes back, so press and release share one point. The
    // panel has to remember that a drag took place; comparing only the two ends would take this
    // for a tap.
    move(at.x + 33, at.y);
    frames(1);
    move(at.x, at.y);
    frames(1);
    release(at.x, at.y);
    frames(5);
    EXPECT_EQ(shown->getCurSkillToLearnIndex(), 0);
    for (engine::Node* child : shown->getChildren()) {
        EXPECT_EQ(dynamic_cast<KMercenarySkillSpendDialog*>(child), nullptr);
    }
    // A plain tap selects and asks.
    press(at.x, at.y);
    frames(1);
    release(at.x, at.y);
    frames(5);
    // One tap does both things: it moves the selection to the button's cell and opens the
    // question, without sending the learn message yet.
    EXPECT_EQ(shown->getCurSkillToLearnIndex(), 1);
    KMercenarySkillSpendDialog* dialog = nullptr;
    for (engine::Node* child : shown->getChildren()) {
        if (auto* found = dynamic_cast<KMercenarySkillSpendDialog*>(child)) dialog = found;
    }
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(showsText(dialog, u8"要学习新技能吗?"));
    // The dialog is a child of the panel, so its position is converted to world space before it is
    // compared with the middle of the window, 480, 320.
    const engine::Point middle = shown->convertToWorldSpace(dialog->getPosition());
    EXPECT_FLOAT_EQ(middle.x, 480);
    EXPECT_FLOAT_EQ(middle.y, 320);

    // An index of -1 stands for no selection. Both requests must return without sending and
    // without reading the list at that index.
    shown->setCurSkillToLearnIndex(-1);
    shown->requestLearnOrUpdateSkill();
    shown->requestReplaceSkill();
    EXPECT_TRUE(nothingSent(60, 34));
    EXPECT_TRUE(nothingSent(60, 37));
}

TEST_F(KMercenarySkillLearnPanelTest, TheSpendAnswerLearnsOrReplaces) {
    threeSkills();
    KMercenarySkillLearnPanel* shown = panel(2, slotList(2, candidates()));
    // Index 0 is the upgrade cell, so index 1 is the first candidate, skill 801. That choice is
    // what turns a yes into a replace, 60/37, and not a learn.
    shown->setCurSkillToLearnIndex(1);
    // The spend dialog answers 3 for no and 2 for yes. The refusal goes first, so that the message
    // found afterwards can only stem from the yes.
    shown->onResumeFromSpendDialog(3);
    EXPECT_TRUE(nothingSent(60, 37));
    shown->onResumeFromSpendDialog(2);
    std::optional<peer::GameTestMessage> replace = sent(60, 37, 3000);
    ASSERT_TRUE(replace.has_value());
    EXPECT_EQ(replace->as<MERCENARY_ReplaceMercenarySkill>()->getSkillId(), 801);
    EXPECT_EQ(replace->as<MERCENARY_ReplaceMercenarySkill>()->getPosIdx(), 2);
    NotifyManager::shareNotifyManager()->closeAllCircleLoading();
}

TEST_F(KMercenarySkillLearnPanelTest, ResultsAndUpdatesOfTheSlot) {
    xpYongBingDes* mercenary = fourSlots();
    KMercenarySkillLearnPanel* shown = panel(2, slotList(2, candidates()));
    // Result 0 is a refusal: its message is shown to the player and the panel stays in learn mode.
    MERCENARY_MercenarySkillResult refused;
    refused.setResult(0);
    refused.setMsg(u8"历练不足");
    deliver(refused);
    // The notice may come up at once or in a later frame. Texts are taken at both moments and
    // joined, so the test does not hang on which it is.
    const std::vector<std::string> notices = noticetest::takeFloatingTexts(root());
    frames(1);
    EXPECT_FALSE(shown->getIsLearned());
    MERCENARY_MercenarySkillResult done;
    done.setResult(1);
    deliver(done);
    // Result 1 alone flips the panel to learned, before the update with the slot's new skill has
    // arrived.
    EXPECT_TRUE(shown->getIsLearned());
    EXPECT_TRUE(played("sound/yinxiao5.mp3"));
    const std::vector<std::string> later = noticetest::takeFloatingTexts(root());
    std::vector<std::string> all = notices;
    all.insert(all.end(), later.begin(), later.end());
    EXPECT_NE(std::find(all.begin(), all.end(), u8"历练不足"), all.end());

    // The slot's new skill, then the list again.
    drain(60, 32);
    // The update carries the skill as the bytes of a written record. The panel stores it in the
    // mercenary's slot and then asks for the list once more. The queue was emptied beforehand, so
    // the count of 1 means a single refresh.
    MERCENARY_MercenarySkillUpdate update;
    update.setMerId(kMercenary);
    update.setPosIdx(2);
    update.setSkillBytes(records::bytesOf(records::writeString(skillRecord(801, u8"寒冰箭", 2, 1).rows())));
    deliver(update);
    ASSERT_NE(mercenary->skills[2].Ptr(), nullptr);
    EXPECT_EQ(mercenary->skills[2].Ptr()->getId(), 801);
    EXPECT_EQ(drain(60, 32, 3000), 1);
    EXPECT_TRUE(repliesIn());
    frames(2);
    ASSERT_FALSE(cells(shown).empty());
    // The learnt skill has moved from candidate to occupant of the slot, so its cell is now on top
    // and offers an upgrade.
    EXPECT_TRUE(showsText(cells(shown)[0], u8"【寒冰箭】"));
    EXPECT_TRUE(showsText(cells(shown)[0], u8"升级"));

    // A record cut short changes nothing.
    const std::string whole = records::writeString(skillRecord(900, u8"断", 2).rows());
    // Three bytes are cut from the end, so the record cannot be read in full. The slot must keep
    // skill 801 and not take a half-read 900.
    update.setSkillBytes(records::bytesOf(whole.substr(0, whole.size() - 3)));
    deliver(update);
    EXPECT_EQ(mercenary->skills[2].Ptr()->getId(), 801);
}

TEST_F(KMercenarySkillLearnPanelTest, TheCoolDownReachesTheManagerOnceThroughTheProcessor) {
    fourSlots();
    KMercenarySkillLearnPanel* shown = panel(2, slotList(2, candidates()));
    xpColdTimeManagement* manager = xpColdTimeManagement::shareColdTimeManagement();
    // The root's message processor off: the panel alone keeps its own copy.
    CQProtocolProcessor* processor = nullptr;
    for (engine::Node* child : root()->getChildren()) {
        if (auto* found = dynamic_cast<CQProtocolProcessor*>(child)) processor = found;
    }
    ASSERT_NE(processor, nullptr);
    const int z = processor->getZOrder();
    // Leaving the parent drops the parent's reference. The retain keeps the processor alive until
    // it is added back, and its z order is kept so that it returns to its old place.
    processor->retain();
    processor->removeFromParent();
    manager->clearColdTimes();
    // With the processor off, the reply reaches the panel alone. The manager was cleared first, so
    // a set value here could only come from the panel.
    deliverCoolDown(3725, true, 60, 5);
    EXPECT_FALSE(manager->getMercenarySkillTime().set) << "the panel does not set the manager";
    EXPECT_EQ(shown->getRemainingSeconds(), 3725);
    EXPECT_TRUE(shown->isCdCold());

    root()->addChild(processor, z);
    // Released only after the root holds the processor again; the other way round could destroy
    // it.
    processor->release();
    deliverCoolDown(3725, true, 60, 5);
    const xpColdTimeManagement::ColdTime& kept = manager->getMercenarySkillTime();
    // The same reply now fills the manager, through the processor: 3725 seconds, cooling, at a fee
    // of 5 for each unit of 60.
    EXPECT_TRUE(kept.set);
    EXPECT_EQ(kept.time, 3725.0);
    EXPECT_EQ(kept.cool, 1);
    EXPECT_EQ(kept.fee, 5);
    EXPECT_EQ(kept.feeUnit, 60);
    EXPECT_EQ(shown->getRemainingSeconds(), 3725) << "the panel still sees the reply before the processor";
}

TEST_F(KMercenarySkillLearnPanelTest, EmptyLearnListAndSlotsOutsideTheMercenary) {
    xpYongBingDes* mercenary = fourSlots();
    // Learn mode with nothing to learn leaves the panel no purpose, so it tells the player and
    // removes itself once the list is in.
    KMercenarySkillLearnPanel* empty = panel(2, slotList(2, {}));
    EXPECT_FALSE(onRoot(empty));
    const std::vector<std::string> notices = noticetest::takeFloatingTexts(root());
    EXPECT_NE(std::find(notices.begin(), notices.end(), u8"没有可学习的技能!"), notices.end());

    // Slot 9 of a mercenary with four: an empty slot; its update changes nothing.
    KMercenarySkillLearnPanel* outside = panel(9, slotList(9, candidates()));
    ASSERT_TRUE(onRoot(outside));
    EXPECT_FALSE(outside->getIsLearned());
    EXPECT_EQ(cells(outside).size(), 2u);
    drain(60, 32);
    MERCENARY_MercenarySkillUpdate update;
    update.setMerId(kMercenary);
    update.setPosIdx(9);
    update.setSkillBytes(records::bytesOf(records::writeString(skillRecord(901, u8"越界", 9).rows())));
    deliver(update);
    // The update for slot 9 must neither lengthen the four slots nor write past them. As nothing
    // was stored, the panel stays in learn mode and does not ask for the list again.
    EXPECT_EQ(mercenary->skills.length(), 4);
    EXPECT_FALSE(outside->getIsLearned());
    EXPECT_TRUE(nothingSent(60, 32));
}

// For each cause the panel must take itself off the root, and a tap in the middle of the window
// must then reach the layer beneath it.
TEST_F(KMercenarySkillLearnPanelTest, APanelThatCannotWorkLeavesAndTheTouchGoesBeneath) {
    fourSlots();
    engine::Files& files = engine::Files::getInstance();
    const std::string projectRoot = files.getResourceRoot();
    struct Case {
        const char* name;
        bool layout;
        int merId;
        int failure;  // the slot list's failure: 0 none, 1 time-out, 2 failed send
    };
    const Case cases[] = {
        {"no layout file", false, kMercenary, 0},
        {"a mercenary the role lacks", true, 99, 0},
        {"the list timed out", true, kMercenary, 1},
        {"the list was not sent", true, kMercenary, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Beneath* beneath = Beneath::create();
        root()->addChild(beneath, 15);
        frames(1);
        m_tServer.clearScript();
        // The list request is left without a scripted reply, so it is still open when its failure
        // is delivered by hand below.
        m_tServer.script(60, 30, coolDown(0, false));
        KMercenarySkillLearnPanel* shown = KMercenarySkillLearnPanel::create();
        ASSERT_NE(shown, nullptr);
        // The panel removes itself during the case. This reference keeps the pointer valid for the
        // checks that follow, until the release at the end.
        shown->retain();
        shown->setMercenaryId(c.merId);
        shown->setCurSkillPos(2);
        enginetest::TempFolder resources;
        // An empty folder stands in as the resource root only while the panel joins the stage, the
        // moment it reads its layout. The real root is restored right after, so the rest of the
        // case finds its files.
        if (!c.layout) files.setResourceRoot(resources.path());
        root()->addChild(shown, 20);
        files.setResourceRoot(projectRoot);
        // The first two cases fail inside addChild and skip this block. The other two keep the
        // panel on the root until the slot list itself, 32, fails.
        if (c.failure != 0) {
            EXPECT_TRUE(onRoot(shown));
            failure(c.failure, 30);  // another request's failure changes nothing
            EXPECT_TRUE(onRoot(shown));
            failure(c.failure, 32);
        }
        EXPECT_FALSE(onRoot(shown));
        NotifyManager::shareNotifyManager()->closeAllCircleLoading();
        frames(2);
        tap(480, 320);
        frames(1);
        // Exactly one touch: the panel neither swallows the tap nor does the layer hear it twice.
        EXPECT_EQ(beneath->touches, 1);
        shown->release();
        beneath->removeFromParentAndCleanup(true);
        frames(1);
    }
}

// Hears the panel's back callback.
class Backs : public engine::Object {
  public:
    void onBack(engine::Object* /*sender*/) { ++count; }
    int count = 0;
};

TEST_F(KMercenarySkillLearnPanelTest, BackCallsBackAndExitClosesTheMercenaryScreenBothLogged) {
    fourSlots();
    struct Case {
        bool back;
        int log;
        int backs;
    };
    for (const Case& c : {Case{true, 9, 1}, Case{false, 10, 0}}) {
        SCOPED_TRACE(c.log);
        Backs* backs = keep(new Backs());
        // Gives up the reference that came with new; the hold taken by keep is what carries the
        // object through the test.
        backs->release();
        KMercenarySkillLearnPanel* shown = panel(2, slotList(2, candidates()));
        shown->setTarget(backs, &Backs::onBack);
        // Reading the logs here discards those written while the panel opened, so the second read
        // holds what the click wrote.
        operLogs();
        if (c.back) {
            shown->onClickBackButton(nullptr);
        } else {
            shown->onClickExitButton(nullptr);
        }
        EXPECT_FALSE(onRoot(shown));
        // Both buttons take the panel off the root, but only back runs the callback, so exit
        // leaves the count at 0.
        EXPECT_EQ(backs->count, c.backs);
        const std::vector<int> logs = operLogs();
        EXPECT_NE(std::find(logs.begin(), logs.end(), operId(c.log)), logs.end());
        frames(2);
    }
}

}  // namespace
