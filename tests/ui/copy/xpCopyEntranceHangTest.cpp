// The sweep dialog of the instance entrance: opened from the select dialog of
// a cleared copy, its rows and their stamina, the sweep request, and the
// results of 108/11 shown round by round (0, 0.6 and 1.2 s, scrolled into
// view), replaced by the next result, and left alone without a sweep dialog.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PLAYER.h"
#include "engine/label/BitmapFontLabel.h"
#include "engine/label/TtfLabel.h"
#include "engine/menu/MenuItemSprite.h"
#include "engine/scene/TintNode.h"
#include "support/scene/NodeTexts.h"
#include "ui/base/qorHyperTextLayer.h"
#include "ui/copy/CopyEntranceFixture.h"
#include "ui/copy/xpCopyEntranceHang.h"
#include "ui/copy/xpCopyEntranceSelect.h"
#include "ui/klib/CIcon.h"
#include "ui/klib/CIconButton.h"
#include "ui/klib/KTOVRA.h"
#include "ui/klib/KUiMenuItems.h"
#include "ui/klib/KUiScrollLayer.h"

namespace copytest {
namespace {

using records::ChapterRecord;
using records::CopyRecord;

class CopyEntranceHangTest : public CopyEntranceFixture {
  protected:
    // A cleared copy (normal or elite) on the screen, its select dialog's sweep button pressed.
    xpCopyEntranceHang* openSweep(bool elite) {
        ChapterRecord chapter;
        chapter.chapterId = elite ? 200 : 4;
        chapter.type = elite ? 1 : 0;
        CopyRecord copy = elite ? eliteCopy(3) : copyAt(3, 0, 0);
        copy.pass = true;
        copy.level = 27;
        copy.name = u8"熔岩洞窟";
        chapter.copies = {copy};
        xpCopyEntrance* screen = openWith(chapter);
        if (screen == nullptr || !untilBuilt(screen)) return nullptr;
        m_pScreen = screen;
        tapNode(nodeOf(screen, 3)->getCopyButton());
        xpCopyEntranceSelect* select = nullptr;
        for (engine::Node* child : screen->getChildren()) {
            if (auto* found = dynamic_cast<xpCopyEntranceSelect*>(child)) select = found;
        }
        if (select == nullptr) return nullptr;
        select->getHangButton()->activate();
        frames(1);
        return dynamic_cast<xpCopyEntranceHang*>(screen->getChildByTag(xpCopyEntrance::kHangTag));
    }
    static std::vector<engine::Node*> blocksOf(xpCopyEntranceHang* hang) {
        return hang->getContentScrollLayer()->getMapNode()->getChildren();
    }
    static std::vector<std::string> texts(engine::Node* node) { return scenesupport::visibleTexts(node); }
    static bool shows(engine::Node* node, const std::string& text) {
        for (const std::string& t : texts(node)) {
            if (t == text) return true;
        }
        return false;
    }
    static std::vector<KTOVRA::CIconButton*> iconsOf(engine::Node* block) {
        std::vector<KTOVRA::CIconButton*> icons;
        for (engine::Node* child : block->getChildren()) {
            if (auto* icon = dynamic_cast<KTOVRA::CIconButton*>(child)) icons.push_back(icon);
        }
        return icons;
    }
    // Three rounds: reward lines with four loot entries, one with a single one, and one that is no JSON.
    static void threeRounds(INSTANCE_ResponseWipeOut& result) {
        const std::string loot = u8"\"战利品\":";
        result.setDescription(DynArray<std::string>(3));
        DynArray<std::string> rounds(3);
        rounds[0] = u8"{\"经验\":1200,\"金币\":300," + loot + "[9001,1," + std::to_string(kDropIcon) + "]," + loot +
                    "[9002,2," + std::to_string(kDropIcon) + "]," + loot + "[9003,1," + std::to_string(kDropIcon) +
                    "]," + loot + "[9004,3," + std::to_string(kDropIcon) + "]}";
        rounds[1] = u8"{\"经验\":1100," + loot + "[9005,1," + std::to_string(kDropIcon) + "]}";
        rounds[2] = "{\"broken";
        result.setDescription(rounds);
    }

    xpCopyEntrance* m_pScreen = nullptr;
};

TEST_F(CopyEntranceHangTest, RowsByCopyKindAndTheSweepRequest) {
    const struct Case {
        bool elite;
        std::vector<std::string> rows;
    } cases[] = {
        {false, {u8"扫荡1轮需要 5点  体力值", u8"扫荡2轮需要 10点  体力值", u8"扫荡3轮需要 15点  体力值"}},
        {true, {u8"扫荡1轮需要 10点  体力值", u8"扫荡2轮需要 20点  体力值", u8"扫荡3轮需要 30点  体力值"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.elite);
        xpCopyEntranceHang* hang = openSweep(c.elite);
        ASSERT_NE(hang, nullptr);
        EXPECT_EQ(hang->getStaminaPerRound(), c.elite ? 10 : 5);
        // The select dialog made way for it.
        for (engine::Node* child : m_pScreen->getChildren()) {
            EXPECT_EQ(dynamic_cast<xpCopyEntranceSelect*>(child), nullptr);
        }
        // Each row's rich text, its pieces joined (the number and its 点 in green).
        std::vector<std::string> rows;
        std::vector<engine::Node*> stack = {hang};
        while (!stack.empty()) {
            engine::Node* node = stack.front();
            stack.erase(stack.begin());
            if (dynamic_cast<qorHyperTextLayer*>(node) != nullptr) {
                std::string joined;
                for (const std::string& t : texts(node)) joined += t;
                rows.push_back(joined);
                continue;
            }
            for (engine::Node* child : node->getChildren()) stack.push_back(child);
        }
        EXPECT_EQ(rows, c.rows);
        EXPECT_TRUE(shows(hang, u8"副本等级:27"));
        EXPECT_TRUE(shows(hang, u8"熔岩洞窟"));
        TOVRA::Role::shareRole()->m_nFatigue = 42;
        TOVRA::Role::shareRole()->m_nMaxFatigue = 120;
        frames(1);
        EXPECT_EQ(std::string(hang->getStaminaLabel()->getString()), u8"当前体力:42/120");
        // Round button 3: the copy key and three rounds, waiting for the answer.
        engine::MenuItemSprite* three = nullptr;
        stack = {hang};
        while (!stack.empty()) {
            engine::Node* node = stack.back();
            stack.pop_back();
            if (auto* item = dynamic_cast<engine::MenuItemSprite*>(node)) {
                if (item->getTag() == 3) three = item;
            }
            for (engine::Node* child : node->getChildren()) stack.push_back(child);
        }
        ASSERT_NE(three, nullptr);
        three->activate();
        const std::optional<peer::GameTestMessage> asked = sent(108, 10);
        ASSERT_TRUE(asked.has_value());
        EXPECT_EQ(asked->as<INSTANCE_RequestWipeOut>()->getCopyId(),
                  xpCopyEntrance::mixChapterCopyId(c.elite ? 200 : 4, 3));
        EXPECT_EQ(asked->as<INSTANCE_RequestWipeOut>()->getTimes(), 3);
        EXPECT_GT(waiting(), 0u);
        manager()->popLayerAtOnce(xpCopyEntrance::kName, false);
        NotifyManager::shareNotifyManager()->closeAllCircleLoading();
        frames(1);
    }
}

TEST_F(CopyEntranceHangTest, ResultsShowRoundByRoundAndTheNextResultReplacesThem) {
    renderFrames();
    xpCopyEntranceHang* hang = openSweep(false);
    ASSERT_NE(hang, nullptr);
    INSTANCE_ResponseWipeOut result;
    threeRounds(result);
    deliver(result);
    std::vector<engine::Node*> blocks = blocksOf(hang);
    ASSERT_EQ(blocks.size(), 3u);
    for (engine::Node* block : blocks) EXPECT_FALSE(block->isVisible());
    // Round 1 shows at once, round 2 after 0.6 s, round 3 after 1.2 s, each scrolled to.
    const struct Step {
        int frames;
        std::vector<bool> shown;
    } steps[] = {{1, {true, false, false}}, {34, {true, false, false}}, {2, {true, true, false}},
                 {34, {true, true, false}}, {2, {true, true, true}}};
    for (const Step& step : steps) {
        frames(step.frames);
        for (size_t i = 0; i < 3; ++i) EXPECT_EQ(blocks[i]->isVisible(), step.shown[i]) << "block " << i;
    }
    // Then all show. Block 0: title, two reward lines, the loot caption and four icons, three to a row.
    EXPECT_TRUE(shows(blocks[0], u8"【第1轮】"));
    EXPECT_TRUE(shows(blocks[0], u8"战利品:"));
    EXPECT_FALSE(shows(blocks[0], "-------------------------------------"));
    EXPECT_TRUE(shows(blocks[1], "-------------------------------------"));
    // The reward lines in their order (the currency words may be drawn as icons).
    std::string lines;
    for (const std::string& t : texts(blocks[0])) lines += t;
    ASSERT_NE(lines.find("+1200"), std::string::npos) << lines;
    EXPECT_LT(lines.find("+1200"), lines.find("+300"));
    std::vector<KTOVRA::CIconButton*> icons = iconsOf(blocks[0]);
    ASSERT_EQ(icons.size(), 4u);
    EXPECT_EQ(icons[0]->getTag(), 9001);
    EXPECT_EQ(icons[3]->getTag(), 9004);
    const engine::Size slot = KTOVRA::getImageSize(KTOVRA::CIcon::getDefaultBg());
    EXPECT_EQ(icons[0]->getPosition().y, icons[2]->getPosition().y);
    EXPECT_EQ(icons[3]->getPosition().x, 0);
    EXPECT_EQ(icons[0]->getPosition().y - icons[3]->getPosition().y, slot.height + 6);
    EXPECT_NEAR(icons[2]->getPosition().x + icons[2]->getContentSize().width, 306, 1);
    // Counts above 1 only, at the lower right.
    auto count = [](KTOVRA::CIconButton* icon) -> std::string {
        for (engine::Node* child : icon->getChildren()) {
            if (auto* label = dynamic_cast<engine::BitmapFontLabel*>(child)) return label->getString();
        }
        return "";
    };
    EXPECT_EQ(count(icons[0]), "");
    EXPECT_EQ(count(icons[1]), "2");
    EXPECT_EQ(count(icons[3]), "3");
    // The malformed round keeps its separator and title only.
    EXPECT_EQ(texts(blocks[2]), (std::vector<std::string>{"-------------------------------------", u8"【第3轮】"}));
    // Blocks stand one under the other, each content from 0 up to its height.
    EXPECT_FLOAT_EQ(blocks[0]->getPosition().y - blocks[0]->getContentSize().height, blocks[1]->getPosition().y);

    frames(70);
    // The list has scrolled so that the last block is in view.
    KUiScrollLayer* list = hang->getContentScrollLayer();
    const engine::Rect view(list->convertToWorldSpace(engine::Point(0, 0)), list->getContentSize());
    const engine::Point lastTop = blocks[2]->convertToWorldSpace(engine::Point(0, blocks[2]->getContentSize().height));
    EXPECT_TRUE(view.containsPoint(engine::Point(lastTop.x + 1, lastTop.y - 1)));
    snapshot("copy_entrance_sweep");

    // A loot icon asks for its tip.
    icons = iconsOf(blocksOf(hang)[0]);
    hang->onClickIcon(icons[1]);
    const std::optional<peer::GameTestMessage> tip = sent(21, 53);
    ASSERT_TRUE(tip.has_value());
    EXPECT_EQ(tip->as<PLAYER_GetItemDesc>()->getItemId(), 9002);

    // A second result replaces the first; its first block shows at once.
    INSTANCE_ResponseWipeOut again;
    DynArray<std::string> one(1);
    one[0] = u8"{\"经验\":900}";
    again.setDescription(one);
    deliver(again);
    blocks = blocksOf(hang);
    ASSERT_EQ(blocks.size(), 1u);
    frames(1);
    EXPECT_TRUE(blocks[0]->isVisible());
    EXPECT_TRUE(iconsOf(blocks[0]).empty());
    EXPECT_EQ(hang->getMenuItems()->getItemCount(), 0);
}

TEST_F(CopyEntranceHangTest, AHostileResultShowsThreeRoundsAndCutsLongNamesBetweenCharacters) {
    xpCopyEntranceHang* hang = openSweep(false);
    ASSERT_NE(hang, nullptr);
    std::string longName;
    for (int i = 0; i < 200; ++i) longName += u8"经";  // 600 bytes
    INSTANCE_ResponseWipeOut result;
    DynArray<std::string> rounds(500);
    for (int i = 0; i < rounds.length(); ++i) rounds[i] = "{\"" + longName + "\":7}";
    result.setDescription(rounds);
    deliver(result);
    const std::vector<engine::Node*> blocks = blocksOf(hang);
    ASSERT_EQ(blocks.size(), static_cast<size_t>(xpCopyEntranceHang::kRounds));
    frames(80);
    // 166 whole characters (498 bytes) of the name, then its amount.
    EXPECT_TRUE(shows(blocks[0], longName.substr(0, 498) + " +7"))
        << ::testing::PrintToString(texts(blocks[0]));
}

// A round makes no more entries than the results list shows: its first reward lines and loot
// rows, up to the list's height, however many the server sends.
TEST_F(CopyEntranceHangTest, ARoundMakesNoMoreEntriesThanTheListShows) {
    xpCopyEntranceHang* hang = openSweep(false);
    ASSERT_NE(hang, nullptr);
    struct Case {
        const char* what;
        int lines;
        int loot;
    };
    for (const Case& c : {Case{"reward lines", 2000, 0}, Case{"loot", 2, 3000}, Case{"both", 2000, 3000}}) {
        SCOPED_TRACE(c.what);
        std::string text = "{";
        for (int i = 0; i < c.lines; ++i) text += "\"r" + std::to_string(i) + "\":1,";
        for (int i = 0; i < c.loot; ++i)
            text += u8"\"战利品\":[" + std::to_string(9000 + i) + ",1," + std::to_string(kDropIcon) + "],";
        text.back() = '}';
        INSTANCE_ResponseWipeOut result;
        DynArray<std::string> rounds(1);
        rounds[0] = text;
        result.setDescription(rounds);
        deliver(result);
        const std::vector<engine::Node*> blocks = blocksOf(hang);
        ASSERT_EQ(blocks.size(), 1u);
        const float list = hang->getContentScrollLayer()->getContentSize().height;
        const engine::Size slot = KTOVRA::getImageSize(KTOVRA::CIcon::getDefaultBg());
        EXPECT_LE(blocks[0]->getContentSize().height, list + slot.height + 6) << "at most one row past the list";
        EXPECT_LE(blocks[0]->getChildrenCount(), 60u);
        EXPECT_EQ(hang->getMenuItems()->getItemCount(), static_cast<int>(iconsOf(blocks[0]).size()));
        frames(10);
        EXPECT_TRUE(shows(blocks[0], "r0 +1")) << "the first entries are the ones shown";
        if (c.loot > 0 && c.lines < 100) {
            EXPECT_GE(iconsOf(blocks[0]).size(), 3u);
        }
    }
}

TEST_F(CopyEntranceHangTest, AResultWithoutASweepDialogIsConsumedAndChangesNothing) {
    ChapterRecord chapter;
    CopyRecord copy = copyAt(1, 0, 0);
    copy.pass = true;
    chapter.copies = {copy};
    xpCopyEntrance* screen = openWith(chapter);
    ASSERT_NE(screen, nullptr);
    ASSERT_TRUE(untilBuilt(screen));
    tapNode(nodeOf(screen, 1)->getCopyButton());
    const unsigned int children = screen->getChildrenCount();
    klibtest::PassedOn* witness = klibtest::PassedOn::attach(108);
    INSTANCE_ResponseWipeOut result;
    threeRounds(result);
    deliver(result);
    EXPECT_EQ(witness->count(108, 11), 0);
    EXPECT_EQ(screen->getChildrenCount(), children);
    EXPECT_EQ(screen->getChildByTag(xpCopyEntrance::kHangTag), nullptr);
    witness->detach();
}

}  // namespace
}  // namespace copytest
