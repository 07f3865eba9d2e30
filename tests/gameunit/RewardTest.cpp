// Reward records: text lines, rich-text elements and the written form.
#include <string>
#include <vector>

#include "gameunit/GameItem.h"
#include "gameunit/RecordFixture.h"
#include "gameunit/Reward.h"
#include "qor/base/qorUtil.h"
#include "support/records/GameRecords.h"
#include "ui/klib/KChatJsonNode.h"

namespace recordtest {
namespace {

using records::i32;
using records::RecordStream;
using records::Rows;
using records::text;
using TOVRA::Reward;

class RewardTest : public RecordFixture {
  protected:
    // Fails if the reader leaves bytes behind, so each kind's body must be consumed exactly.
    static Reward* loaded(const Rows& rows) {
        RecordStream in(rows);
        Reward* reward = Reward::create();
        EXPECT_TRUE(reward->load(in.get()));
        EXPECT_EQ(in.left(), 0);
        return reward;
    }
    // Disposes the value once its text is taken, which lets a builder's result be passed straight
    // in. The caller must not use that value afterwards.
    static std::string json(KSpineJson value) {
        std::string out;
        value.toString(out);
        value.dispose();
        return out;
    }
};

struct RewardCase {
    const char* name;
    int kind;
    Rows body;
    std::string line;      // toDes(":")
    std::string elements;  // toDesJson() without the trailing separator
};

std::string sprite(const char* path) {
    return std::string("{\"type\":\"sprite\",\"string\":\"") + path + "\",\"offsetX\":0,\"offsetY\":0}";
}

// Puts the text in unescaped, so a caller has to pass it already in JSON form, as the guild text
// below does with its line breaks.
std::string label(const std::string& text) {
    return "{\"type\":\"label\",\"string\":\"" + text + "\"}";
}

std::vector<RewardCase> rewardCases() {
    // The amounts don't appear in record order: the rows are 10, 20, 30, 40, but the text starts
    // with the third and fourth, the money, and then gives the two experience values. The element
    // also uses its own ": " instead of the separator handed to toDes().
    const std::string guild = u8"公会金钱: 30\\n个人金钱: 40\\n公会经验值: 10\\n个人声望经验值: 20";
    return {
        {"1 experience",
         1,
         {i32(1200)},
         u8"经验:1200",
         sprite("ui/n_gongyong/exp_icon.png") + "," + label("1200")},
        {"2 gold", 2, {i32(500)}, u8"金币:500", sprite("ui/n_gongyong/gold_icon.png") + "," + label("500")},
        {"3 training",
         3,
         {i32(70)},
         u8"历练:70",
         sprite("ui/n_gongyong/lilian_icon.png") + "," + label("70")},
        {"4 faith", 4, {i32(9)}, u8"信仰:9", sprite("ui/n_gongyong/faith_icon.png") + "," + label("9")},
        {"5 item", 5, {i32(55), i32(56), text("Ring"), i32(2)}, u8"奖励物品:Ring", label(u8"奖励物品: Ring")},
        {"6 mercenary", 6, {i32(1), i32(2), text("Aly")}, u8"奖励佣兵:Aly", label(u8"奖励佣兵: Aly")},
        {"7 amount", 7, {i32(8)}, "", ""},
        {"8 guild",
         8,
         {i32(10), i32(20), i32(30), i32(40)},
         u8"公会金钱:30\n个人金钱:40\n公会经验值:10\n个人声望经验值:20",
         label(guild)},
        {"unknown", 12, {}, "", ""},
    };
}

TEST_F(RewardTest, TextLinesAndElementsOfEveryKind) {
    for (const RewardCase& c : rewardCases()) {
        SCOPED_TRACE(c.name);
        Reward* reward = loaded(records::rewardRecord(c.kind, c.body));
        EXPECT_EQ(reward->toDes(":"), c.line);
        // A label holding one full-width space, which toDesJson() puts last even for kinds that
        // give no element of their own.
        const std::string separator = label(u8"　");
        // With no elements the separator stands alone and needs no comma before it, as for kind 7
        // and the unknown kind.
        EXPECT_EQ(json(reward->toDesJson()),
                  "[" + (c.elements.empty() ? separator : c.elements + "," + separator) + "]");
    }
}

TEST_F(RewardTest, FieldsItemAndSeparatorConversion) {
    Reward* item = loaded(records::rewardRecord(5, {i32(55), i32(56), text("Ring"), i32(2)}));
    ASSERT_NE(item->getItem(), nullptr);
    EXPECT_EQ(item->getItem()->m_nMakeId, 55);
    EXPECT_EQ(item->getItem()->m_nIconId, 56);
    EXPECT_EQ(item->m_nAmount, 2);
    // Keeps the reward alive through the drain; what is then left on the item is the reward's own
    // reference.
    item->retain();
    engine::PoolManager::drainMainPool();
    EXPECT_EQ(item->getItem()->retainCount(), 1u);  // no icon download holds it
    item->release();
    Reward* guild = loaded(records::rewardRecord(8, {i32(10), i32(20), i32(30), i32(40)}));
    // For kind 8 the first int goes to m_nAmount, the field that holds the item count in kind 5.
    EXPECT_EQ(guild->m_nAmount, 10);
    EXPECT_EQ(guild->m_nRepExp, 20);
    EXPECT_EQ(guild->m_nGuildMoney, 30);
    EXPECT_EQ(guild->m_nPersonalMoney, 40);
    // The separator is GBK: a full-width colon arrives converted.
    Reward* gold = loaded(records::rewardRecord(2, {i32(500)}));
    // The converted string is a temporary, but it lives until the call has returned, so the
    // pointer passed in stays valid for as long as toDes() runs.
    EXPECT_EQ(gold->toDes(qorUtil::uta_rtStr(u8"：").c_str()), u8"金币：500");
    // A kind-5 reward that was never loaded has no item: no text, no element.
    Reward* empty = Reward::create();
    empty->m_cKind = 5;
    EXPECT_EQ(empty->toDes(":"), "");
    EXPECT_EQ(json(empty->toDesJson()), "[" + label(u8"　") + "]");
}

TEST_F(RewardTest, ElementBuilders) {
    const engine::Point offset(3, -2);
    EXPECT_EQ(json(KChatJsonNode::createSpriteJson("a.png", &offset)),
              "{\"type\":\"sprite\",\"string\":\"a.png\",\"offsetX\":3,\"offsetY\":-2}");
    // Without a path there is no element at all, not a sprite with an empty name.
    EXPECT_TRUE(KChatJsonNode::createSpriteJson(nullptr, nullptr).empty());
    // The second argument limits the length in bytes: 3 cuts "abcdef" to "abc", 0 still gives a
    // label but with no text, and 10 is more than "abc" has, so the text stays whole.
    EXPECT_EQ(json(KChatJsonNode::createLabelJson("abcdef", 3)), label("abc"));
    EXPECT_EQ(json(KChatJsonNode::createLabelJson("abc", 0)), label(""));
    EXPECT_EQ(json(KChatJsonNode::createLabelJson("abc", 10)), label("abc"));
    EXPECT_TRUE(KChatJsonNode::createLabelJson(nullptr, -1).empty());
    EXPECT_EQ(json(KChatJsonNode::createLineBreakJson()), "{\"type\":\"lineBreak\"}");
}

TEST_F(RewardTest, WrittenFormOfEveryKindReadsBackEqual) {
    for (const RewardCase& c : rewardCases()) {
        SCOPED_TRACE(c.name);
        const Rows rows = records::rewardRecord(c.kind, c.body);
        Reward* reward = loaded(rows);
        // Compared byte for byte with no kind left out. Kind 7 shows nothing in its text or
        // elements, yet its amount of 8 must be written back, and the unknown kind must write its
        // bare header.
        EXPECT_EQ(reward->toByte(), records::write(rows));
    }
}

}  // namespace
}  // namespace recordtest
