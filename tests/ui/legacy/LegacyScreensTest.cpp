// The older heads-up screens and the developer screens: each registry name
// makes its screen, the main menu's toggle and buttons, the menu box's flow,
// the older system menu, the loading cycle, the scroll test's pages, the fake
// chat and the edit boxes' log.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "CHANNEL.h"
#include "engine/base/Array.h"
#include "engine/base/Log.h"
#include "engine/label/TtfLabel.h"
#include "engine/menu/Menu.h"
#include "engine/menu/MenuItem.h"
#include "engine/ui/EditBox.h"
#include "qor/base/qorScreenRegistry.h"
#include "qor/base/NotifyManager.h"
#include "ui/chat/CQChatLayer.h"
#include "ui/chat/CQChatMsg.h"
#include "ui/chat/ChatManager.h"
#include "ui/chat/KChatBaseChannel.h"
#include "ui/chat/KChatMessageList.h"
#include "ui/legacy/CQDailyTaskLayer.h"
#include "ui/legacy/ChatUI.h"
#include "ui/legacy/EditBoxTest.h"
#include "ui/legacy/EventMenu.h"
#include "ui/legacy/MainMenu.h"
#include "ui/legacy/MenuBox.h"
#include "ui/legacy/SearchTaskBtn.h"
#include "ui/legacy/SystemMenuUI.h"
#include "ui/legacy/TestHyperTextLayer.h"
#include "ui/legacy/TestLoadingLayer.h"
#include "ui/legacy/TestNewScrollLayer.h"
#include "ui/legacy/TestOtherLayer.h"
#include "ui/loagin/CQAccountConnected.h"
#include "ui/loagin/CQLoadingLayer.h"
#include "../system/SystemFixture.h"
#include "qor/base/qorBgMask.h"

namespace {

// Opens the screens through their registered creators, so a test covers the registry entry
// together with the screen. The chat manager is shared by the whole process, so its chat is
// released before the base fixture is taken down.
class LegacyScreensTest : public systemtest::SystemFixture {
  protected:
    void TearDown() override {
        ChatManager::shareChatManager()->releaseChat();
        SystemFixture::TearDown();
    }
    static SEL_CreateLayerFunc creator(const std::string& name) {
        // A linear search in which the first match wins. A name that is not registered gives a
        // null creator.
        for (const qorScreenRegistry::Screen& screen : qorScreenRegistry::screens()) {
            if (name == screen.name) return screen.create;
        }
        return nullptr;
    }
    engine::Layer* openReal(const char* name) {
        // The creator has to be handed over before open, which goes by the name alone.
        useScreen(name, creator(name));
        return open(name);
    }
    static void tapItem(engine::Node* menu) {
        // Takes the menu's first child as its item. A failed ASSERT here leaves only this helper,
        // and the calling test goes on.
        auto* item = dynamic_cast<engine::MenuItem*>(menu->getChildren()[0]);
        ASSERT_NE(item, nullptr);
        const engine::Size size = item->getContentSize();
        tapAt(item, engine::Point(size.width / 2, size.height / 2));
    }
};

}  // namespace

TEST_F(LegacyScreensTest, EachNameMakesItsScreen) {
    const struct {
        const char* name;
        std::function<bool(engine::Layer*)> is;
    } cases[] = {
        {"MainMenu", [](engine::Layer* l) { return dynamic_cast<MainMenu*>(l) != nullptr; }},
        {"ChatUI", [](engine::Layer* l) { return dynamic_cast<ChatUI*>(l) != nullptr; }},
        {"EventMenu", [](engine::Layer* l) { return dynamic_cast<EventMenu*>(l) != nullptr; }},
        {"SearchTaskBtn", [](engine::Layer* l) { return dynamic_cast<SearchTaskBtn*>(l) != nullptr; }},
        {"SystemMenuUI", [](engine::Layer* l) { return dynamic_cast<SystemMenuUI*>(l) != nullptr; }},
        {"TestHyperTextLayer", [](engine::Layer* l) { return dynamic_cast<TestHyperTextLayer*>(l) != nullptr; }},
        {"TestNewScrollLayer", [](engine::Layer* l) { return dynamic_cast<TestNewScrollLayer*>(l) != nullptr; }},
        {"TestLoadingLayer", [](engine::Layer* l) { return dynamic_cast<TestLoadingLayer*>(l) != nullptr; }},
        {"TestOtherLayer", [](engine::Layer* l) { return dynamic_cast<TestOtherLayer*>(l) != nullptr; }},
        {"EditBoxTest", [](engine::Layer* l) { return dynamic_cast<EditBoxTest*>(l) != nullptr; }},
    };
    for (const auto& c : cases) {
        engine::Layer* layer = openReal(c.name);
        ASSERT_NE(layer, nullptr) << c.name;
        EXPECT_TRUE(c.is(layer)) << c.name;
        // Of these only the account test takes every touch (its panel's): it dims what lies under it.
        int masks = 0;
        // Adds one for each direct child that is a background mask. Exactly one is expected for
        // TestOtherLayer and none for the others.
        for (engine::Node* child : layer->getChildren()) masks += dynamic_cast<qorUtil::qorBgMask*>(child) != nullptr ? 1 : 0;
        EXPECT_EQ(masks, std::string(c.name) == "TestOtherLayer" ? 1 : 0) << c.name;
        frames(1);
        // Each screen is closed before the next one opens, so they do not pile up over the loop.
        manager()->popLayerAtOnce(c.name, false);
    }
    // The daily-task button is not registered; it shows the count it is given.
    CQDailyTaskLayer* daily = CQDailyTaskLayer::create();
    daily->setMsgCount(7);
    EXPECT_STREQ(daily->getCountLabel()->getString(), "7");
}

TEST_F(LegacyScreensTest, TheMainMenuStartsFoldedAndItsButtonsOpenTheirScreens) {
    auto* menu = dynamic_cast<MainMenu*>(openReal("MainMenu"));
    ASSERT_NE(menu, nullptr);
    std::vector<engine::Node*> buttons;
    for (engine::Node* child : menu->getChildren()) {
        // The main button is left out because it stays visible while the menu is folded; it is
        // what unfolds the other five.
        if (child->getTag() != MainMenu::kMainButton) buttons.push_back(child);
    }
    ASSERT_EQ(buttons.size(), 5u);
    EXPECT_FALSE(menu->isShown());
    for (engine::Node* button : buttons) EXPECT_FALSE(button->isVisible());

    tapItem(menu->getChildByTag(MainMenu::kMainButton));
    EXPECT_TRUE(menu->isShown());
    for (engine::Node* button : buttons) EXPECT_TRUE(button->isVisible());
    snapshot("legacy_main_menu");

    const struct {
        int tag;
        const char* screen;
    } cases[] = {{MainMenu::kBattle, "xpSkillLayer"},       {MainMenu::kSkill, "xpYongBing"},
                 {MainMenu::kEquip, "xpYongBingZhaoMu"},    {MainMenu::kSystem, "SystemMenuUI"},
                 {MainMenu::kTask, "qorAppTaskLayer"}};
    for (const auto& c : cases) {
        tapItem(menu->getChildByTag(c.tag));
        frames(2);
        EXPECT_NE(manager()->getLayer(c.screen), nullptr) << c.screen;
        // The opened screen is removed at once, as it could otherwise cover the menu and catch the
        // tap meant for the next button.
        manager()->popLayerAtOnce(c.screen, false);
    }
    // A second tap on the main button folds the menu again.
    tapItem(menu->getChildByTag(MainMenu::kMainButton));
    EXPECT_FALSE(buttons[0]->isVisible());
}

TEST_F(LegacyScreensTest, TheMenuBoxWrapsPastTheClipsRightEdge) {
    MenuBox* box = MenuBox::create();
    // The clip starts at (246, 421) and is 468 wide, which puts its right edge at 714. In an empty
    // box the first entry goes to the clip's starting point.
    box->setClip(246, 421, 468, 234);
    engine::Menu probe;
    probe.setContentSize(engine::Size(130, 60));
    EXPECT_TRUE(box->calcPosition(&probe).equals(engine::Point(246, 421)));

    const struct {
        float lastX, lastW, width;
        engine::Point expected;
    } cases[] = {
        // 246 + 130 + 30 + 130 = 536 <= 714: beside it.
        {246, 130, 130, {406, 421}},
        // 406 + 130 + 30 + 148 = 714: exactly at the edge, still beside it.
        {406, 130, 148, {566, 421}},
        // 406 + 130 + 30 + 149 = 715 > 714: wraps one row lower.
        {406, 130, 149, {246, 361}},
    };
    // An entry goes 30 to the right of the last one, so after x 406 and width 130 comes 566. If
    // its own width would pass 714, it starts again at x 246 with y lowered by 60, from 421 to
    // 361.
    for (const auto& c : cases) {
        MenuBox* flow = MenuBox::create();
        flow->setClip(246, 421, 468, 234);
        engine::Menu* last = engine::Menu::create();
        last->setContentSize(engine::Size(c.lastW, 60));
        flow->addChild(last);
        // Set after addChild, so that the case's own coordinates are the ones calcPosition reads
        // from the last entry.
        last->setPosition(engine::Point(c.lastX, 421));
        engine::Menu next;
        // This menu is only measured and is not added to the box, so it can live on the stack.
        next.setContentSize(engine::Size(c.width, 60));
        const engine::Point at = flow->calcPosition(&next);
        EXPECT_TRUE(at.equals(c.expected)) << c.lastX << "+" << c.width << " -> " << at.x << "," << at.y;
    }
}

TEST_F(LegacyScreensTest, TheOlderSystemMenuExitsThroughTheDirectorAndCloses) {
    auto* menu = dynamic_cast<SystemMenuUI*>(openReal("SystemMenuUI"));
    ASSERT_NE(menu, nullptr);
    MenuBox* box = menu->getMenuBox();
    ASSERT_NE(box, nullptr);
    // Six entries tagged 1 to 6, flowing in rows inside the clip.
    for (int tag = 1; tag <= 6; ++tag) {
        engine::Node* entry = box->getChildByTag(tag);
        ASSERT_NE(entry, nullptr) << tag;
        EXPECT_GE(entry->getPosition().x, 246) << tag;
        EXPECT_LE(entry->getPosition().x + entry->getContentSize().width, 246 + 468) << tag;
    }
    // Rows run downwards, so the first entry must be higher than the last, which also shows that
    // the six did wrap.
    EXPECT_GT(box->getChildByTag(1)->getPosition().y, box->getChildByTag(6)->getPosition().y);
    snapshot("legacy_system_menu");

    // The close button closes the screen.
    menu->retain();
    menu->menuCloseCallback(nullptr);
    frames(2);
    EXPECT_EQ(manager()->getLayer("SystemMenuUI"), nullptr);
    root()->addChild(menu);
    menu->release();

    // The account entry does nothing; the exit entry ends the application.
    box->getChildByTag(1)->getChildren()[0]->retain();
    dynamic_cast<engine::MenuItem*>(box->getChildByTag(1)->getChildren()[0])->activate();
    box->getChildByTag(1)->getChildren()[0]->release();
    EXPECT_FALSE(director()->isEnded());
    // The director was checked as still running just before, so the end seen here comes from this
    // entry, the one tagged 3.
    dynamic_cast<engine::MenuItem*>(box->getChildByTag(3)->getChildren()[0])->activate();
    EXPECT_TRUE(director()->isEnded());

}

TEST_F(LegacyScreensTest, SmallButtonsOfTheOlderDesign) {
    // The chat button asks for a screen nobody registered: nothing opens.
    auto* chat = dynamic_cast<ChatUI*>(openReal("ChatUI"));
    ASSERT_NE(chat, nullptr);
    chat->menuChatCallback(nullptr);
    // Opening a screen takes effect on a later frame, so frames must pass before its absence
    // proves anything.
    frames(2);
    EXPECT_EQ(manager()->getLayer(ChatUI::kChatScreen), nullptr);
    EXPECT_EQ(order(), std::vector<std::string>{"ChatUI"});

    // Created before the callback, because it has to be in place when the line is logged.
    engine::LogCapture log;
    auto* event = dynamic_cast<EventMenu*>(openReal("EventMenu"));
    ASSERT_NE(event, nullptr);
    event->menuEventCallback(nullptr);
    EXPECT_TRUE(log.contains("event"));

    // The task-path button is built anew on the next frame after a tap.
    auto* search = dynamic_cast<SearchTaskBtn*>(openReal("SearchTaskBtn"));
    ASSERT_NE(search, nullptr);
    qorUiButton* first = search->getButton();
    ASSERT_NE(first, nullptr);
    // The callback only sets the rebuild flag. The next frame does the work and clears it, so the
    // button is not replaced while its own tap is being handled.
    search->menuSearchCallback(nullptr);
    EXPECT_TRUE(search->getRebuild());
    frames(1);
    EXPECT_FALSE(search->getRebuild());
    EXPECT_NE(search->getButton(), nullptr);
    // One child means that the old button was taken out when the new one was added.
    EXPECT_EQ(search->getChildrenCount(), 1u);
}

TEST_F(LegacyScreensTest, TheLoadingTestShowsTenSecondsAndReturnsAfterOne) {
    auto* test = dynamic_cast<TestLoadingLayer*>(openReal("TestLoadingLayer"));
    ASSERT_NE(test, nullptr);
    CQLoadingLayer* loading = test->getLoading();
    frames(590);  // 9.83 s
    EXPECT_EQ(loading->getParent(), test);
    frames(12);  // past 10 s
    EXPECT_EQ(loading->getParent(), nullptr);
    frames(54);  // 10.93 s
    EXPECT_EQ(loading->getParent(), nullptr);
    frames(6);  // past 11 s
    EXPECT_EQ(loading->getParent(), test);
    // The loading layer came back at about 11 s, and 590 more frames end at 20.87 s, so this
    // showing too lasts close to its full ten seconds.
    frames(590);
    EXPECT_EQ(loading->getParent(), test);
}

TEST_F(LegacyScreensTest, TheScrollTestsButtonStepsThroughFivePages) {
    auto* test = dynamic_cast<TestNewScrollLayer*>(openReal("TestNewScrollLayer"));
    ASSERT_NE(test, nullptr);
    // Six presses go once around the five pages: the counter reads 1, 2, 3, 4, then 0, then 1
    // again.
    for (int i = 1; i <= 6; ++i) {
        test->onClick_Menu(nullptr);
        EXPECT_EQ(test->getCounter(), i % 5);
    }
    test->onTagChange(3);
    EXPECT_STREQ(test->getTagLabel()->getString(), "Tag 3");
    snapshot("legacy_scroll_test");
}

TEST_F(LegacyScreensTest, FakeChatMessagesCarryAChannelAndATip) {
    const struct {
        double u;
        int channel;
        int tip;
    } cases[] = {{0.0, 0, 0}, {0.5, -6, 8}, {0.999, -11, 15}, {1.0, 0, 0}, {0.0625, 0, 1}};
    // The expected numbers fit u times 12, cut to a whole number and negated, for the channel, and
    // u times 16 for the tip: 0.5 gives -6 and 8, 0.0625 gives 0 and 1. At u = 1.0 both wrap to 0
    // instead of running one past the end.
    for (const auto& c : cases) {
        CHANNEL_Chat chat;
        TestOtherLayer::fillFakeChat(c.u, chat);
        EXPECT_EQ(chat.getSrc(), c.channel) << c.u;
        EXPECT_EQ(chat.getDest(), c.channel) << c.u;
        EXPECT_EQ(chat.getDestName(), "dest");
        EXPECT_EQ(chat.getSrcName(), "");
        EXPECT_EQ(chat.getMsg(), qorUtil::atu_rtStr(TestOtherLayer::getTip(c.tip))) << c.u;
        EXPECT_EQ(chat.getGameitemId(), 0);
        EXPECT_EQ(chat.getTaskId(), 0);
    }
    // size counts bytes, not characters, so a tip in Chinese reaches the limit of 63 bytes sooner
    // than its length suggests.
    for (int i = 0; i < TestOtherLayer::kTipCount; ++i) EXPECT_LT(std::string(TestOtherLayer::getTip(i)).size(), 64u);

    // Within 10 s of screen time at least one reaches the chat layer.
    auto* test = dynamic_cast<TestOtherLayer*>(openReal("TestOtherLayer"));
    ASSERT_NE(test, nullptr);
    CQAccountConnected* panel = test->getAccountPanel();
    ASSERT_NE(panel, nullptr);
    // The account panel's box is centred on the window, inside it.
    const engine::Size win = qorUtil::getWinSize();
    const engine::Rect box = panel->boundingBox();
    EXPECT_GT(box.size.width, 0);
    EXPECT_FLOAT_EQ(box.getMidX(), win.width / 2);
    EXPECT_FLOAT_EQ(box.getMidY(), win.height / 2);
    // 660 frames make 11 s, one more than the ten within which a message is due.
    frames(660);
    // Each goes through the window as if received: onto its pages and into the pop queue
    // (no heads-up layer here, so nothing pops).
    ChatManager* manager = ChatManager::shareChatManager();
    CQChatLayer* chat = manager->getChat();
    ASSERT_GE(manager->getCurMessageList()->count(), 1u);
    auto* last = dynamic_cast<CQChatMsg*>(manager->getCurMessageList()->lastObject());
    ASSERT_NE(last, nullptr);
    EXPECT_FALSE(last->getMsg().empty());
    unsigned int lines = 0;
    for (int page = 0; page < CQChatLayer::kPageCount; ++page) {
        KChatBaseChannel* shown = chat->getPage(page);
        // Laid out, or waiting while the window is closed.
        if (shown != nullptr)
            lines += static_cast<unsigned int>(shown->getMessageList()->getItemCount()) +
                     static_cast<unsigned int>(shown->getWaitingLineCount());
    }
    // A message may stand on several pages, so the total can exceed the number of messages but
    // must not fall below it.
    EXPECT_GE(lines, manager->getCurMessageList()->count());

    // The menu handler names the tag; 313 opens the chat layer over it.
    NotifyManager::shareNotifyManager()->clearAllNotifyMsg();
    engine::Node item;
    item.setTag(TestOtherLayer::kChatMenuTag);
    test->onClick_MenuItem(&item);
    EXPECT_EQ(chat->getParent(), test);
    EXPECT_EQ(NotifyManager::shareNotifyManager()->getNotifyMsgCount(), 1u);
}

TEST_F(LegacyScreensTest, TypingAPasswordLeavesNoPasswordTextInTheLog) {
    auto* test = dynamic_cast<EditBoxTest*>(openReal("EditBoxTest"));
    ASSERT_NE(test, nullptr);
    ASSERT_NE(test->getPasswordBox(), nullptr);
    ASSERT_NE(test->getNameBox(), nullptr);
    // Capturing starts once the screen is open, so the log holds only what typing causes.
    engine::LogCapture log;
    test->getPasswordBox()->typeText("s3cr3t");
    EXPECT_FALSE(log.contains("s3cr3t"));
    // These two show that the typing events were logged at all. Without them the check for the
    // missing password would also pass on an empty log.
    EXPECT_TRUE(log.contains("TextChanged"));
    EXPECT_TRUE(log.contains("was returned"));
    EXPECT_STREQ(test->getReturnLabel()->getString(), "Password EditBox return !");

    test->getNameBox()->typeText("hero");
    // The name box does log its text, so the password is left out on purpose and not because text
    // is left out everywhere.
    EXPECT_TRUE(log.contains("text: hero"));
    EXPECT_STREQ(test->getReturnLabel()->getString(), "Name EditBox return !");
    // At most six characters in the password box, eight in the name box.
    test->getPasswordBox()->typeText("abcdefghij");
    EXPECT_STREQ(test->getPasswordBox()->getText(), "abcdef");
    EXPECT_FALSE(log.contains("abcdef"));
    snapshot("legacy_edit_boxes");

    // The other developer screen logs the same way.
    TestOtherLayer* other = TestOtherLayer::create();
    // Both boxes belong to the first screen, so this one cannot know the password box by comparing
    // it with its own members; it has to tell from the box it is given.
    other->textChanged(test->getPasswordBox(), "hunter2");
    other->textChanged(test->getEmailBox(), "a@b.c");
    EXPECT_FALSE(log.contains("hunter2"));
    EXPECT_TRUE(log.contains("a@b.c"));
}
