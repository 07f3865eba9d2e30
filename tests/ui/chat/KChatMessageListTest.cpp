// The chat message list: its limit of lines, the world and friend layouts of
// a line (badge, VIP, sender, text, time line), the plain-text forms, the
// list as the touch container of the links built in it, and a picture of a
// few lines.
#include <gtest/gtest.h>

#include <ctime>
#include <set>
#include <string>
#include <vector>

#include "CHANNEL.h"
#include "engine/base/Clock.h"
#include "engine/label/TtfLabel.h"
#include "engine/menu/MenuItem.h"
#include "engine/sprite/Sprite.h"
#include "ui/base/qorHyperTextLayer.h"
#include "ui/chat/CQChatMsg.h"
#include "ui/chat/ChatFixture.h"
#include "ui/chat/ChatLines.h"
#include "ui/chat/KChatItemShowMenu.h"
#include "ui/chat/KChatMessageList.h"
#include "ui/klib/KChatJsonNode.h"

namespace chattest {
namespace {

// Feeds chat messages to a message list and checks the lines it builds, from their child nodes up
// to the pixels drawn. A message goes in either through addMessage, whose flag picks the layout,
// or straight to one of the createItem methods, which return a line without adding it to the list.
// The helpers then take that line apart by node type, text and colour. The fixture makes a new
// list for each test, and its 600 by 400 size is what widths and right-aligned positions are
// measured against.
template <typename T>
std::vector<T*> childrenOf(engine::Node* node) {
    std::vector<T*> out;
    for (engine::Node* child : node->getChildren()) {
        if (auto* typed = dynamic_cast<T*>(child)) out.push_back(typed);
    }
    return out;
}

// What a plain label shows, its colour runs joined, and the colour of its first piece.
std::string shownText(qorHyperTextLayer* label) {
    std::string out;
    for (engine::Object* piece : *label->getLabels()) out += static_cast<engine::TtfLabel*>(piece)->getString();
    return out;
}
// Reads piece 0 without a check, so the label must hold at least one piece.
engine::Color3 firstColour(qorHyperTextLayer* label) {
    return static_cast<engine::TtfLabel*>(label->getLabels()->objectAtIndex(0))->getColor();
}

// Depth-first search that starts with the node itself and returns the first link met, or null. It
// has to recurse because the link's depth depends on the form: in a plain world line it hangs
// under the text label, not directly under the line.
KChatItemShowMenu* findLink(engine::Node* node) {
    if (auto* link = dynamic_cast<KChatItemShowMenu*>(node)) return link;
    for (engine::Node* child : node->getChildren()) {
        if (KChatItemShowMenu* link = findLink(child)) return link;
    }
    return nullptr;
}

class KChatMessageListTest : public ChatFixture {
  protected:
    void SetUp() override {
        ChatFixture::SetUp();
        m_pList = KChatMessageList::create();
        ASSERT_NE(nullptr, m_pList);
        m_pList->setContentSize(engine::Size(600, 400));
    }
    KChatMessageList* m_pList = nullptr;
};

TEST_F(KChatMessageListTest, TheHundredAndFirstLineDropsTheOldest) {
    EXPECT_EQ(100, m_pList->getItemCountMax());
    for (int i = 0; i < 100; ++i) m_pList->addMessage(chat(45, -1, "Ann", std::to_string(i)), -1);
    ASSERT_EQ(100, m_pList->getItemCount());
    // Taken before the list overflows. Once the oldest line goes, this same node must be the
    // first, which shows that the other lines are kept and not rebuilt.
    engine::Node* second = (*m_pList->getItems())[1];
    m_pList->addMessage(chat(45, -2, "Ann", "new"), -2);
    EXPECT_EQ(100, m_pList->getItemCount());
    EXPECT_EQ(second, (*m_pList->getItems())[0]);
    EXPECT_EQ((std::vector<std::string>{u8"Ann：", "new"}), pieces(m_pList->getItems()->back()));

    // A flag of no layout adds nothing, yet a full list still drops its oldest.
    m_pList->addMessage(chat(45, -1, "Ann", "x"), -7);
    // The drop comes before the layout is chosen: 100 lines become 99, and the flag -7 then builds
    // nothing to fill the gap.
    EXPECT_EQ(99, m_pList->getItemCount());
    // With 99 lines the list is no longer full, so a second flag of no layout drops nothing.
    m_pList->addMessage(chat(45, -1, "Ann", "x"), 0);
    EXPECT_EQ(99, m_pList->getItemCount());
    m_pList->addMessage(nullptr, -1);
    EXPECT_EQ(99, m_pList->getItemCount());
    m_pList->delAllMessage();
    EXPECT_EQ(0, m_pList->getItemCount());
}

TEST_F(KChatMessageListTest, WorldLinesShowBadgeVipAndSenderByTheirSender) {
    const struct {
        const char* name;
        CQChatMsg* msg;
        std::vector<std::string> shown;
    } cases[] = {
        {"channel sender", chat(-7, -1, "", "news"), {"<badge>", "news"}},
        {"code 0", chat(0, -1, "Guide", "tip"), {"tip"}},
        {"player", chat(45, -1, "Ann", "yo", 0), {u8"Ann：", "yo"}},
        {"VIP player", chat(45, -3, "Ann", "yo", 3), {"<vip>", u8"Ann：", "yo"}},
        {"own", chat(kOwnId, -1, "Me", "me", -1), {u8"Me：", "me"}},
    };
    // The sender id picks the head of the line: -7 gives a badge in place of a name, 0 gives
    // neither even though a name is set, and 45 gives the name. A VIP level of 3 adds its badge,
    // while 0 and -1 add none.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        engine::MenuItem* item = m_pList->createItemForWorldWithJson(c.msg);
        ASSERT_NE(nullptr, item);
        EXPECT_EQ(c.shown, pieces(item));
        EXPECT_EQ(600, item->getContentSize().width);
        // The line takes its height from its first child, and its width from the list.
        EXPECT_EQ(item->getChildren()[0]->getContentSize().height, item->getContentSize().height);
    }
}

TEST_F(KChatMessageListTest, FriendLinesShowTheTimeOfDayBelowTheMessage) {
    const std::time_t at = 1700000000 + 3 * 3600 + 4 * 60 + 5;
    // The manual clock counts in microseconds, so the seconds are widened to 64 bits before the
    // multiplication.
    engine::Clock::getInstance().useManualTime(int64_t(at) * 1000000);
    std::tm local{};
    // The expected text goes through local time, so the test holds in any time zone. In UTC,
    // 1700000000 is 22:13:20, and adding 3:04:05 passes midnight to give "--- 01:17:25".
    localtime_r(&at, &local);
    char expected[16];
    std::strftime(expected, sizeof expected, "--- %H:%M:%S", &local);

    // The flag -8 selects the friend layout, where -1 and -2 above gave world lines.
    m_pList->addMessage(chat(45, kOwnId, "Ann", "hey", 3), -8);
    ASSERT_EQ(1, m_pList->getItemCount());
    engine::Node* item = (*m_pList->getItems())[0];
    EXPECT_EQ((std::vector<std::string>{"<vip>", u8"Ann：", "hey"}), pieces(item));
    std::vector<engine::TtfLabel*> times = childrenOf<engine::TtfLabel>(item);
    ASSERT_EQ(1u, times.size());
    EXPECT_STREQ(expected, times[0]->getString());
    EXPECT_EQ(engine::Point(600, 0), times[0]->getPosition());
    // Anchor (1, 0) at x 600 puts the label's lower right corner in the line's lower right corner,
    // so the time stays right-aligned whatever its width.
    EXPECT_EQ(engine::Point(1, 0), times[0]->getAnchorPoint());
    EXPECT_EQ(engine::Color3(127, 127, 119), times[0]->getColor());
    const float labelHeight = times[0]->getContentSize().height;
    engine::Node* node = childrenOf<KChatJsonNode>(item)[0];
    // The message sits above the time with a gap of 6. With a time label 20 high and a message 30
    // high, the message starts at 26 and the line is 56 high.
    EXPECT_EQ(labelHeight + 6, node->getPositionY());
    EXPECT_EQ(node->getContentSize().height + 6 + labelHeight, item->getContentSize().height);

    // A stored record keeps its own time text; one without a blank reads "--- " alone.
    KChatData::MsgRecord record;
    record.chat = *chat(kOwnId, 45, "Me", "back");
    record.time = "2020/01/02 10:11:12";
    m_pList->addFriendRecord(record);
    // The same record is changed and added again. The line made before must still read 10:11:12,
    // so a line takes its time text when it is added.
    record.time = "undated";
    m_pList->addFriendRecord(record);
    ASSERT_EQ(3, m_pList->getItemCount());
    EXPECT_STREQ("--- 10:11:12", childrenOf<engine::TtfLabel>((*m_pList->getItems())[1])[0]->getString());
    EXPECT_STREQ("--- ", childrenOf<engine::TtfLabel>((*m_pList->getItems())[2])[0]->getString());
    EXPECT_EQ((std::vector<std::string>{u8"Me：", "back"}), pieces((*m_pList->getItems())[2]));
}

TEST_F(KChatMessageListTest, ALinkTakesTheListAsContainerOnlyInsideAWorldBuild) {
    CQChatMsg* show = chat(45, -1, "Ann", "{\"itemName\":\"Axe\", \"color3BStr\":\"{255,0,0}\"}", -1, 9);
    engine::MenuItem* world = m_pList->createItemForWorldWithJson(show);
    ASSERT_NE(nullptr, world);
    EXPECT_EQ((std::vector<std::string>{u8"Ann：", "<link>"}), pieces(world));
    // The world build marks its list in the shared chat data while it runs, and a link created
    // meanwhile takes that list as its container. The mark has to be gone afterwards, or a link
    // made later elsewhere would be tied to this list.
    EXPECT_EQ(m_pList, findLink(world)->getContainer());
    EXPECT_EQ(nullptr, data()->getBuildingList());

    EXPECT_EQ(nullptr, m_pList->createItemForWorldWithJson(nullptr));
    EXPECT_EQ(nullptr, data()->getBuildingList()) << "a failed build leaves no list marked";
    EXPECT_EQ(nullptr, KChatItemShowMenu::create(show)->getContainer());
    // Neither the friend build nor the plain world build below marks the list, so their links have
    // no container.
    engine::MenuItem* friendLine = m_pList->createItemForFriendWithJson(show);
    ASSERT_NE(nullptr, friendLine);
    EXPECT_EQ(nullptr, findLink(friendLine)->getContainer());
    EXPECT_EQ(nullptr, findLink(m_pList->createItemForWorld(show))->getContainer());
}

TEST_F(KChatMessageListTest, PlainLinesIndentForTheVipBadge) {
    engine::MenuItem* line = m_pList->createItemForWorld(chat(45, -1, "Ann", "yo", 3));
    ASSERT_NE(nullptr, line);
    std::vector<qorHyperTextLayer*> labels = childrenOf<qorHyperTextLayer>(line);
    ASSERT_EQ(1u, labels.size());
    EXPECT_EQ(u8"Ann：yo", shownText(labels[0]));
    EXPECT_EQ(engine::Color3(2, 242, 2), firstColour(labels[0]));
    const float height = labels[0]->getContentSize().height;
    EXPECT_EQ(engine::Point(56, height + 18), labels[0]->getPosition());
    EXPECT_EQ(height + 18, line->getContentSize().height);
    std::vector<engine::Sprite*> badge = childrenOf<engine::Sprite>(line);
    ASSERT_EQ(2u, badge.size()) << "badge and level digits";
    EXPECT_EQ(engine::Point(0, line->getContentSize().height + 2), badge[0]->getPosition());
    // The level digits overlap the badge by 10: on a badge 60 wide they start at x 50.
    EXPECT_EQ(badge[0]->getContentSize().width - 10, badge[1]->getPositionX());
    EXPECT_EQ(line->getChildren().back(), labels[0]) << "the label is added last";

    EXPECT_EQ(1u, childrenOf<engine::Sprite>(m_pList->createItemForWorld(chat(45, -1, "Ann", "yo", 99))).size())
        << "a level without a picture shows the badge alone";
    // Hides the badge on another player's line too, and the indent goes with it. The setting stays
    // on for the rest of this test, which is what gives the friend line at the end its meaning: it
    // is still indented by 56.
    hideOwnVip(true);
    engine::MenuItem* hidden = m_pList->createItemForWorld(chat(45, -1, "Ann", "yo", 3));
    EXPECT_TRUE(childrenOf<engine::Sprite>(hidden).empty());
    EXPECT_EQ(0, childrenOf<qorHyperTextLayer>(hidden)[0]->getPositionX());

    engine::MenuItem* system = m_pList->createItemForWorld(chat(-1, -1, std::string(u8"系统"), "news"));
    EXPECT_EQ(u8"【系统】news", shownText(childrenOf<qorHyperTextLayer>(system)[0]));
    EXPECT_EQ(engine::Color3(255, 0, 0), firstColour(childrenOf<qorHyperTextLayer>(system)[0]));
    engine::MenuItem* shown =
        m_pList->createItemForWorld(chat(45, -1, "Ann", "{\"itemName\":\"Axe\"}", -1, 9));
    qorHyperTextLayer* prefix = childrenOf<qorHyperTextLayer>(shown)[0];
    EXPECT_EQ(u8"Ann：", shownText(prefix));
    KChatItemShowMenu* link = findLink(prefix);
    ASSERT_NE(nullptr, link);
    // The link is a child of the prefix label, so its position is relative to that label: at its
    // right end and one label height down. A prefix of 40 by 20 puts it at (40, -20).
    EXPECT_EQ(engine::Point(prefix->getContentSize().width, -prefix->getContentSize().height),
              link->getPosition());

    // The plain friend form: sender and time, the text, a spacer line; the
    // VIP setting is not asked.
    engine::MenuItem* friendLine = m_pList->createItemForFriend(chat(45, kOwnId, "Ann", "hey", 3));
    qorHyperTextLayer* text = childrenOf<qorHyperTextLayer>(friendLine)[0];
    EXPECT_EQ(u8"Ann： " + KChatData::getChatTime() + "hey" + std::string(u8"　"), shownText(text));
    // Pieces on one row share a y, so the number of distinct values is the number of rows, however
    // many colour runs a row is split into.
    std::set<float> rows;
    for (engine::Object* piece : *text->getLabels()) rows.insert(static_cast<engine::Node*>(piece)->getPositionY());
    EXPECT_EQ(3u, rows.size()) << "sender and time, the text, the spacer";
    EXPECT_EQ(56, text->getPositionX());
    EXPECT_EQ(text->getContentSize().height, friendLine->getContentSize().height);
}

TEST_F(KChatMessageListTest, APictureOfSystemVipAndItemShowLines) {
    m_pList->setPosition(180, 120);
    root()->addChild(m_pList, 5);
    m_pList->addMessage(chat(-1, -1, std::string(u8"系统"), std::string(u8"<cffd200>服务器将于今晚维护</c>，请提前下线")), -1);
    m_pList->addMessage(chat(45, -1, "Ann", std::string(u8"今晚一起打副本吗？#1"), 3), -1);
    m_pList->addMessage(chat(46, -1, "Bob",
                             std::string(u8"{\"itemName\":\"烈焰之剑\", \"color3BStr\":\"{255,120,0}\"}"), -1, 9),
                        -1);
    m_pList->alignItemWithPadding(8, 4);
    m_pList->scrollToEnd(0);
    frames(2);
    snapshot("chat_message_list");
    KChatItemShowMenu* link = findLink(m_pList->getItems()->back());
    ASSERT_NE(nullptr, link);
    // Some pixel of the item's name is drawn in its colour.
    const engine::Rect box = link->boundingBox();
    // boundingBox is in the coordinates of the link's parent, so the parent, not the link, must
    // convert its origin to screen coordinates.
    const engine::Point origin = link->getParent()->convertToWorldSpace(box.origin);
    int coloured = 0;
    for (int y = int(origin.y); y < int(origin.y + box.size.height); ++y) {
        for (int x = int(origin.x); x < int(origin.x + box.size.width); ++x) {
            const engine::Color4 p = director()->frame().readPixel(x, y);
            // The item's colour is (255, 120, 0). The ranges leave some room around it, yet white
            // text fails on green and blue, and an edge pixel half blended with black, about (127,
            // 60, 0), fails on red.
            if (p.r > 200 && p.g > 90 && p.g < 150 && p.b < 40) ++coloured;
        }
    }
    EXPECT_GT(coloured, 20);
}

}  // namespace
}  // namespace chattest
