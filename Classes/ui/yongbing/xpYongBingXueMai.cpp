/*
 * Runs the screen that develops one mercenary's attributes: a star row, a table of old and new
 * values, a list of development types and the buttons to develop and to save. onEnter builds the
 * nodes afresh and requests the details; handleSegmentFunc then sends each reply to the method
 * that fills its part. updateYongBingInfo stores the current values, and showNewValues adds the
 * changes to them, so it depends on that having run. The Save button is off until a develop reply
 * arrives, and that reply also fixes which mercenary is saved.
 */
#include "ui/yongbing/xpYongBingXueMai.h"

#include "ByteArrayInputStream.h"
#include "DataInputStream.h"
#include "MERCENARY.h"
#include "engine/base/Clamp.h"
#include "engine/base/Log.h"
#include "engine/label/BitmapFontLabel.h"
#include "engine/label/TtfLabel.h"
#include "engine/menu/Menu.h"
#include "engine/menu/MenuItemSprite.h"
#include "engine/scene/Layer.h"
#include "engine/sprite/Sprite.h"
#include "gameunit/Role.h"
#include "gameunit/clampToInt32.h"
#include "net/socket/qorNetConnect.h"
#include "qor/base/NotifyManager.h"
#include "qor/base/qorGameMgr.h"
#include "qor/base/qorUtil.h"
#include "ui/base/CQCommonClass.h"
#include "ui/base/qorScale2Sprite.h"
#include "ui/base/xpOperLog.h"
#include "ui/base/xpUiVirtualMenu.h"
#include "ui/guide/xpGuideManagement.h"
#include "ui/klib/KTOVRA.h"
#include "ui/yongbing/xpYongBingDes.h"

namespace {
const char* const kBackground = "ui/n_gongyong/n_jiemian24.png";
const char* const kCurrencyBox = "ui/yongbing/n_yongbing20.png";
const char* const kBar = "ui/yongbing/n_yongbing38.png";
const char* const kTable = "ui/yongbing/n_yongbing39.png";
const char* const kStarSlot = "ui/yongbing/n_yongbing01.png";
const char* const kStarOverlay = "ui/yongbing/n_yongbing02.png";
const char* const kStarStrip = "ui/gongyong/ui_g46.png";
const char* const kOptionImage = "ui/n_gongyong/n_jiemian21.png";
const char* const kOptionMark = "ui/n_gongyong/n_jiemian22.png";
const char* const kButton = "ui/n_gongyong/n_jiemian23.png";
const char* const kButtonFont = "ui/n_fnt_font/anniu1.fnt";
const char* const kHeaderFont = "ui/n_fnt_font/fubiaoti1.fnt";
const char* const kArrowDown = "ui/yongbing/ui_yb08_01.png";
const char* const kArrowUp = "ui/yongbing/ui_yb08_02.png";
const engine::Color3 kLight(232, 230, 211);
const engine::Color3 kDark(51, 12, 6);
const engine::Color3 kHint(221, 110, 27);
const engine::Color3 kFull(232, 42, 42);
const engine::Color3 kDrop(255, 0, 0);
const engine::Color3 kRise(0, 255, 0);
const float kBarLength = 517;
const float kColumnStep = 160;
const float kOptionColumn = 250;
const float kOptionRow = 40;
const int kOptionFontSize = 20;
const int kSlotGap = 15;
// The guide that gMERCENARY_DevelopVeinsResult moves on by one step, provided it is the one
// running.
const int kGuideId = 51;
// The operations of the develop-values and save requests (their results).
const int kSilentOperation = 20;
const int kSaveOperation = 24;

const char* font() {
    return qorUtil::getFontNameChinese();
}

// Adds the label to the parent straight away. Callers check the result for null before measuring
// it or hanging something on it.
engine::TtfLabel* label(engine::Node* parent, const std::string& text, float size, const engine::Color3& colour,
                        const engine::Point& anchor, const engine::Point& at) {
    return KTOVRA::addLabel(parent, text, font(), size, colour, anchor, at);
}

// The last step of the three request methods. The request's fields must be filled in before, since
// it goes out here.
template <typename T>
void send(T* request) {
    request->setIsCheckReturnOverTime(true);
    qorNetConnect::sharedNetConnect()->sendRequest(request);
}

// The development types, named for 0 to 3, are logged under their own number, and the two buttons
// use 4 and 5, so the actions do not collide.
void operLog(unsigned char action) {
    xpOperLog::sharedXpOperLog()->clientOperLog(2, 5, 3, action);
}

}  // namespace

xpYongBingXueMai* xpYongBingXueMai::create() {
    xpYongBingXueMai* screen = qorNewInitedLayer<xpYongBingXueMai>();
    if (screen != nullptr) screen->setTouchEnabled(true, true);
    return screen;
}

// Gives back the two references taken by hand: the menu's from initComponent and the mercenary's
// from changYongBingDes.
xpYongBingXueMai::~xpYongBingXueMai() {
    if (m_pTypeMenu != nullptr) m_pTypeMenu->release();
    if (m_pMercenary != nullptr) m_pMercenary->release();
}

// A type outside 0 to 3 yields an empty text, so an unknown one from the server still gets an
// option, showing just its price. The names are raw; callers pass them through atu_rtStr before
// display.
const char* xpYongBingXueMai::getTypeName(int type) {
    static const char* const kNames[] = {"普通培养", "加强培养", "高级培养", "至尊培养"};
    return type >= 0 && type < 4 ? kNames[type] : "";
}

const char* xpYongBingXueMai::getCurrencyName(int currency) {
    static const char* const kNames[] = {"历练", "钻石", "金币"};
    return currency >= 0 && currency < 3 ? kNames[currency] : "";
}

// Stars fill slot by slot, and a full row starts over one tier higher; -1 means an empty slot.
// Level 3 gives tier 0 in three slots and -1 in two. Level 7 gives 7 / 5 = 1 with 2 left over:
// slots 0 and 1 show tier 1, the others tier 0. Level 10 has nothing left over, so all five show
// tier 1.
int xpYongBingXueMai::starTier(int starLevel, int slot) {
    // The strip's six tiers end at level 30: a higher level shows the top tier.
    const int level = starLevel > kStarSlots * kStarTiers ? kStarSlots * kStarTiers : starLevel;
    if (slot < 0 || slot >= kStarSlots || level <= 0) return -1;
    if (level <= kStarSlots) return slot < level ? 0 : -1;
    const int full = level / kStarSlots;
    return slot < level % kStarSlots ? full : full - 1;
}

// Takes the option's place in the list, not its development type. Null for an index outside the
// list, which setOptionText skips.
engine::TtfLabel* xpYongBingXueMai::getNormalLabel(int option) const {
    return option >= 0 && option < m_arrNormalLabels.length() ? m_arrNormalLabels[option].Ptr() : nullptr;
}

engine::TtfLabel* xpYongBingXueMai::getSelectedLabel(int option) const {
    return option >= 0 && option < m_arrSelectedLabels.length() ? m_arrSelectedLabels[option].Ptr() : nullptr;
}

// ---- building ------------------------------------------------------------------------------

void xpYongBingXueMai::initComponent() {
    // The touch menu is not a child of this layer, so removing the children does not free it; it
    // is released and retained by hand.
    if (m_pTypeMenu != nullptr) m_pTypeMenu->release();
    m_pTypeMenu = xpUiVirtualMenu::create();
    m_pTypeMenu->retain();
    removeAllChildrenWithCleanup(true);
    // The option texts and labels belong to the nodes just removed. Emptying them keeps a
    // free-count message from writing to options that are no longer shown.
    m_vCostTexts.clear();
    m_vFreeTexts.clear();
    m_arrNormalLabels = DynArray<qorDynObj<engine::TtfLabel> >(0);
    m_arrSelectedLabels = DynArray<qorDynObj<engine::TtfLabel> >(0);
    // The column centres 75, 235 and 395. They must be set before buildTable, which places its
    // headers by them; the value columns use them later.
    m_arrColumnX[0] = 75;
    m_arrColumnX[1] = 75 + static_cast<int>(kColumnStep);
    m_arrColumnX[2] = 2 * static_cast<int>(kColumnStep) + 75;

    m_pBackground = engine::Sprite::create(kBackground);
    // An empty sprite of fixed size keeps the layout working when the picture cannot be made, as
    // everything below is placed by this size.
    if (m_pBackground == nullptr) {
        m_pBackground = engine::Sprite::create();
        m_pBackground->setContentSize(engine::Size(560, 540));
    }
    m_pBackground->setAnchorPoint(engine::Point(0, 0));
    m_pBackground->setPosition(0, 0);
    addChild(m_pBackground);
    const engine::Size size = m_pBackground->getContentSize();
    buildHeader(size);
    buildTable(size);
    // Stays empty until the list of development types arrives. Being a node of its own, it can be
    // cleared for a new list without touching the rest of the screen.
    m_pOptionsLayer = engine::Layer::create();
    m_pOptionsLayer->setPosition(55, 112);
    m_pBackground->addChild(m_pOptionsLayer, 0, 0);
    buildButtons(size);
}

// Places the currency box, the star row and the two caption bars, all measured down from the
// background's top edge.
void xpYongBingXueMai::buildHeader(const engine::Size& size) {
    engine::Sprite* box = KTOVRA::placeSprite(m_pBackground, kCurrencyBox, engine::Point(1, 1),
                                              engine::Point(size.width - 5, size.height - 4));
    if (box != nullptr) {
        const float h = box->getContentSize().height;
        engine::TtfLabel* diamonds = label(box, qorUtil::atu_rtStr("钻石"), 16, kDark, engine::Point(1, 0.5f),
                                           engine::Point(105, h - 15));
        engine::TtfLabel* training = label(box, qorUtil::atu_rtStr("历练"), 16, kDark, engine::Point(1, 0.5f),
                                           engine::Point(105, h - 37));
        if (diamonds != nullptr) {
            // Shows 0 until update writes the role's figure. Captions end at 105 and values start
            // at 127, so numbers of different lengths line up on the left.
            m_pDiamondValue = label(box, "0", 16, kDark, engine::Point(0, 0.5f), engine::Point(105 + 22, h - 15));
        }
        if (training != nullptr) {
            m_pTrainingValue = label(box, "0", 16, kDark, engine::Point(0, 0.5f), engine::Point(105 + 22, h - 37));
        }
    }
    engine::TtfLabel* potential = label(m_pBackground, qorUtil::atu_rtStr("潜能星级:"), 18, kLight,
                                        engine::Point(0, 0), engine::Point(17, size.height - 45));
    m_pStarRow = engine::Node::create();
    const float potentialWidth = potential != nullptr ? potential->getContentSize().width : 0;
    // Starts where the caption ends, so a longer caption moves the stars to the right.
    // updateYongBingInfo fills the row.
    m_pStarRow->setPosition(17 + potentialWidth, size.height - 45 - 8);
    m_pBackground->addChild(m_pStarRow);

    const std::pair<float, const char*> bars[] = {{98, "星级加成:  "}, {138, "星域等级:  "}};
    // Addresses of the two members, so that the loop can store each bar's caption in its own
    // field.
    engine::TtfLabel** captions[] = {&m_pStarBonusCaption, &m_pStarDomainCaption};
    for (int i = 0; i < 2; ++i) {
        qorScale2Sprite* bar = qorScale2Sprite::create(kBar, qorScale2Sprite::kHorizontal);
        if (bar == nullptr) continue;
        bar->setLength(kBarLength);
        bar->setAnchorPoint(engine::Point(0.5f, 0));
        bar->setPosition(size.width / 2, size.height - bars[i].first);
        m_pBackground->addChild(bar);
        *captions[i] = label(bar, qorUtil::atu_rtStr(bars[i].second), 18, kLight, engine::Point(0, 0.5f),
                             engine::Point(5, bar->getContentSize().height / 2));
    }
}

// Sets up the frame of the table and records the height of each row in m_arrRowY, by which both
// value columns are aligned later.
void xpYongBingXueMai::buildTable(const engine::Size& size) {
    const char* const headers[] = {"属性", "原属性", "新属性"};
    for (int i = 0; i < 3; ++i) {
        engine::BitmapFontLabel* header =
            engine::BitmapFontLabel::create(qorUtil::atu_rtBuf(headers[i]), kHeaderFont);
        if (header == nullptr) continue;
        header->setAnchorPoint(engine::Point(0.5f, 0));
        header->setPosition(static_cast<float>(m_arrColumnX[i]), size.height - 163);
        m_pBackground->addChild(header);
    }
    engine::Sprite* table = KTOVRA::placeSprite(m_pBackground, kTable, engine::Point(0.5f, 1),
                                                engine::Point(size.width / 2, size.height - 168));
    engine::Node* holder = table;
    if (holder == nullptr) {
        holder = engine::Node::create();
        // Gives the substitute the same top edge as the table picture would have: on a background
        // 540 high it stands at 540 - 168 - 192 = 180 and reaches up to 372.
        holder->setPosition(0, size.height - 168 - 192);
        holder->setContentSize(engine::Size(size.width, 192));
        m_pBackground->addChild(holder);
    }
    const float tableHeight = holder->getContentSize().height;
    // Old and new values hang on separate nodes, so the new ones can be wiped while the old ones
    // stay.
    m_pOldColumn = engine::Node::create();
    m_pNewColumn = engine::Node::create();
    holder->addChild(m_pOldColumn);
    holder->addChild(m_pNewColumn);
    const char* const rows[kRows] = {"命中", "躲闪", "暴击", "韧性", "抵抗", "属性评分"};
    for (int r = 0; r < kRows; ++r) {
        // Rows are 30 apart, counted from the top. In a holder 192 high they lie at 174, 144, 114,
        // 84, 54 and 24.
        m_arrRowY[r] = engine::clampToInt(tableHeight - 18) - 30 * r;
        label(holder, qorUtil::atu_rtStr(rows[r]), 18, kLight, engine::Point(0, 0.5f),
              engine::Point(45, static_cast<float>(m_arrRowY[r])));
    }
    m_pHintLabel = label(holder, "", 16, kHint, engine::Point(0, 1), engine::Point(3, -2));
}

// The menu stands at the middle of the background, so the items' x counts from there: Develop ends
// 30 to the left of it and Save begins 30 to the right. A Develop button 120 wide is therefore
// placed at -150.
void xpYongBingXueMai::buildButtons(const engine::Size& size) {
    m_pDevelopButton = CQCommonClass::createMenuItemForButton(
        kButton, kButton, kButton, qorUtil::atu_rtBuf("培养"), kButtonFont,
        engine::ObjectCallback(this, &xpYongBingXueMai::onClickDownPeiYang), true, 0, 1);
    m_pSaveButton = CQCommonClass::createMenuItemForButton(
        kButton, kButton, kButton, qorUtil::atu_rtBuf("保存"), kButtonFont,
        engine::ObjectCallback(this, &xpYongBingXueMai::onClickDownBaoCun), true, 0, 1);
    engine::Menu* menu = engine::Menu::create();
    menu->setPosition(size.width / 2, 7);
    m_pBackground->addChild(menu);
    if (m_pDevelopButton != nullptr) {
        m_pDevelopButton->setAnchorPoint(engine::Point(0, 0));
        m_pDevelopButton->setPosition(-30 - m_pDevelopButton->getContentSize().width, 2);
        menu->addChild(m_pDevelopButton);
    }
    if (m_pSaveButton != nullptr) {
        m_pSaveButton->setAnchorPoint(engine::Point(0, 0));
        m_pSaveButton->setPosition(30, 0);
        // There is nothing to save yet; the reply with developed values switches the button on.
        m_pSaveButton->setEnabled(false);
        menu->addChild(m_pSaveButton);
    }
}

// ---- the mercenary and the table -----------------------------------------------------------

void xpYongBingXueMai::changYongBingDes(xpYongBingDes* mercenary) {
    // Values waiting to be saved belong to the former mercenary, so saving is barred until a
    // develop reply for the new one arrives.
    if (m_pSaveButton != nullptr) m_pSaveButton->setEnabled(false);
    // The new one is retained before the old one is released: when both are the same object, the
    // other order could destroy it in between.
    if (mercenary != nullptr) mercenary->retain();
    if (m_pMercenary != nullptr) m_pMercenary->release();
    m_pMercenary = mercenary;
    // The details come back as a message. With null nothing is requested, and just the Save button
    // and the new column are reset.
    if (m_pMercenary != nullptr) rMERCENARY_GetVeinsDetail(m_pMercenary->id);
    if (m_pNewColumn != nullptr) m_pNewColumn->removeAllChildrenWithCleanup(true);
}

void xpYongBingXueMai::updateYongBingInfo(signed char starLevel, const int (&values)[kRows],
                                          const DynArray<int>& flags) {
    // The nodes exist once initComponent has run; before that there is nothing to fill.
    if (m_pStarRow == nullptr || m_pOldColumn == nullptr) return;
    m_pStarRow->removeAllChildrenWithCleanup(true);
    engine::Sprite* strip = engine::Sprite::create(kStarStrip);
    const engine::Size stripSize = strip != nullptr ? strip->getContentSize() : engine::Size(0, 0);
    // The strip holds the tiers side by side in equal widths. In one 180 wide a tier takes 30, and
    // tier 2 is cut out from x = 60.
    const float tierWidth = stripSize.width / kStarTiers;
    for (int i = 0; i < kStarSlots; ++i) {
        engine::Sprite* slot = engine::Sprite::create(kStarSlot);
        if (slot == nullptr) continue;
        const engine::Size slotSize = slot->getContentSize();
        slot->setAnchorPoint(engine::Point(0, 0));
        slot->setPosition(i * (slotSize.width + kSlotGap), 0);
        m_pStarRow->addChild(slot);
        const engine::Point centre(slotSize.width / 2, slotSize.height / 2);
        const int tier = starTier(starLevel, i);
        // An empty slot, or a strip that could not be loaded, leaves out the star; the slot and
        // its overlay are still drawn.
        if (tier >= 0 && strip != nullptr) {
            engine::Sprite* star =
                engine::Sprite::create(kStarStrip, engine::Rect(tier * tierWidth, 0, tierWidth, stripSize.height));
            if (star != nullptr) {
                star->setPosition(centre);
                star->setTag(tier);
                slot->addChild(star);
            }
        }
        KTOVRA::placeSprite(slot, kStarOverlay, engine::Point(0.5f, 0.5f), centre);
    }
    m_pOldColumn->removeAllChildrenWithCleanup(true);
    for (int r = 0; r < kRows; ++r) {
        // Kept as the base to which showNewValues adds its changes, so the two columns agree.
        m_arrCurrentValues[r] = values[r];
        engine::TtfLabel* value =
            label(m_pOldColumn, qorUtil::intTostring(values[r]), 18, kLight, engine::Point(0.5f, 0.5f),
                  engine::Point(static_cast<float>(m_arrColumnX[1]), static_cast<float>(m_arrRowY[r])));
        // The flags may be null or shorter than the table, and rows without one count as not full.
        // The mark is a child of the value label, so it follows the end of the number and goes
        // away with it.
        if (value != nullptr && !flags.isNull() && r < flags.length() && flags[r] == 1) {
            label(value, qorUtil::atu_rtStr(" (满)"), 18, kFull, engine::Point(0, 0),
                  engine::Point(value->getContentSize().width, 0));
        }
    }
}

// Fills one row per attribute and a last one for the score, whose change is the sum of the
// attribute changes. Deltas of 3, -1, 0, 2 and 1 show "(+5)" there.
void xpYongBingXueMai::showNewValues(const int (&deltas)[kAttributeRows]) {
    if (m_pNewColumn == nullptr) return;
    m_pNewColumn->removeAllChildrenWithCleanup(true);
    // Summed in 64 bits because five int values can exceed the int range; the result is clamped
    // when it is shown.
    int64_t sum = 0;
    for (int delta : deltas) sum += delta;
    for (int r = 0; r < kRows; ++r) {
        const int delta = r < kAttributeRows ? deltas[r] : TOVRA::clampToInt32(sum);
        // Zero counts as a rise: it appears in green as "(+0)" with the upward arrow.
        const bool drop = delta < 0;
        const engine::Color3& colour = drop ? kDrop : kRise;
        engine::Node* row = engine::Node::create();
        row->setAnchorPoint(engine::Point(0, 0.5f));
        row->setPosition(static_cast<float>(m_arrColumnX[2] - 20), static_cast<float>(m_arrRowY[r]));
        m_pNewColumn->addChild(row);
        // Added in 64 bits and then clamped, so that a value near the int limit stops there
        // instead of wrapping round. A current 100 with a change of -4 shows 96.
        const int value = TOVRA::clampToInt32(static_cast<int64_t>(m_arrCurrentValues[r]) + delta);
        engine::TtfLabel* shown =
            label(row, qorUtil::intTostring(value), 18, colour, engine::Point(0, 0), engine::Point(0, 0));
        const engine::Size shownSize = shown != nullptr ? shown->getContentSize() : engine::Size(0, 0);
        // Anchored by its right edge at -2, so the arrow stands to the left of the number, outside
        // the row's own box.
        KTOVRA::placeSprite(row, drop ? kArrowDown : kArrowUp, engine::Point(1, 0), engine::Point(-2, 0));
        // A negative number brings its own minus sign, so the plus is written out for the other
        // case alone.
        label(row, (drop ? "(" : "(+") + qorUtil::intTostring(delta) + ")", 18, colour, engine::Point(0, 0),
              engine::Point(shownSize.width + 2, 0));
        // The row takes the size of its value, and with its anchor at half height that centres the
        // number on the table row. The arrow and the bracket do not count towards it.
        row->setContentSize(shownSize);
    }
}

// ---- requests ------------------------------------------------------------------------------

void xpYongBingXueMai::rMERCENARY_GetVeinsDetail(int merId) {
    // Sent when a mercenary is chosen and again on entering the stage, since the rebuilt table
    // starts empty.
    auto* request = new MERCENARY_GetVeinsDetail();
    request->setMerId(merId);
    send(request);
}

void xpYongBingXueMai::rMERCENARY_GetDevelopVeinsValue(int merId, int devType) {
    auto* request = new MERCENARY_GetDevelopVeinsValue();
    request->setMerId(merId);
    // The type travels as one byte. It comes from an option's tag, which was itself read as one
    // byte, so such a value loses nothing here.
    request->setDevType(static_cast<signed char>(devType));
    send(request);
}

// Carries just the mercenary's id. The values to be saved are not part of the request.
void xpYongBingXueMai::rMERCENARY_SaveDevelopVeinsValue(int merId) {
    auto* request = new MERCENARY_SaveDevelopVeinsValue();
    request->setMerId(merId);
    send(request);
}

// ---- messages ------------------------------------------------------------------------------

bool xpYongBingXueMai::handleSegmentFunc(AbstractData* message) {
    if (message == nullptr || message->getMainType() != kMainType) return false;
    // Each handler checks the message's class with a cast of its own before using it; sub types
    // without a case are left alone.
    switch (message->getSubType()) {
        case 21: gMERCENARY_SendVeinsDetail(message); break;
        case 22: gMERCENARY_SendDevelopType(message); break;
        case 23: gMERCENARY_SendFreeDevelopInfo(message); break;
        case 25: gMERCENARY_SendDevelopVeinsValue(message); break;
        case 27: gMERCENARY_UpdateVeinsDetail(message); break;
        case 28: gMERCENARY_DevelopVeinsResult(message); break;
        default: break;
    }
    // The role screen's training tab and the message processor see them all too.
    return false;
}

// Replaces the list of development types. The bytes hold a count and then, for each type, its
// number, a text, the price and the currency.
void xpYongBingXueMai::gMERCENARY_SendDevelopType(AbstractData* message) {
    auto* types = dynamic_cast<MERCENARY_SendDevelopType*>(message);
    if (types == nullptr || m_pOptionsLayer == nullptr) return;
    DynArray<signed char> bytes = types->getBytes();
    ByteArrayInputStream source(bytes);
    DataInputStream in(&source, false);
    const int count = in.readByte();
    m_pOptionsLayer->removeAllChildrenWithCleanup(true);
    m_pTypeMenu->removeAllItem(false);
    // Cleared together with the options. The text lists and the label arrays are used with one
    // common index, so they have to start over at the same time.
    m_vCostTexts.clear();
    m_vFreeTexts.clear();
    struct Option {
        int type;
        int cost;
        int currency;
    };
    // The records are read in full first, because the label arrays need the number of whole ones,
    // which can be lower than the announced count.
    std::vector<Option> options;
    for (int i = 0; i < count; ++i) {
        Option option{};
        option.type = in.readByte();
        // Has to be read all the same, to bring the stream to the price behind it.
        in.readString();  // the server's text of the type: not shown
        option.cost = in.readInt();
        option.currency = in.readByte();
        // One check after the last field covers all four reads. The cut record is not stored: of
        // three announced with the third cut, two options remain.
        if (in.isOverRead()) {
            engine::log("xpYongBingXueMai: development type %d of %d ends early; the list stops there", i, count);
            break;
        }
        options.push_back(option);
    }
    const int n = static_cast<int>(options.size());
    m_arrNormalLabels = DynArray<qorDynObj<engine::TtfLabel> >(n);
    m_arrSelectedLabels = DynArray<qorDynObj<engine::TtfLabel> >(n);
    for (int i = 0; i < n; ++i) {
        const std::string name = qorUtil::atu_rtStr(getTypeName(options[i].type));
        // Type 0 at a price of 100 in currency 1 reads "普通培养   100钻石", and its free form "普通培养
        // 免费". Both are stored before the pictures are made, so an option left out for lack of a
        // picture does not shift the index of the later ones.
        m_vCostTexts.push_back(name + "   " + qorUtil::intTostring(options[i].cost) +
                               qorUtil::atu_rtStr(getCurrencyName(options[i].currency)));
        m_vFreeTexts.push_back(name + qorUtil::atu_rtStr("   免费"));
        engine::Sprite* normal = engine::Sprite::create(kOptionImage);
        engine::Sprite* selected = engine::Sprite::create(kOptionImage);
        if (normal == nullptr || selected == nullptr) continue;
        const engine::Size imageSize = normal->getContentSize();
        // The mark is put on the selected picture alone, and is what tells the chosen option from
        // the others.
        KTOVRA::placeSprite(selected, kOptionMark, engine::Point(0.5f, 0.5f),
                            engine::Point(imageSize.width / 2, imageSize.height / 2));
        const engine::Point at(imageSize.width + 5, 5);
        engine::TtfLabel* normalLabel =
            label(normal, m_vCostTexts[i], kOptionFontSize, kLight, engine::Point(0, 0), at);
        engine::TtfLabel* selectedLabel =
            label(selected, m_vCostTexts[i], kOptionFontSize, kLight, engine::Point(0, 0), at);
        m_arrNormalLabels[i].setValue(normalLabel);
        m_arrSelectedLabels[i].setValue(selectedLabel);
        if (normalLabel != nullptr) {
            // Widened by the text before the item is made from it, so that the option's size takes
            // in the words and not just the picture.
            normal->setContentSize(
                engine::Size(imageSize.width + normalLabel->getContentSize().width, imageSize.height));
        }
        engine::MenuItemSprite* item = engine::MenuItemSprite::create(
            normal, selected, nullptr, this, &xpYongBingXueMai::onClickPeiYangFangShi);
        if (item == nullptr) continue;
        // The tag is the development type sent to the server, not the place in the list;
        // onClickPeiYangFangShi reads it back.
        item->setTag(options[i].type);
        item->setAnchorPoint(engine::Point(0, 0));
        // Two options to a row, a row under the other.
        item->setPosition((i % 2) * kOptionColumn, -kOptionRow * (i / 2));
        m_pOptionsLayer->addChild(item);
        // The options layer draws the item, while the virtual menu gets the touches that this
        // screen forwards.
        m_pTypeMenu->addItem(item);
        if (i == 0) m_pTypeMenu->setSelectedItem(item);
    }
}

// Writes to both the plain and the selected picture's label, so the text does not change when the
// option is picked.
void xpYongBingXueMai::setOptionText(int option, const std::string& text) {
    for (engine::TtfLabel* shown : {getNormalLabel(option), getSelectedLabel(option)}) {
        if (shown != nullptr) shown->setString(text.c_str());
    }
}

// With a free count above 0 every option shows its free text, otherwise its price. A newly built
// list starts out with prices, so this message takes effect on a list that is already there.
void xpYongBingXueMai::gMERCENARY_SendFreeDevelopInfo(AbstractData* message) {
    auto* free = dynamic_cast<MERCENARY_SendFreeDevelopInfo*>(message);
    if (free == nullptr) return;
    m_cFreeCount = free->getFreeCount();
    for (size_t i = 0; i < m_vCostTexts.size(); ++i) {
        setOptionText(static_cast<int>(i), m_cFreeCount > 0 ? m_vFreeTexts[i] : m_vCostTexts[i]);
    }
}

void xpYongBingXueMai::gMERCENARY_SendDevelopVeinsValue(AbstractData* message) {
    auto* values = dynamic_cast<MERCENARY_SendDevelopVeinsValue*>(message);
    if (values == nullptr) return;
    if (m_pSaveButton != nullptr) m_pSaveButton->setEnabled(true);
    // Taken from the reply and not from m_pMercenary, so that Save goes to the mercenary these
    // values were made for.
    m_nSavedMerId = values->getMerId();
    // The reply's four values name no row of the table: every row keeps its value.
    const int deltas[kAttributeRows] = {0, 0, 0, 0, 0};
    showNewValues(deltas);
}

void xpYongBingXueMai::gMERCENARY_DevelopVeinsResult(AbstractData* message) {
    auto* result = dynamic_cast<MERCENARY_DevelopVeinsResult*>(message);
    if (result == nullptr) return;
    // A result of 0 for the save turns the button off; any other leaves it on, so the user can
    // press it again.
    if (result->getOperation() == kSaveOperation && m_pSaveButton != nullptr) {
        m_pSaveButton->setEnabled(result->getResult() != 0);
    }
    // Returns before the notice and the guide step: this operation shows no message. The button's
    // state has been dealt with above.
    if (result->getOperation() == kSilentOperation) return;
    NotifyManager::shareNotifyManager()->SendNotifyMsg(result->getMsg(), kNotifyShowString);
    xpGuideManagement* guide = xpGuideManagement::sharedXpGuideManagement();
    // The step follows the arrival of a result, whatever its value, but only while this guide is
    // the running one.
    if (guide->isGuideing() && guide->getCurGuideId() == kGuideId) guide->guideStepNext();
}

// ---- buttons and touches -------------------------------------------------------------------

void xpYongBingXueMai::onClickPeiYangFangShi(engine::Object* sender) {
    // Just remembers the choice and logs it. The type goes to the server when the develop button
    // is pressed.
    auto* item = dynamic_cast<engine::Node*>(sender);
    if (item == nullptr) return;
    m_nDevType = item->getTag();
    operLog(static_cast<unsigned char>(m_nDevType));
}

void xpYongBingXueMai::onClickDownPeiYang(engine::Object* sender) {
    (void)sender;
    // Without a mercenary there is no id to send, so the press is neither logged nor passed on.
    if (m_pMercenary == nullptr) return;
    operLog(4);
    rMERCENARY_GetDevelopVeinsValue(m_pMercenary->id, m_nDevType);
}

// Clears the new column at once without waiting for the answer. The button itself keeps its state
// until the save result arrives.
void xpYongBingXueMai::onClickDownBaoCun(engine::Object* sender) {
    (void)sender;
    operLog(5);
    rMERCENARY_SaveDevelopVeinsValue(m_nSavedMerId);
    if (m_pNewColumn != nullptr) m_pNewColumn->removeAllChildrenWithCleanup(true);
}

// Claims the touch whether or not an option was hit, so that its end is delivered here too and can
// be handed to the option menu.
bool xpYongBingXueMai::touchBegan(engine::Touch* touch) {
    if (m_pTypeMenu != nullptr) m_pTypeMenu->touchBegan(touch);
    return true;
}

// Moves are not passed on; the option menu works from the start and the end of a touch.
void xpYongBingXueMai::touchMoved(engine::Touch* touch) {
    (void)touch;
}

void xpYongBingXueMai::touchEnded(engine::Touch* touch) {
    if (m_pTypeMenu != nullptr) m_pTypeMenu->touchEnded(touch);
}

void xpYongBingXueMai::touchCancelled(engine::Touch* touch) {
    (void)touch;
}

// ---- stage ---------------------------------------------------------------------------------

void xpYongBingXueMai::onEnter() {
    qorNetConnect::sharedNetConnect()->registerHandleSegment(
        handlesegment_selector(&xpYongBingXueMai::handleSegmentFunc), this, kMainType, 0);
    // Builds the whole screen anew on each entry. The details are requested after it, because
    // their reply needs the star row and the table to write into.
    initComponent();
    if (m_pMercenary != nullptr) rMERCENARY_GetVeinsDetail(m_pMercenary->id);
    qorUiTouchLayer::onEnter();
    scheduleUpdate();
}

// Unregisters by receiver alone. The nodes stay in place until initComponent replaces them on the
// next entry.
void xpYongBingXueMai::onExit() {
    qorNetConnect::sharedNetConnect()->unRegisterHandleSegment(this);
    qorUiTouchLayer::onExit();
    unscheduleUpdate();
}

// Runs on every frame and compares the texts first, so a label is set only when the role's figure
// has changed. This way no message has to announce a change of currency.
void xpYongBingXueMai::update(float dt) {
    (void)dt;
    TOVRA::Role* role = TOVRA::Role::shareRole();
    const std::pair<engine::TtfLabel*, int> shown[] = {{m_pDiamondValue, role->m_nDiamond},
                                                        {m_pTrainingValue, role->m_nPractice}};
    for (const auto& entry : shown) {
        // The value labels do not exist when their box could not be made.
        if (entry.first == nullptr) continue;
        const std::string text = qorUtil::intTostring(entry.second);
        if (entry.first->getString() != text) entry.first->setString(text.c_str());
    }
}
