// The skill page's owner list: the role's entry first and one per mercenary
// with their stars and badges, portraits fetched by mercenary id, taps that
// ask for an owner's skills and bar, moves that are scrolls, the reach above
// the strip, and selecting by id.
#include <gtest/gtest.h>

#include "SkillFixture.h"
#include "engine/sprite/Sprite.h"
#include "ui/base/xpUiVirtualMenu.h"
#include "ui/klib/KTOVRA.h"
#include "ui/skill/xpNewJiNengLayerLeftList.h"
#include "ui/skill/xpNewJiNengListItem.h"

namespace skilltest {
namespace {

class xpNewJiNengLayerLeftListTest : public SkillFixture {
  protected:
    void SetUp() override {
        SkillFixture::SetUp();
        serveIcon(31, "ui/role/icon_green_60x60.png");
        engine::Array* mercenaries = engine::Array::create();
        const struct {
            int id;
            int stars;
            bool lineUp;
        } hired[] = {{77, 0, true}, {78, 7, false}};
        for (const auto& h : hired) {
            xpYongBingDes* mercenary = xpYongBingDes::create();
            mercenary->id = h.id;
            mercenary->name = "M" + std::to_string(h.id);
            mercenary->iconId = 31;
            mercenary->level = 25;
            mercenary->stars = static_cast<signed char>(h.stars);
            mercenary->setBattle(h.lineUp ? 1 : 0);
            mercenaries->addObject(mercenary);
        }
        role()->setMercenaryList(mercenaries);
        answerWith(-1, {}, {});
        m_pWindow = openWindow();
        ASSERT_NE(m_pWindow, nullptr);
        m_pList = m_pWindow->getSkillPage()->getOwnerList();
        drainRequests();
    }
    std::vector<xpNewJiNengListItem*> entries() const {
        std::vector<xpNewJiNengListItem*> found;
        for (engine::Node* child : m_pList->getStrip()->getChildren()) {
            if (auto* entry = dynamic_cast<xpNewJiNengListItem*>(child)) found.push_back(entry);
        }
        return found;
    }
    // The pictures of that file on the entry's menu item.
    static int picturesOf(xpNewJiNengListItem* entry, const char* file, int z = 0) {
        const engine::Size size = KTOVRA::getImageSize(file);
        int n = 0;
        for (engine::Node* child : entry->getMenuItem()->getChildren()) {
            auto* sprite = dynamic_cast<engine::Sprite*>(child);
            n += sprite != nullptr && sprite->getZOrder() == z && sprite->getContentSize().equals(size) ? 1 : 0;
        }
        return n;
    }
    // The owners whose lists and bars were asked for since the last look.
    std::vector<int> askedOwners() {
        std::vector<int> owners;
        net()->sendNetData();
        while (std::optional<peer::GameTestMessage> got = m_tServer.nextMessage(300)) {
            if (auto* lists = got->as<SKILL_GetAllSkill>()) owners.push_back(lists->getMerId());
            if (auto* bar = got->as<SKILL_GetBattleSkillBar>()) owners.push_back(bar->getMerId());
        }
        return owners;
    }
    // A press at from, a move to to, a release there.
    void swipe(const engine::Point& from, const engine::Point& to) {
        press(from.x, from.y);
        frames(1);
        move(to.x, to.y);
        frames(1);
        release(to.x, to.y);
        frames(1);
    }

    xpSkillLayer* m_pWindow = nullptr;
    xpNewJiNengLayerLeftList* m_pList = nullptr;
};

TEST_F(xpNewJiNengLayerLeftListTest, TheRoleComesFirstThenEachMercenaryWithItsStarsAndBadges) {
    std::vector<xpNewJiNengListItem*> list = entries();
    ASSERT_EQ(list.size(), 3u);
    const struct {
        int tag;
        int filledStars;
        int frames;
        int roleBadges;
        int lineUpBadges;
    } expected[] = {{-1, 0, 0, 1, 0}, {77, 0, 5, 0, 1}, {78, 5, 5, 0, 0}};
    float top = list[0]->getPosition().y;
    for (size_t i = 0; i < list.size(); ++i) {
        SCOPED_TRACE(i);
        xpNewJiNengListItem* entry = list[i];
        EXPECT_EQ(entry->getMenuItem()->getTag(), expected[i].tag);
        EXPECT_EQ(picturesOf(entry, xpNewJiNengListItem::kStar, 2), expected[i].filledStars);
        EXPECT_EQ(picturesOf(entry, xpNewJiNengListItem::kStarFrame), expected[i].frames);
        EXPECT_EQ(picturesOf(entry, xpNewJiNengListItem::kRoleBadge), expected[i].roleBadges);
        EXPECT_EQ(picturesOf(entry, xpNewJiNengListItem::kLineUpBadge), expected[i].lineUpBadges);
        // Stacked from the top without gaps.
        EXPECT_EQ(entry->getPosition().y, top);
        top -= entry->getContentSize().height;
    }
    EXPECT_EQ(m_pList->getSelection()->getSelectedItem(), list[0]->getMenuItem());
    // The mercenaries' portraits, asked for with their ids, are in their holders.
    for (size_t i = 1; i < list.size(); ++i) EXPECT_EQ(list[i]->getPortraitHolder()->getChildrenCount(), 1u) << i;
    // A portrait for another id is passed over.
    engine::Node* shown = list[1]->getPortraitHolder()->getChildren().front();
    const std::string portrait = cachePath("itemimage/itemImage_31.png");
    list[1]->downloadRes_itemIcon_CB(portrait.c_str(), "itemimage/itemImage_31.png", 78);
    EXPECT_EQ(list[1]->getPortraitHolder()->getChildren().front(), shown);
}

TEST_F(xpNewJiNengLayerLeftListTest, ATapAsksForItsOwnerAndAMoveIsAScroll) {
    xpNewJiNengListItem* second = entries()[2];
    const engine::Point at = middleOf(second->getMenuItem());
    const struct {
        const char* name;
        float dy;
        std::vector<int> asked;
    } cases[] = {
        {"a tap", 0, {78, 78}},
        {"a move of 32 units is still a tap", 32, {78, 78}},
        {"a move of 33 units is a scroll", 33, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        swipe(at, engine::Point(at.x, at.y + c.dy));
        frames(60);
        EXPECT_EQ(askedOwners(), c.asked);
        // The strip springs back to its place for the next case.
        settle();
        frames(60);
    }
}

TEST_F(xpNewJiNengLayerLeftListTest, ATapReachesEntriesUpTo120UnitsAboveTheStrip) {
    qorUiScrollLayer* strip = m_pList->getStrip();
    // The entries lifted by 130: the role's entry lies 50 to 130 units above the clip.
    strip->setChildOffset(engine::Point(0, 130));
    const engine::Point clipTop = strip->convertToWorldSpace(engine::Point(100, strip->getClipRect().getMaxY()));
    const struct {
        float above;
        std::vector<int> asked;
    } cases[] = {{100, {-1, -1}}, {119, {-1, -1}}, {125, {}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.above);
        press(clipTop.x, clipTop.y + c.above);
        frames(1);
        release(clipTop.x, clipTop.y + c.above);
        frames(1);
        EXPECT_EQ(askedOwners(), c.asked);
        settle();
    }
}

}  // namespace
}  // namespace skilltest
