/*
 * Builds a popup around one mercenary, animates it in and keeps the shared showing flag in step
 * with the number of popups on the stage. create does the building through initCommon, so the
 * content exists before onEnter starts the animation and raises s_nShown. While the popup is
 * shown, update ends running tutorial steps; OK settles the tutorial flag and removes the popup,
 * which leads to onExit and the count going down. The count is static because several popups can
 * overlap and only the last to leave may clear the flag.
 */
#include "ui/yongbing/xpGetYongBingShow.h"

#include "engine/actions/EaseExponentialOut.h"
#include "engine/actions/FadeIn.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/RotateBy.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Spawn.h"
#include "engine/label/TtfLabel.h"
#include "engine/menu/Menu.h"
#include "engine/menu/MenuItemSprite.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/Director.h"
#include "engine/scene/TintNode.h"
#include "engine/sprite/Sprite.h"
#include "engine/touch/TouchDispatcher.h"
#include "gameunit/Role.h"
#include "qor/base/qorUtil.h"
#include "ui/activity/xpShareData.h"
#include "ui/base/CQCommonClass.h"
#include "ui/guide/xpGuideManagement.h"
#include "ui/klib/CAnimateNode.h"
#include "ui/klib/KTOVRA.h"
#include "ui/yongbing/xpYongBingDes.h"

int xpGetYongBingShow::s_nShown = 0;

namespace {
const char* const kLight = "ui/yongbing/nui_yingbingtishi2.png";
const char* const kTitle = "ui/yongbing/nui_yingbingtishi1.png";
const char* const kNamePlate = "ui/yongbing/nui_yingbingtishi3.png";
const char* const kButton = "ui/n_gongyong/n_jiemian23.png";
const char* const kButtonFont = "ui/n_fnt_font/anniu1.fnt";
// An alpha of 191 out of 255 covers the scene with about 75 percent black.
const engine::Color4 kDimmer(0, 0, 0, 191);
const engine::Color3 kNameColour(255, 255, 0);
const float kNameFontSize = 20;
// Used as the angle of a one-second rotation that repeats, so a full turn of the light takes 12
// seconds.
const float kLightDegreesPerSecond = 30;
const float kFigureY = 130;
const float kTitleDrop = 45;
const float kNamePlateY = 80;
const float kButtonY = -50;
}  // namespace

xpGetYongBingShow* xpGetYongBingShow::create(xpYongBingDes* mercenary) {
    if (mercenary == nullptr) return nullptr;
    xpGetYongBingShow* popup = new xpGetYongBingShow();
    if (!popup->init() || !popup->initCommon(mercenary)) {
        // The destructor releases the mercenary if initCommon had already retained it.
        delete popup;
        return nullptr;
    }
    popup->autorelease();
    return popup;
}

xpGetYongBingShow::~xpGetYongBingShow() {
    if (m_pMercenary != nullptr) m_pMercenary->release();
}

bool xpGetYongBingShow::initCommon(xpYongBingDes* mercenary) {
    if (mercenary == nullptr) return false;
    // Retained before the old one is released, so calling this again with the same mercenary is
    // fine. The old content is then thrown away and its two pointers cleared before anything new
    // is built.
    mercenary->retain();
    if (m_pMercenary != nullptr) m_pMercenary->release();
    m_pMercenary = mercenary;
    removeAllChildrenWithCleanup(true);
    m_pBoxNode = nullptr;
    m_pMenu = nullptr;

    const engine::Size win = qorUtil::getWinSize();
    setPosition(win.width / 2, win.height / 2);
    engine::ColorLayer* dimmer = engine::ColorLayer::create(kDimmer, win.width, win.height);
    // The popup's origin sits at the middle of the window, so the dimmer goes back by half a
    // window: at 960 by 640 the popup is at (480, 320) and the dimmer at (-480, -320), which puts
    // its corner on the window's corner.
    dimmer->setPosition(-win.width / 2, -win.height / 2);
    addChild(dimmer);

    engine::TintNode* box = engine::TintNode::create();
    // Lets the fade that onEnter runs on the box reach the pictures and labels inside it.
    box->setCascadeOpacityEnabled(true);
    box->setAnchorPoint(engine::Point(0.5f, 0.5f));
    box->setPosition(0, 0);
    addChild(box);
    setBoxNode(box);

    engine::Sprite* light = engine::Sprite::create(kLight);
    // The light's picture gives the box its size, and the other parts are placed from that size.
    // If it cannot be loaded the size is 0 by 0 and they are centred on x 0.
    const engine::Size size = light != nullptr ? light->getContentSize() : engine::Size(0, 0);
    box->setContentSize(size);
    if (light != nullptr) {
        light->setPosition(size.width / 2, size.height / 2);
        light->runAction(
            engine::RepeatForever::create(engine::RotateBy::create(1, kLightDegreesPerSecond)));
        box->addChild(light);
    }
    KTOVRA::CAnimateNode* figure = KTOVRA::CAnimateNode::create();
    figure->setIsShowTempImage(false);
    figure->setAnchorPoint(engine::Point(0.5f, 0));
    figure->setPosition(size.width / 2, kFigureY);
    figure->initWithVal(mercenary->aniId, KTOVRA::CAnimateNode::kModeDownload);
    box->addChild(figure);
    KTOVRA::placeSprite(box, kTitle, engine::Point(0.5f, 0), engine::Point(size.width / 2, size.height - kTitleDrop));
    if (engine::Sprite* plate = KTOVRA::placeSprite(box, kNamePlate, engine::Point(0.5f, 0),
                                                    engine::Point(size.width / 2, kNamePlateY))) {
        const engine::Size& plateSize = plate->getContentSize();
        // The label belongs to the plate, so the name stays centred on it wherever the plate is
        // placed.
        KTOVRA::addLabel(plate, mercenary->name, qorUtil::getFontNameChinese(), kNameFontSize, kNameColour,
                         engine::Point(0.5f, 0.5f), engine::Point(plateSize.width / 2, plateSize.height / 2));
    }
    engine::MenuItemSprite* ok = CQCommonClass::createMenuItemForButton(
        kButton, kButton, kButton, qorUtil::atu_rtBuf("确定"), kButtonFont,
        engine::ObjectCallback(this, &xpGetYongBingShow::onClose), true, 1, 2);
    if (ok != nullptr) {
        ok->setAnchorPoint(engine::Point(0, 0));
        ok->setPosition(0, 0);
        m_pMenu = engine::Menu::createWithItem(ok);
        // The item sits at the menu's origin by its lower left corner, so half its width is taken
        // off to centre it: a box 400 wide and a button 120 wide give x 140, and the button spans
        // 140 to 260. The negative y puts it below the box's lower edge.
        m_pMenu->setPosition(size.width / 2 - ok->getContentSize().width / 2, kButtonY);
        box->addChild(m_pMenu);
    }
    setTouchEnabled(true, true);
    return true;
}

void xpGetYongBingShow::onEnter() {
    qorUiTouchLayer::onEnter();
    if (m_pMenu != nullptr) m_pMenu->setHandlerPriority(kPopupPriority);
    if (m_pBoxNode != nullptr) {
        // Starts from nothing so that the box does not flash at full size before the first step of
        // the action.
        m_pBoxNode->setScale(0);
        // Growth and fade run side by side: up to 1.1 in 0.3 seconds, back to 1.0 in another 0.1,
        // while the fade lasts 0.6 and so ends 0.2 seconds after the size has settled.
        m_pBoxNode->runAction(engine::Spawn::create(
            engine::Sequence::create(engine::EaseExponentialOut::create(engine::ScaleTo::create(0.3f, 1.1f)),
                                     engine::ScaleTo::create(0.1f, 1.0f)),
            engine::FadeIn::create(0.6f)));
    }
    scheduleUpdate();
    ++s_nShown;
    xpShareData::shareXpShareData()->setGetNewMerShow(1);
}

void xpGetYongBingShow::onExit() {
    qorUiTouchLayer::onExit();
    unscheduleUpdate();
    if (s_nShown > 0) --s_nShown;
    // With two popups open, the first to leave brings the count from 2 to 1 and the flag stays
    // set; the second brings it to 0 and clears it.
    if (s_nShown == 0) xpShareData::shareXpShareData()->setGetNewMerShow(0);
}

void xpGetYongBingShow::update(float dt) {
    (void)dt;
    xpGuideManagement* guide = xpGuideManagement::sharedXpGuideManagement();
    // Checked every frame and not just on entering, so a step that starts while the popup is up is
    // ended as well.
    if (guide->isGuideing()) guide->guideEnd();
}

void xpGetYongBingShow::onClose(engine::Object* sender) {
    (void)sender;
    xpShareData* share = xpShareData::shareXpShareData();
    // Cleared first, then set again only for early progress: 6 leaves the flag at 1, 7 leaves it
    // at 0. This is settled before the removal below, because that runs onExit and may clear the
    // showing flag.
    share->setNewMerGuide(0);
    if (TOVRA::Role::shareRole()->m_nMainTaskProgress <= kGuideProgress) share->setNewMerGuide(1);
    // The menu's touch holds the popup to the end of the frame.
    retain();
    autorelease();
    removeFromParentAndCleanup(true);
}

void xpGetYongBingShow::registerWithTouchDispatcher() {
    engine::Director::getInstance()->getTouchDispatcher()->addTargetedHandler(this, kPopupPriority, true);
}

void xpGetYongBingShow::updateMenuHandlerPriority(float dt) {
    (void)dt;
    if (m_pMenu == nullptr) return;
    m_pMenu->setHandlerPriority(kMenuPriority);
    unschedule(&xpGetYongBingShow::updateMenuHandlerPriority);
}
