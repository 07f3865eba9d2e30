// The role creation page inside the login screen, against the loopback game
// peer: the wheel and the portraits on the engine clock, the name cut, and
// what the enter button sends in each login state.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "LoginRoadFixture.h"
#include "engine/label/TtfLabel.h"
#include "engine/menu/Menu.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"
#include "engine/sprite/Sprite.h"
#include "engine/shader/Shaders.h"
#include "qor/speAction/qorSpeShader.h"
#include "ui/base/xpUiVirtualMenu.h"
#include "ui/loagin/CQActorJob.h"
#include "ui/loagin/CQCreatePlayerInfo.h"
#include "ui/loagin/CQCreatePlayerLayer.h"
#include "ui/loagin/xpCreatePlayerItemLayer.h"
#include "ui/loagin/xpRoleInputNameEditBox.h"

namespace logintest {
namespace {

class CreatePlayerLayerTest : public LoginRoadFixture {
  protected:
    // The login screen connected to the peer, a current server in this state
    // and the page on the screen.
    CQCreatePlayerLayer* openPage(int serverState) {
        manager()->pushLayerAtOnce("CQLoginLayer", 0, false);
        CQLoginLayer* screen = loginLayer();
        if (screen == nullptr) return nullptr;
        qorNetConnect::sharedNetConnect()->startConnection(peer::GameTestServer::host(), m_tGame.port(), 3, 4);
        if (!m_tGame.waitForClients(1, 2000)) return nullptr;
        CQDataServerList* server = kept(CQDataServerList::create());
        server->setServerState(serverState);
        server->setGroupName("Alpha");
        data()->setCurrentServerList(server);
        screen->enterCreatePlayerLayer();
        return screen->getCreatePlayerLayer();
    }
    static void press(CQCreatePlayerLayer* page, int tag) {
        engine::Node* button = page->getButtonMenu()->getChildByTag(tag);
        page->onClickDown_SysMenuItem(button);
    }
};

TEST_F(CreatePlayerLayerTest, TheWheelFansOutWithThePriestLockedAndTheWarriorShown) {
    CQCreatePlayerLayer* page = openPage(4);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->getRoleWheel(), nullptr);  // the wheel comes a second after the page
    frames(200, 1.0f / 60.0f);                 // about 3.3 s: the wheel and its 2 s moves are done
    xpCreatePlayerItemLayer* wheel = page->getRoleWheel();
    ASSERT_NE(wheel, nullptr);
    EXPECT_EQ(wheel->getPosition(), engine::Point(557, 0));
    EXPECT_NEAR(wheel->getWheel()->getRotation(), -30.0f, 0.01f);

    const int radius = static_cast<int>(wheel->getWheel()->getContentSize().width / 2);
    const int angles[] = {142, 169, 192, 217};
    for (int position = 0; position < 4; ++position) {
        SCOPED_TRACE(position);
        xpCreatePlayerItem* item = wheel->getItem(position);
        ASSERT_NE(item, nullptr);
        const engine::Point expected = xpCreatePlayerItemLayer::pointOnWheel(radius, angles[position]);
        EXPECT_NEAR(item->getPositionX(), expected.x, 0.5f);
        EXPECT_NEAR(item->getPositionY(), expected.y, 0.5f);
        EXPECT_EQ(item->isUnOpen(), position == 3);
        EXPECT_EQ(item->getBadge()->isVisible(), position == 3);
    }
    engine::ShaderProgram* grey = engine::Shaders::getInstance().programForKey(qorSpeShader::kGrayShader);
    EXPECT_EQ(wheel->getItem(3)->getNormalImage()->getShaderProgram(), grey);
    EXPECT_NE(wheel->getItem(2)->getNormalImage()->getShaderProgram(), grey);

    EXPECT_TRUE(page->getActorSprite(0)->isVisible());
    EXPECT_EQ(page->getActorSprite(0)->getOpacity(), 255);
    EXPECT_FALSE(page->getActorSprite(1)->isVisible());
    EXPECT_EQ(std::string(page->getNameCaption()->getString()), u8"角色姓名:");
    EXPECT_EQ(std::string(page->getServerNameLabel()->getString()), u8"当前分区: Alpha");

    engine::Renderer::instance().setRasterEnabled(true);
    engine::Renderer::instance().installIntoDirector();
    frames(1);
    if (const char* dir = std::getenv("WIDGET_PICTURE_DIR")) {
        engine::Director::getInstance()->frame().savePng(std::string(dir) + "/CreatePlayerLayer.png");
    }
    // The warrior's portrait is drawn in its robe's red near the info box.
    const engine::Color4 robe = engine::Director::getInstance()->frame().readPixel(30 + 189, 28 + 152 + 60);
    EXPECT_GT(robe.r, 150);
    EXPECT_LT(robe.g, 80);

    // The locked priest floats its notice and the warrior stays selected.
    wheel->getItem(3)->activate();
    EXPECT_TRUE(floats(u8"该职业暂时未开放"));
    EXPECT_EQ(page->getSelectRole(), 0);
    // Another job cross-fades: the old portrait is out after 0.7 s, the new one in after 1 s.
    wheel->getItem(2)->activate();
    EXPECT_EQ(page->getSelectRole(), 2);
    frames(66, 1.0f / 60.0f);
    EXPECT_EQ(page->getActorSprite(0)->getOpacity(), 0);
    EXPECT_EQ(page->getActorSprite(2)->getOpacity(), 255);
    wheel->getItem(2)->activate();  // the selected one again changes nothing
    EXPECT_EQ(page->getActorSprite(2)->getOpacity(), 255);
}

TEST_F(CreatePlayerLayerTest, NamesAreCutToTwelveWithoutSplittingACharacter) {
    CQCreatePlayerLayer* page = openPage(4);
    ASSERT_NE(page, nullptr);
    struct Case {
        const char* typed;
        const char* kept;
    };
    const Case cases[] = {
        {u8"七个中文字名字", u8"七个中文字名"},      // seven three-byte characters: six kept
        {"abcdefghijkl", "abcdefghijkl"},            // twelve letters pass
        {"abcdefghijklm", "abcdefghijkl"},           // thirteen are cut
        {u8"五个中文字abc", u8"五个中文字ab"},       // weight 10 + 2 letters
        {u8"abcdefghijkñé", u8"abcdefghijk"},        // a two-byte character would pass 12
        {u8"abcdefghij😀x", u8"abcdefghij😀"},       // a four-byte character weighs 2
        {u8"abcdefghijk😀", u8"abcdefghijk"},        // the cut would fall inside it
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        NotifyManager::shareNotifyManager()->clearAllNotifyMsg();
        page->getNameEditBox()->typeText(c.typed);
        EXPECT_EQ(std::string(page->getNameEditBox()->getText()), c.kept);
        EXPECT_EQ(floats(u8"名称最长6个中文字或12个字母数字"), std::string(c.typed) != c.kept);
    }
}

TEST_F(CreatePlayerLayerTest, EnterCreatesAtOnceWhenLoggedInAndAfterTheLoginOtherwise) {
    {
        SCOPED_TRACE("logged in");
        CQCreatePlayerLayer* page = openPage(4);
        ASSERT_NE(page, nullptr);
        page->setPlayerName("");
        press(page, CQCreatePlayerLayer::kTagEnterGame);
        EXPECT_TRUE(floats(u8"请输入创建的角色名称"));
        page->updateSelectRole(1);
        page->setPlayerName("Mira");
        press(page, CQCreatePlayerLayer::kTagEnterGame);
        ASSERT_TRUE(awaitSent(10, 10));
        ACCOUNT_CreateRoleActor* create = m_tGame.waitForMessage(10, 10, 0)->as<ACCOUNT_CreateRoleActor>();
        EXPECT_EQ(create->getName(), "Mira");
        EXPECT_EQ(create->getSex(), 0);
        EXPECT_EQ(create->getAlignment(), 0);
        EXPECT_EQ(create->getJob(), 8);  // the mage
        EXPECT_EQ(page->getCreatePlayerInfo(), nullptr);
    }
}

TEST_F(CreatePlayerLayerTest, BeforeTheLoginEnterLogsInOrRegistersAndKeepsTheWantedRole) {
    CQCreatePlayerLayer* page = openPage(3);
    ASSERT_NE(page, nullptr);
    data()->setAccountName("000255_1");
    data()->setPassword("pw");
    data()->setLastPlayerName("Oren");

    page->setPlayerName("Neo");
    press(page, CQCreatePlayerLayer::kTagEnterGame);
    ASSERT_TRUE(awaitSent(10, 20));
    ACCOUNT_Login* login = m_tGame.waitForMessage(10, 20, 0)->as<ACCOUNT_Login>();
    EXPECT_EQ(login->getAccountName(), "000255_1");
    ASSERT_NE(page->getCreatePlayerInfo(), nullptr);
    EXPECT_EQ(page->getCreatePlayerInfo()->getName(), "Neo");
    EXPECT_EQ(page->getCreatePlayerInfo()->getJob(), 0);
    EXPECT_EQ(sentCount(10, 10), 0u);

    // The last player's own name logs in without a wanted role.
    page->setPlayerName("Oren");
    press(page, CQCreatePlayerLayer::kTagEnterGame);
    ASSERT_TRUE(awaitSent(10, 20, 2));
    EXPECT_EQ(page->getCreatePlayerInfo(), nullptr);

    // A quick account asks for a new quick registration at every press.
    data()->setAccountName("JX9876");
    page->setPlayerName("Neo");
    press(page, CQCreatePlayerLayer::kTagEnterGame);
    press(page, CQCreatePlayerLayer::kTagEnterGame);
    ASSERT_TRUE(awaitSent(10, 3, 2));
    EXPECT_EQ(sentCount(10, 20), 2u);
}

TEST_F(CreatePlayerLayerTest, WithoutAUsableServerTheButtonsOfferTheServerList) {
    CQCreatePlayerLayer* page = openPage(1);
    ASSERT_NE(page, nullptr);
    page->setPlayerName("Neo");
    const std::string note = u8"上次登录的服务器正在维护中, 按【确定】选择其它服务器";
    press(page, CQCreatePlayerLayer::kTagEnterGame);
    EXPECT_TRUE(boxShown(note));
    EXPECT_EQ(page->getCreatePlayerInfo(), nullptr);
    answerBox(uiMessageBox::kButtonOk);  // its confirmation opens the server list
    EXPECT_TRUE(runUntil([&] { return panel() != nullptr; }));
    EXPECT_EQ(data()->getCurrentServerList(), nullptr);
    EXPECT_EQ(sentCount(10, 10) + sentCount(10, 20) + sentCount(10, 4), 0u);
}

}  // namespace
}  // namespace logintest
