// The inheritance preview panel on its own layout files against the loopback
// game server: its two requests, the build on the preview of its pair, the
// star rows, the rate line, the skill slots it has levels for, a layout it
// cannot use, a preview that never comes, and two panels in turn.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MERCENARY.h"
#include "engine/label/BitmapFontLabel.h"
#include "engine/menu/MenuItem.h"
#include "engine/platform/Files.h"
#include "engine/platform/TempFolder.h"
#include "qor/base/qorErrProtocol.h"
#include "ui/base/qorUiVirtualMenu.h"
#include "ui/klib/CIcon.h"
#include "ui/klib/KCocoUi.h"
#include "ui/yongbing/KMercenarySkillInheritPreviewPanel.h"
#include "ui/yongbing/MercenaryScreenFixture.h"

namespace yongbingtest {
namespace {

using Panel = KMercenarySkillInheritPreviewPanel;

// Copies a vector into the array type the messages take. The size is fixed before the loop, so an
// empty vector gives an array of length 0.
DynArray<int> ints(const std::vector<int>& values) {
    DynArray<int> out(static_cast<int>(values.size()));
    for (size_t i = 0; i < values.size(); ++i) out[static_cast<int>(i)] = values[i];
    return out;
}

class KMercenarySkillInheritPreviewPanelTest : public MercenaryScreenFixture {
  protected:
    // The base sets up first, since the script cleared here belongs to its server. With the script
    // empty a request gets no scripted answer, so a panel changes only when a test delivers
    // something.
    void SetUp() override {
        MercenaryScreenFixture::SetUp();
        // The panel's replies are handed over by the tests.
        m_tServer.clearScript();
        threeMercenaries();
    }
    void TearDown() override {
        // Takes down whatever panels a test left on the root, also after a failed ASSERT ended it
        // early. The spinners belong to a shared manager and would outlive the test, so they are
        // closed here as well, both before the base is torn down.
        for (Panel* panel : childrenOf<Panel>(root())) panel->removeFromParentAndCleanup(true);
        NotifyManager::shareNotifyManager()->closeAllCircleLoading();
        MercenaryScreenFixture::TearDown();
    }
    // The pair and the pill flag are set before the panel joins the root, so whatever it sends
    // from then on already carries them. Returns null when the panel cannot be created, which
    // callers check with an ASSERT.
    Panel* added(int src, int dst, bool pill) {
        Panel* panel = Panel::create();
        if (panel == nullptr) return nullptr;
        panel->setSrcMercenaryId(src);
        panel->setDstMercenaryId(dst);
        panel->setIsUsePill(pill);
        root()->addChild(panel, 50);
        return panel;
    }
    // The rate travels as a signed char, so a test must stay at 127 or below. Item 9205 and the
    // count of 1 only fill the message; no test here checks them.
    static void pill(int merId, int rate) {
        MERCENARY_SendMercenaryInheritDetail detail;
        detail.setMerId(merId);
        detail.setDefaultRate(static_cast<signed char>(rate));
        detail.setItemId(9205);
        detail.setNeedCount(1);
        deliver(detail);
    }
    // Stands in for the server's answer about one pair. By default the source has one skill level
    // and the destination three, fewer than the slots of a row, so filled and empty slots can be
    // seen side by side.
    static void preview(int src, int dst, std::vector<int> levels = {4}, std::vector<int> target = {1, 2, 3}) {
        MERCENARY_SendMercenaryInheritPreview p;
        p.setMerId(src);
        p.setTargetMerId(dst);
        p.setVeinsLevel(8);
        p.setTargetVeinsLevel(5);
        p.setSkillLevels(ints(levels));
        p.setTargetSkillLevels(ints(target));
        deliver(p);
    }
    // The frames of the strip the stars of a row show, left to right.
    static std::vector<int> starFrames(engine::Node* row) {
        std::vector<int> frames;
        // The strip is 144 wide, so dividing the left edge of a star's texture rectangle by the
        // width of one frame gives its frame index: an edge at 0 is frame 0, an edge at twice the
        // frame width is frame 2.
        const float fw = 144.0f / Panel::kStripFrames;
        for (engine::Sprite* star : childrenOf<engine::Sprite>(row)) {
            // The row's caption is a label among the same children; it is passed over so that its
            // rectangle is not read as a star.
            if (dynamic_cast<engine::BitmapFontLabel*>(star) != nullptr) continue;
            frames.push_back(static_cast<int>(star->getTextureRect().origin.x / fw));
        }
        return frames;
    }
    static engine::Node* skillRow(engine::Node* block) {
        for (engine::Node* child : block->getChildren()) {
            // A slot icon's tag holds its kind in the top byte and its slot number below. Finding
            // slot 0 of either kind somewhere under a child marks that child as the row, so one
            // helper serves both the source and the destination block.
            if (KCocoUi::findNodeByTag(child, (Panel::kSrcSkillKind << 24) | 0, true) != nullptr ||
                KCocoUi::findNodeByTag(child, (Panel::kDstSkillKind << 24) | 0, true) != nullptr) {
                return child;
            }
        }
        return nullptr;
    }
    static std::vector<std::string> slotLevels(engine::Node* row, int kind) {
        std::vector<std::string> shown;
        for (int slot = 0; slot < Panel::kSkillSlots; ++slot) {
            engine::Node* icon = row->getChildByTag((kind << 24) | slot);
            // Keeps two cases apart: "?" means the slot has no icon at all, an empty string means
            // the icon is there without a number. The lookup sees direct children only, so the row
            // must be the icons' own parent.
            std::string text = icon == nullptr ? "?" : "";
            if (icon != nullptr)
                for (auto* label : childrenOf<engine::BitmapFontLabel>(icon)) text = label->getString();
            shown.push_back(text);
        }
        return shown;
    }
};

TEST_F(KMercenarySkillInheritPreviewPanelTest, StarRowsShowTheTierOfTheLevel) {
    // The expected frames fit a division by 6. Level 8 is 1 * 6 + 2: two stars of frame 1, then
    // three of frame 0. Level 12 is 2 * 6 + 0: no star of frame 2, so all five stay at frame 0.
    // Level 40 is 6 * 6 + 4: four stars, shown with frame 5 although the quotient is 6, and one of
    // frame 0. Level 0 draws no star.
    struct Case {
        int level;
        std::vector<int> frames;
    } cases[] = {{0, {}}, {5, {0, 0, 0, 0, 0}}, {8, {1, 1, 0, 0, 0}}, {12, {0, 0, 0, 0, 0}}, {40, {5, 5, 5, 5, 0}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        engine::Node* row = engine::Node::create();
        Panel::initBloodStarUi(row, c.level);
        auto captions = childrenOf<engine::BitmapFontLabel>(row);
        ASSERT_EQ(captions.size(), 1u);
        EXPECT_EQ(std::string(captions[0]->getString()), u8"潜能星级： ");
        EXPECT_EQ(starFrames(row), c.frames);
    }
}

TEST_F(KMercenarySkillInheritPreviewPanelTest, ItAsksForItsPairAndBuildsOnItsPreviewOnly) {
    Panel* panel = added(77, 78, false);
    ASSERT_NE(panel, nullptr);
    std::optional<peer::GameTestMessage> info = sent(60, 45);
    ASSERT_TRUE(info.has_value());
    EXPECT_EQ(info->as<MERCENARY_GetMercenaryInheritDetail>()->getMerId(), 77);
    std::optional<peer::GameTestMessage> asked = sent(60, 47);
    ASSERT_TRUE(asked.has_value());
    EXPECT_EQ(asked->as<MERCENARY_GetMercenaryInheritPreview>()->getTargetMerId(), 78);
    EXPECT_FALSE(panel->isBuilt());

    // The detail for mercenary 79 comes first, so a panel that kept the first answer without
    // comparing ids would hold 90 instead of 40.
    pill(79, 90);
    pill(77, 40);
    EXPECT_EQ(panel->getPillInfo().defaultRate, 40);
    // Source 77 is right and destination 79 is not: both ids have to match before anything is
    // built.
    preview(77, 79);
    EXPECT_FALSE(panel->isBuilt()) << "a preview for another destination";
    EXPECT_TRUE(panel->getChildren().empty());
    preview(77, 78);
    ASSERT_TRUE(panel->isBuilt());
    EXPECT_TRUE(showsText(panel, u8"传承效果: 40%"));
    EXPECT_TRUE(showsText(panel->getSrcNode(), u8"【传承者】 山鹰"));
    EXPECT_TRUE(showsText(panel->getDstNode(), u8"海燕"));
    // The two blocks lie mirrored about the panel's origin, at x and -x.
    EXPECT_FLOAT_EQ(panel->getDstNode()->getPositionX(), -panel->getSrcNode()->getPositionX());
    EXPECT_NE(KCocoUi::findNodeByTag(panel->getSrcNode(), Panel::kSrcHeadTag, true), nullptr);
    EXPECT_NE(KCocoUi::findNodeByTag(panel->getDstNode(), Panel::kDstHeadTag, true), nullptr);
    // One slot of the source, six of the destination with three levels: the
    // rest show the empty icon without a number.
    engine::Node* srcRow = skillRow(panel->getSrcNode());
    engine::Node* dstRow = skillRow(panel->getDstNode());
    ASSERT_NE(srcRow, nullptr);
    ASSERT_NE(dstRow, nullptr);
    EXPECT_EQ(slotLevels(srcRow, Panel::kSrcSkillKind), (std::vector<std::string>{"4", "", "", "", "", ""}));
    EXPECT_EQ(slotLevels(dstRow, Panel::kDstSkillKind), (std::vector<std::string>{"1", "2", "3", "", "", ""}));
    EXPECT_EQ(panel->getVirtualMenu()->getItemArray()->count(), 1u);
}

TEST_F(KMercenarySkillInheritPreviewPanelTest, WithThePillTheRateIsFull) {
    Panel* panel = added(77, 78, true);
    ASSERT_NE(panel, nullptr);
    // The detail still says 40, so the 100% can only come from the pill flag.
    pill(77, 40);
    preview(77, 78);
    EXPECT_TRUE(showsText(panel, u8"传承效果: 100%"));
}

TEST_F(KMercenarySkillInheritPreviewPanelTest, ALayoutItCannotUseOrAPreviewThatNeverComesRemovesIt) {
    {
        enginetest::TempFolder folder;
        folder.write(Panel::kLayoutFile, "{\"x\": 1}");
        engine::Files& files = engine::Files::getInstance();
        // The folder with the unusable layout goes in front of the old paths, so its file is found
        // before the real one while all others still resolve. The old list is a copy, needed to
        // put the paths back after they are cleared.
        const std::vector<std::string> old = files.getSearchPaths();
        files.removeAllSearchPaths();
        files.addSearchPath(folder.path());
        for (const std::string& path : old) files.addSearchPath(path);
        Panel* panel = added(77, 78, false);
        ASSERT_NE(panel, nullptr);
        // The panel takes itself off its parent while the preview is delivered. The extra
        // reference keeps it alive for the getParent check.
        panel->retain();
        preview(77, 78);
        EXPECT_EQ(panel->getParent(), nullptr);
        panel->release();
        files.removeAllSearchPaths();
        for (const std::string& path : old) files.addSearchPath(path);
    }
    // Only a failed 60/47 removes the panel, and only while it is not built. Without the detail of
    // 60/45 it can still build, and once built it no longer needs the preview.
    struct Case {
        const char* name;
        int sub;
        int failedSub;
        bool built;
        bool removed;
    } cases[] = {
        {"the preview timed out", qorErrProtocol::kSubOverTime, 47, false, true},
        {"the preview could not be sent", qorErrProtocol::kSubError, 47, false, true},
        {"the pill request timed out", qorErrProtocol::kSubOverTime, 45, false, false},
        {"after the build", qorErrProtocol::kSubOverTime, 47, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Panel* panel = added(77, 78, false);
        ASSERT_NE(panel, nullptr);
        panel->retain();
        if (c.built) preview(77, 78);
        qorErrProtocol error;
        error.setMainType(qorErrProtocol::kMainType);
        error.setSubType(static_cast<signed char>(c.sub));
        // The error's own types say what went wrong; these two name the request that failed.
        error.setErrMainType(60);
        error.setErrSubType(static_cast<signed char>(c.failedSub));
        deliver(error);
        EXPECT_EQ(panel->getParent() == nullptr, c.removed);
        panel->removeFromParentAndCleanup(true);
        panel->release();
    }
}

TEST_F(KMercenarySkillInheritPreviewPanelTest, TwoPanelsInTurnEachCloseWithTheirOwnButton) {
    struct Heard : engine::Object {
        void onClosed(engine::Object* /*sender*/) { ++closes; }
        int closes = 0;
    } heard;
    Panel* first = added(77, 78, false);
    ASSERT_NE(first, nullptr);
    preview(77, 78);
    first->removeFromParentAndCleanup(true);
    frames(1);
    // The pair is swapped, so the second panel needs a preview of its own, and its button must
    // reach its own target after the first panel has gone.
    Panel* second = added(78, 77, false);
    ASSERT_NE(second, nullptr);
    second->setTarget(&heard, &Heard::onClosed);
    preview(78, 77);
    ASSERT_TRUE(second->isBuilt());
    // The replies were handed over directly: the spinner of the requests goes.
    NotifyManager::shareNotifyManager()->closeAllCircleLoading();
    auto* ok = static_cast<engine::MenuItem*>(second->getVirtualMenu()->getItemArray()->objectAtIndex(0));
    tapNode(ok);
    EXPECT_TRUE(childrenOf<Panel>(root()).empty());
    EXPECT_EQ(heard.closes, 1);
}

TEST_F(KMercenarySkillInheritPreviewPanelTest, PictureOfThePanel) {
    Panel* panel = added(77, 78, false);
    ASSERT_NE(panel, nullptr);
    pill(77, 60);
    preview(77, 78);
    frames(2);
    shoot("mercenary-preview");
    EXPECT_TRUE(panel->isBuilt());
}

}  // namespace
}  // namespace yongbingtest
