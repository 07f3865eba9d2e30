/*
 * Lets the player put bag pieces into slots, shows the gold they would yield and asks the server
 * to decompose them. A tap passes from the touch methods to onClickDownItem, which fills or
 * empties a slot, keeps m_arrMakeIds in step with it and asks for a new preview. A chosen piece
 * stays in its bag cell with the button disabled; that state marks it as taken, and a successful
 * result empties the cells so marked. Replies come through handleSegmentFunc between onEnter and
 * onExit, and each onEnter starts with an empty choice.
 */
#include "ui/zhuangbei/xpFenJie.h"

#include <cmath>
#include <string>

#include "AbstractData.h"
#include "EQUIPMENT.h"
#include "OPERATION.h"
#include "ProtocolCreator.h"
#include "engine/base/Array.h"
#include "engine/label/BitmapFontLabel.h"
#include "engine/label/TtfLabel.h"
#include "engine/menu/Menu.h"
#include "engine/menu/MenuItemSprite.h"
#include "engine/sprite/NineSliceSprite.h"
#include "engine/sprite/Sprite.h"
#include "engine/touch/Touch.h"
#include "gameunit/CQProtocolProcessor.h"
#include "gameunit/GameItem.h"
#include "gameunit/Role.h"
#include "gameunit/xpCommon.h"
#include "net/socket/qorNetConnect.h"
#include "qor/base/NotifyManager.h"
#include "qor/base/qorUtil.h"
#include "qor/sptMap/qorFontSetting.h"
#include "ui/base/CQCommonClass.h"
#include "ui/base/qorScale2Sprite.h"
#include "ui/base/qorUiScrollLayer.h"
#include "ui/base/qorUiVirtualMenu.h"
#include "ui/base/xpCCMenuItemSprite.h"
#include "ui/base/xpOperLog.h"
#include "ui/klib/KTOVRA.h"
#include "ui/role/xpBeiBaoGeDes.h"
#include "ui/role/xpGeZiLayerFactor.h"
#include "ui/zhuangbei/xpForgeCommon.h"

namespace {

// Main type 70 brings the preview (11) and the decomposition's result (13); main type 20 brings
// the item changes (52).
constexpr int kMainEquipment = 70;
constexpr int kMainOperation = 20;
constexpr int kMainPlayer = 21;
constexpr int kSubPreview = 11;
constexpr int kSubResult = 13;
constexpr int kSubGetItem = 52;
constexpr signed char kFromBattle = 1;
// The two notice styles: full slots give a floating text, the server's answer to a decomposition a
// message box.
constexpr int kFloatingText = 1;
constexpr int kMessageBox = 2;
// A bag page has 3 x 4 = 12 cells. The page count divides by kPerPage, which has to agree with
// this product, or the pages would not match the pieces to be laid out.
constexpr int kColumns = 3;
constexpr int kRows = 4;

const char* const kDecomposeImage = "ui/renwushuxing/n_tianfu6.png";
const char* const kFrameImage = "ui/xingyu/n_xingyu13.png";
const char* const kSlotBoxImage = "ui/n_gongyong/n_jiemian25.png";
const char* const kButtonImage = "ui/n_gongyong/n_jiemian23.png";
const char* const kButtonFont = "ui/n_fnt_font/anniu1.fnt";
const char* const kBagImage = "ui/beibao/n_beibao05.png";
const char* const kInnerImage = "ui/yongbing/n_yongbing36.png";
const char* const kTitlePlate = "ui/yongbing/n_yongbing07.png";
const char* const kTitleFont = "ui/n_fnt_font/fubiaoti6.fnt";
const char* const kMoneyBar = "ui/zhuangbei/n_zhuangbei3.png";
const engine::Size kSlotBoxSize(489, 189);
const engine::Color3 kYieldColour(255, 217, 64);
const engine::Color3 kMoneyColour(51, 12, 6);
constexpr float kMoneyBarLength = 245;
// The frame's place right of the bag panel, and the decomposition panel's inside it.
constexpr float kOverlap = 3;
const engine::Point kDecomposePlace(10, 82);
// The grid stands this far under the inner frame's top, the marks this high over its bottom.
constexpr float kGridDrop = 50;
constexpr float kMarksLift = 100;

// An empty sprite replaces an image that can't be loaded, so the layout code can use the result
// without a check.
engine::Sprite* spriteOf(const char* file) {
    engine::Sprite* sprite = engine::Sprite::create(file);
    return sprite != nullptr ? sprite : engine::Sprite::create();
}

// Counted in the node's own coordinates, so it suits children of the node and not its siblings.
engine::Point middleOf(engine::Node* node) {
    return engine::Point(node->getContentSize().width / 2, node->getContentSize().height / 2);
}

// The code is cut to one byte, so log codes have to stay within 0 to 255; 256 would be sent as 0.
void operLog(int code) {
    xpOperLog::sharedXpOperLog()->clientOperLog(2, 3, 3, static_cast<unsigned char>(code));
}

// A cell without an entry counts as disabled too. Callers that look for taken pieces therefore
// test the cell's state first, to leave empty cells out.
bool buttonEnabled(xpBeiBaoGeDes* cell) {
    xpCCMenuItemSprite* entry = cell->getItemEntry();
    return entry != nullptr && entry->isEnabled();
}

void enableButton(xpBeiBaoGeDes* cell, bool enabled) {
    if (xpCCMenuItemSprite* entry = cell->getItemEntry()) entry->setEnabled(enabled);
}

}  // namespace

xpFenJie* xpFenJie::create() {
    xpFenJie* panel = new xpFenJie();
    // The parts are built after the layer's own init has succeeded; a panel that fails here is
    // deleted before the autorelease pool knows it.
    if (!panel->qorUiTouchLayer::init()) {
        delete panel;
        return nullptr;
    }
    panel->setTouchEnabled(true, false);
    panel->initComponent();
    panel->autorelease();
    return panel;
}

xpFenJie::~xpFenJie() {
    m_arrMakeIds = DynArray<int>();
    // Gives back the four retains of initComponent. The null test covers a panel that create
    // deletes before its parts are made.
    for (engine::Object* held : {static_cast<engine::Object*>(m_pSlotCells), static_cast<engine::Object*>(m_pBagCells),
                                 static_cast<engine::Object*>(m_pBagMenu), static_cast<engine::Object*>(m_pSlotMenu)}) {
        if (held != nullptr) held->release();
    }
}

void xpFenJie::initComponent() {
    // An entry's index is the tag of its slot and -1 means the slot is free. Whatever fills or
    // empties a slot has to change its entry as well, since the requests are built from this
    // array.
    m_arrMakeIds = DynArray<int>(kSlotCount);
    for (int i = 0; i < kSlotCount; ++i) m_arrMakeIds[i] = -1;
    m_pSlotCells = engine::Array::create();
    m_pSlotCells->retain();
    m_pBagCells = engine::Array::create();
    m_pBagCells->retain();
    // Neither menu is added to the panel as a child. The cells are attached to them, and the
    // panel's touch methods pass the touches on by hand.
    m_pBagMenu = qorUiVirtualMenu::create();
    m_pBagMenu->retain();
    m_pSlotMenu = qorUiVirtualMenu::create();
    m_pSlotMenu->retain();

    m_pDecomposePanel = spriteOf(kDecomposeImage);
    engine::Sprite* frame = spriteOf(kFrameImage);
    addChild(m_pDecomposePanel);
    addChild(frame);
    // Has to come before the positions below, which need the bag panel's width: at a width of 400
    // the frame starts at x = 397 and the decomposition panel at 407.
    createGeZiScrollLayer();
    const float bagWidth = m_pBagPanel->getContentSize().width;
    frame->setAnchorPoint(engine::Point(0, 0));
    frame->setPosition(engine::Point(bagWidth - kOverlap, 0));
    m_pDecomposePanel->setAnchorPoint(engine::Point(0, 0));
    m_pDecomposePanel->setPosition(frame->getPosition() + kDecomposePlace);
    // The two parts overlap by 3, so a bag 400 wide and a frame 520 wide give 917; the taller one
    // sets the height.
    setContentSize(engine::Size(bagWidth - kOverlap + frame->getContentSize().width,
                                std::fmax(m_pBagPanel->getContentSize().height, frame->getContentSize().height)));

    // The slots in their box near the panel's top.
    const engine::Size panel = m_pDecomposePanel->getContentSize();
    engine::NineSliceSprite* box = engine::NineSliceSprite::create(kSlotBoxImage);
    if (box == nullptr) box = engine::NineSliceSprite::create();
    box->setContentSize(kSlotBoxSize);
    box->setAnchorPoint(engine::Point(0, 1));
    // The anchor is the box's top left corner: it is centred across the panel with its top 20
    // below the panel's top. A panel 509 wide puts it at x = 10.
    box->setPosition(engine::Point((panel.width - kSlotBoxSize.width) / 2, panel.height - 20));
    m_pDecomposePanel->addChild(box);
    // Four columns by two rows, laid out over the box's width less 10, which is 479.
    engine::Layer* slots = xpGeZiLayerFactor::createGameItemPackages(4, 2, 39, static_cast<int>(kSlotBoxSize.width) - 10,
                                                                     30, 8);
    slots->setPosition(engine::Point(0, (kSlotBoxSize.height - slots->getContentSize().height) / 2));
    box->addChild(slots);
    for (int tag = 0; tag < kSlotCount; ++tag) {
        auto* cell = dynamic_cast<xpBeiBaoGeDes*>(slots->getChildByTag(tag));
        // A tag without a cell is passed over, so m_pSlotCells holds just the slots that exist.
        if (cell == nullptr) continue;
        cell->setqorUiVirtualMenu(m_pSlotMenu);
        cell->setGeZiToNone(true);
        m_pSlotCells->addObject(cell);
    }

    const float size = KTOVRA::getFontSetting("装备分解", "所获得的物品").getFontSize();
    m_pYieldLabel = engine::TtfLabel::create(qorUtil::atu_rtBuf("获得金币    0"), qorUtil::getFontNameChinese(),
                                             size > 0 ? size : 20);
    m_pYieldLabel->setColor(kYieldColour);
    m_pYieldLabel->setAnchorPoint(engine::Point(0, 0));
    m_pYieldLabel->setPosition(engine::Point(box->getPositionX() + 10, box->getPositionY() - kSlotBoxSize.height - 50));
    m_pDecomposePanel->addChild(m_pYieldLabel);

    engine::MenuItemSprite* button = CQCommonClass::createMenuItemForButton(
        kButtonImage, kButtonImage, kButtonImage, qorUtil::atu_rtBuf("分解"), kButtonFont,
        engine::ObjectCallback(this, &xpFenJie::onClickFenJie), true, 1, 1);
    if (button != nullptr) {
        button->setAnchorPoint(engine::Point(0.5f, 0));
        // The button stays at the menu's origin; it is the menu that gets placed under the frame's
        // middle.
        button->setPosition(engine::Point(0, 0));
        // Off until a piece is chosen; onClickDownItem turns it on.
        button->setEnabled(false);
        engine::Menu* menu = engine::Menu::createWithItem(button);
        menu->setPosition(engine::Point(frame->getPositionX() + frame->getContentSize().width / 2, 20));
        addChild(menu, 1);
        m_pDecomposeButton = button;
    }
}

qorUiScrollLayer* xpFenJie::createGeZiScrollLayer() {
    engine::Array* equipment = TOVRA::Role::shareRole()->equipmentInBag();
    const int count = equipment != nullptr ? static_cast<int>(equipment->count()) : 0;
    // The added 1 gives an empty bag a page too, so the grid is there even without a piece.
    m_nPageCount = count / kPerPage + 1;

    m_pBagPanel = spriteOf(kBagImage);
    m_pBagPanel->setAnchorPoint(engine::Point(0, 0));
    m_pBagPanel->setPosition(engine::Point(0, 2));
    addChild(m_pBagPanel);
    const engine::Size bag = m_pBagPanel->getContentSize();
    engine::Sprite* inner = spriteOf(kInnerImage);
    inner->setPosition(middleOf(m_pBagPanel));
    m_pBagPanel->addChild(inner);
    const engine::Size in = inner->getContentSize();
    engine::Sprite* plate = spriteOf(kTitlePlate);
    plate->setAnchorPoint(engine::Point(0.5f, 1));
    plate->setPosition(engine::Point(bag.width / 2, bag.height));
    m_pBagPanel->addChild(plate, 1);
    if (engine::BitmapFontLabel* title = engine::BitmapFontLabel::create(qorUtil::atu_rtBuf("装备选择"), kTitleFont)) {
        title->setPosition(middleOf(plate));
        plate->addChild(title);
    }
    // The diamond bar above, the gold bar under it.
    engine::TtfLabel** labels[] = {&m_pDiamondLabel, &m_pGoldLabel};
    for (int i = 0; i < 2; ++i) {
        engine::TtfLabel* label = engine::TtfLabel::create("", qorUtil::getFontNameChinese(), 20);
        label->setColor(kMoneyColour);
        label->setAnchorPoint(engine::Point(0, 0.5f));
        *labels[i] = label;
        qorScale2Sprite* bar = qorScale2Sprite::create(kMoneyBar, qorScale2Sprite::kHorizontal);
        if (bar == nullptr) {
            // Without the bar image the label goes on the bag panel itself, so that update still
            // has a label to write to.
            m_pBagPanel->addChild(label);
            continue;
        }
        bar->setLength(kMoneyBarLength);
        bar->setAnchorPoint(engine::Point(0.5f, 0));
        bar->setPosition(engine::Point(bag.width / 2, 62 - 40 * i));
        m_pBagPanel->addChild(bar, 1);
        label->setPosition(engine::Point(16, bar->getContentSize().height / 2));
        bar->addChild(label);
    }

    m_pScroll = qorUiScrollLayer::create();
    m_pScroll->setTouchEnabled(true, false);
    m_pScroll->setScrollType(1);
    m_pScroll->setClipPosition(engine::Point(0, 0));
    m_pScroll->setClipContentSize(in);
    // onTagChange is the callback that gets the page number and moves the page mark.
    m_pScroll->setMagnetOperate(this, &xpFenJie::onTagChange, true);
    const int width = static_cast<int>(in.width);
    for (int i = 0; i < m_nPageCount; ++i) {
        engine::Layer* page = xpGeZiLayerFactor::createGameItemPackages(kColumns, kRows, 19, width, 28, 6);
        // The pages stand side by side, one inner width apart, with the grid's top 50 below the
        // inner frame's top. In a frame 500 high a grid 300 high lies at y = 150.
        page->setPosition(engine::Point(i * in.width, in.height - kGridDrop - page->getContentSize().height));
        // Must follow the line above, which needs the grid's own height and not the full frame's.
        if (i > 0) page->setContentSize(in);
        // The page number is the child's tag; the filling loop below finds the page by it.
        m_pScroll->addChild(page, 0, i);
    }
    inner->addChild(m_pScroll);
    // The pages have to be added by now, because the scroll layer works out its extent from them.
    m_pScroll->autoCalContentSize();

    // k runs through the bag while the cells are filled row by row: piece 14 lands on page 1, row
    // 0, column 2. A missing cell is skipped without advancing k, so its piece moves on to the
    // next cell.
    int k = 0;
    for (int i = 0; i < m_nPageCount && k < count; ++i) {
        engine::Node* page = m_pScroll->getChildByTag(i);
        for (int row = 0; row < kRows && k < count; ++row) {
            for (int column = 0; column < kColumns && k < count; ++column) {
                auto* cell = page != nullptr ? dynamic_cast<xpBeiBaoGeDes*>(page->getChildByTag(row * kColumns + column))
                                             : nullptr;
                if (cell == nullptr) continue;
                auto* item = dynamic_cast<TOVRA::GameItem*>(equipment->objectAtIndex(static_cast<unsigned int>(k)));
                // On a fresh page the tags run from 0 to 11 and repeat on the next one. The
                // bag-wide number replaces them, so one tag names one cell across the pages.
                cell->setTag(k);
                cell->setqorUiVirtualMenu(m_pBagMenu);
                cell->setGeZiToOwn(item, false);
                // Just the cells that got a piece are kept; the empty rest of the last page stays
                // out of the searches.
                m_pBagCells->addObject(cell);
                // The entry carries the same number as its cell, because touchEnded reads the tag
                // from the selected entry and then looks for the cell with it.
                if (xpCCMenuItemSprite* entry = cell->getItemEntry()) entry->setTag(k);
                ++k;
            }
        }
    }

    // The page marks under the grid, centred.
    engine::Node* marks = xpForgeCommon::createPageIndicator(m_nPageCount, kMarkerTag);
    marks->setPosition(engine::Point((bag.width - marks->getContentSize().width) / 2, kMarksLift));
    // getPageMarks finds the marks again by this tag.
    m_pBagPanel->addChild(marks, 1, kMarksTag);
    return m_pScroll;
}

engine::Node* xpFenJie::getPageMarks() const {
    return m_pBagPanel != nullptr ? m_pBagPanel->getChildByTag(kMarksTag) : nullptr;
}

void xpFenJie::onTagChange(int page) {
    // -1 names no page: the mark stays and nothing is logged.
    if (page == -1) return;
    xpForgeCommon::movePageMarker(getPageMarks(), page, kMarkerTag);
    operLog(kLogPage);
}

// ---- the stage ----

void xpFenJie::onEnter() {
    qorNetConnect* net = qorNetConnect::sharedNetConnect();
    // One handler serves the three main types and tells them apart itself.
    for (int mainType : {kMainEquipment, kMainOperation, kMainPlayer}) {
        net->registerHandleSegment(handlesegment_selector(&xpFenJie::handleSegmentFunc), this, mainType, 0);
    }
    qorUiTouchLayer::onEnter();
    scheduleUpdate();
    // Clears whatever was chosen before the panel last left the stage, as onExit leaves the choice
    // alone.
    setToNull();
    // setToNull does not touch this button, so it is turned off here to match the empty choice.
    if (m_pDecomposeButton != nullptr) m_pDecomposeButton->setEnabled(false);
}

void xpFenJie::onExit() {
    qorNetConnect::sharedNetConnect()->unRegisterHandleSegment(this);
    qorUiTouchLayer::onExit();
    unscheduleUpdate();
}

void xpFenJie::update(float /*dt*/) {
    // Read from the role on each frame, so gold and diamonds follow a change without a message
    // having to refresh them.
    TOVRA::Role* role = TOVRA::Role::shareRole();
    m_pGoldLabel->setString((qorUtil::atu_rtStr("金币    ") + std::to_string(role->m_nGold)).c_str());
    m_pDiamondLabel->setString((qorUtil::atu_rtStr("钻石    ") + std::to_string(role->m_nDiamond)).c_str());
}

void xpFenJie::setYield(int money) {
    m_pYieldLabel->setString((qorUtil::atu_rtStr("获得金币    ") + std::to_string(money)).c_str());
}

// Gives the chosen pieces back to the bag: their cells get the button on again and keep the piece.
// After a successful decomposition the same cells are emptied instead.
void xpFenJie::setToNull() {
    setYield(0);
    for (engine::Object* object : *m_pSlotCells) static_cast<xpBeiBaoGeDes*>(object)->setGeZiToNone(true);
    for (engine::Object* object : *m_pBagCells) {
        auto* cell = static_cast<xpBeiBaoGeDes*>(object);
        if (cell->getState() != 0 && !buttonEnabled(cell)) enableButton(cell, true);
    }
    for (int i = 0; i < kSlotCount; ++i) m_arrMakeIds[i] = -1;
}

// ---- choosing ----

xpBeiBaoGeDes* xpFenJie::findGeZiInArr(engine::Array* cells, int tag) {
    if (cells == nullptr) return nullptr;
    for (engine::Object* object : *cells) {
        auto* cell = static_cast<xpBeiBaoGeDes*>(object);
        // An empty cell does not match even when its tag does, so a tap that names an emptied slot
        // finds nothing.
        if (cell->getState() != 0 && cell->getTag() == tag) return cell;
    }
    return nullptr;
}

void xpFenJie::setMakeIds(int makeId, int clear, int index) {
    // An index outside the array is ignored. A non-zero clear outweighs the id: (57, 0, 3) stores
    // 57 for slot 3 and (0, 1, 3) frees it.
    if (index < 0 || index >= m_arrMakeIds.length()) return;
    m_arrMakeIds[index] = clear != 0 ? -1 : makeId;
}

int xpFenJie::curMakeIdsCount() const {
    int n = 0;
    for (int i = 0; i < m_arrMakeIds.length(); ++i) n += m_arrMakeIds[i] != -1 ? 1 : 0;
    return n;
}

int xpFenJie::makeIdAt(int slot) const {
    // -1 stands for a free slot and for a slot number out of range alike.
    return slot >= 0 && slot < m_arrMakeIds.length() ? m_arrMakeIds[slot] : -1;
}

DynArray<int> xpFenJie::chosenIds() const {
    // The array is sized by the same test that fills it, so n ends exactly at its length. The gaps
    // close up: slots -1, 57, -1, 80 give the list 57, 80.
    DynArray<int> ids(curMakeIdsCount());
    int n = 0;
    for (int i = 0; i < m_arrMakeIds.length(); ++i) {
        if (m_arrMakeIds[i] != -1) ids[n++] = m_arrMakeIds[i];
    }
    return ids;
}

void xpFenJie::onClickDownItem(int tag, unsigned char fromSlots) {
    bool full = false;
    if (fromSlots == 0) {
        operLog(kLogBagTap);
        xpBeiBaoGeDes* from = findGeZiInArr(m_pBagCells, tag);
        // A piece already in a slot keeps its grey button and stays where it is.
        if (from == nullptr || !buttonEnabled(from)) return;
        // Takes the first free slot, so a gap left by a returned piece is filled before the slots
        // behind it.
        xpBeiBaoGeDes* slot = nullptr;
        for (engine::Object* object : *m_pSlotCells) {
            auto* cell = static_cast<xpBeiBaoGeDes*>(object);
            if (cell->getState() == 0) {
                slot = cell;
                break;
            }
        }
        if (slot == nullptr) {
            full = true;
            NotifyManager::shareNotifyManager()->SendNotifyMsg(qorUtil::atu_rtStr("格子已满!"), kFloatingText);
        } else {
            TOVRA::GameItem* item = from->getGameItem();
            slot->setGeZiToOwn(item, false);
            // The slot's entry gets the slot's tag and not the bag cell's, because a later tap on
            // it is looked up among the slots.
            if (xpCCMenuItemSprite* entry = slot->getItemEntry()) entry->setTag(slot->getTag());
            // The way back: when the piece leaves the slot, this tag finds the bag cell whose
            // button has to come on again.
            slot->setLeftGeZiTag(from->getTag());
            setMakeIds(item->m_nMakeId, 0, slot->getTag());
            enableButton(from, false);
        }
    } else {
        operLog(kLogSlotTap);
        xpBeiBaoGeDes* slot = findGeZiInArr(m_pSlotCells, tag);
        if (slot == nullptr) return;
        // Looked up before the slot is emptied, while it still refers to its bag cell.
        xpBeiBaoGeDes* from = findGeZiInArr(m_pBagCells, slot->getLeftGeZiTag());
        slot->setGeZiToNone(true);
        setMakeIds(0, 1, slot->getTag());
        if (from != nullptr) enableButton(from, true);
    }
    if (m_pDecomposeButton != nullptr) m_pDecomposeButton->setEnabled(curMakeIdsCount() > 0);
    // With full slots the choice has not changed, so the preview still holds. Taking back the last
    // piece does send a request, with an empty list.
    if (!full) rEQUIPMENT_GetEquipDecomposePreview();
}

void xpFenJie::onClickFenJie(engine::Object* /*sender*/) {
    operLog(kLogDecompose);
    rEQUIPMENT_EquipDecompose();
}

void xpFenJie::rEQUIPMENT_GetEquipDecomposePreview() {
    auto* request = dynamic_cast<EQUIPMENT_GetEquipDecomposePreview*>(ProtocolCreator::New(kMainEquipment, 10));
    // Nothing is sent when the creator has no object of the expected class.
    if (request == nullptr) return;
    request->setMakeIds(chosenIds());
    request->setIsCheckReturnOverTime(true);
    qorNetConnect::sharedNetConnect()->sendRequest(request);
}

void xpFenJie::rEQUIPMENT_EquipDecompose() {
    // Off before the request goes out, so a second press can't send the same pieces again. A
    // refusal turns it on again; after a success it waits for the next choice.
    if (m_pDecomposeButton != nullptr) m_pDecomposeButton->setEnabled(false);
    auto* request = dynamic_cast<EQUIPMENT_EquipDecompose*>(ProtocolCreator::New(kMainEquipment, 12));
    if (request == nullptr) return;
    request->setMakeIds(chosenIds());
    request->setIsCheckReturnOverTime(true);
    qorNetConnect::sharedNetConnect()->sendRequest(request);
}

// ---- replies ----

bool xpFenJie::handleSegmentFunc(AbstractData* message) {
    if (message == nullptr) return false;
    const int main = message->getMainType();
    const int sub = message->getSubType();
    if (main == kMainEquipment && sub == kSubPreview) {
        auto* preview = dynamic_cast<EQUIPMENT_SendEquipDecomposePreview*>(message);
        // A message with fitting numbers but another class is not taken, and false lets it go on.
        if (preview == nullptr) return false;
        gEQUIPMENT_SendEquipDecomposePreview(preview);
        return true;
    }
    if (main == kMainEquipment && sub == kSubResult) {
        auto* result = dynamic_cast<EQUIPMENT_EquipDecomposeResult*>(message);
        if (result == nullptr) return false;
        gEQUIPMENT_EquipDecomposeResult(result);
        return true;
    }
    if (main == kMainOperation && sub == kSubGetItem) {
        auto* items = dynamic_cast<OPERATION_GetItem*>(message);
        // A battle's items are the message processor's.
        if (items == nullptr || items->getFromBattle() == kFromBattle) return false;
        getItemResult(items);
        return true;
    }
    return false;
}

void xpFenJie::gEQUIPMENT_SendEquipDecomposePreview(EQUIPMENT_SendEquipDecomposePreview* preview) {
    // The request named the whole choice, so the answer replaces the figure shown and is not added
    // to it.
    setYield(preview->getMoney());
}

void xpFenJie::gEQUIPMENT_EquipDecomposeResult(EQUIPMENT_EquipDecomposeResult* result) {
    // Shown before the outcome is looked at, so a refusal gives its text as well.
    NotifyManager::shareNotifyManager()->SendNotifyMsg(result->getMsg(), kMessageBox);
    if (!result->getResult()) {
        // Refused: the choice stands and can be sent again.
        if (m_pDecomposeButton != nullptr) m_pDecomposeButton->setEnabled(curMakeIdsCount() > 0);
        return;
    }
    for (engine::Object* object : *m_pSlotCells) static_cast<xpBeiBaoGeDes*>(object)->setGeZiToNone(true);
    for (engine::Object* object : *m_pBagCells) {
        auto* cell = static_cast<xpBeiBaoGeDes*>(object);
        // The disabled button tells the decomposed pieces from the others. Their cells turn empty
        // where they are and the grid is not closed up: after pieces 2 and 5 go, piece 6 keeps its
        // cell.
        if (cell->getState() != 0 && !buttonEnabled(cell)) cell->setGeZiToNone(true);
    }
    for (int i = 0; i < kSlotCount; ++i) m_arrMakeIds[i] = -1;
    setYield(0);
}

void xpFenJie::getItemResult(OPERATION_GetItem* message) {
    if (message->getFromBattle() == kFromBattle) return;
    DynArray<DynArray<signed char> > elements = message->getItems();
    for (int i = 0; i < elements.length(); ++i) {
        DynArray<signed char> element = elements[i];
        // An element without a first byte has no kind to switch on and is passed over; the ones
        // after it are still applied.
        if (element.length() <= 0) continue;
        // The first byte is the element's kind, and the whole element is handed on with it.
        // Elements are applied in the order they have in the message.
        switch (element[0]) {
            case 1: xpCommon::getProperty(element); break;
            case 2: xpCommon::getItem(element); break;
            case 3: xpCommon::removeItem(element); break;
            case 4: xpCommon::getItemUpdate(element); break;
            // What the panel does not apply, the message processor does: the message is applied whole.
            default: CQProtocolProcessor::applyItemElement(element); break;
        }
    }
}

// ---- taps ----

bool xpFenJie::touchBegan(engine::Touch* touch) {
    // A touch counts as a tap until touchMoved finds that it has travelled too far.
    m_bTap = true;
    m_tLastPoint = convertTouchToNodeSpace(touch);
    m_tStartPoint = m_tLastPoint;
    m_tTravel = engine::Point(0, 0);
    // Both menus follow the touch from its start, so that touchEnded can ask each for the entry it
    // has selected.
    m_pBagMenu->touchBegan(touch);
    m_pSlotMenu->touchBegan(touch);
    return true;
}

void xpFenJie::touchMoved(engine::Touch* touch) {
    // The totals grow by the distance of the point stored before from the start.
    m_tTravel.x += std::fabs(m_tLastPoint.x - m_tStartPoint.x);
    // Distances from the start are summed over the moves, not the steps between them. With x at 0,
    // then 4, 9 and 15, three moves add 0, 4 and 9, which makes 13, so a long drag adds up fast.
    m_tTravel.y += std::fabs(m_tLastPoint.y - m_tStartPoint.y);
    m_tLastPoint = convertTouchToNodeSpace(touch);
    // Either direction is enough to end the tap, and coming back to the start does not restore it.
    if (m_tTravel.x >= kTapReach || m_tTravel.y >= kTapReach) m_bTap = false;
    m_pSlotMenu->touchMoved(touch);
    m_pBagMenu->touchMoved(touch);
}

void xpFenJie::touchEnded(engine::Touch* touch) {
    if (m_bTap) {
        const engine::Point at = convertTouchToNodeSpace(touch);
        engine::MenuItem* bagItem = m_pBagMenu->getSelectedItem();
        // The bag panel is a direct child, so its bounding box and the point are both in this
        // panel's coordinates. The finger has to lift over the bag for its selected entry to
        // count; the slots are tested the same way against their own panel.
        if (bagItem != nullptr && m_pBagPanel->boundingBox().containsPoint(at)) onClickDownItem(bagItem->getTag(), 0);
        engine::MenuItem* slotItem = m_pSlotMenu->getSelectedItem();
        if (slotItem != nullptr && m_pDecomposePanel->boundingBox().containsPoint(at)) {
            onClickDownItem(slotItem->getTag(), 1);
        }
    }
    // The menus are told last, so the selected entries are read above while the touch is still
    // open for them. This runs after a drag too, which ends the touch for them without a choice
    // being made.
    m_pSlotMenu->touchEnded(touch);
    m_pBagMenu->touchEnded(touch);
}

void xpFenJie::touchCancelled(engine::Touch* /*touch*/) {}
