/*
 * Builds the refine page once and then refills it from server replies. Selecting a piece leads to
 * a detail request; its reply empties the page, stores the arrays in members and rebuilds the rows
 * and prices from them. Clicks on rows and options change only the choices kept in members, and
 * the two buttons send those on. A successful result rebuilds the rows with the new rolls. Replies
 * arrive between onEnter and onExit, and initComponent has to run before the page is used, because
 * most labels and menus are used without a null check.
 */
#include "ui/zhuangbei/xpJingLian.h"

#include <algorithm>

#include "EQUIPMENT.h"
#include "OPERATION.h"
#include "engine/base/Log.h"
#include "engine/label/TtfLabel.h"
#include "engine/menu/Menu.h"
#include "engine/menu/MenuItemImage.h"
#include "engine/menu/MenuItemSprite.h"
#include "engine/sprite/Sprite.h"
#include "gameunit/Equipment.h"
#include "gameunit/GameItem.h"
#include "net/socket/qorNetConnect.h"
#include "platform/WUtil.h"
#include "qor/base/NotifyManager.h"
#include "qor/base/qorAudio.h"
#include "qor/base/qorFontPool.h"
#include "qor/base/qorUtil.h"
#include "qor/sptMap/AnimatePlayer.h"
#include "ui/base/CQCommonClass.h"
#include "ui/base/qorHyperTextLayer.h"
#include "ui/base/qorServerText.h"
#include "ui/base/xpOperLog.h"
#include "ui/base/xpUiVirtualMenu.h"
#include "ui/guide/xpGuideManagement.h"
#include "ui/klib/KTOVRA.h"
#include "ui/role/xpBeiBaoGeDes.h"
#include "ui/zhuangbei/JComPose.h"
#include "ui/zhuangbei/xpForgeCommon.h"
#include "ui/zhuangbei/xpZhuangBei.h"

namespace {

// onEnter registers by main type, with 0 in the last place; the sub types are told apart in
// handleSegmentFunc. 16, 18 and 19 belong to main type 70, and 52 to main type 20.
constexpr int kMainEquipment = 70;
constexpr int kMainOperation = 20;
constexpr int kSubDetail = 16;
constexpr int kSubResult = 18;
constexpr int kSubUpdate = 19;
constexpr int kSubGetItem = 52;
constexpr signed char kFromBattle = 1;
constexpr int kFloatingText = 1;
constexpr int kTextSize = 18;
constexpr int kOptionTextSize = 20;
// How far below the records the cost options stand.
constexpr float kRecordDepth = 160;

const char* const kBarImage = "ui/xingyu/n_xingyu13.png";
const char* const kPanelImage = "ui/renwushuxing/n_tianfu6.png";
const char* const kIconFrameImage = "ui/beibao/n_beibao02_03.png";
const char* const kOrnamentImage = "ui/zhuangbei/n_zhuangbei6.png";
const char* const kNamePlateImage = "ui/yongbing/n_yongbing12.png";
const char* const kArrowImage = "ui/zhuangbei/x_qianghua01.png";
const char* const kNoIconImage = "ui/beibao/beibao_item01.png";
const char* const kRowImage = "ui/zhuangbei/n_zhuangbei5.png";
const char* const kRowSelectedImage = "ui/zhuangbei/n_zhuangbei9.png";
const char* const kOptionImage = "ui/zhuangbei/n_zhuangbei1.png";
const char* const kOptionSelectedImage = "ui/zhuangbei/n_zhuangbei2.png";
const char* const kButtonImage = "ui/n_gongyong/n_jiemian23.png";
const char* const kButtonFont = "ui/n_fnt_font/anniu1.fnt";

const engine::Color3 kLevelColour(240, 254, 13);
const engine::Color3 kOptionColour(232, 230, 211);

// Falls back to an empty sprite when the file yields none, so callers can set anchors, positions
// and children without a check and the page merely lacks that picture.
engine::Sprite* spriteOf(const char* file) {
    engine::Sprite* sprite = engine::Sprite::create(file);
    return sprite != nullptr ? sprite : engine::Sprite::create();
}

engine::TtfLabel* makeLabel(int size) {
    return engine::TtfLabel::create("", qorUtil::getFontNameChinese(), static_cast<float>(size));
}

// A cost option's picture: the box with its text beside it, both touchable.
engine::Sprite* optionImage(const char* file, const std::string& text) {
    engine::Sprite* image = spriteOf(file);
    // The box's own size is read first, because the label is placed beside it and the content size
    // is widened afterwards. A box 30 wide with a text 90 wide becomes 120 wide and keeps its
    // height.
    const engine::Size size = image->getContentSize();
    engine::TtfLabel* label = makeLabel(kOptionTextSize);
    label->setString(text.c_str());
    label->setColor(kOptionColour);
    label->setAnchorPoint(engine::Point(0, 0));
    label->setPosition(engine::Point(size.width + 5, 5));
    image->addChild(label);
    image->setContentSize(engine::Size(size.width + label->getContentSize().width, size.height));
    return image;
}

}  // namespace

xpJingLian* xpJingLian::create() {
    xpJingLian* page = new xpJingLian();
    // A failed init deletes the page before initComponent has run, so the destructor meets null
    // menus and has to test them.
    if (!page->init()) {
        delete page;
        return nullptr;
    }
    page->setTouchEnabled(true, false);
    page->initComponent();
    page->autorelease();
    return page;
}

xpJingLian::~xpJingLian() {
    if (m_pRecordMenu != nullptr) m_pRecordMenu->release();
    if (m_pCostMenu != nullptr) m_pCostMenu->release();
}

void xpJingLian::initComponent() {
    // Neither menu is added to a node here. They list items whose drawing parents are the record
    // and cost areas, and they get their touches from touchBegan and touchEnded. The retain,
    // paired with the release in the destructor, is what keeps them alive.
    m_pRecordMenu = xpUiVirtualMenu::create();
    m_pRecordMenu->retain();
    m_pCostMenu = xpUiVirtualMenu::create();
    m_pCostMenu->retain();

    setContentSize(engine::Size(0, 0));
    engine::Sprite* bar = spriteOf(kBarImage);
    bar->setAnchorPoint(engine::Point(0, 0));
    bar->setPosition(engine::Point(0, 0));
    addChild(bar);
    setContentSize(bar->getContentSize());
    m_pPanel = spriteOf(kPanelImage);
    m_pPanel->setAnchorPoint(engine::Point(0, 0));
    m_pPanel->setPosition(engine::Point(bar->getPositionX() + 10, bar->getPositionY() + 82));
    addChild(m_pPanel);
    const float w = m_pPanel->getContentSize().width;
    const float middle = w / 2;
    // From here y is a cursor that runs down the panel: each part lowers it by its own height and
    // a gap. Changing one part therefore moves everything placed after it.
    float y = m_pPanel->getContentSize().height - 21;

    // The piece's icon frame with its two ornaments.
    m_pIconFrame = spriteOf(kIconFrameImage);
    const engine::Size frame = m_pIconFrame->getContentSize();
    m_pIconFrame->setAnchorPoint(engine::Point(0.5f, 1));
    m_pIconFrame->setPosition(engine::Point(middle, y));
    m_pPanel->addChild(m_pIconFrame);
    // Kept apart from y, which moves on: the ornaments stand on this edge and the success
    // animation is centred on the frame from it.
    const float frameBottom = y - frame.height;
    KTOVRA::placeSprite(m_pPanel, kOrnamentImage, engine::Point(1, 0),
                        engine::Point(middle - frame.width / 2 - 15, frameBottom + 15));
    if (engine::Sprite* right = KTOVRA::placeSprite(m_pPanel, kOrnamentImage, engine::Point(0, 0),
                                                    engine::Point(middle + frame.width / 2 + 15, frameBottom + 15))) {
        right->setFlipX(true);
    }
    y -= frame.height + 15;

    engine::Sprite* plate = spriteOf(kNamePlateImage);
    plate->setAnchorPoint(engine::Point(0.5f, 1));
    plate->setPosition(engine::Point(middle, y));
    m_pPanel->addChild(plate);
    m_pNameLabel = makeLabel(kTextSize);
    m_pNameLabel->setPosition(engine::Point(plate->getContentSize().width / 2, plate->getContentSize().height / 2));
    plate->addChild(m_pNameLabel);
    y -= plate->getContentSize().height + 10;

    m_pLevelLabel = makeLabel(kTextSize);
    m_pLevelLabel->setColor(kLevelColour);
    m_pLevelLabel->setPosition(engine::Point(middle, y));
    m_pPanel->addChild(m_pLevelLabel);
    m_pArrowPair = engine::Node::create();
    m_pArrowPair->setPosition(engine::Point(middle, y - kTextSize / 2));
    KTOVRA::placeSprite(m_pArrowPair, kArrowImage, engine::Point(1, 0), engine::Point(-30, 0));
    if (engine::Sprite* right = KTOVRA::placeSprite(m_pArrowPair, kArrowImage, engine::Point(0, 0),
                                                    engine::Point(30, 0))) {
        right->setFlipX(true);
    }
    // The arrows stay hidden until a detail has filled the page, and setInfoToNull hides them
    // again.
    m_pArrowPair->setVisible(false);
    m_pPanel->addChild(m_pArrowPair);

    m_pAnimation =
        xpForgeCommon::createSuccessAnimation(m_pPanel, engine::Point(middle, frameBottom + frame.height / 2));

    // The cursor drops 18 + 15 and comes back 2, so the record area starts 31 below the level
    // label's place, and the cost area another 160 below that. Both are empty nodes found later by
    // tag; rows and options are placed relative to them.
    y -= kTextSize + 15;
    y += 2;
    engine::Node* records = engine::Node::create();
    records->setPosition(engine::Point(10, y));
    m_pPanel->addChild(records, 0, kRecordAreaTag);
    y -= kRecordDepth;
    engine::Node* costs = engine::Node::create();
    costs->setPosition(engine::Point(10, y));
    m_pPanel->addChild(costs, 0, kCostAreaTag);

    // The two buttons on the bar.
    m_pRefineButton = CQCommonClass::createMenuItemForButton(
        kButtonImage, kButtonImage, nullptr, qorUtil::atu_rtBuf("精炼"), kButtonFont,
        engine::ObjectCallback(this, &xpJingLian::onClickJingLian), true, 1, 2);
    m_pSaveButton = CQCommonClass::createMenuItemForButton(
        kButtonImage, kButtonImage, nullptr, qorUtil::atu_rtBuf("保存"), kButtonFont,
        engine::ObjectCallback(this, &xpJingLian::onClickSaveBtn), true, 1, 2);
    engine::Menu* buttons = engine::Menu::create();
    // Either button may be null, in which case the page works on without it. Code that enables or
    // disables the save button has to test it too.
    if (m_pRefineButton != nullptr) {
        m_pRefineButton->setAnchorPoint(engine::Point(0, 0));
        // With the anchor at the lower left, the button's own width is subtracted so that it ends
        // 30 left of the bar's middle, while the save button starts 30 right of it. A button 120
        // wide runs from -150 to -30.
        m_pRefineButton->setPosition(engine::Point(-30 - m_pRefineButton->getContentSize().width, 0));
        buttons->addChild(m_pRefineButton);
    }
    if (m_pSaveButton != nullptr) {
        // There is nothing to save before a roll: a successful result enables the button, and the
        // next detail disables it again.
        m_pSaveButton->setEnabled(false);
        m_pSaveButton->setAnchorPoint(engine::Point(0, 0));
        m_pSaveButton->setPosition(engine::Point(30, 0));
        buttons->addChild(m_pSaveButton);
    }
    buttons->setPosition(engine::Point(bar->getContentSize().width / 2, 22));
    bar->addChild(buttons);
}

engine::Node* xpJingLian::getRecordArea() const {
    return m_pPanel != nullptr ? m_pPanel->getChildByTag(kRecordAreaTag) : nullptr;
}

engine::Node* xpJingLian::getCostArea() const {
    return m_pPanel != nullptr ? m_pPanel->getChildByTag(kCostAreaTag) : nullptr;
}

void xpJingLian::onEnter() {
    qorNetConnect* net = qorNetConnect::sharedNetConnect();
    net->registerHandleSegment(handlesegment_selector(&xpJingLian::handleSegmentFunc), this, kMainEquipment, 0);
    net->registerHandleSegment(handlesegment_selector(&xpJingLian::handleSegmentFunc), this, kMainOperation, 0);
    qorUiTouchLayer::onEnter();
}

void xpJingLian::onExit() {
    // Unregistering comes first, so that no reply is delivered to a page that has left the stage.
    // The ids, the chosen record and the way to pay survive for the next onEnter.
    qorNetConnect::sharedNetConnect()->unRegisterHandleSegment(this);
    // A play holds the page through its end callback.
    xpForgeCommon::stopSuccess(m_pAnimation);
    setInfoToNull();
    qorUiTouchLayer::onExit();
}

bool xpJingLian::touchBegan(engine::Touch* touch) {
    m_pCostMenu->touchBegan(touch);
    m_pRecordMenu->touchBegan(touch);
    return true;
}

void xpJingLian::touchEnded(engine::Touch* touch) {
    m_pCostMenu->touchEnded(touch);
    m_pRecordMenu->touchEnded(touch);
}

// ---- requests ----

int xpJingLian::rEQUIPMENT_GetEquipRefineDetail(int makeId, int ownerId) {
    // The owner is remembered here because the refine and save clicks need it later. The make id
    // is not: m_nMakeId is taken from the detail reply.
    m_nOwnerId = ownerId;
    auto* request = new EQUIPMENT_GetEquipRefineDetail();
    request->setMakeId(makeId);
    request->setMerId(ownerId);
    request->setIsCheckReturnOverTime(true);
    qorNetConnect::sharedNetConnect()->sendRequest(request);
    return 0;
}

void xpJingLian::rEQUIPMENT_EquipRefine(int makeId, int ownerId, int index, unsigned char useFee) {
    auto* request = new EQUIPMENT_EquipRefine();
    request->setMakeId(makeId);
    request->setMerId(ownerId);
    // The index is a position in the record list and is narrowed to a signed char, so only 0 to
    // 127 pass through unchanged.
    request->setIndex(static_cast<signed char>(index));
    request->setUseFee(useFee != 0);
    request->setIsCheckReturnOverTime(true);
    qorNetConnect::sharedNetConnect()->sendRequest(request);
}

// Sends just the two ids. The rolled texts are not part of the request, and nothing on the page
// changes here.
void xpJingLian::rEQUIPMENT_EquipRefineSave(int makeId, int ownerId) {
    // No reply exists: waiting for one would end in the time-out notice.
    auto* request = new EQUIPMENT_EquipRefineSave();
    request->setMakeId(makeId);
    request->setMerId(ownerId);
    qorNetConnect::sharedNetConnect()->sendRequest(request);
}

// ---- replies ----

bool xpJingLian::handleSegmentFunc(AbstractData* message) {
    if (message == nullptr) return false;
    if (message->getMainType() == kMainOperation) {
        if (message->getSubType() != kSubGetItem) return false;
        auto* items = dynamic_cast<OPERATION_GetItem*>(message);
        // A battle's items are the message processor's.
        if (items == nullptr || items->getFromBattle() == kFromBattle) return false;
        // A static call, so the items are applied without any compose page object being at hand.
        JComPose::receiveOPERATION_GetItem(items);
        return true;
    }
    if (message->getMainType() != kMainEquipment) return false;
    switch (message->getSubType()) {
        case kSubDetail:
            if (auto* detail = dynamic_cast<EQUIPMENT_SendEquipRefineDetail*>(message)) {
                gEQUIPMENT_SendEquipRefineDetail(detail);
                return true;
            }
            return false;
        case kSubResult:
            if (auto* result = dynamic_cast<EQUIPMENT_EquipRefineResult*>(message)) {
                gEQUIPMENT_EquipRefineResult(result);
                return true;
            }
            return false;
        case kSubUpdate:
            if (auto* update = dynamic_cast<EQUIPMENT_UpdateEquipRefineDetail*>(message)) {
                gEQUIPMENT_UpdateEquipRefineDetail(update);
                return true;
            }
            return false;
        default:
            return false;
    }
}

void xpJingLian::gEQUIPMENT_SendEquipRefineDetail(EQUIPMENT_SendEquipRefineDetail* detail) {
    if (m_pSaveButton != nullptr) m_pSaveButton->setEnabled(false);
    // Emptying has to come before filling: buildCostOptions skips an option while the menu still
    // holds items, so without this call the previous piece's prices would stay.
    setInfoToNull();
    m_nMakeId = detail->getMakeId();
    m_arrRecords = detail->getRefineDescs();
    m_arrFlags = detail->getRefineEffect();
    // These rolls are stored but not shown yet, as buildRows(false) below leaves them out.
    m_arrRolls = detail->getRefineBuff();
    // The chosen record stays while the piece has it.
    if (m_nChosenRecord < 0 || m_nChosenRecord >= m_arrRecords.length()) m_nChosenRecord = 0;
    m_pLevelLabel->setString((std::string("LV") + std::to_string(detail->getCurStrengthLev())).c_str());

    xpGuideManagement* guide = xpGuideManagement::sharedXpGuideManagement();
    // A piece without records offers nothing to choose, so a running guide with this id is ended
    // here.
    if (m_arrRecords.length() == 0 && guide->isGuideing() && guide->getCurGuideId() == kRefineGuide) {
        guide->guideEnd();
    }

    // When no item comes back, the icon and name stay empty, but the level, rows and prices below
    // are still shown from the detail alone.
    if (TOVRA::GameItem* item =
            xpForgeCommon::applyLevelToSelected(m_pZhuangBei, detail->getMakeId(), detail->getCurStrengthLev())) {
        engine::Sprite* icon = nullptr;
        // An icon is tried only when the item reports its resource ready and names a path. If that
        // yields no sprite, the placeholder picture is used.
        if (item->getResReady() && !item->getIconFilePath().empty()) icon = engine::Sprite::create(item->getIconFilePath());
        if (icon == nullptr) icon = spriteOf(kNoIconImage);
        const engine::Size frame = m_pIconFrame->getContentSize();
        icon->setPosition(engine::Point(frame.width / 2, frame.height / 2));
        m_pIconFrame->addChild(icon);
        m_pNameLabel->setString(item->m_strName.cstr());
        m_pNameLabel->setColor(xpForgeCommon::gradeColour(item));
    }
    m_pArrowPair->setVisible(true);
    buildRows(false);
    buildCostOptions(detail->getNeedMoney(), detail->getNeedFee());
    // setInfoToNull cleared the menu's selection, so it is set again once the options exist.
    // m_bUseFee is not reset by a detail, so the way to pay carries over from piece to piece.
    m_pCostMenu->setSelectedItem(m_bUseFee ? kDiamondTag : kStoneTag);
}

void xpJingLian::clearRows() {
    // A row is listed in the menu for touches and hangs in the area for drawing. Both have to be
    // emptied together, or rows would be drawn without answering, or answer without being drawn.
    m_pRecordMenu->removeAllItem(false);
    m_pRecordMenu->cleanSelectedItem();
    if (engine::Node* area = getRecordArea()) area->removeAllChildrenWithCleanup(true);
}

// Rebuilds every row from the stored arrays instead of changing the old ones, which lets the
// detail and the result share one path. The arrays may differ in length: the record list sets the
// count, and the other two are read only within their own length.
void xpJingLian::buildRows(bool withRolls) {
    clearRows();
    engine::Node* area = getRecordArea();
    if (area == nullptr) return;
    const int count = m_arrRecords.length();
    // A record without its flag shows no marker, one without its roll none.
    auto flagOf = [this](int i) { return i < m_arrFlags.length() ? m_arrFlags[i] : 1; };
    auto textOf = [this, withRolls](int i) {
        std::string text = m_arrRecords[i];
        // The roll is joined on before the cut, so the cut applies to the whole text and not just
        // to the record.
        if (withRolls && i < m_arrRolls.length()) text += m_arrRolls[i];
        return qorServerText::cut(text);
    };
    // The rows that fit above the cost options; the server's count does not stretch the page.
    const float rowHeight = KTOVRA::getImageSize(kRowImage).height;
    // With a row 45 high, 160 / 45 is cut to 3 rows and so 6 records; a list of 7 is logged and
    // its last record left out. An image without height gives one row, which also avoids dividing
    // by zero.
    const int fits = rowHeight > 0 ? std::max(1, static_cast<int>(kRecordDepth / rowHeight)) : 1;
    const int shown = std::min(count, 2 * fits);
    if (shown < count) {
        engine::log("xpJingLian: the detail holds %d records; the rows show the first %d", count, shown);
    }
    float y = 0;
    for (int i = 0; i < shown; i += 2) {
        engine::MenuItemImage* row =
            engine::MenuItemImage::create(kRowImage, kRowSelectedImage, this, &xpJingLian::onClickRefineCountDetail);
        // A skipped row does not lower y, so the next one takes its place and leaves no gap.
        if (row == nullptr) continue;
        const engine::Size size = row->getContentSize();
        row->setAnchorPoint(engine::Point(0, 1));
        row->setPosition(engine::Point(2, y));
        row->setTag(i);
        y -= size.height;
        area->addChild(row);
        m_pRecordMenu->addItem(row);
        // The second test covers an odd count: with 5 records the row tagged 4 gets only its left
        // half.
        for (int k = 0; k < 2 && i + k < shown; ++k) {
            qorHyperTextLayer* text = qorHyperTextLayer::create(
                "", static_cast<int>(size.width), qorUtil::getFontNameChinese(), kTextSize, true);
            text->setText(textOf(i + k).c_str());
            text->setPosition(engine::Point(k == 0 ? 55 : size.width / 2 + 48, 5));
            row->addChild(text, 1);
            if (flagOf(i + k) != 0) continue;
            engine::Sprite* marker = spriteOf(kMarkerImage);
            if (k == 0) {
                marker->setPosition(engine::Point(35, size.height / 2 - 2));
            } else {
                marker->setAnchorPoint(engine::Point(0, 0.5f));
                marker->setPosition(engine::Point(size.width / 2 + 10, size.height / 2 - 2));
            }
            row->addChild(marker, 1);
        }
        // The chosen record's row shows chosen.
        if (m_nChosenRecord == i || m_nChosenRecord == i + 1) row->selected();
    }
}

// Adds the two prices as radio items to the cost area and the cost menu. An amount is fixed when
// its item is made, so new prices show only after the menu has been emptied.
void xpJingLian::buildCostOptions(int stones, int diamonds) {
    engine::Node* area = getCostArea();
    if (area == nullptr) return;
    const struct {
        int tag;
        const char* caption;  // GBK
        int amount;
        float x;
    } options[2] = {{kStoneTag, "精炼石X", stones, 50}, {kDiamondTag, "钻石X", diamonds, 300}};
    for (const auto& option : options) {
        // The first option goes into an empty menu only, the second beside one at most.
        if (static_cast<int>(m_pCostMenu->getItemArray()->count()) > option.tag) continue;
        const std::string text = std::string(qorUtil::atu_rtBuf(option.caption)) + std::to_string(option.amount);
        // The normal and the selected picture each get their own label, since a node can have only
        // one parent.
        engine::MenuItemSprite* item = engine::MenuItemSprite::create(
            optionImage(kOptionImage, text), optionImage(kOptionSelectedImage, text), nullptr, this,
            &xpJingLian::onClickRadionButton);
        item->setTag(option.tag);
        item->setAnchorPoint(engine::Point(0, 0));
        item->setPosition(engine::Point(option.x, 0));
        area->addChild(item);
        m_pCostMenu->addItem(item);
    }
}

void xpJingLian::gEQUIPMENT_EquipRefineResult(EQUIPMENT_EquipRefineResult* result) {
    // The rolls are replaced before the result is tested. On a refusal the rows already shown are
    // not rebuilt, the save button keeps its state, and the server's message floats up instead.
    m_arrRolls = result->getRefineBuff();
    if (!result->getResult()) {
        NotifyManager::shareNotifyManager()->SendNotifyMsg(result->getMsg(), kFloatingText);
        return;
    }
    if (m_pSaveButton != nullptr) m_pSaveButton->setEnabled(true);
    buildRows(true);
    createAnimatePlayer();
}

void xpJingLian::gEQUIPMENT_UpdateEquipRefineDetail(EQUIPMENT_UpdateEquipRefineDetail* update) {
    (void)update->getMakeId();
}

void xpJingLian::createAnimatePlayer() {
    // finishPlayer is handed over as the end callback, and it hides the animation again.
    xpForgeCommon::playSuccess(m_pAnimation, this, sptanicallfunc_selector(&xpJingLian::finishPlayer));
}

void xpJingLian::finishPlayer() {
    if (m_pAnimation != nullptr) m_pAnimation->setVisible(false);
}

// ---- controls ----

void xpJingLian::onClickJingLian(engine::Object* /*sender*/) {
    qorAudio::sharedEngine()->playEffect(xpForgeCommon::kSound, false);
    xpOperLog::sharedXpOperLog()->clientOperLog(2, 3, 2, 3);
    // No price is checked here. The request carries the current choices, and a refusal comes back
    // as a result without success.
    rEQUIPMENT_EquipRefine(m_nMakeId, m_nOwnerId, m_nChosenRecord, m_bUseFee ? 1 : 0);
}

void xpJingLian::onClickSaveBtn(engine::Object* /*sender*/) {
    rEQUIPMENT_EquipRefineSave(m_nMakeId, m_nOwnerId);
}

void xpJingLian::onClickRadionButton(engine::Object* sender) {
    auto* item = dynamic_cast<engine::Node*>(sender);
    // A sender that is not a node also counts as paying in refine stones.
    m_bUseFee = item != nullptr && item->getTag() == kDiamondTag;
}

void xpJingLian::onClickRefineCountDetail(engine::Object* sender) {
    auto* row = dynamic_cast<engine::Node*>(sender);
    if (row == nullptr) return;
    // Tags go up in twos: a touch on the row with records 2 and 3 stores 2, whichever half was
    // touched. A sender that is not a node leaves the choice as it was.
    m_nChosenRecord = row->getTag();
    xpOperLog::sharedXpOperLog()->clientOperLog(2, 3, 2, 2);
}

void xpJingLian::setInfoToNull() {
    m_pCostMenu->removeAllItem(false);
    m_pCostMenu->cleanSelectedItem();
    // Only the icon hangs in the frame. The two ornaments are children of the panel and so survive
    // this.
    m_pIconFrame->removeAllChildrenWithCleanup(true);
    clearRows();
    if (engine::Node* costs = getCostArea()) costs->removeAllChildrenWithCleanup(true);
    m_pNameLabel->setString("");
    m_pLevelLabel->setString("");
    m_pArrowPair->setVisible(false);
}
