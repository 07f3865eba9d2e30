// Fixture for the guild list and main screens: the guild fixture with both
// screens opened by their own creators (the other registry names, the
// heads-up layer and the halls among them, stay test screens), replies that
// arrive from the loopback game server, and what the tests read off the
// screens: the labels under a node, the taps on a node's centre and the
// screen operations the manager has queued.
#pragma once

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "COMMUNITY.h"
#include "ERROR.h"
#include "GuildFixture.h"
#include "engine/base/Array.h"
#include "engine/scene/Node.h"
#include "qor/base/ErrShowLayer.h"
#include "qor/base/qorLayerOperatorRecord.h"
#include "support/scene/NodeTexts.h"
#include "ui/guild/KGuildListLayer.h"
#include "ui/guild/KGuildMainLayer.h"

namespace guildtest {

// Counts the markers that got past every screen (behind them at the message
// processor's priority) and takes only those.
class ReplyMarker : public engine::Object {
  public:
    static constexpr signed char kSub = 38;  // a reply no guild screen takes
    ReplyMarker() {
        qorNetConnect::sharedNetConnect()->registerHandleSegment(handlesegment_selector(&ReplyMarker::onMessage),
                                                                 this, 32, -1);
    }
    ~ReplyMarker() override { qorNetConnect::sharedNetConnect()->unRegisterHandleSegment(this); }
    bool onMessage(AbstractData* message) {
        if (message->getSubType() != kSub) return false;
        ++m_nSeen;
        return true;
    }
    int m_nSeen = 0;
};

// One row of a guild list reply.
struct GuildRow {
    int id;
    std::string name;
    int rank;
    bool accepting = true;
    int money = 0;
};

class GuildScreenFixture : public GuildFixture {
  protected:
    void SetUp() override {
        GuildFixture::SetUp();
        manager()->unRegisterLayerCeateFunc(KGuildListLayer::kName);
        manager()->registerLayerCreateFunc(KGuildListLayer::kName, &qorCreateLayer<KGuildListLayer>);
        manager()->unRegisterLayerCeateFunc(KGuildMainLayer::kName);
        manager()->registerLayerCreateFunc(KGuildMainLayer::kName, &qorCreateLayer<KGuildMainLayer>);
        // The heads-up layer hides itself when its guild entry opens a guild screen.
        m_pHud = open("CQMainSceneLayer");
        ASSERT_NE(m_pHud, nullptr);
        m_pHud->setVisible(false);
        m_pMarker = new ReplyMarker();
        clearNotices();
    }
    void TearDown() override {
        m_pMarker->release();
        manager()->reset();
        GuildFixture::TearDown();
    }

    // The server answers the last request it got (its packet's serial, which
    // ends the reply's wait and the busy spinner); true once the game has
    // dispatched the answer.
    bool arrives(AbstractData& reply) { return arrive(answerTo(reply)); }
    // The same for the last request of that type the server got.
    bool arrives(AbstractData& reply, signed char mainType, signed char subType) {
        return arrive(answerTo(reply, [&](const peer::GameTestMessage& m) {
            return m.mainType == mainType && m.subType == subType;
        }));
    }
    // The reply in a packet that answers the last request the server got.
    peer::GameTestReply answerTo(AbstractData& reply) const {
        return answerTo(reply, [](const peer::GameTestMessage& m) { return m.mainType != 80; });
    }
    // The reply in a packet that answers the last packet holding a message that matches.
    template <typename Matches>
    peer::GameTestReply answerTo(AbstractData& reply, Matches matches) const {
        peer::GameTestReply answer = peer::GameTestReply::of(reply);
        const std::vector<peer::GameTestPacket> packets = m_tServer.packets();
        for (auto it = packets.rbegin(); it != packets.rend(); ++it) {
            if (std::none_of(it->messages.begin(), it->messages.end(), matches)) continue;
            answer.packets[0].serial = it->serial;
            break;
        }
        return answer;
    }
    // The answer, then a marker no screen takes; true once the marker got past them.
    bool arrive(const peer::GameTestReply& answer) {
        COMMUNITY_SendGroupMailOk marker;
        const int before = m_pMarker->m_nSeen;
        if (!m_tServer.push(0, answer) || !m_tServer.push(0, peer::GameTestReply::of(marker))) return false;
        return framesUntil([&] { return m_pMarker->m_nSeen > before; });
    }
    // The server refuses the request of that type (an error answer).
    bool refuses(signed char mainType, signed char subType) {
        ERROR_ProtocolError answer;
        answer.setFlag(-1);
        answer.setMainType(mainType);
        answer.setSubType(subType);
        answer.setCode(1);
        answer.setCause("no");
        return arrives(answer);
    }

    static std::unique_ptr<COMMUNITY_SendCommunityList> page(const std::vector<GuildRow>& rows, int number,
                                                             int count) {
        auto made = std::make_unique<COMMUNITY_SendCommunityList>();
        COMMUNITY_SendCommunityList& reply = *made;
        const int n = static_cast<int>(rows.size());
        DynArray<int> ids(n), levels(n), members(n), limits(n), money(n), ranks(n);
        DynArray<std::string> names(n), presidents(n);
        DynArray<unsigned char> accepting(n);
        for (int i = 0; i < n; ++i) {
            const GuildRow& row = rows[static_cast<size_t>(i)];
            ids[i] = row.id;
            names[i] = row.name;
            presidents[i] = "p" + std::to_string(row.id);
            levels[i] = 2;
            members[i] = 10 + i;
            limits[i] = 30;
            accepting[i] = row.accepting ? 1 : 0;
            money[i] = row.money;
            ranks[i] = row.rank;
        }
        reply.setCommunityId(ids);
        reply.setCommunityName(names);
        reply.setLevel(levels);
        reply.setPresidentName(presidents);
        reply.setMemberCount(members);
        reply.setTotalMember(limits);
        reply.setIsAcceptMember(accepting);
        reply.setMoney(money);
        reply.setRank(ranks);
        reply.setPageNumber(number);
        reply.setTotalNumber(count);
        return made;
    }
    // Five guilds, ids 101 to 105, ranks from first.
    static std::vector<GuildRow> fiveRows(int first = 1) {
        std::vector<GuildRow> rows;
        for (int i = 0; i < 5; ++i) rows.push_back({101 + i, u8"公会" + std::to_string(i + 1), first + i});
        return rows;
    }

    // The newest floating notice, taken: the last one queued, else the one the
    // notice layer shows ("" for none).
    static std::string takeNotice() {
        NotifyManager* notices = NotifyManager::shareNotifyManager();
        std::string newest;
        while (CQNotifyMsg* queued = notices->popNotifyMsgStringOnly()) newest = queued->getMsg();
        ErrShowLayer* layer = notices->getErrShowLayer();
        if (newest.empty() && layer != nullptr && layer->getNotifyMsgString() != nullptr) {
            newest = layer->getNotifyMsgString()->getMsg();
        }
        if (layer != nullptr) {
            // The label that shows it goes first: it reads the notice to the end.
            layer->removeChildByTag(ErrShowLayer::kStringTag, true);
            layer->setNotifyMsgString(nullptr);
        }
        return newest;
    }

    static std::vector<std::string> textsUnder(engine::Node* node) { return scenesupport::visibleTexts(node); }
    // A visible label under the node shows the text, whole.
    static bool shows(engine::Node* node, const std::string& text) {
        for (const std::string& shown : textsUnder(node)) {
            if (shown == text) return true;
        }
        return false;
    }
    // A finger down and up on the node's centre.
    static void tapOn(engine::Node* node) {
        const engine::Size size = node->getContentSize();
        const engine::Point at = node->convertToWorldSpace(engine::Point(size.width / 2, size.height / 2));
        tap(at.x, at.y);
    }
    // The queued screen operations, "push NAME" or "pop NAME", oldest first.
    std::vector<std::string> queued() const {
        std::vector<std::string> out;
        engine::Array* records = manager()->getOperatorArr();
        for (unsigned int i = 0; i < records->count(); ++i) {
            auto* record = dynamic_cast<qorLayerOperatorRecord*>(records->objectAtIndex(i));
            if (record == nullptr) continue;
            out.push_back(std::string(record->getOperatorType() == qorLayerOperatorRecord::kPush ? "push " : "pop ") +
                          record->getLayerName());
        }
        return out;
    }

    engine::Layer* m_pHud = nullptr;
    ReplyMarker* m_pMarker = nullptr;
};

}  // namespace guildtest
