/*
 * Builds and runs the training panel of one fighter: four attribute rows, two training options
 * with their prices, a train button and four currency amounts. The widgets are built when the
 * panel first enters the stage, and the server's messages then fill them. A details message fills
 * rows and options; a press on train asks for new changes, their arrival shows them and at once
 * sends the save, and a further message brings the new current values. The fighter id and the
 * chosen training kind are kept between these steps. The currency texts are instead polled from
 * the role each frame.
 */
#include "ui/role/xpRolePeiYang.h"

#include <string>

#include "ByteArrayInputStream.h"
#include "DataInputStream.h"
#include "MERCENARY.h"
#include "engine/base/Log.h"
#include "engine/label/BitmapFontLabel.h"
#include "engine/label/TtfLabel.h"
#include "engine/menu/Menu.h"
#include "engine/menu/MenuItemSprite.h"
#include "engine/sprite/Sprite.h"
#include "gameunit/Role.h"
#include "net/socket/qorNetConnect.h"
#include "qor/base/qorUtil.h"
#include "ui/base/CQCommonClass.h"
#include "ui/base/qorServerText.h"
#include "ui/base/xpUiVirtualMenu.h"
#include "ui/klib/KTOVRA.h"
#include "ui/role/xpRolePeiYangShuXingDesc.h"
#include "ui/yongbing/xpYongBingXueMai.h"

namespace {
const char* const kBackground = "ui/n_gongyong/n_jiemian24.png";
const char* const kTable = "ui/yongbing/nui_chuangcheng01.png";
const char* const kHeaderFont = "ui/n_fnt_font/fubiaoti1.fnt";
const char* const kButton = "ui/n_gongyong/n_jiemian23.png";
const char* const kButtonFont = "ui/n_fnt_font/anniu1.fnt";
const char* const kOptionBox = "ui/n_gongyong/n_jiemian21.png";
const char* const kOptionMark = "ui/n_gongyong/n_jiemian22.png";
const char* const kCurrencyStrip = "ui/yongbing/n_yongbing08.png";
const engine::Color3 kCaptionColour(232, 230, 211);
const engine::Color3 kCurrencyColour(51, 12, 6);
// Compared with the operation number of a result message; results of other operations leave the
// save button as it is.
const int kSaveOperation = 24;
// The x of the four column headers, in the table's own coordinates. A fifth header would need a
// fifth entry here, since the header loop indexes this array directly.
const float kColumns[] = {60, 180, 300, 436};

// One entry of the veins details: name, current, change, maximum.
struct Veins {
    std::string name;
    int current = 0;
    int change = 0;
    int maximum = 0;
};
}  // namespace

xpRolePeiYang* xpRolePeiYang::create() {
    auto* panel = new xpRolePeiYang();
    // Until autorelease is called nobody else holds the panel, so a failed init may delete it
    // directly.
    if (!panel->init()) {
        delete panel;
        return nullptr;
    }
    panel->setTouchEnabled(true, false);
    // The caller gets an autoreleased panel and has to add it to a parent or retain it to keep it.
    panel->autorelease();
    return panel;
}

// Balances the retain in initComponent. The pointer is still null if the panel never entered the
// stage.
xpRolePeiYang::~xpRolePeiYang() {
    if (m_pOptionMenu != nullptr) m_pOptionMenu->release();
}

// An index outside the built rows gives null, so the message handlers can run over kRows without
// knowing how many rows exist.
xpRolePeiYangShuXingDesc* xpRolePeiYang::getRow(int index) const {
    return index >= 0 && index < static_cast<int>(m_vRows.size()) ? m_vRows[index] : nullptr;
}

// ---- building ------------------------------------------------------------------------------

void xpRolePeiYang::initComponent() {
    // onEnter calls this on each entry to the stage. The option menu doubles as the mark that the
    // widgets exist, so coming back does not build a second set.
    if (m_pOptionMenu != nullptr) return;
    m_pOptionMenu = xpUiVirtualMenu::create();
    // The option menu is not added to the node tree, so this retain is what keeps it alive until
    // the destructor.
    m_pOptionMenu->retain();

    engine::Sprite* background = engine::Sprite::create(kBackground);
    if (background == nullptr) {
        // A missing picture is replaced by an empty sprite of fixed size, because the layout below
        // is computed from the background's size.
        background = engine::Sprite::create();
        background->setContentSize(engine::Size(560, 540));
    }
    background->setAnchorPoint(engine::Point(0, 0));
    background->setPosition(0, -54);
    addChild(background);
    const engine::Size size = background->getContentSize();

    engine::Sprite* table = KTOVRA::placeSprite(background, kTable, engine::Point(0.5f, 1),
                                                engine::Point(size.width / 2, size.height - 55));
    if (table == nullptr) {
        table = engine::Sprite::create();
        table->setContentSize(
            engine::Size(xpRolePeiYangShuXingDesc::kWidth, 4 * xpRolePeiYangShuXingDesc::kHeight));
        table->setAnchorPoint(engine::Point(0.5f, 1));
        table->setPosition(size.width / 2, size.height - 55);
        background->addChild(table);
    }
    const engine::Size tableSize = table->getContentSize();
    const char* const headers[] = {"属性", "原属性", "属性变化", "属性上限"};
    for (int i = 0; i < 4; ++i) {
        engine::BitmapFontLabel* header =
            engine::BitmapFontLabel::create(qorUtil::atu_rtBuf(headers[i]), kHeaderFont);
        if (header == nullptr) continue;
        header->setAnchorPoint(engine::Point(0.5f, 0));
        header->setPosition(kColumns[i], tableSize.height + 5);
        table->addChild(header);
    }
    for (int i = 0; i < kRows; ++i) {
        xpRolePeiYangShuXingDesc* row = xpRolePeiYangShuXingDesc::create();
        if (row == nullptr) continue;
        row->setAnchorPoint(engine::Point(0.5f, 1));
        // Rows hang by their top edge from the table's top: row 0 touches it, and row 2 starts two
        // row heights lower.
        row->setPosition(tableSize.width / 2, tableSize.height - xpRolePeiYangShuXingDesc::kHeight * i);
        table->addChild(row);
        m_vRows.push_back(row);
    }

    // Parent of the option items. It is separate from the background so that a new details message
    // can clear the options without touching anything else.
    m_pOptionNode = engine::Node::create();
    m_pOptionNode->setAnchorPoint(engine::Point(0, 0));
    m_pOptionNode->setPosition(55, 172);
    background->addChild(m_pOptionNode);

    m_pTrainButton = CQCommonClass::createMenuItemForButton(
        kButton, kButton, nullptr, qorUtil::atu_rtBuf("培养"), kButtonFont,
        engine::ObjectCallback(this, &xpRolePeiYang::onClickDownPeiYang), true, 1, 1);
    m_pSaveButton = CQCommonClass::createMenuItemForButton(
        kButton, kButton, nullptr, qorUtil::atu_rtBuf("保存"), kButtonFont,
        engine::ObjectCallback(this, &xpRolePeiYang::onClickDownBaoCun), true, 1, 1);
    engine::Menu* menu = engine::Menu::create();
    // The menu's origin is the horizontal middle of the background, so the button positions below
    // are offsets from that middle.
    menu->setPosition(size.width / 2, 100);
    background->addChild(menu);
    if (m_pTrainButton != nullptr) {
        m_pTrainButton->setAnchorPoint(engine::Point(0, 0));
        // With the anchor at the left edge, minus half the width centres the button: one 120 wide
        // runs from -60 to 60 around the middle.
        m_pTrainButton->setPosition(-m_pTrainButton->getContentSize().width / 2, 2);
        menu->addChild(m_pTrainButton);
    }
    if (m_pSaveButton != nullptr) {
        // Starts disabled and hidden, because gMERCENARY_SendDevelopVeinsValue sends the save
        // itself. The handlers further down change its enabled state but not its visibility.
        m_pSaveButton->setEnabled(false);
        m_pSaveButton->setVisible(false);
        m_pSaveButton->setAnchorPoint(engine::Point(0, 0));
        m_pSaveButton->setPosition(30, 0);
        menu->addChild(m_pSaveButton);
    }
    buildCurrencies(background);
}

// Creates the four amount labels empty and stores them in their members; update writes the
// numbers. Text and icon positions count from the lower left corner of the strip.
void xpRolePeiYang::buildCurrencies(engine::Node* background) {
    const engine::Size size = background->getContentSize();
    engine::Sprite* strip = KTOVRA::placeSprite(background, kCurrencyStrip, engine::Point(0.5f, 0),
                                                engine::Point(size.width / 2, 5));
    // Without the strip picture the labels and icons go straight onto the background, so the
    // amounts still have a place to appear.
    engine::Node* holder = strip != nullptr ? static_cast<engine::Node*>(strip) : background;
    struct Currency {
        // Address of the member that receives the label, which lets one loop fill four different
        // members.
        engine::TtfLabel** label;
        engine::Point at;
        const char* icon;
        engine::Point iconAt;
    };
    const Currency currencies[] = {
        {&m_pGold, {72, 42}, "ui/n_gongyong/gold_icon.png", {43, 53}},
        {&m_pDiamond, {72, 14}, "ui/n_gongyong/diamond_icon.png", {43, 24}},
        {&m_pFaith, {340, 14}, "ui/n_gongyong/faith_icon.png", {309, 24}},
        {&m_pPoints, {340, 42}, "ui/n_gongyong/lilian_icon.png", {309, 53}},
    };
    for (const Currency& currency : currencies) {
        *currency.label = KTOVRA::addLabel(holder, "", qorUtil::getFontNameChinese(), 18, kCurrencyColour,
                                           engine::Point(0, 0), currency.at);
        KTOVRA::placeSprite(holder, currency.icon, engine::Point(0.5f, 0.5f), currency.iconAt);
    }
}

// Adds one training choice. The tag is the training kind that onClickPeiYangFangShi stores and the
// next training request sends. If either box picture fails to load, the choice is left out.
void xpRolePeiYang::addOption(const std::string& caption, int tag, float x) {
    engine::Sprite* normal = engine::Sprite::create(kOptionBox);
    engine::Sprite* selected = engine::Sprite::create(kOptionBox);
    if (normal == nullptr || selected == nullptr) return;
    // Copied before the normal sprite is widened below, since mark and caption are placed by the
    // bare box. For a 30 wide box the caption starts at x = 35.
    const engine::Size box = normal->getContentSize();
    KTOVRA::placeSprite(selected, kOptionMark, engine::Point(0.5f, 0.5f),
                        engine::Point(box.width / 2, box.height / 2));
    const engine::Point at(box.width + 5, 5);
    engine::TtfLabel* shown = KTOVRA::addLabel(normal, caption, qorUtil::getFontNameChinese(), 18,
                                               kCaptionColour, engine::Point(0, 0), at);
    // The selected sprite needs its own caption, as it is shown in place of the normal one.
    KTOVRA::addLabel(selected, caption, qorUtil::getFontNameChinese(), 18, kCaptionColour,
                     engine::Point(0, 0), at);
    // The caption is part of the touch area.
    if (shown != nullptr)
        normal->setContentSize(engine::Size(box.width + shown->getContentSize().width, box.height));
    engine::MenuItemSprite* item = engine::MenuItemSprite::create(normal, selected, nullptr, this,
                                                                  &xpRolePeiYang::onClickPeiYangFangShi);
    if (item == nullptr) return;
    item->setTag(tag);
    item->setAnchorPoint(engine::Point(0, 0));
    item->setPosition(x, 0);
    // The item belongs to two holders: the virtual menu, which receives the forwarded touches, and
    // the option node, which puts it on the stage. Whoever removes options has to clear both.
    m_pOptionMenu->addItem(item);
    m_pOptionNode->addChild(item);
}

// ---- requests ------------------------------------------------------------------------------

void xpRolePeiYang::initMerPeiYangData(int fighterId) {
    // Kept for the later training and save requests, which send this id.
    m_nFighterId = fighterId;
    rMERCENARY_GetVeinsDetail(fighterId);
    // No new changes have been received for this fighter yet, so there is nothing to save. The
    // button is null if this is called before the panel was first on the stage.
    if (m_pSaveButton != nullptr) m_pSaveButton->setEnabled(false);
}

// The veins requests are the bloodline screen's (each waits for its reply).
void xpRolePeiYang::rMERCENARY_GetVeinsDetail(int id) {
    xpYongBingXueMai::rMERCENARY_GetVeinsDetail(id);
}

void xpRolePeiYang::rMERCENARY_GetDevelopVeinsValue(int id, signed char kind) {
    xpYongBingXueMai::rMERCENARY_GetDevelopVeinsValue(id, kind);
}

void xpRolePeiYang::rMERCENARY_SaveDevelopVeinsValue(int id) {
    xpYongBingXueMai::rMERCENARY_SaveDevelopVeinsValue(id);
}

// ---- messages ------------------------------------------------------------------------------

bool xpRolePeiYang::handleSegmentFunc(AbstractData* message) {
    if (message == nullptr || message->getMainType() != kMainType) return false;
    // The sub type picks the handler, and the handler's own dynamic_cast then drops an object of
    // an unexpected class. Other sub types are ignored.
    switch (message->getSubType()) {
        case 21:
            gMERCENARY_SendVeinsDetail(message);
            break;
        case 25:
            gMERCENARY_SendDevelopVeinsValue(message);
            break;
        case 27:
            gMERCENARY_UpdateVeinsDetail(message);
            break;
        case 28:
            gMERCENARY_DevelopVeinsResult(message);
            break;
        default:
            break;
    }
    // The result is false for handled messages too, so it does not tell the caller whether a
    // handler ran.
    return false;
}

// Training is possible while at least one row is below its maximum. Call this after the rows have
// received their new values, because it asks the rows themselves. With no rows the flag stays true
// and the button is disabled.
void xpRolePeiYang::refreshTrainButton() {
    if (m_pTrainButton == nullptr) return;
    bool allAtMaximum = true;
    for (xpRolePeiYangShuXingDesc* row : m_vRows) allAtMaximum = allAtMaximum && row->bMaxLimited();
    m_pTrainButton->setEnabled(!allAtMaximum);
}

void xpRolePeiYang::gMERCENARY_SendVeinsDetail(AbstractData* message) {
    auto* detail = dynamic_cast<MERCENARY_SendVeinsDetail*>(message);
    // initComponent creates the option menu and the option node in the same run, so this one test
    // also covers the node used below.
    if (detail == nullptr || m_pOptionMenu == nullptr) return;
    if (!isShownFighter(detail->getMerId())) return;
    DynArray<signed char> bytes = detail->getInfos();
    ByteArrayInputStream source(bytes);
    DataInputStream in(&source, false);
    Veins entries[kRows];
    // The fields must be read in exactly this order, as the stream carries no field names. The
    // entries go into local storage first, so that a short message is noticed before a row has
    // been changed.
    for (Veins& entry : entries) {
        entry.name = in.readString();
        entry.current = in.readInt();
        entry.change = in.readInt();
        entry.maximum = in.readInt();
    }
    if (in.isOverRead()) {
        engine::log("xpRolePeiYang: veins details of %d hold fewer than four entries; nothing changes",
                    detail->getMerId());
        return;
    }
    for (int i = 0; i < kRows; ++i) {
        if (xpRolePeiYangShuXingDesc* row = getRow(i)) {
            row->setData(qorServerText::cutName(entries[i].name), entries[i].current, entries[i].change, entries[i].maximum);
        }
    }
    refreshTrainButton();
    // The options are made anew with the prices of this message. Without clearing both holders
    // first, a second details message would stack new options on the old ones at the same
    // positions.
    m_pOptionNode->removeAllChildrenWithCleanup(true);
    m_pOptionMenu->removeAllItem(false);
    // The two tags are the training kinds 0 and 1. The second option stands 260 to the right of
    // the first.
    addOption(qorServerText::cut(detail->getConPrice()), 0, 0);
    addOption(qorServerText::cut(detail->getStrPrice()), 1, 260);
    m_pOptionMenu->setSelectedItem(0);
}

// Shows the changes that a training request produced and saves them without asking the player.
void xpRolePeiYang::gMERCENARY_SendDevelopVeinsValue(AbstractData* message) {
    auto* values = dynamic_cast<MERCENARY_SendDevelopVeinsValue*>(message);
    if (values == nullptr || !isShownFighter(values->getMerId())) return;
    if (m_pSaveButton != nullptr) m_pSaveButton->setEnabled(true);
    // Row order is strength, constitution, dexterity, intelligence. The entries of the details
    // message have to come in the same order, or a change would appear beside the wrong name.
    const int changes[kRows] = {values->getStrength(), values->getConstitution(), values->getDexterity(),
                                values->getIntelligence()};
    for (int i = 0; i < kRows; ++i) {
        if (xpRolePeiYangShuXingDesc* row = getRow(i)) row->setAddPro(changes[i]);
    }
    // Sent after the rows show the changes. The current values are not added up here; they arrive
    // with the message of sub type 27.
    rMERCENARY_SaveDevelopVeinsValue(m_nFighterId);
}

// Replaces the current values with those the server sent. The maximums stay as the last details
// message set them.
void xpRolePeiYang::gMERCENARY_UpdateVeinsDetail(AbstractData* message) {
    auto* values = dynamic_cast<MERCENARY_UpdateVeinsDetail*>(message);
    if (values == nullptr || !isShownFighter(values->getMerId())) return;
    const int current[kRows] = {values->getStrength(), values->getConstitution(), values->getDexterity(),
                                values->getIntelligence()};
    for (int i = 0; i < kRows; ++i) {
        if (xpRolePeiYangShuXingDesc* row = getRow(i)) row->setSrcPro(current[i]);
    }
    // A new current value may have brought the last open row to its maximum, or taken one off it,
    // so the train button is decided again.
    refreshTrainButton();
}

void xpRolePeiYang::gMERCENARY_DevelopVeinsResult(AbstractData* message) {
    auto* result = dynamic_cast<MERCENARY_DevelopVeinsResult*>(message);
    if (result == nullptr || result->getOperation() != kSaveOperation) return;
    // A zero result disables the save button and any other value enables it.
    if (m_pSaveButton != nullptr) m_pSaveButton->setEnabled(result->getResult() != 0);
}

// ---- buttons and touches -------------------------------------------------------------------

void xpRolePeiYang::onClickDownPeiYang(engine::Object* sender) {
    (void)sender;
    // The kind is the tag of the option last picked, 0 or 1, so the narrowing to signed char loses
    // nothing.
    rMERCENARY_GetDevelopVeinsValue(m_nFighterId, static_cast<signed char>(m_nTrainingKind));
}

void xpRolePeiYang::onClickDownBaoCun(engine::Object* sender) {
    (void)sender;
    rMERCENARY_SaveDevelopVeinsValue(m_nFighterId);
    // Blocks a second save of the same changes until new values or a save result enable the button
    // again.
    if (m_pSaveButton != nullptr) m_pSaveButton->setEnabled(false);
}

void xpRolePeiYang::onClickPeiYangFangShi(engine::Object* sender) {
    // A sender that is not a node leaves the previous choice in place.
    if (auto* item = dynamic_cast<engine::Node*>(sender)) m_nTrainingKind = item->getTag();
}

bool xpRolePeiYang::touchBegan(engine::Touch* touch) {
    // The option items hang in a virtual menu that gets no touches by itself, so the panel passes
    // them on. The train and save buttons sit in an ordinary menu and are not served here.
    if (m_pOptionMenu != nullptr) m_pOptionMenu->touchBegan(touch);
    // The touch is claimed even when it hits no option, so its end is delivered to this panel as
    // well.
    return true;
}

void xpRolePeiYang::touchMoved(engine::Touch* touch) {
    (void)touch;
}

void xpRolePeiYang::touchEnded(engine::Touch* touch) {
    if (m_pOptionMenu != nullptr) m_pOptionMenu->touchEnded(touch);
}

void xpRolePeiYang::touchCancelled(engine::Touch* touch) {
    (void)touch;
}

// ---- stage ---------------------------------------------------------------------------------

void xpRolePeiYang::onEnter() {
    // Has to come before the registration, so that the rows and options exist when the first
    // message is handled.
    initComponent();
    qorNetConnect::sharedNetConnect()->registerHandleSegment(
        handlesegment_selector(&xpRolePeiYang::handleSegmentFunc), this, kMainType, 0);
    qorUiTouchLayer::onEnter();
    scheduleUpdate();
}

void xpRolePeiYang::onExit() {
    // Must mirror the registration in onEnter with the same selector, target and main type, so
    // that no message reaches the panel once it is off the stage.
    qorNetConnect::sharedNetConnect()->unRegisterHandleSegment(
        handlesegment_selector(&xpRolePeiYang::handleSegmentFunc), this, kMainType);
    qorUiTouchLayer::onExit();
    unscheduleUpdate();
}

void xpRolePeiYang::update(float dt) {
    (void)dt;
    // The amounts are read from the role each frame, so a change made elsewhere in the game shows
    // up without a message to this panel.
    TOVRA::Role* role = TOVRA::Role::shareRole();
    const std::pair<engine::TtfLabel*, int> shown[] = {{m_pGold, role->m_nGold},
                                                       {m_pDiamond, role->m_nDiamond},
                                                       {m_pFaith, role->m_nFaith},
                                                       {m_pPoints, role->m_nPractice}};
    for (const auto& entry : shown) {
        if (entry.first == nullptr) continue;
        const std::string text = qorUtil::intTostring(entry.second);
        // The label is touched only when its text differs: while the gold stays at 500, the
        // comparison finds "500" again and the text is not rebuilt.
        if (text != entry.first->getString()) entry.first->setString(text.c_str());
    }
}
