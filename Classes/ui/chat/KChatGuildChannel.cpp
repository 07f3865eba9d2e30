/*
 * Polls the role's guild id every frame and turns the server's answers into player cards and info
 * labels. update() notices a change of guild, clears the old content and asks to enter the new
 * guild; it also asks for the next page of members when the visible end of the list comes near.
 * Answers arrive in netProtocolCallback(), which lets the guild data take the message first and
 * then copies the new members from it. The pending flag joins the two halves: update() sets it,
 * and a member list answer or a change of guild works it out anew.
 */
#include "ui/chat/KChatGuildChannel.h"

#include <cstdio>

#include "AbstractData.h"
#include "COMMUNITY.h"
#include "engine/label/TtfLabel.h"
#include "gameunit/Role.h"
#include "net/socket/qorNetConnect.h"
#include "qor/base/qorUtil.h"
#include "ui/chat/CQChatSend.h"
#include "ui/chat/KChatMessageList.h"
#include "ui/chat/KChatPlayerList.h"
#include "ui/guild/GuildRequest.h"
#include "ui/guild/KGuildData.h"
#include "ui/klib/KCocoUi.h"

namespace {

const engine::Color3 kInfoColour(145, 192, 240);
const int kInfoLineX = 24;

// The complete line goes through atu_rtBuf, so callers must pass text in the encoding of the
// literals here, joined-in names included.
engine::TtfLabel* infoLabel(const char* gbk, int size) {
    engine::TtfLabel* label =
        engine::TtfLabel::create(qorUtil::atu_rtBuf(gbk), qorUtil::getFontNameChinese(), size);
    if (label != nullptr) label->setColor(kInfoColour);
    return label;
}

}  // namespace

KChatGuildChannel* KChatGuildChannel::create() {
    KChatGuildChannel* page = new KChatGuildChannel();
    if (!page->init()) {
        delete page;
        return nullptr;
    }
    page->autorelease();
    return page;
}

KChatGuildChannel::~KChatGuildChannel() {
    // onExit() sets the pointer to null after its own release, so this covers only a page
    // destroyed while it still holds the data.
    if (m_pGuildData != nullptr) m_pGuildData->release();
}

bool KChatGuildChannel::init() {
    if (!KChatBaseChannel::init() || !initLayout(kInfoHeight, 10, 380, 332, 86)) return false;
    m_pPlayerList->setItemType(KChatPlayerList::kGuildMembers);
    m_pPlayerList->alignItemWithPadding(-6, 0);
    return true;
}

void KChatGuildChannel::onEnter() {
    KChatBaseChannel::onEnter();
    if (m_pGuildData == nullptr) m_pGuildData = KGuildData::retainData();
    setNetProtocolCallback(true);
}

void KChatGuildChannel::onExit() {
    // The handler goes before the guild data does, so no answer is handled while the page is
    // letting go of it.
    setNetProtocolCallback(false);
    if (m_pGuildData != nullptr) {
        m_pGuildData->release();
        m_pGuildData = nullptr;
    }
    KChatBaseChannel::onExit();
}

void KChatGuildChannel::setNetProtocolCallback(bool on) {
    qorNetConnect* net = qorNetConnect::sharedNetConnect();
    if (on) {
        net->registerHandleSegment(handlesegment_selector(&KChatGuildChannel::netProtocolCallback), this,
                                   GuildRequest::kMainCommunity, 0);
    } else {
        net->unRegisterHandleSegment(this);
    }
}

bool KChatGuildChannel::netProtocolCallback(AbstractData* message) {
    if (message == nullptr) return false;
    // This must come first: the member list handler below reads the new entries from the end of
    // m_memberList, not from the message.
    if (m_pGuildData != nullptr) m_pGuildData->netProtocolCallback(message);
    if (message->getMainType() != GuildRequest::kMainCommunity) return false;
    if (message->getSubType() == 9) gCOMMUNITY_EnterCommunityOk(message);
    if (message->getSubType() == 11) gCOMMUNITY_SendCommunityMemberList(message);
    return false;
}

void KChatGuildChannel::update(float dt) {
    (void)dt;
    beginLayoutFrame();
    const int guild = TOVRA::Role::shareRole()->m_nGuildId;
    // The known id starts at -1, so a role without a guild (id 0) also counts as a change on the
    // first frame and gets the notice drawn.
    if (guild != m_nKnownGuildId) {
        // Any change starts again, also from one guild straight to another.
        clearGuildData();
        if (guild > 0) {
            if (m_pGuildData != nullptr) m_pGuildData->sCOMMUNITY_EnterCommunity(guild);
            m_pChatSend->setVisible(true);
        } else {
            initUiGuildInfo();
            m_pChatSend->setVisible(false);
        }
        m_nKnownGuildId = guild;
    }
    if (guild <= 0 || m_bMemberRequestPending || m_pGuildData == nullptr) return;
    int first = -1;
    int last = -1;
    m_pPlayerList->getVisibleItemRange(first, last);
    const int held = static_cast<int>(m_pGuildData->m_memberList.size());
    // With 40 members held, a last visible index of 29 leaves 11 and waits; index 30 leaves 10 and
    // goes on to ask. An empty list (0 held, last still -1) asks at once.
    if (held - last > kMemberScrollMargin) return;
    if (m_nMemberPagesAsked < m_pGuildData->m_nMemberPageCount) {
        // Counted up before sending, so pages are numbered from 1: with a page count of 3 the
        // requests are 1, 2 and 3, then no more.
        ++m_nMemberPagesAsked;
        m_pGuildData->sCOMMUNITY_GetCommunityMemberListNew(guild, m_nMemberPagesAsked);
    }
    // Set even when no page was left to ask for, which ends the range check on later frames until
    // a member list answer or clearGuildData() resets it.
    m_bMemberRequestPending = true;
}

void KChatGuildChannel::addToListBox(CQChatMsg* msg) {
    showLine(msg);
}

void KChatGuildChannel::gCOMMUNITY_EnterCommunityOk(void* message) {
    if (message != nullptr) initUiGuildInfo();
}

void KChatGuildChannel::gCOMMUNITY_SendCommunityMemberList(void* message) {
    auto* list = static_cast<COMMUNITY_SendCommunityMemberList*>(message);
    if (list == nullptr || m_pGuildData == nullptr) return;
    const int count = list->getPlayerId().length();
    const int held = static_cast<int>(m_pGuildData->m_memberList.size());
    // The message gives only the number of new members; their data is the tail of the held list.
    // With 25 held and 10 in the message, entries 15 to 24 are added. More ids than held members
    // would give a negative start, so nothing is added.
    const int start = held - count;
    if (start < 0) return;
    for (int i = 0; i < count; ++i) {
        const KGuildData::MemberItemData& member = m_pGuildData->m_memberList[static_cast<size_t>(start + i)];
        KChatData::PlayerInfo info;
        info.id = member.playerId;
        info.name = member.playerName;
        info.playerLevel = member.level;
        info.job = member.job;
        info.state = member.isOnline ? 1 : 0;
        info.status = 0;
        info.position = member.position;
        m_pPlayerList->addPlayer(info, false);
    }
    m_pPlayerList->alignItem();
    m_bMemberRequestPending = false;
}

void KChatGuildChannel::clearGuildData() {
    m_pPlayerList->delAllPlayer();
    m_pMessageList->delAllMessage();
    // Lines of the old guild still waiting to be laid out go too, or they would turn up in the
    // emptied list.
    dropWaitingLines();
    if (m_pGuildData != nullptr) m_pGuildData->clearMemberList();
    m_bMemberRequestPending = TOVRA::Role::shareRole()->m_nGuildId <= 0;
    m_nMemberPagesAsked = 0;
}

void KChatGuildChannel::initUiGuildInfo() {
    engine::Node* panel = KCocoUi::findNodeByTagBreadthFirst(this, kInfoPanelTag);
    if (panel == nullptr) return;
    // The panel is rebuilt from nothing on each call, so repeated answers do not stack labels.
    panel->removeAllChildrenWithCleanup(true);
    const engine::Size size = panel->getContentSize();
    if (TOVRA::Role::shareRole()->m_nGuildId <= 0) {
        if (engine::TtfLabel* label = infoLabel("您未加入公会!", 24)) {
            label->setPosition(size.width / 2, size.height / 2);
            panel->addChild(label);
        }
        return;
    }
    const KGuildData::GuildInfo& guild = KGuildData::getRoleGuildInfo();
    // Brought into the encoding of the literals, because infoLabel() converts the joined line as a
    // whole.
    const std::string name = qorUtil::uta_rtStr(guild.name.c_str());
    char lines[3][256];
    std::snprintf(lines[0], sizeof(lines[0]), "公会名称: %s", name.c_str());
    std::snprintf(lines[1], sizeof(lines[1]), "公会等级: %d", guild.level);
    std::snprintf(lines[2], sizeof(lines[2]), "公会人数: %d/%d", guild.memberCount, guild.totalMember);
    const int height = 60;
    const int step = height / 3;
    // Three bands of 20 with each label centred in its band: y is 50, then 30, then 10.
    int y = height - step / 2;
    for (const char* line : lines) {
        engine::TtfLabel* label = infoLabel(line, 20);
        if (label == nullptr) return;
        label->setAnchorPoint(engine::Point(0, 0.5f));
        label->setPosition(kInfoLineX, y);
        panel->addChild(label);
        y -= step;
    }
}
