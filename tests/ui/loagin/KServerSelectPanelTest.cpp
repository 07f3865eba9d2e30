// The server list panel built from the project's layout file: the list from
// the loopback HTTP server, its order and selection, entering a server, the
// modal touch, requests replaced or outlived, and a picture of the panel.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <string>
#include <vector>

#include "LoginFixture.h"
#include "engine/base/String.h"
#include "engine/label/TtfLabel.h"
#include "engine/menu/Menu.h"
#include "engine/menu/MenuItem.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Surface.h"
#include "qor/base/CQNotifyMsg.h"
#include "qor/base/ErrShowLayer.h"
#include "qor/base/NotifyManager.h"
#include "ui/klib/KCCLayout.h"
#include "ui/klib/KUiListBox.h"
#include "ui/klib/KUiSmallWidgets.h"
#include "ui/loagin/CQDataServerList.h"
#include "ui/loagin/CQHttpLoadServerList.h"
#include "ui/loagin/KServerSelectPanel.h"
#include "qor/base/qorBgMask.h"

namespace logintest {
namespace {

// Five servers: two under maintenance, one recommended, two new.
const char kFiveServers[] = R"([{"name":"东方一区","serviceId":"11","maintain":1,"recommend":1},)"
                            R"({"name":"东方二区","serviceId":"12"},)"
                            R"({"name":"西方一区","serviceId":"21","isnew":1},)"
                            R"({"name":"西方二区","serviceId":"22","recommend":1},)"
                            R"({"name":"南方一区","serviceId":"31","maintain":1,"isnew":1}])";

std::string serverJson(const std::vector<std::string>& ids) {
    std::string body = "[";
    for (const std::string& id : ids) {
        if (body.size() > 1) body += ",";
        body += R"({"name":"S)" + id + R"(","serviceId":")" + id + R"("})";
    }
    return body + "]";
}

// The text of every label directly on the node.
std::vector<std::string> labelsOn(engine::Node* node) {
    std::vector<std::string> texts;
    for (engine::Node* child : node->getChildren()) {
        if (engine::TtfLabel* label = dynamic_cast<engine::TtfLabel*>(child))
            texts.push_back(label->getString());
    }
    return texts;
}

std::string serviceIdOf(engine::Object* item) {
    CQDataServerList* record =
        dynamic_cast<CQDataServerList*>(static_cast<engine::Node*>(item)->getUserObject());
    return record != nullptr ? record->getServiceId() : "?";
}

// A screen beneath the panel with a menu at the usual priority.
class ServerPanelTest : public LoginFixture {
  protected:
    void SetUp() override {
        LoginFixture::SetUp();
        data()->setGameAreaServer(server().url("/area/"));
        m_nRequests = 0;
    }
    void TearDown() override {
        if (m_pPanel != nullptr) m_pPanel->removeFromParent();
        m_pPanel = nullptr;
        LoginFixture::TearDown();
    }
    void replyList(const std::string& body, int delayMs = 0) {
        peer::HttpTestReply reply = peer::HttpTestReply::withBody(200, body);
        reply.delayMs = delayMs;
        server().setReply("/area/load", reply);
    }
    // The panel on the shared root layer, its first list delivered.
    KServerSelectPanel* openPanel() {
        KServerSelectPanel* panel = KServerSelectPanel::create();
        EXPECT_NE(panel, nullptr);
        if (panel == nullptr) return nullptr;
        m_pPanel = panel;
        root()->addChild(panel, 100);
        EXPECT_FALSE(panel->isVisible());  // until the first answer
        settle();
        return panel;
    }
    engine::Node* named(const char* name) const { return KCCLayout::findNodeByName(m_pPanel, name); }
    KUiListBox* list(const char* name) const { return dynamic_cast<KUiListBox*>(named(name)); }
    std::vector<std::string> listedIds(const char* name) const {
        std::vector<std::string> ids;
        KUiListBox* box = list(name);
        if (box == nullptr) return ids;
        for (engine::Node* item : *box->getItems()) ids.push_back(serviceIdOf(item));
        return ids;
    }
    // Service ids of the selected items.
    std::vector<std::string> selectedIds() {
        std::vector<std::string> ids;
        for (engine::Object* object : *m_pPanel->getServerItems()) {
            if (static_cast<engine::MenuItem*>(object)->isSelected()) ids.push_back(serviceIdOf(object));
        }
        return ids;
    }
    KUiCheckBox* itemFor(const std::string& id) {
        for (engine::Object* object : *m_pPanel->getServerItems()) {
            if (serviceIdOf(object) == id) return static_cast<KUiCheckBox*>(object);
        }
        return nullptr;
    }

    KServerSelectPanel* m_pPanel = nullptr;
    std::atomic<int> m_nRequests{0};
};

TEST_F(ServerPanelTest, TheListRunsOpenRecommendedNewFirstAndShowsEachState) {
    replyList(kFiveServers);
    KServerSelectPanel* panel = openPanel();
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->isVisible());
    EXPECT_EQ(spinnerCount(), 0);
    EXPECT_FALSE(named("hasLastArea")->isVisible());
    EXPECT_TRUE(named("noLastArea")->isVisible());
    // Equal scores keep the answer's order; maintenance sorts after every open server.
    EXPECT_EQ(listedIds("allServerList"), (std::vector<std::string>{"22", "21", "12", "11", "31"}));
    const std::vector<std::vector<std::string>> labels = {
        {u8"推荐"}, {u8"新服"}, {u8"火爆"}, {u8"维护"}, {u8"维护"}};
    const std::vector<std::string> names = {u8"西方二区", u8"西方一区", u8"东方二区", u8"东方一区",
                                            u8"南方一区"};
    for (size_t i = 0; i < labels.size(); ++i) {
        engine::MenuItemSprite* item =
            static_cast<engine::MenuItemSprite*>(list("allServerList")->getItems()->at(i));
        EXPECT_EQ(labelsOn(item), labels[i]) << i;
        EXPECT_EQ(labelsOn(item->getNormalImage()), std::vector<std::string>{names[i]}) << i;
        EXPECT_EQ(labelsOn(item->getSelectedImage()), std::vector<std::string>{names[i]}) << i;
        EXPECT_EQ(labelsOn(item->getDisabledImage()), std::vector<std::string>{u8"待开启"}) << i;
        EXPECT_TRUE(item->isEnabled());
    }
    EXPECT_EQ(selectedIds(), std::vector<std::string>{"22"});  // the first open server
    EXPECT_EQ(panel->getSelServiceId(), "22");
    EXPECT_TRUE(named("enterBn")->isVisible());
    EXPECT_FALSE(named("retryBn")->isVisible());

    // The order by itself, with the null record.
    CQDataServerList* open = kept(CQDataServerList::create());
    CQDataServerList* shut = kept(CQDataServerList::create());
    shut->setMaintain(true);
    shut->setRecommend(1);
    shut->setIsnew(1);
    EXPECT_EQ(KServerSelectPanel::compareServer(open, shut), -8900);
    EXPECT_EQ(KServerSelectPanel::compareServer(shut, open), 8900);
    EXPECT_EQ(KServerSelectPanel::compareServer(nullptr, open), 0);

    // The version at the lower right corner, 8 points in and 16 up.
    engine::TtfLabel* version = nullptr;
    for (engine::Node* child : panel->getChildren()) {
        if (engine::TtfLabel* label = dynamic_cast<engine::TtfLabel*>(child)) version = label;
    }
    ASSERT_NE(version, nullptr);
    EXPECT_EQ(std::string(version->getString()).rfind("Ver: ", 0), 0u);
    EXPECT_EQ(panel->convertToWorldSpace(version->getPosition()), engine::Point(952, 16));

    snapshot("KServerSelectPanel");
    // The window is drawn around the centre; the screen corner stays dark.
    const engine::Color4 centre = director()->frame().readPixel(480, 320);
    EXPECT_GT(centre.r + centre.g + centre.b, 0);
}

TEST_F(ServerPanelTest, TheLastEnteredServerComesFirstEvenUnderMaintenance) {
    data()->addLastLoginServiceId("12");
    data()->addLastLoginServiceId("31");
    replyList(kFiveServers);
    ASSERT_NE(openPanel(), nullptr);
    EXPECT_TRUE(named("hasLastArea")->isVisible());
    EXPECT_FALSE(named("noLastArea")->isVisible());
    engine::Node* lastMenu = named("lastLoginMenu");
    ASSERT_EQ(lastMenu->getChildrenCount(), 1u);
    engine::Node* lastItem = lastMenu->getChildren()[0];
    EXPECT_EQ(serviceIdOf(lastItem), "31");
    EXPECT_EQ(lastItem->getPosition(),
              engine::Point(lastMenu->getContentSize().width / 2, lastMenu->getContentSize().height / 2));
    EXPECT_EQ(listedIds("otherServerList"), (std::vector<std::string>{"22", "21", "12", "11", "31"}));
    EXPECT_EQ(selectedIds(), std::vector<std::string>{"31"});
    snapshot("KServerSelectPanel_last");

    // Entering it: the notice and a fresh fetch; the panel stays.
    const size_t requests = server().requestCount();
    m_pPanel->onClickEnterBn(nullptr);
    EXPECT_TRUE(floats(u8"该服务器维护中, 请选择其它服务器!"));
    settle();
    EXPECT_EQ(server().requestCount(), requests + 1);
    EXPECT_EQ(m_pPanel->getParent(), root());
    EXPECT_EQ(data()->getLoginState(), 0);

    // A last-entered id the answer no longer holds: all servers alone.
    data()->addLastLoginServiceId("99");
    m_pPanel->onClickRetryBn(nullptr);
    settle();
    EXPECT_FALSE(named("hasLastArea")->isVisible());
    EXPECT_TRUE(named("noLastArea")->isVisible());
    EXPECT_EQ(selectedIds(), std::vector<std::string>{"31"});  // the choice survives the rebuild
}

TEST_F(ServerPanelTest, AChoiceSurvivesARetryAndEnteringHandsItToTheLoginRoad) {
    replyList(kFiveServers);
    ASSERT_NE(openPanel(), nullptr);
    m_pPanel->onClickListItem(nullptr);  // nothing
    m_pPanel->onClickListItem(itemFor("12"));
    EXPECT_EQ(selectedIds(), std::vector<std::string>{"12"});
    m_pPanel->onClickRetryBn(nullptr);
    settle();
    EXPECT_EQ(selectedIds(), std::vector<std::string>{"12"});

    struct Case {
        bool loginOpen;
        std::vector<std::string> screens;
    };
    const Case cases[] = {{false, {"CQLoginLayer"}}, {true, {"CQLoginLayer"}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.loginOpen);
        if (c.loginOpen) {
            ASSERT_NE(manager()->getLayer("CQLoginLayer"), nullptr);  // opened by the first case
            replyList(kFiveServers);
            ASSERT_NE(openPanel(), nullptr);
            m_pPanel->onClickListItem(itemFor("12"));
        } else {
            open("KGuildListLayer");  // in the game: every screen closes
        }
        data()->setLoginState(4);
        const int created = shelltest::TestScreen::s_nCreated;
        KServerSelectPanel* panel = m_pPanel;
        panel->onClickEnterBn(nullptr);
        EXPECT_EQ(panel->getParent(), nullptr);
        EXPECT_EQ(data()->getSwitchDstServer(), data()->getServerListByServiceId("12"));
        EXPECT_EQ(data()->getCurrLoginPath(), 3);
        EXPECT_EQ(data()->getLoginState(), 5);
        frames(1);
        EXPECT_EQ(order(), c.screens);
        EXPECT_EQ(shelltest::TestScreen::s_nCreated - created, c.loginOpen ? 0 : 1);
        m_pPanel = nullptr;
    }
}

// Rows that share an id are told apart by their place: the row chosen is the one entered, also
// after the list was fetched again, with or without the server entered last among them.
TEST_F(ServerPanelTest, OfServersWithOneIdTheChosenRowIsEnteredAlsoAfterAReload) {
    const char* const kRows =
        R"([{"name":"A","serviceId":"7","recommend":1},)"
        R"({"name":"B","serviceId":"7","areaCode":"first"},)"
        R"({"name":"B","serviceId":"7","areaCode":"second"},{"name":"C","serviceId":8}])";
    const auto areaOf = [](engine::Object* item) {
        auto* record = dynamic_cast<CQDataServerList*>(static_cast<engine::Node*>(item)->getUserObject());
        return record != nullptr ? record->getName() + "/" + record->getAreaCode() : std::string("?");
    };
    const auto selected = [&] {
        std::vector<std::string> rows;
        for (engine::Object* object : *m_pPanel->getServerItems()) {
            if (static_cast<engine::MenuItem*>(object)->isSelected()) rows.push_back(areaOf(object));
        }
        return rows;
    };
    for (const char* last : {"", "7"}) {
        SCOPED_TRACE(last);
        if (*last != 0) data()->addLastLoginServiceId(last);
        replyList(kRows);
        ASSERT_NE(openPanel(), nullptr);
        EXPECT_NE(itemFor("8"), nullptr);  // a numeric id is read as its text
        // The middle one of the three rows with id 7.
        KUiCheckBox* middle = nullptr;
        for (engine::Object* object : *m_pPanel->getServerItems()) {
            if (areaOf(object) == "B/first") middle = static_cast<KUiCheckBox*>(object);
        }
        ASSERT_NE(middle, nullptr);
        m_pPanel->onClickListItem(middle);
        EXPECT_EQ(selected(), std::vector<std::string>{"B/first"});
        m_pPanel->onClickRetryBn(nullptr);
        settle();
        EXPECT_EQ(selected(), std::vector<std::string>{"B/first"});
        open("KGuildListLayer");
        m_pPanel->onClickEnterBn(nullptr);
        ASSERT_NE(data()->getSwitchDstServer(), nullptr);
        EXPECT_EQ(data()->getSwitchDstServer()->getName() + "/" + data()->getSwitchDstServer()->getAreaCode(),
                  "B/first");
        frames(1);
        m_pPanel = nullptr;
    }
}

TEST_F(ServerPanelTest, EnteringWithNothingChosenFetchesAgainOnlyWhenNothingIsOpen) {
    struct Case {
        const char* body;
        bool fetches;
    };
    const Case cases[] = {
        {"[]", true},
        {R"([{"name":"A","maintain":1},{"name":"B","maintain":1}])", true},
        {R"([{"name":"A","maintain":1},{"name":"B"}])", false},
    };
    replyList("[]");
    ASSERT_NE(openPanel(), nullptr);
    // An empty list leaves the buttons as the layout has them.
    EXPECT_FALSE(named("enterBn")->isVisible());
    EXPECT_TRUE(named("retryBn")->isVisible());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.body);
        replyList(c.body);
        m_pPanel->onClickRetryBn(nullptr);
        settle();
        ASSERT_EQ(m_pPanel->getSelServiceId(), "");  // the servers carry no service id
        const size_t requests = server().requestCount();
        m_pPanel->onClickEnterBn(nullptr);
        settle();
        EXPECT_EQ(server().requestCount() - requests, c.fetches ? 1u : 0u);
        EXPECT_EQ(m_pPanel->getParent(), root());
    }
}

TEST_F(ServerPanelTest, AFailedFetchBuildsWhatIsThereAndSaysSo) {
    server().setReply("/area/load", peer::HttpTestReply::withBody(500, "down"));
    ASSERT_NE(openPanel(), nullptr);
    EXPECT_TRUE(m_pPanel->isVisible());
    EXPECT_EQ(spinnerCount(), 0);
    EXPECT_TRUE(floats(u8"暂时无法获取服务器列表, 请重试!"));
    EXPECT_TRUE(named("noLastArea")->isVisible());
    EXPECT_EQ(list("allServerList")->getItemCount(), 0);
    EXPECT_TRUE(named("retryBn")->isVisible());
}

TEST_F(ServerPanelTest, ATouchOnThePanelReachesNoMenuBeneathUntilItIsGone) {
    MenuWitness witness;
    engine::Layer* beneath = open("KGuildListLayer");
    engine::MenuItem* button =
        engine::MenuItem::create(engine::ObjectCallback(&witness, &MenuWitness::onTap));
    button->setContentSize(engine::Size(960, 640));
    button->setAnchorPoint(engine::Point(0, 0));
    engine::Menu* menu = engine::Menu::create(button, nullptr);
    menu->setPosition(engine::Point(0, 0));
    button->setPosition(engine::Point(0, 0));
    beneath->addChild(menu);
    auto tap = [](float x, float y) {
        engine::Surface::getInstance()->handleTouchesBegin(1, x, 640 - y);
        engine::Surface::getInstance()->handleTouchesEnd(1, x, 640 - y);
    };
    tap(40, 40);
    ASSERT_EQ(witness.taps, 1);  // the menu takes taps on its own

    replyList(kFiveServers);
    ASSERT_NE(openPanel(), nullptr);
    int masks = 0;
    for (engine::Node* child : m_pPanel->getChildren()) masks += dynamic_cast<qorUtil::qorBgMask*>(child) != nullptr ? 1 : 0;
    EXPECT_EQ(masks, 1) << "the page under the panel is dimmed";
    open("CQLoginLayer");
    tap(40, 40);
    tap(900, 600);
    EXPECT_EQ(witness.taps, 1);
    // Taps reach the panel's own list and buttons: "东方二区" is the third
    // item, "enterBn" sits at (160, -50) from the centre of the screen.
    tap(325, 356);
    EXPECT_EQ(m_pPanel->getSelServiceId(), "12");
    EXPECT_EQ(witness.taps, 1);
    tap(640, 270);  // the open login screen stays, the panel goes
    m_pPanel = nullptr;
    EXPECT_EQ(data()->getSwitchDstServer(), data()->getServerListByServiceId("12"));
    frames(1);
    tap(40, 40);
    EXPECT_EQ(witness.taps, 2);
}

TEST_F(ServerPanelTest, OnlyTheNewestRequestRebuildsAndALateOneCallsNobody) {
    // First answer three servers; the second, replaced at once, one; the
    // third, slow, two. Transfers run in sending order, so the replaced
    // answer arrives while the newest is still on the way.
    server().setHandler([this](const peer::HttpTestRequest&) {
        const int n = ++m_nRequests;
        const std::vector<std::string> ids = n == 1   ? std::vector<std::string>{"1", "2", "3"}
                                             : n == 2 ? std::vector<std::string>{"9"}
                                                      : std::vector<std::string>{"4", "5"};
        peer::HttpTestReply reply = peer::HttpTestReply::withBody(200, serverJson(ids));
        if (n >= 3) reply.delayMs = 300;
        return reply;
    });
    ASSERT_NE(openPanel(), nullptr);
    ASSERT_EQ(listedIds("allServerList"), (std::vector<std::string>{"1", "2", "3"}));

    m_pPanel->onClickRetryBn(nullptr);
    CQHttpLoadServerList* replaced = m_pPanel->getServerListRequest();
    m_pPanel->onClickRetryBn(nullptr);
    EXPECT_NE(m_pPanel->getServerListRequest(), replaced);
    ASSERT_TRUE(server().waitForRequests(3, 5000));  // the replaced transfer is done
    frames(1);                                       // and delivered
    EXPECT_EQ(listedIds("allServerList"), (std::vector<std::string>{"1", "2", "3"}));
    settle();
    EXPECT_EQ(listedIds("allServerList"), (std::vector<std::string>{"4", "5"}));
    EXPECT_EQ(m_pPanel->getServerItems()->count(), 2u);
    EXPECT_EQ(spinnerCount(), 0);

    // The panel goes while its request is on the way: the answer calls nobody.
    m_pPanel->onClickRetryBn(nullptr);
    m_pPanel->removeFromParent();
    m_pPanel = nullptr;
    settle();
    frames(2);
    EXPECT_EQ(spinnerCount(), 0);
}

}  // namespace
}  // namespace logintest
