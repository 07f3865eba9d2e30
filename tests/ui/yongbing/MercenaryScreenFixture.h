// Fixture for the mercenary screen and its tabs: the mercenary fixture's
// scene and loopback game server, the screen's real creator, a role with
// three mercenaries (77 with one skill slot, 78 with six, 79 without slots),
// the tutorial's locks off, and taps and drags on nodes.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "MERCENARY.h"
#include "engine/base/Array.h"
#include "qor/base/FloatingTexts.h"
#include "ui/guide/xpGuideManagement.h"
#include "ui/yongbing/KMercenarySkillData.h"
#include "ui/yongbing/YongBingFixture.h"
#include "ui/yongbing/xpYongBing.h"

namespace yongbingtest {

class MercenaryScreenFixture : public YongBingFixture {
  protected:
    void SetUp() override {
        YongBingFixture::SetUp();
        useRealScreen(xpYongBing::kName);
        guide()->closeGuide(true);
        role()->m_pMercenaries->removeAllObjects();
        // The inheritance tab's pill request waits for its reply, whose spinner takes the touches.
        MERCENARY_SendMercenaryInheritDetail pill;
        pill.setMerId(77);
        pill.setDefaultRate(60);
        pill.setItemId(9205);
        pill.setDesc(u8"\u4f7f\u7528\u6676\u77f3");
        m_tServer.script(60, 45, peer::GameTestReply::of(pill));
    }
    void TearDown() override {
        role()->m_pMercenaries->removeAllObjects();
        noticetest::takeFloatingTexts(root());
        guide()->closeGuide(false);
        YongBingFixture::TearDown();
    }
    static xpGuideManagement* guide() { return xpGuideManagement::sharedXpGuideManagement(); }

    // ---- the role's mercenaries ----
    xpYongBingDes* mercenary(int id, const std::string& name, int slots, int stars = 2, int firstSkillIcon = 61) {
        records::MercenaryRecord record;
        record.id = id;
        record.name = name;
        record.stars = stars;
        record.skills = records::Rows{records::i8(slots)};
        for (int i = 0; i < slots; ++i) {
            records::SkillRecord skill;
            skill.id = id * 10 + i;
            skill.iconId = firstSkillIcon + i;
            skill.curLevel = i + 1;
            skill.slot = i;
            record.skills = record.skills + records::Rows{records::i8(1)} + skill.rows();
        }
        return addMercenary(record);
    }
    void threeMercenaries() {
        mercenary(77, u8"\u5c71\u9e70", 1, 3);
        mercenary(78, u8"\u6d77\u71d5", 6, 1);
        mercenary(79, u8"\u96f7\u72fc", 0, 0);
    }
    void mercenaries(int count) {
        for (int i = 0; i < count; ++i) mercenary(100 + i, "M" + std::to_string(i), 1, i % 6);
    }

    // ---- the screen ----
    xpYongBing* opened() {
        xpYongBing* screen = openScreen<xpYongBing>(xpYongBing::kName);
        EXPECT_NE(screen, nullptr);
        EXPECT_TRUE(repliesIn());
        return screen;
    }
    static engine::Node* shownTab(xpYongBing* screen) {
        const auto& children = screen->getTabHolder()->getChildren();
        return children.size() == 1 ? children[0] : nullptr;
    }

    // ---- touching ----
    static engine::Point middleOf(engine::Node* node) {
        const engine::Size size = node->getContentSize();
        return node->convertToWorldSpace(engine::Point(size.width / 2, size.height / 2));
    }
    void tapNode(engine::Node* node) {
        const engine::Point at = middleOf(node);
        press(at.x, at.y);
        frames(1);
        release(at.x, at.y);
        frames(1);
    }
    // Pressed on the node, moved by dy in steps of 10 points, released.
    void drag(engine::Node* node, float dy) {
        const engine::Point from = middleOf(node);
        press(from.x, from.y);
        frames(1);
        const int steps = static_cast<int>(std::abs(dy) / 10);
        for (int i = 1; i <= steps; ++i) {
            move(from.x, from.y + dy * i / steps);
            frames(1);
        }
        release(from.x, from.y + dy);
        frames(30);
    }
};

}  // namespace yongbingtest
