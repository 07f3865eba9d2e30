/*
 * Keeps a vector of player records and the list box's cards in lockstep, so that a position found
 * in one is valid in the other. Adding a player builds the card first and then inserts into both;
 * deleting takes the same index out of both. Lookups by id walk the records, and a card's marks
 * are then found by tag. A click, an index or the removal of the selected player all end in
 * setSelectedById, which on a friend list also updates the shared chat data.
 */
#include "ui/chat/KChatPlayerList.h"

#include <cstdio>
#include <string>

#include "engine/label/TtfLabel.h"
#include "engine/menu/MenuItemSprite.h"
#include "engine/sprite/NineSliceSprite.h"
#include "engine/sprite/Sprite.h"
#include "gameunit/Role.h"
#include "qor/base/qorUtil.h"
#include "ui/guild/KGuildData.h"
#include "ui/klib/CIcon.h"
#include "ui/klib/KCocoUi.h"
#include "ui/klib/KTOVRA.h"
#include "ui/klib/kCommon.h"

namespace {

const char* const kSelectedMark = "ui/yongbing/n_yongbing04.png";
const char* const kPortraitBg = "ui/chongzhi/n_chongzhi1.png";
const char* const kUnreadMark = "ui/chat/ui_lt01.png";
const int kLabelSize = 18;
const engine::Color3 kLabelColour(51, 12, 6);

// A label of UTF-8 text in the card's font at (x, y), anchored at its left middle.
engine::TtfLabel* addLabel(engine::Node* card, const char* text, float x, float y) {
    engine::TtfLabel* label = engine::TtfLabel::create(text, qorUtil::getFontNameChinese(), kLabelSize);
    if (label == nullptr) return nullptr;
    label->setColor(kLabelColour);
    label->setAnchorPoint(engine::Point(0, 0.5f));
    label->setPosition(x, y);
    card->addChild(label);
    return label;
}

}  // namespace

KChatPlayerList* KChatPlayerList::create() {
    KChatPlayerList* list = new KChatPlayerList();
    if (!list->init()) {
        delete list;
        return nullptr;
    }
    list->autorelease();
    return list;
}

KChatPlayerList::~KChatPlayerList() = default;

bool KChatPlayerList::init() {
    return KUiListBox::init();
}

engine::Node* KChatPlayerList::itemAt(int index) {
    const std::vector<engine::Node*>* items = getItems();
    if (items == nullptr || index < 0 || index >= static_cast<int>(items->size())) return nullptr;
    return (*items)[static_cast<size_t>(index)];
}

int KChatPlayerList::addPlayer(KChatData::PlayerInfo& info, bool atFront) {
    if (info.id < 0) return -1;
    if (info.id == TOVRA::Role::shareRole()->getRoleId() || getItemIndexById(info.id) >= 0) return 0;
    // Room is made before the new card is built. With a limit of 100 and 100 senders listed, the
    // last record goes even when the newcomer is put at the front. The id is passed by value, so
    // it outlives the record it is read from.
    if (m_nItemType == kSenders && !m_players.empty() &&
        static_cast<int>(m_players.size()) >= m_nSenderCountMax) {
        delPlayerById(m_players.back().id);
    }
    // The card is made before either container is touched, so a failure here leaves records and
    // cards matching.
    engine::MenuItem* item = createItem(info);
    if (item == nullptr) return -1;
    if (atFront) {
        m_players.insert(m_players.begin(), info);
        insertItem(item, 0);
    } else {
        m_players.push_back(info);
        addItem(item);
    }
    item->setTag(kItemTag);
    // Both containers have been changed by now; -1 only reports that their sizes differ and undoes
    // nothing.
    return inStep() ? 0 : -1;
}

engine::MenuItem* KChatPlayerList::createItem(KChatData::PlayerInfo& info) {
    engine::NineSliceSprite* back =
        KCocoUi::create9Sprite(KTOVRA::getResItemBg(), kItemWidth, kItemHeight, 0, 0);
    if (back == nullptr) return nullptr;
    engine::MenuItemSprite* card = engine::MenuItemSprite::create(
        back, nullptr, nullptr, engine::ObjectCallback(this, &KChatPlayerList::onClickItem));
    if (card == nullptr) return nullptr;

    // The mark starts hidden and is shown by setSelectedMark. Without its picture the card is
    // still usable, because that method skips a card that has no mark. Its right edge lies at 322
    // + 28 = 350, beyond the card's own width.
    if (engine::Sprite* mark = engine::Sprite::create(kSelectedMark)) {
        mark->setAnchorPoint(engine::Point(1, 0.5f));
        mark->setPosition(kItemWidth + 28, kItemHeight / 2.0f);
        mark->setVisible(false);
        mark->setTag(kSelectedMarkTag);
        back->addChild(mark);
    }

    // From here on, a piece that cannot be made ends the building and the card is returned as far
    // as it got.
    KTOVRA::CIcon* portrait = KTOVRA::CIcon::create(-1, kPortraitBg);
    if (portrait == nullptr) return card;
    portrait->onIconDownloaded(KTOVRA::getRoleIconInChat(info.job), nullptr, 0);
    portrait->setPosition(portrait->getContentSize().width / 2 + 16, kItemHeight / 2.0f);
    card->addChild(portrait);
    // Only friends and guild members are greyed by state; a sender's portrait keeps its colours
    // whatever the state is.
    if ((m_nItemType == kFriends || m_nItemType == kGuildMembers) && info.state != 1) {
        KTOVRA::graySprite(portrait);
    }

    // The lines of text are spread by the portrait's height around its middle. With a middle of 46
    // and a height of 60, a guild card has its name at 61, level at 46 and position at 31; the
    // other lists have the name at 56 and the level at 36.
    const engine::Rect box = portrait->boundingBox();
    const float x = box.getMaxX() + 16;
    const float middle = box.getMidY();
    const float height = box.size.height;
    const bool guild = m_nItemType == kGuildMembers;
    if (addLabel(card, info.name.c_str(), x, guild ? middle + height / 4 : middle + height / 6) == nullptr) {
        return card;
    }
    char text[128];
    std::snprintf(text, sizeof(text), "%s: %d", "等级", info.playerLevel);
    if (addLabel(card, qorUtil::atu_rtBuf(text), x, guild ? middle : middle - height / 6) == nullptr)
        return card;
    if (guild) {
        // A position outside the five has no name, so no position line.
        const char* position = KGuildData::getPositionName(info.position);
        if (position == nullptr) return card;
        std::snprintf(text, sizeof(text), "%s: %s", "职位", position);
        if (addLabel(card, qorUtil::atu_rtBuf(text), x, middle - height / 4) == nullptr) return card;
    }
    // The mark takes its first state from the chat data, so a card made after a message came in
    // shows it at once. Later changes go through setPlayerUnreadFlag.
    if (m_nItemType == kFriends) {
        engine::Sprite* unread = engine::Sprite::create(kUnreadMark);
        if (unread == nullptr) return card;
        unread->setAnchorPoint(engine::Point(1, 1));
        unread->setPosition(kItemWidth - 32, kItemHeight - 32);
        unread->setTag(kUnreadMarkTag);
        unread->setVisible(KChatData::shareChatData()->hasFriendMessageUnreadByPlayerId(info.id));
        card->addChild(unread);
    }
    return card;
}

void KChatPlayerList::onClickItem(engine::Object* item) {
    auto* card = dynamic_cast<engine::Node*>(item);
    if (card == nullptr) return;
    // The low 24 bits of the z order are the card's index. The mask also rules out a negative
    // value, so only the upper bound needs a check.
    const int index = card->getZOrder() & 0xFFFFFF;
    if (index >= static_cast<int>(m_players.size())) return;
    // A copy, so the id and name used below do not depend on the record staying in place during
    // the selection.
    const KChatData::PlayerInfo info = m_players[static_cast<size_t>(index)];
    if (info.id < 0) return;
    setSelectedById(info.id);
    // A friend with a relation above 1 is selected like the others, but gets no action menu.
    if (m_nItemType == kFriends && info.relation > 1) return;
    engine::Point at = getLastTouchWorldPoint();
    kCommon::createPlayerInfoMenu(info.id, info.name, &at);
}

void KChatPlayerList::setSelectedMark(int id, bool visible) {
    // An id that is not listed, such as the -1 of an empty selection, gives index -1, for which
    // itemAt returns null; the call then does nothing.
    engine::Node* card = itemAt(getItemIndexById(id));
    if (card == nullptr) return;
    if (engine::Node* mark = KCocoUi::findNodeByTagBreadthFirst(card, kSelectedMarkTag))
        mark->setVisible(visible);
}

int KChatPlayerList::setSelectedById(int id) {
    // The old mark must be hidden before the id is overwritten, since that id is the only way back
    // to its card.
    if (m_nItemType == kFriends) setSelectedMark(m_nSelectedPlayerId, false);
    m_nSelectedPlayerId = id;
    if (m_nItemType != kFriends) return 0;
    const int index = getItemIndexById(id);
    if (index < 0) return -1;
    setSelectedMark(id, true);
    KChatData::shareChatData()->getCurFriendInfo() = m_players[static_cast<size_t>(index)];
    setPlayerUnreadFlag(id, false);
    return 0;
}

int KChatPlayerList::setSelectedByIndex(int index) {
    if (index < 0 || index >= static_cast<int>(m_players.size())) return -1;
    const int id = m_players[static_cast<size_t>(index)].id;
    if (id < 0) return -1;
    return setSelectedById(id);
}

bool KChatPlayerList::getPlayerInfoById(KChatData::PlayerInfo& out, int id) const {
    const int index = getItemIndexById(id);
    if (index < 0) return false;
    out = m_players[static_cast<size_t>(index)];
    return true;
}

// Linear search for the first match; addPlayer refuses an id that is already listed, so there is
// no second one to miss.
int KChatPlayerList::getItemIndexById(int id) const {
    for (size_t i = 0; i < m_players.size(); ++i) {
        if (m_players[i].id == id) return static_cast<int>(i);
    }
    return -1;
}

int KChatPlayerList::delPlayerById(int id) {
    // One index is applied to both containers below, which is only right while they have the same
    // length.
    if (!inStep() || id < 0) return -1;
    const int index = getItemIndexById(id);
    if (index < 0) return -1;
    m_players.erase(m_players.begin() + index);
    removeItemByIndex(index);
    // With ids 7, 8, 9 and 8 selected, index 1 is removed and 9, now at index 1, is selected. With
    // 9 selected, index 2 is past the two left, so index 1, id 8, is taken. An emptied list keeps
    // -1.
    if (id == m_nSelectedPlayerId) {
        m_nSelectedPlayerId = -1;
        const int count = static_cast<int>(m_players.size());
        if (count > 0) setSelectedByIndex(index < count ? index : count - 1);
    }
    return 0;
}

void KChatPlayerList::delAllPlayer() {
    // No mark needs hiding here, as the cards go with the records.
    m_nSelectedPlayerId = -1;
    m_players.clear();
    removeAllItems();
}

int KChatPlayerList::setPlayerUnreadFlag(int id, bool unread) {
    if (m_nItemType != kFriends) return -1;
    const int index = getItemIndexById(id);
    if (index < 0) return 0;
    engine::Node* card = itemAt(index);
    if (card == nullptr) return -1;
    engine::Node* mark = KCocoUi::findNodeByTagBreadthFirst(card, kUnreadMarkTag);
    if (mark == nullptr) return -1;
    mark->setVisible(unread);
    return 0;
}
