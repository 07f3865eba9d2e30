// The mercenary screen opened by name against the loopback game server: the
// inheritance tab first, the star-up tab by a tap or by the defeat help, the
// star-up tab's unlock hint, a role without mercenaries, the touches it
// keeps from what lies below, and its close button.
#include <gtest/gtest.h>

#include "engine/menu/MenuItem.h"
#include "engine/menu/MenuItemSprite.h"
#include "engine/scene/Layer.h"
#include "qor/base/qorGameMgr.h"
#include "support/scene/NodeBoxes.h"
#include "ui/base/CQTabControl.h"
#include "ui/guide/GuideTables.h"
#include "ui/klib/KTOVRATouch.h"
#include "ui/system/SystemFixture.h"
#include "ui/yongbing/JRisingStar.h"
#include "ui/yongbing/KMercenaryInheritLayer.h"
#include "ui/yongbing/MercenaryScreenFixture.h"

namespace yongbingtest {
namespace {

// Opens the mercenary screen over the loopback game server and checks which tab shows, which
// requests each tab sends and which touches get past the screen. Most tests first give the role
// three mercenaries, since without them the screen closes itself again, and then open it by name.
// Taps or direct calls swap the tabs, and sent and nothingSent tell from the requests which tab
// has become active.
class xpYongBingTest : public MercenaryScreenFixture {
  protected:

    // Looks at the item's direct children and returns the first hint area. Null is a regular
    // answer: it means that the tab has no hint, as the tests expect of the inheritance tab.
    static KTOVRA::TouchTipsArea* tipsOf(engine::Node* item) {
        for (engine::Node* child : item->getChildren()) {
            if (auto* area = dynamic_cast<KTOVRA::TouchTipsArea*>(child)) return area;
        }
        return nullptr;
    }
};

TEST_F(xpYongBingTest, TheInheritanceTabShowsFirstAndTheStarTabSwapsInWithItsHandlers) {
    threeMercenaries();
    xpYongBing* screen = opened();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(shownTab(screen), screen->getInheritTab());
    EXPECT_EQ(screen->getCurTab(), xpYongBing::kInheritTab);
    // No mercenary has been chosen yet: 77 is the one the screen picks by itself, and the tab's
    // data must name the same one.
    EXPECT_EQ(screen->getCurMercenaryId(), 77);
    EXPECT_EQ(screen->getInheritTab()->getData()->m_mercenaryId, 77);
    EXPECT_TRUE(sent(60, 45).has_value()) << "the inheritance tab asks for the giver's pill";
    // Checked before the tap, so that the 60/70 request found after it can be put down to the
    // star-up tab being shown.
    EXPECT_TRUE(nothingSent(60, 70)) << "the hidden star-up tab asks nothing";

    tapNode(screen->getTabItem(xpYongBing::kStarTab));
    EXPECT_EQ(shownTab(screen), screen->getStarTab());
    EXPECT_EQ(screen->getCurTab(), xpYongBing::kStarTab);
    // The hidden tab is stopped, not merely covered by the other one.
    EXPECT_FALSE(screen->getInheritTab()->isRunning());
    EXPECT_TRUE(sent(60, 70).has_value());
    // The inheritance tab no longer listens: a preview does not reach it.
    MERCENARY_SendMercenaryInheritPreview preview;
    deliver(preview);
    EXPECT_FALSE(screen->getInheritTab()->isPreviewShown());

    // A second tap on the current tab changes nothing.
    tapNode(screen->getTabItem(xpYongBing::kStarTab));
    EXPECT_EQ(shownTab(screen), screen->getStarTab());
    EXPECT_TRUE(nothingSent(60, 70));

    tapNode(screen->getTabItem(xpYongBing::kInheritTab));
    EXPECT_EQ(shownTab(screen), screen->getInheritTab());
    // The same message that was ignored above is taken now, so the difference lies in the tab's
    // handlers and not in the message.
    deliver(preview);
    EXPECT_TRUE(screen->getInheritTab()->isPreviewShown());
}

TEST_F(xpYongBingTest, TheDefeatHelpOpensItAtOnceOnTheStarTab) {
    threeMercenaries();
    // The at-once form makes the layer available to getLayer without running a frame, which the
    // lines below rely on.
    ASSERT_TRUE(manager()->pushLayerAtOnce(xpYongBing::kName, 0, true));
    auto* screen = dynamic_cast<xpYongBing*>(manager()->getLayer(xpYongBing::kName));
    ASSERT_NE(screen, nullptr);
    // Selecting index 1 through the control has to do all that a tap does: swap the tab, update
    // the current tab and send 60/70.
    screen->getTabControl()->setSelected(1);
    EXPECT_EQ(shownTab(screen), screen->getStarTab());
    EXPECT_EQ(screen->getCurTab(), xpYongBing::kStarTab);
    EXPECT_TRUE(sent(60, 70).has_value());
    // Changes two things in one call: the tab goes back to inheritance and the mercenary becomes
    // 79 instead of the default 77.
    screen->ForcedSelMc(xpYongBing::kInheritTab, 79);
    EXPECT_EQ(shownTab(screen), screen->getInheritTab());
    EXPECT_EQ(screen->getCurMercenaryId(), 79);
}

TEST_F(xpYongBingTest, ALockedStarTabShowsItsHintWhileHeldAndStillOpens) {
    threeMercenaries();
    guidetest::loadFixtureTables();
    guide()->closeGuide(false);
    // Level 10 lies below the 60 named in the hint, so the star-up tab is locked. It is set before
    // the screen opens, because the hint area is looked for on the newly opened screen.
    role()->setLevel(10);
    xpYongBing* screen = opened();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(tipsOf(screen->getTabItem(xpYongBing::kInheritTab)), nullptr);
    KTOVRA::TouchTipsArea* tips = tipsOf(screen->getTabItem(xpYongBing::kStarTab));
    ASSERT_NE(tips, nullptr);
    const engine::Point at = middleOf(screen->getTabItem(xpYongBing::kStarTab));
    // Press and release are sent apart, with a frame between them, because the hint node exists
    // only while the touch is held.
    press(at.x, at.y);
    frames(1);
    ASSERT_NE(tips->getTipsNode(), nullptr);
    EXPECT_TRUE(showsText(tips->getTipsNode(), u8"60级开放升星"));
    release(at.x, at.y);
    frames(1);
    EXPECT_EQ(tips->getTipsNode(), nullptr);
    // The release on the item still counts as a tap: the lock adds a hint but does not keep the
    // tab from opening.
    EXPECT_EQ(shownTab(screen), screen->getStarTab());
    // The first screen has to go, so that the next opened() builds its tabs from the changed table
    // state.
    manager()->popLayerAtOnce(xpYongBing::kName, false);
    frames(1);

    // Without a row for the item the tab is locked and has no hint to show.
    guidetest::setMenuItemState(101, true);
    guide()->closeGuide(false);
    screen = opened();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(tipsOf(screen->getTabItem(xpYongBing::kStarTab)), nullptr);
    tapNode(screen->getTabItem(xpYongBing::kStarTab));
    EXPECT_EQ(shownTab(screen), screen->getStarTab());
}

TEST_F(xpYongBingTest, WithoutMercenariesItSaysSoAndClosesWithinTheFrame) {
    manager()->pushLayer(xpYongBing::kName, 0, false);
    // One frame is enough for the push to be carried out and for the screen to close again, so the
    // lookup below finds nothing.
    frames(1);
    EXPECT_EQ(manager()->getLayer(xpYongBing::kName), nullptr);
    frames(2);
    const std::vector<std::string> notices = noticetest::takeFloatingTexts(root());
    // Exactly one notice: opening and closing in the same frame must not announce it twice.
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_EQ(notices[0], u8"你暂时没有佣兵!");
    EXPECT_TRUE(nothingSent(60, 70));
}

TEST_F(xpYongBingTest, TouchesOutsideTheFrameReachNothingBeneathAndCloseShutsIt) {
    threeMercenaries();
    systemtest::TouchWitness* below = systemtest::TouchWitness::create(-128);
    systemtest::TouchWitness* map = systemtest::TouchWitness::create(256);
    root()->addChild(map);
    root()->addChild(below);
    xpYongBing* screen = opened();
    ASSERT_NE(screen, nullptr);
    // Two points near opposite corners and one in the middle, so touches beside the frame and on
    // it are both tried.
    for (const engine::Point& at : {engine::Point(4, 4), engine::Point(955, 636), engine::Point(480, 320)}) {
        press(at.x, at.y);
        frames(1);
        release(at.x, at.y);
        frames(1);
    }
    EXPECT_EQ(below->touches, 0);
    EXPECT_EQ(map->touches, 0);

    tapNode(screen->getCloseButton());
    EXPECT_EQ(manager()->getLayer(xpYongBing::kName), nullptr);
    frames(60);
    tap(4, 4);
    // The count of exactly 1 also proves that this witness can be reached at all, which gives the
    // zeros above their meaning.
    EXPECT_EQ(map->touches, 1) << "closed, the screen takes no more touches";
    map->removeFromParent();
    below->removeFromParent();
}

TEST_F(xpYongBingTest, TheClosePictureStandsInsideTheFrame) {
    threeMercenaries();
    xpYongBing* screen = opened();
    ASSERT_NE(screen, nullptr);
    // The cast gives access to the normal image. The picture's own box is measured below, as the
    // item's box could differ from what is drawn.
    auto* close = dynamic_cast<engine::MenuItemSprite*>(screen->getCloseButton());
    ASSERT_NE(close, nullptr);
    EXPECT_TRUE(scenesupport::boxInside(scenesupport::worldBox(close->getNormalImage()),
                                        scenesupport::worldBox(screen->getFrame())));
}

TEST_F(xpYongBingTest, PictureOfTheInheritanceTab) {
    threeMercenaries();
    xpYongBing* screen = opened();
    ASSERT_NE(screen, nullptr);
    frames(2);
    shoot("mercenary-inherit");
    // The result of the shot is not checked here, so the tab's label is what this test asserts
    // beyond the screen having opened.
    EXPECT_TRUE(showsText(screen->getTabItem(xpYongBing::kInheritTab), u8"传承"));
}

}  // namespace
}  // namespace yongbingtest
