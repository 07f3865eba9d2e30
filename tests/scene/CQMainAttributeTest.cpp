// The head panel: labels redrawn only on change, the stamina bar and text,
// the portrait by job, the stamina purchase sent to the loopback game server,
// the portrait opening the bag; and the whole heads-up corner drawn with the
// main menu open.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "ui/guide/GuideTables.h"
#include "TRADE.h"
#include "engine/label/BitmapFontLabel.h"
#include "engine/label/TtfLabel.h"
#include "engine/menu/MenuItemSprite.h"
#include "engine/render/Renderer.h"
#include "gameunit/Role.h"
#include "net/socket/qorNetConnect.h"
#include "peer/game/GameTestServer.h"
#include "qor/base/ErrShowLayer.h"
#include "qor/base/qorGameMgr.h"
#include "qor/base/qorSharedData.h"
#include "qor/shell/ShellFixture.h"
#include "scene/CQMainAttribute.h"
#include "scene/CQMainMenuLayer.h"
#include "scene/CQMainSceneLayer.h"
#include "support/records/RoleModel.h"
#include "ui/base/WidgetPictureFixture.h"
#include "ui/base/xpBattlePowerFontNode.h"
#include "ui/guide/xpGuideManagement.h"
#include "ui/klib/KUiSmallWidgets.h"

namespace {

qorNetConnect* net() {
    return qorNetConnect::sharedNetConnect();
}

class CQMainAttributeTest : public shelltest::ShellFixture {
  protected:
    void SetUp() override {
        ShellFixture::SetUp();
        director()->setRenderingEnabled(false);
        records::clearRoleModel();
        ASSERT_TRUE(m_tServer.start());
        net()->startConnection(peer::GameTestServer::host(), m_tServer.port(), 3, 4);
        ASSERT_TRUE(m_tServer.waitForClients(1, 2000));
    }
    void TearDown() override {
        qorSharedData::sharedData()->setBattleMaster(nullptr);
        net()->closeConnection();
        m_tServer.stop();
        records::clearRoleModel();
        ShellFixture::TearDown();
    }
    CQMainAttribute* open() {
        CQMainAttribute* panel = CQMainAttribute::create();
        root()->addChild(panel);
        return panel;
    }
    // Steps the sender until a stamina purchase reached the server, or gives up.
    std::optional<peer::GameTestMessage> sentPurchase(int tries) {
        std::optional<peer::GameTestMessage> sent;
        for (int i = 0; i < tries && !sent; ++i) {
            net()->sendNetData();
            sent = m_tServer.waitForMessage(28, 105, 10);
        }
        return sent;
    }
    ErrShowLayer* errShow() const {
        for (engine::Node* child : root()->getChildren()) {
            if (ErrShowLayer* layer = dynamic_cast<ErrShowLayer*>(child)) return layer;
        }
        return nullptr;
    }

    peer::GameTestServer m_tServer;
};

TEST_F(CQMainAttributeTest, LabelsRedrawOnlyOnChange) {
    CQMainAttribute* panel = open();
    panel->setLevel(12);
    panel->setGold(123);
    panel->setDiamond(2000000);
    panel->setWarPotential(4567);
    panel->setVip(3);
    panel->setName(u8"勇者");
    EXPECT_STREQ(panel->getLevelLabel()->getString(), u8"lv．12");
    EXPECT_STREQ(panel->getGoldLabel()->getString(), "123");
    EXPECT_STREQ(panel->getDiamondLabel()->getString(), u8"200万");
    EXPECT_STREQ(panel->getNameLabel()->getString(), u8"勇者");
    EXPECT_EQ(panel->getVip(), 3);

    // The same values again leave every label as it is.
    panel->getLevelLabel()->setString("x");
    panel->getGoldLabel()->setString("x");
    panel->getDiamondLabel()->setString("x");
    panel->setLevel(12);
    panel->setGold(123);
    panel->setDiamond(2000000);
    EXPECT_STREQ(panel->getLevelLabel()->getString(), "x");
    EXPECT_STREQ(panel->getGoldLabel()->getString(), "x");
    EXPECT_STREQ(panel->getDiamondLabel()->getString(), "x");
    panel->setPhysicalStrength(30, 100);
    panel->getStaminaLabel()->setString("x");
    panel->setPhysicalStrength(30, 100);
    EXPECT_STREQ(panel->getStaminaLabel()->getString(), "x");
}

// The level, up to the highest two-digit one, ends before the name begins.
TEST_F(CQMainAttributeTest, LevelAndNameStandApart) {
    CQMainAttribute* panel = open();
    panel->setName(u8"流云");
    for (int level : {1, 12, 60, 99}) {
        panel->setLevel(level);
        const engine::Rect levelBox = panel->getLevelLabel()->boundingBox();
        const engine::Rect nameBox = panel->getNameLabel()->boundingBox();
        EXPECT_GT(levelBox.size.width, 0) << level;
        EXPECT_LT(levelBox.getMaxX(), nameBox.getMinX()) << level;
    }
}

TEST_F(CQMainAttributeTest, StaminaBarAndText) {
    CQMainAttribute* panel = open();
    KUiLoadingBar* bar = panel->getStaminaBar();
    ASSERT_NE(bar, nullptr);
    struct Case {
        int stamina, maximum;
        float fill;
        const char* text;
    };
    const Case cases[] = {
        {30, 100, 0.3f, u8"30／100"},
        {150, 100, 1.0f, u8"150／100"},
        {7, 0, 1.0f, u8"7／0"},  // no maximum: the bar stays, the text follows
        {0, 100, 0.0f, u8"0／100"},
    };
    for (const Case& c : cases) {
        panel->setPhysicalStrength(c.stamina, c.maximum);
        EXPECT_FLOAT_EQ(bar->getPercentage(), c.fill) << c.text;
        EXPECT_STREQ(panel->getStaminaLabel()->getString(), c.text);
    }
}

TEST_F(CQMainAttributeTest, PortraitByJob) {
    struct Case {
        int job;
        const char* file;
        float x;
    };
    const Case cases[] = {
        {8, "ui/main/nui_touxiang6.png", 43},
        {12, "ui/main/nui_touxiang4.png", 21},
        {4, "ui/main/nui_touxiang5.png", 40},
        {1, "ui/main/nui_touxiang3.png", 44},
    };
    for (const Case& c : cases) {
        const CQMainAttribute::Portrait portrait = CQMainAttribute::portraitForJob(c.job);
        EXPECT_STREQ(portrait.file, c.file) << c.job;
        EXPECT_FLOAT_EQ(portrait.x, c.x) << c.job;
        EXPECT_FLOAT_EQ(portrait.y, 15) << c.job;
        TOVRA::Role::shareRole()->setJob(static_cast<signed char>(c.job));
        CQMainAttribute* panel = open();
        ASSERT_NE(panel->getPortrait(), nullptr);
        EXPECT_EQ(panel->getPortrait()->getPosition(), engine::Point(c.x, 15)) << c.job;
        panel->removeFromParent();
    }
}

TEST_F(CQMainAttributeTest, StaminaButtonBuysAndPortraitOpensTheBag) {
    CQMainAttribute* panel = open();
    ASSERT_NE(panel->getStaminaButton(), nullptr);
    EXPECT_EQ(panel->getStaminaButton()->getTag(), 201);

    // While a battle master is set the button does nothing, the portrait still opens the bag.
    engine::Object* master = new engine::Object();
    qorSharedData::sharedData()->setBattleMaster(master);
    master->release();
    panel->getStaminaButton()->activate();
    EXPECT_FALSE(sentPurchase(20).has_value());
    const unsigned int queued = qorGameMgr::sharedGameMgr()->getQueuedOperatorCount();
    panel->getPortrait()->activate();
    EXPECT_EQ(qorGameMgr::sharedGameMgr()->getQueuedOperatorCount(), queued + 1);

    qorSharedData::sharedData()->setBattleMaster(nullptr);
    panel->getStaminaButton()->activate();
    std::optional<peer::GameTestMessage> sent = sentPurchase(200);
    ASSERT_TRUE(sent.has_value());
    ASSERT_NE(sent->as<TRADE_BuyFatigue>(), nullptr);
    EXPECT_EQ(sent->as<TRADE_BuyFatigue>()->getType(), 0);
    EXPECT_NE(errShow(), nullptr);               // waiting for the reply
    EXPECT_FALSE(sentPurchase(20).has_value());  // one touch, one message
}

class CQHeadsUpPictureTest : public widgettest::WidgetPictureFixture {
  protected:
    void TearDown() override {
        scene()->removeAllChildren();
        guidetest::setMenuItemState(109, false);
        records::clearRoleModel();
        WidgetPictureFixture::TearDown();
    }
};

TEST_F(CQHeadsUpPictureTest, MenuOpenWithTheHeadPanel) {
    records::clearRoleModel();
    TOVRA::Role::shareRole()->setJob(12);
    TOVRA::Role::shareRole()->m_arrRewardIconShow[0] = 0;
    guidetest::setMenuItemState(109, true);
    CQMainSceneLayer* hud = CQMainSceneLayer::create();
    scene()->addChild(hud);
    CQMainAttribute* panel = CQMainAttribute::create();
    hud->addChild(panel);
    panel->setName(u8"勇者");
    panel->setLevel(25);
    panel->setGold(8888);
    panel->setDiamond(66);
    panel->setWarPotential(12345);
    panel->setPhysicalStrength(30, 100);
    CQMainMenuLayer* menu = hud->getMainMenuLayer();
    menu->addMainMenuItem(109);
    menu->addMainMenuItem(104);
    menu->addMainMenuItem(101);
    menu->addMainMenuItem(102);
    hud->setFuncNotifyFlag(306, true);
    menu->setMainMenuState(1);
    seconds(1);
    snapshot("heads_up_menu_open");

    // The head frame at the top left, the row left of the main button.
    const engine::Rect frame = panel->getHeadFrame()->boundingBox();
    EXPECT_EQ(frame.origin, engine::Point(0, 640 - 3 - frame.size.height));
    EXPECT_EQ(pixel(1, 600), engine::Color4(200, 170, 110, 255));  // the frame's border
    EXPECT_LT(menu->getBottomLayer()->getPositionX(), menu->getMainButton()->boundingBox().getMinX());
}

}  // namespace

namespace {

TEST_F(CQHeadsUpPictureTest, TheExperienceTroughRunsWholeToTheRightEdge) {
    // The bar's frame is stretched from its halves: a rim in its right half would stretch into a
    // wide block across the trough. Empty, the trough is one colour along its middle row from past
    // the chat button to the window's right edge, broken only by the dividers.
    records::clearRoleModel();
    CQMainSceneLayer* hud = CQMainSceneLayer::create();
    scene()->addChild(hud);
    hud->setExperience(0, 100);
    snapshot("heads_up_experience_trough");
    const engine::Color4 divider(200, 180, 120, 255);
    const engine::Color4 trough = pixel(130, 9);
    EXPECT_NE(trough, divider);
    int broken = 0;
    for (int x = 130; x < 955; ++x) {
        const engine::Color4 seen = pixel(x, 9);
        if (seen != trough && seen != divider) ++broken;
    }
    EXPECT_EQ(broken, 0);
}

}  // namespace
