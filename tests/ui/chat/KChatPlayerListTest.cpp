// The chat player list: adding senders, friends and members, the sender
// limit, selection and removal, the unread and selection marks, grey
// portraits, and a click naming the card touched.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/label/TtfLabel.h"
#include "engine/menu/MenuItem.h"
#include "engine/shader/Shaders.h"
#include "engine/sprite/Sprite.h"
#include "qor/speAction/qorSpeShader.h"
#include "ui/chat/CQChatMsg.h"
#include "ui/chat/ChatFixture.h"
#include "ui/chat/KChatPlayerList.h"
#include "ui/klib/CIcon.h"
#include "ui/klib/KCocoUi.h"
#include "ui/klib/kComPlayerInfoMenu.h"

namespace chattest {
namespace {

// Drives the chat player list through adding, removing, selecting and clicking, then compares the
// players it holds with the cards it shows. A PlayerInfo made here goes in through addPlayer,
// which keeps a player entry and a card at the same index, so tests move freely between ids and
// item indices. The list type decides much of the outcome: the sender limit, the marks, the grey
// portraits and whether a selection reaches the shared current friend. That shared chat data also
// supplies the unread state a friend's card starts with.
KChatData::PlayerInfo player(int id, const std::string& name, int state = 1, int relation = 2,
                             int position = 0) {
    KChatData::PlayerInfo info;
    info.id = id;
    info.name = name;
    info.state = state;
    info.relation = relation;
    info.position = position;
    info.playerLevel = id % 100;
    return info;
}

// Ids in list order, so a comparison checks the order as well as the membership.
std::vector<int> ids(KChatPlayerList* list) {
    std::vector<int> out;
    for (const KChatData::PlayerInfo& info : list->getPlayers()) out.push_back(info.id);
    return out;
}

std::vector<std::string> labels(engine::Node* card) {
    std::vector<std::string> out;
    for (engine::Node* child : card->getChildren()) {
        if (auto* label = dynamic_cast<engine::TtfLabel*>(child)) out.push_back(label->getString());
    }
    return out;
}

// A missing mark counts as not shown, just like a hidden one. The index is not checked and must be
// that of an existing card.
bool markShown(KChatPlayerList* list, int index, int tag) {
    engine::Node* mark = KCocoUi::findNodeByTagBreadthFirst((*list->getItems())[size_t(index)], tag);
    return mark != nullptr && mark->isVisible();
}

class KChatPlayerListTest : public ChatFixture {
  protected:
    // The type is set before a player is added because limit, marks and portraits depend on it.
    // Lists made in one test share the same position and so lie on top of each other.
    KChatPlayerList* makeList(int type) {
        KChatPlayerList* list = KChatPlayerList::create();
        list->setItemType(type);
        list->setContentSize(engine::Size(342, 436));
        list->setPosition(100, 100);
        root()->addChild(list);
        return list;
    }
};

TEST_F(KChatPlayerListTest, AddingKeepsPlaceLimitAndOwnId) {
    KChatPlayerList* list = makeList(KChatPlayerList::kSenders);
    KChatData::PlayerInfo a = player(1, "A"), b = player(2, "B"), negative = player(-3, "N");
    KChatData::PlayerInfo own = player(kOwnId, "Me");
    EXPECT_EQ(0, list->addPlayer(a, true));
    EXPECT_EQ(0, list->addPlayer(b, true));
    EXPECT_EQ(0, list->addPlayer(a, true));  // listed: stays where he is
    // The player's own id answers 0 as if it had been added, yet the ids below show no entry for
    // it. A negative id is refused with -1.
    EXPECT_EQ(0, list->addPlayer(own, true));
    EXPECT_EQ(-1, list->addPlayer(negative, true));
    // With true as second argument a new player goes to the front: 1 and then 2 gives 2, 1, and
    // adding 1 again does not move it.
    EXPECT_EQ((std::vector<int>{2, 1}), ids(list));
    EXPECT_EQ(2, list->getItemCount());
    for (engine::Node* card : *list->getItems()) EXPECT_EQ(KChatPlayerList::kItemTag, card->getTag());

    // A full sender list drops its last (oldest) player for a new one at the front.
    list->delAllPlayer();
    for (int id = 1; id <= 100; ++id) {
        KChatData::PlayerInfo info = player(id, "P");
        ASSERT_EQ(0, list->addPlayer(info, true));
    }
    KChatData::PlayerInfo extra = player(101, "Q");
    // Before this call the list runs from 100 at the front to 1 at the back. Player 101 pushes out
    // 1, leaving 101 down to 2.
    EXPECT_EQ(0, list->addPlayer(extra, true));
    EXPECT_EQ(100u, list->getPlayers().size());
    EXPECT_EQ(101, list->getPlayers().front().id);
    EXPECT_EQ(2, list->getPlayers().back().id);
    EXPECT_EQ(-1, list->getItemIndexById(1));
    EXPECT_EQ(100, list->getItemCount());

    // A friend list has no limit.
    KChatPlayerList* friends = makeList(KChatPlayerList::kFriends);
    for (int id = 1; id <= 101; ++id) {
        KChatData::PlayerInfo info = player(id, "F");
        ASSERT_EQ(0, friends->addPlayer(info, false));
    }
    EXPECT_EQ(101, friends->getItemCount());
    // With false a player goes to the back, so the last one added is also last in the list.
    EXPECT_EQ(101, friends->getPlayers().back().id);
}

TEST_F(KChatPlayerListTest, RemovingTheSelectedFriendSelectsTheNextOrTheNewLast) {
    KChatPlayerList* list = makeList(KChatPlayerList::kFriends);
    for (int id : {1, 2, 3}) {
        KChatData::PlayerInfo info = player(id, "F" + std::to_string(id));
        list->addPlayer(info, false);
    }
    EXPECT_EQ(0, list->setSelectedById(2));
    EXPECT_TRUE(markShown(list, 1, KChatPlayerList::kSelectedMarkTag));
    EXPECT_EQ(2, data()->getCurFriendInfo().id);
    // Player 2 stood at index 1 of 1, 2, 3. Removing it moves 3 to index 1, and 3 becomes the
    // selection, in the shared current friend too.
    EXPECT_EQ(0, list->delPlayerById(2));
    EXPECT_EQ(3, list->getSelectedPlayerId());
    EXPECT_EQ(3, data()->getCurFriendInfo().id);
    EXPECT_TRUE(markShown(list, 1, KChatPlayerList::kSelectedMarkTag));
    EXPECT_FALSE(markShown(list, 0, KChatPlayerList::kSelectedMarkTag));
    // Player 3 was last, so nobody moves into its index and the new last, 1, is selected.
    EXPECT_EQ(0, list->delPlayerById(3));
    EXPECT_EQ(1, list->getSelectedPlayerId());
    EXPECT_EQ(-1, list->delPlayerById(3));
    EXPECT_EQ(-1, list->delPlayerById(-1));
    // Removing the last remaining player resets the selection to -1, and index 0 is then refused
    // because the list is empty.
    EXPECT_EQ(0, list->delPlayerById(1));
    EXPECT_EQ(-1, list->getSelectedPlayerId());
    EXPECT_EQ(-1, list->setSelectedByIndex(0));
    // An unlisted id stays selected but is refused.
    EXPECT_EQ(-1, list->setSelectedById(9));
    EXPECT_EQ(9, list->getSelectedPlayerId());
}

TEST_F(KChatPlayerListTest, SelectionOnASenderListShowsNoMarkAndKeepsTheCurrentFriend) {
    // An id that no player here has, so a write to the shared current friend by the sender list
    // would show in the check below.
    data()->getCurFriendInfo().id = 55;
    KChatPlayerList* list = makeList(KChatPlayerList::kSenders);
    KChatData::PlayerInfo a = player(1, "A");
    list->addPlayer(a, true);
    EXPECT_EQ(0, list->setSelectedById(1));
    EXPECT_EQ(1, list->getSelectedPlayerId());
    EXPECT_FALSE(markShown(list, 0, KChatPlayerList::kSelectedMarkTag));
    EXPECT_EQ(55, data()->getCurFriendInfo().id);
    // Refused although player 1 is listed: unread flags do not apply to a sender list.
    EXPECT_EQ(-1, list->setPlayerUnreadFlag(1, true));
}

TEST_F(KChatPlayerListTest, CardsShowGreyPortraitsPositionsAndUnreadMarks) {
    struct Case {
        int type;
        int state;
        bool grey;
    };
    // Type 1 stays in colour whatever the state. Types 2 and 3 are grey unless the state is 1, so
    // both 0 and 2 count as grey states.
    const Case cases[] = {{1, 0, false}, {1, 1, false}, {2, 0, true},
                          {2, 1, false}, {3, 2, true},  {3, 1, false}};
    for (const Case& c : cases) {
        // Puts both values into one number for the failure message: type 3 with state 2 reads 32.
        SCOPED_TRACE(c.type * 10 + c.state);
        KChatPlayerList* list = makeList(c.type);
        KChatData::PlayerInfo info = player(5, "Ann", c.state);
        engine::MenuItem* card = list->createItem(info);
        ASSERT_NE(card, nullptr);
        KTOVRA::CIcon* portrait = nullptr;
        for (engine::Node* child : card->getChildren()) {
            if (auto* icon = dynamic_cast<KTOVRA::CIcon*>(child)) portrait = icon;
        }
        ASSERT_NE(portrait, nullptr);
        ASSERT_NE(portrait->getSpt(), nullptr);
        const engine::ShaderProgram* grey =
            engine::Shaders::getInstance().programForKey(qorSpeShader::kGrayShader);
        EXPECT_EQ(c.grey, portrait->getShaderProgram() == grey);
        // The icon and the sprite inside it are separate nodes with their own shader, so both are
        // checked.
        EXPECT_EQ(c.grey, portrait->getSpt()->getShaderProgram() == grey);
    }
    // Positions: named ones get a line, one outside 0-4 none.
    KChatPlayerList* guild = makeList(KChatPlayerList::kGuildMembers);
    // player() derives the level from the id as id % 100, which is why 6 and 7 appear as the
    // levels below.
    KChatData::PlayerInfo elder = player(6, "Bo", 1, 0, 2), odd = player(7, "Cy", 1, 0, 9);
    EXPECT_EQ((std::vector<std::string>{"Bo", u8"等级: 6", u8"职位: 长老"}),
              labels(guild->createItem(elder)));
    EXPECT_EQ((std::vector<std::string>{"Cy", u8"等级: 7"}), labels(guild->createItem(odd)));

    // The unread mark follows the history and the calls on a friend list.
    CHANNEL_Chat line;
    line.setSrc(8);
    line.setDest(kOwnId);
    line.setMsg("hi");
    data()->addFriendMsgRecord(CQChatMsg::create(&line));
    // The history must hold the message and its unread state before the friend is added further
    // down, because the card's mark is set from it at that point.
    data()->setFriendMessageUnreadByPlayerId(8, true);
    KChatPlayerList* friends = makeList(KChatPlayerList::kFriends);
    KChatData::PlayerInfo unread = player(8, "Di"), plain = player(9, "Ed");
    friends->addPlayer(unread, false);
    friends->addPlayer(plain, false);
    EXPECT_TRUE(markShown(friends, 0, KChatPlayerList::kUnreadMarkTag));
    EXPECT_FALSE(markShown(friends, 1, KChatPlayerList::kUnreadMarkTag));
    EXPECT_EQ(0, friends->setPlayerUnreadFlag(9, true));
    EXPECT_TRUE(markShown(friends, 1, KChatPlayerList::kUnreadMarkTag));
    // An unlisted id still answers 0 on a friend list, so the result does not tell whether a card
    // was changed.
    EXPECT_EQ(0, friends->setPlayerUnreadFlag(44, true));
    // Selecting hides the mark but leaves the history unread.
    friends->setSelectedById(8);
    EXPECT_FALSE(markShown(friends, 0, KChatPlayerList::kUnreadMarkTag));
    EXPECT_TRUE(data()->hasFriendMessageUnreadByPlayerId(8));
}

TEST_F(KChatPlayerListTest, AClickNamesTheCardTouchedAfterInsertionsAndRemovals) {
    KChatPlayerList* list = makeList(KChatPlayerList::kSenders);
    for (int id : {1, 2, 3}) {
        KChatData::PlayerInfo info = player(id, "P" + std::to_string(id));
        list->addPlayer(info, true);
    }
    list->delPlayerById(2);  // 3, 1 left
    list->alignItemWithPadding(-6, 0);
    frames(1);
    engine::Node* second = (*list->getItems())[1];
    // Converted after the alignment and a frame, when the cards have their final places. Since new
    // senders go to the front, the order is 3, 1 and the second card belongs to player 1.
    const engine::Point at = second->convertToWorldSpace(engine::Point(160, 46));
    tap(at.x, at.y);
    frames(1);
    kComPlayerInfoMenu* menu = nullptr;
    for (engine::Node* child : root()->getChildren()) {
        if (auto* found = dynamic_cast<kComPlayerInfoMenu*>(child)) menu = found;
    }
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(1, menu->getPlayerId());
    EXPECT_EQ("P1", menu->getPlayerName());
    EXPECT_EQ(1, list->getSelectedPlayerId());
    // The menu must leave the root here, or the loop below that expects no menu would find this
    // one.
    menu->removeFromParent();

    // On a friend list a friend is only selected; a chat partner also gets the menu.
    KChatPlayerList* friends = makeList(KChatPlayerList::kFriends);
    // The last argument is the relation: 2 is a friend, 1 a mere chat partner.
    KChatData::PlayerInfo mate = player(20, "Mate", 1, 2), partner = player(21, "Stranger", 1, 1);
    friends->addPlayer(mate, false);
    friends->addPlayer(partner, false);
    // The handler is called directly because this list covers the sender list at the same
    // position, so a tap would not single out one of them.
    friends->onClickItem((*friends->getItems())[0]);
    EXPECT_EQ(20, friends->getSelectedPlayerId());
    for (engine::Node* child : root()->getChildren())
        EXPECT_EQ(nullptr, dynamic_cast<kComPlayerInfoMenu*>(child));
    friends->onClickItem((*friends->getItems())[1]);
    EXPECT_EQ(21, friends->getSelectedPlayerId());
    menu = nullptr;
    for (engine::Node* child : root()->getChildren()) {
        if (auto* found = dynamic_cast<kComPlayerInfoMenu*>(child)) menu = found;
    }
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(21, menu->getPlayerId());
}

}  // namespace
}  // namespace chattest
