/*
 * Builds one mercenary's skill screen in code and keeps it in step with the shared skill data.
 * init() lays out the fixed parts from top to bottom, each placed from the box of the one before,
 * and then fills the two slot areas, which are later cleared and refilled as a whole. Server
 * messages go to the shared data first, and the cool-down line is polled from that data in
 * update(), so no message handler writes to the label. The reset button runs through a lock, a
 * question box and a request, and the lock in m_touch keeps a second click from starting another
 * round.
 */
#include "ui/yongbing/KMercenarySkillLayer.h"

#include <cstdio>
#include <string>

#include "AbstractData.h"
#include "engine/label/BitmapFontLabel.h"
#include "engine/label/TtfLabel.h"
#include "engine/menu/Menu.h"
#include "engine/menu/MenuItemSprite.h"
#include "engine/sprite/NineSliceSprite.h"
#include "engine/sprite/Sprite.h"
#include "gameunit/Skill.h"
#include "net/socket/qorNetConnect.h"
#include "qor/base/NotifyManager.h"
#include "engine/base/Log.h"
#include "qor/base/qorUtil.h"
#include "ui/base/CQCommonClass.h"
#include "ui/base/qorServerText.h"
#include "ui/base/xpOperLog.h"
#include "ui/klib/CIconButton.h"
#include "ui/klib/KCocoUi.h"
#include "ui/klib/KTOVRA.h"
#include "ui/yongbing/KMercenarySkillData.h"
#include "ui/yongbing/KMercenarySkillLearnLayer.h"

namespace {

const char* const kBackgroundImage = "ui/n_gongyong/n_jiemian24.png";
const char* const kTitlePlateImage = "ui/activity/n_huodong01.png";
const char* const kTitleFont = "ui/n_fnt_font/fubiaoti6.fnt";
const char* const kAreaImage = "ui/n_gongyong/n_jiemian25.png";
const char* const kNotePlateImage = "ui/yongbing/n_yongbing18.png";
const char* const kNamePlateImage = "ui/yongbing/n_yongbing19.png";
const engine::Color3 kTextColour(51, 12, 6);
const engine::Color3 kWhite(255, 255, 255);
const engine::Color3 kRed(255, 0, 0);
const engine::Color3 kNameColour(255, 217, 64);
const engine::Size kAreaSize(510, 146);
// Applied to the button's size through setMenuItemSpriteSizeScale, so neighbouring layout must not
// be worked out from the scaled button.
constexpr float kIconScale = 2.2f;
constexpr int kBoxWidth = 450;
constexpr int kBoxHeight = 300;
constexpr int kResetBoxType = 0x10003;
constexpr int kActiveSlots = 3;
constexpr int kLastSlot = 5;

// A plate with a bitmap-font caption at its centre.
engine::Sprite* titlePlate(engine::Node* parent, const char* caption, const engine::Point& at) {
    // The anchor is the middle of the top edge, so the given point is where the plate's top sits
    // and the plate hangs down from it.
    engine::Sprite* plate = KTOVRA::placeSprite(parent, kTitlePlateImage, engine::Point(0.5f, 1), at);
    if (plate == nullptr) return nullptr;
    engine::BitmapFontLabel* label = engine::BitmapFontLabel::create(qorUtil::atu_rtBuf(caption), kTitleFont);
    if (label == nullptr) return nullptr;
    const engine::Size size = plate->getContentSize();
    label->setPosition(engine::Point(size.width / 2, size.height / 2));
    plate->addChild(label);
    return plate;
}

// The node hangs from its top edge, so the caller passes the y just under the plate above. The tag
// is the only way back to it later, through findNode().
engine::Node* area(engine::Node* parent, float x, float top, int tag) {
    engine::Node* node = engine::Node::create();
    node->setContentSize(kAreaSize);
    node->setAnchorPoint(engine::Point(0.5f, 1));
    node->setPosition(engine::Point(x, top));
    parent->addChild(node, 0, tag);
    return node;
}

}  // namespace

// The hold taken here lasts as long as the layer and is given back in the destructor, so m_data
// can be used everywhere without a null check.
KMercenarySkillLayer::KMercenarySkillLayer() : m_data(KMercenarySkillData::retainData()) {}

KMercenarySkillLayer::~KMercenarySkillLayer() {
    // The question box was given this layer as its listener. It must be detached here, or an
    // answer after the layer is gone would call into freed memory.
    NotifyManager::shareNotifyManager()->cancleCurrentMessageBoxListener(this);
    m_data->release();
}

// Null until init() has stored the background. The search has to go below the direct children,
// because the reset button sits inside a menu.
engine::Node* KMercenarySkillLayer::findNode(int tag) const {
    return m_background != nullptr ? KCocoUi::findNodeByTag(m_background, tag, true) : nullptr;
}

bool KMercenarySkillLayer::init() {
    if (!qorUiTouchLayer::init()) return false;
    setTouchEnabled(true, false);
    m_fontSetting.setFontType(qorUtil::getFontNameChinese());
    m_fontSetting.setFontSize(18);
    m_fontSetting.setFontColor(kTextColour);

    engine::Sprite* background = engine::Sprite::create(kBackgroundImage);
    if (background == nullptr) return false;
    addChild(background);
    // Stored before the areas are filled, because initUiArea() finds its node through findNode(),
    // which starts from here.
    m_background = background;
    const engine::Size size = background->getContentSize();
    const float w = size.width, h = size.height;
    engine::Menu* menu = engine::Menu::create();
    if (menu == nullptr) return false;
    // With the menu at the origin, positions of its items are plain background coordinates, so the
    // area boxes can be used for them directly.
    menu->setPosition(engine::Point(0, 0));
    background->addChild(menu);

    engine::Sprite* plate = titlePlate(background, "主动技能", engine::Point(w / 2, h - 8));
    if (plate == nullptr) return false;
    // The stack is built downwards. With the first plate's lower edge at y 400, the area spans 398
    // to 252 (146 high) and the second plate's top is at 248.
    engine::Node* active = area(background, w / 2, plate->boundingBox().getMinY() - 2, kActiveAreaTag);
    const engine::Rect activeBox = active->boundingBox();
    engine::Sprite* second =
        titlePlate(background, "被动技能", engine::Point(activeBox.getMidX(), activeBox.getMinY() - 4));
    if (second == nullptr) return false;
    engine::Node* passive = area(background, w / 2, second->boundingBox().getMinY() - 2, kPassiveAreaTag);
    const engine::Rect passiveBox = passive->boundingBox();

    const char* small = KTOVRA::getResSmallButton();
    engine::MenuItemSprite* reset = CQCommonClass::createMenuItemForButton(
        small, small, small, qorUtil::atu_rtBuf("重置cd"), KTOVRA::getFntButton(),
        engine::ObjectCallback(this, &KMercenarySkillLayer::onClickResetCDButton), true, 0, 0);
    if (reset == nullptr) return false;
    reset->setAnchorPoint(engine::Point(1, 1));
    reset->setPosition(engine::Point(passiveBox.getMaxX() - 12, passiveBox.getMinY() - 12));
    reset->setTag(kResetButtonTag);
    menu->addChild(reset);
    // Read after the button has its anchor and position; the caption and the time are both centred
    // on this height.
    const float buttonMiddle = reset->boundingBox().getMidY();
    engine::TtfLabel* caption =
        KTOVRA::addLabel(background, qorUtil::atu_rtStr("技能学习冷却时间: "), m_fontSetting.getFontType(),
                         m_fontSetting.getFontSize(), kWhite, engine::Point(0, 0.5f),
                         engine::Point(passiveBox.getMinX() + 12, buttonMiddle));
    if (caption == nullptr) return false;
    // Starts where the caption ends, whatever its width, and shows the time the shared data
    // already holds until update() refreshes it.
    engine::TtfLabel* time = KTOVRA::addLabel(
        background, KTOVRA::makeStringWithTime(m_data->m_cd.getCdTime(), ":", true),
        m_fontSetting.getFontType(), m_fontSetting.getFontSize(), kWhite, engine::Point(0, 0.5f),
        engine::Point(caption->boundingBox().getMaxX(), buttonMiddle));
    if (time == nullptr) return false;
    time->setTag(kTimeLabelTag);

    engine::Sprite* note =
        KTOVRA::placeSprite(background, kNotePlateImage, engine::Point(0.5f, 0), engine::Point(w / 2, 10));
    if (note == nullptr) return false;
    const engine::Size ns = note->getContentSize();
    if (KTOVRA::addLabel(note, qorUtil::atu_rtStr("主动技能栏第一个技能为\"绝技\", 不可更改!"),
                         m_fontSetting.getFontType(), m_fontSetting.getFontSize(), kTextColour,
                         engine::Point(0.5f, 0.5f), engine::Point(ns.width / 2, ns.height / 2)) == nullptr) {
        return false;
    }
    initUiActiveArea();
    initUiPassiveArea();
    return true;
}

void KMercenarySkillLayer::onEnter() {
    qorUiTouchLayer::onEnter();
    scheduleUpdate();
    // The listener is registered before the request goes out, so the reply finds it in place.
    setNetProtocolCallback(true);
    KMercenarySkillData::sMERCENARY_GetMercenarySkillCd();
}

void KMercenarySkillLayer::onExit() {
    // Undoes onEnter() in reverse, so no message or frame update reaches the layer once it has
    // left the scene.
    setNetProtocolCallback(false);
    unscheduleUpdate();
    qorUiTouchLayer::onExit();
}

void KMercenarySkillLayer::update(float dt) {
    m_touch.runtime(dt);
    updateUiCD();
}

void KMercenarySkillLayer::setMercenaryId(int id) {
    // The id is kept in the shared data, not in the layer, and is set before the rebuild because
    // the areas read their slots from that data.
    m_data->m_mercenaryId = id;
    initUiActiveArea();
    initUiPassiveArea();
}

// ---- network -----------------------------------------------------------------------

void KMercenarySkillLayer::setNetProtocolCallback(bool on) {
    qorNetConnect* net = qorNetConnect::sharedNetConnect();
    if (!on) {
        net->unRegisterHandleSegment(this);
        return;
    }
    net->registerHandleSegment(handlesegment_selector(&KMercenarySkillLayer::netProtocolCallback), this,
                               kMainType, 0);
}

bool KMercenarySkillLayer::netProtocolCallback(AbstractData* message) {
    if (message == nullptr) return false;
    // The shared data takes the message before the lock is touched, so the state is up to date
    // when the controls open again.
    m_data->netProtocolCallback(message);
    if (message->getMainType() == kMainType && message->getSubType() == 31)
        gMERCENARY_SendMercenarySkillCd(message);
    // An error lifts the lock too, so the player need not wait for the rest of kLockSeconds.
    if (KTOVRA::isProtocolError(message)) m_touch.setDisable(0);
    return false;
}

void KMercenarySkillLayer::gMERCENARY_SendMercenarySkillCd(AbstractData* /*message*/) {
    m_touch.setDisable(0);
}

// ---- building ------------------------------------------------------------------------

void KMercenarySkillLayer::initUiActiveArea() {
    // Both bounds are inclusive: slots 0 to 2 here, 3 to 5 in the passive area.
    initUiArea(kActiveAreaTag, 0, kActiveSlots - 1);
}

void KMercenarySkillLayer::initUiPassiveArea() {
    initUiArea(kPassiveAreaTag, kActiveSlots, kLastSlot);
}

void KMercenarySkillLayer::initUiArea(int tag, int firstSlot, int lastSlot) {
    engine::Node* node = findNode(tag);
    if (node == nullptr) return;
    // Everything in the area goes, including backing and menu, so a rebuild never leaves old icons
    // under new ones. Pointers to the old buttons must not be kept across this call.
    node->removeAllChildrenWithCleanup(true);
    const engine::Size size = node->getContentSize();
    if (engine::NineSliceSprite* back = KCocoUi::create9Sprite(kAreaImage, static_cast<int>(size.width),
                                                               static_cast<int>(size.height), 0, 0)) {
        back->setAnchorPoint(engine::Point(0, 0));
        back->setPosition(engine::Point(0, 0));
        node->addChild(back);
    }
    engine::Menu* menu = engine::Menu::create();
    if (menu == nullptr) return;
    menu->setPosition(engine::Point(0, 0));
    node->addChild(menu);
    const int aw = static_cast<int>(size.width), ah = static_cast<int>(size.height);
    // Three equal columns in whole pixels: for a width of 510 the centres are 85, 255 and 425. For
    // a height of 146, y is 97, which leaves room for the name plate below.
    int x = aw / 3 / 2;
    const int y = ah / 2 + 24;
    const int count = m_data->getSkillCount();
    const char* font = m_fontSetting.getFontType();
    const float fontSize = m_fontSetting.getFontSize();
    // The data may hold fewer slots than the area can show: with a count of 4 the passive area
    // gets slot 3 only. x advances in the loop header, so a skipped slot leaves its column empty
    // and the others stay in place.
    for (int slot = firstSlot; slot <= lastSlot && slot < count; ++slot, x += aw / 3) {
        TOVRA::Skill* skill = m_data->getSkillByPos(slot);
        // An empty slot still gets a button, with icon id -1, because clicking it is how a skill
        // is learned there.
        KTOVRA::CIconButton* button = KTOVRA::CIconButton::create(
            skill != nullptr ? skill->m_nIconId : -1,
            engine::ObjectCallback(this, &KMercenarySkillLayer::onClickSkillButton));
        if (button == nullptr) continue;
        // The slot is kept in the low 24 bits, so slot 4 gives 0x1000004; onClickSkillButton()
        // masks it out again. Area, label and button tags differ in the high byte and cannot
        // collide.
        button->setTag(kSkillButtonTag | slot);
        button->setPosition(engine::Point(static_cast<float>(x), static_cast<float>(y)));
        KTOVRA::setMenuItemSpriteSizeScale(button, kIconScale);
        menu->addChild(button);
        // The icon as drawn: the scale grows the button's touch area, not its picture.
        engine::Node* picture = button->getNormalImage();
        const engine::Size shown = picture != nullptr ? picture->getContentSize() : button->getContentSize();
        const engine::Rect box(x - shown.width / 2, y - shown.height / 2, shown.width, shown.height);
        if (skill != nullptr && skill->m_nCurLevel > 0) {
            if (engine::BitmapFontLabel* level = engine::BitmapFontLabel::create(
                    std::to_string(skill->m_nCurLevel).c_str(), KTOVRA::getResIconLevel())) {
                level->setAnchorPoint(engine::Point(1, 0));
                level->setPosition(engine::Point(box.getMaxX() - 12, box.getMinY() + 12));
                // Added to the area at z 1, so the number is drawn over the icon, whose menu is at
                // the default order.
                node->addChild(level, 1);
            }
        }
        engine::Sprite* plate = KTOVRA::placeSprite(node, kNamePlateImage, engine::Point(0.5f, 1),
                                                    engine::Point(box.getMidX(), box.getMinY() - 4));
        if (plate == nullptr) continue;
        const engine::Size ps = plate->getContentSize();
        KTOVRA::addLabel(plate, skill != nullptr ? qorServerText::cutName(skill->getName()) : qorUtil::atu_rtStr("点击学习"), font,
                         fontSize, kNameColour, engine::Point(0.5f, 0.5f),
                         engine::Point(ps.width / 2, ps.height / 2));
    }
}

void KMercenarySkillLayer::updateUiCD() {
    KTOVRA::CD& cd = m_data->m_cd;
    cd.runtime();
    const int seconds = cd.getCdTime();
    // Runs each frame but touches the nodes only when the whole second changes. m_shownCdTime
    // starts at -1, so the first call with a time of 0 or more refreshes them.
    if (seconds == m_shownCdTime) return;
    m_shownCdTime = seconds;
    if (auto* label = dynamic_cast<engine::TtfLabel*>(findNode(kTimeLabelTag))) {
        label->setString(KTOVRA::makeStringWithTime(seconds, ":", true));
        label->setColor(cd.isCold() ? kRed : kWhite);
    }
    // Clearing is offered only while time is left; at 0 the button is disabled.
    if (auto* reset = dynamic_cast<engine::MenuItem*>(findNode(kResetButtonTag)))
        reset->setEnabled(seconds > 0);
}

// ---- controls ------------------------------------------------------------------------

void KMercenarySkillLayer::onClickSkillButton(engine::Object* sender) {
    auto* button = dynamic_cast<engine::Node*>(sender);
    // The learning window becomes a sibling of this layer, so without a parent there is nowhere to
    // put it.
    engine::Node* parent = getParent();
    if (button == nullptr || parent == nullptr) return;
    const int slot = button->getTag() & 0xFFFFFF;
    KMercenarySkillLearnLayer* learn = KMercenarySkillLearnLayer::create();
    if (learn == nullptr) return;
    // Mercenary, slot and callback are set before the window is added, so they are in place when
    // it enters the scene.
    learn->setMercenaryId(m_data->m_mercenaryId);
    learn->setCurSkillPos(slot);
    learn->setCallback(this, &KMercenarySkillLayer::onReaumeFromLearnLayer);
    learn->setPosition(engine::Point(0, 0));
    parent->addChild(learn, kLearnLayerZ);
    // Slots are logged from 1, slot 0 as 1 and slot 5 as 6, because 0 stands for the reset button
    // in onClickResetCDButton().
    xpOperLog::sharedXpOperLog()->clientOperLog(2, 5, 2, static_cast<unsigned char>(slot + 1));
}

void KMercenarySkillLayer::onReaumeFromLearnLayer(engine::Object* /*sender*/) {
    initUiActiveArea();
    initUiPassiveArea();
    // Learning may have changed the cool-down, so it is asked for again instead of relying on the
    // held value.
    KMercenarySkillData::sMERCENARY_GetMercenarySkillCd();
}

void KMercenarySkillLayer::onClickResetCDButton(engine::Object* /*sender*/) {
    if (m_touch.isDisable()) return;
    // Without a price the method returns before the lock is set, so the button stays usable for
    // the next try.
    const std::optional<int32_t> price = m_data->m_cd.clearPrice();
    if (!price) {
        engine::log("KMercenarySkillLayer: the cool-down has no clearing price; no reset is offered");
        return;
    }
    // Locked before the box opens, so further clicks cannot stack boxes. The lock ends with the
    // answer, a message of subtype 31, a protocol error, or when update() has counted it down.
    m_touch.setDisable(kLockSeconds);
    char text[128];
    // In UTF-8 the text needs at most 47 bytes even with an 11-character number, so it fits the
    // buffer uncut.
    std::snprintf(text, sizeof text, "花费%d钻石立即消除冷却时间", *price);
    NotifyManager::shareNotifyManager()->SendNotifyMsg(
        qorUtil::atu_rtStr(text), kResetBoxType, this,
        notifymsg_selector(&KMercenarySkillLayer::onInquireResetCD), kBoxWidth, kBoxHeight);
    xpOperLog::sharedXpOperLog()->clientOperLog(2, 5, 2, 0);
}

void KMercenarySkillLayer::onInquireResetCD(int answer) {
    // Any answer ends the lock of the question. Only answer 2 sends the reset, which then takes a
    // fresh lock for the wait on the server.
    m_touch.setDisable(0);
    if (answer != 2) return;
    KMercenarySkillData::sMERCENARY_ResetMercenarySkillCd();
    m_touch.setDisable(kLockSeconds);
}
