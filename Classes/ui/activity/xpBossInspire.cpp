/*
 * Shows the popup from the player status in KWorldBossData and rebuilds it whole when a new status
 * message arrives. create() builds the content at once, onEnter() starts listening, and
 * handleSegmentFunc() runs initComponent() again, which replaces m_pContent and the widget
 * pointers into it. update() counts the cool-down from the two figures initComponent() copied. A
 * click on a price button only sends a request; the popup changes when the next status comes in.
 */
#include "ui/activity/xpBossInspire.h"

#include "BOSS.h"
#include "engine/base/Clamp.h"
#include "engine/label/TtfLabel.h"
#include "engine/menu/Menu.h"
#include "engine/sprite/NineSliceSprite.h"
#include "engine/sprite/Sprite.h"
#include "engine/touch/Touch.h"
#include "net/socket/qorNetConnect.h"
#include "qor/base/qorGameMgr.h"
#include "qor/base/qorUtil.h"
#include "ui/base/qorHyperTextLayer.h"
#include "ui/base/xpCCMenuItemSprite.h"
#include "ui/copy/KWorldBossData.h"

namespace {

constexpr int kPlayerStatusSubType = 3;
const char* const kFrame = "ui/worldboss/nui_sjboss800.png";
const char* const kButtonNormal = "ui/worldboss/nui_sjboss12.png";
const char* const kButtonPressed = "ui/worldboss/nui_sjboss13.png";
const engine::Size kFrameSize(367, 298);
const engine::Color3 kHeadlineColour(232, 230, 211);
const engine::Color3 kPriceColour(255, 153, 0);
const engine::Color3 kCoolDownColour(2, 242, 2);

}  // namespace

xpBossInspire* xpBossInspire::create() {
    xpBossInspire* layer = new xpBossInspire();
    if (!layer->init()) {
        delete layer;
        return nullptr;
    }
    layer->setTouchEnabled(true, true);
    // Runs before the layer enters the scene, so the popup opens with the status the shared data
    // already holds.
    layer->initComponent();
    layer->autorelease();
    return layer;
}

xpBossInspire::~xpBossInspire() {
    // Unregisters by object alone, which also covers a layer destroyed without having gone through
    // onExit().
    qorNetConnect::sharedNetConnect()->unRegisterHandleSegment(this);
}

bool xpBossInspire::init() {
    if (!qorUiScreenLayer::init()) return false;
    const engine::Size win = qorUtil::getWinSize();
    // The background is anchored at its centre and never given a position, so it is the layer's
    // origin in the middle of the window that centres the popup.
    setPosition(engine::Point(win.width / 2, win.height / 2));
    return true;
}

void xpBossInspire::onEnter() {
    qorUiScreenLayer::onEnter();
    qorNetConnect::sharedNetConnect()->registerHandleSegment(
        handlesegment_selector(&xpBossInspire::handleSegmentFunc), this, kBossMainType, 0);
    qorUtil::addBgMask(this);
}

void xpBossInspire::onExit() {
    qorUiScreenLayer::onExit();
    qorNetConnect::sharedNetConnect()->unRegisterHandleSegment(
        handlesegment_selector(&xpBossInspire::handleSegmentFunc), this, kBossMainType);
}

engine::Node* xpBossInspire::createButtonFace(const char* topPicture, const char* middlePicture,
                                              const std::string& price) {
    // Made only to be measured, never added: the face takes the normal picture's size on the
    // pressed button too, so both faces are laid out alike.
    engine::Sprite* normal = engine::Sprite::create(kButtonNormal);
    const engine::Size size = normal != nullptr ? normal->getContentSize() : engine::Size(0, 0);
    engine::Node* face = engine::Node::create();
    face->setContentSize(size);
    face->setAnchorPoint(engine::Point(0.5f, 0.5f));
    if (engine::Sprite* top = engine::Sprite::create(topPicture)) {
        top->setAnchorPoint(engine::Point(0.5f, 1));
        top->setPosition(size.width / 2, size.height - 8);
        face->addChild(top);
    }
    if (engine::Sprite* middle = engine::Sprite::create(middlePicture)) {
        middle->setPosition(size.width / 2, size.height / 2);
        face->addChild(middle);
    }
    if (engine::TtfLabel* label =
            engine::TtfLabel::create(qorUtil::atu_rtBuf(price.c_str()), qorUtil::getFontNameChinese(), 18)) {
        label->setColor(kPriceColour);
        label->setAnchorPoint(engine::Point(0.5f, 0));
        label->setPosition(size.width / 2, 8);
        face->addChild(label);
    }
    return face;
}

namespace {

// A button picture with a face centred on it.
engine::Sprite* buttonImage(const char* file, engine::Node* face) {
    engine::Sprite* image = engine::Sprite::create(file);
    if (image == nullptr) return nullptr;
    const engine::Size size = image->getContentSize();
    // Relies on the face's centre anchor, set in createButtonFace(). A node has one parent, so
    // each of the four button pictures needs a face of its own.
    face->setPosition(size.width / 2, size.height / 2);
    image->addChild(face);
    return image;
}

}  // namespace

void xpBossInspire::initComponent() {
    // Frame, headline, buttons and cool-down label all hang below m_pContent, so removing it
    // clears the old status in one step and leaves the mask from onEnter() alone.
    if (m_pContent != nullptr) m_pContent->removeFromParentAndCleanup(true);
    m_pContent = engine::Node::create();
    addChild(m_pContent);
    // These pointed into the content just removed. update() tests the gold button and the label
    // for null, so it stays idle if the frame picture fails below.
    m_pGoldButton = nullptr;
    m_pDiamondButton = nullptr;
    m_pCoolDownLabel = nullptr;

    m_pBackground = qorUtil::create9Sprite(kFrame);
    if (m_pBackground == nullptr) return;
    m_pBackground->setAnchorPoint(engine::Point(0.5f, 0.5f));
    m_pBackground->setContentSize(kFrameSize);
    m_pContent->addChild(m_pBackground);
    const engine::Size frame = m_pBackground->getContentSize();

    KWorldBossData* data = KWorldBossData::retainData();
    // A reference into the shared data: whatever is needed from it is copied out before release().
    const BOSS_NotifyPlayerStatus& status = data->getPlayerStatus();
    const int gold = status.getInspireGold();
    const int token = status.getInspireToken();
    // The server gives the seconds left at the moment of sending, so the figure means something
    // only together with the arrival time beside it.
    m_nFreezeInspire = status.getFreezeInspire();
    m_dArrival = static_cast<double>(data->getFreezeArrival());
    // Level 3 with 15 percent reads "当前鼓舞层数 3,队伍属性＋15%", the level alone inside the colour tag.
    m_strHeadline = qorUtil::atu_rtStr(("当前鼓舞层数 <c00ff00>" + std::to_string(status.getInspireLevel()) +
                                        "</c>,队伍属性＋" + std::to_string(status.getProPercent()) + "%")
                                           .c_str());
    data->release();

    qorHyperTextLayer* headline = qorHyperTextLayer::create(
        m_strHeadline.c_str(), static_cast<int>(frame.width - 30), qorUtil::getFontNameChinese(), 20, true);
    headline->setTextColor(kHeadlineColour);
    // The holder takes the size of the laid-out text, so a headline of one line or several hangs
    // by its top centre at y 278, 20 below the top of the 298 high frame.
    engine::Node* holder = engine::Node::create();
    holder->setContentSize(headline->getContentSize());
    holder->addChild(headline);
    holder->setAnchorPoint(engine::Point(0.5f, 1));
    holder->setPosition(frame.width / 2, frame.height - 20);
    m_pBackground->addChild(holder);

    const std::string goldPrice = std::to_string(gold) + " 金币";
    const std::string tokenPrice = std::to_string(token) + " 钻石";
    const engine::ObjectCallback click(this, &xpBossInspire::onClickDownItem);
    m_pGoldButton = xpCCMenuItemSprite::create(
        buttonImage(kButtonNormal, createButtonFace("ui/worldboss/nui_sjboss16.png",
                                                    "ui/worldboss/nui_sjboss14.png", goldPrice)),
        buttonImage(kButtonPressed, createButtonFace("ui/worldboss/nui_sjboss16.png",
                                                     "ui/worldboss/nui_sjboss14.png", goldPrice)),
        nullptr, click);
    // onClickDownItem() sends the tag as the request's type, so the two tag values are part of the
    // protocol and not free to change.
    m_pGoldButton->setTag(kGoldTag);
    qorUtil::alignMenuItem(m_pGoldButton);
    // Gold hangs by its right edge at -10 and diamonds by the left edge at 10, which keeps a gap
    // of 20 between them whatever the width of the pictures.
    m_pGoldButton->setAnchorPoint(engine::Point(1, 0));
    m_pGoldButton->setPosition(-10, 0);
    m_pDiamondButton = engine::MenuItemSprite::create(
        buttonImage(kButtonNormal, createButtonFace("ui/worldboss/nui_sjboss17.png",
                                                    "ui/worldboss/nui_sjboss15.png", tokenPrice)),
        buttonImage(kButtonPressed, createButtonFace("ui/worldboss/nui_sjboss17.png",
                                                     "ui/worldboss/nui_sjboss15.png", tokenPrice)),
        nullptr, click);
    m_pDiamondButton->setTag(kDiamondTag);
    qorUtil::alignMenuItem(m_pDiamondButton);
    m_pDiamondButton->setAnchorPoint(engine::Point(0, 0));
    m_pDiamondButton->setPosition(10, 0);
    engine::Menu* menu = engine::Menu::create();
    menu->addChild(m_pGoldButton);
    menu->addChild(m_pDiamondButton);
    menu->setPosition(frame.width / 2 - 14, 45);
    m_pBackground->addChild(menu);

    // Left empty here; update() writes the time.
    m_pCoolDownLabel = engine::TtfLabel::create("", qorUtil::getFontNameChinese(), 24);
    m_pCoolDownLabel->setColor(kCoolDownColour);
    m_pCoolDownLabel->setPosition(102, 44);
    m_pBackground->addChild(m_pCoolDownLabel);
}

void xpBossInspire::update(float /*dt*/) {
    if (m_pGoldButton == nullptr || m_pCoolDownLabel == nullptr) return;
    // Arrival and current time are in milliseconds, the cool-down in seconds: 30 seconds with
    // 12000 ms gone leaves 18. The button comes on only below zero, so at exactly 0 it is still
    // disabled. The diamond button is not tied to this time.
    double left = static_cast<double>(m_nFreezeInspire) - (qorUtil::getCurrentTime() - m_dArrival) / 1000.0;
    if (left < 0) {
        left = 0;
        m_pGoldButton->setEnabled(true);
    } else {
        m_pGoldButton->setEnabled(false);
    }
    m_pCoolDownLabel->setString(
        qorUtil::atu_rtBuf(qorUtil::formatTimeByFnt(engine::clampToInt(left)).c_str()));
}

bool xpBossInspire::touchBegan(engine::Touch* touch) {
    if (m_pBackground == nullptr || touch == nullptr) return true;
    // boundingBox() is in the parent's coordinates, so the touch has to be converted to the
    // parent's space and not to the background's own.
    const engine::Point at = m_pBackground->getParent()->convertTouchToNodeSpace(touch);
    if (!m_pBackground->boundingBox().containsPoint(at)) qorGameMgr::sharedGameMgr()->popLayer(kName, true);
    return true;
}

bool xpBossInspire::handleSegmentFunc(AbstractData* message) {
    if (message != nullptr && message->getMainType() == kBossMainType &&
        message->getSubType() == kPlayerStatusSubType) {
        // The message serves only as a signal; the figures shown are those KWorldBossData holds
        // when this runs.
        initComponent();
    }
    return false;
}

void xpBossInspire::onClickDownItem(engine::Object* sender) {
    auto* button = dynamic_cast<engine::Node*>(sender);
    if (button != nullptr) rBOSS_RequestInspire(button->getTag());
}

void xpBossInspire::rBOSS_RequestInspire(int type) {
    auto* request = new BOSS_RequestInspire();
    // The tags in use, 0 and 1, fit the signed char of the protocol field.
    request->setType(static_cast<signed char>(type));
    request->setIsCheckReturnOverTime(true);
    qorNetConnect::sharedNetConnect()->sendRequest(request);
}
