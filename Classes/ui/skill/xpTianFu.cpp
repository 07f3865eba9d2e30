/*
 * Shows the talent page: a left panel with the pouring progress and the selected mark's talent,
 * and a board of marks. Entering the stage registers the message handler and asks for the detail;
 * the reply fills the marks and selects mark 0. Pouring and replacing just send requests, and the
 * page changes when the server's update arrives. m_nSelectedMark links the parts: the information
 * area, the replacement screen and the replace request go by it. Touches reach the buttons through
 * m_pMarkMenu, and while the replacement screen is open the page passes messages on to other
 * handlers.
 */
#include "ui/skill/xpTianFu.h"

#include <algorithm>
#include <cstdint>

#include "ByteArrayInputStream.h"
#include "DataInputStream.h"
#include "OPERATION.h"
#include "ProtocolCreator.h"
#include "STAR.h"
#include "engine/base/Array.h"
#include "engine/base/Log.h"
#include "engine/label/BitmapFontLabel.h"
#include "engine/label/TtfLabel.h"
#include "engine/menu/Menu.h"
#include "engine/menu/MenuItemSprite.h"
#include "engine/sprite/NineSliceSprite.h"
#include "engine/sprite/Sprite.h"
#include "gameunit/CQProtocolProcessor.h"
#include "gameunit/Role.h"
#include "gameunit/assignRetained.h"
#include "gameunit/xpCommon.h"
#include "net/socket/qorNetConnect.h"
#include "qor/base/NotifyManager.h"
#include "qor/base/qorFontPool.h"
#include "qor/base/qorGameMgr.h"
#include "qor/base/qorNetResMgr.h"
#include "qor/base/qorUtil.h"
#include "qor/speAction/qorActionList.h"
#include "ui/base/CQCommonClass.h"
#include "ui/base/qorHyperTextLayer.h"
#include "ui/base/qorScale2Sprite.h"
#include "ui/base/qorServerText.h"
#include "ui/base/qorUiVirtualMenu.h"
#include "ui/base/xpMarkNode.h"
#include "ui/base/xpMarkNotifyJsonPool.h"
#include "ui/base/xpOperLog.h"
#include "ui/base/xpUiVirtualMenu.h"
#include "ui/klib/KTOVRA.h"
#include "ui/skill/xpPourFill.h"
#include "ui/skill/xpTianFuChang.h"
#include "ui/skill/xpTianFuDes.h"

namespace {

constexpr int kFloatingText = 1;
constexpr int kFromBattle = 1;
constexpr float kFillTime = 0.3f;
constexpr float kFullFillTime = 0.5f;

const char* const kPanelImage = "ui/kuang/ui_kuang12.png";
const engine::Size kPanelSize(361, 533);
const engine::Point kPanelPlace(-437, -295);
const char* const kSeparatorImage = "ui/renwushuxing/ui_xyxy10.png";
const char* const kNameBarImage = "ui/renwushuxing/ui_shuxing02_240x34.png";
const char* const kPourBarImage = "ui/renwushuxing/ui_xyxy02_230x27.png";
const char* const kPourFillImage = "ui/renwushuxing/ui_xyxy02_220x16.png";
constexpr float kBarLength = 230;
const engine::Point kFillInBar(6, 6);
const char* const kCaptionFont = "ui/fnt_font/zan.fnt";
const char* const kPercentFont = "ui/fnt_font/shuzi02.fnt";
const char* const kButtonFont = "ui/fnt_font/dan.fnt";
const char* const kButtonImage = "ui/gongyong/ui_g01.png";
const char* const kBoardImage = "ui/renwushuxing/ui_xytf01.png";
const char* const kBoardCentreImage = "ui/renwushuxing/ui_xytf02.png";
const engine::Point kBoardPlace(-69, 237);
const char* const kHintBarImage = "ui/yongbing/ui_ybjn05.png";
constexpr float kHintSize = 18;
// Rows of the left panel below the information area (centre heights in the panel).
constexpr float kPanelLeft = 20;
constexpr float kSeparatorY = 252;
constexpr float kNameRowY = 218;
constexpr float kPourRowY = 176;
constexpr float kNeedRowY = 134;
constexpr float kCurRowY = 104;
constexpr float kPourButtonBottom = 30;
// The information area.
constexpr float kInfoTextX = 118;
constexpr int kInfoWrap = 200;
constexpr float kInfoRingY = 19;
constexpr float kReplaceButtonDrop = 260;
constexpr int kInfoRingTag = 10;
// The replace button shares m_pMarkMenu with the mark buttons, whose tags are mark indexes, and it
// is taken out of the menu by tag. The value must therefore stay clear of the indexes.
constexpr int kReplaceButtonTag = 100;

// Mark centres on the board by mark index: 0 at the top, then clockwise. Pouring moves on in the
// same order, see gSTAR_LevelUpUpdate.
const engine::Point kMarkPlaces[xpTianFu::kMarkCount] = {{249, 415}, {394, 350}, {429, 190}, {329, 65},
                                                         {164, 65},  {64, 190},  {104, 350}};

// The last number tells the page's actions apart: 0 pour, 1 a mark, 2 change talent, 5 a choice on
// the replacement screen. The help mark in buildBoard uses 3.
void operLog(unsigned char d) {
    xpOperLog::sharedXpOperLog()->clientOperLog(2, 1, 4, d);
}

// Sends a request with the check for an overdue reply switched on. The flag has to be set before
// sending; a null request is dropped silently.
void sendWaiting(AbstractData* request) {
    if (request == nullptr) return;
    request->setIsCheckReturnOverTime(true);
    qorNetConnect::sharedNetConnect()->sendRequest(request);
}

std::string gbk(const char* text) {
    return qorUtil::atu_rtStr(text);
}

// Returns the label so that the caller can measure it, or null when it cannot be created.
engine::Node* bitmapCaption(engine::Node* parent, const char* gbkText, const engine::Point& at) {
    engine::BitmapFontLabel* label =
        engine::BitmapFontLabel::create(qorUtil::atu_rtBuf(gbkText), kCaptionFont);
    if (label == nullptr) return nullptr;
    label->setAnchorPoint(engine::Point(0, 0.5f));
    label->setPosition(at);
    parent->addChild(label);
    return label;
}

}  // namespace

// Scales the points to the bar: 45 of 180 give a quarter of kFillLength.
int xpTianFu::fillLengthOf(int exp, int needExp) {
    return xpPourFill::lengthOf(exp, needExp, kFillLength);
}

// The slots exist from the start and hold null until buildBoard fills them, so getMark can be
// called at any time.
xpTianFu::xpTianFu() : m_arrMarks(kMarkCount) {}

xpTianFu::~xpTianFu() {
    for (int i = 0; i < m_arrMarks.length(); ++i) {
        // The array holds its own reference to the mark beside the board's; the mark is cleaned up
        // before that reference is dropped.
        if (xpTianFuGe* mark = m_arrMarks[i].Ptr()) mark->cleanup();
        m_arrMarks[i] = static_cast<xpTianFuGe*>(nullptr);
    }
    // onExit drops the list as well; this handles one that is still there when the page is
    // destroyed.
    if (m_pFillList != nullptr) {
        m_pFillList->stopRun();
        m_pFillList->setEndCBack(nullptr, nullptr);
    }
    TOVRA::assignRetained(m_pFillList, static_cast<qorActionList*>(nullptr));
    TOVRA::assignRetained(m_pMarkMenu, static_cast<qorUiVirtualMenu*>(nullptr));
    qorNetResMgr::sharedResMgr()->cancleCallBack(this);
}

xpTianFu* xpTianFu::create() {
    xpTianFu* page = new xpTianFu();
    if (!page->init()) {
        delete page;
        return nullptr;
    }
    page->setTouchEnabled(true, true);
    page->initComponent();
    page->autorelease();
    return page;
}

// ---- building ------------------------------------------------------------------------

engine::TtfLabel* xpTianFu::fontLabel(const std::string& text, const char* key) const {
    const qorFontSetting font = KTOVRA::getFontSetting(kFontGroup, key);
    engine::TtfLabel* label =
        engine::TtfLabel::create(text.c_str(), qorUtil::getFontNameChinese(), font.getFontSize());
    if (label != nullptr) label->setColor(font.getFontColor());
    return label;
}

void xpTianFu::initComponent() {
    // The menu doubles as the sign that the page is built, so a second call does not add the panel
    // and the board twice.
    if (m_pMarkMenu != nullptr) return;
    // Must exist before the two build steps, which register their buttons with it.
    TOVRA::assignRetained(m_pMarkMenu, qorUiVirtualMenu::create());
    buildLeftPanel();
    buildBoard();
    // Comes last because it writes to a label that buildLeftPanel creates.
    refreshCurExp();
}

void xpTianFu::buildLeftPanel() {
    engine::NineSliceSprite* panel = qorUtil::create9Sprite(kPanelImage);
    // Without the panel there is no information area, bar or pour button, which is why the methods
    // that fill them check their pointers for null.
    if (panel == nullptr) return;
    panel->setContentSize(kPanelSize);
    panel->setAnchorPoint(engine::Point(0, 0));
    panel->setPosition(kPanelPlace);
    addChild(panel);
    const float width = kPanelSize.width;

    m_pInfoNode = engine::Node::create();
    m_pInfoNode->setContentSize(engine::Size(width, kInfoHeight));
    // Anchored at its top left, so the area hangs down from 7 below the panel's top edge.
    m_pInfoNode->setAnchorPoint(engine::Point(0, 1));
    m_pInfoNode->setPosition(engine::Point(3, kPanelSize.height - 7));
    panel->addChild(m_pInfoNode);

    KTOVRA::placeSprite(panel, kSeparatorImage, engine::Point(0.5f, 0.5f),
                        engine::Point(width / 2, kSeparatorY));

    engine::Node* nameCaption = bitmapCaption(panel, "灌注魔痕", engine::Point(kPanelLeft, kNameRowY));
    // Both bars start right of the first caption, so they line up. The 88 replaces the width of a
    // caption that could not be created: 20 + 88 + 10 = 118.
    const float barX = kPanelLeft + (nameCaption != nullptr ? nameCaption->getContentSize().width : 88) + 10;
    m_pMarkNameBar = qorScale2Sprite::create(kNameBarImage, qorScale2Sprite::kHorizontal);
    if (m_pMarkNameBar != nullptr) {
        m_pMarkNameBar->setLength(kBarLength);
        m_pMarkNameBar->setAnchorPoint(engine::Point(0, 0.5f));
        m_pMarkNameBar->setPosition(engine::Point(barX, kNameRowY));
        panel->addChild(m_pMarkNameBar);
    }

    bitmapCaption(panel, "灌注进度", engine::Point(kPanelLeft, kPourRowY));
    if (qorScale2Sprite* bar = qorScale2Sprite::create(kPourBarImage, qorScale2Sprite::kHorizontal)) {
        bar->setLength(kBarLength);
        bar->setAnchorPoint(engine::Point(0, 0.5f));
        bar->setPosition(engine::Point(barX, kPourRowY));
        panel->addChild(bar);
        m_pPourFill = qorScale2Sprite::create(kPourFillImage, qorScale2Sprite::kHorizontal);
        if (m_pPourFill != nullptr) {
            m_pPourFill->setAnchorPoint(engine::Point(0, 0));
            m_pPourFill->setPosition(kFillInBar);
            // The bar stays empty until the first reply gives it a length.
            m_pPourFill->setLength(0);
            bar->addChild(m_pPourFill);
        }
        // Added after the fill, so the number is drawn over it. The text here is a placeholder
        // that update replaces with the percentage.
        m_pPercentLabel = engine::BitmapFontLabel::create(qorUtil::atu_rtBuf("％"), kPercentFont);
        if (m_pPercentLabel != nullptr) {
            const engine::Size size = bar->getContentSize();
            m_pPercentLabel->setPosition(engine::Point(size.width / 2, size.height / 2));
            bar->addChild(m_pPercentLabel);
        }
    }

    m_pNeedExpLabel = fontLabel(gbk("所需经验值:") + "0", "现有经验");
    if (m_pNeedExpLabel != nullptr) {
        m_pNeedExpLabel->setAnchorPoint(engine::Point(0, 0.5f));
        m_pNeedExpLabel->setPosition(engine::Point(kPanelLeft, kNeedRowY));
        panel->addChild(m_pNeedExpLabel);
    }
    m_pCurExpLabel = fontLabel(gbk("当前经验值:"), "现有经验");
    if (m_pCurExpLabel != nullptr) {
        m_pCurExpLabel->setAnchorPoint(engine::Point(0, 0.5f));
        m_pCurExpLabel->setPosition(engine::Point(kPanelLeft, kCurRowY));
        panel->addChild(m_pCurExpLabel);
    }

    m_pPourButton = CQCommonClass::createMenuItemForButton(
        kButtonImage, kButtonImage, kButtonImage, qorUtil::atu_rtBuf("经验灌注"), kButtonFont,
        engine::ObjectCallback(this, &xpTianFu::onClickGuanZhu), true, 0, 1);
    // The button is placed by its bottom left corner, so half its width is taken off to centre it,
    // 2 left of the panel's middle.
    if (m_pPourButton != nullptr) {
        const engine::Size size = m_pPourButton->getContentSize();
        m_pPourButton->setAnchorPoint(engine::Point(0, 0));
        m_pPourButton->setPosition(engine::Point(width / 2 - 2 - size.width / 2, kPourButtonBottom));
        // The page's touches go to its menu; the engine menu only holds the button.
        engine::Menu* menu = engine::Menu::createWithItem(m_pPourButton);
        menu->setPosition(engine::Point(0, 0));
        menu->setEnabled(false);
        panel->addChild(menu);
        m_pMarkMenu->addItem(m_pPourButton);
    }
}

void xpTianFu::buildBoard() {
    // Anchored at the top left. The marks are children of the board, so their places are in its
    // coordinates and move with it.
    engine::Sprite* board = KTOVRA::placeSprite(this, kBoardImage, engine::Point(0, 1), kBoardPlace);
    if (board == nullptr) return;
    m_pBoard = board;
    const engine::Size size = board->getContentSize();
    KTOVRA::placeSprite(board, kBoardCentreImage, engine::Point(0.5f, 0.5f),
                        engine::Point(size.width / 2, size.height / 2));
    // The hint bar hangs below the board: its top edge lies 15 under the board's bottom edge.
    if (engine::Sprite* hint = KTOVRA::placeSprite(board, kHintBarImage, engine::Point(0.5f, 1),
                                                   engine::Point(size.width / 2 - 4, -15))) {
        const engine::Size bar = hint->getContentSize();
        KTOVRA::addLabel(hint, gbk("点击【魔痕】可进行【天赋】替换操作"), qorUtil::getFontNameChinese(),
                         kHintSize, engine::Color3(0, 0, 0), engine::Point(0.5f, 0.5f),
                         engine::Point(bar.width / 2, bar.height / 2));
        DynArray<std::string> lines =
            xpMarkNotifyJsonPool::sharedMarkNotifyJsonPool()->getHelpString(gbk("天赋"));
        if (xpMarkNode* help = xpMarkNode::create(lines, xpOperLog::toOperId(2, 1, 4, 3))) {
            help->setAnchorPoint(engine::Point(1, 0.5f));
            help->setPosition(engine::Point(bar.width - 10, bar.height / 2));
            hint->addChild(help);
        }
    }
    for (int i = 0; i < kMarkCount; ++i) {
        xpTianFuGe* mark = xpTianFuGe::create(xpTianFuGe::kBaseImage);
        // A mark that cannot be created leaves its slot null; getMark then returns null for that
        // index, as for one outside the board.
        if (mark == nullptr) continue;
        // The tag is the mark index. onClickTalent reads the index back from the tag of the button
        // that was clicked.
        mark->setTag(i);
        mark->createMarkButton(m_pMarkMenu, engine::ObjectCallback(this, &xpTianFu::onClickTalent));
        mark->setAnchorPoint(engine::Point(0.5f, 0.5f));
        mark->setPosition(kMarkPlaces[i]);
        board->addChild(mark);
        // A second reference beside the board's, so the mark stays valid for getMark even if it
        // leaves the scene.
        m_arrMarks[i] = mark;
    }
}

xpTianFuGe* xpTianFu::getMark(int index) const {
    // Indexes arrive from server messages and button tags, so the range is checked here and
    // callers test for null instead.
    if (index < 0 || index >= m_arrMarks.length()) return nullptr;
    // The cast gives access to the array's elements from a const method; the array itself is not
    // changed.
    return const_cast<DynArray<qorDynObj<xpTianFuGe> >&>(m_arrMarks)[index].Ptr();
}

xpTianFuChang* xpTianFu::getReplaceScreen() const {
    // Found by tag instead of through a stored pointer, so nothing is left dangling once the
    // screen has been removed. Null when it is not open.
    return dynamic_cast<xpTianFuChang*>(getChildByTag(kReplaceTag));
}

// ---- stage ----------------------------------------------------------------------------

void xpTianFu::onEnter() {
    // onExit drops the list, so a page that comes back on stage gets a new one here.
    if (m_pFillList == nullptr) {
        TOVRA::assignRetained(m_pFillList, qorActionList::create());
    }
    // When a growth ends, qorSequenceEnd decides whether the bar is emptied.
    m_pFillList->setEndCBack(this, actionlist_selector(&xpTianFu::qorSequenceEnd));
    qorNetConnect* net = qorNetConnect::sharedNetConnect();
    // One handler takes both message types. It is registered before the detail is requested at the
    // end, so the reply finds it in place.
    net->registerHandleSegment(handlesegment_selector(&xpTianFu::handleSegmentFunc), this, kOperationMain, 0);
    net->registerHandleSegment(handlesegment_selector(&xpTianFu::handleSegmentFunc), this, kStarMain, 0);
    qorUiTouchLayer::onEnter();
    scheduleUpdate();
    rSTAR_GetStarTalentDetail();
}

void xpTianFu::onExit() {
    qorNetConnect* net = qorNetConnect::sharedNetConnect();
    // Undoes the two registrations of onEnter with the same handler, target and main types; a
    // change to one pair needs the same change to the other.
    net->unRegisterHandleSegment(handlesegment_selector(&xpTianFu::handleSegmentFunc), this, kOperationMain);
    net->unRegisterHandleSegment(handlesegment_selector(&xpTianFu::handleSegmentFunc), this, kStarMain);
    // The icon request holds the page: left waiting, it would keep a detached page alive.
    qorNetResMgr::sharedResMgr()->cancleCallBack(this);
    qorUiTouchLayer::onExit();
    unscheduleUpdate();
    if (m_pFillList != nullptr) {
        m_pFillList->stopRun();
        // The list held the page through its end target: both go.
        m_pFillList->setEndCBack(nullptr, nullptr);
    }
    TOVRA::assignRetained(m_pFillList, static_cast<qorActionList*>(nullptr));
}

void xpTianFu::update(float /*dt*/) {
    if (m_pPourFill == nullptr || m_pPercentLabel == nullptr) return;
    // The bounding box includes the scale, so the number counts up while the bar grows: a fill set
    // to half of kFillLength and at scale 0.5 shows 25.
    const float drawn = m_pPourFill->boundingBox().size.width;
    // The fraction is cut off, not rounded: 99.9 shows as 99, and 100 appears when the bar is
    // really full.
    int percent = static_cast<int>(std::clamp(drawn * 100.0f / kFillLength, 0.0f, 100.0f));
    const std::string text = qorUtil::intTostring(percent) + gbk("％");
    // Runs on each frame, so the label is rewritten only when the number has changed.
    if (text != m_pPercentLabel->getString()) m_pPercentLabel->setString(text.c_str());
}

bool xpTianFu::touchBegan(engine::Touch* touch) {
    // The menu's answer is not used: the page claims the touch in any case, which also brings it
    // the moves and the end that the menu needs to complete a click.
    m_pMarkMenu->touchBegan(touch);
    return true;
}

void xpTianFu::touchMoved(engine::Touch* touch) {
    m_pMarkMenu->touchMoved(touch);
}

void xpTianFu::touchEnded(engine::Touch* touch) {
    m_pMarkMenu->touchEnded(touch);
}

// ---- requests -------------------------------------------------------------------------

void xpTianFu::rSTAR_GetStarTalentDetail() {
    // The detail comes back as subtype 11 and is handled by gSTAR_SendStarTalentDetail.
    sendWaiting(ProtocolCreator::New(kStarMain, 10));
}

void xpTianFu::rSTAR_GetReplaceTalentList() {
    // The list comes back as subtype 13, whose handler opens the replacement screen.
    sendWaiting(ProtocolCreator::New(kStarMain, 12));
}

void xpTianFu::rSTAR_ReplaceTalentRequest(int markIndex, int talentId) {
    auto* request = dynamic_cast<STAR_ReplaceTalentRequest*>(ProtocolCreator::New(kStarMain, 14));
    if (request == nullptr) return;
    // The index travels as a single signed byte, which is ample for the board's marks.
    request->setMarkIdx(static_cast<signed char>(markIndex));
    request->setTarTalentId(talentId);
    sendWaiting(request);
}

void xpTianFu::rSTAR_TalentLevelUp() {
    // The request names no mark. The mark that took the points is known from the index in the
    // update, subtype 18, and need not be the selected one.
    sendWaiting(ProtocolCreator::New(kStarMain, 17));
}

// ---- replies --------------------------------------------------------------------------

bool xpTianFu::handleSegmentFunc(AbstractData* message) {
    if (message == nullptr) return false;
    // Over the replacement screen everything goes to the others (a purchase's item changes included).
    if (getChildByTag(kReplaceTag) != nullptr) return false;
    // Returning true marks a message as handled here, false leaves it to other handlers. Item
    // messages are taken when they have subtype 52 and do not come from a battle.
    if (message->getMainType() == kOperationMain) {
        auto* items = dynamic_cast<OPERATION_GetItem*>(message);
        if (message->getSubType() != 52 || items == nullptr || items->getFromBattle() == kFromBattle)
            return false;
        getItemResult(items);
        return true;
    }
    if (message->getMainType() != kStarMain) return false;
    switch (message->getSubType()) {
        case 11:
            // The cast checks that the object really has the type its subtype stands for; if not,
            // the message is passed on unread. The cases below do the same.
            if (auto* detail = dynamic_cast<STAR_SendStarTalentDetail*>(message)) {
                gSTAR_SendStarTalentDetail(detail);
                return true;
            }
            return false;
        case 13:
            if (auto* list = dynamic_cast<STAR_SendReplaceTalentList*>(message)) {
                gSTAR_SendReplaceTalentList(list);
                return true;
            }
            return false;
        case 15:
            if (auto* update = dynamic_cast<STAR_ReplaceTalentUpdate*>(message)) {
                gSTAR_ReplaceTalentUpdate(update);
                return true;
            }
            return false;
        case 16:
            if (auto* result = dynamic_cast<STAR_TalentResult*>(message)) {
                gSTAR_TalentResult(result);
                return true;
            }
            return false;
        case 18:
            if (auto* update = dynamic_cast<STAR_LevelUpUpdate*>(message)) {
                gSTAR_LevelUpUpdate(update);
                return true;
            }
            return false;
        default:
            return false;
    }
}

void xpTianFu::gSTAR_SendStarTalentDetail(STAR_SendStarTalentDetail* message) {
    // The -1 says that no single mark was poured into: markBytes then holds the whole board, which
    // setMarkInfo reads as a block.
    setMarkInfo(message->getCurMarkIdx(), message->getCurMarkName(), message->getCurMarkAddDesc(),
                message->getCurMarkExp(), message->getCurMarkNeedExp(), message->getMarkBytes(), false, -1);
    // Set after the marks have been filled, so the information area shows the new data. Any
    // earlier selection is given up.
    m_nSelectedMark = 0;
    setLeftTanlentInfo(0);
}

void xpTianFu::gSTAR_LevelUpUpdate(STAR_LevelUpUpdate* message) {
    const int markIdx = message->getMarkIdx();
    // The message names the mark just poured into; the one after it becomes the current mark. 3
    // gives 4, and the last one, 6, wraps to 0.
    const int next = markIdx > 5 ? 0 : markIdx + 1;
    setMarkInfo(next, message->getCurMarkName(), message->getCurMarkAddDesc(), message->getCurMarkExp(),
                message->getCurMarkNeedExp(), message->getMarkBytes(), message->getLevelUp() != 0, markIdx);
    // The information area stays on the selected mark, which may be another than the one poured
    // into; it is redrawn in case its data changed.
    setLeftTanlentInfo(m_nSelectedMark);
}

void xpTianFu::gSTAR_ReplaceTalentUpdate(STAR_ReplaceTalentUpdate* message) {
    const int markIdx = message->getMarkIdx();
    xpTianFuGe* mark = getMark(markIdx);
    if (mark == nullptr) {
        engine::log("xpTianFu: a replaced talent for mark %d, which the board does not have", markIdx);
        return;
    }
    // The mark takes the new talent first, because setLeftTanlentInfo reads everything it shows
    // from the mark.
    mark->replaceTalent(message->getTarTalentId(), message->getTalentIconId(), message->getTalentName(),
                        message->getTalentDesc());
    // The selection moves to the replaced mark, even if another was selected while the reply was
    // on its way.
    m_nSelectedMark = markIdx;
    setLeftTanlentInfo(markIdx);
}

void xpTianFu::gSTAR_TalentResult(STAR_TalentResult* message) {
    // The server supplies the text itself; it is shown as a floating message and the marks stay as
    // they are.
    NotifyManager::shareNotifyManager()->SendNotifyMsg(message->getMsg(), kFloatingText);
}

void xpTianFu::gSTAR_SendReplaceTalentList(STAR_SendReplaceTalentList* message) {
    engine::Array* groups = engine::Array::create();
    xpTianFuDes::readGroups(message->getAllTalentBytes(), groups);
    xpTianFuChang* screen =
        xpTianFuChang::create(this, groups, m_nSelectedMark, m_strSelectedTalentName, m_nOpenedCount);
    // Without a screen nothing is tagged or added, so the page goes on handling messages itself.
    if (screen == nullptr) return;
    // From here on handleSegmentFunc finds the tag and lets messages pass, until the screen is
    // removed.
    screen->setTag(kReplaceTag);
    addChild(screen);
    xpUiVirtualMenu* tabs = screen->getTabMenu();
    // The tabs follow the marks' indexes, so the screen opens on the tab of the selected mark,
    // with the earlier selection cleared first.
    tabs->setAllItemToUnSelect();
    tabs->setSelectedItem(m_nSelectedMark);
}

void xpTianFu::getItemResult(OPERATION_GetItem* message) {
    if (message->getFromBattle() == kFromBattle) return;
    DynArray<DynArray<signed char> > elements = message->getItems();
    for (int i = 0; i < elements.length(); ++i) {
        DynArray<signed char> element = elements[i];
        // The first byte gives the element's kind, so an empty element has to be skipped before it
        // is read.
        if (element.length() <= 0) continue;
        switch (element[0]) {
            case 1:
                xpCommon::getProperty(element);
                // A property element may have changed the role's experience, so the label is
                // written again from the role.
                refreshCurExp();
                break;
            case 3:
                xpCommon::removeItem(element);
                break;
            case 4:
                xpCommon::getItemUpdate(element);
                break;
            case 30:
                xpCommon::getMercenaryproperty(element);
                break;
            // The kinds the page does not read are applied as the message processor would.
            default:
                CQProtocolProcessor::applyItemElement(element);
                break;
        }
    }
}

// ---- what the page shows ------------------------------------------------------------------

void xpTianFu::refreshCurExp() {
    if (m_pCurExpLabel == nullptr) return;
    TOVRA::Role* role = TOVRA::Role::shareRole();
    // Reads the shared role, so the role must be up to date before this is called. The text has
    // the form current/maximum.
    const std::string text = gbk("当前经验值:") + qorUtil::intTostring(role->m_nExp) + gbk("／") +
                             qorUtil::intTostring(role->m_nMaxExp);
    m_pCurExpLabel->setString(text.c_str());
}

// Serves three cases. With markIdx -1 the bytes are the whole board and all marks are set again.
// With a mark index and levelUp they are the record of that one mark. With a mark index and no
// level-up the bytes are left alone and just the name, the bar and the needed points change.
void xpTianFu::setMarkInfo(int current, const std::string& name, const std::string& /*addDesc*/, int exp,
                           int needExp, const DynArray<signed char>& markBytes, bool levelUp, int markIdx) {
    if (m_pMarkNameBar != nullptr) {
        // The bar outlives its text, so the old name has to go first or the two would lie on top
        // of each other.
        m_pMarkNameBar->removeChildByTag(kNameTag, true);
        if (engine::TtfLabel* label = fontLabel(name, "幽暗青铜")) {
            const engine::Size bar = m_pMarkNameBar->getContentSize();
            label->setPosition(engine::Point(bar.width / 2, bar.height / 2));
            label->setTag(kNameTag);
            m_pMarkNameBar->addChild(label);
        }
    }

    // With a need of 0 there is no ratio to show, and the bar stays as it was.
    if (needExp != 0 && m_pPourFill != nullptr) {
        m_bFillFullFlag = false;
        float duration = kFillTime;
        int length = fillLengthOf(exp, needExp);
        // A level-up that leaves 0 points would give a length of 0 and show no growth at all. The
        // bar instead runs to full over 0.5 seconds, and qorSequenceEnd then empties it.
        if (exp == 0 && levelUp) {
            length = kFillLength;
            m_bFillFullFlag = true;
            duration = kFullFillTime;
        }
        // The flag has to be settled by now: the end callback reads it later, and without a list
        // grow uses it at once.
        xpPourFill::grow(m_pFillList, m_pPourFill, length, duration, m_bFillFullFlag);
    }

    if (m_pNeedExpLabel != nullptr) {
        // What is still missing, not the total: 500 needed with 120 put in shows 380. Widened to
        // 64 bits before the subtraction so that it cannot overflow.
        const int64_t need = static_cast<int64_t>(needExp) - exp;
        const std::string text = gbk("所需经验值:") + std::to_string(need);
        m_pNeedExpLabel->setString(text.c_str());
    }

    if (levelUp) {
        xpTianFuGe* levelled = getMark(markIdx);
        if (levelled == nullptr) {
            engine::log("xpTianFu: a level-up of mark %d, which the board does not have", markIdx);
            return;
        }
        DynArray<signed char> shared = markBytes;
        ByteArrayInputStream source(shared);
        DataInputStream in(&source, false);
        // These bytes are one mark's record without a count in front, unlike the block that
        // readMarkBlock takes. If the record cannot be loaded, the next mark is not touched
        // either.
        if (!levelled->load(&in, false)) return;
        // The level is handed back unchanged; the call is made for its flag, set here for the mark
        // that is now current.
        if (xpTianFuGe* next = getMark(current)) next->setMarkLevel(next->getMarkLevel(), true);
        return;
    }
    // A pour without a level-up ends here, with the marks and the opened count untouched.
    if (markIdx != -1) return;
    std::vector<xpTianFuGe::Record> records;
    // A block without a count, or with a negative one, changes neither the marks nor the opened
    // count.
    if (readMarkBlock(markBytes, records) < 0) return;
    m_nOpenedCount = 0;
    for (size_t i = 0; i < records.size(); ++i) {
        xpTianFuGe* mark = getMark(static_cast<int>(i));
        if (mark == nullptr) continue;
        // The second argument is true for one index, the mark that pouring goes to now.
        mark->apply(records[i], static_cast<int>(i) == current);
        if (mark->getOpened()) ++m_nOpenedCount;
    }
}

// Reads a count byte and then that many records. Returns the count as sent, or -1 when even that
// is missing, so the result can be larger than out: a count two above kMarkCount is returned as it
// is, while out holds kMarkCount records at most. A count of 0 or below leaves out empty.
int xpTianFu::readMarkBlock(const DynArray<signed char>& bytes, std::vector<xpTianFuGe::Record>& out) {
    out.clear();
    DynArray<signed char> shared = bytes;
    ByteArrayInputStream source(shared);
    DataInputStream in(&source, false);
    const int count = in.readByte();
    if (in.isOverRead()) {
        engine::log("xpTianFu: the mark block has no count");
        return -1;
    }
    if (count > kMarkCount) {
        engine::log("xpTianFu: the mark block counts %d marks; the board holds %d", count, kMarkCount);
    }
    // std::min takes references; the cast gives it a temporary instead of the class constant
    // itself.
    const int wanted = std::min(count, static_cast<int>(kMarkCount));
    for (int i = 0; i < wanted; ++i) {
        xpTianFuGe::Record record;
        if (!xpTianFuGe::readRecord(&in, record)) {
            engine::log(
                "xpTianFu: mark %d of the block is cut short; the marks after it keep what they showed", i);
            // The next record starts where this one ends, so nothing after a short record can be
            // read. The whole ones before it are still used.
            break;
        }
        out.push_back(record);
    }
    return count;
}

void xpTianFu::qorSequenceEnd(engine::Object* /*sender*/) {
    // The flag is set for a growth that shows a completed level. Other growths leave the bar at
    // the length they reached.
    if (m_bFillFullFlag && m_pPourFill != nullptr) m_pPourFill->setLength(0);
}

int xpTianFu::findCurSelectMarkLevel(int index) const {
    xpTianFuGe* mark = getMark(index);
    // An index without a mark counts as level 0, so the icon's frame can still be chosen.
    return mark != nullptr ? mark->getLevel() : 0;
}

void xpTianFu::setLeftTanlentInfo(int index) {
    xpTianFuGe* mark = getMark(index);
    if (mark == nullptr) return;
    // Stored before the icon check, since the replacement screen is given this name even when the
    // information area is not redrawn.
    m_strSelectedTalentName = mark->getTalentName();
    // An icon id of -1 leaves the information area showing what it did before.
    if (mark->getTalentIconId() == -1) return;
    setTainFuInfo(mark->getMarkName(), mark->getTalentIconId(), mark->getTalentName(), mark->getTalentDesc(),
                  mark->getMarkAddDesc(), engine::ObjectCallback(this, &xpTianFu::onClickReplaceTianFu));
}

// Builds the information area anew for one talent: mark name, talent name, two wrapped texts and
// the replace button. The icon is requested here but drawn by downloadRes_itemIcon_CB, once its
// file is there.
void xpTianFu::setTainFuInfo(const std::string& markName, int iconId, const std::string& talentName,
                             const std::string& talentDesc, const std::string& markAddDesc,
                             const engine::ObjectCallback& onReplace) {
    if (m_pInfoNode == nullptr) return;
    // The button is in two places, the page's menu and the information area. It leaves the menu
    // first, while its tag can still be read, and is then removed with the other children.
    if (m_pReplaceButton != nullptr) m_pMarkMenu->removeItemByTag(m_pReplaceButton->getTag());
    m_pReplaceButton = nullptr;
    m_pInfoNode->removeAllChildrenWithCleanup(true);
    // Only the icon asked for now may arrive.
    qorNetResMgr::sharedResMgr()->cancleCallBack(this);
    // Noted before the request is made, so the callback finds the right id even if it should come
    // during that call.
    m_nInfoIconId = iconId;
    const float height = m_pInfoNode->getContentSize().height;
    const float width = m_pInfoNode->getContentSize().width;

    if (engine::TtfLabel* mark = fontLabel(gbk("【") + markName + gbk("】"), "替换")) {
        mark->setAnchorPoint(engine::Point(0, 1));
        mark->setPosition(engine::Point(0, height + 2));
        m_pInfoNode->addChild(mark);
    }
    qorNetResMgr::sharedResMgr()->upDateRes_register(qorNetResMgr::getIconPathById(iconId), this,
                                                     rescallfunc_selector(&xpTianFu::downloadRes_itemIcon_CB),
                                                     iconId, 0);
    // y is the top edge of the next text. In an area 200 high the talent name starts at 164, and
    // if it is 20 high the next text starts at 164 - 20 - 8 = 136.
    float y = height - 36;
    if (engine::TtfLabel* talent =
            fontLabel(gbk("天赋:【") + qorServerText::cutName(talentName) + gbk("】"), "巨岩天赋")) {
        talent->setAnchorPoint(engine::Point(0, 1));
        talent->setPosition(engine::Point(kInfoTextX, y));
        m_pInfoNode->addChild(talent);
        // Lowered inside the condition, so a label that could not be created leaves no gap.
        y -= talent->getContentSize().height + 8;
    }
    const char* font = qorUtil::getFontNameChinese();
    const qorFontSetting attrFont = KTOVRA::getFontSetting(kFontGroup, "天赋属性");
    qorHyperTextLayer* attributes =
        qorHyperTextLayer::create("", kInfoWrap, font, attrFont.getFontSize(), false);
    attributes->setTextColor(attrFont.getFontColor());
    attributes->setText((gbk("天赋属性:") + qorServerText::cut(talentDesc)).c_str());
    attributes->setPosition(engine::Point(kInfoTextX, y));
    m_pInfoNode->addChild(attributes);
    // The text wraps at kInfoWrap, so its height depends on its length; the bonus text can be
    // placed only after this one has been set and measured.
    y -= attributes->getContentSize().height + 8;
    const qorFontSetting bonusFont = KTOVRA::getFontSetting(kFontGroup, "天赋加成");
    qorHyperTextLayer* bonus = qorHyperTextLayer::create("", kInfoWrap, font, bonusFont.getFontSize(), false);
    bonus->setTextColor(bonusFont.getFontColor());
    bonus->setText((gbk("魔痕加成:") + qorServerText::cut(markAddDesc)).c_str());
    bonus->setPosition(engine::Point(kInfoTextX, y));
    m_pInfoNode->addChild(bonus);

    m_pReplaceButton = CQCommonClass::createMenuItemForButton(kButtonImage, kButtonImage, kButtonImage,
                                                              qorUtil::atu_rtBuf("更换天赋"), kButtonFont,
                                                              onReplace, true, 0, 1);
    if (m_pReplaceButton != nullptr) {
        const engine::Size size = m_pReplaceButton->getContentSize();
        m_pReplaceButton->setAnchorPoint(engine::Point(0, 0));
        // Measured from the top of the area and not from the texts, so the button keeps its place
        // however long they are.
        m_pReplaceButton->setPosition(
            engine::Point(width / 2 + 6 - size.width / 2, height - kReplaceButtonDrop));
        m_pReplaceButton->setTag(kReplaceButtonTag);
        engine::Menu* menu = engine::Menu::createWithItem(m_pReplaceButton);
        menu->setPosition(engine::Point(0, 0));
        menu->setEnabled(false);
        m_pInfoNode->addChild(menu);
        m_pMarkMenu->addItem(m_pReplaceButton);
    }
}

void xpTianFu::downloadRes_itemIcon_CB(const char* fullPath, const char* /*name*/, int userData) {
    // A null path means the file could not be had. Another id belongs to a talent shown earlier,
    // whose icon must not appear beside the current texts.
    if (m_pInfoNode == nullptr || fullPath == nullptr || userData != m_nInfoIconId) return;
    // If the icon arrives again, the old ring goes with all it holds, so rings do not pile up.
    m_pInfoNode->removeChildByTag(kInfoRingTag, true);
    engine::Sprite* ring = engine::Sprite::create(xpTianFuGe::kRingImage);
    if (ring == nullptr) return;
    ring->setAnchorPoint(engine::Point(0, 0.5f));
    ring->setPosition(engine::Point(0, m_pInfoNode->getContentSize().height / 2 + kInfoRingY));
    ring->setTag(kInfoRingTag);
    m_pInfoNode->addChild(ring);
    const engine::Size size = ring->getContentSize();
    const engine::Point middle(size.width / 2, size.height / 2);
    // The parts are nested: ring, then level column, then icon. If the column cannot be created,
    // the icon goes straight into the ring.
    engine::Node* holder = ring;
    // Uses the level of the mark selected now; columnOf turns it into a column of the level strip.
    const int level = xpTianFuGe::columnOf(findCurSelectMarkLevel(m_nSelectedMark));
    if (engine::Sprite* column =
            qorUtil::createSpriteByRect(xpTianFuGe::kLevelStrip, xpTianFuGe::kColumns, level)) {
        column->setPosition(middle);
        ring->addChild(column);
        holder = column;
    }
    if (engine::Sprite* icon = engine::Sprite::create(fullPath)) {
        // Centred by the size of its actual parent, which is either the column or the ring.
        const engine::Size at = holder->getContentSize();
        icon->setPosition(engine::Point(at.width / 2, at.height / 2));
        holder->addChild(icon);
    }
}

// ---- buttons --------------------------------------------------------------------------

void xpTianFu::onClickGuanZhu(engine::Object* /*sender*/) {
    operLog(0);
    // Nothing on the page changes yet; the bar and the points move when the level-up update
    // arrives.
    rSTAR_TalentLevelUp();
}

void xpTianFu::onClickTalent(engine::Object* sender) {
    operLog(1);
    auto* button = dynamic_cast<engine::Node*>(sender);
    // The click is logged even if its sender has no mark on the board; the selection then stays as
    // it was.
    if (button == nullptr || getMark(button->getTag()) == nullptr) return;
    m_nSelectedMark = button->getTag();
    // The mark's data is already here, so selecting it needs no request to the server apart from
    // its icon.
    setLeftTanlentInfo(m_nSelectedMark);
}

void xpTianFu::onClickReplaceTianFu(engine::Object* /*sender*/) {
    operLog(2);
    // The replacement screen is not opened here but by the reply, gSTAR_SendReplaceTalentList.
    rSTAR_GetReplaceTalentList();
}

void xpTianFu::onClickReplaceInList(engine::Object* sender) {
    operLog(5);
    auto* button = dynamic_cast<engine::Node*>(sender);
    if (button == nullptr) return;
    // The tag carries the talent id. It is read first, while the button's screen is still in
    // place.
    const int talentId = button->getTag();
    // The screen (and the entry whose confirmation runs) stays alive until this call returns.
    engine::Node* screen = getChildByTag(kReplaceTag);
    if (screen != nullptr) {
        screen->retain();
        // Must come before the request: while a child with this tag exists, handleSegmentFunc
        // passes messages on, and the page would miss the update that answers it.
        screen->removeFromParentAndCleanup(true);
    }
    // The mark is the page's own selection, the one the screen was opened for.
    rSTAR_ReplaceTalentRequest(m_nSelectedMark, talentId);
    // Balances the retain above, but lets go later, when the autorelease pool is emptied.
    if (screen != nullptr) screen->autorelease();
}
