/*
 * Runs the skill window of one mercenary slot as a loop between the player's taps and the server's
 * messages. Entering the stage registers for messages and asks for the slot's list; the answer
 * goes first to the shared data object and then to this layer, which rebuilds the list and the
 * details from that data. Taps change the selected index in the same data, and a button on a cell
 * leads to a request, a spending dialog or the cool-down reset box. The slot and mercenary must be
 * set before the layer enters, and a short touch lock spans the reset.
 */
#include "ui/yongbing/KMercenarySkillLearnLayer.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "MERCENARY.h"
#include "engine/base/Array.h"
#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/label/BitmapFontLabel.h"
#include "engine/label/TtfLabel.h"
#include "engine/menu/Menu.h"
#include "engine/menu/MenuItem.h"
#include "engine/menu/MenuItemSprite.h"
#include "engine/sprite/NineSliceSprite.h"
#include "engine/sprite/Sprite.h"
#include "gameunit/Role.h"
#include "gameunit/Skill.h"
#include "net/socket/qorNetConnect.h"
#include "qor/base/NotifyManager.h"
#include "qor/base/qorErrProtocol.h"
#include "qor/base/qorGameMgr.h"
#include "qor/base/qorUtil.h"
#include "ui/base/CQCommonClass.h"
#include "ui/base/qorHyperTextLayer.h"
#include "ui/base/xpOperLog.h"
#include "ui/klib/CIcon.h"
#include "ui/klib/KCocoUi.h"
#include "ui/klib/KTOVRA.h"
#include "ui/klib/KTOVRAAct.h"
#include "ui/klib/KTOVRABg.h"
#include "ui/klib/KUiMenuItems.h"
#include "ui/klib/KUiScrollLayer.h"
#include "ui/yongbing/KMercenarySkillData.h"
#include "ui/yongbing/KMercenarySkillSpendDialog.h"

namespace {

const char* const kExitImage = "ui/n_gongyong/n_jiemian07.png";
const char* const kBackImage = "ui/n_gongyong/n_jiemian08.png";
const char* const kTitleFont = "ui/n_fnt_font/xinxi3.fnt";
const char* const kLeftPanelImage = "ui/beibao/n_beibao05.png";
const char* const kCornerImage = "ui/n_gongyong/n_jiemian04.png";
const char* const kLeftPictureImage = "ui/yongbing/n_yongbing36.png";
const char* const kLeftFigureImage = "ui/yongbing/n_yongbing03_03.png";
const char* const kRightPanelImage = "ui/n_gongyong/n_jiemian24.png";
const char* const kDetailsFrameImage = "ui/n_gongyong/n_jiemian25.png";
const char* const kRolePlateImage = "ui/yongbing/n_yongbing08.png";
const char* const kArrowImage = "ui/routine/n_mubiao2.png";
const char* const kCellButtonImage = "ui/n_gongyong/n_jiemian27.png";
const char* const kCellButtonFont = "ui/n_fnt_font/anniu1.fnt";
const char* const kScreenName = "xpYongBing";
const char* const kMainScreen = "CQMainSceneLayer";

const engine::Color3 kWindowColour(127, 127, 119);
const engine::Color3 kCdColour(232, 230, 211);
const engine::Color3 kDark(51, 12, 6);
const engine::Color3 kHeadingColour(255, 153, 0);
const engine::Size kListSize(322, 434);
const engine::Size kDetailsFrameSize(516, 360);
const engine::Size kCellSize(322, 110);
constexpr float kButtonScale = 2;
// The details pane is 516 - 10 = 506 wide and its nodes start at x 4, so text 494 wide ends at 498
// and stays inside the clipped area. Widen the frame and this value together.
constexpr int kDetailWidth = 494;
constexpr float kDetailFontSize = 18;
constexpr float kHeadingFontSize = 22;
constexpr float kNameFontSize = 20;
constexpr int kDialogZ = 100;
constexpr int kBoxWidth = 450;
constexpr int kBoxHeight = 300;
constexpr int kResetBoxType = 0x10003;

// Codes passed in: 0 when the reset box is put up, 9 for back, 10 for exit, 11 for the button of a
// slot without a skill, 12 for upgrading. Choosing a replacement logs nothing. The cast keeps only
// the low eight bits, so a code must stay within 0 to 255.
void log(int n) {
    xpOperLog::sharedXpOperLog()->clientOperLog(2, 5, 2, static_cast<unsigned char>(n));
}

engine::Sprite* corner(engine::Node* parent, float x, float y) {
    return KTOVRA::placeSprite(parent, kCornerImage, engine::Point(0.5f, 0.5f), engine::Point(x, y), -1);
}

// Places the corners mirrored in the panel's own coordinates: a 300 by 200 panel with inset 50 and
// edge 18 gets them at (50,182), (250,182), (50,18) and (250,18). The chain stops at the first
// corner that cannot be made; those already placed stay on the panel, and the caller gives up the
// window.
bool fourCorners(engine::Node* panel, float inset, float edge) {
    const engine::Size size = panel->getContentSize();
    return corner(panel, inset, size.height - edge) != nullptr &&
           corner(panel, size.width - inset, size.height - edge) != nullptr &&
           corner(panel, inset, edge) != nullptr && corner(panel, size.width - inset, edge) != nullptr;
}

// A label that cannot be made comes back as null, so callers have to test the result before
// placing it; the add step of the details does this for them.
engine::TtfLabel* ttf(const std::string& text, const char* font, float size, const engine::Color3& colour) {
    engine::TtfLabel* label = engine::TtfLabel::create(text.c_str(), font, size);
    if (label != nullptr) label->setColor(colour);
    return label;
}

// The number goes in before the text is converted, so the 128 bytes, terminator included, count
// the unconverted text. Longer text is cut there, not written past the buffer.
std::string formatted(const char* gbkFormat, int value) {
    char buffer[128];
    std::snprintf(buffer, sizeof buffer, gbkFormat, value);
    return qorUtil::atu_rtStr(buffer);
}

// The failed request of an error message (a reply time-out or a failed send) is this one.
bool failed(AbstractData* message, int mainType, int subType) {
    auto* error = dynamic_cast<qorErrProtocol*>(message);
    if (error == nullptr || message->getMainType() != qorErrProtocol::kMainType) return false;
    return error->getErrMainType() == mainType && error->getErrSubType() == subType;
}

// The reset of the cool-down, whose answer or failure ends the lock it set.
constexpr int kResetSub = 40;

// Whole seconds, rounded down: 1,999,999 microseconds give 1. The value is compared with an
// error's send time, so it has to stay on that same scale.
int64_t nowSeconds() {
    return engine::Clock::getInstance().micros() / 1000000;
}

}  // namespace

// A half-built layer is deleted here when init fails, which is why init can simply return false at
// any step. On success the layer is autoreleased, so the caller must add or retain it to keep it.
KMercenarySkillLearnLayer* KMercenarySkillLearnLayer::create() {
    KMercenarySkillLearnLayer* layer = new KMercenarySkillLearnLayer();
    if (!layer->init()) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

// The data object is shared and comes already held; the menu items are created without a hold of
// their own and need the extra retain. The destructor gives back one hold for each.
KMercenarySkillLearnLayer::KMercenarySkillLearnLayer()
    : m_data(KMercenarySkillData::retainData()), m_menuItems(KUiMenuItems::create()) {
    m_menuItems->retain();
}

KMercenarySkillLearnLayer::~KMercenarySkillLearnLayer() {
    // The reset box was given this layer as its listener. Withdrawing it here keeps a later answer
    // from calling into a deleted object.
    NotifyManager::shareNotifyManager()->cancleCurrentMessageBoxListener(this);
    setCallback(engine::ObjectCallback());
    m_menuItems->release();
    m_data->release();
}

// Retains the new target before releasing the old one. If both are the same object and this layer
// has its last hold, the reverse order would destroy it before it is stored again. An empty
// callback just drops the current target, as the destructor does.
void KMercenarySkillLearnLayer::setCallback(const engine::ObjectCallback& callback) {
    if (callback.target() != nullptr) callback.target()->retain();
    if (m_backCallback.target() != nullptr) m_backCallback.target()->release();
    m_backCallback = callback;
}

// This and the slot are written into the shared data, not into the layer. Set both before the
// layer enters the stage, because onEnter sends them with the list request.
void KMercenarySkillLearnLayer::setMercenaryId(int id) {
    m_data->m_mercenaryId = id;
}

void KMercenarySkillLearnLayer::setCurSkillPos(int pos) {
    m_data->m_skillPos = pos;
}

// Looks through the whole tree under the background, so a part added elsewhere would not be found.
// The part tags use the bits from 24 up, which keeps them apart from the plain small indexes that
// tag cells and their buttons.
engine::Node* KMercenarySkillLearnLayer::findNode(int tag) const {
    return m_background != nullptr ? KCocoUi::findNodeByTag(m_background, tag, true) : nullptr;
}

bool KMercenarySkillLearnLayer::init() {
    if (!qorUiScreenLayer::init()) return false;
    m_fontSetting.setFontType(qorUtil::getFontNameChinese());
    m_fontSetting.setFontSize(kDetailFontSize);
    m_fontSetting.setFontColor(kWindowColour);
    setAnchorPoint(engine::Point(0, 0));
    setTouchEnabled(true, true);

    engine::Node* background = KTOVRA::createCommonBgForTitle(nullptr);
    if (background == nullptr) return false;
    background->setAnchorPoint(engine::Point(0.5f, 0.5f));
    addChild(background);
    // Set as soon as the background exists, since every lookup by tag starts from it.
    m_background = background;
    const engine::Size size = background->getContentSize();
    const float w = size.width, h = size.height;

    engine::Menu* menu = engine::Menu::create();
    if (menu == nullptr) return false;
    menu->setPosition(engine::Point(0, 0));
    // The menu stands at the background's origin and at z 100, above the title at 2 and the left
    // panel at 1. Its zero position also lets the coordinates of its items be used as the
    // background's, as the cool-down caption does further down.
    background->addChild(menu, 100);
    auto button = [&](const char* image, void (KMercenarySkillLearnLayer::*fn)(engine::Object*), float x) {
        engine::MenuItemSprite* item = CQCommonClass::createMenuItemForButton(
            image, image, nullptr, nullptr, nullptr, engine::ObjectCallback(this, fn), false, 0, 0);
        if (item == nullptr) return false;
        item->setPosition(engine::Point(x, h - 40));
        KTOVRA::setMenuItemSpriteSizeScale(item, kButtonScale);
        menu->addChild(item);
        return true;
    };
    if (!button(kExitImage, &KMercenarySkillLearnLayer::onClickExitButton, w - 56) ||
        !button(kBackImage, &KMercenarySkillLearnLayer::onClickBackButton, 56)) {
        return false;
    }
    engine::BitmapFontLabel* title =
        engine::BitmapFontLabel::create(qorUtil::atu_rtBuf("技能学习"), kTitleFont);
    if (title == nullptr) return false;
    title->setPosition(engine::Point(w / 2, h - 58));
    background->addChild(title, 2);

    engine::Sprite* left =
        KTOVRA::placeSprite(background, kLeftPanelImage, engine::Point(0, 0), engine::Point(16, 18), 1);
    if (left == nullptr || !fourCorners(left, 50, 18)) return false;
    const engine::Size ls = left->getContentSize();
    engine::Sprite* picture = KTOVRA::placeSprite(left, kLeftPictureImage, engine::Point(0.5f, 0.5f),
                                                  engine::Point(ls.width / 2, ls.height / 2));
    if (picture == nullptr) return false;
    if (KTOVRA::placeSprite(picture, kLeftFigureImage, engine::Point(0.5f, 0),
                            engine::Point(picture->getContentSize().width / 2, 0)) == nullptr) {
        return false;
    }
    KUiScrollLayer* list = KUiScrollLayer::create();
    if (list == nullptr) return false;
    list->setContentSize(kListSize);
    list->setPosition(engine::Point((ls.width - kListSize.width) / 2, 76));
    list->setClipMode(1);
    // The list view and this layer work on the same menu item collection, so refilling it later
    // changes what the list offers without linking them again.
    list->addMenuItems(m_menuItems);
    left->addChild(list, 0, kListTag);

    engine::Sprite* right =
        KTOVRA::placeSprite(background, kRightPanelImage, engine::Point(1, 0), engine::Point(w - 16, 18));
    if (right == nullptr || !fourCorners(right, 100, 18)) return false;
    const engine::Size rs = right->getContentSize();
    engine::NineSliceSprite* frame =
        KCocoUi::create9Sprite(kDetailsFrameImage, static_cast<int>(kDetailsFrameSize.width),
                               static_cast<int>(kDetailsFrameSize.height), 0, 0);
    if (frame == nullptr) return false;
    frame->setAnchorPoint(engine::Point(0.5f, 1));
    frame->setPosition(engine::Point(rs.width / 2, rs.height - 12));
    right->addChild(frame);
    KUiScrollLayer* details = KUiScrollLayer::create();
    if (details == nullptr) return false;
    details->setContentSize(engine::Size(kDetailsFrameSize.width - 10, kDetailsFrameSize.height - 10));
    details->setPosition(engine::Point(5, 5));
    details->setClipMode(1);
    frame->addChild(details, 0, kDetailsTag);
    engine::Sprite* plate =
        KTOVRA::placeSprite(right, kRolePlateImage, engine::Point(0.5f, 0), engine::Point(rs.width / 2, 10));
    if (plate == nullptr) return false;
    plate->setTag(kRolePlateTag);
    // The title sits above the panels where the window leaves it room.
    const float panelsTop = 18 + rs.height;
    // Only now is the right panel's height known, so the title's first position is corrected. With
    // a window height of 640, a panel 560 high and a title 40 high, panelsTop is 578 and the
    // choice is between 582 and 600: the title moves up to 600. With a panel of 500 it stays at
    // 582.
    title->setPositionY(std::max(h - 58, panelsTop + title->getContentSize().height / 2 + 2));

    const char* small = KTOVRA::getResSmallButton();
    engine::MenuItemSprite* reset = CQCommonClass::createMenuItemForButton(
        small, small, small, qorUtil::atu_rtBuf("重置cd"), KTOVRA::getFntButton(),
        engine::ObjectCallback(this, &KMercenarySkillLearnLayer::onClickResetCDButton), true, 0, 1);
    if (reset == nullptr) return false;
    reset->setAnchorPoint(engine::Point(0.5f, 0.5f));
    reset->setPosition(engine::Point(786, 134));
    reset->setTag(kResetButtonTag);
    menu->addChild(reset);
    // The caption and the time belong to the background while this box is in the menu's
    // coordinates; they agree because the menu is at (0, 0). The time then starts at the caption's
    // right edge, so a longer caption pushes it toward the button.
    const engine::Rect box = reset->boundingBox();
    engine::TtfLabel* caption = ttf(qorUtil::atu_rtStr("技能学习冷却时间: "), m_fontSetting.getFontType(),
                                    m_fontSetting.getFontSize(), kCdColour);
    if (caption == nullptr) return false;
    caption->setAnchorPoint(engine::Point(0, 0.5f));
    caption->setPosition(engine::Point(box.getMinX() - 292, box.getMidY()));
    background->addChild(caption);
    engine::TtfLabel* time = ttf(KTOVRA::makeStringWithTime(m_data->m_cd.getCdTime(), ":", true),
                                 m_fontSetting.getFontType(), m_fontSetting.getFontSize(), kCdColour);
    if (time == nullptr) return false;
    time->setAnchorPoint(engine::Point(0, 0.5f));
    time->setPosition(engine::Point(caption->boundingBox().getMaxX(), caption->getPositionY()));
    background->addChild(time, 0, kTimeLabelTag);
    return true;
}

void KMercenarySkillLearnLayer::onEnter() {
    qorUiScreenLayer::onEnter();
    setVisible(false);
    // Listening starts before the request goes out, so its answer or its failure finds a handler.
    setNetProtocolCallback(true);
    KMercenarySkillData::sMERCENARY_GetMercenaryPosSkillList(m_data->m_mercenaryId, m_data->m_skillPos);
}

void KMercenarySkillLearnLayer::onExit() {
    setNetProtocolCallback(false);
    qorUiScreenLayer::onExit();
}

void KMercenarySkillLearnLayer::update(float dt) {
    // The lock is counted down here first, so one that nobody lifts still ends after its seconds
    // as long as updates run.
    m_touch.runtime(dt);
    updateUiCD();
    initUiRoleInfo();
}

// ---- network -----------------------------------------------------------------------

void KMercenarySkillLearnLayer::setNetProtocolCallback(bool on) {
    qorNetConnect* net = qorNetConnect::sharedNetConnect();
    if (!on) {
        net->unRegisterHandleSegment(this);
        return;
    }
    net->registerHandleSegment(handlesegment_selector(&KMercenarySkillLearnLayer::netProtocolCallback), this,
                               kMainType, 0);
    // A reply time-out of the slot's list comes as main type -127.
    net->registerHandleSegment(handlesegment_selector(&KMercenarySkillLearnLayer::netProtocolCallback), this,
                               qorErrProtocol::kMainType, 0);
}

// The shared data takes in the message first; the handlers below then read the new state from it
// and not from the message. Of the two handlers only the one for the list decides whether the
// message is consumed; the result of the cool-down handler is dropped.
bool KMercenarySkillLearnLayer::netProtocolCallback(AbstractData* message) {
    if (message == nullptr) return false;
    m_data->netProtocolCallback(message);
    bool consumed = false;
    if (message->getMainType() == kMainType) {
        if (message->getSubType() == 31) gMERCENARY_SendMercenarySkillCd(message);
        if (message->getSubType() == 33) consumed = gMERCENARY_SendMercenaryPosSkillList(message);
    }
    // The reset that failed, or that was never answered, lifts its own lock only.
    if (endsResetLock(message)) {
        m_touch.setDisable(0);
        m_nResetSentSeconds = -1;
    }
    // Applies only while the first list is awaited. Once the window has been shown, a failed list
    // request leaves it open with what it has.
    if (m_bFirstReply && !m_bClosing && failed(message, kMainType, 32)) {
        // Without the slot's list the window never shows: back to the overview.
        engine::log("KMercenarySkillLearnLayer: the slot's skill list did not come; the window closes");
        m_bClosing = true;
        // The callback may drop the layer and the removal below takes it off its parent. The extra
        // hold, given back by the autorelease pool, keeps it alive until this method has returned.
        retain();
        autorelease();
        const engine::ObjectCallback callback = m_backCallback;
        callback(nullptr);
        removeFromParentAndCleanup(true);
    }
    return consumed;
}

bool KMercenarySkillLearnLayer::endsResetLock(AbstractData* message) const {
    // A negative stamp means no reset is under way, so a late failure cannot lift the lock that
    // the question box has set.
    if (m_nResetSentSeconds < 0 || !failed(message, kMainType, kResetSub)) return false;
    // An error answer or a send that failed comes in turn; a time-out names when its request
    // was written, so that of an earlier reset is told from this one's.
    if (message->getSubType() != qorErrProtocol::kSubOverTime) return true;
    // Equal seconds count as this reset, because both times may fall within one second. With a
    // stamp of 1000, a time-out for a request written at 995 belongs to an earlier reset and is
    // ignored, while one written at 1000 or 1001 ends the lock.
    return static_cast<qorErrProtocol*>(message)->getSendTime() >= m_nResetSentSeconds;
}

bool KMercenarySkillLearnLayer::gMERCENARY_SendMercenarySkillCd(AbstractData* /*message*/) {
    // The lock and the stamp go together: a stamp left behind would let a later failure lift a
    // newer lock.
    m_touch.setDisable(0);
    m_nResetSentSeconds = -1;
    return false;
}

bool KMercenarySkillLearnLayer::gMERCENARY_SendMercenaryPosSkillList(AbstractData* message) {
    // A list that arrives while the window is closing is swallowed, so nothing is rebuilt or shown
    // again during the closing animation.
    if (m_bClosing) return true;
    auto* list = dynamic_cast<MERCENARY_SendMercenaryPosSkillList*>(message);
    if (list == nullptr) return false;
    // The slot's present skill goes to the front of the offered ones, and the rest of the layer
    // counts on that: in a filled slot index 0 means upgrade and any higher index means replace.
    // An empty slot has no such entry, so its index 0 is already a skill to learn. The insert
    // happens on each list message and expects the present skill not to be in the list yet.
    if (m_data->hasSkillInCurPos()) {
        m_data->m_canLearnSkills->insertObject(m_data->getSkillByPos(m_data->m_skillPos), 0);
    } else if (m_data->m_canLearnSkills->count() == 0) {
        KTOVRA::popupNotify(qorUtil::atu_rtBuf("没有可学习的技能!"));
        onClickBackButton(nullptr);
        return true;
    }
    m_data->m_selectIndex = 0;
    initUiSkillList();
    initUiSkillDetail();
    // Asked for after each list, not only the first, so the cool-down is refreshed whenever the
    // slot's skills are.
    KMercenarySkillData::sMERCENARY_GetMercenarySkillCd();
    // Clearing the flag also ends the rule that a failed list request closes the window. Later
    // lists rebuild the content without repeating the opening animation.
    if (m_bFirstReply) {
        m_bFirstReply = false;
        KTOVRA::RunActOfDlgIn(this);
        setVisible(true);
    }
    return true;
}

// ---- building ------------------------------------------------------------------------

void KMercenarySkillLearnLayer::initUiSkillList() {
    auto* list = dynamic_cast<KUiScrollLayer*>(findNode(kListTag));
    if (list == nullptr) return;
    // The cells are held by the scroll layer and by the menu items alike, so both are emptied.
    // Clearing only one would leave old cells either on view or among the tappable items, with
    // indexes that no longer fit the data.
    list->removeAllNodes();
    m_menuItems->removeAllItems();
    const bool learned = m_data->hasSkillInCurPos();
    const float scrollWidth = list->getContentSize().width;
    float y = 0;
    const char* itemBg = KTOVRA::getResItemBg();
    const char* font = m_fontSetting.getFontType();
    const unsigned int count = m_data->m_canLearnSkills->count();
    for (unsigned int i = 0; i < count; ++i) {
        TOVRA::Skill* skill = m_data->getCanLearnSkillByIndex(static_cast<int>(i));
        engine::NineSliceSprite* bg = KCocoUi::create9Sprite(itemBg, static_cast<int>(kCellSize.width),
                                                             static_cast<int>(kCellSize.height), 0, 0);
        if (skill == nullptr || bg == nullptr) break;
        engine::MenuItemSprite* cell = engine::MenuItemSprite::create(
            bg, nullptr, nullptr, engine::ObjectCallback(this, &KMercenarySkillLearnLayer::onClickSkillItem));
        if (cell == nullptr) break;
        cell->setTag(static_cast<int>(i));
        cell->setAnchorPoint(engine::Point(0.5f, 1));
        cell->setPosition(engine::Point(scrollWidth / 2, y));
        list->addNode(cell);
        m_menuItems->addItem(cell);
        const engine::Size cs = cell->getContentSize();
        // Cells hang by their top edge and y runs downward from 0: with cells 110 high the tops
        // lie at 0, -114, -228 and so on.
        y -= cs.height + 4;

        // The negative scale mirrors the sprite about its left edge, so it reaches back toward the
        // cell from 30 past the right side.
        if (engine::Sprite* arrow = KTOVRA::placeSprite(cell, kArrowImage, engine::Point(0, 0.5f),
                                                        engine::Point(cs.width + 30, cs.height / 2))) {
            arrow->setScaleX(-1);
            // The type sits above bit 24 and the index below it, so cell 2 gets 0x1000002.
            // Selection finds one arrow by this tag and hides the others by the type, without
            // touching cells or buttons that share the index.
            arrow->setTag(static_cast<int>((kArrowType << 24) | i));
            arrow->setVisible(static_cast<int>(i) == m_data->m_selectIndex);
        }
        if (KTOVRA::CIcon* icon = KTOVRA::CIcon::create(skill->m_nIconId)) {
            icon->setPosition(engine::Point(80, cs.height / 2));
            cell->addChild(icon);
            if (learned && skill->m_nCurLevel > 0) {
                engine::BitmapFontLabel* level = engine::BitmapFontLabel::create(
                    std::to_string(skill->m_nCurLevel).c_str(), KTOVRA::getResIconLevel());
                if (level != nullptr) {
                    level->setAnchorPoint(engine::Point(1, 0));
                    level->setPosition(engine::Point(icon->getContentSize().width - 12, 12));
                    icon->addChild(level, 1);
                }
            }
        }
        const std::string name = qorUtil::atu_rtStr("【") + skill->getName() + qorUtil::atu_rtStr("】");
        if (engine::TtfLabel* label = ttf(name, font, kNameFontSize, kDark)) {
            label->setPosition(engine::Point(208, cs.height - 28));
            cell->addChild(label);
        }
        // In a filled slot with three entries, index 0 reads upgrade and 1 and 2 read replace; in
        // an empty slot all of them read learn. The click handler makes the same distinction, so
        // the two must change together.
        const char* caption = !learned ? "学习" : i == 0 ? "升级" : "更换";
        engine::MenuItemSprite* button = CQCommonClass::createMenuItemForButton(
            kCellButtonImage, kCellButtonImage, nullptr, qorUtil::atu_rtBuf(caption), kCellButtonFont,
            engine::ObjectCallback(this, &KMercenarySkillLearnLayer::onClickSkillItemButton), false, 0, 1);
        if (button != nullptr) {
            // The button carries the same plain index as its cell, which lets its handler pass it
            // on as if the cell had been tapped.
            button->setTag(static_cast<int>(i));
            button->setPosition(engine::Point(208, 40));
            cell->addChild(button);
            m_menuItems->addItem(button);
        }
        // The special skill's slot offers no replacement.
        if (m_data->m_skillPos == 0) break;
    }
    const float listHeight = list->getContentSize().height;
    // Shares what four cells leave of the view among five gaps. At a height of 434 this is (434 -
    // 440) / 5 = -1.2, and the cast makes it -1.
    list->fixNodesWithPadding(static_cast<int>((listHeight - 4 * kCellSize.height) / 5));
}

void KMercenarySkillLearnLayer::initUiSkillDetail() {
    auto* details = dynamic_cast<KUiScrollLayer*>(findNode(kDetailsTag));
    if (details == nullptr) return;
    details->removeAllNodes();
    m_fontSetting.setFontSize(kDetailFontSize);
    // Index 0 is an upgrade only when the slot already has a skill; otherwise the learning cost is
    // shown, also for a replacement. The pane has been emptied by now, so a missing skill leaves
    // it blank.
    const bool upgrade = m_data->hasSkillInCurPos() && m_data->m_selectIndex == 0;
    TOVRA::Skill* skill = m_data->getCanLearnSkillByIndex(m_data->m_selectIndex);
    if (skill == nullptr) return;
    const char* font = m_fontSetting.getFontType();
    const float size = m_fontSetting.getFontSize();
    const engine::Color3& colour = m_fontSetting.getFontColor();
    const float x = 4;
    const float gap = size / 2;
    float y = 0;
    // Stacks nodes from the top by their upper left corner. At font size 18 the gap is 9, so a
    // node 22 high at y 0 puts the next one at -31. A null node takes no space, which lets callers
    // pass a label without checking it.
    auto add = [&](engine::Node* node) {
        if (node == nullptr) return;
        node->setAnchorPoint(engine::Point(0, 1));
        node->setPosition(engine::Point(x, y));
        details->addNode(node);
        y -= node->getContentSize().height + gap;
    };
    auto heading = [&](const char* gbk) {
        add(ttf(qorUtil::atu_rtStr(gbk), font, kHeadingFontSize, kHeadingColour));
    };
    auto text = [&](const std::string& body) {
        const std::string indented = "    " + body;
        qorHyperTextLayer* label =
            qorHyperTextLayer::create(indented.c_str(), kDetailWidth, font, size, false);
        label->setTextColor(colour);
        label->setText(indented.c_str());
        // The holder takes the text's size, so the text can be stacked by its corner like other
        // nodes while it keeps its own placing, at the holder's top edge.
        engine::Node* holder = engine::Node::create();
        holder->setContentSize(label->getContentSize());
        label->setAnchorPoint(engine::Point(0, 0));
        label->setPosition(engine::Point(0, label->getContentSize().height));
        holder->addChild(label);
        add(holder);
    };
    heading("【技能效果】");
    text(skill->m_strCurEffect);
    heading("【下级效果】");
    text(skill->m_strNextEffect);
    heading(upgrade ? "【升级消耗】" : "【学习消耗】");
    if (upgrade) {
        add(ttf(formatted("当前历练: %d", TOVRA::Role::shareRole()->m_nPractice), font, size, colour));
        add(ttf(formatted("需要历练: %d", skill->m_nUpgradeCost), font, size, colour));
        add(ttf(
            qorUtil::atu_rtStr("增加冷却时间: ") + KTOVRA::makeStringWithTime(skill->m_nValueF, ":", true),
            font, size, colour));
    } else if (KTOVRA::CIcon* icon = KTOVRA::CIcon::create(skill->m_nLearnItemIconId)) {
        icon->setAnchorPoint(engine::Point(0, 1));
        icon->setPosition(engine::Point(x + 8, y));
        details->addNode(icon);
        const engine::Size is = icon->getContentSize();
        y -= is.height + gap;
        const float tx = x + 8 + is.width + 8;
        // Taken from the icon and not from y, which has already moved past it. An icon 80 high
        // placed at -200 has its middle at -240, so the name goes to -220 and the count to -260.
        const float midY = icon->getPositionY() - is.height / 2;
        if (engine::TtfLabel* name = ttf(skill->m_strLearnItemName, font, size, colour)) {
            name->setAnchorPoint(engine::Point(0, 0.5f));
            name->setPosition(engine::Point(tx, midY + is.height / 4));
            details->addNode(name);
        }
        if (engine::TtfLabel* owned =
                ttf(formatted("拥有: %d", KTOVRA::getBagItemCountById(skill->m_nLearnItemId)), font, size,
                    colour)) {
            owned->setAnchorPoint(engine::Point(0, 0.5f));
            owned->setPosition(engine::Point(tx, midY - is.height / 4));
            details->addNode(owned);
        }
    }
    details->fixNodesWithPadding(8);
}

void KMercenarySkillLearnLayer::initUiRoleInfo() {
    TOVRA::Role* role = TOVRA::Role::shareRole();
    // Runs on each update, so the labels are rebuilt only when one of the three values differs
    // from what is shown. The shown values start at -1, which makes the first update fill the
    // plate for ordinary amounts of zero or more.
    if (role->m_nGold == m_shownGold && role->m_nDiamond == m_shownDiamonds &&
        role->m_nPractice == m_shownTraining) {
        return;
    }
    m_shownGold = role->m_nGold;
    m_shownDiamonds = role->m_nDiamond;
    m_shownTraining = role->m_nPractice;
    engine::Node* plate = findNode(kRolePlateTag);
    if (plate == nullptr) return;
    plate->removeAllChildrenWithCleanup(true);
    const float ph = plate->getContentSize().height;
    const char* font = m_fontSetting.getFontType();
    const float size = kDetailFontSize;
    const engine::Point left(0, 0.5f);
    KTOVRA::addLabel(plate, qorUtil::atu_rtStr("金币") + "    " + CQCommonClass::decimalToString(m_shownGold),
                     font, size, kDark, left, engine::Point(18, ph - 24));
    KTOVRA::addLabel(plate,
                     qorUtil::atu_rtStr("钻石") + "    " + CQCommonClass::decimalToString(m_shownDiamonds),
                     font, size, kDark, left, engine::Point(18, 24));
    KTOVRA::addLabel(plate, formatted("历练值    %d", m_shownTraining), font, size, kDark, left,
                     engine::Point(266, ph - 24));
}

void KMercenarySkillLearnLayer::updateUiCD() {
    KTOVRA::CD& cd = m_data->m_cd;
    cd.runtime();
    const int seconds = cd.getCdTime();
    // The shown time starts at -1, so the first update passes even at zero seconds and sets the
    // reset button's state. Two tests apply from there: remaining seconds enable the button, while
    // isCold turns the time red and is also what holds back learning and upgrading. The colour is
    // looked at only when the seconds change.
    if (seconds == m_shownCdTime) return;
    m_shownCdTime = seconds;
    if (auto* label = dynamic_cast<engine::TtfLabel*>(findNode(kTimeLabelTag))) {
        label->setString(KTOVRA::makeStringWithTime(seconds, ":", true));
        label->setColor(cd.isCold() ? engine::Color3(255, 42, 42) : kCdColour);
    }
    if (auto* reset = dynamic_cast<engine::MenuItem*>(findNode(kResetButtonTag)))
        reset->setEnabled(seconds > 0);
}

// ---- controls ------------------------------------------------------------------------

void KMercenarySkillLearnLayer::onClickSkillItem(engine::Object* sender) {
    if (m_touch.isDisable()) return;
    auto* node = dynamic_cast<engine::Node*>(sender);
    if (node == nullptr) return;
    m_data->m_selectIndex = node->getTag();
    if (m_data->m_selectIndex < 0) return;
    engine::Node* list = findNode(kListTag);
    if (list == nullptr) return;
    std::vector<engine::Node*> arrows;
    // Hides the arrows by type, so it need not know which cell was chosen before. The details are
    // rebuilt last, after the index has been stored and its arrow found.
    KCocoUi::findNodesByType(list, kArrowType, arrows);
    for (engine::Node* arrow : arrows) arrow->setVisible(false);
    engine::Node* arrow = KCocoUi::findNodeByTag(list, (kArrowType << 24) | m_data->m_selectIndex, true);
    if (arrow == nullptr) return;
    arrow->setVisible(true);
    initUiSkillDetail();
}

void KMercenarySkillLearnLayer::onClickSkillItemButton(engine::Object* sender) {
    if (m_touch.isDisable()) return;
    auto* node = dynamic_cast<engine::Node*>(sender);
    if (node == nullptr) return;
    const int index = node->getTag() & 0xFFFFFF;
    // Selects the cell first, so that the arrow, the details and the later dialog answer all refer
    // to the skill whose button was tapped.
    if (index != m_data->m_selectIndex) onClickSkillItem(sender);
    if (m_data->m_selectIndex < 0 || m_data->getCanLearnSkillByIndex(m_data->m_selectIndex) == nullptr)
        return;
    // Three ways lead on. An empty slot asks before learning, or offers the reset while cold. A
    // higher index in a filled slot asks about replacing, cold or not. Index 0 there upgrades at
    // once with no question, or offers the reset while cold; it sends the learn request with the
    // present skill's id.
    const bool cold = m_data->m_cd.isCold();
    if (!m_data->hasSkillInCurPos()) {
        log(11);
        if (cold) {
            onClickResetCDButton(nullptr);
        } else {
            openSpendDialog("要学习新技能吗?");
        }
    } else if (index != 0) {
        openSpendDialog("要更换技能吗?");
    } else {
        log(12);
        if (cold) {
            onClickResetCDButton(nullptr);
        } else {
            KMercenarySkillData::sMERCENARY_LearnMercenarySkill(m_data->m_mercenaryId, m_data->m_skillPos,
                                                                m_data->getCanLearnSkillByIndex(0)->getId());
        }
    }
}

void KMercenarySkillLearnLayer::openSpendDialog(const char* question) {
    KMercenarySkillSpendDialog* dialog = KMercenarySkillSpendDialog::create();
    if (dialog == nullptr) return;
    // The dialog's layout places it for a parent at the window's origin; this layer sits on its parent's.
    dialog->setParam(qorUtil::atu_rtStr(question), m_data->getCanLearnSkillByIndex(m_data->m_selectIndex),
                     this, &KMercenarySkillLearnLayer::onInquireSpendDialog);
    addChild(dialog, kDialogZ);
    dialog->setPosition(convertToNodeSpace(dialog->getPosition()));
    KTOVRA::RunActOfDlgIn(dialog);
}

void KMercenarySkillLearnLayer::onInquireSpendDialog(int answer) {
    // The dialog returns only an answer, so the skill is looked up again by the selected index and
    // may be gone by now. Whether the slot is filled, as the data has it at this moment, decides
    // between replace and learn.
    TOVRA::Skill* skill = m_data->getCanLearnSkillByIndex(m_data->m_selectIndex);
    if (answer == KMercenarySkillSpendDialog::kResultYes && skill != nullptr) {
        if (m_data->hasSkillInCurPos()) {
            KMercenarySkillData::sMERCENARY_ReplaceMercenarySkill(m_data->m_mercenaryId, m_data->m_skillPos,
                                                                  skill->getId());
        } else {
            KMercenarySkillData::sMERCENARY_LearnMercenarySkill(m_data->m_mercenaryId, m_data->m_skillPos,
                                                                skill->getId());
        }
    }
    initUiSkillDetail();
}

void KMercenarySkillLearnLayer::onClickResetCDButton(engine::Object* /*sender*/) {
    if (m_touch.isDisable()) return;
    const std::optional<int32_t> price = m_data->m_cd.clearPrice();
    if (!price) {
        engine::log("KMercenarySkillLearnLayer: the cool-down has no clearing price; no reset is offered");
        return;
    }
    // Locks taps while the question box comes up, so a second tap cannot ask for another one.
    // Without a price the method has already returned and nothing stays locked.
    m_touch.setDisable(kLockSeconds);
    char text[128];
    std::snprintf(text, sizeof text, "花费%d钻石立即消除冷却时间", *price);
    NotifyManager::shareNotifyManager()->SendNotifyMsg(
        qorUtil::atu_rtStr(text), kResetBoxType, this,
        notifymsg_selector(&KMercenarySkillLearnLayer::onInquireResetCD), kBoxWidth, kBoxHeight);
    log(0);
}

void KMercenarySkillLearnLayer::onInquireResetCD(int answer) {
    // The question's lock ends with either answer; answer 2 sets a fresh one with its full time
    // for the request itself.
    m_touch.setDisable(0);
    if (answer != 2) return;
    // The stamp and the lock stand before the request goes out, so a failure reported during the
    // send would already find them.
    m_nResetSentSeconds = nowSeconds();
    m_touch.setDisable(kLockSeconds);
    KMercenarySkillData::sMERCENARY_ResetMercenarySkillCd();
}

void KMercenarySkillLearnLayer::goBack() {
    if (m_bClosing) return;
    m_bClosing = true;
    // The callback may let go of this layer, but the closing animation still needs it afterwards;
    // the hold lasts until the autorelease pool is emptied. The callback is copied so that
    // replacing the member during the call does not disturb it.
    retain();
    autorelease();
    const engine::ObjectCallback callback = m_backCallback;
    callback(nullptr);
    KTOVRA::RunActOfDlgOut(this, true);
}

void KMercenarySkillLearnLayer::onClickBackButton(engine::Object* /*sender*/) {
    if (m_bClosing) return;
    log(9);
    goBack();
}

void KMercenarySkillLearnLayer::onClickExitButton(engine::Object* /*sender*/) {
    if (m_bClosing) return;
    // Leaves the whole screen and not just this window: the back callback is not called, and the
    // main screen is made visible before the mercenary screen is popped. The flag goes up first,
    // so back, a second exit or a late list no longer acts.
    m_bClosing = true;
    KTOVRA::RunActOfDlgOut(this, true);
    qorGameMgr* manager = qorGameMgr::sharedGameMgr();
    manager->setLayerVisable(kMainScreen, true);
    manager->popLayer(kScreenName, true);
    log(10);
}
