// Fixture for the talent page, its marks and the talent replacement screen:
// the skill fixture's scene, loopback game and resource servers and fresh
// role, the page made once and attached to a host layer of the test at the
// window's centre (as the role screen's tab is) and detached again, the
// detail (75/11) the server answers to the page's 75/10 built from mark
// records, talent icons served from fixture pictures, and helpers that look
// at what the page and the screen show.
#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "OPERATION.h"
#include "STAR.h"
#include "SkillFixture.h"
#include "engine/label/BitmapFontLabel.h"
#include "engine/label/TtfLabel.h"
#include "engine/menu/MenuItemSprite.h"
#include "engine/texture/Texture.h"
#include "engine/texture/Textures.h"
#include "support/records/TalentRecords.h"
#include "ui/base/xpOperLog.h"
#include "ui/base/xpUiVirtualMenu.h"
#include "ui/skill/xpTianFu.h"
#include "ui/skill/xpTianFuChang.h"
#include "ui/skill/xpTianFuDes.h"
#include "ui/skill/xpTianFuGe.h"
#include "ui/skill/xpTianFuSprite.h"

namespace skilltest {

// Icons of the talents the records name: 301 to 307 by mark, 401 to 409 in lists.
inline records::MarkRecord markOf(int index, int level, bool opened = true) {
    records::MarkRecord mark;
    mark.opened = opened;
    mark.level = level;
    mark.markName = u8"魔痕" + std::to_string(index);
    mark.talentId = 7000 + index;
    mark.talentIconId = 301 + index;
    mark.talentName = u8"天赋" + std::to_string(index);
    mark.talentDesc = u8"护甲<cff0000>+" + std::to_string(10 * index) + "</c>";
    return mark;
}

// Seven marks, the first opened ones unlocked, all at level 1.
inline std::vector<records::MarkRecord> boardOf(int opened) {
    std::vector<records::MarkRecord> marks;
    for (int i = 0; i < xpTianFu::kMarkCount; ++i) marks.push_back(markOf(i, 1, i < opened));
    return marks;
}

inline void fillDetail(STAR_SendStarTalentDetail& detail, int current,
                       const std::vector<records::MarkRecord>& marks, int exp = 30, int needExp = 120) {
    detail.setCurMarkIdx(static_cast<signed char>(current));
    detail.setCurMarkName(u8"幽暗魔痕");
    detail.setCurMarkAddDesc(u8"生命+120");
    detail.setCurMarkExp(exp);
    detail.setCurMarkNeedExp(needExp);
    detail.setMarkBytes(records::write(records::markBlock(marks)));
}

inline void fillLevelUp(STAR_LevelUpUpdate& update, bool levelUp, int markIdx, int exp, int needExp,
                        const records::MarkRecord& mark) {
    update.setCurMarkName(u8"天雷魔痕");
    update.setCurMarkAddDesc(u8"暴击+3");
    update.setCurMarkExp(exp);
    update.setCurMarkNeedExp(needExp);
    update.setLevelUp(levelUp ? 1 : 0);
    update.setMarkIdx(static_cast<signed char>(markIdx));
    update.setMarkBytes(levelUp ? records::write(mark.rows()) : DynArray<signed char>(0));
}

inline records::TalentRecord talentOf(int id, const std::string& name, int costCount = 2) {
    records::TalentRecord talent;
    talent.talentId = id;
    talent.iconId = 401 + id % 9;
    talent.name = name;
    talent.costCount = costCount;
    return talent;
}

class TalentFixture : public SkillFixture {
  protected:
    static constexpr int kStarSand = 9100;

    void SetUp() override {
        SkillFixture::SetUp();
        xpOperLog::sharedXpOperLog()->setClose(0);
        m_pHost = engine::Layer::create();
        m_pHost->retain();
        m_pHost->setPosition(engine::Point(480, 320));
        root()->addChild(m_pHost, 5);
        for (int i = 0; i < 7; ++i)
            serveIcon(301 + i, i % 2 == 0 ? "ui/role/icon_red_60x60.png" : "ui/role/icon_blue_60x60.png");
        for (int i = 0; i < 9; ++i) serveIcon(401 + i, "ui/role/icon_green_60x60.png");
    }
    void TearDown() override {
        if (m_pPage != nullptr) {
            m_pPage->removeFromParentAndCleanup(true);
            m_pPage->release();
            m_pPage = nullptr;
        }
        m_pHost->removeFromParentAndCleanup(true);
        m_pHost->release();
        NotifyManager::shareNotifyManager()->clearAllNotifyMsg();
        SkillFixture::TearDown();
    }

    // The 75/10 requests from now on are answered with this detail (the server's other scripted
    // replies are dropped); without one, attaching answers with mark 0 current and marks 0 to 2 unlocked.
    void answerDetail(int current, const std::vector<records::MarkRecord>& marks, int exp = 30,
                      int needExp = 120) {
        m_bDetailAnswered = true;
        m_tServer.clearScript();
        STAR_SendStarTalentDetail detail;
        fillDetail(detail, current, marks, exp, needExp);
        m_tServer.script(75, 10, peer::GameTestReply::of(detail));
    }
    // The page (made on first use) attached to the host, its detail answered and its icons delivered.
    xpTianFu* attach() {
        if (!m_bDetailAnswered) answerDetail(0, boardOf(3));
        if (m_pPage == nullptr) {
            m_pPage = xpTianFu::create();
            EXPECT_NE(m_pPage, nullptr);
            if (m_pPage == nullptr) return nullptr;
            m_pPage->retain();
        }
        m_pHost->addChild(m_pPage);
        EXPECT_TRUE(request(75, 10).has_value()) << "attaching asked for no detail";
        settle();
        frames(1);
        return m_pPage;
    }
    void detach() { m_pPage->removeFromParentAndCleanup(false); }

    // The replacement screen opened by 75/13 with the groups (the page's request answered; the
    // server's other scripted replies are dropped).
    xpTianFuChang* openReplacement(const std::vector<std::vector<records::TalentRecord>>& groups) {
        STAR_SendReplaceTalentList list;
        list.setAllTalentBytes(records::write(records::talentGroups(groups)));
        // This list alone answers: the replies scripted before are dropped.
        m_tServer.clearScript();
        m_tServer.script(75, 12, peer::GameTestReply::of(list));
        m_pPage->onClickReplaceTianFu(nullptr);
        EXPECT_TRUE(request(75, 12).has_value());
        settle();
        frames(1);
        return m_pPage->getReplaceScreen();
    }
    static std::vector<xpTianFuSprite*> entriesOf(xpTianFuChang* screen) {
        std::vector<xpTianFuSprite*> entries;
        for (engine::Node* child : screen->getTalentList()->getChildren()) {
            if (auto* entry = dynamic_cast<xpTianFuSprite*>(child)) entries.push_back(entry);
        }
        return entries;
    }
    static std::vector<bool> buttonsEnabled(xpTianFuChang* screen) {
        std::vector<bool> enabled;
        for (xpTianFuSprite* entry : entriesOf(screen))
            enabled.push_back(entry->getReplaceButton()->isEnabled());
        return enabled;
    }

    // The operation log ids the server got so far, taken.
    std::vector<int> logs() {
        std::vector<int> ids;
        while (std::optional<peer::GameTestMessage> log = sent(20, 120, 300)) {
            ids.push_back(log->as<OPERATION_ClientOperLog>()->getOperId());
        }
        return ids;
    }
    // The texture of a cached icon file, as the engine's cache holds it.
    engine::Texture* iconTexture(int iconId) {
        return engine::Textures::getInstance().addImage(
            cachePath("itemimage/itemImage_" + std::to_string(iconId) + ".png"));
    }
    static engine::Texture* textureOf(engine::Node* node) {
        auto* sprite = dynamic_cast<engine::Sprite*>(node);
        return sprite != nullptr ? sprite->getTexture() : nullptr;
    }
    static std::string textOf(engine::Node* label) {
        if (auto* ttf = dynamic_cast<engine::TtfLabel*>(label)) return ttf->getString();
        if (auto* fnt = dynamic_cast<engine::BitmapFontLabel*>(label)) return fnt->getString();
        return "";
    }

    engine::Layer* m_pHost = nullptr;  // retained
    xpTianFu* m_pPage = nullptr;       // retained
    bool m_bDetailAnswered = false;
};

}  // namespace skilltest
