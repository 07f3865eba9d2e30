// The assistant screen against the loopback game server, with the project's
// own layout file: the tabs and notes of the reply, the suggestions each tab
// shows, the tab list's spacing, where each enter button leads, the exit
// button, a layout that lacks nodes or is missing, and a reply cut anywhere.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "INSTANCE.h"
#include "PLAYER.h"
#include "TRADE.h"
#include "engine/menu/MenuItem.h"
#include "engine/menu/MenuItemSprite.h"
#include "engine/platform/Files.h"
#include "engine/platform/TempFolder.h"
#include "qor/base/qorErrProtocol.h"
#include "support/records/ActivityRecords.h"
#include "support/records/RecordWriter.h"
#include "support/scene/HostileTexts.h"
#include "ui/activity/ActivityFixture.h"
#include "ui/activity/JUpnDownArrow.h"
#include "ui/activity/KAssistantLayer.h"
#include "ui/klib/KUiListBox.h"
#include "ui/klib/KUiScrollLayer.h"
#include "ui/klib/KUiSmallWidgets.h"
#include "ui/role/xpBeiBao.h"

namespace {

using records::AssistantRecord;

DynArray<std::string> texts(const std::vector<std::string>& values) {
    return records::arrayOf(values);
}

// A cutAt of -1 writes the whole stream; any other value ends it after that many bytes. The tab
// titles travel in their own array and are not cut.
void fill(PLAYER_SendAssistant& reply, const std::vector<AssistantRecord>& items,
          const std::vector<std::string>& tabs, int cutAt = -1) {
    reply.setAssistant(records::assistantStream(items, cutAt));
    reply.setTabTitle(texts(tabs));
}

// The icon id follows from the id, so suggestion 1 asks for icon 9101, the one SetUp serves. The
// description carries a colour tag, and the mask says which tabs list the suggestion.
AssistantRecord suggestion(int id, int mask, const std::string& target = "KAssistantGotoCopy") {
    AssistantRecord record;
    record.id = id;
    record.title = "建议" + std::to_string(id);
    record.iconId = 9100 + id;
    record.description = "去<c00ff00>看看</c>";
    record.tabMask = mask;
    record.gotoTarget = target;
    return record;
}

// The text before the & is the tab's title and the text after it the note. The middle tab has no
// &, so its note is empty.
const std::vector<std::string> kThreeTabs = {"推荐&今日推荐", "成长", "日常&每天都做"};

class KAssistantLayerTest : public activitytest::ActivityFixture {
  protected:
    void SetUp() override {
        ActivityFixture::SetUp();
        // The assistant uses its real layout here, and the bag is registered because two of the
        // enter buttons lead to it.
        useRealScreen(KAssistantLayer::kName);
        useScreen("xpBeiBao", &qorCreateLayer<xpBeiBao>);
        // The last chosen tab is static and outlives the layer. It is reset before and after each
        // test so that none opens on a tab another one chose.
        KAssistantLayer::setLastSelectedTab(-1);
        serveIcon(9101, "ui/role/icon_green_60x60.png");
    }
    void TearDown() override {
        KAssistantLayer::setLastSelectedTab(-1);
        ActivityFixture::TearDown();
    }
    // The screen open with the server's answer to its request shown.
    KAssistantLayer* open(const std::vector<AssistantRecord>& items, const std::vector<std::string>& tabs) {
        PLAYER_SendAssistant reply;
        fill(reply, items, tabs);
        // Tests open the screen several times with different data, so the answer scripted for the
        // previous opening has to go first.
        m_tServer.clearScript();
        m_tServer.script(21, 119, peer::GameTestReply::of(reply));
        KAssistantLayer* layer = openScreen<KAssistantLayer>(KAssistantLayer::kName);
        EXPECT_NE(layer, nullptr);
        if (layer == nullptr) return nullptr;
        EXPECT_TRUE(sent(21, 119).has_value());
        // Waits by the number of titles, since the answer arrives some frames after the request.
        // The tests can then read the tabs and suggestions without waiting themselves.
        EXPECT_TRUE(framesUntil([layer, &tabs] { return layer->getTabTitles().size() == tabs.size(); }));
        EXPECT_TRUE(repliesIn());
        return layer;
    }
    static KUiListBox* tabList(KAssistantLayer* layer) {
        return dynamic_cast<KUiListBox*>(layer->findNode("leftList"));
    }
    // Null when the layout has no such node, which the last test relies on.
    static KUiScrollLayer* suggestions(KAssistantLayer* layer) {
        return dynamic_cast<KUiScrollLayer*>(layer->findNode("rightList"));
    }
    // The ids of the suggestions the list shows, top down.
    static std::vector<int> shownIds(KAssistantLayer* layer) {
        std::vector<int> ids;
        // The list may have no node vector at all, which is read as showing nothing. Each entry
        // carries its suggestion's id as its tag.
        if (const std::vector<engine::Node*>* nodes = suggestions(layer)->getNodes()) {
            for (engine::Node* node : *nodes) ids.push_back(node->getTag());
        }
        return ids;
    }
    static void chooseTab(KAssistantLayer* layer, int tab) {
        auto* item = dynamic_cast<engine::MenuItem*>((*tabList(layer)->getItems())[static_cast<size_t>(tab)]);
        // The assertion leaves only this helper, so the calling test goes on and its own checks
        // then report the tab that was not chosen.
        ASSERT_NE(item, nullptr);
        item->activate();
    }
    // The enter button of the suggestion shown with that id.
    static engine::MenuItem* enterButton(KAssistantLayer* layer, int id) {
        // Goes from the entry with the id as its tag to its container menu and returns the first
        // item there. The result is null when the selected tab does not list that suggestion.
        for (engine::Node* entry : *suggestions(layer)->getNodes()) {
            if (entry->getTag() != id) continue;
            for (KUiContainerMenu* menu : childrenOf<KUiContainerMenu>(entry)) {
                for (engine::MenuItem* item : childrenOf<engine::MenuItem>(menu)) return item;
            }
        }
        return nullptr;
    }
    static bool lookShown(engine::Node* tab) {
        // Both children must exist, as they are read without a check. The tab counts as lit only
        // when its look and its title are both visible.
        return tab->getChildByTag(KAssistantLayer::kTabLookTag)->isVisible() &&
               tab->getChildByTag(KAssistantLayer::kTabTitleTag)->isVisible();
    }
};

TEST_F(KAssistantLayerTest, TheTabsShowTheSuggestionsTheirBitsName) {
    // The highest of the bits in use stands for the first tab: with n tabs, tab i reads bit n - 1
    // - i. Mask 5 is 101, so tabs 0 and 2; mask 2 is 010, so tab 1; mask 4 is 100, so tab 0; mask
    // 0 appears on none.
    KAssistantLayer* layer =
        open({suggestion(1, 5), suggestion(2, 2), suggestion(3, 4), suggestion(4, 0)}, kThreeTabs);
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(layer->getTabTitles(), (std::vector<std::string>{"推荐", "成长", "日常"}));
    EXPECT_EQ(layer->getTabNotes(), (std::vector<std::string>{"今日推荐", "", "每天都做"}));
    EXPECT_EQ(layer->getSelectedTab(), 0) << "the first tab, as a tap would choose it";
    EXPECT_EQ(shownIds(layer), (std::vector<int>{1, 3})) << "mask 5 of three tabs: tabs 0 and 2";
    EXPECT_TRUE(showsText(layer->findNode("notePanel"), "今日推荐"));
    EXPECT_TRUE(showsText(suggestions(layer), "建议1"));
    EXPECT_TRUE(showsText(suggestions(layer), "进入"));
    // The icon has to be in place before the picture is taken.
    deliverDownloads();
    shoot("activity-assistant");

    struct Case {
        int tab;
        std::vector<int> ids;
        const char* note;
    };
    // Tab 0 comes last because it was selected at the start: going back to it shows that its
    // entries are built afresh and not added to those of the tab before.
    const Case cases[] = {{1, {2}, ""}, {2, {1}, "每天都做"}, {0, {1, 3}, "今日推荐"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tab);
        chooseTab(layer, c.tab);
        EXPECT_EQ(layer->getSelectedTab(), c.tab);
        EXPECT_EQ(shownIds(layer), c.ids);
        std::vector<std::string> note;
        labelTexts(layer->findNode("notePanel"), note);
        // Comparing the whole vector also proves that the panel holds exactly one label, so an old
        // note does not stay under the new one. An empty note still has its label.
        EXPECT_EQ(note, std::vector<std::string>{c.note});
        const std::vector<engine::Node*>& tabs = *tabList(layer)->getItems();
        // Exactly one tab may be lit, so the tab left behind must lose its look as well.
        for (int i = 0; i < 3; ++i) EXPECT_EQ(lookShown(tabs[static_cast<size_t>(i)]), i == c.tab) << i;
        EXPECT_EQ(KAssistantLayer::getLastSelectedTab(), c.tab);
    }
    // Everything fits: both arrows hide.
    frames(1);
    EXPECT_FALSE(layer->findNode("leftListArrow")->isVisible());
    EXPECT_FALSE(layer->findNode("rightListArrow")->isVisible());
}

// A suggestion's title and description and a tab's title and note are the
// server's: each is cut before the screen lays it out, so a hostile one builds
// about what an ordinary one does.
TEST_F(KAssistantLayerTest, HostileSuggestionAndTabTextsAreCutBeforeLayout) {
    // The ordinary screen is the measure: hostile ones are compared with its node count and label
    // area, which keeps the limits independent of the layout's own size.
    KAssistantLayer* usual = open({suggestion(1, 1)}, {"推荐&今日推荐"});
    ASSERT_NE(usual, nullptr);
    const int usualNodes = scenesupport::countNodes(usual);
    const double usualArea = scenesupport::labelArea(usual);
    manager()->popLayerAtOnce(KAssistantLayer::kName, false);
    frames(2);
    const char* const fields[] = {"title", "description", "tab title", "tab note"};
    for (const scenesupport::HostileText& hostile : scenesupport::hostileTexts()) {
        // One field at a time is hostile while the rest stay ordinary, so a failure names the text
        // and the place where it was not cut.
        for (const char* field : fields) {
            SCOPED_TRACE(std::string(hostile.name) + " in the " + field);
            AssistantRecord record = suggestion(1, 1);
            std::string tab = "推荐&今日推荐";
            const std::string which = field;
            if (which == "title") record.title = hostile.text;
            if (which == "description") record.description = hostile.text;
            if (which == "tab title") tab = hostile.text + "&今日推荐";
            if (which == "tab note") tab = "推荐&" + hostile.text;
            KAssistantLayer* layer = open({record}, {tab});
            ASSERT_NE(layer, nullptr);
            // The limits bound the growth over the ordinary screen. A hostile text that builds
            // less gives a negative difference and passes.
            EXPECT_LT(scenesupport::countNodes(layer) - usualNodes, 120);
            EXPECT_LT(scenesupport::labelArea(layer) - usualArea, 300000);
            // Each round needs a fresh screen, so this one goes before the next is opened.
            manager()->popLayerAtOnce(KAssistantLayer::kName, false);
    frames(2);
        }
    }
}

TEST_F(KAssistantLayerTest, EightTabsInAListFiveHundredHighStandSeventeenApart) {
    KAssistantLayer* layer = open({suggestion(1, 1)}, {"a"});
    ASSERT_NE(layer, nullptr);
    KUiListBox* list = tabList(layer);
    // The size must be set before the eight tabs arrive, because the gaps are worked out when the
    // tabs are laid out. That is why the screen first opens with a single tab.
    list->setContentSize(engine::Size(224, 500));
    PLAYER_SendAssistant reply;
    fill(reply, {suggestion(1, 1)}, {"1", "2", "3", "4", "5", "6", "7", "8"});
    deliver(reply);
    const std::vector<engine::Node*>& tabs = *list->getItems();
    ASSERT_EQ(tabs.size(), 8u);
    for (size_t i = 1; i < tabs.size(); ++i) {
        // Positions grow upwards, so an earlier tab has the larger y and the difference is one tab
        // height plus the gap.
        EXPECT_FLOAT_EQ(tabs[i - 1]->getPositionY() - tabs[i]->getPositionY(),
                        KAssistantLayer::kTabHeight + 17)
            << i;
    }
    // Mask 1 sets bit 0, which with eight tabs belongs to tab 7; tab 0 would need mask 128. The
    // same mask named tab 0 while there was a single tab.
    EXPECT_EQ(shownIds(layer), std::vector<int>{}) << "bit 7 of eight tabs is tab 0";
    chooseTab(layer, 7);
    EXPECT_EQ(shownIds(layer), std::vector<int>{1});
    frames(1);
    auto* arrow = dynamic_cast<JUpnDownArrow*>(layer->findNode("leftListArrow"));
    ASSERT_NE(arrow, nullptr);
    EXPECT_TRUE(arrow->isVisible()) << "eight tabs do not fit";
    // The list has not been scrolled, so there is nothing above to point to and more tabs below.
    EXPECT_FALSE(arrow->getUpArrow()->isVisible());
    EXPECT_TRUE(arrow->getDownArrow()->isVisible());
}

TEST_F(KAssistantLayerTest, TheEnterButtonClosesTheAssistantAndLeadsOn) {
    struct Case {
        const char* target;
        std::function<void()> check;
    };
    // Each target is paired with what must have happened one frame after the tap: a request, an
    // opened screen, or nothing at all.
    const Case cases[] = {
        {"KAssistantGotoEliteCopy",
         [this] {
             auto asked = sent(108, 13);
             // An assertion that fails inside a check leaves just the lambda, so the loop still
             // tidies up before the next case.
             ASSERT_TRUE(asked.has_value());
             EXPECT_EQ(asked->as<INSTANCE_GetChapterCopies>()->getChapterId(), 200);
             EXPECT_EQ(asked->as<INSTANCE_GetChapterCopies>()->getChapterType(), 1);
         }},
        {"KAssistantGotoAddStrength",
         [this] {
             auto asked = sent(28, 105);
             ASSERT_TRUE(asked.has_value());
             EXPECT_EQ(asked->as<TRADE_BuyFatigue>()->getType(), 0);
             EXPECT_EQ(spinnerHolds(), 1) << "the purchase waits for its answer";
         }},
        {"KAssistantGotoCopy",
         [this] {
             // This target only closes the assistant: no chapter is asked for and no screen is
             // left open, unlike the elite one above.
             EXPECT_TRUE(nothingSent(108, 13));
             EXPECT_EQ(order(), std::vector<std::string>{});
         }},
        {"KAssistantGotoStar",
         [this] {
             auto* bag = dynamic_cast<xpBeiBao*>(manager()->getLayer("xpBeiBao"));
             ASSERT_NE(bag, nullptr);
             EXPECT_EQ(bag->getSelectedTab(), xpBeiBao::kXingYuTab);
         }},
        {"KAssistantGotoTrain",
         [this] {
             // Same screen as the case before, told apart by the training panel and by the shared
             // state, which the loop has to reset.
             auto* bag = dynamic_cast<xpBeiBao*>(manager()->getLayer("xpBeiBao"));
             ASSERT_NE(bag, nullptr);
             EXPECT_FALSE(bag->isBagShown()) << "the training panel slides in";
             EXPECT_EQ(xpShareData::shareXpShareData()->getBeiBaoState(), 1);
         }},
        {"xpVipLayer", [this] { EXPECT_EQ(order(), std::vector<std::string>{"xpVipLayer"}); }},
        {"SceneLoader", [this] { EXPECT_EQ(order(), std::vector<std::string>{}); }},
        {"NoSuchScreen", [this] { EXPECT_EQ(order(), std::vector<std::string>{}); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.target);
        // With one tab, mask 1 names tab 0, so the suggestion is on show as soon as the screen
        // opens.
        KAssistantLayer* layer = open({suggestion(7, 1, c.target)}, {"only"});
        ASSERT_NE(layer, nullptr);
        engine::MenuItem* enter = enterButton(layer, 7);
        ASSERT_NE(enter, nullptr);
        // The tap closes the screen, so neither layer nor enter is used after this line.
        enter->activate();
        EXPECT_FALSE(isOpen(KAssistantLayer::kName)) << "closed at once";
        frames(1);
        c.check();
        // The purchase case leaves its spinner waiting for an answer that never comes here; it
        // would still be held in the cases after it.
        NotifyManager::shareNotifyManager()->closeAllCircleLoading();
        // Screens opened by one case would show up in order() of the next, where several cases
        // expect an empty list.
        for (const char* name : {"xpBeiBao", "xpVipLayer", "SceneLoader"})
            manager()->popLayerAtOnce(name, false);
        // The training case leaves this shared state at 1, and the bag of a later case would find
        // it there.
        xpShareData::shareXpShareData()->setBeiBaoState(0);
    }
}

TEST_F(KAssistantLayerTest, ATapOnTheEnterButtonClosesTheScreenUnderTheFinger) {
    KAssistantLayer* layer = open({suggestion(7, 1, "xpVipLayer")}, {"only"});
    ASSERT_NE(layer, nullptr);
    // The touch point is computed once, so the entries must have stopped moving before it is
    // taken.
    frames(30);  // the list settled
    engine::MenuItem* enter = enterButton(layer, 7);
    ASSERT_NE(enter, nullptr);
    const engine::Size size = enter->getContentSize();
    // The middle of the button in its own coordinates, turned into the world coordinates that a
    // touch uses.
    const engine::Point at = enter->convertToWorldSpace(engine::Point(size.width / 2, size.height / 2));
    press(at.x, at.y);
    release(at.x, at.y);
    // Checked before a frame runs: the screen closes while the release is still being handled, so
    // the touch code must cope with its target leaving the stage.
    EXPECT_FALSE(isOpen(KAssistantLayer::kName));
    frames(2);
    EXPECT_EQ(order(), std::vector<std::string>{"xpVipLayer"});
}

TEST_F(KAssistantLayerTest, TheExitButtonShowsTheHeadsUpLayerBeforeClosing) {
    // It has to be open before the assistant, which hides it on opening.
    engine::Layer* hud = openScreen<engine::Layer>("CQMainSceneLayer");
    ASSERT_NE(hud, nullptr);
    KAssistantLayer* layer = open({}, {"a"});
    ASSERT_NE(layer, nullptr);
    EXPECT_FALSE(hud->isVisible()) << "hidden while the assistant is open";
    // The order is the point here: the layer below is visible at once, while the assistant stays
    // until the next tick, so no frame is drawn with neither of them.
    layer->onClickExitButton(nullptr);
    EXPECT_TRUE(hud->isVisible());
    EXPECT_TRUE(isOpen(KAssistantLayer::kName)) << "the close waits for the next tick";
    frames(1);
    EXPECT_FALSE(isOpen(KAssistantLayer::kName));
    EXPECT_TRUE(hud->isVisible());
}

TEST_F(KAssistantLayerTest, AStreamCutAnywhereKeepsTheWholeSuggestionsBeforeTheCut) {
    // The targets differ in length, so the records do too, and the cuts fall at different places
    // within each.
    const std::vector<AssistantRecord> items = {suggestion(1, 1), suggestion(2, 1, "KAssistantGotoStar"),
                                                suggestion(3, 1, "xpVipLayer")};
    std::vector<int> ends;  // where each record ends in the stream
    for (size_t n = 1; n <= items.size(); ++n) {
        // The stream length of the first n records is the offset at which record n ends.
        ends.push_back(
            records::assistantStreamLength(std::vector<AssistantRecord>(items.begin(), items.begin() + n)));
    }
    KAssistantLayer* layer = open({}, {"a"});
    ASSERT_NE(layer, nullptr);
    const int length = records::assistantStreamLength(items);
    // Runs up to and including the full length, so the last round delivers the stream uncut and
    // expects all three.
    for (int cut = 0; cut <= length; ++cut) {
        SCOPED_TRACE(cut);
        PLAYER_SendAssistant reply;
        fill(reply, items, {"a"}, cut);
        deliver(reply);
        // Counts the records that end at or before the cut. A cut exactly at ends[1] gives 2, one
        // byte less gives 1.
        size_t whole = 0;
        while (whole < ends.size() && ends[whole] <= cut) ++whole;
        // This must stop the test on a mismatch, as the loop below indexes the layer's records up
        // to whole.
        ASSERT_EQ(layer->getItemInfos().size(), whole);
        for (size_t i = 0; i < whole; ++i)
            EXPECT_EQ(layer->getItemInfos()[i].gotoTarget, items[i].gotoTarget);
        // All three carry mask 1 and there is one tab, so each record that was read must also be
        // listed.
        EXPECT_EQ(shownIds(layer).size(), whole);
    }
    PLAYER_SendAssistant empty;
    empty.setAssistant(DynArray<signed char>());
    empty.setTabTitle(DynArray<std::string>(0));
    deliver(empty);
    EXPECT_TRUE(layer->getItemInfos().empty());
    EXPECT_TRUE(shownIds(layer).empty()) << "no tabs: nothing to show";
}

TEST_F(KAssistantLayerTest, AFailureReleasesTheTouchLockAndIsLeftToOthers) {
    KAssistantLayer* layer = open({suggestion(1, 1)}, {"a"});
    ASSERT_NE(layer, nullptr);
    // Locks the touches as a pending request would, so that the failure has something to release.
    layer->getDisableTouch().setDisable(5);
    qorErrProtocol error;
    error.setMainType(qorErrProtocol::kMainType);
    error.setSubType(qorErrProtocol::kSubError);
    // The error names 21/119, the request this screen sends when it opens.
    error.setErrMainType(21);
    error.setErrSubType(119);
    // Called directly because the return value matters: false leaves the error to the handlers
    // after this one, although the lock was released.
    EXPECT_FALSE(layer->netProtocolCallback(&error));
    EXPECT_FALSE(layer->getDisableTouch().isDisable());
    klibtest::PassedOn* after = klibtest::PassedOn::attach(21);
    // Another message of main type 21 that the screen has no use for; the handler attached behind
    // it must receive it.
    PLAYER_SendDescItem other;
    deliver(other);
    EXPECT_EQ(after->count(21, 123), 1);
    after->detach();
}

TEST_F(KAssistantLayerTest, ALayoutWithoutItsNodesSkipsThemAndNoLayoutMakesNoScreen) {
    engine::Files& files = engine::Files::getInstance();
    const std::string projectRoot = files.getResourceRoot();
    enginetest::TempFolder resources;
    // The root points to an empty folder, so the layout file cannot be found until it is written
    // below.
    files.setResourceRoot(resources.path());
    EXPECT_EQ(KAssistantLayer::create(), nullptr) << "without its layout file";
    // This layout has the tab list and nothing else: no suggestion list, note panel, arrows or
    // exit button.
    resources.write(
        KAssistantLayer::kLayoutFile,
        R"({"widgetTree": {"classname": "Panel", "options": {"name": "KAssistantLayer"}, "children": [
                        {"classname": "ListView", "options": {"name": "leftList", "width": 224, "height": 460,
                         "direction": 1}, "children": []}]}})");
    KAssistantLayer* layer = KAssistantLayer::create();
    // Restored before the assertion below, which could end the test and leave the later ones with
    // the temporary folder.
    files.setResourceRoot(projectRoot);
    ASSERT_NE(layer, nullptr);
    // The layer was made without the screen manager, so it is put on the stage by hand to receive
    // messages and frames.
    root()->addChild(layer);
    PLAYER_SendAssistant reply;
    fill(reply, {suggestion(1, 1)}, kThreeTabs);
    deliver(reply);
    // Frames also have to pass without the arrows, which are brought up to date on the tick.
    frames(2);
    EXPECT_EQ(tabList(layer)->getItems()->size(), 3u);
    EXPECT_EQ(layer->getSelectedTab(), 0);
    EXPECT_EQ(suggestions(layer), nullptr);
    // Choosing a tab still changes the selection when there is no list or note panel to fill.
    chooseTab(layer, 2);
    EXPECT_EQ(layer->getSelectedTab(), 2);
    layer->removeFromParent();
}

}  // namespace
