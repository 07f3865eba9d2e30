/*
 * Runs the star page as a loop of request and reply: entering asks for the main star's detail, and
 * a press of the one visible button asks for an infusion or an activation. The detail reply drives
 * nearly everything shown: it rebuilds the left texts, feeds the dial, animates the bar and picks
 * the button. Two flags carry context between a request and the detail that follows, one for a
 * press and one for a detail the page asked for itself. The bar's drawn width is read back every
 * frame to write the percentage. Widgets are built once, on the first entry, while handlers, the
 * frame update and the action list live only from entry to exit.
 */
#include "ui/skill/xpXingYu.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "OPERATION.h"
#include "ProtocolCreator.h"
#include "STAR.h"
#include "engine/base/Log.h"
#include "engine/label/BitmapFontLabel.h"
#include "engine/label/TtfLabel.h"
#include "engine/menu/Menu.h"
#include "engine/menu/MenuItemSprite.h"
#include "engine/sprite/Sprite.h"
#include "gameunit/CQProtocolProcessor.h"
#include "gameunit/Role.h"
#include "gameunit/assignRetained.h"
#include "gameunit/xpCommon.h"
#include "net/socket/qorNetConnect.h"
#include "platform/WUtil.h"
#include "qor/base/NotifyManager.h"
#include "qor/base/qorAudio.h"
#include "qor/base/qorFontPool.h"
#include "qor/base/qorGameMgr.h"
#include "qor/base/qorUtil.h"
#include "qor/speAction/qorActionList.h"
#include "ui/base/CQCommonClass.h"
#include "ui/base/qorHyperTextLayer.h"
#include "ui/base/qorServerText.h"
#include "ui/base/qorScale2Sprite.h"
#include "ui/base/qorUiVirtualMenu.h"
#include "ui/base/xpOperLog.h"
#include "ui/klib/KTOVRA.h"
#include "ui/skill/xpPourFill.h"
#include "ui/skill/xpXingYuLevelUpdateManagement.h"

namespace {

// Passed to the notify manager as the kind of message when a star result is shown.
constexpr int kFloatingText = 1;
constexpr int kFromBattle = 1;
// The activation button needs this many lit stars and a fully paid bar.
constexpr int kAllStars = 24;
constexpr float kFillTime = 0.3f;
constexpr float kFullFillTime = 0.5f;

const char* const kBackgroundImage = "ui/beibao/n_beibao05.png";
const char* const kLeftPanelImage = "ui/xingyu/n_xingyu1.png";
const char* const kTitlePlateImage = "ui/yongbing/n_yongbing07.png";
const char* const kNameFont = "ui/n_fnt_font/fubiaoti6.fnt";
const char* const kRightPanelImage = "ui/xingyu/n_xingyu13.png";
const char* const kButtonImage = "ui/n_gongyong/n_jiemian23.png";
const char* const kButtonFont = "ui/n_fnt_font/anniu1.fnt";
const char* const kBarImage = "ui/renwushuxing/n_renwushuxing10.png";
const char* const kFillImage = "ui/renwushuxing/n_renwushuxing11.png";
const char* const kPercentFont = "ui/n_fnt_font/fubiaoti4.fnt";
const engine::Size kRightNodeSize(350, 100);
const engine::Point kMenuPlace(370, 20);
constexpr float kBarLength = 351;
const engine::Point kBarPlace(19, 25);
const engine::Point kFillInBar(27, 12);
// Only the length the fill is built with; onEnter sets it to 0 before the first reply can move it.
constexpr float kFillStartLength = 0.1f;
constexpr float kDialGap = 8;
constexpr float kDialBottom = 82;
constexpr float kRightPanelOverlap = 2;
constexpr float kTitlePlateDrop = 4;

// The left panel's texts.
const engine::Color3 kTextColour(51, 12, 6);
const engine::Color3 kAddedColour(150, 0, 0);
const engine::Color3 kStarTitleColour(254, 254, 254);
constexpr float kTextLeft = 10;
constexpr float kFirstFieldX = 27;
// The second column starts 165 to the right of the first, at x 192.
constexpr float kLaterFieldX = 27 + 165;
constexpr float kRowStep = 34;
// The columns of a row of the star's additions.
constexpr size_t kShownFields = 2;
constexpr float kRowsGap = 12;
constexpr float kFaithDrop = 50;
constexpr int kFieldWrap = 300;
constexpr float kFieldSize = 18;
constexpr float kStarTitleSize = 18;
const engine::Size kStarTitleBoxSize(224, 49);
const engine::Point kStarTitleBoxPlace(95, 8);

// Indexed by the job's group, so the order of the four paths must follow the group numbers 0 to 3.
const char* const kJobSounds[] = {"sound/xingyu_xiong.mp3", "sound/xingyu_fenghuang.mp3",
                                  "sound/xingyu_she.mp3", "sound/xingyu_lang.mp3"};

void operLog(unsigned char d) {
    xpOperLog::sharedXpOperLog()->clientOperLog(2, 1, 2, d);
}

// A request the creator could not make is dropped quietly. The timeout check is switched on before
// sending, so it already applies when the request leaves.
void sendWaiting(AbstractData* request) {
    if (request == nullptr) return;
    request->setIsCheckReturnOverTime(true);
    qorNetConnect::sharedNetConnect()->sendRequest(request);
}

std::string gbk(const char* text) {
    return qorUtil::atu_rtStr(text);
}

// The job is read from the shared role at each call, so the page keeps no copy that could go
// stale.
void playJobSound() {
    qorAudio::sharedEngine()->playEffect(xpXingYu::getSoundByRoleJob(TOVRA::Role::shareRole()->m_nJob),
                                         false);
}

// A label of the left panel in the Chinese font at the size of the panel's setting.
engine::TtfLabel* leftLabel(engine::Node* parent, const std::string& text, const engine::Color3& colour,
                            const engine::Point& at, int tag = -1) {
    // The size is looked up for each label under the page's font group, so every text built here
    // follows the same setting.
    const qorFontSetting font = KTOVRA::getFontSetting(xpXingYu::kFontGroup, "左边描述");
    engine::TtfLabel* label =
        engine::TtfLabel::create(text.c_str(), qorUtil::getFontNameChinese(), font.getFontSize());
    // Callers that use the label's width must allow for null.
    if (label == nullptr) return nullptr;
    label->setColor(colour);
    // With the anchor at the lower left corner, the given place is where the text starts, which
    // lets the caller put one label directly after another.
    label->setAnchorPoint(engine::Point(0, 0));
    label->setPosition(at);
    if (tag != -1) label->setTag(tag);
    parent->addChild(label);
    return label;
}

}  // namespace

// The arithmetic is shared with the pour animation. For 100 of 400 the fill is 74 long, a quarter
// of 296.
int xpXingYu::fillLengthOf(int curExp, int needExp) {
    return xpPourFill::lengthOf(curExp, needExp, kFullLength);
}

const char* xpXingYu::getSoundByRoleJob(int job) {
    return kJobSounds[xpXingYuJobGroup(job)];
}

xpXingYu* xpXingYu::create() {
    xpXingYu* page = new xpXingYu();
    if (!page->init()) {
        // The page is not yet in the autorelease pool here, so a failed one is deleted directly.
        delete page;
        return nullptr;
    }
    page->setTouchEnabled(true, false);
    page->autorelease();
    return page;
}

// After a normal exit the list is already gone and this block is skipped. Otherwise the list is
// stopped and its end callback cleared first, so that it cannot call into a destroyed page if
// something else still holds it.
xpXingYu::~xpXingYu() {
    if (m_pFillList != nullptr) {
        m_pFillList->stopRun();
        m_pFillList->setEndCBack(nullptr, nullptr);
    }
    TOVRA::assignRetained(m_pFillList, static_cast<qorActionList*>(nullptr));
    TOVRA::assignRetained(m_pVirtualMenu, static_cast<qorUiVirtualMenu*>(nullptr));
}

// ---- building ------------------------------------------------------------------------

engine::MenuItemSprite* xpXingYu::button(const char* gbkCaption, int tag) {
    // One image serves all three button states, and both buttons share one handler.
    engine::MenuItemSprite* item = CQCommonClass::createMenuItemForButton(
        kButtonImage, kButtonImage, kButtonImage, qorUtil::atu_rtBuf(gbkCaption), kButtonFont,
        engine::ObjectCallback(this, &xpXingYu::onClickGuanZhu), true, 1, 2);
    if (item == nullptr) return nullptr;
    // The tag is what onClickGuanZhu uses to tell the two buttons apart.
    item->setTag(tag);
    item->setAnchorPoint(engine::Point(0, 0));
    item->setPosition(engine::Point(0, 0));
    return item;
}

// Called on every entry, but the virtual menu doubles as the mark that the widgets exist, so later
// entries return at once and keep them.
void xpXingYu::initComponent() {
    if (m_pVirtualMenu != nullptr) return;
    TOVRA::assignRetained(m_pVirtualMenu, qorUiVirtualMenu::create());

    engine::Sprite* background =
        KTOVRA::placeSprite(this, kBackgroundImage, engine::Point(0, 0), engine::Point(0, 0));
    // The dial and the right panel are placed from this width. Without a background it is 0, and
    // they move to the left edge, the dial at x 8 and the panel at x -2.
    const engine::Size ground = background != nullptr ? background->getContentSize() : engine::Size(0, 0);
    if (background != nullptr) {
        m_pLeftPanel = KTOVRA::placeSprite(background, kLeftPanelImage, engine::Point(0.5f, 0.5f),
                                           engine::Point(ground.width / 2, ground.height / 2));
        if (m_pLeftPanel != nullptr) {
            m_pLeftTextNode = engine::Node::create();
            m_pLeftTextNode->setAnchorPoint(engine::Point(0, 0));
            m_pLeftTextNode->setPosition(engine::Point(0, 0));
            // The node takes the panel's size because setLeftInfo lays its lines out downwards
            // from this height.
            m_pLeftTextNode->setContentSize(m_pLeftPanel->getContentSize());
            m_pLeftPanel->addChild(m_pLeftTextNode);
        }
        if (engine::Sprite* plate =
                KTOVRA::placeSprite(background, kTitlePlateImage, engine::Point(0.5f, 1),
                                    engine::Point(ground.width / 2, ground.height - kTitlePlateDrop))) {
            // Created empty; the star's name arrives with the first detail.
            m_pNameLabel = engine::BitmapFontLabel::create("", kNameFont);
            if (m_pNameLabel != nullptr) {
                const engine::Size size = plate->getContentSize();
                m_pNameLabel->setPosition(engine::Point(size.width / 2, size.height / 2));
                plate->addChild(m_pNameLabel);
            }
        }
    }

    m_pLevelManagement = xpXingYuLevelUpdateManagement::create(xpXingYuLevelUpdateManagement::kBackground);
    if (m_pLevelManagement != nullptr) {
        m_pLevelManagement->setAnchorPoint(engine::Point(0, 0));
        m_pLevelManagement->setPosition(engine::Point(ground.width + kDialGap, kDialBottom));
        addChild(m_pLevelManagement);
    }

    // Added after the dial: its frame lies over the dial's edges.
    if (engine::Sprite* panel = KTOVRA::placeSprite(this, kRightPanelImage, engine::Point(0, 0),
                                                    engine::Point(ground.width - kRightPanelOverlap, 0))) {
        buildRightPanel(panel);
    }
}

// The right node holds the menu and the bar. If the bar's image is missing, the fill and the
// percentage stay null, and the methods that use them check for that.
void xpXingYu::buildRightPanel(engine::Node* panel) {
    m_pRightNode = engine::Node::create();
    m_pRightNode->setAnchorPoint(engine::Point(0, 0));
    m_pRightNode->setPosition(engine::Point(0, 0));
    m_pRightNode->setContentSize(kRightNodeSize);
    panel->addChild(m_pRightNode);

    engine::Menu* menu = engine::Menu::create();
    menu->setAnchorPoint(engine::Point(0, 0));
    menu->setPosition(kMenuPlace);
    m_pRightNode->addChild(menu);
    // Both buttons stand on the same spot, so just one may be visible at a time. The infusion
    // shows first, and setButtonToActive swaps them.
    m_pInfuseButton = button("信仰灌注", kInfuseTag);
    if (m_pInfuseButton != nullptr) menu->addChild(m_pInfuseButton);
    m_pActiveButton = button("激活", kActiveTag);
    if (m_pActiveButton != nullptr) {
        m_pActiveButton->setVisible(false);
        menu->addChild(m_pActiveButton);
    }

    qorScale2Sprite* bar = qorScale2Sprite::create(kBarImage, qorScale2Sprite::kHorizontal);
    if (bar == nullptr) return;
    bar->setLength(kBarLength);
    bar->setAnchorPoint(engine::Point(0, 0));
    bar->setPosition(kBarPlace);
    m_pRightNode->addChild(bar);
    m_pProgressFill = qorScale2Sprite::create(kFillImage, qorScale2Sprite::kHorizontal);
    if (m_pProgressFill != nullptr) {
        m_pProgressFill->setLength(kFillStartLength);
        m_pProgressFill->setAnchorPoint(engine::Point(0, 0));
        m_pProgressFill->setPosition(kFillInBar);
        bar->addChild(m_pProgressFill);
    }
    // Added after the fill, so the text is drawn over it. The bare percent sign stands until the
    // first frame update writes a number.
    m_pPercentLabel = engine::BitmapFontLabel::create(qorUtil::atu_rtBuf("％"), kPercentFont);
    if (m_pPercentLabel != nullptr) {
        const engine::Size size = bar->getContentSize();
        m_pPercentLabel->setPosition(engine::Point(size.width / 2, size.height / 2));
        bar->addChild(m_pPercentLabel);
    }
}

// ---- stage ----------------------------------------------------------------------------

void xpXingYu::onEnter() {
    initComponent();
    // A press left over from an earlier stay must not make the first detail play the lit sound.
    m_bClicked = false;
    // onExit lets the list go, so each entry makes a new one and has to set its end callback
    // again.
    if (m_pFillList == nullptr) TOVRA::assignRetained(m_pFillList, qorActionList::create());
    m_pFillList->setEndCBack(this, actionlist_selector(&xpXingYu::qorSequenceEnd));
    qorNetConnect* net = qorNetConnect::sharedNetConnect();
    net->registerHandleSegment(handlesegment_selector(&xpXingYu::handleSegmentFunc), this, kOperationMain, 0);
    net->registerHandleSegment(handlesegment_selector(&xpXingYu::handleSegmentFunc), this, kStarMain, 0);
    qorUiTouchLayer::onEnter();
    scheduleUpdate();
    // The level reads as 0 until the reply arrives. The pending flag is cleared here and set again
    // by the request just below.
    m_nLevel = 0;
    m_bDetailPending = false;
    rSTAR_GetMainStarDetail();
    if (m_pProgressFill != nullptr) m_pProgressFill->setLength(0);
}

// Undoes onEnter: both handler registrations must be removed with the same selector, target and
// main type they were made with.
void xpXingYu::onExit() {
    qorNetConnect* net = qorNetConnect::sharedNetConnect();
    net->unRegisterHandleSegment(handlesegment_selector(&xpXingYu::handleSegmentFunc), this, kOperationMain);
    net->unRegisterHandleSegment(handlesegment_selector(&xpXingYu::handleSegmentFunc), this, kStarMain);
    qorUiTouchLayer::onExit();
    unscheduleUpdate();
    if (m_pFillList != nullptr) {
        m_pFillList->stopRun();
        // The list holds the page through its end target: both go, so a host can let the page go.
        m_pFillList->setEndCBack(nullptr, nullptr);
    }
    TOVRA::assignRetained(m_pFillList, static_cast<qorActionList*>(nullptr));
}

// Reading the drawn width makes the number climb along with the animation: a fill 74 wide shows
// 25, and one 295 wide shows 99, as the fraction is dropped.
void xpXingYu::update(float /*dt*/) {
    if (m_pProgressFill == nullptr || m_pPercentLabel == nullptr) return;
    std::string text;
    if (m_bIsActiveButton) {
        // While activation is offered, the server's rate text takes the place of the fill's
        // percentage.
        text = m_strRateText + gbk("％");
    } else {
        const float drawn = m_pProgressFill->boundingBox().size.width;
        int percent = static_cast<int>(std::clamp(drawn * 100.0f / kFullLength, 0.0f, 100.0f));
        if (percent > 99) percent = 100;
        text = qorUtil::intTostring(percent) + gbk("％");
    }
    // The label is touched only when its text changes, since this runs every frame.
    if (text != m_pPercentLabel->getString()) m_pPercentLabel->setString(text.c_str());
}

bool xpXingYu::touchBegan(engine::Touch* touch) {
    if (m_pVirtualMenu != nullptr) m_pVirtualMenu->touchBegan(touch);
    return true;
}

void xpXingYu::touchMoved(engine::Touch* touch) {
    if (m_pVirtualMenu != nullptr) m_pVirtualMenu->touchMoved(touch);
}

void xpXingYu::touchEnded(engine::Touch* touch) {
    if (m_pVirtualMenu != nullptr) m_pVirtualMenu->touchEnded(touch);
}

// ---- requests -------------------------------------------------------------------------

void xpXingYu::rSTAR_GetMainStarDetail() {
    // Set before sending, so that setRightInfo takes the reply as a plain refresh. Without it, a
    // first detail with nothing paid would look like a star just lit and fill the bar.
    m_bDetailPending = true;
    sendWaiting(ProtocolCreator::New(kStarMain, 1));
}

// Leaves the pending flag alone: the detail that follows an infusion must be able to count as a
// star just lit.
void xpXingYu::rSTAR_MainStarLevelUp() {
    sendWaiting(ProtocolCreator::New(kStarMain, 3));
}

void xpXingYu::rSTAR_MainStarActive() {
    playJobSound();
    sendWaiting(ProtocolCreator::New(kStarMain, 5));
}

void xpXingYu::onClickGuanZhu(engine::Object* sender) {
    // Stays set until the next detail arrives, which uses it to choose the sounds and the dial's
    // effect.
    m_bClicked = true;
    auto* item = dynamic_cast<engine::Node*>(sender);
    // Anything without the activation tag, even a sender that is not a node, counts as an
    // infusion.
    if (item != nullptr && item->getTag() == kActiveTag) {
        operLog(2);
        rSTAR_MainStarActive();
        return;
    }
    operLog(0);
    rSTAR_MainStarLevelUp();
}

// ---- replies --------------------------------------------------------------------------

bool xpXingYu::handleSegmentFunc(AbstractData* message) {
    // A page outside the scene leaves messages to other handlers.
    if (message == nullptr || getParent() == nullptr) return false;
    if (message->getMainType() == kOperationMain) {
        // The cast guards against a message whose numbers match but whose class does not; such a
        // message is not taken. The same holds for the two star replies below.
        auto* items = dynamic_cast<OPERATION_GetItem*>(message);
        if (message->getSubType() != 52 || items == nullptr || items->getFromBattle() == kFromBattle)
            return false;
        getItemResult(items);
        return true;
    }
    if (message->getMainType() != kStarMain) return false;
    if (message->getSubType() == 2) {
        if (auto* detail = dynamic_cast<STAR_SendMainStarDetail*>(message)) {
            gSTAR_SendMainStarDetail(detail);
            return true;
        }
    } else if (message->getSubType() == 4) {
        if (auto* result = dynamic_cast<STAR_MainStarResult*>(message)) {
            gSTAR_MainStarResult(result);
            return true;
        }
    }
    return false;
}

void xpXingYu::getItemResult(OPERATION_GetItem* message) {
    // Checked here as well as in the handler, because this method is public and can be called
    // directly.
    if (message->getFromBattle() == kFromBattle) return;
    DynArray<DynArray<signed char> > elements = message->getItems();
    for (int i = 0; i < elements.length(); ++i) {
        DynArray<signed char> element = elements[i];
        // The first byte names the element's kind, so an empty element has to be skipped before it
        // is read.
        if (element.length() <= 0) continue;
        switch (element[0]) {
            case 1:
                xpCommon::getProperty(element);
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

// The order matters. The left texts come first because they recreate the box that setRightInfo
// puts the star title in, and the press flag is cleared last because the dial and both sounds
// depend on it.
void xpXingYu::gSTAR_SendMainStarDetail(STAR_SendMainStarDetail* detail) {
    const int level = detail->getLevel();
    const int lit = detail->getLightStarCount();
    const int curExp = detail->getCurExp();
    const int needExp = detail->getNeedExp();
    m_nLevel = level;
    m_nLightStarCount = lit;
    m_strRateText = qorServerText::cutName(detail->getCurRateDesc());
    // The shared role is brought up to date before any widget, so code that reads it while the
    // page is rebuilt sees the new level and count.
    TOVRA::Role* role = TOVRA::Role::shareRole();
    role->m_nMainStarLevel = level;
    role->m_nMainStarLightCount = lit;

    setLeftInfo(detail->getName(), detail->getDesc(), detail->getAddDesc(), detail->getCurAddDesc(), curExp,
                needExp);
    setRightInfo(curExp, needExp, detail->getCurStarTitle());
    if (m_pLevelManagement != nullptr)
        m_pLevelManagement->setShineLevel(level, lit, curExp, m_bClicked ? 1 : 0);
    if (m_bClicked) qorAudio::sharedEngine()->playEffect(kLitSound, false);
    // With 24 stars lit and 500 of 500 paid, activation is offered; with 24 lit and 300 of 500,
    // pouring goes on. In the other branch the job's sound needs a press, nothing paid and a count
    // divisible by six: 0, 6, 12 or 18 play it, 7 does not.
    if (lit > kAllStars - 1 && curExp >= needExp) {
        setButtonToActive(true);
    } else {
        setButtonToActive(false);
        // A click just completed a main star, or an activation just began the count again.
        if (m_bClicked && curExp == 0 && lit % 6 == 0) playJobSound();
    }
    // A later detail that no press caused then stays silent.
    m_bClicked = false;
}

// Shows the server's text and nothing more; the stars, the bar and the buttons change when a
// detail arrives.
void xpXingYu::gSTAR_MainStarResult(STAR_MainStarResult* result) {
    NotifyManager::shareNotifyManager()->SendNotifyMsg(result->getMsg(), kFloatingText);
}

// The flag also switches what update writes on the bar, so it must change together with the two
// buttons.
void xpXingYu::setButtonToActive(bool active) {
    m_bIsActiveButton = active;
    if (m_pActiveButton != nullptr) m_pActiveButton->setVisible(active);
    if (m_pInfuseButton != nullptr) m_pInfuseButton->setVisible(!active);
}

// ---- what the page shows ------------------------------------------------------------------

void xpXingYu::setLeftInfo(const std::string& name, const std::string& /*desc*/, const std::string& addDesc,
                           const std::string& curAddDesc, int curExp, int needExp) {
    // The name label stands outside the text node, so it is updated even when the left panel could
    // not be built.
    if (m_pNameLabel != nullptr) m_pNameLabel->setString(qorServerText::cutName(name).c_str());
    if (m_pLeftTextNode == nullptr) return;
    // Everything below the node is rebuilt for each detail. The star title box is one of these
    // children, so its pointer is cleared along with them.
    m_pLeftTextNode->removeAllChildrenWithCleanup(true);
    m_pStarTitleBox = nullptr;
    const float height = m_pLeftTextNode->getContentSize().height;
    // The rows begin 117 below the top edge: for a panel 500 high, y is 383.
    float y = height - 10 - 40;
    y -= 67;

    // Rows split at '&', fields at '#'; the first field of a row is not shown,
    // the next two stand in the row's two columns. Rows that would push the
    // lines under them off the panel, and further fields (which would cover
    // the second column), are not built: the server's counts do not stretch
    // the layout.
    std::vector<std::string> rows;
    WUtil::stringSplit(addDesc, '&', rows);
    const char* font = qorUtil::getFontNameChinese();
    // Under the rows: the gap, the next-level line, the cost line and the faith line further down.
    const float following = kRowsGap + 2 * kRowStep + kFaithDrop;
    // The lines below need 12 + 68 + 50 = 130. With y at 383, (383 - 130) / 34 gives 7 rows, and
    // the faith line ends at 15, still on the panel. A low panel would give a negative number,
    // which must become 0 before the conversion to an unsigned type.
    const size_t rowsShown =
        std::min(rows.size(), static_cast<size_t>(std::max(0.0f, std::floor((y - following) / kRowStep))));
    // Collects both kinds of cut, rows and fields, so that one detail logs at most one line.
    bool cut = rowsShown < rows.size();
    for (size_t k = 0; k < rowsShown; ++k) {
        std::vector<std::string> fields;
        WUtil::stringSplit(rows[k], '#', fields);
        // With y at 383 the first row stands at 369 and the second at 335.
        const float rowY = y - 14 - kRowStep * static_cast<float>(k);
        // Three fields, the hidden one and two shown, fit exactly; a fourth marks the row as cut.
        if (fields.size() > kShownFields + 1) cut = true;
        for (size_t f = 1; f < fields.size() && f <= kShownFields; ++f) {
            qorHyperTextLayer* field = qorHyperTextLayer::create("", kFieldWrap, font, kFieldSize, true);
            field->setTextColor(kTextColour);
            field->setText(qorServerText::cut(fields[f]).c_str());
            field->setAnchorPoint(engine::Point(0, 0));
            field->setPosition(engine::Point(f == 1 ? kFirstFieldX : kLaterFieldX, rowY));
            m_pLeftTextNode->addChild(field);
        }
    }
    if (cut) engine::log("xpXingYu: the star's additions do not fit the panel; what does not fit is not shown");
    // Moves down by the rows built, not the rows sent, so the lines below follow directly after
    // the last visible row.
    y -= kRowStep * static_cast<float>(rowsShown) + kRowsGap;

    engine::TtfLabel* next =
        leftLabel(m_pLeftTextNode, gbk("【下级增加】"), kTextColour, engine::Point(kTextLeft, y));
    // The added values start where the caption ends, or at the left margin if the caption could
    // not be made.
    const float addedX = kTextLeft + (next != nullptr ? next->getContentSize().width : 0);
    leftLabel(m_pLeftTextNode, qorServerText::cut(curAddDesc), kAddedColour, engine::Point(addedX, y), kCurAddTag);
    y -= kRowStep;
    // What is still to be paid for the next star: 500 of 2000 leaves 1500. Widening before
    // subtracting keeps extreme server values from overflowing.
    const int64_t cost = static_cast<int64_t>(needExp) - curExp;
    leftLabel(m_pLeftTextNode, gbk("【点星消耗】") + std::to_string(cost) + gbk("信仰点"), kTextColour,
              engine::Point(kTextLeft, y), kFaithTag);
    y -= kRowStep;
    leftLabel(m_pLeftTextNode,
              gbk("【当前拥有】") + qorUtil::intTostring(TOVRA::Role::shareRole()->m_nFaith) + gbk("信仰点"),
              kTextColour, engine::Point(kTextLeft, y - kFaithDrop), kFaithTag);

    // Left empty here; setRightInfo adds the title to it.
    m_pStarTitleBox = engine::Node::create();
    m_pStarTitleBox->setContentSize(kStarTitleBoxSize);
    m_pStarTitleBox->setAnchorPoint(engine::Point(0, 0));
    m_pStarTitleBox->setPosition(kStarTitleBoxPlace);
    m_pLeftTextNode->addChild(m_pStarTitleBox);
}

void xpXingYu::setRightInfo(int curExp, int needExp, const std::string& title) {
    if (m_pStarTitleBox != nullptr) {
        // Removing the old title first keeps titles from piling up when this runs again without
        // the left texts being rebuilt.
        m_pStarTitleBox->removeChildByTag(kStarTitleTag, true);
        if (engine::TtfLabel* label =
                engine::TtfLabel::create(qorServerText::cutName(title).c_str(), qorUtil::getFontNameChinese(),
                                         kStarTitleSize)) {
            label->setColor(kStarTitleColour);
            label->setTag(kStarTitleTag);
            label->setAnchorPoint(engine::Point(0.5f, 0.5f));
            label->setPosition(engine::Point(kStarTitleBoxSize.width / 2, kStarTitleBoxSize.height / 2));
            m_pStarTitleBox->addChild(label);
        }
    }
    // With no need there is no ratio to draw. The pending flag is still cleared, because the reply
    // it was waiting for has arrived.
    if (needExp == 0 || m_pProgressFill == nullptr) {
        m_bDetailPending = false;
        return;
    }
    m_bFillFullFlag = false;
    float duration = kFillTime;
    // For 100 of 400 the target is 74, reached in 0.3 seconds.
    int length = fillLengthOf(curExp, needExp);
    // A later detail with nothing put into the next star: the star was just lit.
    if (curExp == 0 && !m_bDetailPending) {
        // The plain ratio would be 0 and the bar would just drop. Instead it runs to the full 296
        // in 0.5 seconds, and the flag tells qorSequenceEnd to empty it afterwards.
        length = kFullLength;
        m_bFillFullFlag = true;
        duration = kFullFillTime;
    }
    xpPourFill::grow(m_pFillList, m_pProgressFill, length, duration, m_bFillFullFlag);
    // Cleared only after the test above has used it; from now on a detail with nothing paid means
    // a lit star until the page asks again.
    m_bDetailPending = false;
}

// Reached through the end callback set in onEnter. After an ordinary pour the flag is off and the
// bar keeps its length.
void xpXingYu::qorSequenceEnd(engine::Object* /*sender*/) {
    if (m_bFillFullFlag && m_pProgressFill != nullptr) m_pProgressFill->setLength(0);
}
