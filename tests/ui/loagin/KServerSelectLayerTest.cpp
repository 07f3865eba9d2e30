// The server switch dialog against the loopback HTTP server: its three
// sections with their titles and marks, the grid, the choice and its
// refusal, a choice after the list was fetched again, a late answer to a
// dialog already gone, the failure path, its modal touch, its registration
// by name, and a picture.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AccountDlgFixture.h"
#include "engine/menu/MenuItemSprite.h"
#include "engine/sprite/Sprite.h"
#include "engine/texture/Textures.h"
#include "qor/base/qorScreenRegistry.h"
#include "ui/base/qorUiScrollLayer.h"
#include "ui/base/qorUiVirtualMenu.h"
#include "ui/loagin/CQDataServerList.h"
#include "ui/loagin/KServerSelectLayer.h"

namespace logintest {
namespace {

// Five servers: the first recommended but under maintenance, the fourth
// recommended, the third new.
const char kFiveServers[] = R"([{"name":"东方一区","serviceId":"11","maintain":1,"recommend":1},)"
                            R"({"name":"东方二区","serviceId":"12"},)"
                            R"({"name":"西方一区","serviceId":"21","isnew":1},)"
                            R"({"name":"西方二区","serviceId":"22","recommend":1,"isnew":1},)"
                            R"({"name":"南方一区","serviceId":"31","isnew":1}])";

// The owner: the records it heard of (null for a dialog left without choice).
class Owner : public engine::Object {
  public:
    void onSelected(engine::Object* server) {
        CQDataServerList* record = dynamic_cast<CQDataServerList*>(server);
        chosen.push_back(record != nullptr ? record->getServiceId() + "/" + record->getName() : "null");
    }
    std::vector<std::string> chosen;
};

// One section of the list: its title (empty for none) and its buttons.
struct Section {
    std::string title;
    float titleTop = 0;
    std::vector<engine::MenuItemSprite*> buttons;
};

class ServerSelectLayerTest : public AccountDlgFixture {
  protected:
    void SetUp() override {
        AccountDlgFixture::SetUp();
        data()->setGameAreaServer(server().url("/area/"));
    }
    void TearDown() override {
        if (m_pDialog != nullptr) m_pDialog->removeFromParent();
        m_pDialog = nullptr;
        AccountDlgFixture::TearDown();
    }
    void replyList(const std::string& body, int delayMs = 0) {
        peer::HttpTestReply reply = peer::HttpTestReply::withBody(200, body);
        reply.delayMs = delayMs;
        server().setReply("/area/load", reply);
    }
    // The dialog on the shared root layer, its list delivered.
    KServerSelectLayer* openDialog() {
        KServerSelectLayer* dialog = KServerSelectLayer::create();
        EXPECT_NE(dialog, nullptr);
        if (dialog == nullptr) return nullptr;
        dialog->setSelectedCallback(&m_tOwner, loginobjectfunc_selector(&Owner::onSelected));
        m_pDialog = dialog;
        root()->addChild(dialog);
        EXPECT_FALSE(dialog->isVisible());  // until the list arrives
        settle();
        frames(10);
        return dialog;
    }
    // The sections from the top: the nodes of the list that hold buttons,
    // each with the title node just above it.
    std::vector<Section> sections() const {
        std::vector<Section> out;
        Section pending;
        for (engine::Node* child : m_pDialog->getScrollLayer()->getChildren()) {
            if (child == m_pDialog->getScrollLayer()->getMover()) continue;
            std::vector<engine::MenuItemSprite*> buttons;
            for (engine::Node* item : child->getChildren()) {
                if (engine::MenuItemSprite* button = dynamic_cast<engine::MenuItemSprite*>(item)) {
                    buttons.push_back(button);
                }
            }
            const std::string title = joined(child);
            if (buttons.empty() && !title.empty()) {
                pending.title = title;
                pending.titleTop = child->getPosition().y;
            } else if (!buttons.empty()) {
                pending.buttons = buttons;
                out.push_back(pending);
                pending = Section();
            }
        }
        return out;
    }
    // The list's first node, the spacer.
    float spacerTop() const {
        for (engine::Node* child : m_pDialog->getScrollLayer()->getChildren()) {
            if (child != m_pDialog->getScrollLayer()->getMover()) return child->getPosition().y;
        }
        return 0;
    }
    static std::string idOf(engine::MenuItemSprite* button) {
        CQDataServerList* record = dynamic_cast<CQDataServerList*>(button->getUserObject());
        return record != nullptr ? record->getServiceId() : "?";
    }
    static std::vector<std::string> ids(const Section& section) {
        std::vector<std::string> out;
        for (engine::MenuItemSprite* button : section.buttons) out.push_back(idOf(button));
        return out;
    }
    // The picture of the state mark on the button.
    static std::string markOf(engine::MenuItemSprite* button) {
        for (const char* file : {"ui/server/n_fuwuqi4.png", "ui/server/n_fuwuqi5.png",
                                 "ui/server/n_fuwuqi6.png", "ui/server/n_fuwuqi8.png"}) {
            engine::Texture* texture = engine::Textures::getInstance().addImage(file);
            for (engine::Node* child : button->getChildren()) {
                engine::Sprite* sprite = dynamic_cast<engine::Sprite*>(child);
                if (sprite != nullptr && sprite->getTexture() == texture)
                    return std::string(file).substr(10, 9);
            }
        }
        return "none";
    }

    Owner m_tOwner;
    KServerSelectLayer* m_pDialog = nullptr;
};

TEST_F(ServerSelectLayerTest, TheThreeSectionsHangUnderEachOtherWithTheirTitlesAndMarks) {
    replyList(kFiveServers);
    data()->addLastLoginServiceId("21");
    data()->addLastLoginServiceId("99");  // not in the list: skipped
    data()->addLastLoginServiceId("12");
    KServerSelectLayer* dialog = openDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->isVisible());
    const std::vector<Section> list = sections();
    ASSERT_EQ(list.size(), 3u);
    // Recommended and open, with its mark; no title.
    EXPECT_EQ(list[0].title, "");
    EXPECT_EQ(ids(list[0]), std::vector<std::string>{"22"});
    EXPECT_EQ(markOf(list[0].buttons[0]), "n_fuwuqi4");
    // The servers entered last, newest first, without recommendation marks.
    EXPECT_EQ(list[1].title, u8"最近登陆的服务器|");
    EXPECT_EQ(ids(list[1]), (std::vector<std::string>{"12", "21"}));
    EXPECT_EQ(markOf(list[1].buttons[0]), "n_fuwuqi5");
    EXPECT_EQ(markOf(list[1].buttons[1]), "n_fuwuqi6");
    // All servers in the answer's order; the recommended one again with its new mark.
    EXPECT_EQ(list[2].title, u8"所有服务器|");
    EXPECT_EQ(ids(list[2]), (std::vector<std::string>{"11", "12", "21", "22", "31"}));
    const std::vector<std::string> marks = {"n_fuwuqi8", "n_fuwuqi5", "n_fuwuqi6", "n_fuwuqi6", "n_fuwuqi6"};
    for (size_t i = 0; i < marks.size(); ++i) EXPECT_EQ(markOf(list[2].buttons[i]), marks[i]) << i;
    EXPECT_EQ(joined(list[2].buttons[1]->getNormalImage()), u8"东方二区|");

    // Four columns of 190 x 64 cells, 20 apart: the fifth starts the second row.
    const std::vector<engine::MenuItemSprite*>& all = list[2].buttons;
    EXPECT_EQ(all[0]->getPosition().x, 20);
    EXPECT_EQ(all[3]->getPosition().x, 20 + 3 * 210);
    EXPECT_EQ(all[4]->getPosition().x, 20);
    EXPECT_EQ(all[0]->getPosition().y - all[4]->getPosition().y, 64 + 20 + 3);
    // Each section hangs 16 + 12 below its title, each title 16 + 8 below the block above.
    engine::Node* recent = list[1].buttons[0]->getParent();
    EXPECT_EQ(list[1].titleTop - recent->getPosition().y, 28);
    engine::Node* top = list[0].buttons[0]->getParent();
    EXPECT_EQ(top->getPosition().y - top->getContentSize().height - list[1].titleTop, 24);
    EXPECT_EQ(dialog->getVirtualMenu()->getItemArray()->count(), 8u);
    snapshot("KServerSelectLayer");
}

TEST_F(ServerSelectLayerTest, EmptySectionsLeaveNoGapAndTakeTheirTitlesAway) {
    struct Case {
        const char* name;
        std::vector<std::string> lastIds;
        std::vector<std::string> titles;
        float firstTitleTop;  // from the top of the list's 16-point spacer
    };
    const std::string plain = R"([{"name":"A","serviceId":"1"},{"name":"B","serviceId":"2"}])";
    const Case cases[] = {
        {"no recommended server", {"2"}, {u8"最近登陆的服务器|", u8"所有服务器|"}, -40},
        {"no server entered last found", {"7"}, {u8"所有服务器|"}, -40},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        forgetLogin();
        for (const std::string& id : c.lastIds) data()->addLastLoginServiceId(id);
        replyList(plain);
        ASSERT_NE(openDialog(), nullptr);
        const std::vector<Section> list = sections();
        std::vector<std::string> titles;
        for (const Section& section : list) titles.push_back(section.title);
        EXPECT_EQ(titles, c.titles);
        ASSERT_FALSE(list.empty());
        EXPECT_EQ(list[0].titleTop - spacerTop(), c.firstTitleTop);
        m_pDialog->removeFromParent();
        m_pDialog = nullptr;
    }
}

TEST_F(ServerSelectLayerTest, AChoiceHandsTheServerOnAndOneUnderMaintenanceIsRefused) {
    replyList(kFiveServers);
    connect();
    MenuWitness screen;
    openWithMenu("xpMail", screen);
    KServerSelectLayer* dialog = openDialog();
    ASSERT_NE(dialog, nullptr);
    const std::vector<Section> list = sections();
    ASSERT_EQ(list.size(), 2u);
    // Outside the list: nothing, and nothing beneath either.
    tap(20, 20);
    tap(480, 600);
    EXPECT_EQ(screen.taps, 0);
    EXPECT_TRUE(m_tOwner.chosen.empty());
    // The server under maintenance: a notice and the dialog stays.
    tapOn(list[1].buttons[0]);
    EXPECT_TRUE(floats(u8"该服务器维护中, 请选择其它服务器!"));
    EXPECT_TRUE(m_tOwner.chosen.empty());
    EXPECT_EQ(dialog->getParent(), root());
    EXPECT_NE(qorNetConnect::sharedNetConnect()->getNetSocketConnection(), nullptr);

    tapOn(list[1].buttons[2]);
    m_pDialog = nullptr;
    EXPECT_EQ(qorNetConnect::sharedNetConnect()->getNetSocketConnection(), nullptr)
        << "the game link closes before the login screen opens";
    EXPECT_EQ(m_tOwner.chosen, std::vector<std::string>{u8"21/西方一区"});
    ASSERT_NE(data()->getSwitchDstServer(), nullptr);
    EXPECT_EQ(data()->getSwitchDstServer()->getServiceId(), "21");
    EXPECT_EQ(data()->getCurrLoginPath(), 3);
    EXPECT_EQ(onRoot<KServerSelectLayer>(), nullptr);
    frames(1);
    EXPECT_NE(manager()->getLayer("CQLoginLayer"), nullptr);
    EXPECT_EQ(screen.taps, 0);
}

TEST_F(ServerSelectLayerTest,
       AChoiceWhileTheListIsFetchedAgainReportsALiveRecordAndTheLateAnswerCallsNobody) {
    replyList(kFiveServers);
    KServerSelectLayer* dialog = openDialog();
    ASSERT_NE(dialog, nullptr);
    const std::vector<Section> list = sections();
    ASSERT_EQ(list.size(), 2u);
    // Fetching again empties the login data's array; the buttons shown keep their records.
    replyList(kFiveServers, 300);
    dialog->requestServerList();
    EXPECT_EQ(data()->getArrServerList()->count(), 0u);
    dialog->onClickListItem(list[1].buttons[3]);
    m_pDialog = nullptr;
    EXPECT_EQ(m_tOwner.chosen, std::vector<std::string>{u8"22/西方二区"});
    ASSERT_NE(data()->getSwitchDstServer(), nullptr);
    EXPECT_EQ(data()->getSwitchDstServer()->getName(), u8"西方二区");
    EXPECT_EQ(onRoot<KServerSelectLayer>(), nullptr);
    settle();
    frames(2);
    EXPECT_EQ(m_tOwner.chosen.size(), 1u);
}

TEST_F(ServerSelectLayerTest, ALateAnswerToADialogAlreadyGoneCallsNobody) {
    replyList(kFiveServers, 300);
    KServerSelectLayer* dialog = KServerSelectLayer::create();
    ASSERT_NE(dialog, nullptr);
    dialog->setSelectedCallback(&m_tOwner, loginobjectfunc_selector(&Owner::onSelected));
    root()->addChild(dialog);
    frames(1);
    dialog->removeFromParent();  // the last reference
    frames(1);
    settle();
    frames(2);
    EXPECT_TRUE(m_tOwner.chosen.empty());
}

TEST_F(ServerSelectLayerTest, WithoutAListTheOwnerHearsNullAndTheCloseButtonSaysTheSame) {
    server().setReply("/area/load", peer::HttpTestReply::withBody(500, "busy"));
    ASSERT_NE(openDialog(), nullptr);
    EXPECT_TRUE(floats(u8"暂时无法获取服务器列表, 请稍后再试!"));
    EXPECT_EQ(m_tOwner.chosen, std::vector<std::string>{"null"});
    m_pDialog->onClickExitButton(nullptr);
    EXPECT_EQ(m_tOwner.chosen, (std::vector<std::string>{"null", "null"}));
}

TEST_F(ServerSelectLayerTest, TheRegistryMakesTheDialogByNameWithoutRelations) {
    bool found = false;
    for (const qorScreenRegistry::Screen& screen : qorScreenRegistry::screens()) {
        if (std::string(screen.name) != "KServerSelectLayer") continue;
        found = true;
        engine::Layer* layer = screen.create();
        EXPECT_NE(dynamic_cast<KServerSelectLayer*>(layer), nullptr);
    }
    EXPECT_TRUE(found);
    for (const char* name : qorScreenRegistry::pendingScreens()) EXPECT_STRNE(name, "KServerSelectLayer");
    for (const qorScreenRegistry::Relation& relation : qorScreenRegistry::relations()) {
        EXPECT_STRNE(relation.owner, "KServerSelectLayer");
    }
}

}  // namespace
}  // namespace logintest
