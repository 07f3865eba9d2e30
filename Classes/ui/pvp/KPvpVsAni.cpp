/*
 * Plays a timed entrance for two fighters and then calls a continuation. Entering the scene starts
 * it: the two sides are read from the statics, built as groups outside the window and slid
 * inwards, and the left group's action sequence ends in the callback. The statics must therefore
 * be filled before the node enters, and the continuation set before the sequence runs out.
 */
#include "ui/pvp/KPvpVsAni.h"

#include "engine/actions/Call.h"
#include "engine/actions/Delay.h"
#include "engine/actions/EaseBackOut.h"
#include "engine/actions/EaseExponentialIn.h"
#include "engine/actions/FadeIn.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Spawn.h"
#include "engine/label/TtfLabel.h"
#include "engine/menu/MenuItem.h"
#include "engine/sprite/NineSliceSprite.h"
#include "engine/sprite/Sprite.h"
#include "qor/base/qorUtil.h"
#include "ui/base/qorServerText.h"
#include "ui/klib/KTOVRA.h"

int KPvpVsAni::s_nSrcJob = 0;
int KPvpVsAni::s_nDstJob = 0;
std::string KPvpVsAni::s_strSrcName;
std::string KPvpVsAni::s_strDstName;
bool KPvpVsAni::s_bIsActionEnd = false;
int KPvpVsAni::s_nStatus = 0;

namespace {

// The slide takes 0.5 s of the 1.5 s entrance; the remaining 1.0 s is a pause in which both sides
// stand still.
constexpr float kSlideSeconds = 0.5f;
constexpr float kPlateWidth = 320;
constexpr float kPlateHeight = 64;
constexpr float kPlateY = -200;
constexpr int kNameSize = 32;

}  // namespace

KPvpVsAni* KPvpVsAni::create() {
    KPvpVsAni* ani = new KPvpVsAni();
    if (!ani->init()) {
        // Deleted directly because autorelease has not been called yet; after that call the pool
        // owns the reference.
        delete ani;
        return nullptr;
    }
    ani->autorelease();
    return ani;
}

KPvpVsAni::~KPvpVsAni() { destroy(); }

void KPvpVsAni::initWithCallBack(const engine::VoidCallback& callback) { m_tCallback = callback; }

void KPvpVsAni::destroy() { m_tCallback = engine::VoidCallback(); }

std::string KPvpVsAni::getPvpImgPath(int job) {
    switch (job) {
        case 0:
            return "ui/pvp/ui_pvpvs01.png";
        case 4:
            return "ui/pvp/ui_pvpvs04.png";
        case 8:
            return "ui/pvp/ui_pvpvs02.png";
        case 12:
            return "ui/pvp/ui_pvpvs05.png";
        default:
            // The empty path makes makeSide leave the portrait out, while the plate and name still
            // appear.
            return std::string();
    }
}

void KPvpVsAni::onEnter() {
    engine::Menu::onEnter();
    startEnterAction();
    // Nothing in this class puts the status back to 0 by itself; that takes setStop or setStatus
    // from outside.
    s_nStatus = 2;
}

bool KPvpVsAni::touchBegan(engine::Touch* /*touch*/) { return true; }

void KPvpVsAni::touchMoved(engine::Touch* /*touch*/) {}

void KPvpVsAni::touchEnded(engine::Touch* /*touch*/) {}

engine::Node* KPvpVsAni::makeSide(int job, const std::string& name, bool mirrored) {
    engine::Node* group = engine::Node::create();
    const std::string portrait = getPvpImgPath(job);
    if (!portrait.empty()) {
        engine::Sprite* sprite = engine::Sprite::create(portrait);
        sprite->setFlipX(mirrored);
        group->addChild(sprite);
    }
    engine::NineSliceSprite* plate = engine::NineSliceSprite::create("ui/pvp/ui_pvp22.png");
    plate->setContentSize(engine::Size(kPlateWidth, kPlateHeight));
    // Plate and name share one point 200 below the group's origin, where the portrait stands, so
    // moving the group moves all three.
    plate->setPosition(engine::Point(0, kPlateY));
    group->addChild(plate);
    engine::TtfLabel* label = engine::TtfLabel::create(qorServerText::cutName(name).c_str(), KTOVRA::defaultFont(), kNameSize);
    label->setColor(engine::Color3(255, 160, 0));
    label->setPosition(engine::Point(0, kPlateY));
    group->addChild(label);
    return group;
}

void KPvpVsAni::startEnterAction() {
    const engine::Size win = qorUtil::getWinSize();
    const float w = win.width;
    const float h = win.height;
    // The menu's one item, so that it has one.
    engine::MenuItem* item = engine::MenuItem::create();
    addChild(item);

    engine::Sprite* backdrop = engine::Sprite::create("ui/pvp/ui_pvpvs03.png");
    backdrop->setPosition(engine::Point(w / 2, h / 2));
    addChild(backdrop);

    engine::Node* left = makeSide(s_nSrcJob, s_strSrcName, false);
    // In a window 960 wide this side goes from x -480 to 240, and the right one from 1440 to 720.
    left->setPosition(engine::Point(-w / 2, h / 2));
    addChild(left);
    // Only this sequence carries the end call, so the continuation runs once and not once per
    // side.
    left->runAction(engine::Sequence::create(
        engine::EaseBackOut::create(engine::MoveTo::create(kSlideSeconds, engine::Point(w / 4, h / 2))),
        engine::Delay::create(kEnterSeconds - kSlideSeconds), engine::Call::create(this, &KPvpVsAni::endEnterAction)));

    engine::Node* right = makeSide(s_nDstJob, s_strDstName, true);
    right->setPosition(engine::Point(w + w / 2, h / 2));
    addChild(right);
    right->runAction(
        engine::EaseBackOut::create(engine::MoveTo::create(kSlideSeconds, engine::Point(w - w / 4, h / 2))));

    engine::Sprite* mark = engine::Sprite::create("ui/pvp/ui_pvpvs.png");
    mark->setPosition(engine::Point(w / 2, h / 3));
    mark->setScale(4);
    mark->setOpacity(0);
    addChild(mark);
    mark->runAction(engine::Spawn::create(engine::EaseExponentialIn::create(engine::FadeIn::create(kSlideSeconds)),
                                          engine::EaseExponentialIn::create(engine::ScaleTo::create(kSlideSeconds, 1))));
    // Clears the true that an earlier entrance may have left in this shared flag.
    s_bIsActionEnd = false;
}

void KPvpVsAni::endEnterAction() {
    // Set before the callback, so that isActionEnd is already true inside it.
    s_bIsActionEnd = true;
    // A copy: the continuation may remove this animation.
    const engine::VoidCallback callback = m_tCallback;
    // Holds the object alive through the callback; the release may destroy it, so no member may be
    // used afterwards.
    retain();
    callback();
    release();
}
