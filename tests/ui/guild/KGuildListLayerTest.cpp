// The guild list: paging and its touch lock, the rows by rank, membership
// and search, joining, finding, creating a guild through the dialog and the
// switch to the main screen, the panel of the main screen, and how the list
// and the dialog look.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GuildScreenFixture.h"
#include "engine/label/BitmapFontLabel.h"
#include "engine/label/TtfLabel.h"
#include "engine/menu/MenuItem.h"
#include "engine/menu/MenuItemSprite.h"
#include "engine/texture/Image.h"
#include "engine/sprite/Sprite.h"
#include "engine/texture/Texture.h"
#include "engine/texture/Textures.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/ImeDispatcher.h"
#include "qor/base/qorErrProtocol.h"
#include "ui/base/Input.h"
#include "qor/base/qorBgMask.h"
#include "ui/guild/KGuildCreateDlg.h"
#include "ui/klib/KInputDlg.h"
#include "ui/klib/KUi.h"
#include "ui/klib/KUiListBox.h"

namespace guildtest {
namespace {

// Adds to the screen fixture ways to open the list and to find its rows, cells and buttons by tag
// or position. The finders return null when there is nothing to find, which several tests use as
// their check.
class KGuildListLayerTest : public GuildScreenFixture {
  protected:
    void TearDown() override {
        // The texture cache is a singleton, so a loader set by one test would otherwise stay in
        // place for the tests that follow.
        engine::Textures::getInstance().setImageLoader(nullptr);
        GuildScreenFixture::TearDown();
    }
    // The stand-alone screen, opened as the heads-up layer opens it; its first
    // page asked for and answered (page 1 of 2).
    KGuildListLayer* openList() {
        auto* list = dynamic_cast<KGuildListLayer*>(open(KGuildListLayer::kName));
        // EXPECT is used because the ASSERT macros return without a value and this function
        // returns a pointer. Callers therefore check the result themselves before using it.
        EXPECT_NE(list, nullptr);
        // Takes the screen's opening request out of the record. Left there, it would be what the
        // next sent(32, 55) in a test finds.
        auto first = sent(32, 55);
        EXPECT_TRUE(first.has_value());
        if (first) {
            EXPECT_EQ(first->as<COMMUNITY_GetCommunityListNew>()->getPageNumber(), 1);
        }
        auto reply = page(fiveRows(), 1, 2);
        EXPECT_TRUE(arrives(*reply));
        return list;
    }
    // The rows of the list, in order.
    static std::vector<engine::Node*> rows(KGuildListLayer* list) {
        const std::vector<engine::Node*>* items = list->getListBox()->getItems();
        // Returns a copy of the pointers, empty when the list box has no items yet. The nodes are
        // not retained, so the result must be fetched again after each new page, which builds new
        // rows.
        return items != nullptr ? *items : std::vector<engine::Node*>();
    }
    // The rank cell of a row: its child centred on column 0.
    static engine::Node* rankCell(engine::Node* row) {
        for (engine::Node* child : row->getChildren()) {
            // The exact comparison of floats works as long as the row places its cell at the value
            // this same function returns. A cell moved by even a fraction would not be found.
            if (child->getPositionX() == KGuildListLayer::getColumnCentre(0)) return child;
        }
        return nullptr;
    }
    static engine::MenuItem* joinButton(KGuildListLayer* list, int guildId) {
        return dynamic_cast<engine::MenuItem*>(
            KUi::findNodeByTag(list->getListBox(), guildId | KGuildListLayer::kTagJoinButton, false));
    }
    // A page button (tag -1 is also every untagged node's: look among the menu items only).
    static engine::MenuItem* pageButton(KGuildListLayer* list, int tag) {
        // Looks exactly two levels down: the items sit inside a menu, which is itself a child of
        // the page area. Nesting them deeper would make this return null.
        for (engine::Node* child : list->getPageArea()->getChildren()) {
            for (engine::Node* item : child->getChildren()) {
                if (item->getTag() == tag && dynamic_cast<engine::MenuItem*>(item) != nullptr) {
                    return static_cast<engine::MenuItem*>(item);
                }
            }
        }
        return nullptr;
    }
    // A tap at a point of the screen's background.
    static void tapAt(KGuildListLayer* list, float x, float y) {
        // Tests give points relative to the background, while tap() wants world coordinates. The
        // conversion keeps the numbers valid wherever the background is placed.
        const engine::Point at = list->getBackground()->convertToWorldSpace(engine::Point(x, y));
        tap(at.x, at.y);
    }
    static float width(KGuildListLayer* list) { return list->getBackground()->getContentSize().width; }
    static float height(KGuildListLayer* list) { return list->getBackground()->getContentSize().height; }
    static void deliverTimeOut() {
        // The message's own type marks it as an error, and the two error fields name the request
        // it is about, here 32/55. The sub type kSubOverTime sets it apart from a refusal by the
        // server.
        qorErrProtocol failure;
        failure.setMainType(qorErrProtocol::kMainType);
        failure.setSubType(qorErrProtocol::kSubOverTime);
        failure.setErrMainType(32);
        failure.setErrSubType(55);
        deliver(failure);
    }
};

TEST_F(KGuildListLayerTest, PagesAndTheirTouchLock) {
    KGuildListLayer* list = openList();
    ASSERT_NE(list, nullptr);
    // A previous button is expected when the page is above 1, and a next button when it is below
    // the number of pages. The case 2/3 comes last because the steps after the loop need both
    // buttons.
    const struct {
        int page, pages;
        bool previous, next;
    } cases[] = {{1, 1, false, false}, {1, 3, false, true}, {3, 3, true, false}, {2, 3, true, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.page) + "/" + std::to_string(c.pages));
        auto reply = page(fiveRows(), c.page, c.pages);
        ASSERT_TRUE(arrives(*reply));
        EXPECT_EQ(rows(list).size(), 5u);
        EXPECT_TRUE(shows(list->getPageArea(), std::to_string(c.page) + u8"／" + std::to_string(c.pages)));
        EXPECT_EQ(pageButton(list, KGuildListLayer::kTagPreviousPage) != nullptr, c.previous);
        EXPECT_EQ(pageButton(list, KGuildListLayer::kTagNextPage) != nullptr, c.next);
    }
    engine::MenuItem* previous = pageButton(list, KGuildListLayer::kTagPreviousPage);
    EXPECT_EQ(previous->getScaleX(), -1) << "the previous button is the next one mirrored";

    // A turn asks for the next page and locks; a second tap within the lock does nothing.
    tapOn(pageButton(list, KGuildListLayer::kTagNextPage));
    auto asked = sent(32, 55);
    ASSERT_TRUE(asked.has_value());
    // The last page shown was 2 of 3, so the next button must ask for 3.
    EXPECT_EQ(asked->as<COMMUNITY_GetCommunityListNew>()->getPageNumber(), 3);
    EXPECT_TRUE(list->isTouchLocked());
    tapOn(pageButton(list, KGuildListLayer::kTagNextPage));
    // The lock covers both directions: neither the repeated tap on next nor the one on previous
    // may send a request.
    tapOn(pageButton(list, KGuildListLayer::kTagPreviousPage));
    EXPECT_TRUE(nothingSent(32, 55));
    // A time-out keeps the lock, the server's error answer lifts it.
    deliverTimeOut();
    EXPECT_TRUE(list->isTouchLocked());
    ASSERT_TRUE(refuses(32, 55));
    EXPECT_FALSE(list->isTouchLocked());
    // The reply lifts it, and so do five seconds without one.
    tapOn(pageButton(list, KGuildListLayer::kTagPreviousPage));
    asked = sent(32, 55);
    ASSERT_TRUE(asked.has_value());
    // The turn to page 3 was refused, so the list is still on page 2 and previous asks for 1. Had
    // the failed turn moved the page, this would be 2.
    EXPECT_EQ(asked->as<COMMUNITY_GetCommunityListNew>()->getPageNumber(), 1);
    auto first = page(fiveRows(), 1, 3);
    ASSERT_TRUE(arrives(*first));
    EXPECT_FALSE(list->isTouchLocked());
    tapOn(pageButton(list, KGuildListLayer::kTagNextPage));
    EXPECT_TRUE(list->isTouchLocked());
    // One frame of 4.9 seconds stays below the limit, and a further 0.2 brings the total to 5.1,
    // just past it. The request is deliberately left unanswered, so only the time can lift the
    // lock.
    frames(1, 4.9f);
    EXPECT_TRUE(list->isTouchLocked());
    frames(1, 0.2f);
    EXPECT_FALSE(list->isTouchLocked());
}

TEST_F(KGuildListLayerTest, RowsByRankMembershipAndSearch) {
    // Set before the panel is made, so that guild 7, the first row below, is the role's own when
    // the rows are built.
    TOVRA::Role::shareRole()->m_nGuildId = 7;
    KGuildListLayer* panel = KGuildListLayer::createByMode(KGuildListLayer::kModePanel);
    ASSERT_NE(panel, nullptr);
    root()->addChild(panel);
    ASSERT_TRUE(sent(32, 55).has_value());
    const std::vector<GuildRow> guilds = {
        {7, u8"我们", 2, true, 900}, {11, "a", 1, true, 10}, {12, "b", 3}, {13, "c", 0}, {14, "d", 12}};
    // What a rank cell should look like. A picture means a sprite, a font means a bitmap-font
    // label, and neither means a TTF label whose size and colour are compared as well.
    struct Cell {
        const char* picture;  // a rank medal, or
        const char* text;     // the text of a label
        const char* font;     // of a bitmap-font label; null for the TTF font
        float size;
        engine::Color3 colour;
    };
    const engine::Color3 white(255, 255, 255);
    // Follows the order of the guilds above, whose ranks are 2, 1, 3, 0 and 12. Ranks 1 to 3 get
    // the picture numbered rank + 3, so rank 2 gives n_paihang5; rank 0 shows dashes and a rank
    // above 3 its number.
    const Cell plain[] = {
        {"ui/rank/n_paihang5.png", nullptr, nullptr, 0, white},
        {"ui/rank/n_paihang4.png", nullptr, nullptr, 0, white},
        {"ui/rank/n_paihang6.png", nullptr, nullptr, 0, white},
        {nullptr, "--", nullptr, 24, white},
        {nullptr, "12", "ui/n_fnt_font/xinxi4.fnt", 0, white},
    };
    const Cell mine = {nullptr, u8"我的公会", nullptr, 20, engine::Color3(255, 0, 0)};
    const struct {
        const char* what;
        int page;
        bool search;
        // The "my guild" text replaces the rank only on page 1 of the ordinary list. On page 2 or
        // in a search result the same guild shows its medal for rank 2.
        bool myGuildFirst;
    } cases[] = {
        {"page 1 of the list", 1, false, true},
        {"page 2 of the list", 2, false, false},
        {"a search result", 1, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.search) {
            // This call sets the searching flag and sends 32/5. The answer is the same guild-list
            // message as for a page, so the flag is what tells the list to treat it as a search
            // result.
            panel->getGuildData()->onEndInputGuildName(u8"我");
            auto search = sent(32, 5);
            ASSERT_TRUE(search.has_value());
            EXPECT_EQ(search->as<COMMUNITY_SearchCommunity>()->getCommunityId(), u8"我");
        }
        auto reply = page(guilds, c.page, 2);
        ASSERT_TRUE(arrives(*reply));
        const std::vector<engine::Node*> shown = rows(panel);
        ASSERT_EQ(shown.size(), guilds.size());
        for (size_t i = 0; i < shown.size(); ++i) {
            SCOPED_TRACE(i);
            // Rows are tagged with their place in the list, counted from 0, and not with the
            // guild's id.
            EXPECT_EQ(shown[i]->getTag(), static_cast<int>(i));
            const Cell& want = i == 0 && c.myGuildFirst ? mine : plain[i];
            engine::Node* cell = rankCell(shown[i]);
            ASSERT_NE(cell, nullptr);
            if (want.picture != nullptr) {
                auto* medal = dynamic_cast<engine::Sprite*>(cell);
                ASSERT_NE(medal, nullptr);
                // The texture cache returns the same object for the same path, so equal pointers
                // mean the same picture.
                EXPECT_EQ(medal->getTexture(), engine::Textures::getInstance().addImage(want.picture));
            } else if (want.font != nullptr) {
                auto* number = dynamic_cast<engine::BitmapFontLabel*>(cell);
                ASSERT_NE(number, nullptr);
                EXPECT_STREQ(number->getString(), want.text);
            } else {
                auto* label = dynamic_cast<engine::TtfLabel*>(cell);
                ASSERT_NE(label, nullptr);
                EXPECT_STREQ(label->getString(), want.text);
                EXPECT_EQ(label->getFontSize(), want.size);
                EXPECT_EQ(label->getColor(), want.colour);
            }
            // The panel shows the funds where the screen has its join buttons.
            EXPECT_TRUE(shows(shown[i], std::to_string(guilds[i].money)));
            // The panel has no join buttons at all, so the lookup must give null even for guilds
            // that accept members.
            EXPECT_EQ(joinButton(panel, guilds[i].id), nullptr);
        }
    }
    EXPECT_FALSE(panel->getGuildData()->m_bSearching);
    EXPECT_TRUE(shows(panel->getBackground()->getChildByTag(KGuildListLayer::kTagTitleRow), u8"公会资金"));

    // A search without a match says so.
    takeNotice();
    panel->getGuildData()->onEndInputGuildName("x");
    ASSERT_TRUE(sent(32, 5).has_value());
    auto none = page({}, 1, 1);
    // The flag stays up while the search is under way and falls with the answer, also when that
    // answer is empty. If it stayed set, the next ordinary page would count as a search.
    EXPECT_TRUE(panel->getGuildData()->m_bSearching);
    ASSERT_TRUE(arrives(*none));
    EXPECT_FALSE(panel->getGuildData()->m_bSearching);
    EXPECT_EQ(panel->getGuildData()->m_guildList.size(), 0u);
    EXPECT_TRUE(rows(panel).empty());
    EXPECT_EQ(takeNotice(), u8"没有找到匹配的公会!");
    // The find button opens the find-guild dialog on the shared layer.
    tapAt(panel, width(panel) / 4, height(panel) - 564);
    KInputDlg* find = nullptr;
    for (engine::Node* child : root()->getChildren()) {
        if (auto* dialog = dynamic_cast<KInputDlg*>(child)) find = dialog;
    }
    ASSERT_NE(find, nullptr);
    // The dialog and the panel hang directly on the root and were not opened through the layer
    // manager, so the test takes them out itself.
    find->removeFromParent();
    panel->removeFromParent();
}

TEST_F(KGuildListLayerTest, JoinButtonsApplyingAndTheAnswer) {
    KGuildListLayer* list = openList();
    ASSERT_NE(list, nullptr);
    EXPECT_TRUE(shows(list->getBackground()->getChildByTag(KGuildListLayer::kTagTitleRow), u8"操作"));
    std::vector<GuildRow> guilds = fiveRows();
    // Changes the second guild only, id 102. The other four keep accepting, so the loop below sees
    // buttons in both states.
    guilds[1].accepting = false;
    auto first = page(guilds, 1, 2);
    ASSERT_TRUE(arrives(*first));
    // No "my guild" for a role without one; the guild that takes nobody has its button off.
    EXPECT_FALSE(shows(list->getListBox(), u8"我的公会"));
    for (const GuildRow& guild : guilds) {
        SCOPED_TRACE(guild.id);
        ASSERT_NE(joinButton(list, guild.id), nullptr);
        EXPECT_EQ(joinButton(list, guild.id)->isEnabled(), guild.accepting);
    }

    tapOn(joinButton(list, 103));
    auto applied = sent(32, 30);
    ASSERT_TRUE(applied.has_value());
    EXPECT_EQ(applied->as<COMMUNITY_ApplyJoinCommunity>()->getCommunityId(), 103);
    EXPECT_TRUE(list->isTouchLocked());
    tapOn(joinButton(list, 104));
    EXPECT_TRUE(nothingSent(32, 30)) << "locked";
    COMMUNITY_ApplyJoinCommunityOk ok;
    ASSERT_TRUE(arrives(ok));
    EXPECT_FALSE(list->isTouchLocked());
    // The answer names no guild, so the list has to remember which one it applied to. That id
    // picks the button to switch off and then goes back to -1.
    EXPECT_EQ(list->getApplyGuildId(), -1);
    EXPECT_FALSE(joinButton(list, 103)->isEnabled());
    // Guild 104 was tapped while the list was locked. Its button is still on, so that tap left no
    // trace.
    EXPECT_TRUE(joinButton(list, 104)->isEnabled());
    EXPECT_EQ(takeNotice(), u8"您的入会请求已经发送，请耐心等候");

    // The page built again has the button on.
    tapOn(pageButton(list, KGuildListLayer::kTagNextPage));
    ASSERT_TRUE(sent(32, 55).has_value());
    auto second = page(fiveRows(6), 2, 2);
    ASSERT_TRUE(arrives(*second));
    tapOn(pageButton(list, KGuildListLayer::kTagPreviousPage));
    ASSERT_TRUE(sent(32, 55).has_value());
    ASSERT_TRUE(arrives(*first));
    // The switched-off state lives only in the button. Going to page 2 and back builds new buttons
    // from the reply, and there guild 103 still accepts members.
    EXPECT_TRUE(joinButton(list, 103)->isEnabled());

    // A role that has a guild by the time the page comes sees every button off.
    TOVRA::Role::shareRole()->m_nGuildId = 9;
    // The reply is handed over directly because a frame with the role in a guild would make the
    // list leave for the main screen. The data comes first, as the list builds its rows from it.
    list->getGuildData()->gCOMMUNITY_SendCommunityList(first.get());
    list->gCOMMUNITY_SendCommunityList(first.get());
    for (const GuildRow& guild : guilds) EXPECT_FALSE(joinButton(list, guild.id)->isEnabled());
}

TEST_F(KGuildListLayerTest, ARowThatCannotBeBuiltIsLeftOutAndThePageGoesOn) {
    KGuildListLayer* list = openList();
    ASSERT_NE(list, nullptr);
    // The medal of rank 2 does not load.
    engine::Textures::getInstance().removeTextureForKey("ui/rank/n_paihang5.png");
    engine::Textures::getInstance().setImageLoader([](const std::string& path) -> engine::Texture* {
        // Fails for this one picture and loads the others normally. A loader that refused more
        // would also break the other rows and the page buttons.
        if (path.find("n_paihang5.png") != std::string::npos) return nullptr;
        engine::Image image;
        if (!image.initWithFile(path)) return nullptr;
        engine::Texture* texture = new engine::Texture();
        texture->initWithImage(&image);
        // Hands the reference from new to the autorelease pool, so the loader returns a texture
        // that it does not own.
        texture->autorelease();
        return texture;
    });
    auto one = page(fiveRows(), 1, 1);
    ASSERT_TRUE(arrives(*one));
    EXPECT_EQ(rows(list).size(), 4u);
    const std::vector<GuildRow> guilds = fiveRows();
    // Puts the list into the locked state first, so the end of the test can show that a page with
    // a failed row still lifts the lock.
    tapOn(joinButton(list, 101));
    ASSERT_TRUE(sent(32, 30).has_value());
    ASSERT_TRUE(list->isTouchLocked());
    auto reply = page(guilds, 2, 3);
    ASSERT_TRUE(arrives(*reply));
    const std::vector<engine::Node*> shown = rows(list);
    ASSERT_EQ(shown.size(), 4u);
    EXPECT_EQ(joinButton(list, 102), nullptr) << "the row of rank 2 is left out";
    // The tags run from 0 to 3 without a gap although the second guild is missing: a left-out row
    // uses up no number.
    for (size_t i = 0; i < shown.size(); ++i) EXPECT_EQ(shown[i]->getTag(), static_cast<int>(i));
    EXPECT_TRUE(shows(list->getPageArea(), u8"2／3"));
    // The page before was 1 of 1 and had no previous button. Finding one now shows that the page
    // area was rebuilt after the row had failed.
    EXPECT_NE(pageButton(list, KGuildListLayer::kTagPreviousPage), nullptr);
    EXPECT_FALSE(list->isTouchLocked());
}

TEST_F(KGuildListLayerTest, CreatingAGuildSwitchesToTheMainScreenOnce) {
    KGuildListLayer* list = openList();
    ASSERT_NE(list, nullptr);
    const auto tapCreate = [&] { tapAt(list, 3 * width(list) / 4, height(list) - 564); };

    // The right is asked for; a refusal shows the server's text, an empty one nothing.
    const struct {
        const char* text;
    } refusals[] = {{u8"等级不足"}, {""}};
    for (const auto& r : refusals) {
        SCOPED_TRACE(r.text);
        // Empties the notice first. In the second round the expected text is "", and the refusal
        // text from the first would otherwise still be found.
        takeNotice();
        tapCreate();
        ASSERT_TRUE(sent(32, 39).has_value());
        EXPECT_TRUE(list->isTouchLocked());
        COMMUNITY_CheckRightFailed failed;
        failed.setErrorMsg(r.text);
        ASSERT_TRUE(arrives(failed));
        EXPECT_FALSE(list->isTouchLocked());
        EXPECT_EQ(takeNotice(), r.text);
    }
    tapCreate();
    ASSERT_TRUE(sent(32, 39).has_value());
    COMMUNITY_CheckRightOk granted;
    ASSERT_TRUE(arrives(granted));
    KGuildCreateDlg* dialog = nullptr;
    for (engine::Node* child : list->getChildren()) {
        if (auto* found = dynamic_cast<KGuildCreateDlg*>(child)) dialog = found;
    }
    ASSERT_NE(dialog, nullptr);
    // The steps below tap on the dialog, so its opening has to be finished before its controls are
    // used.
    frames(30);  // the dialog's opening
    // It takes every touch, so the list under it is dimmed over the whole window.
    qorUtil::qorBgMask* mask = nullptr;
    for (engine::Node* child : dialog->getChildren()) {
        if (auto* found = dynamic_cast<qorUtil::qorBgMask*>(child)) mask = found;
    }
    ASSERT_NE(mask, nullptr);
    const engine::Point maskAt = mask->convertToWorldSpace(engine::Point(0, 0));
    EXPECT_EQ(maskAt, engine::Point(0, 0));
    EXPECT_EQ(mask->getContentSize(), qorUtil::getWinSize());
    // An opacity below 255 keeps the list visible through the mask.
    EXPECT_LT(mask->getDisplayedOpacity(), 255);

    // Empty texts are refused with a notice and send nothing.
    const struct {
        // Each row leaves one text empty and fills the other, so the notice shows which check
        // refused. The dialog must not send 32/3 in either case.
        const char* name;
        const char* declaration;
        const char* notice;
    } empty[] = {{"", u8"宣言", u8"请输入公会名称!"}, {u8"新会", "", u8"请输入公会宣言!"}};
    for (const auto& e : empty) {
        SCOPED_TRACE(e.notice);
        takeNotice();
        dialog->getNameBox()->setText(e.name);
        dialog->getDeclarationInput()->setString(e.declaration);
        tapOn(dialog->getOkButton());
        EXPECT_EQ(takeNotice(), e.notice);
        EXPECT_TRUE(nothingSent(32, 3));
    }
    // The name typed after a tap on its box, the declaration set: both go as typed.
    dialog->getNameBox()->setText("");
    // The tap gives the box the input focus, and the dispatcher passes the text to whichever box
    // has it. Without the tap the name would stay empty.
    tapOn(dialog->getNameBox());
    // The length is in bytes: three for each of the two characters, one for the space and one for
    // the line break, 8 in all. The line break does not end up in the name, but the space does.
    engine::ImeDispatcher::getInstance()->insertText(u8"新会 \n", static_cast<int>(std::string(u8"新会 \n").size()));
    dialog->getDeclarationInput()->setString(u8" 同心 ");
    tapOn(dialog->getOkButton());
    auto created = sent(32, 3);
    ASSERT_TRUE(created.has_value());
    EXPECT_EQ(created->as<COMMUNITY_CreateCommunity>()->getCommunityName(), u8"新会 ");
    EXPECT_EQ(created->as<COMMUNITY_CreateCommunity>()->getDeclaration(), u8" 同心 ");
    // This is the dialog's own lock, apart from the one of the list beneath. It keeps a second tap
    // from creating the guild twice while the answer is awaited.
    EXPECT_TRUE(dialog->isTouchLocked());
    tapOn(dialog->getOkButton());
    EXPECT_TRUE(nothingSent(32, 3)) << "locked";

    // The reply reaches the list, then the dialog: one switch to the main screen.
    shelltest::TestScreen::s_nCreated = 0;
    manager()->unRegisterLayerCeateFunc(KGuildMainLayer::kName);
    // Registers a counting test screen under the main screen's name, after removing the real
    // entry. The number of switches can then be read from s_nCreated without building the real
    // screen.
    manager()->registerLayerCreateFunc(KGuildMainLayer::kName, &qorCreateLayer<shelltest::TestScreen>);
    COMMUNITY_CreateCommunityOk ok;
    ok.setCommunityId(55);
    ok.setCommunityName(u8"新会");
    // The dialog closes itself on the reply. This extra reference keeps it valid for the
    // getParent() check and is given back right after.
    dialog->retain();
    ASSERT_TRUE(arrives(ok));
    EXPECT_EQ(TOVRA::Role::shareRole()->m_nGuildId, 55);
    frames(60);
    EXPECT_EQ(dialog->getParent(), nullptr) << "closed";
    dialog->release();
    EXPECT_EQ(manager()->getLayerInstanceCount(KGuildMainLayer::kName), 1u);
    // The role's new guild id is by itself enough to make the list leave, as the next test shows.
    // A count of 1 means that this and the reply together caused a single switch.
    EXPECT_EQ(shelltest::TestScreen::s_nCreated, 1);
    EXPECT_EQ(manager()->getLayer(KGuildListLayer::kName), nullptr);
}

TEST_F(KGuildListLayerTest, ARoleThatGetsAGuildLeavesTheListForTheMainScreen) {
    KGuildListLayer* list = openList();
    ASSERT_NE(list, nullptr);
    manager()->unRegisterLayerCeateFunc(KGuildMainLayer::kName);
    manager()->registerLayerCreateFunc(KGuildMainLayer::kName, &qorCreateLayer<shelltest::TestScreen>);
    shelltest::TestScreen::s_nCreated = 0;
    // Keeps the list alive after the manager has dropped it, so that its mode can still be read.
    list->retain();
    TOVRA::Role::shareRole()->m_nGuildId = 3;  // an application was approved
    frames(30);
    // Leaving turns the mode to panel. A panel stays where it is although the role has a guild, as
    // in the rows test, so later frames do not start the switch again.
    EXPECT_EQ(list->getMode(), KGuildListLayer::kModePanel);
    list->release();
    EXPECT_EQ(manager()->getLayer(KGuildListLayer::kName), nullptr);
    EXPECT_EQ(manager()->getLayerInstanceCount(KGuildMainLayer::kName), 1u);
    EXPECT_EQ(shelltest::TestScreen::s_nCreated, 1) << "once";
}

TEST_F(KGuildListLayerTest, ExitClosesTheScreenAndShowsTheHeadsUpLayer) {
    KGuildListLayer* list = openList();
    ASSERT_NE(list, nullptr);
    // The mirror image of the exit button's place, 56 from the left edge instead of the right. It
    // is tapped first, while the queue is still empty, so any entry would come from this tap.
    tapAt(list, 56, height(list) - 50);
    EXPECT_TRUE(queued().empty()) << "the screen has no back button";
    tapAt(list, width(list) - 56, height(list) - 50);
    // The whole queue is compared, so the tap must ask for exactly one operation, the pop of this
    // screen.
    EXPECT_EQ(queued(), (std::vector<std::string>{"pop KGuildListLayer"}));
    EXPECT_TRUE(m_pHud->isVisible());
}

}  // namespace
}  // namespace guildtest
