/*
 * Builds a wheel picture with job items placed on a circle around it, and routes touches to a
 * virtual menu that holds those items. initCommon creates the wheel first, because the item holder
 * copies its size and the circle's radius comes from that. Each item is both a child of the
 * holder, which draws it, and an entry of the menu, which receives the touches. The item's tag is
 * its job position and serves as table index at creation and as lookup key in getItem.
 */
#include "ui/loagin/xpCreatePlayerItemLayer.h"

#include <cmath>
#include <vector>

#include "engine/actions/EaseExponentialOut.h"
#include "engine/actions/RotateBy.h"
#include "engine/actions/SplineTo.h"
#include "engine/sprite/Sprite.h"
#include "qor/base/NotifyManager.h"
#include "qor/base/qorUtil.h"
#include "qor/speAction/qorSpeShader.h"
#include "ui/base/xpUiVirtualMenu.h"
#include "ui/loagin/CQActorJob.h"

xpCreatePlayerItem* xpCreatePlayerItem::create(int tag, const engine::ObjectCallback& callback) {
    // Checked before anything is built, because initCommon uses the tag as a direct index into
    // _ACTOR_JOB.
    if (tag < 0 || tag >= kActorJobCount) return nullptr;
    xpCreatePlayerItem* item = new xpCreatePlayerItem();
    if (!item->initCommon(tag, callback)) {
        // A plain delete is right here: autorelease has not run yet, so no pool holds the item.
        delete item;
        return nullptr;
    }
    item->autorelease();
    return item;
}

bool xpCreatePlayerItem::initCommon(int tag, const engine::ObjectCallback& callback) {
    const ActorJob& job = _ACTOR_JOB[tag];
    if (!initWithNormalSprite(engine::Sprite::create(job.normalImage), engine::Sprite::create(job.selectedImage),
                              nullptr, callback)) {
        return false;
    }
    setTag(tag);
    engine::Sprite* badge = engine::Sprite::create("ui/createplayer/n_wjs.png");
    // The badge is optional: without its picture the item still works, and setUnOpen skips it.
    if (badge != nullptr) {
        badge->setPosition(engine::Point(getContentSize().width / 2, getContentSize().height / 2));
        badge->setVisible(false);
        addChild(badge, 1);
        m_pBadge = badge;
    }
    return true;
}

void xpCreatePlayerItem::setUnOpen() {
    m_bUnOpen = true;
    if (m_pBadge != nullptr) m_pBadge->setVisible(true);
    qorSpeShader::sharedSpeShader()->setShaderType(this, true, qorSpeShader::kGrayShader);
    setAnchorPoint(engine::Point(1, 0.5f));
    // Replaces the callback given at creation, so the page is no longer called for this item.
    setTarget(this, &xpCreatePlayerItem::onClickByUnOpen);
}

void xpCreatePlayerItem::onClickByUnOpen(engine::Object* /*sender*/) {
    NotifyManager::shareNotifyManager()->SendNotifyMsg(qorUtil::atu_rtBuf("该职业暂时未开放"), 1);
}

void xpCreatePlayerItem::onEnter() {
    MenuItemSprite::onEnter();
    scheduleUpdate();
}

void xpCreatePlayerItem::onExit() {
    unscheduleUpdate();
    MenuItemSprite::onExit();
}

void xpCreatePlayerItem::update(float /*dt*/) {}

xpCreatePlayerItemLayer::xpCreatePlayerItemLayer() : m_pVirtualMenu(xpUiVirtualMenu::create()) {
    // The menu is never added as a child, so this reference keeps it alive until the destructor
    // releases it.
    m_pVirtualMenu->retain();
}

xpCreatePlayerItemLayer::~xpCreatePlayerItemLayer() {
    m_pVirtualMenu->release();
}

xpCreatePlayerItemLayer* xpCreatePlayerItemLayer::create(const engine::ObjectCallback& callback) {
    xpCreatePlayerItemLayer* wheel = new xpCreatePlayerItemLayer();
    if (!wheel->init()) {
        delete wheel;
        return nullptr;
    }
    wheel->setTouchEnabled(true, true);
    wheel->initCommon(callback);
    wheel->autorelease();
    return wheel;
}

// The circle's centre is (radius, radius), not the origin, so the points fall in a space whose
// corner is at zero. With radius 100, 0 degrees gives (200, 100) and 90 degrees gives (100, 200).
engine::Point xpCreatePlayerItemLayer::pointOnWheel(int radius, float degrees) {
    const float radians = degrees * 0.017453292f;
    return engine::Point(radius + radius * std::cos(radians), radius + radius * std::sin(radians));
}

void xpCreatePlayerItemLayer::initCommon(const engine::ObjectCallback& callback) {
    m_pWheel = engine::Sprite::create("ui/createplayer/n_jsxzgh.png");
    // An empty sprite stands in for a missing picture, so m_pWheel is never null in the lines
    // below.
    if (m_pWheel == nullptr) m_pWheel = engine::Sprite::create();
    m_pWheel->setPosition(engine::Point(0, 0));
    addChild(m_pWheel);
    // Only the picture turns; the items sit in a separate holder and move by their own paths, with
    // the same two seconds and easing.
    m_pWheel->runAction(engine::EaseExponentialOut::create(engine::RotateBy::create(2.0f, -30.0f)));

    m_pItemHolder = engine::Node::create();
    m_pItemHolder->setContentSize(m_pWheel->getContentSize());
    m_pItemHolder->setAnchorPoint(engine::Point(0.5f, 0.5f));
    m_pItemHolder->setPosition(engine::Point(120, 20));
    addChild(m_pItemHolder);
    const int radius = static_cast<int>(m_pItemHolder->getContentSize().width / 2);

    // Each item starts where the previous one's path ends and fans out to its own angle.
    const int starts[kActorJobCount] = {142, 142, 169, 192};
    // Both tables carry four angles, one per job. A larger kActorJobCount would leave the added
    // entries at 0, and their path would stay empty because the loop below starts at 142.
    const int ends[kActorJobCount] = {142, 169, 192, 217};
    for (int position = 0; position < kActorJobCount; ++position) {
        xpCreatePlayerItem* item = xpCreatePlayerItem::create(position, callback);
        // A job that cannot be built leaves a gap; the others keep their position as tag.
        if (item == nullptr) continue;
        item->setAnchorPoint(engine::Point(1, 0.5f));
        item->setPosition(pointOnWheel(radius, static_cast<float>(starts[position])));
        m_pItemHolder->addChild(item);
        m_pVirtualMenu->addItem(item);
        // The first job is the initial selection and stays at 142 degrees, so it needs no path.
        if (position == 0) {
            m_pVirtualMenu->setSelectedItem(item);
            continue;
        }
        // The last job is the one shown as not open; it still fans out like the others.
        if (position == kActorJobCount - 1) item->setUnOpen();
        std::vector<engine::Point> path;
        // One point per degree, both ends included: position 1 runs from 142 to 169, which makes
        // 28 points.
        for (int angle = 142; angle <= ends[position]; ++angle) {
            path.push_back(pointOnWheel(radius, static_cast<float>(angle)));
        }
        item->runAction(engine::EaseExponentialOut::create(engine::SplineTo::create(2.0f, path, 0.0f)));
    }
}

xpCreatePlayerItem* xpCreatePlayerItemLayer::getItem(int position) const {
    // The cast relies on initCommon adding nothing but xpCreatePlayerItem objects to the menu.
    return static_cast<xpCreatePlayerItem*>(m_pVirtualMenu->getMenuItemByTag(position));
}

bool xpCreatePlayerItemLayer::touchBegan(engine::Touch* touch) {
    m_pVirtualMenu->touchBegan(touch);
    // Claims the touch even when it misses all items, so that its end is delivered to touchEnded.
    return true;
}

void xpCreatePlayerItemLayer::touchMoved(engine::Touch* /*touch*/) {}

void xpCreatePlayerItemLayer::touchEnded(engine::Touch* touch) {
    m_pVirtualMenu->touchEnded(touch);
}
