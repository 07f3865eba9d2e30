/*
 * Keeps the cool-down figures with their local arrival time and builds the two lists of buff rows
 * with their cancel buttons. The setters only store; updateRemainTime works out the seconds left
 * and writes them into the record, and getClearFee prices that stored figure, so the update has to
 * come first for a current price. The buff nodes and menus are created once and refilled on each
 * rebuild, independent of any drawer that shows them. A cancel press sends a request and leaves
 * the lists alone, so a row disappears only when its panel is built again.
 */
#include "ui/role/xpColdTimeManagement.h"

#include <cmath>

#include "MERCENARY.h"
#include "PLAYER.h"
#include "engine/base/Array.h"
#include "engine/base/Clamp.h"
#include "engine/label/TtfLabel.h"
#include "engine/menu/MenuItemSprite.h"
#include "engine/sprite/Sprite.h"
#include "gameunit/Buff.h"
#include "gameunit/Role.h"
#include "gameunit/assignRetained.h"
#include "gameunit/xpCommon.h"
#include "qor/base/qorPrice.h"
#include "qor/base/qorUtil.h"
#include "ui/base/CQCommonClass.h"
#include "ui/base/xpUiVirtualMenu.h"
#include "ui/divine/KRequest.h"
#include "ui/yongbing/xpYongBingDes.h"

namespace {

const char* const kRowImage = "ui/kuaisurukou/n_kuaisurukou03_01.png";
const char* const kButtonImage = "ui/kuaisurukou/n_kuaisurukou05.png";
const char* const kButtonFont = "ui/n_fnt_font/anniu3.fnt";
const engine::Color3 kNoneColour(232, 230, 211);
const engine::Color3 kYellow(255, 255, 0);
constexpr float kFontSize = 18;
constexpr int kPlayerMainType = 21;
constexpr int kRemovePlayerBuff = 4;
constexpr int kMercenaryMainType = 60;
constexpr int kRemoveMercenaryBuff = 54;

// What a mercenary buff's cancel button carries: the values, never the buff
// record, which goes with its mercenary.
class MerBuffKey : public engine::Object {
  public:
    // The key is returned autoreleased, so the caller has nothing to release.
    static MerBuffKey* create(int mercenaryId, signed char type) {
        MerBuffKey* key = new MerBuffKey();
        key->mercenaryId = mercenaryId;
        key->type = type;
        key->autorelease();
        return key;
    }
    int mercenaryId = 0;
    signed char type = 0;
};

// A sprite is made only to measure the row picture; the size is 0 x 0 when the picture is missing.
engine::Size rowSize() {
    engine::Sprite* row = engine::Sprite::create(kRowImage);
    return row != nullptr ? row->getContentSize() : engine::Size(0, 0);
}

engine::TtfLabel* rowLabel(const char* text, float x, float h) {
    engine::TtfLabel* label = engine::TtfLabel::create(text, qorUtil::getFontNameChinese(), kFontSize);
    // Anchoring at the left middle makes x the text's left edge and centres the text in a row of
    // height h.
    label->setAnchorPoint(engine::Point(0, 0.5f));
    label->setPosition(x, h / 2);
    label->setColor(kYellow);
    return label;
}

// Empties the menu and the node and lays out the buffs (or the "none" row).
void buildBuffList(engine::Node* node, xpUiVirtualMenu* menu, const std::vector<TOVRA::Buff*>& buffs,
                   const engine::ObjectCallback& cancel, bool mercenary) {
    // The menu is emptied before the rows go, because its items are buttons that are children of
    // those rows. In the other order it would for a moment list buttons whose rows are already
    // removed.
    menu->removeAllItem(false);
    node->removeAllChildrenWithCleanup(true);
    const engine::Size size = rowSize();
    const float h = size.height;
    const int n = static_cast<int>(buffs.size());
    // An empty list gives a single row without a cancel button, and the node takes the size of
    // that one row.
    if (n == 0) {
        engine::Sprite* row = engine::Sprite::create(kRowImage);
        if (row == nullptr) return;
        row->setAnchorPoint(engine::Point(0, 0));
        row->setPosition(0, 0);
        node->addChild(row);
        engine::TtfLabel* none =
            engine::TtfLabel::create(qorUtil::atu_rtBuf("无"), qorUtil::getFontNameChinese(), kFontSize);
        none->setColor(kNoneColour);
        none->setPosition(size.width / 2, h / 2);
        row->addChild(none);
        node->setContentSize(size);
        return;
    }
    node->setContentSize(engine::Size(size.width, n * h));
    for (int i = 0; i < n; ++i) {
        TOVRA::Buff* buff = buffs[static_cast<size_t>(i)];
        engine::Sprite* row = engine::Sprite::create(kRowImage);
        if (row == nullptr) continue;
        row->setAnchorPoint(engine::Point(0, 1));
        // Rows hang from their top edge and run downwards from the top of the node. Three rows of
        // height 40 make a node 120 high with tops at 120, 80 and 40, so the last one ends at 0.
        row->setPosition(0, n * h - i * h);
        node->addChild(row);
        engine::TtfLabel* name = rowLabel(buff->m_strName.cstr(), 10, h);
        row->addChild(name);
        // The buff is handed its two labels and its button, so that code holding the buff can
        // change the row without rebuilding the list.
        buff->setNameLabel(name);
        engine::TtfLabel* time = rowLabel(buff->getRemainTimeStr().c_str(), 160, h);
        row->addChild(time);
        buff->setTimeLabel(time);
        engine::MenuItemSprite* button = CQCommonClass::createMenuItemForButton(
            kButtonImage, kButtonImage, nullptr, qorUtil::atu_rtBuf("取消"), kButtonFont, cancel, false, 0, 0);
        if (button == nullptr) continue;
        // The tag is enough for a role buff, and onClickCanelRoleBuff reads it back. Two
        // mercenaries can have buffs of the same kind, so their buttons also carry a key with the
        // mercenary's id.
        button->setTag(buff->m_cKind);
        if (mercenary) button->setUserObject(MerBuffKey::create(buff->m_nMerId, buff->m_cKind));
        // The anchor is the right middle, so the button's right edge stays 30 from the row's right
        // edge whatever its width.
        button->setAnchorPoint(engine::Point(1, 0.5f));
        button->setPosition(size.width - 30, h / 2);
        row->addChild(button);
        buff->setCancelButton(button);
        // The button belongs to two things: the row, which draws and moves it, and the virtual
        // menu, which lists it as an item.
        menu->addItem(button);
    }
}

// A null list gives an empty result, and objects that are not buffs are left out. The pointers are
// borrowed from the list without a retain, so the result is meant for immediate use and not for
// keeping.
std::vector<TOVRA::Buff*> buffsOf(engine::Array* list) {
    std::vector<TOVRA::Buff*> buffs;
    if (list == nullptr) return buffs;
    for (engine::Object* object : list->objects()) {
        if (auto* buff = dynamic_cast<TOVRA::Buff*>(object)) buffs.push_back(buff);
    }
    return buffs;
}

}  // namespace

xpColdTimeManagement* xpColdTimeManagement::shareColdTimeManagement() {
    // The instance is made on the first call and then shared; nothing here deletes it.
    static xpColdTimeManagement* s_manager = new xpColdTimeManagement();
    return s_manager;
}

xpColdTimeManagement::xpColdTimeManagement() {
    m_pRoleBuffNode = engine::Node::create();
    // The nodes and menus come autoreleased, so each is retained to last as long as the manager.
    // The same four objects are refilled at every rebuild, which keeps pointers from the getters
    // valid.
    m_pRoleBuffNode->retain();
    m_pMerBuffNode = engine::Node::create();
    m_pMerBuffNode->retain();
    m_pRoleBuffMenu = xpUiVirtualMenu::create();
    m_pRoleBuffMenu->setVirtualMenuTag(0);
    m_pRoleBuffMenu->retain();
    m_pMerBuffMenu = xpUiVirtualMenu::create();
    m_pMerBuffMenu->setVirtualMenuTag(0);
    m_pMerBuffMenu->retain();
}

xpColdTimeManagement::~xpColdTimeManagement() {
    // Setting each row to null gives up the references that setRow took.
    for (int kind = 0; kind < kKinds; ++kind) setRow(kind, nullptr, nullptr, nullptr);
    m_pRoleBuffNode->release();
    m_pMerBuffNode->release();
    m_pRoleBuffMenu->release();
    m_pMerBuffMenu->release();
}

void xpColdTimeManagement::setTime(int kind, double time, unsigned char cool, int fee, int feeUnit) {
    // The index is not checked here. The callers are the five setters, which pass the kind
    // constants 0 to 4; a new caller has to keep to that range.
    ColdTime& record = m_aTimes[kind];
    record.time = time;
    record.remainTime = time;
    // The arrival time is in milliseconds while the cool-down is in seconds, so updateRemainTime
    // divides the difference by 1000.
    record.receiveTime = qorUtil::getCurrentTime();
    record.cool = cool;
    record.fee = fee;
    record.feeUnit = feeUnit;
    record.set = true;
}

void xpColdTimeManagement::setRoleSkillTime(double time, unsigned char cool, int fee, int feeUnit) {
    setTime(DEF_SKILL_CD_ROLE, time, cool, fee, feeUnit);
}

void xpColdTimeManagement::setMercenarySkillTime(double time, unsigned char cool, int fee, int feeUnit) {
    setTime(DEF_SKILL_CD_MERCENARY, time, cool, fee, feeUnit);
}

void xpColdTimeManagement::setEquipTime(double time, unsigned char cool, int fee, int feeUnit) {
    setTime(DEF_EQUIP_CD, time, cool, fee, feeUnit);
}

void xpColdTimeManagement::setDivineTime(double time, unsigned char cool, int fee, int feeUnit) {
    // Divination is stored under DEF_STARCARD_CD, slot 4, and prayer under slot 3.
    setTime(DEF_STARCARD_CD, time, cool, fee, feeUnit);
}

void xpColdTimeManagement::setPrayerTime(double time, unsigned char cool, int fee, int feeUnit) {
    setTime(DEF_PRAYER_CD, time, cool, fee, feeUnit);
}

xpColdTimeManagement::ColdTime* xpColdTimeManagement::getColdTime(int kind) {
    // The pointer leads into the manager's own array, so writing through it changes the stored
    // record.
    return kind >= 0 && kind < kKinds ? &m_aTimes[kind] : nullptr;
}

void xpColdTimeManagement::clearColdTimes() {
    // A default record has a time of 0 and set false, so a later updateRemainTime gives 0 for it.
    for (ColdTime& record : m_aTimes) record = ColdTime();
}

double xpColdTimeManagement::updateRemainTime(int kind) {
    ColdTime* record = getColdTime(kind);
    if (record == nullptr) return 0;
    // The result is always derived from the original time and not counted down step by step, so
    // uneven frames add no error. With a time of 90 received at 1000000 ms, the clock at 1030500
    // ms gives 90 - 30.5 = 59.5 seconds.
    double remain = record->time - (qorUtil::getCurrentTime() - record->receiveTime) / 1000.0;
    // Written as a negated comparison, the test turns a NaN into 0 as well as a negative result.
    if (!(remain > 0)) remain = 0;
    record->remainTime = remain;
    return remain;
}

// The price rests on the remainTime last stored, with the fraction of a second dropped first. For
// a unit of 60 seconds and a fee of 2, 60.9 seconds count as 60 and cost 2, while 61.9 count as
// 61, start a second unit and cost 4. A kind out of range returns 0, which differs from the
// kNoClearFee given for figures without a price.
int xpColdTimeManagement::getClearFee(int kind) const {
    if (kind < 0 || kind >= kKinds) return 0;
    const ColdTime& record = m_aTimes[kind];
    // Every started unit costs a full fee, by the one rule for prices.
    const std::optional<int32_t> price = qorPrice::perStartedStep(
        engine::clampToInt(std::trunc(record.remainTime)), record.feeUnit, record.fee);
    return price.value_or(xpCommon::kNoClearFee);
}

void xpColdTimeManagement::setRow(int kind, engine::Node* timeLabel, engine::Node* stateLabel,
                                  engine::MenuItem* resetButton) {
    // A kind out of range is ignored and nothing is retained. For a valid kind the objects stay
    // alive through these references even after their parent drops them, until another call
    // replaces them or passes null.
    if (kind < 0 || kind >= kKinds) return;
    Row& row = m_aRows[kind];
    TOVRA::assignRetained(row.timeLabel, timeLabel);
    TOVRA::assignRetained(row.stateLabel, stateLabel);
    TOVRA::assignRetained(row.resetButton, resetButton);
}

engine::Node* xpColdTimeManagement::getTimeLabel(int kind) const {
    // Null is returned for a kind out of range and also for a row that has not been set, so
    // callers have to check; the next two getters work the same way.
    return kind >= 0 && kind < kKinds ? m_aRows[kind].timeLabel : nullptr;
}

engine::Node* xpColdTimeManagement::getStateLabel(int kind) const {
    return kind >= 0 && kind < kKinds ? m_aRows[kind].stateLabel : nullptr;
}

engine::MenuItem* xpColdTimeManagement::getResetButton(int kind) const {
    return kind >= 0 && kind < kKinds ? m_aRows[kind].resetButton : nullptr;
}

void xpColdTimeManagement::initRoleBuffPanel() {
    // The counter goes up on every call, even when the list turns out empty, so a change in it
    // shows that the rows were replaced.
    ++m_nRoleBuffPanelBuilds;
    buildBuffList(m_pRoleBuffNode, m_pRoleBuffMenu, buffsOf(TOVRA::Role::shareRole()->m_pBuffs),
                  engine::ObjectCallback(this, &xpColdTimeManagement::onClickCanelRoleBuff), false);
}

void xpColdTimeManagement::initMerBuffPanel() {
    ++m_nMerBuffPanelBuilds;
    std::vector<TOVRA::Buff*> buffs;
    // The buffs of all mercenaries are joined into one list in the order of the mercenary list, so
    // the rows of one mercenary stay together. Without a mercenary list the result is empty and
    // the "none" row appears.
    if (engine::Array* mercenaries = TOVRA::Role::shareRole()->getMercenaryList()) {
        for (engine::Object* object : mercenaries->objects()) {
            auto* mercenary = dynamic_cast<xpYongBingDes*>(object);
            if (mercenary == nullptr) continue;
            const std::vector<TOVRA::Buff*> own = buffsOf(mercenary->getBuffs());
            buffs.insert(buffs.end(), own.begin(), own.end());
        }
    }
    buildBuffList(m_pMerBuffNode, m_pMerBuffMenu, buffs,
                  engine::ObjectCallback(this, &xpColdTimeManagement::onClickCanelMerBuff), true);
}

void xpColdTimeManagement::onClickCanelRoleBuff(engine::Object* sender) {
    auto* button = dynamic_cast<engine::Node*>(sender);
    if (button == nullptr) return;
    PLAYER_RemovePlayerBuff* request =
        KRequest::make<PLAYER_RemovePlayerBuff>(kPlayerMainType, kRemovePlayerBuff);
    if (request == nullptr) return;
    // The tag was set from the buff's signed char kind in buildBuffList, so the cast back loses
    // nothing.
    request->setBuffType(static_cast<signed char>(button->getTag()));
    KRequest::sendWaiting(request);
}

void xpColdTimeManagement::onClickCanelMerBuff(engine::Object* sender) {
    auto* button = dynamic_cast<engine::Node*>(sender);
    // The id and type come from the key on the button and not from a buff, so the press works even
    // if the buff has gone since the row was built. A sender without such a key is ignored.
    auto* key = button != nullptr ? dynamic_cast<MerBuffKey*>(button->getUserObject()) : nullptr;
    if (key == nullptr) return;
    MERCENARY_RemoveMercenaryBuff* request =
        KRequest::make<MERCENARY_RemoveMercenaryBuff>(kMercenaryMainType, kRemoveMercenaryBuff);
    if (request == nullptr) return;
    request->setMercenaryId(key->mercenaryId);
    request->setBuffType(key->type);
    KRequest::sendWaiting(request);
}
