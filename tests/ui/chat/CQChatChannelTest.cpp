// The older chat page: its title lines, message entries and their limit, the
// sender entries with their limit and portraits, the descriptions handed in,
// selection with the sender bar and the other player's details, and a picture.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PLAYER.h"
#include "engine/label/TtfLabel.h"
#include "engine/menu/MenuItemSprite.h"
#include "engine/sprite/Sprite.h"
#include "engine/texture/Textures.h"
#include "peer/game/GameTestServer.h"
#include "support/records/NetPlayerRecords.h"
#include "support/records/RecordWriter.h"
#include "ui/base/qorUiListBox.h"
#include "ui/chat/CQChatChannel.h"
#include "ui/chat/ChatFixture.h"
#include "ui/chat/ChatLines.h"
#include "ui/klib/KCocoUi.h"
#include "ui/klib/KListPopMenu.h"
#include "ui/klib/KNetPlayerInfo.h"
#include "ui/role/xpOtherRenWu.h"

namespace chattest {
namespace {

class CQChatChannelTest : public ChatFixture {
  protected:
    // The page is hung on the root before it is returned, so the scene holds it and a tap can
    // reach it. A failed create comes back as null, which the tests assert on first.
    CQChatChannel* openPage() {
        CQChatChannel* page = CQChatChannel::create();
        if (page != nullptr) root()->addChild(page);
        return page;
    }
    // The id is what the list goes by: it becomes the entry's tag and decides whether a sender is
    // already listed.
    static KChatData::PlayerInfo sender(int id, const std::string& name, int job = 0, int level = 30,
                                        int vip = 2) {
        KChatData::PlayerInfo info;
        info.id = id;
        info.name = name;
        info.job = static_cast<signed char>(job);
        info.playerLevel = level;
        info.vipLevel = static_cast<signed char>(vip);
        return info;
    }
    // The texts of a title line's labels, left to right.
    static std::vector<std::string> titleTexts(engine::Node* title) {
        std::vector<std::string> out;
        // Children that are not labels are skipped, and the order is that in which the title added
        // them.
        for (engine::Node* child : title->getChildren()) {
            if (auto* label = dynamic_cast<engine::TtfLabel*>(child)) out.push_back(label->getString());
        }
        return out;
    }
    // An entry's tag is the sender's id, or -1 where there is no player to pick, so the tags show
    // which entries are left and in what order.
    static std::vector<int> tags(qorUiListBox* list) {
        std::vector<int> out;
        for (engine::Node* child : list->getChildren()) out.push_back(child->getTag());
        return out;
    }
    // Portraits are compared by texture pointer, which works because the texture store hands out
    // the same object for the same file.
    static engine::Texture* picture(const char* file) {
        return engine::Textures::getInstance().addImage(file);
    }
};

TEST_F(CQChatChannelTest, TitleLinesNameChannelSenderReceiverAndTime) {
    CQChatChannel* page = openPage();
    ASSERT_NE(page, nullptr);
    const std::string time = KChatData::getChatTime();
    struct Case {
        const char* what;
        CQChatMsg* msg;
        std::vector<std::string> after;  // what follows the channel label
    };
    // The arguments are the sender's id, the receiver's id, the sender's name and the text. The
    // receiver's name is set separately, and the title needs it where the player is the sender.
    CQChatMsg* toMe = chat(20, kOwnId, "Ann", "hi");
    CQChatMsg* fromMe = chat(kOwnId, 20, "Me", "hi");
    fromMe->setDestName("Ann");
    CQChatMsg* systemTo = chat(-7, -7, "Sys", "up");
    systemTo->setDestName("Guild");
    // The player's own side is written as 你 or 我 instead of a name. A system line has no "说:", and
    // when it has a receiver's name it shows that name in place of its own.
    const Case cases[] = {
        {"world", chat(20, -1, "Ann", "hello"), {"Ann", u8" 说:", time}},
        {"private to me", toMe, {"Ann", u8"对", u8"你", u8" 说:", time}},
        {"private from me", fromMe, {u8"我", u8"对", "Ann", u8" 说:", time}},
        {"system to a receiver", systemTo, {"Guild", time}},
        {"system", chat(-7, -7, "Sys", "up"), {"Sys", time}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        engine::MenuItem* title = page->createChatTitle(c.msg);
        ASSERT_NE(title, nullptr);
        // The channel label is taken from the message itself, so the case table lists only what
        // follows it.
        std::vector<std::string> expected{c.msg->getChannelName()};
        expected.insert(expected.end(), c.after.begin(), c.after.end());
        EXPECT_EQ(expected, titleTexts(title));
        EXPECT_FALSE(title->isEnabled());
        // The time at the right end in black.
        auto* date = static_cast<engine::TtfLabel*>(title->getChildren().back());
        EXPECT_EQ(engine::Color3(0, 0, 0), date->getColor());
        // The time keeps 20 units off the list's right edge, so its place depends on the width of
        // the list and not on the labels before it.
        EXPECT_EQ(page->getMessageList()->getContentSize().width - 20, date->getPositionX());
    }
}

TEST_F(CQChatChannelTest, MessagesAskForTheSenderKeepOneHundredAndOneAndTagOnlyPlayers) {
    CQChatChannel* page = openPage();
    ASSERT_NE(page, nullptr);
    qorUiListBox* list = page->getMessageList();
    // Sender 0 with receiver -1 and sender -7 are not players: their entries get tag -1 and no
    // description is asked for.
    page->addToListBox(chat(0, -1, "", "server"));
    page->addToListBox(chat(-7, 0, "Sys", "notice"));
    EXPECT_TRUE(nothingSent(21, 45));
    EXPECT_EQ((std::vector<int>{-1, -1}), tags(list));
    // Sender 0 again, but now with a receiver: the entry keeps its sender's id, 0, as its tag.
    // This third entry also serves as the marker for the limit check below.
    page->addToListBox(chat(0, 33, "", "to a player"));
    EXPECT_EQ(0, list->getChildren().back()->getTag());

    // A message from a real player makes the page ask the server for a description of that sender.
    // The request holds a list of ids, here just 20.
    page->addToListBox(chat(20, -1, "Ann", "hello"));
    std::optional<peer::GameTestMessage> asked = sent(21, 45);
    ASSERT_TRUE(asked.has_value());
    auto* request = asked->as<PLAYER_RequestChatPlayerDesc>();
    ASSERT_NE(request, nullptr);
    ASSERT_EQ(1, request->getPlayerIds().length());
    EXPECT_EQ(20, request->getPlayerIds()[0]);
    // An entry is its title over its text.
    engine::Node* entry = list->getChildren().back();
    EXPECT_EQ(20, entry->getTag());
    ASSERT_EQ(2u, entry->getChildrenCount());
    // The entry is as high as its two parts plus a gap of 4. The list stacks entries by this
    // height, so it has to follow the text when that wraps.
    EXPECT_FLOAT_EQ(entry->getChildren()[0]->getContentSize().height +
                        entry->getChildren()[1]->getContentSize().height + 4,
                    entry->getContentSize().height);

    // Four entries are there already, so 97 more fill the list to 101. The loop's bound must not
    // exceed the list's limit, or the count would never reach it.
    for (int id = 100; list->getChildrenCount() < 101; ++id) page->addToListBox(chat(id, -1, "P", "line"));
    ASSERT_EQ(101u, list->getChildrenCount());
    EXPECT_EQ(-1, list->getChildren().front()->getTag());
    // One entry over the limit pushes out the oldest. The first two entries both have tag -1, so
    // after this step the count shows the removal, and the next message, which brings tag 0 to the
    // front, shows that exactly one goes each time.
    page->addToListBox(chat(500, -1, "P", "newest"));
    EXPECT_EQ(101u, list->getChildrenCount());
    EXPECT_EQ(-1, list->getChildren().front()->getTag());  // the notice is next
    page->addToListBox(chat(501, -1, "P", "newer"));
    EXPECT_EQ(101u, list->getChildrenCount());
    EXPECT_EQ(0, list->getChildren().front()->getTag());
    EXPECT_EQ(501, list->getChildren().back()->getTag());
}

TEST_F(CQChatChannelTest, SendersAreListedOnceTheOldestGoesAndEachShowsItsJobsPortrait) {
    CQChatChannel* page = openPage();
    ASSERT_NE(page, nullptr);
    qorUiListBox* list = page->getSenderList();
    struct Case {
        int job;
        const char* portrait;
    };
    // Only job 1 has the second portrait here. The jobs 0, 3 and 7 and the negative one share the
    // first, so an unexpected job still gets a picture.
    const Case portraits[] = {{0, "ui/gongyong/roleIcon1.png"},
                              {1, "ui/gongyong/roleIcon2.png"},
                              {3, "ui/gongyong/roleIcon1.png"},
                              {7, "ui/gongyong/roleIcon1.png"},
                              {-1, "ui/gongyong/roleIcon1.png"}};
    for (const Case& c : portraits) {
        SCOPED_TRACE(c.job);
        // The id is made from the job so that no two cases clash: 10, 11, 13, 17 and 9, in that
        // order. A repeated id would add no entry.
        KChatData::PlayerInfo info = sender(10 + c.job, "P", c.job);
        page->addPlayerListItem(info);
        engine::Node* entry = list->getChildren().back();
        ASSERT_EQ(10 + c.job, entry->getTag());
        // The portrait's tag is the base plus the entry's index at the time it was added, so it
        // has to be looked up with the index of the last entry.
        const int index = int(list->getChildrenCount()) - 1;
        auto* icon = dynamic_cast<engine::Sprite*>(entry->getChildByTag(CQChatChannel::kIconTagBase + index));
        ASSERT_NE(icon, nullptr);
        EXPECT_EQ(picture(c.portrait), icon->getTexture());
    }
    ASSERT_EQ(5u, list->getChildrenCount());
    // The name, the level and the VIP level beside the portrait.
    std::vector<std::string> texts;
    for (engine::Node* child : list->getChildren().front()->getChildren()) {
        if (auto* label = dynamic_cast<engine::TtfLabel*>(child)) texts.push_back(label->getString());
    }
    // The first entry is the one with job 0 and the helper's default level 30 and VIP level 2. The
    // label texts have two spaces before the number.
    EXPECT_EQ((std::vector<std::string>{"P", u8"等级  30", "vip  2"}), texts);

    // Id 10 is already listed, so the new name brings no second entry, and id -1 stands for
    // nobody. The count stays at 5 after both.
    KChatData::PlayerInfo again = sender(10, "Again");
    page->addPlayerListItem(again);
    KChatData::PlayerInfo nobody = sender(-1, "Nobody");
    page->addPlayerListItem(nobody);
    EXPECT_EQ(5u, list->getChildrenCount());
    // The ids from 100 on are new, so 95 passes fill the list to its limit of 100 without pushing
    // anyone out: id 10 is still in front.
    for (int id = 100; list->getChildrenCount() < 100; ++id) {
        KChatData::PlayerInfo info = sender(id, "P");
        page->addPlayerListItem(info);
    }
    EXPECT_EQ(10, list->getChildren().front()->getTag());
    // The sender after the hundredth drops the oldest, so 10 goes and 11 moves to the front.
    KChatData::PlayerInfo latest = sender(999, "Latest");
    page->addPlayerListItem(latest);
    EXPECT_EQ(100u, list->getChildrenCount());
    EXPECT_EQ(11, list->getChildren().front()->getTag());
    EXPECT_EQ(999, list->getChildren().back()->getTag());
}

TEST_F(CQChatChannelTest, TheLastDescriptionHandedInBecomesAnEntry) {
    CQChatChannel* page = openPage();
    ASSERT_NE(page, nullptr);
    // With no description received yet the call still returns true and adds nothing.
    EXPECT_TRUE(page->onGetSenderInfo(nullptr));
    EXPECT_EQ(0u, page->getSenderList()->getChildrenCount());
    using namespace records;
    PLAYER_RequestChatPlayerDescResult reply;
    // The record starts with the number of players, 2, and then gives five fields for each,
    // beginning with id, name and level. The count must match the rows that follow.
    reply.setChatPlayerInfos(write(
        {i32(2), i32(41), text("Ann"), i32(30), i8(1), i8(5), i32(42), text("Bob"), i32(12), i8(7), i8(0)}));
    // The reply goes to the shared chat data, not to the page. The page fetches it from there,
    // which is why its own call can be given null. Of the two players only the last, 42, becomes
    // an entry.
    data()->onReceiveData(&reply);
    EXPECT_TRUE(page->onGetSenderInfo(nullptr));
    EXPECT_EQ((std::vector<int>{42}), tags(page->getSenderList()));
}

TEST_F(CQChatChannelTest, PickingASenderOpensItsBarWhoseDetailsShowTheOtherPlayer) {
    PLAYER_SendNetPlayerDetail answer;
    const records::NetPlayerDetailRecord record = records::NetPlayerDetailRecord::full();
    answer.setPlayerId(42);
    answer.setPlayerInfo(records::write(record.infoRows()));
    answer.setPlayerEquipment(records::write(record.equipmentRows()));
    answer.setBattleMercenary(records::write(record.mercenaryRows()));
    // The answer has to be in place before the details button is tapped, because the server
    // replies from this script when the request arrives.
    m_tServer.script(21, 43, peer::GameTestReply::of(answer));
    CQChatChannel* page = openPage();
    ASSERT_NE(page, nullptr);
    KChatData::PlayerInfo first = sender(41, "Ann");
    KChatData::PlayerInfo second = sender(42, "Bob");
    page->addPlayerListItem(first);
    page->addPlayerListItem(second);
    qorUiListBox* list = page->getSenderList();
    // Looks up the frame inside an entry by its tag. The frame exists in selected and unselected
    // entries alike, and picking an entry only changes its visibility.
    auto selectionShown = [&](int index) {
        return KCocoUi::findNodeByTag(list->getChildren()[size_t(index)], CQChatChannel::kSelectFrameTag,
                                      false)
            ->isVisible();
    };
    page->onClickPlayerListItem(list->getChildren()[1]);
    EXPECT_EQ(1, page->getSelectedEntry());
    EXPECT_FALSE(selectionShown(0));
    EXPECT_TRUE(selectionShown(1));
    KListPopMenu* bar = page->getFunctionBar();
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar, page->getChildByTag(CQChatChannel::kFunctionBarTag));
    // The bar may have children that are not buttons, so the buttons are picked out by type.
    std::vector<engine::MenuItemSprite*> buttons;
    for (engine::Node* child : bar->getChildren()) {
        if (auto* button = dynamic_cast<engine::MenuItemSprite*>(child)) buttons.push_back(button);
    }
    ASSERT_EQ(2u, buttons.size());
    // The first button is the details button, which stands lowest and can be used. The second is
    // above it and disabled.
    EXPECT_EQ(CQChatChannel::kBarButtonTagBase + 1, buttons[0]->getTag());
    EXPECT_TRUE(buttons[0]->isEnabled());
    EXPECT_FALSE(buttons[1]->isEnabled());
    EXPECT_LT(buttons[0]->getPositionY(), buttons[1]->getPositionY());

    // The bar may close itself on a touch outside it; the page lets go of it safely.
    bar->onScheduleExit(0);
    // The handler has to cope with a bar that has already closed and with a null sender, and must
    // leave the page without a bar pointer.
    page->onClickAddFriendButton(nullptr);
    EXPECT_EQ(nullptr, page->getFunctionBar());

    // A tap on the details button asks for the player and closes the bar.
    page->onClickPlayerListItem(list->getChildren()[1]);
    bar = page->getFunctionBar();
    ASSERT_NE(bar, nullptr);
    engine::Node* details = bar->getChildByTag(CQChatChannel::kBarButtonTagBase + 1);
    // The tap needs world coordinates: the middle of the button in its own space, converted
    // through its parents.
    const engine::Point at = details->convertToWorldSpace(
        engine::Point(details->getContentSize().width / 2, details->getContentSize().height / 2));
    frames(1);
    tap(at.x, at.y);
    frames(1);
    EXPECT_EQ(nullptr, page->getFunctionBar());
    EXPECT_EQ(nullptr, page->getChildByTag(CQChatChannel::kFunctionBarTag));
    std::optional<peer::GameTestMessage> asked = sent(21, 43);
    ASSERT_TRUE(asked.has_value());
    // The request carries the sender's id, 42, and not the entry's index, which is 1.
    EXPECT_EQ(42, asked->as<PLAYER_ViewNetPlayer>()->getViewId());
    xpOtherRenWu* shown = nullptr;
    // The lambda leaves the found panel in shown, so the pointer may be used only once this
    // assertion has passed.
    ASSERT_TRUE(framesUntil([&] {
        for (engine::Node* child : root()->getChildren()) {
            if ((shown = dynamic_cast<xpOtherRenWu*>(child)) != nullptr) return true;
        }
        return false;
    }));
    // The panel hangs on the root and not on the chat page, so the test takes it off itself at the
    // end.
    EXPECT_EQ(5, shown->getZOrder());
    // The name comes from the server's record and not from the list, where the same id is called
    // "Bob".
    EXPECT_EQ("Rival", shown->getPlayer()->m_strName);
    shown->removeFromParent();
}

TEST_F(CQChatChannelTest, Picture) {
    CQChatChannel* page = openPage();
    ASSERT_NE(page, nullptr);
    KChatData::PlayerInfo ann = sender(41, "Ann", 0, 32, 5);
    KChatData::PlayerInfo bob = sender(42, "Bob", 1, 18, 0);
    page->addPlayerListItem(ann);
    page->addPlayerListItem(bob);
    page->addToListBox(chat(41, -1, "Ann", u8"今晚一起打副本吗？"));
    // The text carries colour markup around one word, so the picture also covers a message in more
    // than one colour.
    page->addToListBox(chat(-7, -7, u8"系统", u8"<cff2020>服务器</c>将于十分钟后维护"));
    CQChatMsg* whisper = chat(42, kOwnId, "Bob", u8"好的，八点见");
    page->addToListBox(whisper);
    frames(2);
    snapshot("chat_older_page");
    // Entries that arrive together stand from the top of their lists.
    for (qorUiListBox* list : {page->getSenderList(), page->getMessageList()}) {
        engine::Node* top = list->getChildren().front();
        // The front entry's y is the top edge of the clip area, so a list that is not full hangs
        // from the top instead of sitting at the bottom.
        EXPECT_FLOAT_EQ(list->getClipRect().getMaxY(), top->getPositionY());
    }
}

}  // namespace
}  // namespace chattest
