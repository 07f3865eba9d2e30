// The adventure hall's offer-reward page: its rows by kind and action, the
// selection, state changes, the touch lock, the questions before spending
// diamonds (answered for the row asked about), the award icons with their
// item tip and the award sound.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "MaoXianFixture.h"
#include "PLAYER.h"
#include "engine/draw/ProgressNode.h"
#include "engine/label/BitmapFontLabel.h"
#include "engine/menu/MenuItem.h"
#include "engine/menu/MenuItemSprite.h"
#include "engine/platform/KeyValueStore.h"
#include "engine/scene/Scene.h"
#include "qor/base/ErrShowLayer.h"
#include "ui/klib/KUiMenuItems.h"
#include "ui/klib/KUiScrollLayer.h"
#include "ui/system/qorSettingDlg.h"

namespace guildtest {
namespace {

class KGuildOfferRewardNodeTest : public MaoXianFixture {
  protected:
    void SetUp() override {
        MaoXianFixture::SetUp();
        m_pHall = openHall();
        ASSERT_NE(m_pHall, nullptr);
    }
    KGuildOfferRewardNode* show(const std::vector<OfferRow>& rows) {
        m_pPage = showOffers(m_pHall, rows);
        return m_pPage;
    }
    bool listArrives(const std::vector<OfferRow>& rows) {
        auto list = offerList(rows);
        return arrives(*list);
    }
    engine::MenuItem* row(int index) const {
        const std::vector<engine::Node*>& rows = *m_pPage->getOfferList()->getNodes();
        return index < static_cast<int>(rows.size())
                   ? dynamic_cast<engine::MenuItem*>(rows[static_cast<size_t>(index)])
                   : nullptr;
    }
    // The action button of a row; null when it has none.
    engine::MenuItemSprite* button(int index) const {
        engine::MenuItem* shown = row(index);
        if (shown == nullptr) return nullptr;
        for (engine::Node* child : shown->getChildren()) {
            if (auto* item = dynamic_cast<engine::MenuItemSprite*>(child)) return item;
        }
        return nullptr;
    }
    bool stateChanges(int taskId, signed char action, int vitality = 80, int reward = 30) {
        COMMUNITY_RewardStateChange change;
        change.setTaskId(taskId);
        change.setVitality(vitality);
        change.setState(1);
        change.setAction(action);
        change.setReward(reward);
        change.setPropToken(9);
        return arrives(change);
    }
    // The icons of the award, in order.
    std::vector<engine::Node*> awardIcons() const {
        engine::Node* award = m_pPage->getAwardNode();
        if (award->getChildrenCount() == 0) return {};
        return award->getChildren()[0]->getChildren();
    }

    xpGuildMaoXian* m_pHall = nullptr;
    KGuildOfferRewardNode* m_pPage = nullptr;
};

TEST_F(KGuildOfferRewardNodeTest, RowsShowTheirKindBarsAndActionAndTheFirstIsSelected) {
    show({});
    EXPECT_EQ(m_pPage->getOfferList()->getNodeCount(), 0);
    EXPECT_EQ(m_pPage->getSelectedTaskId(), -1);
    EXPECT_EQ(m_pPage->getAwardNode()->getChildrenCount(), 0u);

    ASSERT_TRUE(listArrives({{601, u8"狩猎", 1, 60, 0},
                             {602, u8"除魔", 0},
                             {603, u8"修筑", 9},
                             {604, u8"闲逛", 2},
                             {605, u8"侦查", 4, 150, -5}}));
    ASSERT_EQ(m_pPage->getOfferList()->getNodeCount(), 5);
    EXPECT_EQ(m_pPage->getSelectedTaskId(), 601);
    const struct {
        int tag;
        const char* background;
        const char* icon;      // null: the kind is not one of the six
        const char* caption;   // null: no button
        const char* noAction;  // the mark of action 0
    } rows[] = {
        {601, "ui/guild/n_gonghui17_05.png", "ui/guild/n_gonghui18_01.png", u8"激活", nullptr},
        {602, "ui/guild/n_gonghui17_01.png", "ui/guild/n_gonghui18_02.png", nullptr,
         "ui/guild/n_gonghui17_07.png"},
        {603, "ui/guild/n_gonghui17_01.png", "ui/guild/n_gonghui18_06.png", nullptr, nullptr},
        {604, "ui/guild/n_gonghui17_01.png", nullptr, nullptr, nullptr},
        {605, "ui/guild/n_gonghui17_01.png", "ui/guild/n_gonghui18_05.png", u8"领奖", nullptr},
    };
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(rows[i].tag);
        engine::MenuItem* shown = row(i);
        ASSERT_NE(shown, nullptr);
        EXPECT_EQ(shown->getTag(), rows[i].tag);
        const std::vector<engine::Node*>& parts = shown->getChildren();
        EXPECT_TRUE(showsPicture(dynamic_cast<engine::Sprite*>(parts[0]), rows[i].background));
        EXPECT_EQ(shown->getContentSize(), parts[0]->getContentSize());
        if (rows[i].icon == nullptr) {
            EXPECT_EQ(parts.size(), 1u) << "only the background";
            continue;
        }
        EXPECT_TRUE(showsPicture(dynamic_cast<engine::Sprite*>(parts[1]), rows[i].icon));
        engine::MenuItemSprite* action = button(i);
        EXPECT_EQ(action != nullptr, rows[i].caption != nullptr);
        if (action != nullptr) {
            EXPECT_TRUE(shows(action, rows[i].caption));
            EXPECT_EQ(action->getTag(), rows[i].tag);
            EXPECT_TRUE(m_pPage->getButtonItems()->containsObject(action));
        }
        EXPECT_EQ(rows[i].noAction != nullptr,
                  showsPicture(dynamic_cast<engine::Sprite*>(parts.back()), "ui/guild/n_gonghui17_07.png"));
    }
    // The bars of the first row and of the one past 100 and below 0.
    const auto bar = [&](int index, int tag) {
        return dynamic_cast<engine::ProgressNode*>(row(index)->getChildByTag(tag));
    };
    EXPECT_EQ(bar(0, KGuildOfferRewardNode::kActivityBarTag)->getPercentage(), 60);
    EXPECT_EQ(bar(0, KGuildOfferRewardNode::kRewardBarTag)->getPercentage(), 0);
    EXPECT_EQ(bar(4, KGuildOfferRewardNode::kActivityBarTag)->getPercentage(), 100);
    EXPECT_EQ(bar(4, KGuildOfferRewardNode::kRewardBarTag)->getPercentage(), 0);
    EXPECT_TRUE(shows(row(0), u8"60％"));
    EXPECT_TRUE(shows(row(4), u8"150％"));
    // Each bar runs on to just short of its figure, which the row right-aligns at 420 (10 short of
    // a figure of three digits, a little more of a shorter one).
    for (int tag : {KGuildOfferRewardNode::kActivityBarTag, KGuildOfferRewardNode::kRewardBarTag}) {
        const engine::Rect reach = bar(4, tag)->boundingBox();
        const engine::BitmapFontLabel* figure = nullptr;
        for (engine::Node* child : row(4)->getChildren()) {
            auto* label = dynamic_cast<engine::BitmapFontLabel*>(child);
            const float middle = label != nullptr ? label->boundingBox().getMidY() : -1;
            if (label != nullptr && middle > reach.getMinY() && middle < reach.getMaxY()) figure = label;
        }
        ASSERT_NE(figure, nullptr) << tag;
        const float gap = figure->boundingBox().getMinX() - reach.getMaxX();
        EXPECT_GE(gap, 0) << tag;
        EXPECT_LE(gap, 40) << tag;
    }
    EXPECT_EQ(m_pPage->getButtonItems()->count(), 2u);
    // The rows one under the other, twelve points apart.
    EXPECT_EQ(row(0)->boundingBox().getMinY() - row(1)->boundingBox().getMaxY(), 12);

    // A tap selects a row; every list selects its first row again.
    tapOn(row(1));
    EXPECT_EQ(m_pPage->getSelectedTaskId(), 602);
    EXPECT_TRUE(
        showsPicture(dynamic_cast<engine::Sprite*>(row(1)->getChildren()[0]), "ui/guild/n_gonghui17_05.png"));
    EXPECT_TRUE(
        showsPicture(dynamic_cast<engine::Sprite*>(row(0)->getChildren()[0]), "ui/guild/n_gonghui17_01.png"));
    ASSERT_TRUE(listArrives({{605, u8"侦查", 4}, {602, u8"除魔", 0}}));
    EXPECT_EQ(m_pPage->getSelectedTaskId(), 605);
}

TEST_F(KGuildOfferRewardNodeTest, JoiningLocksUntilTheStateChangeAndAPressedButtonOutlivesItsRow) {
    show({{701, u8"巡逻", 2}, {702, u8"采集", 4}});
    engine::MenuItemSprite* join = button(0);
    ASSERT_NE(join, nullptr);
    tapOn(join);  // through the list, which holds the button while it runs
    auto joined = sent(32, 68);
    ASSERT_TRUE(joined.has_value()) << "at once, no question";
    EXPECT_EQ(joined->as<COMMUNITY_JoinCommunityReward>()->getTaskId(), 701);
    EXPECT_TRUE(m_pPage->isTouchLocked());
    EXPECT_FALSE(m_pPage->getButtonItems()->containsObject(join)) << "the row was made anew";
    EXPECT_EQ(m_pPage->getButtonItems()->count(), 2u);

    // Locked: the buttons do nothing, a row is still selected.
    tapOn(button(1));
    EXPECT_TRUE(nothingSent(32, 69));
    tapOn(row(1));
    EXPECT_EQ(m_pPage->getSelectedTaskId(), 702);
    m_pPage->onClickTakeRewardBn(nullptr);
    EXPECT_TRUE(nothingSent(32, 69));

    // A change of a task no row shows refreshes nothing and unlocks.
    engine::MenuItemSprite* before = button(0);
    ASSERT_TRUE(stateChanges(999, 4));
    EXPECT_FALSE(m_pPage->isTouchLocked());
    EXPECT_EQ(button(0), before);
    // The change of a shown task makes its row anew with the new action.
    tapOn(button(0));
    ASSERT_TRUE(sent(32, 68).has_value());
    ASSERT_TRUE(stateChanges(701, 4, 100, 100));
    EXPECT_FALSE(m_pPage->isTouchLocked());
    EXPECT_TRUE(shows(button(0), u8"领奖"));
    EXPECT_TRUE(shows(row(0), u8"100％"));

    // An error answer unlocks; otherwise the lock runs out after five seconds.
    tapOn(button(1));
    ASSERT_TRUE(sent(32, 69).has_value());
    EXPECT_TRUE(m_pPage->isTouchLocked());
    ASSERT_TRUE(refuses(32, 69));
    EXPECT_FALSE(m_pPage->isTouchLocked());
    m_pPage->onClickTakeRewardBn(nullptr);
    ASSERT_TRUE(sent(32, 69).has_value());
    frames(1, 4.9f);
    EXPECT_TRUE(m_pPage->isTouchLocked());
    frames(1, 0.2f);
    EXPECT_FALSE(m_pPage->isTouchLocked());
}

TEST_F(KGuildOfferRewardNodeTest, QuestionsSendForTheRowAskedAbout) {
    show({{801, u8"狩猎", 1}, {802, u8"除魔", 3}});
    tapOn(button(0));
    CQNotifyMsg* box = takeBox();
    ASSERT_NE(box, nullptr);
    box->retain();
    EXPECT_EQ(box->getMsg(), u8"花费30钻石激活公会悬赏");
    EXPECT_EQ(box->getShowType(), 0x10003);
    EXPECT_TRUE(m_pPage->isTouchLocked());
    EXPECT_TRUE(nothingSent(32, 67));
    // Another row selected while the box waits: OK still activates the one asked about.
    tapOn(row(1));
    EXPECT_EQ(m_pPage->getSelectedTaskId(), 802);
    box->answer(kNotifyAnswerOk);
    box->release();
    auto activated = sent(32, 67);
    ASSERT_TRUE(activated.has_value());
    EXPECT_EQ(activated->as<COMMUNITY_ActivateCommunityReward>()->getTaskId(), 801);
    EXPECT_TRUE(m_pPage->isTouchLocked());

    // The quick reward: its price with one percent sign; cancel unlocks and sends nothing.
    frames(1, 5.1f);
    tapOn(button(1));
    box = takeBox();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->getMsg(), u8"花费8钻石增加5%悬赏度");
    box->answer(kNotifyAnswerCancel);
    EXPECT_FALSE(m_pPage->isTouchLocked());
    EXPECT_TRUE(nothingSent(32, 63));

    // With the questions switched off the answer is OK at once.
    engine::KeyValueStore::getInstance().setBoolForKey(qorSettingDlg::kTsKey, false);
    ErrShowLayer* notices = ErrShowLayer::create();
    manager()->getSharedScene()->addChild(notices, ErrShowLayer::kZOrder);
    frames(1);
    m_pPage->onClickQuickRewardBn(nullptr);
    frames(1);
    auto raised = sent(32, 63);
    ASSERT_TRUE(raised.has_value());
    EXPECT_EQ(raised->as<COMMUNITY_UseCommunityRewardProp>()->getTaskId(), 802);
    notices->removeFromParent();
}

TEST_F(KGuildOfferRewardNodeTest, AQuestionAnsweredAfterTheHallClosedSendsNothing) {
    show({{901, u8"狩猎", 1}});
    clearNotices();
    tapOn(button(0));
    // Left in the queue, where the page's going reaches it.
    CQNotifyMsg* box = NotifyManager::shareNotifyManager()->frontNotifyMsg();
    ASSERT_NE(box, nullptr);
    box->retain();
    // Back to the tasks, then the hall closes: the page leaves with it.
    m_pHall->onClickDownTask(nullptr);
    m_pHall->onClose(nullptr);
    m_pHall = nullptr;
    m_pPage = nullptr;
    frames(60);
    EXPECT_EQ(box->getListener(), nullptr);
    box->answer(kNotifyAnswerOk);
    box->release();
    EXPECT_TRUE(nothingSent(32, 67));
}

TEST_F(KGuildOfferRewardNodeTest, TheSelectedOffersAwardIconsAndTheirTip) {
    const std::string award =
        "[{\"itemId\":11,\"iconId\":5,\"itemCount\":1},{\"itemId\":12,\"iconId\":6},"
        "{\"itemId\":13,\"iconId\":7,\"itemCount\":3},{\"itemId\":-1,\"iconId\":8},{\"itemId\":14,\"iconId\":"
        "-2}]";
    show({{1001, u8"狩猎", 2, 50, 20, award}, {1002, u8"除魔", 2, 50, 20, "not json"}});
    std::vector<engine::Node*> icons = awardIcons();
    ASSERT_EQ(icons.size(), 3u);
    const int tags[] = {11, 12, 13};
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(icons[i]->getTag(), tags[i]);
        const bool numbered = shows(icons[i], "3");
        EXPECT_EQ(numbered, i == 2) << i;
        if (i > 0) {
            EXPECT_EQ(icons[i]->boundingBox().getMinX(), icons[i - 1]->boundingBox().getMaxX() + 8);
        }
    }
    // The caption first, the icons after it.
    engine::Node* caption = m_pPage->getAwardNode()->getChildren()[1];
    EXPECT_EQ(icons[0]->boundingBox().getMinX(), caption->boundingBox().getMaxX() + 8);

    // A tap asks for the item's tip, as an item that is not equipment.
    tapOn(icons[2]);
    auto asked = sent(21, 53);
    ASSERT_TRUE(asked.has_value());
    auto* tip = asked->as<PLAYER_GetItemDesc>();
    EXPECT_EQ(tip->getItemId(), 13);
    EXPECT_FALSE(tip->getEquipment());
    EXPECT_EQ(m_pPage->getItemShowPtl().getItemType(), 1);

    // An award that is not JSON shows none.
    m_pPage->onClickListItem(row(1));
    EXPECT_EQ(m_pPage->getAwardNode()->getChildrenCount(), 0u);
}

TEST_F(KGuildOfferRewardNodeTest, TakingTheRewardPlaysTheSoundOnItsReply) {
    show({{1101, u8"采集", 4}});
    tapOn(button(0));
    auto taken = sent(32, 69);
    ASSERT_TRUE(taken.has_value());
    EXPECT_EQ(taken->as<COMMUNITY_AwardCommunityReward>()->getTaskId(), 1101);
    COMMUNITY_AwardCommunityRewardOk ok;
    ASSERT_TRUE(arrives(ok, 32, 69));
    const std::vector<std::string>& calls = engine::AudioEngine::getInstance()->callLog();
    EXPECT_EQ(std::count_if(calls.begin(), calls.end(),
                            [](const std::string& call) {
                                return call.find("sound/yinxiao5.mp3") != std::string::npos;
                            }),
              1);
    EXPECT_TRUE(m_pPage->isTouchLocked()) << "the reply leaves the lock";
}

}  // namespace
}  // namespace guildtest
