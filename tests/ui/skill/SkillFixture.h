// Fixture for the skill window and its page: the bag fixture's scene, root
// layer, loopback game server and resource server (which serves the skill
// icons from fixture pictures), the screen "xpSkillLayer" made by its real
// creator, skill lists and bars written from records, the server scripted to
// answer the page's requests, and helpers that find cells and slots and drag
// between design points with the engine clock moving frame by frame.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "SKILL.h"
#include "engine/base/Array.h"
#include "engine/menu/MenuItemSprite.h"
#include "engine/scene/TintNode.h"
#include "gameunit/Role.h"
#include "net/socket/NetSocketConnection.h"
#include "net/socket/WNetSocketConnection.h"
#include "qor/base/CQNotifyMsg.h"
#include "qor/base/ErrShowLayer.h"
#include "qor/base/NotifyManager.h"
#include "support/records/GameRecords.h"
#include "ui/base/qorUiScrollLayer.h"
#include "ui/role/BagFixture.h"
#include "ui/skill/xpJiNengBeiZhanDes.h"
#include "ui/skill/KSkillLearnLayer.h"
#include "ui/skill/xpJiNengItemDes.h"
#include "ui/skill/xpNewJiNengDescLayer.h"
#include "ui/skill/xpNewJiNengLayer.h"
#include "ui/skill/xpNewSkillGeZiDesc.h"
#include "ui/skill/xpSkillLayer.h"
#include "ui/yongbing/xpYongBingDes.h"

namespace skilltest {

// One entry of a skill list: a skill (state 0) or a free (-1) or locked (-2) passive position.
struct Entry {
    int id = 0;
    int kind = 0;  // 0 active, 1 passive
    int level = 1;
    int state = 0;
    int iconId = 0;  // 0: the skill's own (id % 1000)
    std::string name = "";
};

inline Entry active(int id, int level = 1) {
    return Entry{id, 0, level, 0, 0, "A" + std::to_string(id)};
}
inline Entry passive(int id, int level = 1) {
    return Entry{id, 1, level, 0, 0, "P" + std::to_string(id)};
}
inline Entry freePosition() {
    return Entry{0, 1, 0, -1, 0, ""};
}
inline Entry lockedPosition() {
    return Entry{0, 1, 0, -2, 0, ""};
}

inline records::SkillRecord skillRecord(const Entry& entry) {
    records::SkillRecord skill;
    skill.id = entry.id;
    skill.iconId = entry.iconId != 0 ? entry.iconId : entry.id % 1000;
    skill.name = entry.name;
    skill.kind = entry.kind;
    skill.curLevel = entry.level;
    return skill;
}

// A list's bytes: the count, then each entry (passive ones with their state byte).
inline records::Rows listRows(const std::vector<Entry>& entries, bool passiveList) {
    records::Rows rows = {records::i8(static_cast<int64_t>(entries.size()))};
    for (const Entry& entry : entries) {
        if (passiveList) rows.push_back(records::i8(entry.state));
        if (entry.state == 0) rows = rows + skillRecord(entry).rows();
    }
    return rows;
}

inline void fillLists(SKILL_SendAllSkill& lists, int ownerId, const std::vector<Entry>& activeEntries,
                      const std::vector<Entry>& passiveEntries) {
    lists.setMerId(ownerId);
    lists.setActiveSkillBytes(records::write(listRows(activeEntries, false)));
    lists.setPassiveSkillBytes(records::write(listRows(passiveEntries, true)));
}

inline void fillBar(SKILL_SendBattleSkillBar& bar, const std::vector<int>& ids) {
    bar.setFirstId(ids[0]);
    bar.setSecondId(ids[1]);
    bar.setThirdId(ids[2]);
    bar.setFourId(ids[3]);
}

class SkillFixture : public bagtest::BagFixture {
  protected:
    void SetUp() override {
        BagFixture::SetUp();
        manager()->getLayerInfo(xpSkillLayer::kName)->setCreateLayerFunc(&qorCreateLayer<xpSkillLayer>);
        takeNotices();
        m_nManId = KSkillLearnLayer::mManId;
        m_nPos = KSkillLearnLayer::mPos;
    }
    void TearDown() override {
        for (xpNewJiNengDescLayer* popup : popups()) popup->removeFromParent();
        KSkillLearnLayer::mManId = m_nManId;
        KSkillLearnLayer::mPos = m_nPos;
        m_tServer.clearScript();
        takeNotices();
        BagFixture::TearDown();
    }

    // ---- the server's side ----
    // The next requests for lists and bars of any owner are answered with these, a new bar
    // with its success.
    void answerWith(int ownerId, const std::vector<Entry>& activeEntries, const std::vector<Entry>& passiveEntries,
                    const std::vector<int>& bar = {-1, -1, -1, -1}) {
        SKILL_SendAllSkill lists;
        fillLists(lists, ownerId, activeEntries, passiveEntries);
        m_tServer.script(42, 1, peer::GameTestReply::of(lists));
        SKILL_SendBattleSkillBar sent;
        fillBar(sent, bar);
        m_tServer.script(42, 20, peer::GameTestReply::of(sent));
        SKILL_BattleSkillBarResult saved;
        saved.setResult(true);
        saved.setMsg(u8"技能栏已保存");
        m_tServer.script(42, 22, peer::GameTestReply::of(saved));
    }
    // The server pushes the message; frames until the client has had it.
    void push(AbstractData& message) {
        ASSERT_TRUE(m_tServer.push(0, peer::GameTestReply::of(message)));
        const int before = m_nDispatched;
        Counter counter(&m_nDispatched, message.getMainType(), message.getSubType());
        net()->registerHandleSegment(handlesegment_selector(&Counter::onMessage), &counter, message.getMainType(), 1);
        EXPECT_TRUE(pump([&] { return m_nDispatched > before; })) << "the message never arrived";
        net()->unRegisterHandleSegment(&counter);
    }
    // The next request of that type the server got (the others before it stay queued).
    std::optional<peer::GameTestMessage> request(signed char mainType, signed char subType) {
        return sent(mainType, subType, 5000);
    }
    // Every request the server got so far, taken.
    void drainRequests() {
        net()->sendNetData();
        while (m_tServer.nextMessage(100).has_value()) {
        }
    }
    // The bar (42/22) sent next: its owner and four ids; nullopt when none comes.
    std::optional<std::vector<int>> barSent() {
        std::optional<peer::GameTestMessage> got = sent(42, 22, 3000);
        if (!got.has_value()) return std::nullopt;
        auto* bar = got->as<SKILL_ChangeBattleSkillBar>();
        if (bar == nullptr) return std::nullopt;
        m_nLastBarOwner = bar->getMerId();
        return std::vector<int>{bar->getFirstId(), bar->getSecondId(), bar->getThirdId(), bar->getFourId()};
    }

    // ---- the window ----
    // Opens the window at once with the lists and bar the server answers, its
    // icons and the replies delivered.
    xpSkillLayer* openWindow() {
        auto* window = dynamic_cast<xpSkillLayer*>(open(xpSkillLayer::kName));
        EXPECT_NE(window, nullptr);
        if (window == nullptr) return nullptr;
        settle();
        return window;
    }
    // Frames (writing what waits to be sent) until no request waits for its
    // reply, then the downloads delivered.
    void settle() {
        EXPECT_TRUE(pump([] { return waiting() == 0; }));
        deliverDownloads();
    }
    bool pump(const std::function<bool()>& done) {
        return framesUntil(
            [&] {
                net()->sendNetData();
                return done();
            },
            20000);
    }
    // Requests that wait for their reply.
    static unsigned int waiting() {
        NetSocketConnection* connection = net()->getNetSocketConnection();
        return connection != nullptr ? connection->getConnection()->getWatchCount() : 0;
    }

    // Serves every skill icon the entries name.
    void serveIcons(const std::vector<Entry>& entries) {
        static const char* const kPictures[] = {"ui/role/icon_red_60x60.png", "ui/role/icon_blue_60x60.png",
                                                "ui/role/icon_green_60x60.png"};
        int n = 0;
        for (const Entry& entry : entries) {
            if (entry.state == 0) serveIcon(skillRecord(entry).iconId, kPictures[n++ % 3]);
        }
    }

    // ---- looking ----
    // The skill detail popups on the root layer.
    std::vector<xpNewJiNengDescLayer*> popups() const {
        std::vector<xpNewJiNengDescLayer*> found;
        for (engine::Node* child : root()->getChildren()) {
            if (auto* popup = dynamic_cast<xpNewJiNengDescLayer*>(child)) found.push_back(popup);
        }
        return found;
    }
    static std::vector<xpJiNengItemDes*> cellsOf(qorUiScrollLayer* list) {
        std::vector<xpJiNengItemDes*> cells;
        for (engine::Node* child : list->getChildren()) {
            if (auto* cell = dynamic_cast<xpJiNengItemDes*>(child)) cells.push_back(cell);
        }
        return cells;
    }
    static std::vector<int> slotIds(xpNewJiNengLayer* page) {
        std::vector<int> ids;
        for (int i = 0; i < xpNewJiNengLayer::kSlotCount; ++i) ids.push_back(page->getSlot(i)->getSkillId());
        return ids;
    }
    // The caption of a cell's learn or level-up button.
    static std::string captionOf(xpJiNengItemDes* cell) {
        std::vector<std::string> texts;
        labelTexts(cell->getButton()->getNormalImage(), texts);
        return texts.empty() ? "" : texts.front();
    }
    // The middle of a node in design points (y up).
    static engine::Point middleOf(engine::Node* node) {
        const engine::Size size = node->getContentSize();
        return node->convertToWorldSpace(engine::Point(size.width / 2, size.height / 2));
    }
    // The floating notices, queued or shown, taken.
    static std::vector<std::string> takeNotices() {
        std::vector<std::string> texts;
        NotifyManager* notices = NotifyManager::shareNotifyManager();
        if (ErrShowLayer* layer = notices->getErrShowLayer()) {
            if (layer->getNotifyMsgString() != nullptr) texts.push_back(layer->getNotifyMsgString()->getMsg());
            layer->removeChildByTag(ErrShowLayer::kStringTag, true);
            layer->setNotifyMsgString(nullptr);
        }
        while (CQNotifyMsg* queued = notices->popNotifyMsgStringOnly()) texts.push_back(queued->getMsg());
        return texts;
    }

    // ---- touches ----
    // A press at from, held for holdFrames frames (1/60 s each), moved in steps to to, released.
    void drag(const engine::Point& from, const engine::Point& to, int holdFrames = 6, int steps = 6) {
        press(from.x, from.y);
        frames(holdFrames);
        for (int i = 1; i <= steps; ++i) {
            move(from.x + (to.x - from.x) * i / steps, from.y + (to.y - from.y) * i / steps);
            frames(1);
        }
        release(to.x, to.y);
        frames(1);
    }

    int m_nLastBarOwner = -100;
    // The skill cells' owner and slot, as they were before the test.
    int32_t m_nManId = -1;
    int32_t m_nPos = 0;

  private:
    // Counts the arrivals of one message type and passes them on.
    class Counter : public engine::Object {
      public:
        Counter(int* count, int mainType, int subType) : m_pCount(count), m_nMain(mainType), m_nSub(subType) {}
        bool onMessage(AbstractData* message) {
            if (message->getMainType() == m_nMain && message->getSubType() == m_nSub) ++*m_pCount;
            return false;
        }

      private:
        int* m_pCount;
        int m_nMain;
        int m_nSub;
    };
    int m_nDispatched = 0;
};

}  // namespace skilltest
