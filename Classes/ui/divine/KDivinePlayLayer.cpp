/*
 * Plays the star-card round: four cards are dealt for energy, unwanted ones are turned over and
 * replaced, and the finished hand is claimed for its awards. Requests go out through m_pData, and
 * when a reply arrives onDivineMessage redraws the affected rows from what m_pData then holds. The
 * shared state is the hand, its card ids and backFlags: an empty place, a card turned over or a
 * hand fully face up decides the button, the note and the award preview together. initUiRoleCard
 * also settles those flags, so it has to run before the rows that count them. m_tTouch locks the
 * start button while an answer is awaited.
 */
#include "ui/divine/KDivinePlayLayer.h"

#include <algorithm>
#include <cstdio>
#include <vector>

#include "AbstractData.h"
#include "engine/label/TtfLabel.h"
#include "engine/menu/Menu.h"
#include "engine/menu/MenuItemSprite.h"
#include "engine/sprite/Sprite.h"
#include "gameunit/Role.h"
#include "gameunit/clampToInt32.h"
#include "qor/base/NotifyManager.h"
#include "qor/base/qorAudio.h"
#include "qor/base/qorGameMgr.h"
#include "qor/base/qorNetResMgr.h"
#include "qor/base/qorSysGameLayer.h"
#include "qor/base/qorUtil.h"
#include "ui/base/CQCommonClass.h"
#include "ui/divine/KDivineCard.h"
#include "ui/divine/KDivineData.h"
#include "ui/divine/KPrayFireworks.h"
#include "ui/divine/KPrayNavigation.h"
#include "ui/klib/CIcon.h"
#include "ui/klib/KTOVRA.h"
#include "ui/klib/KTOVRABg.h"
#include "ui/klib/SimpleAnimation.h"
#include "ui/klib/kComFatigueDlg.h"
#include "ui/klib/kCommon.h"

namespace {

constexpr const char* kBriefScreen = "KDivineCardBriefLayer";
constexpr const char* kButtonFont = "ui/n_fnt_font/anniu1.fnt";
constexpr float kNoteSize = 24;
constexpr float kFireworksDelay = 0.1f;
// Grade letters past the four cards of a hand are not drawn.
constexpr int kMostGradeSteps = KDivineData::kCardCount;
const engine::Color3 kCostColour(200, 0, 0);
// The award preview runs from its holder to today's star: what lies beyond is not drawn.
constexpr float kPreviewWidth = 430;
// The award lines toasted for one claim; the awards beyond them are summed up in one more.
constexpr size_t kMostAwardToasts = 8;

// The number is put in while the text is still GBK, and the whole line is converted afterwards.
// The format must take exactly one int; a result longer than 95 bytes is cut short by snprintf.
std::string format(const char* gbkFormat, int value) {
    char text[96];
    std::snprintf(text, sizeof text, gbkFormat, value);
    return qorUtil::atu_rtStr(text);
}

// "金币 +100": the GBK word converted, the amount after it.
std::string gain(const char* gbkWord, int amount) {
    return qorUtil::atu_rtStr(gbkWord) + " +" + std::to_string(amount);
}

// An empty node marking the spot of one row. Rows are redrawn by replacing the children of their
// holder, so the position is set once here; the parent owns the node and the caller keeps a plain
// pointer.
engine::Node* holderAt(engine::Node* parent, float x, float y) {
    engine::Node* holder = engine::Node::create();
    holder->setPosition(engine::Point(x, y));
    parent->addChild(holder);
    return holder;
}

}  // namespace

KDivinePlayLayer* KDivinePlayLayer::create() {
    return qorNewInitedLayer<KDivinePlayLayer>();
}

KDivinePlayLayer::KDivinePlayLayer() : KDivineScreen(kName, 20, engine::Color3(51, 12, 6), true) {}

// The confirm box holds this layer as the target of its answer. Withdrawing it here keeps a late
// answer from being delivered to a destroyed object.
KDivinePlayLayer::~KDivinePlayLayer() {
    NotifyManager::shareNotifyManager()->cancleCurrentMessageBoxListener(this);
}

// Builds in three stages: the frame and its buttons, then the empty holders, then the first
// drawing of the rows. A missing frame, background picture or button gives up with false, while a
// row that cannot be drawn is just left incomplete.
bool KDivinePlayLayer::init() {
    if (!KDivineScreen::init()) return false;
    engine::Node* frame = KTOVRA::createCommonBgForTitle(qorUtil::atu_rtBuf("星象卡牌"));
    if (frame == nullptr) return false;
    // The layout takes the size of the frame it is drawn in: the common framed
    // box is lower, and the rows under the cards would run into each other.
    const engine::Size b = frame->getContentSize();
    const float w = b.width;
    const float h = b.height;
    frame->setAnchorPoint(engine::Point(0.5f, 0.5f));
    addChild(frame);
    if (KTOVRA::placeSprite(frame, "ui/commoncopy/n_fuben05.png", engine::Point(0.5f, 0), engine::Point(w / 2, 5), -1) ==
        nullptr) {
        return false;
    }
    engine::Menu* menu = engine::Menu::create();
    menu->setPosition(engine::Point(0, 0));
    // Order 100 keeps the exit and brief buttons above the content node, which joins the same
    // frame later at the default order.
    frame->addChild(menu, 100);
    engine::MenuItemSprite* exit = praynav::imageButton("ui/n_gongyong/n_jiemian07.png",
                                                        engine::ObjectCallback(this, &KDivinePlayLayer::onClickExitButton));
    const char* small = KTOVRA::getResSmallButton();
    engine::MenuItemSprite* brief = CQCommonClass::createMenuItemForButton(
        small, small, small, qorUtil::atu_rtBuf("卡牌介绍"), kButtonFont,
        engine::ObjectCallback(this, &KDivinePlayLayer::onClickBriefButton), false, 0, 1);
    if (exit == nullptr || brief == nullptr) return false;
    exit->setPosition(engine::Point(w - 56, h - 38));
    menu->addChild(exit);
    brief->setPosition(engine::Point(572, 55));
    menu->addChild(brief);

    engine::Node* content = engine::Node::create();
    content->setPosition(engine::Point(0, -12));
    frame->addChild(content);
    if (KTOVRA::placeSprite(content, "ui/routine/n_richang4.png", engine::Point(0.5f, 0), engine::Point(w / 2, 28)) ==
        nullptr) {
        return false;
    }
    engine::Node* cards = engine::Node::create();
    cards->setContentSize(engine::Size(kCardAreaWidth, kCardAreaHeight));
    cards->setAnchorPoint(engine::Point(0.5f, 1));
    // Anchored by its top centre, the card area hangs down from 70 below the frame's top, so its
    // height grows downwards.
    cards->setPosition(engine::Point(w / 2, h - 70));
    content->addChild(cards);
    m_pCardMenu = engine::Menu::create();
    m_pCardMenu->setContentSize(engine::Size(kCardAreaWidth, kCardAreaHeight));
    m_pCardMenu->setPosition(engine::Point(0, 0));
    cards->addChild(m_pCardMenu);

    // The lower edge of the card area.
    const float bottom = h - 360;
    // Gold hangs from the left edge and diamonds from the right one; initUiResource anchors the
    // texts to match, so long amounts grow towards the middle.
    m_pGold = holderAt(content, 48, bottom - 10);
    m_pDiamond = holderAt(content, w - 48, bottom - 10);
    m_pNote = holderAt(content, w / 2, bottom - 8);
    m_pTimes = holderAt(content, 36, 204);
    m_pPool = holderAt(content, 36, 172);
    m_pPreview = holderAt(content, 36, 140);
    m_pStrength = holderAt(content, 36, 68);
    // Shares its spot with the energy row. This works because initUiCdTime puts nothing here; a
    // text added to this holder would cover the cost.
    m_pCd = holderAt(content, 36, 68);
    m_pTodayStar = holderAt(content, 466, 156);
    m_pPlayMenu = engine::Menu::create();
    m_pPlayMenu->setPosition(engine::Point(780, 68));
    content->addChild(m_pPlayMenu);

    // These calls write straight into the holders and menus made above, so none may move ahead of
    // them. They draw whatever m_pData holds at this moment, and the replies asked for in onEnter
    // redraw it. The cards come before the button, the note and the preview because they settle
    // the flags those three read.
    initUiRoleCard();
    initUiTodayStarCard();
    initUiDivineTimes();
    initUiPoolConsume();
    initUiStrength();
    initUiResource();
    initUiPlayButton();
    initUiNote();
    initUiAwardPriview();
    initUiCdTime();
    return true;
}

// The requests are sent on each entry, so a screen that is shown again is refreshed as well. The
// replies come back one by one through onDivineMessage, and each handler must cope with the
// others' data not being there yet.
void KDivinePlayLayer::onEnter() {
    KDivineScreen::onEnter();
    m_pData->sSTARCARD_RequestStarCards();
    m_pData->sSTARCARD_RequestDayStarCard();
    m_pData->sSTARCARD_RequestPlayerStarCard();
    m_pData->sSTARCARD_RequestDivineCD();
    m_pData->sSTARCARD_RequestPoolConsume();
}

// Runs each frame: gold and diamonds are polled here because no message handler of this screen
// redraws them, and the touch lock is counted down by the elapsed time.
void KDivinePlayLayer::update(float dt) {
    initUiResource();
    m_tTouch.runtime(dt);
}

// ---- messages ----------------------------------------------------------------------------------

bool KDivinePlayLayer::onDivineMessage(AbstractData* message) {
    // Stands before the main type check so that an error of another main type also lifts the lock;
    // otherwise the start button would stay dead until the lock ran out.
    if (KTOVRA::isProtocolError(message)) m_tTouch.setDisable(0);
    if (message->getMainType() != KDivineData::kMainType) return false;
    switch (message->getSubType()) {
        case 4: gSTARCARD_UpdatePoolConsume(message); return true;
        case 6: gSTARCARD_ResponseDayStarCard(message); return true;
        case 8:
        case 17: gSTARCARD_ResponseReplace(message); return true;
        case 15: gSTARCARD_ResponsePlayerStarCard(message); return true;
        case 10: gSTARCARD_ResponseRedraw(message); return true;
        // Handled here, yet reported as not taken, unlike the other subtypes.
        case 12: gSTARCARD_UpdateDivineCD(message); return false;
        default: return false;
    }
}

// The message itself is not read, here or in the other handlers: the values come from m_pData. The
// preview is redrawn too, since a full match shows half the pool in it.
void KDivinePlayLayer::gSTARCARD_UpdatePoolConsume(AbstractData* /*message*/) {
    initUiAwardPriview();
    initUiPoolConsume();
    showOnFirstReply();
}

// A new star can change how many cards match, and with that whether the preview shows the pool
// share or the graded awards.
void KDivinePlayLayer::gSTARCARD_ResponseDayStarCard(AbstractData* /*message*/) {
    initUiTodayStarCard();
    initUiAwardPriview();
}

void KDivinePlayLayer::gSTARCARD_ResponseReplace(AbstractData* /*message*/) {
    refreshHand();
}

void KDivinePlayLayer::gSTARCARD_ResponsePlayerStarCard(AbstractData* message) {
    gSTARCARD_ResponseReplace(message);
}

// Redraws all that depends on the hand. After initUiRoleCard has turned up the new cards, the
// count of turned cards is 0 for a full hand, so the button and note that follow switch to
// claiming. Any marks the player had set for replacement are dropped as well. The lock is lifted
// last, once the new state is on screen.
void KDivinePlayLayer::refreshHand() {
    initUiStrength();
    initUiRoleCard();
    initUiDivineTimes();
    initUiPlayButton();
    initUiNote();
    initUiAwardPriview();
    initUiTodayStarCard();
    if (m_pData->getMatchDayStarCardCount() == KDivineData::kCardCount) showFireworks();
    m_tTouch.setDisable(0);
}

void KDivinePlayLayer::showFireworks() {
    KPrayFireworks* fireworks = KPrayFireworks::create();
    if (fireworks == nullptr) return;
    fireworks->setDelay(kFireworksDelay);
    // The effect hangs on the shared root layer, not on this screen, so it is centred in the whole
    // view and does not go when this screen is removed.
    engine::Node* root = qorGameMgr::sharedGameMgr()->getSharedLayer();
    const engine::Size& size = root->getContentSize();
    fireworks->setPosition(engine::Point(size.width / 2, size.height / 2));
    root->addChild(fireworks);
}

// Answers a claim: the toast lines are gathered from the hand first, then the hand is reset and
// the next one asked for. Resetting earlier would lose the awards and the match that the lines are
// built from.
void KDivinePlayLayer::gSTARCARD_ResponseRedraw(AbstractData* /*message*/) {
    qorAudio* audio = qorAudio::sharedEngine();
    audio->playEffect(kClaimSound, false);
    const KDivineData::RoleInfo* hand = m_pData->getRoleInfo();
    std::vector<std::string> lines;
    // Entry 0 of awardId is an amount of gold; the entries from 1 on are awards, named by the
    // entry of the same index in awardName.
    if (!hand->awardId.empty() && hand->awardId[0] > 0) lines.push_back(gain("金币", hand->awardId[0]));
    int more = 0;
    for (size_t i = 1; i < hand->awardId.size(); ++i) {
        // Entries without a positive id or without a name are passed over before the limit is
        // checked, so they do not count among the remaining awards either.
        if (hand->awardId[i] <= 0 || i >= hand->awardName.size()) continue;
        // With gold and 12 named awards, the gold and the first 7 awards fill the 8 lines, and the
        // other 5 are told as a number in a ninth. The pool line below comes on top of this limit.
        if (lines.size() >= kMostAwardToasts) {
            ++more;
            continue;
        }
        // The GBK word converted first, the server's UTF-8 name after it.
        lines.push_back(qorUtil::atu_rtStr("获得") + ": " + hand->awardName[i]);
    }
    if (more > 0) lines.push_back(format("另有%d件奖励", more));
    if (m_pData->getMatchDayStarCardCount() == KDivineData::kCardCount) {
        // Four cards as today's star take half the pool, as the rules and the preview say.
        const int pool = m_pData->getTokenPool();
        if (pool > 0) lines.push_back(gain("钻石", pool / 2));
        audio->playEffect(kClaimSound, false);
    }
    kCommon::popupPropertyChangedToast(&lines, qorGameMgr::sharedGameMgr()->getSharedLayer(), nullptr);
    m_pData->getRoleInfo()->init();
    m_pData->sSTARCARD_RequestPlayerStarCard();
}

void KDivinePlayLayer::gSTARCARD_UpdateDivineCD(AbstractData* /*message*/) {
    initUiCdTime();
}

// ---- buttons --------------------------------------------------------------------------------------

void KDivinePlayLayer::onClickExitButton(engine::Object* /*sender*/) {
    close();
}

void KDivinePlayLayer::onClickBriefButton(engine::Object* /*sender*/) {
    switchTo(kBriefScreen);
}

// Turns a card over or back by hand. The tag is the card's place in the hand, given in
// initUiRoleCard. The card row is not rebuilt here: that would cut off the turning and clear the
// flag just set.
void KDivinePlayLayer::onClickRoleCard(engine::Object* sender) {
    auto* card = dynamic_cast<KDivineCard*>(sender);
    if (card == nullptr) return;
    const int index = card->getTag();
    if (index < 0 || index >= KDivineData::kCardCount) return;
    KDivineData::RoleInfo* hand = m_pData->getRoleInfo();
    // An empty place has nothing to turn, and a card still turning ignores clicks, so its picture
    // and its flag cannot get out of step.
    if (hand->cards[index] == -1 || card->getState() == KDivineCard::kTurning) return;
    card->setState(KDivineCard::kTurning);
    // Flips the lowest bit: 0 becomes 1 and marks the card for replacement, and a second click
    // makes it 0 again, so the card is kept.
    hand->backFlags[index] ^= 1;
    initUiPlayButton();
    initUiNote();
    initUiAwardPriview();
}

void KDivinePlayLayer::onClickDivineButton(engine::Object* sender) {
    KTOVRA::DisableItem::create(sender, kButtonSeconds);
    if (m_tTouch.isDisable()) return;
    const int cost = m_pData->getNextFatigue();
    // A free round skips the question and goes on as if it had been answered with 2, the answer
    // that means yes.
    if (cost < 1) {
        onResumeFromConfirmPlay(2);
        return;
    }
    // The lock holds while the question is open, so a second click cannot open another one; the
    // answer lifts it.
    m_tTouch.setDisable(kStartLockSeconds);
    NotifyManager::shareNotifyManager()->SendNotifyMsg(format("本次星象将需要消耗%d体力", cost), 0x10003, this,
                                                       notifymsg_selector(&KDivinePlayLayer::onResumeFromConfirmPlay),
                                                       450, 300);
}

// Reached from the confirm box or directly for a free round. The energy is compared now, not when
// the button was clicked, since it may have changed while the box was open. With a cost of 40,
// having 39 leads to buying energy and having 40 starts the round.
void KDivinePlayLayer::onResumeFromConfirmPlay(int answer) {
    m_tTouch.setDisable(0);
    if (answer != 2) return;
    if (TOVRA::Role::shareRole()->m_nFatigue < m_pData->getNextFatigue()) {
        // The price of energy first; the buy-energy dialog follows its answer.
        kComFatigueDlg::sTRADE_BuyFatigue(0);
        m_tTouch.setDisable(kBuyLockSeconds);
        return;
    }
    // A -1 asks for a new card in that place, as in onClickReplaceButton; four of them ask for a
    // whole new hand.
    const int none[KDivineData::kCardCount] = {-1, -1, -1, -1};
    m_pData->sSTARCARD_RequestDivine(none);
    m_tTouch.setDisable(kStartLockSeconds);
}

void KDivinePlayLayer::onClickReplaceButton(engine::Object* sender) {
    const KDivineData::RoleInfo* hand = m_pData->getRoleInfo();
    int ids[KDivineData::kCardCount];
    // Turned cards are sent as -1 and kept ones by their id: cards 5, 9, 12, 7 with flags 0, 1, 0,
    // 1 become 5, -1, 12, -1.
    for (int i = 0; i < KDivineData::kCardCount; ++i) ids[i] = (hand->backFlags[i] & 1) != 0 ? -1 : hand->cards[i];
    m_pData->sSTARCARD_RequestReplace(ids);
    KTOVRA::DisableItem::create(sender, kButtonSeconds);
}

void KDivinePlayLayer::onClickAwardButton(engine::Object* sender) {
    m_pData->sSTARCARD_RequestRedraw();
    KTOVRA::DisableItem::create(sender, kButtonSeconds);
}

// ---- building ------------------------------------------------------------------------------------------

engine::Node* KDivinePlayLayer::setText(engine::Node* holder, const std::string& text, const engine::Point& anchor,
                                        float size) {
    if (holder == nullptr) return nullptr;
    // The old text goes first, so a label that cannot be made leaves the row empty instead of out
    // of date. The returned node lets a caller place more beside it.
    holder->removeAllChildrenWithCleanup(true);
    engine::Node* line = label(text, size);
    if (line == nullptr) return nullptr;
    line->setAnchorPoint(anchor);
    holder->addChild(line);
    return line;
}

// Gives -1 as soon as one place is empty, otherwise 0 to 4 turned cards. Callers tell three states
// apart by it: below 0 nothing is dealt, 0 can be claimed, above 0 cards are to be replaced.
int KDivinePlayLayer::getTurnOverCount() const {
    const KDivineData::RoleInfo* hand = m_pData->getRoleInfo();
    int count = 0;
    for (int i = 0; i < KDivineData::kCardCount; ++i) {
        if (hand->cards[i] == -1) return -1;
        count += (hand->backFlags[i] & 1) != 0 ? 1 : 0;
    }
    return count;
}

// The price doubles with each card kept: for a fee of 10, keeping 1, 2 or 3 costs 10, 20 or 40.
// Keeping none costs a flat 3, whatever the fee. The product is made in 64 bits and clamped, so a
// huge fee cannot overflow.
int KDivinePlayLayer::replacePrice(int replaceFee, int kept) {
    if (kept <= 0) return 3;
    const int64_t factor = int64_t(1) << (std::min(kept, 3) - 1);
    return TOVRA::clampToInt32(static_cast<int64_t>(replaceFee) * factor);
}

// Rebuilds the four cards and also changes the hand: an empty place gets its back flag set, and a
// dealt card loses it. Flags 0, 1, 0, 1 on a full hand therefore end as 0, 0, 0, 0, with the
// second and fourth cards turning.
void KDivinePlayLayer::initUiRoleCard() {
    m_pCardMenu->removeAllChildrenWithCleanup(true);
    KDivineData::RoleInfo* hand = m_pData->getRoleInfo();
    const engine::Size cell(kCardAreaWidth / KDivineData::kCardCount, kCardAreaHeight);
    for (int i = 0; i < KDivineData::kCardCount; ++i) {
        KDivineData::Card card;
        const int id = hand->cards[i];
        // An empty place keeps the default card and needs no lookup. An id the catalogue does not
        // know ends the row there, and the later places keep their flags.
        if (id != -1 && !m_pData->getCardById(card, id)) break;
        KDivineCard* item = KDivineCard::create(card);
        if (item == nullptr) break;
        item->setContentSize(cell);
        item->setAnchorPoint(engine::Point(0, 0));
        item->setPosition(engine::Point(static_cast<float>(i) * cell.width, 0));
        item->setTag(i);
        item->setTarget(this, &KDivinePlayLayer::onClickRoleCard);
        item->setEnabled(true);
        m_pCardMenu->addChild(item);
        if (id == -1) {
            item->setState(KDivineCard::kBack);
            hand->backFlags[i] |= 1;
        } else if ((hand->backFlags[i] & 1) != 0) {
            // A new card turns face up.
            item->setState(KDivineCard::kBack);
            // Set to its back first, so that the turn starts from there. The flag is cleared at
            // once, not when the turn ends, so the rows drawn next already count this card as face
            // up.
            item->setState(KDivineCard::kTurning);
            hand->backFlags[i] &= ~1;
        } else {
            item->setState(KDivineCard::kFace);
        }
    }
}

// Depends on the hand as well as on today's star, so a change of either has to redraw it.
void KDivinePlayLayer::initUiTodayStarCard() {
    m_pTodayStar->removeAllChildrenWithCleanup(true);
    engine::Sprite* caption =
        KTOVRA::placeSprite(m_pTodayStar, "ui/divine/n_xingxiangkapai8.png", engine::Point(0, 0.5f), engine::Point(0, 0));
    if (caption == nullptr) return;
    const engine::Size card = KTOVRA::getImageSize(KDivineCard::kBackImage);
    // Scaling a node does not change its content size. The holder therefore takes the scaled size,
    // which spaces the row, and the full-size card is shrunk inside it.
    const engine::Size holderSize(card.width * kStarScale, card.height * kStarScale);
    const int* today = m_pData->getTodayDivineInfo();
    const KDivineData::RoleInfo* hand = m_pData->getRoleInfo();
    float x = caption->getContentSize().width + 8;
    for (int i = 0; i < KDivineData::kCardCount; ++i) {
        KDivineData::Card star;
        // Until the catalogue knows the card, the row ends here; with no card known, just the
        // caption is left.
        if (!m_pData->getCardById(star, today[i])) return;
        engine::Node* holder = engine::Node::create();
        holder->setContentSize(holderSize);
        holder->setAnchorPoint(engine::Point(0, 0.5f));
        holder->setPosition(engine::Point(x, 0));
        m_pTodayStar->addChild(holder);
        x += holderSize.width + 8;
        KDivineCard* item = KDivineCard::create(star);
        if (item == nullptr) return;
        item->setContentSize(card);
        item->setScale(kStarScale);
        item->setPosition(engine::Point(holderSize.width / 2, holderSize.height / 2));
        holder->addChild(item);
        item->setState(KDivineCard::kFace);
        // A match counts by place, not by the set of cards: a hand starting 5, 9 against a star
        // starting 9, 5 lights up neither of the two.
        if (hand->cards[i] == today[i]) {
            if (KTOVRA::SimpleAnimation* shine = KTOVRA::SimpleAnimation::create(kMatchAnimation, true)) {
                shine->setPosition(engine::Point(holderSize.width / 2, holderSize.height / 2));
                holder->addChild(shine);
            }
        }
    }
}

void KDivinePlayLayer::initUiDivineTimes() {
    const KDivineData::RoleInfo* hand = m_pData->getRoleInfo();
    char text[64];
    std::snprintf(text, sizeof text, "【次数】: %d/%d", hand->dayTimes, hand->totalTimes);
    setText(m_pTimes, qorUtil::atu_rtStr(text), engine::Point(0, 1));
}

void KDivinePlayLayer::initUiPoolConsume() {
    // A negative pool is shown as 0.
    setText(m_pPool, format("【彩池金】: %d钻石", std::max(0, m_pData->getTokenPool())), engine::Point(0, 1));
}

void KDivinePlayLayer::initUiStrength() {
    engine::Node* caption = setText(m_pStrength, qorUtil::atu_rtStr("【下轮游戏消耗】: "), engine::Point(0, 1));
    if (caption == nullptr) return;
    // The cost is a label of its own because it has its own colour. It starts where the caption's
    // width ends, and goes with the caption when setText next empties the holder.
    engine::TtfLabel* cost = label(format("%d点体力", m_pData->getNextFatigue()));
    if (cost == nullptr) return;
    cost->setColor(kCostColour);
    cost->setAnchorPoint(engine::Point(0, 1));
    cost->setPosition(engine::Point(caption->getContentSize().width, 0));
    m_pStrength->addChild(cost);
}

// Called each frame, so a label is rebuilt just when its amount differs from the one last shown.
void KDivinePlayLayer::initUiResource() {
    TOVRA::Role* role = TOVRA::Role::shareRole();
    // The amounts' texts are UTF-8 already: they go after the converted words.
    if (role->m_nGold != m_nGoldShown) {
        m_nGoldShown = role->m_nGold;
        setText(m_pGold, qorUtil::atu_rtStr("现有金币: ") + CQCommonClass::decimalToString(m_nGoldShown),
                engine::Point(0, 1));
    }
    if (role->m_nDiamond != m_nDiamondShown) {
        m_nDiamondShown = role->m_nDiamond;
        setText(m_pDiamond, qorUtil::atu_rtStr("现有钻石: ") + CQCommonClass::decimalToString(m_nDiamondShown),
                engine::Point(1, 1));
    }
}

engine::MenuItemSprite* KDivinePlayLayer::playButton(engine::MenuItemSprite*& button, const char* caption,
                                                     void (KDivinePlayLayer::*onClick)(engine::Object*)) {
    // The button is passed as a reference to the member, so the first call fills it and later ones
    // reuse it. If it cannot be made the member stays null, and the next call tries again.
    if (button != nullptr) return button;
    const char* small = KTOVRA::getResSmallButton();
    button = CQCommonClass::createMenuItemForButton(small, small, small, qorUtil::atu_rtBuf(caption), kButtonFont,
                                                    engine::ObjectCallback(this, onClick), false, 0, 1);
    if (button != nullptr) m_pPlayMenu->addChild(button);
    return button;
}

void KDivinePlayLayer::initUiPlayButton() {
    // The three buttons share one spot in the menu, so all are hidden before the one that fits the
    // hand is shown.
    for (engine::MenuItemSprite* button : {m_pStartButton, m_pReplaceButton, m_pAwardButton}) {
        if (button != nullptr) button->setVisible(false);
    }
    const int turned = getTurnOverCount();
    // Just the chosen branch is evaluated, so a button is built the first time its state comes up.
    engine::MenuItemSprite* shown =
        turned < 0    ? playButton(m_pStartButton, "开始", &KDivinePlayLayer::onClickDivineButton)
        : turned == 0 ? playButton(m_pAwardButton, "领奖", &KDivinePlayLayer::onClickAwardButton)
                      : playButton(m_pReplaceButton, "换牌", &KDivinePlayLayer::onClickReplaceButton);
    if (shown != nullptr) shown->setVisible(true);
}

engine::MenuItemSprite* KDivinePlayLayer::getShownPlayButton() const {
    for (engine::MenuItemSprite* button : {m_pStartButton, m_pReplaceButton, m_pAwardButton}) {
        if (button != nullptr && button->isVisible()) return button;
    }
    return nullptr;
}

void KDivinePlayLayer::initUiNote() {
    const int turned = getTurnOverCount();
    std::string text;
    if (turned < 0) {
        text = qorUtil::atu_rtStr("点击【开始】按钮抽取卡牌");
    } else if (turned == 0) {
        text = qorUtil::atu_rtStr("点击【领奖】按钮领取奖励");
    } else if (m_pData->getRoleInfo()->replaceTimes <= 0) {
        text = qorUtil::atu_rtStr("本次替换消耗: 免费");
    } else {
        // The array of today's star ids also carries the replacement fee. The price goes by the
        // cards kept: with 1 card turned over, 3 are kept and the fee counts four times.
        const int fee = m_pData->getTodayDivineInfo()[KDivineData::kReplaceFee];
        text = format("本次替换消耗: %d钻石", replacePrice(fee, KDivineData::kCardCount - turned));
    }
    setText(m_pNote, text, engine::Point(0.5f, 1), kNoteSize);
}

void KDivinePlayLayer::initUiAwardPriview() {
    // Emptied before any check, so each early return leaves no outdated award behind. A hand that
    // is incomplete or has a card turned over shows no preview.
    m_pPreview->removeAllChildrenWithCleanup(true);
    if (getTurnOverCount() != 0) return;
    // A full match shows the pool share in place of the graded awards. The half is rounded down: a
    // pool of 75 shows 37.
    if (m_pData->getMatchDayStarCardCount() == KDivineData::kCardCount) {
        const int half = std::max(0, m_pData->getTokenPool()) / 2;
        if (engine::Node* line = label(format("【彩池金奖励】: %d钻石", half))) {
            line->setAnchorPoint(engine::Point(0, 1));
            m_pPreview->addChild(line);
        }
        return;
    }
    const KDivineData::RoleInfo* hand = m_pData->getRoleInfo();
    if (hand->awardId.empty() || hand->awardDesc.size() != 3) return;
    // The letter count is awardDesc[1] less one, at most four, and awardDesc[0] picks S or A: 1
    // and 3 give "SS". Below one letter the plain caption is used. The subtraction is done in 64
    // bits so that the smallest int cannot overflow.
    const int steps = static_cast<int>(std::min<int64_t>(int64_t(hand->awardDesc[1]) - 1, kMostGradeSteps));
    std::string grade;
    if (steps < 1) {
        grade = qorUtil::atu_rtStr("【奖励】: ");
    } else {
        grade = qorUtil::atu_rtStr("【") + std::string(static_cast<size_t>(steps), hand->awardDesc[0] != 0 ? 'S' : 'A') +
                qorUtil::atu_rtStr("级奖励】: ");
    }
    engine::Node* gradeLine = label(grade);
    if (gradeLine == nullptr) return;
    gradeLine->setAnchorPoint(engine::Point(0, 1));
    m_pPreview->addChild(gradeLine);
    // The caption hangs from its top edge at 0, so its middle lies half its height below; the gold
    // and the icons are centred on that line.
    const float middle = -gradeLine->getContentSize().height / 2;
    float x = gradeLine->getContentSize().width;
    if (hand->awardId[0] > 0) {
        engine::Node* gold = label(format("%d金币", hand->awardId[0]));
        if (gold == nullptr) return;
        gold->setAnchorPoint(engine::Point(0, 0.5f));
        gold->setPosition(engine::Point(x, middle));
        m_pPreview->addChild(gold);
        x += gold->getContentSize().width + 10;
    }
    for (size_t i = 1; i < hand->awardId.size() && x < kPreviewWidth; ++i) {
        if (hand->awardId[i] <= 0) continue;
        KTOVRA::CIcon* icon = KTOVRA::CIcon::create(hand->awardId[i]);
        if (icon == nullptr) return;
        // Icons are drawn at half size, while their content size stays full. An icon 80 wide at x
        // = 400 would end at 440, past 430, so the row stops before it.
        if (x + icon->getContentSize().width * 0.5f > kPreviewWidth) {
            // Its download goes with it.
            qorNetResMgr::sharedResMgr()->cancleCallBack(icon);
            break;
        }
        icon->setScale(0.5f);
        icon->setAnchorPoint(engine::Point(0, 0.5f));
        icon->setPosition(engine::Point(x, middle));
        m_pPreview->addChild(icon);
        x += icon->getContentSize().width * 0.5f + 10;
    }
}

void KDivinePlayLayer::initUiCdTime() {
    // The screen shows no cool-down: paying it off is offered elsewhere.
}
