// The guild main screen: the guild's figures from the enter reply, the
// function tiles with their selection, double taps and the halls they open,
// the list panel, closing once the guild is gone, and how the screens look.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GuildScreenFixture.h"
#include "engine/label/TtfLabel.h"
#include "engine/menu/MenuItem.h"
#include "engine/menu/MenuItemSprite.h"
#include "engine/scene/Director.h"
#include "engine/shader/Shaders.h"
#include "qor/speAction/qorSpeShader.h"
#include "ui/guild/KGuildCreateDlg.h"
#include "ui/klib/KChatJsonNode.h"
#include "ui/klib/KUiListBox.h"

namespace guildtest {
namespace {

class KGuildMainLayerTest : public GuildScreenFixture {
  protected:
    // The screen of a role in guild 12, opened as the heads-up layer opens it.
    KGuildMainLayer* openMain(bool answered = true) {
        TOVRA::Role::shareRole()->m_nGuildId = 12;
        auto* screen = dynamic_cast<KGuildMainLayer*>(open(KGuildMainLayer::kName));
        EXPECT_NE(screen, nullptr);
        auto asked = sent(32, 8);
        EXPECT_TRUE(asked.has_value());
        if (asked) {
            EXPECT_EQ(asked->as<COMMUNITY_EnterCommunity>()->getCommunityId(), 12);
        }
        if (answered) {
            COMMUNITY_EnterCommunityOk reply;
            fill(reply, 12);
            EXPECT_TRUE(arrives(reply));
        }
        return screen;
    }
    static void fill(COMMUNITY_EnterCommunityOk& reply, int id) {
        reply.setCommunityId(id);
        reply.setCommunityName(u8"青龙");
        reply.setPresidentName("boss");
        reply.setMemberCount(12);
        reply.setTotalMember(30);
        reply.setLevel(3);
        reply.setMoney(500);
        reply.setPosition(1);
        reply.setContribute(40);
    }
    // A tap on a tile, after the clock moved on by ms.
    void tapTile(KGuildMainLayer* screen, int index, int afterMs) {
        if (afterMs > 0) frames(1, static_cast<float>(afterMs) / 1000.0f);
        engine::MenuItem* tile = screen->getItem(index);
        ASSERT_NE(tile, nullptr);
        tapOn(tile);
    }
    static std::vector<std::string> figures(KGuildMainLayer* screen) { return textsUnder(screen->getInfoNode()); }
    // The description's texts, joined.
    static std::string description(KGuildMainLayer* screen) {
        std::string out;
        for (const std::string& text : textsUnder(screen->getDescNode())) out += text;
        return out;
    }
};

TEST_F(KGuildMainLayerTest, EnteringAsksForTheGuildOnceAndItsReplyShowsTheFigures) {
    KGuildMainLayer* screen = openMain(false);
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(figures(screen).empty()) << "nothing until the reply";
    EXPECT_TRUE(nothingSent(32, 8)) << "asked once";

    // The reply is the screen's; the guild messages after it go on to the handlers behind it.
    auto* witness = klibtest::PassedOn::attach(32);
    COMMUNITY_EnterCommunityOk reply;
    fill(reply, 12);
    COMMUNITY_ApplyJoinCommunityOk other;
    ASSERT_TRUE(m_tServer.push(0, answerTo(reply)));
    ASSERT_TRUE(m_tServer.push(0, peer::GameTestReply::of(other)));
    const bool passed = framesUntil([&] { return witness->count(32, 31) == 1; });
    const int seen = witness->count(32, 9);
    witness->detach();
    ASSERT_TRUE(passed);
    EXPECT_EQ(seen, 0) << "taken by the screen";
    EXPECT_EQ(KGuildData::getRoleGuildInfo().money, 500) << "kept by the guild data first";
    EXPECT_EQ(KGuildData::getRoleMemberItemData().position, 1);
    const std::vector<std::string> shown = figures(screen);
    ASSERT_EQ(shown, (std::vector<std::string>{u8"公会等级: 3级", u8"公会人数: 12/30", u8"公会资金: 500"}));
    const float centres[] = {148, 445, 742};
    for (size_t i = 0; i < 3; ++i) {
        engine::Node* label = screen->getInfoNode()->getChildren()[i];
        EXPECT_EQ(label->getPosition(), engine::Point(centres[i], 0));
        EXPECT_EQ(label->getAnchorPoint(), engine::Point(0.5f, 0.5f));
        EXPECT_EQ(dynamic_cast<engine::TtfLabel*>(label)->getColor(), engine::Color3(255, 153, 0));
    }

    // The details of no guild leave the row empty.
    COMMUNITY_EnterCommunityOk none;
    fill(none, 0);
    ASSERT_TRUE(arrives(none));
    EXPECT_TRUE(figures(screen).empty());
}

TEST_F(KGuildMainLayerTest, TapsSelectTilesAndASecondQuickTapEnters) {
    const struct {
        const char* what;
        std::vector<std::pair<int, int>> taps;  // tile, ms after the previous tap
        int selected;
        bool enterEnabled;
        std::vector<std::string> queued;
        const char* notice;
    } cases[] = {
        {"a first tap only selects", {{0, 0}}, 0, true, {}, ""},
        {"tile 0 twice quickly", {{0, 0}, {0, 200}}, 0, true,
         {"push xpGuildYiShiTing", "pop KGuildMainLayer"}, ""},
        {"tile 1 twice quickly", {{1, 0}, {1, 499}}, 1, true, {"push xpGuildMaoXian", "pop KGuildMainLayer"}, ""},
        {"tile 2 twice quickly", {{2, 0}, {2, 100}}, 2, false, {}, u8"此功能正在建设中!"},
        {"tile 0 twice 500 ms apart", {{0, 0}, {0, 500}}, 0, true, {}, ""},
        {"tile 0, then tile 1 quickly", {{0, 0}, {1, 100}}, 1, true, {}, ""},
        {"a grey tile, then tile 1", {{4, 0}, {1, 600}}, 1, true, {}, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        KGuildMainLayer* screen = openMain();
        ASSERT_NE(screen, nullptr);
        takeNotice();
        for (const auto& t : c.taps) tapTile(screen, t.first, t.second);
        EXPECT_EQ(screen->getSelectedItem(), c.selected);
        EXPECT_EQ(screen->getEnterButton()->isEnabled(), c.enterEnabled);
        EXPECT_EQ(queued(), c.queued);
        EXPECT_EQ(takeNotice(), c.notice);
        EXPECT_EQ(description(screen), KGuildMainLayer::getItemDes(c.selected).erase(
                                           KGuildMainLayer::getItemDes(c.selected).find('\n'), 1));
        manager()->popLayerAtOnce(KGuildMainLayer::kName, false);
        frames(1);
        ASSERT_EQ(manager()->getLayer(KGuildMainLayer::kName), nullptr);
    }
}

TEST_F(KGuildMainLayerTest, TilesShowTheirStateAndTheEnterButtonFollowsTheSelection) {
    KGuildMainLayer* screen = openMain();
    ASSERT_NE(screen, nullptr);
    qorSpeShader::sharedSpeShader();
    engine::ShaderProgram* grey = engine::Shaders::getInstance().programForKey(qorSpeShader::kGrayShader);
    const char* const names[] = {u8"议事大厅", u8"冒险大厅", u8"祭祀神殿", u8"武器工坊", u8"自由集市", u8"战争之巢"};
    for (int i = 0; i < KGuildMainLayer::kFunctions; ++i) {
        SCOPED_TRACE(i);
        engine::MenuItem* tile = screen->getItem(i);
        ASSERT_NE(tile, nullptr);
        EXPECT_EQ(tile->getTag(), i);
        EXPECT_TRUE(shows(tile, names[i]));
        const bool open = i < 2;
        EXPECT_EQ(KGuildMainLayer::getIsItemEnable(i), open);
        // Background, emblem, the mark of a closed function, the name.
        ASSERT_EQ(tile->getChildrenCount(), open ? 3u : 4u);
        EXPECT_EQ(tile->getChildren()[1]->getShaderProgram() == grey, !open);
    }
    EXPECT_FALSE(KGuildMainLayer::getIsItemEnable(6));
    EXPECT_EQ(KGuildMainLayer::getItemDes(-1), "");
    // The upper row from the left, then the lower one.
    EXPECT_EQ(screen->getItem(0)->getPosition(), engine::Point(149, 281));
    EXPECT_EQ(screen->getItem(5)->getPosition(), engine::Point(745, 95));

    // A grey tile turns the button off: tapping it does nothing.
    tapTile(screen, 3, 0);
    EXPECT_FALSE(screen->getEnterButton()->isEnabled());
    takeNotice();
    tapOn(screen->getEnterButton());
    EXPECT_TRUE(queued().empty());
    EXPECT_EQ(takeNotice(), "");
    // An open one turns it on; the button enters the selected hall.
    tapTile(screen, 1, 1000);
    EXPECT_TRUE(screen->getEnterButton()->isEnabled());
    EXPECT_EQ(description(screen), u8"◎【公会冒险任务与公会悬赏发布区】！◎可参与【任务与悬赏】活动，获取大量奖励！");
    tapOn(screen->getEnterButton());
    EXPECT_EQ(queued(), (std::vector<std::string>{"push xpGuildMaoXian", "pop KGuildMainLayer"}));
}

TEST_F(KGuildMainLayerTest, TheGuildGoneClosesTheScreenOnceAndShowsTheHeadsUpLayer) {
    // The role's guild id set to 0 in place: one close, however many frames
    // pass before the screen is gone.
    KGuildMainLayer* screen = openMain();
    ASSERT_NE(screen, nullptr);
    TOVRA::Role::shareRole()->m_nGuildId = 0;
    screen->update(1.0f / 60);
    screen->update(1.0f / 60);
    EXPECT_EQ(queued(), (std::vector<std::string>{"pop KGuildMainLayer"}));
    EXPECT_TRUE(m_pHud->isVisible());
    frames(1);
    EXPECT_EQ(manager()->getLayer(KGuildMainLayer::kName), nullptr);

    // The server's reset (32/74): the processor closes the screen at once, the heads-up layer shows.
    m_pHud->setVisible(false);
    openMain();
    COMMUNITY_ResetCommunityId reset;
    reset.setCommunityId(0);
    ASSERT_TRUE(arrives(reset));
    EXPECT_EQ(TOVRA::Role::shareRole()->m_nGuildId, 0);
    EXPECT_EQ(manager()->getLayer(KGuildMainLayer::kName), nullptr);
    EXPECT_TRUE(m_pHud->isVisible());
    frames(3);
    EXPECT_TRUE(queued().empty());
}

TEST_F(KGuildMainLayerTest, TheListPanelComesAndGoes) {
    KGuildMainLayer* screen = openMain();
    ASSERT_NE(screen, nullptr);
    const auto panelOf = [&]() -> KGuildListLayer* {
        for (engine::Node* child : screen->getChildren()) {
            if (auto* panel = dynamic_cast<KGuildListLayer*>(child)) return panel;
        }
        return nullptr;
    };
    const auto tapPanel = [&](KGuildListLayer* panel, float x, float y) {
        const engine::Point at = panel->getBackground()->convertToWorldSpace(engine::Point(x, y));
        tap(at.x, at.y);
    };
    const auto openPanel = [&]() -> KGuildListLayer* {
        const engine::Point at = screen->getChildren()[0]->convertToWorldSpace(engine::Point(605, 65));
        tap(at.x, at.y);  // "公会列表"
        KGuildListLayer* panel = panelOf();
        if (panel == nullptr) return nullptr;
        EXPECT_EQ(panel->getMode(), KGuildListLayer::kModePanel);
        EXPECT_EQ(panel->getPosition(), engine::Point(0, 0));
        EXPECT_TRUE(sent(32, 55).has_value());
        auto rows = page(fiveRows(), 1, 1);
        EXPECT_TRUE(arrives(*rows));
        frames(30);  // its opening
        return panel;
    };
    KGuildListLayer* panel = openPanel();
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(shows(panel, u8"公会资金"));
    EXPECT_FALSE(shows(panel, u8"创建公会"));
    const float h = panel->getBackground()->getContentSize().height;
    const float w = panel->getBackground()->getContentSize().width;
    // Back: only the panel goes.
    tapPanel(panel, 56, h - 50);
    frames(30);
    EXPECT_EQ(panelOf(), nullptr);
    EXPECT_EQ(manager()->getLayer(KGuildMainLayer::kName), screen);
    EXPECT_TRUE(queued().empty());
    // Exit: the panel at once, the main screen with it.
    panel = openPanel();
    ASSERT_NE(panel, nullptr);
    tapPanel(panel, w - 56, h - 50);
    EXPECT_EQ(panelOf(), nullptr);
    EXPECT_EQ(queued(), (std::vector<std::string>{"pop KGuildMainLayer"}));
    EXPECT_TRUE(m_pHud->isVisible());
}

TEST_F(KGuildMainLayerTest, PicturesOfTheListTheCreationDialogAndTheMainScreen) {
    // The list with five rows and its page area.
    TOVRA::Role::shareRole()->m_nGuildId = 0;
    auto* list = dynamic_cast<KGuildListLayer*>(open(KGuildListLayer::kName));
    ASSERT_NE(list, nullptr);
    ASSERT_TRUE(sent(32, 55).has_value());
    std::vector<GuildRow> rows = {{101, u8"青龙会", 1, true}, {102, u8"白虎堂", 2, false}, {103, u8"朱雀阁", 3, true},
                                  {104, u8"玄武门", 4, true}, {105, u8"晚风居", 0, true}};
    auto reply = page(rows, 2, 3);
    ASSERT_TRUE(arrives(*reply));
    snapshot("kguildlistlayer");
    // A row's text and the page numbers are drawn (pixels in scene points, y up).
    const engine::Point row = list->getListBox()->getItems()->front()->convertToWorldSpace(engine::Point(190, 35));
    bool lit = false;
    for (int dx = -40; dx < 40 && !lit; ++dx) {
        const engine::Color4 px = engine::Director::getInstance()->frame().readPixel(static_cast<int>(row.x) + dx,
                                                                                      static_cast<int>(row.y));
        lit = px.r > 150 && px.g > 150 && px.b > 150;
    }
    EXPECT_TRUE(lit) << "the first row's name";

    // The creation dialog over it.
    list->gCOMMUNITY_CheckRightOk(nullptr);
    frames(30);
    snapshot("kguildcreatedlg");
    manager()->popLayerAtOnce(KGuildListLayer::kName, false);

    // The main screen with its figures and tile 1 selected.
    KGuildMainLayer* screen = openMain();
    ASSERT_NE(screen, nullptr);
    tapTile(screen, 1, 0);
    snapshot("kguildmainlayer");
    const engine::Point tile = screen->getItem(1)->convertToWorldSpace(engine::Point(136, 111));
    const engine::Color4 emblem = engine::Director::getInstance()->frame().readPixel(static_cast<int>(tile.x),
                                                                                      static_cast<int>(tile.y));
    EXPECT_GT(emblem.g, emblem.r) << "the adventure hall's green emblem";
}

}  // namespace
}  // namespace guildtest
