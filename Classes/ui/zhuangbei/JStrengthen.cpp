/*
 * Lays out the page for one selected piece and keeps it in step with the server. Selecting a piece
 * sends a detail request and records its id; the detail that answers for that id fills the page
 * and becomes the piece both buttons act on. A button press just sends a request; the result
 * brings a message and, on success, the animation, while new figures wait for another detail.
 * buildPage has to run before the rest, because the handlers and setInfoToNull work on the nodes
 * it makes. Replies reach the page between onEnter and onExit.
 */
#include "ui/zhuangbei/JStrengthen.h"

#include <climits>
#include <cstdlib>
#include <string>
#include <vector>

#include "EQUIPMENT.h"
#include "engine/base/Log.h"
#include "engine/label/BitmapFontLabel.h"
#include "engine/label/TtfLabel.h"
#include "engine/menu/Menu.h"
#include "engine/menu/MenuItemSprite.h"
#include "engine/sprite/Sprite.h"
#include "gameunit/Equipment.h"
#include "gameunit/GameItem.h"
#include "gameunit/Role.h"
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
#include "ui/klib/CIcon.h"
#include "ui/klib/KTOVRA.h"
#include "ui/role/xpBeiBaoGeDes.h"
#include "ui/zhuangbei/xpForgeCommon.h"
#include "ui/zhuangbei/xpZhuangBei.h"

namespace {

// Under main type 70, sub type 4 carries the detail and sub type 6 the result; handleSegmentFunc
// switches on these.
constexpr int kMainEquipment = 70;
constexpr int kSubDetail = 4;
constexpr int kSubResult = 6;
constexpr int kFloatingText = 1;

const char* const kBarImage = "ui/xingyu/n_xingyu13.png";
const char* const kBackgroundImage = "ui/renwushuxing/n_tianfu6.png";
const char* const kIconFrameImage = "ui/beibao/n_beibao02_03.png";
const char* const kNamePlateImage = "ui/yongbing/n_yongbing12.png";
const char* const kLevelArrowImage = "ui/zhuangbei/x_qianghua01.png";
const char* const kRowImage = "ui/zhuangbei/n_zhuangbei5.png";
const char* const kCornerImage = "ui/zhuangbei/n_zhuangbei6.png";
const char* const kNowColumnImage = "ui/zhuangbei/n_zhuangbei7.png";
const char* const kNextColumnImage = "ui/zhuangbei/n_zhuangbei8.png";
const char* const kButtonImage = "ui/n_gongyong/n_jiemian23.png";

const engine::Color3 kLevelColour(240, 254, 13);
const engine::Color3 kValueColour(232, 230, 211);
const engine::Color3 kNextColour(2, 242, 2);
// The next two colour the required level: the first when the role's level reaches it, the second
// when it falls short and the buttons go off.
const engine::Color3 kLevelMetColour(2, 242, 2);
const engine::Color3 kLevelShortColour(255, 2, 2);
const engine::Color3 kAffordableColour(255, 217, 64);
const engine::Color3 kShortColour(255, 42, 42);
constexpr int kTextSize = 18;
// The background's place in the bar's window.
const engine::Point kBackgroundPlace(10, 82);
// Distance of the two value columns from the middle.
constexpr float kColumnGap = 30;

// The label starts empty because its text comes with a detail. Callers that need left or right
// alignment change the anchor afterwards.
engine::TtfLabel* makeLabel(const engine::Color3& colour) {
    engine::TtfLabel* label = engine::TtfLabel::create("", qorUtil::getFontNameChinese(), kTextSize);
    if (label != nullptr) label->setColor(colour);
    return label;
}

// The leading integer of a text (sign allowed), 0 without one.
int leadingInt(const std::string& text) {
    // strtol skips leading blanks and stops at the first character that is no digit, so "45 x"
    // gives 45 and "x" gives 0. A long can be wider than an int, so the value is clamped before
    // the cast: "99999999999" becomes INT_MAX instead of wrapping.
    const long value = std::strtol(text.c_str(), nullptr, 10);
    if (value > INT_MAX) return INT_MAX;
    if (value < INT_MIN) return INT_MIN;
    return static_cast<int>(value);
}

}  // namespace

// A page whose init fails is deleted directly, as it is not in the autorelease pool yet. A good
// one is handed to the pool, so the caller has to give it a parent or retain it.
JStrengthen* JStrengthen::create() {
    JStrengthen* page = new JStrengthen();
    if (!page->init()) {
        delete page;
        return nullptr;
    }
    page->autorelease();
    return page;
}

JStrengthen::~JStrengthen() {
    // Balances the retain in buildPage. The pointer is still null when init failed before the page
    // was built.
    if (m_pLevelArrows != nullptr) m_pLevelArrows->release();
}

bool JStrengthen::init() {
    if (!qorUiTouchLayer::init()) return false;
    // The nodes must exist before setInfoToNull clears their texts, turns the buttons off and
    // hides the arrows.
    buildPage();
    setInfoToNull();
    return true;
}

// The returned width lets the caller put a value right behind its title. It is 0 when the title
// can't be made; a value placed at 110 + width + 6 then starts at 116.
float JStrengthen::addTitle(engine::Node* parent, const char* gbkTitle, float anchorX, float x, float y) {
    engine::BitmapFontLabel* title =
        engine::BitmapFontLabel::create(qorUtil::atu_rtBuf(gbkTitle), kTitleFont, kTitleSpacing);
    if (title == nullptr) return 0;
    title->setAnchorPoint(engine::Point(anchorX, 0.5f));
    title->setPosition(engine::Point(x, y));
    parent->addChild(title);
    return title->getContentSize().width;
}

void JStrengthen::buildPage() {
    // The page takes the bar's size further down and stays at zero without a bar. The buttons are
    // centred on this width at the end.
    setContentSize(engine::Size(0, 0));
    m_pBackground = engine::Sprite::create(kBackgroundImage);
    // An empty sprite stands in for a background that can't be loaded, so that everything below
    // still has a parent to hang on.
    if (m_pBackground == nullptr) m_pBackground = engine::Sprite::create();
    m_pBackground->setAnchorPoint(engine::Point(0, 0));
    m_pBackground->setPosition(kBackgroundPlace);
    addChild(m_pBackground);
    if (engine::Sprite* bar =
            KTOVRA::placeSprite(this, kBarImage, engine::Point(0, 0), engine::Point(0, 0))) {
        setContentSize(bar->getContentSize());
    }
    const engine::Size size = m_pBackground->getContentSize();
    const float w = size.width;
    const float h = size.height;
    const float middle = w / 2;

    // The corners at the top, the right one mirrored.
    KTOVRA::placeSprite(m_pBackground, kCornerImage, engine::Point(0, 1), engine::Point(0, h));
    if (engine::Sprite* corner =
            KTOVRA::placeSprite(m_pBackground, kCornerImage, engine::Point(1, 1), engine::Point(w, h))) {
        corner->setFlipX(true);
    }

    // The item: its icon frame and its name plate.
    m_pIconFrame = KTOVRA::placeSprite(m_pBackground, kIconFrameImage, engine::Point(0.5f, 0.5f),
                                       engine::Point(middle, h - 54));
    // The frame has to exist even without its image: each detail empties it and puts the icon
    // inside, and the animation takes its place from it.
    if (m_pIconFrame == nullptr) {
        m_pIconFrame = engine::Sprite::create();
        m_pIconFrame->setPosition(engine::Point(middle, h - 54));
        m_pBackground->addChild(m_pIconFrame);
    }
    m_pNameLabel = makeLabel(engine::Color3::white());
    if (engine::Sprite* plate = KTOVRA::placeSprite(m_pBackground, kNamePlateImage, engine::Point(0.5f, 0.5f),
                                                    engine::Point(middle, h - 118))) {
        // A child's position counts from its parent, so the label sits at the plate's own middle
        // here, and at the plate's spot on the background when there is no plate.
        m_pNameLabel->setPosition(engine::Point(plate->getContentSize().width / 2, plate->getContentSize().height / 2));
        plate->addChild(m_pNameLabel);
    } else {
        m_pNameLabel->setPosition(engine::Point(middle, h - 118));
        m_pBackground->addChild(m_pNameLabel);
    }

    // The level with its arrows.
    m_pLevelLabel = makeLabel(kLevelColour);
    m_pLevelLabel->setPosition(engine::Point(middle, h - 154));
    m_pBackground->addChild(m_pLevelLabel);
    m_pLevelArrows = engine::Node::create();
    // The page keeps its own reference besides the one the background holds as parent; the
    // destructor gives it back.
    m_pLevelArrows->retain();
    m_pLevelArrows->setPosition(engine::Point(middle, h - 164));
    // The left arrow ends 30 before the node's origin and its mirror image starts 30 after it,
    // which leaves a gap of 60 for the level text.
    KTOVRA::placeSprite(m_pLevelArrows, kLevelArrowImage, engine::Point(1, 0), engine::Point(-kColumnGap, 0));
    if (engine::Sprite* right = KTOVRA::placeSprite(m_pLevelArrows, kLevelArrowImage, engine::Point(0, 0),
                                                    engine::Point(kColumnGap, 0))) {
        right->setFlipX(true);
    }
    m_pBackground->addChild(m_pLevelArrows);

    // The attributes: a header with the two columns, then two rows.
    addTitle(m_pBackground, "属性强化", 0.5f, middle, h - 186);
    // The rows lie 34 apart. The first holds the column headings and the other two the attributes,
    // so loop row 1 fills m_pAttributes[0] and row 2 fills m_pAttributes[1].
    const float rowYs[3] = {h - 220, h - 254, h - 288};
    for (int row = 0; row < 3; ++row) {
        engine::Sprite* bar = KTOVRA::placeSprite(m_pBackground, kRowImage, engine::Point(0.5f, 0.5f),
                                                  engine::Point(middle, rowYs[row]));
        // The labels hang on the row's bar, or straight on the background when the bar is absent.
        // In that case the origin carries the row's height: with h = 400, row 1 stands at y = 146.
        engine::Node* holder = bar;
        engine::Point origin(0, 0);
        float barMiddle = middle;
        float barHeight = 0;
        if (bar == nullptr) {
            holder = m_pBackground;
            origin = engine::Point(0, rowYs[row]);
        } else {
            barMiddle = bar->getContentSize().width / 2;
            // This is half the bar's height, so y below is the bar's centre line: 15 for a bar 30
            // high.
            barHeight = bar->getContentSize().height / 2;
        }
        const float y = origin.y + barHeight;
        if (row == 0) {
            KTOVRA::placeSprite(holder, kNowColumnImage, engine::Point(1, 0.5f),
                                engine::Point(barMiddle - kColumnGap, y));
            KTOVRA::placeSprite(holder, kNextColumnImage, engine::Point(0, 0.5f),
                                engine::Point(barMiddle + kColumnGap, y));
            // The heading row has no labels; going on here also keeps row - 1 from becoming -1
            // further down.
            continue;
        }
        // The name starts at 40, the present value ends 30 left of the middle and the next value
        // starts 30 right of it. On a bar 300 wide that is 40, 120 and 180, so longer numbers grow
        // away from the middle.
        const struct {
            engine::Color3 colour;
            engine::Point anchor;
            float x;
        } columns[3] = {
            {kValueColour, engine::Point(0, 0.5f), 40},
            {kValueColour, engine::Point(1, 0.5f), barMiddle - kColumnGap},
            {kNextColour, engine::Point(0, 0.5f), barMiddle + kColumnGap},
        };
        for (int column = 0; column < 3; ++column) {
            engine::TtfLabel* label = makeLabel(columns[column].colour);
            label->setAnchorPoint(columns[column].anchor);
            label->setPosition(engine::Point(columns[column].x, y));
            holder->addChild(label);
            m_pAttributes[row - 1][column] = label;
        }
    }

    // What it takes: the role level and the gold.
    const float left = 110;
    const float levelWidth = addTitle(m_pBackground, "人物等级：", 0, left, h - 322);
    m_pRequiredLevel = qorHyperTextLayer::create("", 200, qorUtil::getFontNameChinese(), kTextSize, false);
    // The y is raised by 18 / 2 + 2 = 11 above the title's centre line, whereas the cost label
    // below is put on its line by its anchor.
    m_pRequiredLevel->setPosition(engine::Point(left + levelWidth + 6, h - 322 + kTextSize / 2 + 2));
    m_pBackground->addChild(m_pRequiredLevel);
    const float costWidth = addTitle(m_pBackground, "强化费用：", 0, left, h - 352);
    m_pCostLabel = makeLabel(kAffordableColour);
    m_pCostLabel->setAnchorPoint(engine::Point(0, 0.5f));
    m_pCostLabel->setPosition(engine::Point(left + costWidth + 6, h - 352));
    m_pBackground->addChild(m_pCostLabel);

    // The success animation over the icon frame, hidden until it plays.
    if (const char* path = WUtil::GetAllFilePath(kAnimation)) {
        m_pAnimation = TOVRA::AnimatePlayer::create(path);
        if (m_pAnimation != nullptr) {
            m_pAnimation->setScale(0.5f);
            m_pAnimation->setAnchorPoint(engine::Point(0, 0));
            const engine::Point at = m_pIconFrame->getPosition();
            // The frame's position is its centre, so taking off half its height gives the bottom
            // edge: a frame 80 high at y = 300 puts the animation at 260.
            m_pAnimation->setPosition(engine::Point(at.x, at.y - m_pIconFrame->getContentSize().height / 2));
            m_pAnimation->setVisible(false);
            m_pBackground->addChild(m_pAnimation, 10);
        }
    }

    // The two buttons side by side on the bar.
    const float barMiddle = getContentSize().width / 2;
    m_pStrengthenButton = CQCommonClass::createMenuItemForButton(
        kButtonImage, kButtonImage, kButtonImage, qorUtil::atu_rtBuf("强化"), kButtonFont,
        engine::ObjectCallback(this, &JStrengthen::onClickStrengthen), true, 0, 1);
    m_pOneKeyButton = CQCommonClass::createMenuItemForButton(
        kButtonImage, kButtonImage, kButtonImage, qorUtil::atu_rtBuf("一键强化"), kButtonFont,
        engine::ObjectCallback(this, &JStrengthen::onClickOneKeyStrengthen), true, 0, 1);
    engine::Menu* buttons = engine::Menu::create();
    // With the menu at the page's origin, the button positions below count in the page's own
    // coordinates.
    buttons->setPosition(engine::Point(0, 0));
    if (m_pStrengthenButton != nullptr) {
        // The anchors make the buttons face each other: this one ends 30 left of the middle and
        // the other starts 30 right of it, whatever their widths.
        m_pStrengthenButton->setAnchorPoint(engine::Point(1, 0));
        m_pStrengthenButton->setPosition(engine::Point(barMiddle - kColumnGap, 13));
        buttons->addChild(m_pStrengthenButton);
    }
    if (m_pOneKeyButton != nullptr) {
        m_pOneKeyButton->setAnchorPoint(engine::Point(0, 0));
        m_pOneKeyButton->setPosition(engine::Point(barMiddle + kColumnGap, 13));
        buttons->addChild(m_pOneKeyButton);
    }
    addChild(buttons);
}

void JStrengthen::onEnter() {
    // The registration covers the main type; handleSegmentFunc sorts out the sub types and lets
    // the rest go on.
    qorNetConnect::sharedNetConnect()->registerHandleSegment(handlesegment_selector(&JStrengthen::handleSegmentFunc),
                                                             this, kMainEquipment, 0);
    qorUiTouchLayer::onEnter();
}

void JStrengthen::onExit() {
    // Taken off before the page is emptied, so that a later reply can't fill it again while it is
    // off the stage.
    qorNetConnect::sharedNetConnect()->unRegisterHandleSegment(this);
    // The animation's play holds the page through its end callback, even after its end.
    xpForgeCommon::stopSuccess(m_pAnimation);
    setInfoToNull();
    qorUiTouchLayer::onExit();
}

// Both buttons switch together. Either may be null when it could not be created.
void JStrengthen::setButtonsEnabled(bool enabled) {
    if (m_pStrengthenButton != nullptr) m_pStrengthenButton->setEnabled(enabled);
    if (m_pOneKeyButton != nullptr) m_pOneKeyButton->setEnabled(enabled);
}

// ---- requests ----

int JStrengthen::rEQUIPMENT_GetEquipStrengthenDetail(int makeId, int ownerId) {
    auto* request = new EQUIPMENT_GetEquipStrengthenDetail();
    request->setMakeId(makeId);
    request->setMerId(ownerId);
    request->setIsCheckReturnOverTime(true);
    qorNetConnect::sharedNetConnect()->sendRequest(request);
    // The next detail is matched against this id. After choosing piece 12 and then piece 15, a
    // late answer for 12 is dropped.
    m_nSelectedMakeId = makeId;
    m_nOwnerId = ownerId;
    return 0;
}

void JStrengthen::rEQUIPMENT_EquipStrengthen(int makeId, int ownerId, signed char once) {
    auto* request = new EQUIPMENT_EquipStrengthen();
    request->setMakeId(makeId);
    request->setMerId(ownerId);
    request->setOnce(once);
    request->setIsCheckReturnOverTime(true);
    qorNetConnect::sharedNetConnect()->sendRequest(request);
}

void JStrengthen::onClickStrengthen(engine::Object* /*sender*/) {
    // Sends the piece whose detail is on the page, not merely the last one asked for.
    rEQUIPMENT_EquipStrengthen(m_nMakeId, m_nOwnerId, 0);
}

void JStrengthen::onClickOneKeyStrengthen(engine::Object* /*sender*/) {
    rEQUIPMENT_EquipStrengthen(m_nMakeId, m_nOwnerId, 1);
}

// ---- replies ----

bool JStrengthen::handleSegmentFunc(AbstractData* message) {
    // True means the message was handled here. A message with a fitting sub type but another class
    // is let go on, like an unknown sub type.
    if (message == nullptr || message->getMainType() != kMainEquipment) return false;
    switch (message->getSubType()) {
        case kSubDetail:
            if (auto* detail = dynamic_cast<EQUIPMENT_SendEquipStrengthenDetail*>(message)) {
                gEQUIPMENT_SendEquipStrengthenDetail(detail);
                return true;
            }
            return false;
        case kSubResult:
            if (auto* result = dynamic_cast<EQUIPMENT_EquipStrengthenResult*>(message)) {
                gEQUIPMENT_EquipStrengthenResult(result);
                return true;
            }
            return false;
        default:
            // The strengthen cool-down and the rest are the message processor's.
            return false;
    }
}

void JStrengthen::gEQUIPMENT_SendEquipStrengthenDetail(EQUIPMENT_SendEquipStrengthenDetail* detail) {
    // A late or repeated detail of another piece would put that piece behind
    // the buttons while the page names the selected one.
    if (detail->getMakeId() != m_nSelectedMakeId) {
        engine::log("JStrengthen: the detail of piece %d is not the selected piece %d's; it is dropped",
                    detail->getMakeId(), m_nSelectedMakeId);
        return;
    }
    // The old icon has to go first, or the new one would be laid over it.
    m_pIconFrame->removeAllChildrenWithCleanup(true);
    // On for now; the level check further down may turn both buttons off again.
    setButtonsEnabled(true);
    m_nMakeId = detail->getMakeId();
    m_pLevelLabel->setString((std::string(qorUtil::atu_rtBuf("LV ")) + std::to_string(detail->getCurStrengthLev())).c_str());

    // The new level goes to the selected item, which comes back for its icon, name and grade
    // colour. Without an item the frame stays empty and the rest is still filled from the detail.
    if (TOVRA::GameItem* item =
            xpForgeCommon::applyLevelToSelected(m_pZhuangBei, detail->getMakeId(), detail->getCurStrengthLev())) {
        if (KTOVRA::CIcon* icon = KTOVRA::CIcon::create(item->m_nIconId)) {
            const engine::Size frame = m_pIconFrame->getContentSize();
            icon->setPosition(engine::Point(frame.width / 2, frame.height / 2));
            m_pIconFrame->addChild(icon);
        }
        m_pNameLabel->setString(qorServerText::cutName(item->m_strName.cstr()).c_str());
        m_pNameLabel->setColor(xpForgeCommon::gradeColour(item));
    }

    // The attributes of this piece only: nothing of the piece shown before stays.
    xpForgeCommon::fillAttributeRows(m_pAttributes, detail->getCurPropDesc(), detail->getNextPropDesc());

    const std::string required = qorServerText::cut(detail->getStrengthLevDesc());
    m_pRequiredLevel->setText(required.c_str());
    // The role's level may equal the required one: at "45" a role of level 45 keeps the buttons
    // and one of level 44 loses them. A text without a leading number counts as 0.
    if (leadingInt(required) > TOVRA::Role::shareRole()->getLevel()) {
        setButtonsEnabled(false);
        m_pRequiredLevel->setTextColor(kLevelShortColour);
    } else {
        m_pRequiredLevel->setTextColor(kLevelMetColour);
    }
    // setInfoToNull hid the arrows; they return now that there is a level between them.
    m_pLevelArrows->setVisible(true);

    const int cost = detail->getNeedMoney();
    m_pCostLabel->setString((std::to_string(cost) + qorUtil::atu_rtBuf(" 金币")).c_str());
    // Gold equal to the cost is enough: 500 gold covers a cost of 500. Too little gold changes the
    // colour only and leaves the buttons as the level check set them.
    m_pCostLabel->setColor(TOVRA::Role::shareRole()->m_nGold >= cost ? kAffordableColour : kShortColour);
}

void JStrengthen::gEQUIPMENT_EquipStrengthenResult(EQUIPMENT_EquipStrengthenResult* result) {
    // The server's text is shown for success and failure alike.
    NotifyManager::shareNotifyManager()->SendNotifyMsg(result->getMsg(), kFloatingText);
    if (result->getResult()) createAnimatePlayer();
}

void JStrengthen::createAnimatePlayer() {
    // finishPlayer is handed over as the end callback and hides the animation again.
    xpForgeCommon::playSuccess(m_pAnimation, this, sptanicallfunc_selector(&JStrengthen::finishPlayer));
}

void JStrengthen::finishPlayer() {
    if (m_pAnimation != nullptr) m_pAnimation->setVisible(false);
}

// Serves init, onExit and the clean callback. The selected id stays, so a detail still under way
// for that piece can fill the page again while it is on the stage.
void JStrengthen::setInfoToNull() {
    m_pIconFrame->removeAllChildrenWithCleanup(true);
    m_pNameLabel->setString("");
    m_pLevelLabel->setString("");
    for (auto& row : m_pAttributes) {
        for (engine::TtfLabel* label : row) label->setString("");
    }
    m_pCostLabel->setString("");
    m_pRequiredLevel->setText("");
    setButtonsEnabled(false);
    m_pLevelArrows->setVisible(false);
}
