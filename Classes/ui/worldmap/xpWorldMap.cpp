/*
 * Builds the world picture, the city entries and the role's figure, and turns a chosen city into a
 * change of map. The layer is placed at the window's centre, so children at (0, 0) are centred. On
 * entering, the cities are created first and then the figure. A click writes the target map and
 * position to the shared travel object, the figure walks, and roleActionLoadCityMap reads that
 * object back into the role. Travel mode joins the same path at the end of initRole, so the travel
 * object must hold its city, map and position by then.
 */
#include "ui/worldmap/xpWorldMap.h"

#include <cmath>

#include "engine/actions/Call.h"
#include "engine/actions/Delay.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Array.h"
#include "engine/menu/Menu.h"
#include "engine/menu/MenuItemSprite.h"
#include "engine/scene/Director.h"
#include "engine/sprite/Sprite.h"
#include "engine/touch/TouchDispatcher.h"
#include "gameunit/Role.h"
#include "qor/base/qorGameMgr.h"
#include "qor/base/qorSharedData.h"
#include "qor/base/qorUtil.h"
#include "qor/sptMap/AnimatePlayer.h"
#include "ui/base/CQCommonClass.h"
#include "ui/base/qorUiVirtualMenu.h"
#include "ui/klib/KTOVRA.h"
#include "ui/worldmap/xpWorldMapItemDesc.h"
#include "ui/worldmap/xpWorldMapJsonPool.h"
#include "ui/worldmap/xpWorldMapManagement.h"
#include "ui/worldmap/xpWorldMapSetting.h"

namespace {

// Sets the walk's duration from its length: 300 points take 5 seconds.
constexpr float kWalkPointsPerSecond = 60.0f;
constexpr float kArrivalPause = 0.2f;
constexpr float kFigureScale = 0.71f;
// Travel positions count cells while the role's position is in pixels: cell 12 becomes pixel 768.
constexpr float kCellPixels = 64.0f;
constexpr int kStandIndex = 0;
constexpr int kWalkIndex = 2;
const char* const kCloseImage = "ui/n_gongyong/n_jiemian07.png";

}  // namespace

xpWorldMap* xpWorldMap::create() {
    xpWorldMap* screen = new xpWorldMap();
    if (!screen->init()) {
        delete screen;
        return nullptr;
    }
    screen->autorelease();
    return screen;
}

xpWorldMap::~xpWorldMap() {
    // Only the two retained members are released here; the picture, the name layer and the figure
    // belong to their parent nodes.
    if (m_pVirtualMenu != nullptr) m_pVirtualMenu->release();
    if (m_pCities != nullptr) m_pCities->release();
}

bool xpWorldMap::init() {
    if (!qorUiTouchLayer::init()) return false;
    setTouchEnabled(true, true);
    m_pVirtualMenu = qorUiVirtualMenu::create();
    m_pVirtualMenu->retain();
    m_pCities = xpWorldMapJsonPool::sharedWorldMapSettingPool()->getWorldMapArr();
    // The pool releases its array when it loads again, so the screen holds its own reference. The
    // city pointers found by the two lookups are not retained and rely on this array staying
    // alive.
    if (m_pCities != nullptr) m_pCities->retain();

    m_pWorldPicture = engine::Sprite::create("ui/worldmap/ui_sjdt01.png");
    // An empty sprite stands in when the picture does not load, because the code below and
    // initRole use its size and add children to it without a null check.
    if (m_pWorldPicture == nullptr) m_pWorldPicture = engine::Sprite::create();
    m_pWorldPicture->setAnchorPoint(engine::Point(0.5f, 0.5f));
    m_pWorldPicture->setPosition(engine::Point(0, 0));
    addChild(m_pWorldPicture);

    m_pNameLayer = engine::Node::create();
    // Size, anchor and position equal the picture's, so the same coordinates mean the same spot in
    // both. The entries depend on this: they sit in the picture, but their name plates are placed
    // here with the entry's own coordinates.
    m_pNameLayer->setContentSize(m_pWorldPicture->getContentSize());
    m_pNameLayer->setAnchorPoint(engine::Point(0.5f, 0.5f));
    m_pNameLayer->setPosition(engine::Point(0, 0));
    addChild(m_pNameLayer);

    const engine::Size win = qorUtil::getWinSize();
    if (engine::MenuItemSprite* close = CQCommonClass::createMenuItemForButton(
            kCloseImage, kCloseImage, kCloseImage, nullptr, nullptr,
            engine::ObjectCallback(this, &xpWorldMap::onClose), false, 0, 1)) {
        const engine::Size size = close->getContentSize();
        // Measured from the window's centre: a 960 by 640 window and a 60 by 60 button give (420,
        // 260).
        close->setPosition(engine::Point(win.width / 2 - size.width, win.height / 2 - size.height));
        KTOVRA::setMenuItemSpriteSizeScale(close, 1.5f);
        engine::Menu* menu = engine::Menu::createWithItem(close);
        menu->setPosition(engine::Point(0, 0));
        menu->setTag(kCloseMenuTag);
        addChild(menu);
    }
    setPosition(engine::Point(win.width / 2, win.height / 2));
    return true;
}

void xpWorldMap::onEnter() {
    qorUiTouchLayer::onEnter();
    initWorldMap();
}

void xpWorldMap::onExit() {
    qorUiTouchLayer::onExit();
}

void xpWorldMap::initWorldMap() {
    if (m_pCities != nullptr) {
        const int currentMap = TOVRA::Role::shareRole()->getMapId();
        for (unsigned int i = 0; i < m_pCities->count(); ++i) {
            auto* city = dynamic_cast<xpWorldMapSetting*>(m_pCities->objectAtIndex(i));
            if (city == nullptr) continue;
            xpWorldMapItemDesc* entry = xpWorldMapItemDesc::create(
                m_pVirtualMenu, engine::ObjectCallback(this, &xpWorldMap::onClickDownCity), m_pNameLayer);
            entry->setInfo(city);
            entry->setAnchorPoint(engine::Point(0, 0));
            // The city the role is already in stays visible but cannot be chosen.
            if (city->bMapIdInCity(currentMap)) entry->getButton()->setEnabled(false);
            // The opened flag is settled by setInfo, so it must be read after that call. A closed
            // entry gets no parent and is left to the autorelease pool.
            if (entry->getOpened()) m_pWorldPicture->addChild(entry);
        }
    }
    initRole();
}

void xpWorldMap::initRole() {
    TOVRA::Role* role = TOVRA::Role::shareRole();
    m_pCurCity = fingCityByMapId(role->getMapId());
    // The fallback city may be missing from the table too; then there is no figure, and a later
    // choice enters the map without a walk.
    if (m_pCurCity == nullptr) m_pCurCity = fingCityByMapId(kFallbackMapId);
    if (m_pCurCity != nullptr) {
        m_pRole = TOVRA::AnimatePlayer::create(role->getIwcoFullPath());
        if (m_pRole != nullptr) {
            m_pRole->setLoop(1);
            m_pRole->setPosition(m_pCurCity->getCityPosition());
            m_pRole->setAnimateIndex(kStandIndex);
            m_pRole->setScale(kFigureScale);
            // In the right half of the picture the figure is mirrored to look left: with a picture
            // 1000 wide, a city at x 700 gives a horizontal scale of -0.71.
            if (m_pCurCity->getCityPosition().x > m_pWorldPicture->getContentSize().width / 2) {
                m_pRole->setScaleX(-m_pRole->getScaleX());
            }
            // The sign records the side the figure looks to, positive for right;
            // roleActionMoveToCity compares it with the walking direction.
            m_fFacing = m_pRole->getScaleX();
            m_pWorldPicture->addChild(m_pRole);
        }
    }
    // Stands outside the figure's block so that travel goes on even when no figure could be made.
    xpWorldMapManagement* travel = xpWorldMapManagement::sharedXpWorldMapManagement();
    if (travel->getBautoLoad()) {
        m_pDestCity = travel->getCity();
        roleActionMoveToCity();
    }
}

void xpWorldMap::onClickDownCity(engine::Object* sender) {
    auto* button = dynamic_cast<engine::Node*>(sender);
    if (button == nullptr) return;
    // The button's tag is the city id that setInfo put there.
    m_pDestCity = fingCityByCityId(button->getTag());
    if (m_pDestCity == nullptr) return;
    xpWorldMapManagement* travel = xpWorldMapManagement::sharedXpWorldMapManagement();
    // The target is handed over through the travel object because roleActionLoadCityMap reads only
    // that, not m_pDestCity.
    travel->setMapId(m_pDestCity->getCityMainMapId());
    travel->setRoleX(static_cast<int>(m_pDestCity->getRolePosition().x));
    travel->setRoleY(static_cast<int>(m_pDestCity->getRolePosition().y));
    roleActionMoveToCity();
}

xpWorldMapSetting* xpWorldMap::fingCityByCityId(int cityId) const {
    if (m_pCities == nullptr) return nullptr;
    for (unsigned int i = 0; i < m_pCities->count(); ++i) {
        auto* city = dynamic_cast<xpWorldMapSetting*>(m_pCities->objectAtIndex(i));
        // Should two cities share an id, the first in the table wins.
        if (city != nullptr && city->getCityId() == cityId) return city;
    }
    return nullptr;
}

xpWorldMapSetting* xpWorldMap::fingCityByMapId(int mapId) const {
    if (m_pCities == nullptr) return nullptr;
    for (unsigned int i = 0; i < m_pCities->count(); ++i) {
        auto* city = dynamic_cast<xpWorldMapSetting*>(m_pCities->objectAtIndex(i));
        // A map listed under several cities resolves to the first of them in table order.
        if (city != nullptr && city->bMapIdInCity(mapId)) return city;
    }
    return nullptr;
}

void xpWorldMap::roleActionMoveToCity() {
    // Touch goes off and the close button goes away before the walk, so that no second choice and
    // no closing can interrupt it.
    setTouchEnabled(false);
    removeChildByTag(kCloseMenuTag, true);
    // Without a figure or a city to walk to there is nothing to show: the map is entered at once.
    if (m_pRole == nullptr || m_pCurCity == nullptr || m_pDestCity == nullptr) {
        roleActionLoadCityMap();
        return;
    }
    m_pRole->setLoop(1);
    m_pRole->setAnimateIndex(kWalkIndex);
    const engine::Point from = m_pCurCity->getCityPosition();
    const engine::Point to = m_pDestCity->getCityPosition();
    const bool toTheRight = to.x > from.x;
    // Mirrors the figure only when it looks the wrong way. Facing is negative at x 700: a walk to
    // x 900 flips it, a walk to x 300 leaves it. Equal x counts as walking left.
    if ((toTheRight && m_fFacing < 0) || (!toTheRight && m_fFacing > 0)) {
        m_pRole->setScaleX(-m_pRole->getScaleX());
    }
    // The straight distance keeps the speed the same for near and far cities: from (100, 100) to
    // (400, 500) is 500 points, about 8.3 seconds, and then the pause before the map is entered.
    const float distance = std::hypot(to.x - from.x, to.y - from.y);
    m_pRole->runAction(engine::Sequence::create(
        engine::MoveTo::create(distance / kWalkPointsPerSecond, to), engine::Delay::create(kArrivalPause),
        engine::Call::create(this, &xpWorldMap::roleActionLoadCityMap)));
}

void xpWorldMap::roleActionLoadCityMap() {
    xpWorldMapManagement* travel = xpWorldMapManagement::sharedXpWorldMapManagement();
    TOVRA::Role* role = TOVRA::Role::shareRole();
    role->setMapId(static_cast<short>(travel->getMapId()));
    role->setPixelPosition(travel->getRoleX() * kCellPixels, travel->getRoleY() * kCellPixels);
    // Travel mode ends here; left on, the next opening of this screen would start walking again by
    // itself.
    travel->setBautoLoad(false);
    qorSharedData::sharedData()->setIsNeedReflashNpc(true);
    // Comes last, so the role already has its new map and position when the loader is queued.
    qorGameMgr::sharedGameMgr()->pushLayer("SceneLoader", 0, false);
}

void xpWorldMap::onClose(engine::Object* /*sender*/) {
    qorGameMgr::sharedGameMgr()->setLayerVisable("CQMainSceneLayer", true);
    qorGameMgr::sharedGameMgr()->popLayer("xpWorldMap", true);
}

void xpWorldMap::registerWithTouchDispatcher() {
    engine::Director::getInstance()->getTouchDispatcher()->addTargetedHandler(this, kTouchPriority, true);
}

bool xpWorldMap::touchBegan(engine::Touch* touch) {
    m_pVirtualMenu->touchBegan(touch);
    // Claims the touch even when no button was hit, so that its end is delivered here and layers
    // behind do not react to it.
    return true;
}

void xpWorldMap::touchEnded(engine::Touch* touch) {
    m_pVirtualMenu->touchEnded(touch);
}
