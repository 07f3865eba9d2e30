/*
 * Runs the screen on which mercenaries and runes are placed on a grid of nine slots. Server
 * messages fill the slot records and the rune list; the records mark what changed, and a redraw
 * touches only those parts of the grid. A press on a list icon or a grid cell starts a drag, the
 * release changes one or two records, and the new arrangement is sent whole. The tab number
 * decides whether a drag moves units or runes. Tags tie nodes to data: their low 24 bits hold a
 * list index or a slot number.
 */
#include "ui/battle/KStanceLayer.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <string>

#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Array.h"
#include "engine/label/BitmapFontLabel.h"
#include "engine/label/TtfLabel.h"
#include "engine/menu/MenuItem.h"
#include "engine/menu/MenuItemSprite.h"
#include "engine/sprite/Sprite.h"
#include "engine/touch/Touch.h"
#include "gameunit/Role.h"
#include "io/io_base/DataInputStream.h"
#include "net/protocol/AbstractData.h"
#include "net/protocol/ProtocolCreator.h"
#include "net/socket/qorNetConnect.h"
#include "qor/base/qorErrProtocol.h"
#include "qor/base/qorGameMgr.h"
#include "qor/base/qorNetResMgr.h"
#include "qor/base/qorUtil.h"
#include "qor/sptMap/AnimatePlayer.h"
#include "ui/base/CQCommonClass.h"
#include "ui/base/CQTabControl.h"
#include "ui/base/qorServerText.h"
#include "ui/guide/xpGuideLayer.h"
#include "ui/guide/xpGuideManagement.h"
#include "ui/klib/CAnimateNode.h"
#include "ui/klib/CIcon.h"
#include "ui/klib/CIconButton.h"
#include "ui/klib/KShaderSprite.h"
#include "ui/klib/KTOVRA.h"
#include "ui/klib/KTOVRALayoutButton.h"
#include "ui/klib/KUi.h"
#include "ui/klib/KUiListBox.h"
#include "ui/klib/KUiMenuItems.h"
#include "ui/klib/SimpleAnimation.h"
#include "ui/yongbing/xpYongBingDes.h"

namespace {

constexpr int kBattleMainType = 24;
constexpr int kLowBits = 0xFFFFFF;
constexpr const char* kEntryImage = "ui/yongbing/n_yongbing05.png";
constexpr const char* kMarkerImage = "ui/yongbing/n_yongbing04.png";
constexpr const char* kIconFrame = "ui/beibao/n_beibao09.png";
constexpr const char* kMercenaryJoinFlag = "ui/prewar/n_beizhan4.png";
constexpr const char* kRuneJoinFlag = "ui/prewar/nui_beizhan03.png";
constexpr const char* kFaithBackground = "ui/prewar/nui_beizhan04.png";
constexpr const char* kFaithIcon = "ui/n_gongyong/faith_icon.png";
constexpr const char* kRuneImage = "ui/prewar/rune001.png";
constexpr const char* kRuneLight = "animate/guangzhu/guangzhu.ani";
constexpr const char* kStanceFont = "ui/n_fnt_font/fubiaoti6.fnt";
constexpr const char* kTabFont = "ui/n_fnt_font/zhubiaoti.fnt";
const engine::Color3 kListTextColour(51, 12, 6);
const engine::Color3 kFaithColour(232, 230, 211);
const engine::Color3 kCountColour(0, 255, 0);
// Column and row (row 0 at the bottom) of each slot: slot 0 is the top right
// cell, the numbers run down the right column, then the middle, then the left.
constexpr int kSlotColumn[KStanceLayer::kSlotCount] = {2, 2, 2, 1, 1, 1, 0, 0, 0};
constexpr int kSlotRow[KStanceLayer::kSlotCount] = {2, 1, 0, 2, 1, 0, 2, 1, 0};

// Packs a node type into the bits from 24 up and an index into the low 24 bits. typedTag(3, 5) is
// 0x03000005, from which tagType() reads 3 and the mask reads 5. An index above 0xFFFFFF would
// lose its high bits.
int typedTag(int type, int index) {
    return (type << 24) | (index & kLowBits);
}
int tagType(int tag) {
    return (tag >> 24) & 0xFF;
}
// Reads typed tags and bare indices alike, since the mask leaves a small bare number unchanged. A
// sender that is no node gives -1, which the callers' range checks turn away.
int lowBitsOf(engine::Object* sender) {
    auto* node = dynamic_cast<engine::Node*>(sender);
    return node != nullptr ? (node->getTag() & kLowBits) : -1;
}

// The lists' and the detail's lines are the server's texts: each is cut by the bound.
engine::TtfLabel* listLabel(const std::string& text, const char* font, float size, const engine::Color3& colour) {
    engine::TtfLabel* label = engine::TtfLabel::create(qorServerText::cut(text).c_str(), font, size);
    if (label == nullptr) return nullptr;
    label->setColor(colour);
    label->setAnchorPoint(engine::Point(0, 0.5f));
    return label;
}

engine::Color4F overlayOf(const engine::Color4& colour) {
    return engine::Color4F(colour);
}

engine::Array* mercenaries() {
    return TOVRA::Role::shareRole()->getMercenaryList();
}

template <typename T>
T* newRequest(int subType) {
    return dynamic_cast<T*>(ProtocolCreator::New(kBattleMainType, static_cast<signed char>(subType)));
}

}  // namespace

// ---- records ---------------------------------------------------------------------------

void KStanceInfo::load(bool isRole, int unitId, int runeId, int extra) {
    // Value 1 stands for the figure, value 2 for the rune decoration. A changed unit sets both,
    // because the overlay of a slot without a rune is tinted only when a unit stands there. The
    // comparisons must come before the assignments, and the flags add up over several loads until
    // initUiStanceItem() has drawn the slot.
    if (isRole != m_bIsRole || unitId != m_nUnitId) m_nDirty |= 3;
    if (runeId != m_nRuneId) m_nDirty |= 2;
    m_nDirty |= extra;
    m_bIsRole = isRole;
    m_nUnitId = unitId;
    m_nRuneId = runeId;
}

// Packs a slot into one number for the server: twice the unit id, plus 1 for a mercenary. Role 7
// becomes 14, mercenary 7 becomes 15, and an empty slot is -1, which is also what the formula
// gives: -2 + 1.
int KStanceInfo::toUnitValue() const {
    if (!m_bIsRole && m_nUnitId == -1) return -1;
    // Ids from 2^30 on do not fit twice over: doubled in 64 bits and kept
    // within the even int32 values, so that the role bit still fits.
    const int64_t doubled = std::clamp<int64_t>(static_cast<int64_t>(m_nUnitId) * 2,
                                                std::numeric_limits<int32_t>::min(),
                                                std::numeric_limits<int32_t>::max() - 1);
    return static_cast<int>(doubled + (m_bIsRole ? 0 : 1));
}

// Reverses toUnitValue(): 15 is odd, so it is a mercenary, and 15 >> 1 is 7. For the empty slot,
// -1 is odd and the shift keeps the sign, so the id stays -1.
void KStanceInfo::fromUnitValue(int value, bool& isRole, int& unitId) {
    isRole = (value & 1) == 0;
    unitId = value >> 1;
}

// The stream hands out its values in sequence, so the order of these reads is part of the format.
// The overrun test stands once at the end: after a false result the fields may be partly filled
// and the record must not be used.
bool KRuneInfo::load(DataInputStream& in) {
    m_nId = in.readInt();
    m_nIconId = in.readInt();
    m_strName = in.readString();
    m_strValue = in.readString();
    m_strDesc = in.readString();
    m_nPos = in.readByte();
    // The lowest byte becomes the first colour component: 0x80FF4020 gives Color4(32, 64, 255,
    // 128).
    const unsigned int colour = static_cast<unsigned int>(in.readInt());
    m_color = engine::Color4(static_cast<unsigned char>(colour & 0xFF), static_cast<unsigned char>((colour >> 8) & 0xFF),
                             static_cast<unsigned char>((colour >> 16) & 0xFF),
                             static_cast<unsigned char>((colour >> 24) & 0xFF));
    m_strStanceDesc = in.readString();
    return !in.isOverRead();
}

// ---- the screen ----------------------------------------------------------------------

KStanceLayer* KStanceLayer::create() {
    return qorNewInitedLayer<KStanceLayer>();
}

// The press list is not a child of the layer, so this reference keeps it alive until the
// destructor. It has to exist before init(), whose initUiStancePanel() already adds the grid cells
// to it.
KStanceLayer::KStanceLayer() {
    m_pMenuItems = KUiMenuItems::create();
    m_pMenuItems->retain();
}

// Both registrations are withdrawn here as well as in onExit(), so neither manager keeps a pointer
// to a destroyed layer even when onExit() never ran.
KStanceLayer::~KStanceLayer() {
    qorNetConnect::sharedNetConnect()->unRegisterHandleSegment(this);
    qorNetResMgr::sharedResMgr()->cancleCallBack(this);
    m_pMenuItems->release();
    if (m_pCurDragNode != nullptr) m_pCurDragNode->release();
}

bool KStanceLayer::init() {
    if (!qorUiScreenLayer::init()) return false;
    setTouchEnabled(true, true);
    m_pRoot = KCCLayout::addCentredLayout(this, kLayoutFile, this);
    if (m_pRoot == nullptr) return false;
    initUiStancePanel();
    initUiTab();
    return true;
}

void KStanceLayer::onEnter() {
    qorUiScreenLayer::onEnter();
    // The handler is registered before the request goes out, so the answer finds it.
    setNetProtocolCallback(true);
    sBATTLE_GetBattlePos();
    xpGuideManagement* guide = xpGuideManagement::sharedXpGuideManagement();
    if (guide->isGuideing() && guide->getCurGuideId() == kGuideId) {
        if (xpYongBingDes* first = getMercenaryByIndex(0)) guideIconHook(first->iconId);
    }
}

void KStanceLayer::onExit() {
    setNetProtocolCallback(false);
    qorNetResMgr::sharedResMgr()->cancleCallBack(this);
    qorUiScreenLayer::onExit();
}

void KStanceLayer::update(float dt) {
    m_disableTouch.runtime(dt);
}

// Builds the two buttons that need a handler of this class, picked by the widget's name; any other
// widget gets nullptr. A button renamed in the layout file would therefore lose its handler.
engine::Node* KStanceLayer::createNodeWithJson(KSpineJson& widget, bool& /*descend*/) {
    const std::string name = widget.getItem("options").getItemString("name", "");
    if (name == "exitBn") {
        engine::MenuItem* item = KTOVRA::createButtonForKCCLayout(
            widget, engine::ObjectCallback(this, &KStanceLayer::onClickExitButton));
        KTOVRA::setMenuItemSpriteSizeScale(item, 2);
        return item;
    }
    if (name == "updateRuneBn") {
        return KTOVRA::createButtonForKCCLayout(widget,
                                                engine::ObjectCallback(this, &KStanceLayer::onClickRuneUpdateButton));
    }
    return nullptr;
}

engine::Node* KStanceLayer::findNode(const char* name) const {
    return KCCLayout::findNodeByName(m_pRoot, name);
}

engine::MenuItem* KStanceLayer::getStanceItem(int slot) const {
    engine::Node* grid = findNode("rightTopPanel");
    if (grid == nullptr) return nullptr;
    for (engine::Node* child : grid->getChildren()) {
        if (child->getTag() == slot) return dynamic_cast<engine::MenuItem*>(child);
    }
    return nullptr;
}

// The layer holds its own reference to the dragged node, besides the one the node has as a child.
// touchEnded() and touchCancelled() can thus take it off the screen first and clear the pointer
// after. A set pointer also means that a drag is running, which the press handlers test.
void KStanceLayer::setCurDragNode(engine::Node* node) {
    if (node == m_pCurDragNode) return;
    if (node != nullptr) node->retain();
    if (m_pCurDragNode != nullptr) m_pCurDragNode->release();
    m_pCurDragNode = node;
}

KUiListBox* KStanceLayer::currentList() const {
    if (m_nTab == 0) return dynamic_cast<KUiListBox*>(findNode("mercenaryList"));
    if (m_nTab == 1) return dynamic_cast<KUiListBox*>(findNode("runeList"));
    return nullptr;
}

// ---- network ------------------------------------------------------------------------

void KStanceLayer::setNetProtocolCallback(bool on) {
    qorNetConnect* net = qorNetConnect::sharedNetConnect();
    // Removing first keeps a repeated call with true from registering the handler twice.
    net->unRegisterHandleSegment(this);
    if (!on) return;
    const SEL_HandleSegment handler = handlesegment_selector(&KStanceLayer::netProtocolCallback);
    net->registerHandleSegment(handler, this, kBattleMainType, 0);
    // Errors come under their own main type; without this entry netProtocolCallback() would not
    // hear of them and could not lift the upgrade lock.
    net->registerHandleSegment(handler, this, qorErrProtocol::kMainType, 0);
}

bool KStanceLayer::netProtocolCallback(AbstractData* message) {
    if (message == nullptr) return false;
    // An error lifts the upgrade lock at once, since the other place that lifts it,
    // gBATTLE_SendRuneInfo(), runs only when a rune's detail arrives.
    if (KTOVRA::isProtocolError(message)) m_disableTouch.setDisable(0);
    if (message->getMainType() != kBattleMainType) return false;
    switch (message->getSubType()) {
        case 15:
            if (auto* reply = dynamic_cast<BATTLE_SendBattlePos*>(message)) gBATTLE_SendBattlePos(reply);
            return true;
        case 17:
            if (auto* reply = dynamic_cast<BATTLE_BattlePosResult*>(message)) gBATTLE_BattlePosResult(reply);
            return true;
        case 61:
            if (auto* reply = dynamic_cast<BATTLE_SendBattleRuneInfos*>(message)) gBATTLE_SendBattleRuneInfos(reply);
            return true;
        case 63:
            if (auto* reply = dynamic_cast<BATTLE_SendRuneInfo*>(message)) gBATTLE_SendRuneInfo(reply);
            return true;
        default:
            return false;
    }
}

void KStanceLayer::send(AbstractData* message) {
    if (message == nullptr) return;
    message->setIsCheckReturnOverTime(true);
    qorNetConnect::sharedNetConnect()->sendRequest(message);
}

void KStanceLayer::sBATTLE_GetBattlePos() {
    auto* request = newRequest<BATTLE_GetBattlePos>(14);
    if (request == nullptr) return;
    request->setPosType(0);
    send(request);
}

// Sends all nine slots, not just the moved ones, and then asks for the positions again. The answer
// overwrites the units in the local records, so if the server kept the old positions, the grid
// goes back to them.
void KStanceLayer::sBATTLE_ChangeBattlePos() {
    auto* request = newRequest<BATTLE_ChangeBattlePos>(16);
    if (request != nullptr) {
        DynArray<int> values(kSlotCount);
        for (int i = 0; i < kSlotCount; ++i) values[i] = m_arrStanceInfo[i].toUnitValue();
        request->setPosType(0);
        request->setBattleUnitId(values);
        send(request);
    }
    sBATTLE_GetBattlePos();
}

// Sends every rune of the list with the slot it lies in, or -1. With runes 101, 102 and 103 and
// 102 in slot 4, the positions are -1, 4, -1. The request that follows refreshes the units and the
// fighter limit; its answer leaves the slots' rune ids as they are here.
void KStanceLayer::sBATTLE_ChangeBattleRunePos() {
    auto* request = newRequest<BATTLE_ChangeBattleRunePos>(65);
    if (request != nullptr) {
        const int count = static_cast<int>(m_vecRuneInfo.size());
        DynArray<int> ids(count);
        DynArray<signed char> positions(count);
        for (int i = 0; i < count; ++i) {
            ids[i] = m_vecRuneInfo[i].m_nId;
            positions[i] = -1;
            for (int slot = 0; slot < kSlotCount; ++slot) {
                if (m_arrStanceInfo[slot].m_nRuneId == ids[i]) {
                    positions[i] = static_cast<signed char>(slot);
                    break;
                }
            }
        }
        request->setRuneId(ids);
        request->setRunePos(positions);
        send(request);
    }
    sBATTLE_GetBattlePos();
}

void KStanceLayer::sBATTLE_GetRuneInfo(int runeId) {
    auto* request = newRequest<BATTLE_GetRuneInfo>(62);
    if (request == nullptr) return;
    request->setRuneId(runeId);
    send(request);
}

void KStanceLayer::sBATTLE_UpdateRune(int runeId) {
    auto* request = newRequest<BATTLE_UpdateRune>(64);
    if (request == nullptr) return;
    request->setRuneId(runeId);
    send(request);
}

// Loads the packed units into the slots and keeps each slot's rune. The values 14, 15, -1 make
// slot 0 the role with id 7, slot 1 mercenary 7 and slot 2 empty; slots beyond a shorter list keep
// their unit.
void KStanceLayer::gBATTLE_SendBattlePos(BATTLE_SendBattlePos* message) {
    const DynArray<int>& values = message->getBattleUnitId();
    const int count = values.length();
    // Ten or more values are refused as a whole, before anything is changed.
    if (count >= 10) return;
    for (int i = 0; i < count && i < kSlotCount; ++i) {
        bool isRole = false;
        int unitId = -1;
        KStanceInfo::fromUnitValue(values[i], isRole, unitId);
        KStanceInfo& slot = m_arrStanceInfo[i];
        slot.load(isRole, unitId, slot.m_nRuneId, 0);
    }
    m_nMaxFighters = message->getMerCount();
    initUiStancePanel();
    updateUiJoinFlags();
    if (m_nTab == 0) initUiMercenaryCountPanel();
    if (m_nTab == 1) initUiRoleFaithPanel();
}

void KStanceLayer::gBATTLE_BattlePosResult(BATTLE_BattlePosResult* message) {
    if (!message->getResult()) KTOVRA::popupNotify(message->getMsg().c_str());
}

// Replaces the rune list and puts the runes back into their slots. An empty message returns before
// the list is cleared, so the old runes stay; a message that breaks off keeps the records read up
// to there.
void KStanceLayer::gBATTLE_SendBattleRuneInfos(BATTLE_SendBattleRuneInfos* message) {
    DynArray<signed char> bytes = message->getRuneInfo();
    if (bytes.length() <= 0) return;
    m_vecRuneInfo.clear();
    SmartPointer<DataInputStream> in = qorUtil::getDataInputStream(&bytes[0], 0, bytes.length());
    if (in) {
        const int count = in->readShort();
        for (int i = 0; i < count && !in->isOverRead(); ++i) {
            KRuneInfo rune;
            // A record that runs past the end is dropped with the rest.
            if (!rune.load(*in.Ptr())) break;
            m_vecRuneInfo.push_back(rune);
        }
    }
    // A slot's rune is derived from the list: the first rune whose position equals the slot number
    // is taken, and a slot that no rune names gets -1.
    for (int slot = 0; slot < kSlotCount; ++slot) {
        int runeId = -1;
        int extra = 0;
        for (size_t i = 0; i < m_vecRuneInfo.size(); ++i) {
            if (m_vecRuneInfo[i].m_nPos != slot) continue;
            runeId = m_vecRuneInfo[i].m_nId;
            // An upgrade can leave the rune id as it was, and load() alone would then see no
            // change. If the rune at index 2 was upgraded and lies in slot 4, that slot gets extra
            // 2, and its decoration is drawn again with the new colour and text.
            if (static_cast<int>(i) == m_nUpgradedRune) extra = 2;
            break;
        }
        KStanceInfo& info = m_arrStanceInfo[slot];
        info.load(info.m_bIsRole, info.m_nUnitId, runeId, extra);
    }
    // The order matters: the grid takes its colours from the list just read, and the join flags
    // come last because initUiRuneList() creates them hidden.
    initUiStancePanel();
    initUiRuneList();
    updateUiJoinFlags();
    m_nUpgradedRune = -1;
}

void KStanceLayer::gBATTLE_SendRuneInfo(BATTLE_SendRuneInfo* message) {
    m_runeDetail = *message;
    initUiRuneUpdatePanel();
    initUiRoleFaithPanel();
    m_disableTouch.setDisable(0);
}

// ---- lookups ---------------------------------------------------------------------------

int KStanceLayer::getMercenaryIdByIndex(int index) {
    xpYongBingDes* mercenary = getMercenaryByIndex(index);
    return mercenary != nullptr ? mercenary->id : -1;
}

int KStanceLayer::getMercenaryIndexById(int id) {
    engine::Array* list = mercenaries();
    if (list == nullptr) return -1;
    for (unsigned int i = 0; i < list->count(); ++i) {
        auto* mercenary = dynamic_cast<xpYongBingDes*>(list->objectAtIndex(i));
        if (mercenary != nullptr && mercenary->id == id) return static_cast<int>(i);
    }
    return -1;
}

// The bounds check for mercenary indices: a missing list, a negative index or one past the end
// gives nullptr, so callers can pass the number from a tag straight in.
xpYongBingDes* KStanceLayer::getMercenaryByIndex(int index) {
    engine::Array* list = mercenaries();
    if (list == nullptr || index < 0 || index >= static_cast<int>(list->count())) return nullptr;
    return dynamic_cast<xpYongBingDes*>(list->objectAtIndex(static_cast<unsigned int>(index)));
}

int KStanceLayer::getRuneIdByIndex(int index) const {
    if (index < 0 || index >= static_cast<int>(m_vecRuneInfo.size())) return -1;
    return m_vecRuneInfo[static_cast<size_t>(index)].m_nId;
}

// The pointer leads into m_vecRuneInfo and is good only until the next rune list replaces the
// records; the text from getRuneStanceDescById() has the same limit. Use either at once and do not
// keep it.
const KRuneInfo* KStanceLayer::getRuneInfoById(int id) const {
    for (const KRuneInfo& rune : m_vecRuneInfo) {
        if (rune.m_nId == id) return &rune;
    }
    return nullptr;
}

engine::Color4 KStanceLayer::getRuneColorById(int id) const {
    const KRuneInfo* rune = getRuneInfoById(id);
    return rune != nullptr ? rune->m_color : engine::Color4(0, 0, 0, 0);
}

const char* KStanceLayer::getRuneStanceDescById(int id) const {
    const KRuneInfo* rune = getRuneInfoById(id);
    return rune != nullptr ? rune->m_strStanceDesc.c_str() : nullptr;
}

// ---- building ---------------------------------------------------------------------------

void KStanceLayer::initUiTab() {
    engine::Node* panel = findNode("tabPanel");
    if (panel == nullptr) return;
    panel->removeAllChildren();
    const char* normal = "ui/renwushuxing/n_renwushuxing06.png";
    const char* selected = "ui/renwushuxing/n_renwushuxing07.png";
    const engine::ObjectCallback callback(this, &KStanceLayer::onClickTabItem);
    engine::MenuItemSprite* stance =
        CQCommonClass::createMenuItemByFnt(normal, selected, qorUtil::atu_rtBuf("站位"), kTabFont, callback, nullptr);
    engine::MenuItemSprite* rune =
        CQCommonClass::createMenuItemByFnt(normal, selected, qorUtil::atu_rtBuf("符文"), kTabFont, callback, nullptr);
    if (stance == nullptr || rune == nullptr) return;
    stance->setTag(0);
    rune->setTag(1);
    CQTabControl* bar = CQTabControl::create(stance, rune, nullptr);
    if (bar == nullptr) return;
    const engine::Size image = KTOVRA::getImageSize(selected);
    // Room for two tabs with 4 units to spare for each: an image 100 wide makes the bar (100 + 4)
    // * 2 = 208 wide.
    bar->setContentSize(engine::Size((image.width + 4) * 2, image.height));
    bar->setPosition(engine::Point(0, 0));
    bar->autoAlignItemsHorizontallyWithPadding(4);
    panel->addChild(bar);
    bar->setSelected(0);
}

void KStanceLayer::selectTab(int tab) {
    engine::Node* panel = findNode("tabPanel");
    if (panel == nullptr) return;
    for (engine::Node* child : panel->getChildren()) {
        if (auto* bar = dynamic_cast<CQTabControl*>(child)) bar->setSelected(tab);
    }
}

// Switches between units (0) and runes (1). m_nTab is set before anything is rebuilt, because the
// panels, currentList() and the join flags all read it. A tap on the open tab returns early and
// keeps its list as it is.
void KStanceLayer::onClickTabItem(engine::Object* sender) {
    auto* item = dynamic_cast<engine::Node*>(sender);
    if (item == nullptr || item->getTag() == m_nTab) return;
    m_nTab = item->getTag();
    initUiLeftPanel();
    if (m_nTab == 0) {
        initUiMercenaryList();
        initUiMercenaryCountPanel();
    } else if (m_nTab == 1) {
        initUiRuneList();
        initUiRoleFaithPanel();
        xpGuideManagement* guide = xpGuideManagement::sharedXpGuideManagement();
        if (guide->isGuideing() && guide->getCurGuideId() == kGuideId && !m_vecRuneInfo.empty()) {
            guideIconHook(m_vecRuneInfo.front().m_nIconId);
        }
    }
    updateUiJoinFlags();
}

void KStanceLayer::initUiLeftPanel() {
    if (engine::Node* panel = findNode("mercenaryPanel")) panel->setVisible(m_nTab == 0);
    if (engine::Node* panel = findNode("runePanel")) panel->setVisible(m_nTab == 1);
    if (auto* title = dynamic_cast<engine::BitmapFontLabel*>(findNode("leftListTitle"))) {
        title->setString(qorUtil::atu_rtBuf(m_nTab == 0 ? "佣兵选择" : "符文选择"));
    }
}

// Builds one row for either list: a tappable entry, its selection marker, an icon that starts a
// drag and a hidden join flag. Entry and icon carry the bare index as tag, marker and flag a typed
// one so that they can be found by type. The icon is handed back through the reference and stays
// nullptr when it could not be made; the callers then leave out the text.
engine::MenuItemSprite* KStanceLayer::createListEntry(int index, int iconId, IconPress onPressIcon, bool selected,
                                                      const char* joinFlag, engine::Node*& icon) {
    icon = nullptr;
    engine::MenuItemSprite* item =
        engine::MenuItemSprite::create(engine::Sprite::create(kEntryImage), nullptr, nullptr,
                                       engine::ObjectCallback(this, &KStanceLayer::onClickLeftListItem));
    if (item == nullptr) return nullptr;
    item->setTag(index);
    const engine::Size size = item->getContentSize();
    if (engine::Sprite* marker = engine::Sprite::create(kMarkerImage)) {
        marker->setAnchorPoint(engine::Point(1, 0.5f));
        marker->setPosition(engine::Point(size.width + 28, size.height / 2));
        marker->setTag(typedTag(kTypeMarker, index));
        marker->setVisible(selected);
        item->addChild(marker, 1);
    }
    KTOVRA::CIconButton* button = KTOVRA::CIconButton::create(iconId, engine::ObjectCallback(this, onPressIcon), kIconFrame);
    if (button != nullptr) {
        button->setAnchorPoint(engine::Point(0, 0.5f));
        button->setPosition(engine::Point(19, size.height / 2));
        button->setTag(index);
        item->addChild(button);
        // touchBegan() finds icons through this press list. Each one has to be taken out again by
        // forgetListIcons() before its row is removed.
        m_pMenuItems->addItem(button);
        icon = button;
    }
    if (engine::Sprite* flag = engine::Sprite::create(joinFlag)) {
        flag->setAnchorPoint(engine::Point(1, 1));
        flag->setPosition(engine::Point(size.width - 18, size.height - 10));
        flag->setTag(typedTag(kTypeJoinFlag, index));
        flag->setVisible(false);
        item->addChild(flag);
    }
    return item;
}

void KStanceLayer::addEntryLabel(engine::Node* entry, engine::Node* icon, const std::string& text, float y, int tag) {
    if (engine::TtfLabel* label = listLabel(text, KTOVRA::defaultFont(), 18, kListTextColour)) {
        // The text starts 8 units right of the icon, whose left edge lies at 19: an icon 80 wide
        // gives 19 + 80 + 8 = 107.
        label->setPosition(engine::Point(19 + icon->getContentSize().width + 8, y));
        if (tag != 0) label->setTag(tag);
        entry->addChild(label);
    }
}

// Shares the height that the fitting rows leave over among the gaps above, between and below them,
// cut to whole units. A list 500 high with five rows of 90 has 50 left for 6 gaps, so the padding
// is 8.
void KStanceLayer::alignList(KUiListBox* list, int fitting, float entryHeight, int selected) {
    const int padding = static_cast<int>((list->getContentSize().height - fitting * entryHeight) / (fitting + 1));
    list->alignItemWithPadding(padding, padding);
    // Only the shown list: a rune list arriving on the formation tab must not
    // move the mercenary selection (the tap handler works on the shown tab).
    if (selected == -1 && list->getItemCount() > 0 && list == currentList()) {
        // Without an earlier choice the first row is picked as if it had been tapped, which on the
        // rune tab also requests its detail.
        onClickLeftListItem((*list->getItems())[0]);
    }
}

void KStanceLayer::initUiMercenaryList() {
    auto* list = dynamic_cast<KUiListBox*>(findNode("mercenaryList"));
    if (list == nullptr) return;
    // The icons leave the press list before the rows go, because afterwards they could no longer
    // be reached through this list.
    forgetListIcons(list);
    list->removeAllItems();
    list->setClipMode(1);
    engine::Array* all = mercenaries();
    const int count = all != nullptr ? static_cast<int>(all->count()) : 0;
    float entryHeight = 0;
    for (int i = 0; i < count; ++i) {
        xpYongBingDes* mercenary = getMercenaryByIndex(i);
        // A skipped mercenary leaves a gap in the tags: i still counts it, so a row's tag remains
        // the index into the role's list.
        if (mercenary == nullptr) continue;
        engine::Node* icon = nullptr;
        engine::MenuItemSprite* item = createListEntry(i, mercenary->iconId, &KStanceLayer::onPressMercenaryIcon,
                                                       i == m_nSelectedMercenary, kMercenaryJoinFlag, icon);
        if (item == nullptr) continue;
        const float middle = item->getContentSize().height / 2;
        entryHeight = item->getContentSize().height;
        if (icon != nullptr) {
            const float sixth = icon->getContentSize().height / 6;
            char level[64];
            std::snprintf(level, sizeof(level), qorUtil::atu_rtBuf("等级: %d级"), static_cast<int>(mercenary->level));
            addEntryLabel(item, icon, level, middle + sixth, 0);
            addEntryLabel(item, icon, qorUtil::atu_rtStr("名字") + ": " + mercenary->name, middle - sixth, 0);
        }
        list->addItem(item);
    }
    alignList(list, 5, entryHeight, m_nSelectedMercenary);
}

void KStanceLayer::initUiRuneList() {
    auto* list = dynamic_cast<KUiListBox*>(findNode("runeList"));
    if (list == nullptr) return;
    forgetListIcons(list);
    list->removeAllItems();
    list->setClipMode(1);
    float entryHeight = 0;
    for (size_t n = 0; n < m_vecRuneInfo.size(); ++n) {
        const KRuneInfo& rune = m_vecRuneInfo[n];
        const int i = static_cast<int>(n);
        engine::Node* icon = nullptr;
        engine::MenuItemSprite* item = createListEntry(i, rune.m_nIconId, &KStanceLayer::onPressRuneIcon,
                                                       i == m_nSelectedRune, kRuneJoinFlag, icon);
        if (item == nullptr) continue;
        const float height = item->getContentSize().height;
        entryHeight = height;
        if (icon != nullptr) {
            addEntryLabel(item, icon, rune.m_strName + ": " + rune.m_strValue, height * 2 / 3,
                          typedTag(kTypeRuneLine1, i));
            addEntryLabel(item, icon, rune.m_strDesc, height / 2 - icon->getContentSize().height / 6,
                          typedTag(kTypeRuneLine2, i));
        }
        list->addItem(item);
    }
    // m_nSelectedRune outlives a reload, so after an upgrade the row at the same index is marked
    // again and no new choice is made.
    alignList(list, 3, entryHeight, m_nSelectedRune);
}

// The icons are direct children of the rows, so looking one level down is enough. Without this
// step the press list would keep icons of rows that are gone, and touchBegan() could still hit
// them.
void KStanceLayer::forgetListIcons(KUiListBox* list) {
    const std::vector<engine::Node*>* entries = list->getItems();
    if (entries == nullptr) return;
    for (engine::Node* entry : *entries) {
        for (engine::Node* child : entry->getChildren()) {
            if (auto* icon = dynamic_cast<KTOVRA::CIconButton*>(child)) m_pMenuItems->removeItem(icon);
        }
    }
}

void KStanceLayer::onClickLeftListItem(engine::Object* sender) {
    const int index = lowBitsOf(sender);
    if (index < 0) return;
    KUiListBox* list = currentList();
    if (list != nullptr) {
        std::vector<engine::Node*> markers;
        KUi::findNodesByType(list, kTypeMarker, markers);
        for (engine::Node* marker : markers) marker->setVisible((marker->getTag() & kLowBits) == index);
    }
    if (m_nTab == 0) {
        m_nSelectedMercenary = index;
    } else if (m_nTab == 1) {
        sBATTLE_GetRuneInfo(getRuneIdByIndex(index));
        m_nSelectedRune = index;
    }
}

void KStanceLayer::updateUiJoinFlags() {
    if (m_nTab == 0) {
        std::vector<engine::Node*> flags;
        KUi::findNodesByType(findNode("mercenaryList"), kTypeJoinFlag, flags);
        for (engine::Node* flag : flags) {
            xpYongBingDes* mercenary = getMercenaryByIndex(flag->getTag() & kLowBits);
            if (mercenary == nullptr) break;
            flag->setVisible(false);
            // The mercenary's own record is updated along with the flag: 0 first, then 1 when a
            // slot holds it.
            mercenary->setBattle(0);
            for (const KStanceInfo& slot : m_arrStanceInfo) {
                // The role test is needed because the role and a mercenary can carry the same id:
                // 14 and 15 both unpack to 7.
                if (!slot.m_bIsRole && slot.m_nUnitId == mercenary->id) {
                    flag->setVisible(true);
                    mercenary->setBattle(1);
                    break;
                }
            }
        }
    } else if (m_nTab == 1) {
        std::vector<engine::Node*> flags;
        KUi::findNodesByType(findNode("runeList"), kTypeJoinFlag, flags);
        for (engine::Node* flag : flags) {
            const int index = flag->getTag() & kLowBits;
            if (index >= static_cast<int>(m_vecRuneInfo.size())) break;
            bool placed = false;
            for (const KStanceInfo& slot : m_arrStanceInfo) {
                placed = placed || slot.m_nRuneId == m_vecRuneInfo[static_cast<size_t>(index)].m_nId;
            }
            flag->setVisible(placed);
        }
    }
}

void KStanceLayer::initUiStancePanel() {
    engine::Node* grid = findNode("rightTopPanel");
    if (grid == nullptr) return;
    // The cells are made once and then kept; later calls only redraw what is dirty. In a grid 300
    // by 300 each cell is 100 by 100: slot 0 sits at (200, 200), slot 4 at (100, 100) and slot 8
    // at (0, 0).
    if (grid->getChildren().empty()) {
        const engine::Size size = grid->getContentSize();
        const float w = size.width / 3, h = size.height / 3;
        for (int slot = 0; slot < kSlotCount; ++slot) {
            engine::MenuItem* item = engine::MenuItem::create(this, &KStanceLayer::onPressStanceItem);
            item->setContentSize(engine::Size(w, h));
            item->setAnchorPoint(engine::Point(0, 0));
            item->setPosition(engine::Point(kSlotColumn[slot] * w, kSlotRow[slot] * h));
            item->setTag(slot);
            grid->addChild(item);
            m_pMenuItems->addItem(item);
        }
    }
    const std::vector<engine::Node*> children = grid->getChildren();
    for (engine::Node* child : children) initUiStanceItem(child);
}

// Gives nullptr for an empty slot and for a mercenary the role does not have. The role's figure
// follows from its job, so its unit id only needs to be 0 or more; a mercenary's id looks up the
// animation and the scale.
engine::Node* KStanceLayer::createFigure(const KStanceInfo& info, bool tempImage) const {
    if (info.m_nUnitId < 0) return nullptr;
    KTOVRA::CAnimateNode* figure = KTOVRA::CAnimateNode::create();
    if (figure == nullptr) return nullptr;
    figure->setIsShowTempImage(tempImage);
    if (info.m_bIsRole) {
        figure->initWithVal(TOVRA::Role::shareRole()->m_nJob, KTOVRA::CAnimateNode::kModeJob);
        return figure;
    }
    xpYongBingDes* mercenary = TOVRA::Role::shareRole()->getMercenary(info.m_nUnitId);
    if (mercenary == nullptr) return nullptr;
    figure->setScaleLevel(mercenary->aniScaleLevel);
    figure->initWithVal(mercenary->aniId, KTOVRA::CAnimateNode::kModeDownload);
    return figure;
}

// Redraws one cell from its record: 2 for the rune decoration, 1 for the figure. The flags are
// cleared only at the end, so a return on the way leaves them set and the next initUiStancePanel()
// tries again. The depths stack the parts: overlay -1, figure 0, light 1, text 2.
void KStanceLayer::initUiStanceItem(engine::Node* item) {
    if (item == nullptr) return;
    const int slot = item->getTag();
    if (slot < 0 || slot >= kSlotCount) return;
    KStanceInfo& info = m_arrStanceInfo[slot];
    if (info.m_nDirty == 0) return;
    const float a = static_cast<float>(static_cast<int>(item->getContentSize().width / 2));
    if (info.m_nDirty & 2) {
        // Overlay, light and text share one tag and each pass removes one child, so up to three
        // passes clear them.
        for (int i = 0; i < 3; ++i) {
            if (item->getChildByTag(kTagRuneDecoration) == nullptr) break;
            item->removeChildByTag(kTagRuneDecoration, true);
        }
        if (KShaderSprite* overlay = KShaderSprite::create(kRuneImage, nullptr)) {
            overlay->setPosition(engine::Point(a + 2, 40));
            // Three looks: the rune's colour, a near-white tint for a unit without a rune, and the
            // picture as it is for a slot with neither.
            if (info.m_nRuneId >= 0) {
                overlay->overlayColor(overlayOf(getRuneColorById(info.m_nRuneId)));
            } else if (info.m_nUnitId >= 0) {
                overlay->overlayColor(engine::Color4F(engine::Color4(250, 250, 250, 255)));
            }
            item->addChild(overlay, -1, kTagRuneDecoration);
        }
        if (info.m_nRuneId >= 0) {
            const engine::Color4F colour = overlayOf(getRuneColorById(info.m_nRuneId));
            if (KTOVRA::SimpleAnimation* light = KTOVRA::SimpleAnimation::create(kRuneLight, true)) {
                light->setPosition(engine::Point(a, 20));
                if (TOVRA::AnimatePlayer* player = light->getAnimatePlayer()) player->overlayColor(colour);
                item->addChild(light, 1, kTagRuneDecoration);
            }
            const char* text = getRuneStanceDescById(info.m_nRuneId);
            // A rune the list does not know: drawn again at the next redraw.
            if (text == nullptr) return;
            if (engine::BitmapFontLabel* label =
                    engine::BitmapFontLabel::create(qorServerText::cutName(text).c_str(), kStanceFont)) {
                label->setPosition(engine::Point(a, 28));
                item->addChild(label, 2, kTagRuneDecoration);
            }
        }
    }
    if (info.m_nDirty & 1) {
        // The old figure goes even when the slot is now empty. After a pure rune change this part
        // is skipped, so the figure is not loaded again.
        item->removeChildByTag(kTagFigure, true);
        if (info.m_nUnitId >= 0) {
            engine::Node* figure = createFigure(info, false);
            // A mercenary the role does not have: drawn again at the next redraw.
            if (figure == nullptr) return;
            figure->setPosition(engine::Point(a, 25));
            item->addChild(figure, 0, kTagFigure);
        }
    }
    info.m_nDirty = 0;
}

// The panel is shared with initUiRoleFaithPanel(), and each of the two clears it before drawing.
// The role counts as a fighter too: the role and two mercenaries with a limit of 5 show 3/5.
void KStanceLayer::initUiMercenaryCountPanel() {
    engine::Node* panel = findNode("rightBottomPanel");
    if (panel == nullptr) return;
    panel->removeAllChildren();
    if (m_nTab != 0) return;
    int fighters = 0;
    for (const KStanceInfo& slot : m_arrStanceInfo) fighters += slot.m_nUnitId >= 0 ? 1 : 0;
    char text[64];
    std::snprintf(text, sizeof(text), qorUtil::atu_rtBuf("出战人数: %d/%d"), fighters, m_nMaxFighters);
    if (engine::TtfLabel* label = engine::TtfLabel::create(text, qorUtil::getFontNameChinese(), 20)) {
        label->setColor(kCountColour);
        const engine::Size size = panel->getContentSize();
        label->setPosition(engine::Point(size.width / 2, size.height / 2));
        panel->addChild(label);
    }
}

void KStanceLayer::initUiRoleFaithPanel() {
    engine::Node* panel = findNode("rightBottomPanel");
    if (panel == nullptr) return;
    panel->removeAllChildren();
    if (m_nTab != 1) return;
    engine::Sprite* background = engine::Sprite::create(kFaithBackground);
    if (background == nullptr) return;
    const engine::Size size = panel->getContentSize();
    background->setPosition(engine::Point(size.width / 2, size.height / 2));
    panel->addChild(background);
    const float middle = background->getContentSize().height / 2;
    if (engine::Sprite* icon = engine::Sprite::create(kFaithIcon)) {
        icon->setPosition(engine::Point(-20, middle));
        background->addChild(icon);
    }
    char text[32];
    std::snprintf(text, sizeof(text), "%d", TOVRA::Role::shareRole()->m_nFaith);
    if (engine::TtfLabel* label = listLabel(text, KTOVRA::defaultFont(), 20, kFaithColour)) {
        label->setPosition(engine::Point(20, middle));
        background->addChild(label);
    }
}

// Shows the kept detail beside the selected rune's icon. The old text goes first, so without a
// valid selection, or with the detail of another rune, the text area is left empty.
void KStanceLayer::initUiRuneUpdatePanel() {
    engine::Node* panel = findNode("updateRunePanel");
    if (panel == nullptr) return;
    engine::Node* desc = KCCLayout::findNodeByName(panel, "updateRuneDesc");
    if (desc == nullptr) return;
    desc->removeAllChildren();
    if (m_nSelectedRune < 0 || m_nSelectedRune >= static_cast<int>(m_vecRuneInfo.size())) return;
    const KRuneInfo& rune = m_vecRuneInfo[static_cast<size_t>(m_nSelectedRune)];
    // After two quick taps the detail of the first rune can arrive while the second is selected;
    // this test keeps it from appearing beside the wrong icon.
    if (rune.m_nId != m_runeDetail.getRuneId()) return;
    const float h = desc->getContentSize().height;
    float x = 16;
    if (KTOVRA::CIcon* icon = KTOVRA::CIcon::create(rune.m_nIconId)) {
        icon->setAnchorPoint(engine::Point(0, 0.5f));
        icon->setPosition(engine::Point(16, h / 2));
        desc->addChild(icon);
        x = 16 + icon->getContentSize().width;
    }
    x += 8;
    const std::string now = qorUtil::atu_rtStr("当前效果:") + m_runeDetail.getNowLevelInfo();
    const struct {
        const std::string& text;
        float y;
    } lines[] = {{now, h * 3 / 4}, {m_runeDetail.getUpdateEffect(), h / 2}, {m_runeDetail.getUpdateNeed(), h / 4}};
    for (const auto& line : lines) {
        if (engine::TtfLabel* label = listLabel(line.text, qorUtil::getFontNameChinese(), 18, kListTextColour)) {
            label->setPosition(engine::Point(x, line.y));
            desc->addChild(label);
        }
    }
    if (auto* button = dynamic_cast<engine::MenuItem*>(KCCLayout::findNodeByName(panel, "updateRuneBn"))) {
        button->setEnabled(m_runeDetail.getCanUpdate());
    }
}

// ---- touches and drags ------------------------------------------------------------------

bool KStanceLayer::touchBegan(engine::Touch* touch) {
    // Stored before the activate() below, because that can run a press handler ending in
    // startDrag(), which places the dragged node at this point.
    m_touchPoint = convertToNodeSpace(touch->getLocation());
    if (m_pCurDragNode != nullptr) return true;
    const engine::Point location = touch->getLocation();
    KUiListBox* list = currentList();
    // A press counts only inside the grid or the area of the shown list. Rows scrolled out of the
    // clipped list still have their icons in the press list, and those must not start a drag from
    // outside it.
    const bool inGrid = KUi::isWorldPointInNode(location, findNode("rightTopPanel"));
    const bool inList = list != nullptr && KUi::isWorldPointInNode(location, list);
    if (inGrid || inList) {
        if (engine::MenuItem* item = m_pMenuItems->itemForTouch(touch)) item->activate();
    }
    return true;
}

void KStanceLayer::touchMoved(engine::Touch* touch) {
    if (m_pCurDragNode != nullptr) m_pCurDragNode->setPosition(convertToNodeSpace(touch->getLocation()));
}

void KStanceLayer::touchEnded(engine::Touch* touch) {
    if (m_pCurDragNode == nullptr) return;
    // The drop can move the guide on or show a message, and either might let go of this layer; the
    // extra reference keeps it valid for the clean-up below.
    retain();
    sorbMoveItem(touch);
    if (m_pCurDragNode != nullptr) {
        m_pCurDragNode->removeFromParentAndCleanup(true);
        setCurDragNode(nullptr);
    }
    release();
}

void KStanceLayer::touchCancelled(engine::Touch* /*touch*/) {
    if (m_pCurDragNode == nullptr) return;
    // A cancelled drag changes nothing: what it took from a slot goes back.
    const int kind = tagType(m_pCurDragNode->getTag());
    // A drag from a list took nothing from the slots, so only the other two kinds restore one.
    // Unlike a drop outside the grid, this brings back a mercenary or a rune as well, and it sends
    // nothing.
    if (kind == kTypeDragFromSlot || kind == kTypeDragRole) {
        KStanceInfo& from = m_arrStanceInfo[m_pCurDragNode->getTag() & kLowBits];
        from.load(m_pickedStance.m_bIsRole, m_pickedStance.m_nUnitId, m_pickedStance.m_nRuneId, 0);
        initUiStancePanel();
    }
    m_pCurDragNode->removeFromParentAndCleanup(true);
    setCurDragNode(nullptr);
}

void KStanceLayer::startDrag(engine::Node* node) {
    // Null is accepted, so the press handlers can hand on the result of the create functions
    // unchecked; no drag begins then.
    if (node == nullptr) return;
    node->runAction(engine::Sequence::create(engine::ScaleTo::create(0.1f, 2.0f), engine::ScaleTo::create(0.2f, 1.0f)));
    setCurDragNode(node);
    addChild(node);
    node->setPosition(m_touchPoint);
}

void KStanceLayer::onPressMercenaryIcon(engine::Object* sender) {
    if (m_pCurDragNode != nullptr) return;
    const int index = lowBitsOf(sender);
    if (getMercenaryByIndex(index) == nullptr) return;
    const int id = getMercenaryIdByIndex(index);
    // A mercenary already standing in a slot cannot be dragged from the list again, which keeps it
    // from being placed twice. To move it, the player drags it within the grid.
    for (const KStanceInfo& slot : m_arrStanceInfo) {
        if (!slot.m_bIsRole && slot.m_nUnitId == id) return;
    }
    startDrag(createDragIcon(index));
}

void KStanceLayer::onPressRuneIcon(engine::Object* sender) {
    if (m_pCurDragNode != nullptr) return;
    const int index = lowBitsOf(sender);
    if (index < 0 || index >= static_cast<int>(m_vecRuneInfo.size())) return;
    const int id = getRuneIdByIndex(index);
    // The same rule for runes: sBATTLE_ChangeBattleRunePos() reports just the first slot it finds
    // for each rune.
    for (const KStanceInfo& slot : m_arrStanceInfo) {
        if (slot.m_nRuneId == id) return;
    }
    startDrag(createDragIcon(index));
}

// The tag records the list index, not the id; sorbMoveItem() turns it back into an id at the drop.
engine::Node* KStanceLayer::createDragIcon(int index) {
    int iconId = -1;
    if (m_nTab == 0) {
        xpYongBingDes* mercenary = getMercenaryByIndex(index);
        if (mercenary == nullptr) return nullptr;
        iconId = mercenary->iconId;
    } else {
        if (index < 0 || index >= static_cast<int>(m_vecRuneInfo.size())) return nullptr;
        iconId = m_vecRuneInfo[static_cast<size_t>(index)].m_nIconId;
    }
    KTOVRA::CIcon* icon = KTOVRA::CIcon::create(iconId, kIconFrame);
    if (icon != nullptr) icon->setTag(typedTag(kTypeDragFromList, index));
    return icon;
}

// Takes the unit or the rune, depending on the tab, out of a slot and into a node for dragging.
// The node is built before anything is cleared, so a failure leaves the slot intact; an empty slot
// gives nullptr.
engine::Node* KStanceLayer::createDragStance(int slot) {
    if (slot < 0 || slot >= kSlotCount) return nullptr;
    const KStanceInfo& info = m_arrStanceInfo[slot];
    engine::Node* node = nullptr;
    if (m_nTab == 0 && info.m_nUnitId >= 0) {
        engine::Node* figure = createFigure(info, false);
        if (figure == nullptr) return nullptr;
        node = engine::Node::create();
        auto* animated = dynamic_cast<KTOVRA::CAnimateNode*>(figure);
        const float height = animated != nullptr ? animated->getAniSize().height : 0;
        figure->setPosition(engine::Point(0, -height / 2));
        node->addChild(figure);
    } else if (m_nTab == 1 && info.m_nRuneId >= 0) {
        KShaderSprite* overlay = KShaderSprite::create(kRuneImage, nullptr);
        if (overlay == nullptr) return nullptr;
        overlay->overlayColor(overlayOf(getRuneColorById(info.m_nRuneId)));
        node = overlay;
    }
    if (node == nullptr) return nullptr;
    node->setTag(typedTag(m_nTab == 0 && info.m_bIsRole ? kTypeDragRole : kTypeDragFromSlot, slot));
    // info and cleared are the same record, so the copy must come before the load. On tab 0, a
    // slot with mercenary 7 and rune 101 loses the unit and keeps rune 101; the copy remembers
    // both for the drop or a cancel.
    m_pickedStance = info;
    KStanceInfo& cleared = m_arrStanceInfo[slot];
    if (m_nTab == 0) {
        cleared.load(false, -1, cleared.m_nRuneId, 0);
    } else {
        cleared.load(cleared.m_bIsRole, cleared.m_nUnitId, -1, 0);
    }
    initUiStancePanel();
    return node;
}

void KStanceLayer::onPressStanceItem(engine::Object* sender) {
    if (m_pCurDragNode != nullptr) return;
    startDrag(createDragStance(lowBitsOf(sender)));
}

int KStanceLayer::slotUnderTouch(engine::Touch* touch) const {
    engine::Node* grid = findNode("rightTopPanel");
    if (grid == nullptr) return -1;
    const engine::Point location = touch->getLocation();
    for (engine::Node* child : grid->getChildren()) {
        auto* item = dynamic_cast<engine::MenuItem*>(child);
        if (item != nullptr && item->isEnabled() && KUi::isWorldPointInNode(location, item)) return item->getTag();
    }
    return -1;
}

// Settles a drop by the slot under the finger and the kind of drag, changing only units on tab 0
// and only runes on tab 1. The records are changed first, because the send functions read the
// whole arrangement from them.
void KStanceLayer::sorbMoveItem(engine::Touch* touch) {
    if (m_pCurDragNode == nullptr) return;
    const int kind = tagType(m_pCurDragNode->getTag());
    const int index = m_pCurDragNode->getTag() & kLowBits;
    const int target = slotUnderTouch(touch);
    if (target >= 0) {
        KStanceInfo& to = m_arrStanceInfo[target];
        if (kind == kTypeDragFromList) {
            if (m_nTab == 0) {
                // A mercenary from the list cannot push the role out: the return leaves the slot
                // as it was and sends nothing. Another mercenary in the slot is simply replaced.
                if (to.m_bIsRole && to.m_nUnitId >= 0) {
                    KTOVRA::popupNotify(qorUtil::atu_rtBuf("不允许替换主角!"));
                    return;
                }
                to.load(false, getMercenaryIdByIndex(index), to.m_nRuneId, 0);
                sBATTLE_ChangeBattlePos();
            } else {
                to.load(to.m_bIsRole, to.m_nUnitId, getRuneIdByIndex(index), 0);
                sBATTLE_ChangeBattleRunePos();
            }
            xpGuideManagement* guide = xpGuideManagement::sharedXpGuideManagement();
            if (guide->isGuideing()) guide->guideStepNext();
        } else if (kind == kTypeDragFromSlot || kind == kTypeDragRole) {
            KStanceInfo& from = m_arrStanceInfo[index];
            if (m_nTab == 0) {
                // A swap: the source takes what the target held, then the target takes the picked
                // unit. Mercenary 7 dragged from slot 2 onto mercenary 9 in slot 5 leaves 9 in
                // slot 2 and 7 in slot 5. The source must be loaded first, while the target still
                // holds its old unit. Dropped on its own slot, the unit just returns.
                if (target != index) from.load(to.m_bIsRole, to.m_nUnitId, from.m_nRuneId, 0);
                to.load(m_pickedStance.m_bIsRole, m_pickedStance.m_nUnitId, to.m_nRuneId, 0);
                sBATTLE_ChangeBattlePos();
            } else {
                if (target != index) from.load(from.m_bIsRole, from.m_nUnitId, to.m_nRuneId, 0);
                to.load(to.m_bIsRole, to.m_nUnitId, m_pickedStance.m_nRuneId, 0);
                sBATTLE_ChangeBattleRunePos();
            }
        }
        initUiStancePanel();
        return;
    }
    // Outside the grid the role goes back to its slot and nothing is sent, so it cannot be dragged
    // out of the formation. A mercenary or rune was already taken out by createDragStance(), and
    // sending the records now makes that removal count. An icon from a list has no effect here.
    if (kind == kTypeDragRole) {
        KStanceInfo& from = m_arrStanceInfo[index];
        from.load(m_pickedStance.m_bIsRole, m_pickedStance.m_nUnitId, from.m_nRuneId, 0);
        initUiStancePanel();
    } else if (kind == kTypeDragFromSlot) {
        if (m_nTab == 0) {
            sBATTLE_ChangeBattlePos();
        } else {
            sBATTLE_ChangeBattleRunePos();
        }
    }
}

// ---- buttons and the guide ------------------------------------------------------------

void KStanceLayer::onClickRuneUpdateButton(engine::Object* /*sender*/) {
    // Further taps are ignored while the lock holds; a rune's detail or an error lifts it early.
    if (m_disableTouch.isDisable()) return;
    if (m_nSelectedRune < 0 || m_nSelectedRune >= static_cast<int>(m_vecRuneInfo.size())) return;
    sBATTLE_UpdateRune(m_vecRuneInfo[static_cast<size_t>(m_nSelectedRune)].m_nId);
    m_disableTouch.setDisable(kUpgradeLockSeconds);
    // Remembered by list index, so that the next rune list can force the slot of this rune to be
    // redrawn.
    m_nUpgradedRune = m_nSelectedRune;
}

void KStanceLayer::onClickExitButton(engine::Object* /*sender*/) {
    qorGameMgr* manager = qorGameMgr::sharedGameMgr();
    manager->setLayerVisable("CQMainSceneLayer", true);
    // The layer may be known to the manager under kName or hang directly on a parent node, and
    // each case has its own way out. Either can destroy the layer, so no member may be used
    // afterwards.
    if (manager->getLayer(kName) != nullptr) {
        manager->popLayer(kName, true);
    } else {
        removeFromParentAndCleanup(true);
    }
}

void KStanceLayer::guideIconHook(int iconId) {
    // The file comes through the callback, cached or downloaded.
    KTOVRA::loadIconById(iconId, 0, this, rescallfunc_selector(&KStanceLayer::onIconDownloaded), nullptr);
}

void KStanceLayer::onIconDownloaded(const char* fullPath, const char* /*path*/, int /*userData*/) {
    // No path means no picture, and the guide keeps what it has. The guide layer may also be gone
    // by the time the file arrives, and then the sprite goes unused.
    if (fullPath == nullptr) return;
    engine::Sprite* sprite = engine::Sprite::create(fullPath);
    xpGuideLayer* layer = xpGuideManagement::sharedXpGuideManagement()->getGuideLayer();
    if (sprite != nullptr && layer != nullptr) layer->setCurDragSprite(sprite);
}
