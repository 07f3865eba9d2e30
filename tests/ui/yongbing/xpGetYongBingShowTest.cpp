// The new-mercenary popup from a 60/1 the loopback server pushes through the
// message processor: where it stands, how it grows in, the tutorial it holds
// back, its touches and the shared showing and guide flags.
#include <gtest/gtest.h>

#include <vector>

#include "MERCENARY.h"
#include "engine/menu/Menu.h"
#include "engine/menu/MenuItem.h"
#include "engine/scene/TintNode.h"
#include "engine/scene/Director.h"
#include "engine/touch/TouchDispatcher.h"
#include "gameunit/Role.h"
#include "qor/base/qorGameMgr.h"
#include "ui/activity/xpShareData.h"
#include "ui/guide/GuideTables.h"
#include "ui/guide/xpGuideManagement.h"
#include "ui/yongbing/YongBingFixture.h"
#include "ui/yongbing/xpGetYongBingShow.h"

namespace {

// A targeted touch handler under the popup: the touches that reach it.
class Beneath : public engine::Layer {
  public:
    static Beneath* create() {
        auto* layer = new Beneath();
        layer->init();
        layer->setTouchEnabled(true);
        layer->autorelease();
        return layer;
    }
    void registerWithTouchDispatcher() override {
        // The popup's own handler has to be asked before this one at priority -100, or the count
        // would rise while the popup is up.
        engine::Director::getInstance()->getTouchDispatcher()->addTargetedHandler(this, -100, true);
    }
    bool touchBegan(engine::Touch* touch) override {
        (void)touch;
        ++began;
        return true;
    }
    int began = 0;
};

// Popups hang on the game manager's shared layer, so the helpers look for them there and TearDown
// removes them itself.
class xpGetYongBingShowTest : public yongbingtest::YongBingFixture {
  protected:
    void SetUp() override {
        YongBingFixture::SetUp();
        guidetest::idle();
    }
    void TearDown() override {
        // popups() returns a vector by value, so removing children does not disturb the loop.
        for (xpGetYongBingShow* popup : popups()) popup->removeFromParentAndCleanup(true);
        guidetest::idle();
        YongBingFixture::TearDown();
    }
    static engine::Node* shared() { return qorGameMgr::sharedGameMgr()->getSharedLayer(); }
    static std::vector<xpGetYongBingShow*> popups() { return childrenOf<xpGetYongBingShow>(shared()); }
    // The server announces a new mercenary; true once its popup is up.
    bool announce(int id, const char* name) {
        records::MercenaryRecord record;
        record.id = id;
        record.name = name;
        MERCENARY_NewMercenary message;
        message.setData(records::write(record.rows()));
        // Popups may already be up, so the wait is for one more than before: with one on the
        // layer, the second announcement is done when there are two.
        const size_t before = popups().size();
        return pushAndWait(message, [before] { return popups().size() == before + 1; });
    }
    // The button is the first child of the popup's menu. The result is null when there is no menu,
    // the menu is empty or that child is not a menu item, so tests assert it before use.
    static engine::MenuItem* okButton(xpGetYongBingShow* popup) {
        engine::Menu* menu = popup->getMenu();
        return menu != nullptr && !menu->getChildren().empty()
                   ? dynamic_cast<engine::MenuItem*>(menu->getChildren()[0])
                   : nullptr;
    }
};

TEST_F(xpGetYongBingShowTest, GrowsInAndFadesInOnTheSharedLayerAboveTheRest) {
    serveFigure(6);
    ASSERT_TRUE(announce(77, u8"游侠"));
    xpGetYongBingShow* popup = popups()[0];
    EXPECT_EQ(popup->getZOrder(), 127998);
    ASSERT_EQ(role()->m_pMercenaries->count(), 1u);
    EXPECT_EQ(popup->getMercenary(), role()->m_pMercenaries->objectAtIndex(0));
    EXPECT_EQ(xpShareData::shareXpShareData()->getGetNewMerShow(), 1u);
    EXPECT_EQ(xpGetYongBingShow::getShownCount(), 1);
    engine::Node* box = popup->getBoxNode();
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(showsText(box, u8"游侠"));
    ASSERT_NE(okButton(popup), nullptr);
    EXPECT_TRUE(showsText(okButton(popup), u8"确定"));

    // The popup entered in the frame that read the message: its clock starts there.
    auto* tinted = dynamic_cast<engine::TintNode*>(box);
    ASSERT_NE(tinted, nullptr);
    // Three frames of 0.1 s bring the clock to 0.3 s, where the box overshoots to 1.1 and the fade
    // is still running. The scale is back at 1.0 at 0.4 s and the box is opaque by 0.6 s.
    frames(3, 0.1f);
    EXPECT_NEAR(box->getScale(), 1.1f, 0.01f);
    EXPECT_LT(tinted->getOpacity(), 255);
    frames(1, 0.1f);
    EXPECT_NEAR(box->getScale(), 1.0f, 0.01f);
    frames(2, 0.1f);
    EXPECT_EQ(tinted->getOpacity(), 255);
    engine::Node* light = box->getChildren()[0];
    const float turned = light->getRotation();
    // Ten frames of 0.1 s make one second, so the difference in angle is the speed in degrees per
    // second.
    frames(10, 0.1f);
    EXPECT_NEAR(light->getRotation() - turned, 30.0f, 0.5f) << "the light turns 30 degrees a second";
    deliverDownloads();
    shoot("yongbing-new-mercenary-popup");
}

TEST_F(xpGetYongBingShowTest, AGuideStepStartedMeanwhileEndsTheNextFrame) {
    ASSERT_TRUE(announce(77, "Ranger"));
    xpGuideManagement* guide = xpGuideManagement::sharedXpGuideManagement();
    guidetest::loadFixtureTables();
    guidetest::idle();
    // The step starts with the popup already up and is asserted to be running, so its end one
    // frame later comes from that frame and not from the announcement.
    guide->guideBegin(55);
    ASSERT_TRUE(guide->isGuideing());
    frames(1);
    EXPECT_FALSE(guide->isGuideing());
}

TEST_F(xpGetYongBingShowTest, OkClosesItAndDecidesTheGuideWhileOtherTouchesReachNothing) {
    struct Case {
        int progress;
        int guideFlag;
    };
    // Progress 6 and 7 are the two sides of the limit: closing sets the guide flag at 6 and below,
    // here also at 0, and clears it at 7.
    for (const Case& c : {Case{6, 1}, Case{7, 0}, Case{0, 1}}) {
        SCOPED_TRACE(c.progress);
        role()->m_nMainTaskProgress = c.progress;
        // The flag starts at the opposite of the expected value, so a close that leaves it
        // untouched fails in each case.
        xpShareData::shareXpShareData()->setNewMerGuide(1 - c.guideFlag);
        Beneath* beneath = Beneath::create();
        shared()->addChild(beneath);
        ASSERT_TRUE(announce(77, "Ranger"));
        xpGetYongBingShow* popup = popups()[0];
        frames(30);
        tap(60, 600);
        tap(900, 40);
        EXPECT_EQ(beneath->began, 0) << "the popup takes every touch";
        EXPECT_EQ(popups().size(), 1u);
        ASSERT_NE(okButton(popup), nullptr);
        tapCentre(okButton(popup));
        frames(1);
        EXPECT_TRUE(popups().empty());
        EXPECT_EQ(xpShareData::shareXpShareData()->getNewMerGuide(), static_cast<unsigned char>(c.guideFlag));
        EXPECT_EQ(xpShareData::shareXpShareData()->getGetNewMerShow(), 0u);
        // The same point was swallowed while the popup was up. Its arrival now also proves that
        // the layer beneath was registered, so the earlier zero was the popup's doing.
        tap(60, 600);
        EXPECT_EQ(beneath->began, 1) << "touches reach the layer beneath again";
        beneath->removeFromParentAndCleanup(true);
        // Each pass announces mercenary 77 again, so the role is emptied in between.
        records::clearRoleModel();
    }
}

TEST_F(xpGetYongBingShowTest, TheShowingFlagLastsWhileAnyPopupIsOnTheStage) {
    ASSERT_TRUE(announce(77, "Ranger"));
    ASSERT_TRUE(announce(78, "Archer"));
    std::vector<xpGetYongBingShow*> shown = popups();
    ASSERT_EQ(shown.size(), 2u);
    xpShareData* share = xpShareData::shareXpShareData();
    // The newer popup goes first. The flag follows the number of popups shown, not the last close:
    // two less one leaves it at 1, and the next close brings it to 0.
    shown[1]->onClose(nullptr);
    frames(1);
    EXPECT_EQ(share->getGetNewMerShow(), 1u) << "one popup is still up";
    shown[0]->onClose(nullptr);
    frames(1);
    EXPECT_EQ(share->getGetNewMerShow(), 0u);
    EXPECT_EQ(xpGetYongBingShow::getShownCount(), 0);

    // Removed with the shared layer's content, never closed.
    ASSERT_TRUE(announce(79, "Mage"));
    ASSERT_TRUE(announce(80, "Monk"));
    EXPECT_EQ(share->getGetNewMerShow(), 1u);
    // This path does not go through onClose, and no frame runs before the checks, so the count and
    // the flag have to drop during the removal itself.
    qorGameMgr::sharedGameMgr()->getSharedLayer()->popAllNoProtectChildren();
    EXPECT_TRUE(popups().empty());
    EXPECT_EQ(share->getGetNewMerShow(), 0u);
    EXPECT_EQ(xpGetYongBingShow::getShownCount(), 0);

    EXPECT_EQ(xpGetYongBingShow::create(nullptr), nullptr) << "no popup without a mercenary";
}

}  // namespace
