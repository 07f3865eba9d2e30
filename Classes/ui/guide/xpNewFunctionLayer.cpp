/*
 * Shows a popup for a guide step and reports its button press to a target through a member
 * function pointer. create() stores target and selector and places the layer; setNewFunctionInfo
 * then builds what is seen under one content node. That node carries the opening animation, so
 * picture, text and button fade and scale together. An image or label that cannot be created is
 * left out and the rest is still built.
 */
#include "ui/guide/xpNewFunctionLayer.h"

#include "engine/actions/FadeIn.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/RotateBy.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Spawn.h"
#include "engine/base/Array.h"
#include "engine/label/TtfLabel.h"
#include "engine/menu/Menu.h"
#include "engine/menu/MenuItemSprite.h"
#include "engine/scene/Director.h"
#include "engine/scene/TintNode.h"
#include "engine/sprite/Sprite.h"
#include "engine/touch/TouchDispatcher.h"
#include "gameunit/GameItem.h"
#include "gameunit/Role.h"
#include "qor/base/qorUtil.h"
#include "ui/base/CQCommonClass.h"
#include "ui/base/qorServerText.h"
#include "ui/guide/xpGuideDesc.h"
#include "ui/klib/KTOVRA.h"
#include "ui/yongbing/xpYongBingDes.h"

namespace {

// The item an equipment guide shows: the role's for 200, the first mercenary's for 201.
TOVRA::GameItem* equipmentItem(int guideId) {
    TOVRA::Role* role = TOVRA::Role::shareRole();
    if (guideId == 200) return role->getEquipmentForGuide(static_cast<xpYongBingDes*>(nullptr));
    engine::Array* mercenaries = role->getMercenaryList();
    // With no mercenary the result is null, and the popup is built without a label.
    if (mercenaries == nullptr || mercenaries->count() == 0) return nullptr;
    xpYongBingDes* first = dynamic_cast<xpYongBingDes*>(mercenaries->objectAtIndex(0));
    return first != nullptr ? role->getEquipmentForGuide(first) : nullptr;
}

}  // namespace

xpNewFunctionLayer* xpNewFunctionLayer::create(engine::Object* target, SEL_GuideCallback selector) {
    xpNewFunctionLayer* layer = new xpNewFunctionLayer(460, 305);
    if (!layer->init()) {
        delete layer;
        return nullptr;
    }
    layer->initCommon(target, selector);
    layer->autorelease();
    return layer;
}

xpNewFunctionLayer::~xpNewFunctionLayer() {
    // Gives back the reference taken on the target.
    setTarget(nullptr);
}

void xpNewFunctionLayer::initCommon(engine::Object* target, SEL_GuideCallback selector) {
    setTouchEnabled(true, true);
    setTarget(target);
    setSelector(selector);
    const engine::Size win = qorUtil::getWinSize();
    setAnchorPoint(engine::Point(0, 0));
    // The layer's origin sits at the window's centre, so the content's positions are offsets from
    // there: (0, -160) is 160 below the middle.
    setPosition(engine::Point(win.width / 2, win.height / 2));
}

void xpNewFunctionLayer::setTarget(engine::Object* target) {
    if (target == m_pTarget) return;
    // Retained before the old target is released, since that release could otherwise destroy a new
    // target which only the old one was holding.
    if (target != nullptr) target->retain();
    if (m_pTarget != nullptr) m_pTarget->release();
    m_pTarget = target;
}

void xpNewFunctionLayer::setNewFunctionInfo(xpGuideConditionDesc* condition) {
    // Each call starts from an empty layer, so content does not pile up; a null condition just
    // empties it.
    removeAllChildren();
    if (condition == nullptr) return;
    const int guideId = condition->getGuideId();
    const bool equipment = guideId == 200 || guideId == 201;

    engine::TintNode* content = engine::TintNode::create();
    content->setTag(kContentTag);
    content->setCascadeOpacityEnabled(true);
    content->setOpacity(0);
    content->setScale(0);
    // From opacity 0 and scale 0 the content fades in over 0.5 s while growing to 1.2, then
    // settles at 1.0 after 0.7 s in all.
    content->runAction(engine::Spawn::create(
        engine::FadeIn::create(0.5f),
        engine::Sequence::create(engine::ScaleTo::create(0.5f, 1.2f), engine::ScaleTo::create(0.2f, 1.0f))));
    addChild(content);

    if (engine::Sprite* glow = engine::Sprite::create("ui/yongbing/nui_yingbingtishi2.png")) {
        // 45 degrees a second, a full turn every 8 seconds. Order -10 keeps the glow behind the
        // banner at -1 and the picture at 0.
        glow->runAction(engine::RepeatForever::create(engine::RotateBy::create(1, 45)));
        content->addChild(glow, -10);
    }
    if (engine::Sprite* picture = engine::Sprite::create(condition->getUiResBgPath())) {
        picture->setAnchorPoint(engine::Point(0.5f, 0));
        picture->setPosition(engine::Point(0, 80));
        content->addChild(picture);
        if (!equipment) {
            // The picture is anchored at its bottom centre, so its sides lie at -half and +half.
            // For a 200 wide picture the left ornament ends at -100 and the right one starts at
            // 100.
            const float half = picture->getContentSize().width / 2;
            if (engine::Sprite* left = engine::Sprite::create("ui/guide/nui_gongnengtishi11.png")) {
                left->setAnchorPoint(engine::Point(1, 0));
                left->setPosition(engine::Point(-half, 80));
                content->addChild(left);
            }
            if (engine::Sprite* right = engine::Sprite::create("ui/guide/nui_gongnengtishi12.png")) {
                right->setAnchorPoint(engine::Point(0, 0));
                right->setPosition(engine::Point(half, 80));
                content->addChild(right);
            }
        }
    }
    engine::Sprite* banner = engine::Sprite::create("ui/yongbing/nui_yingbingtishi3.png");
    if (banner != nullptr) {
        banner->setPosition(engine::Point(0, -80));
        content->addChild(banner, -1);
    }
    engine::TtfLabel* label = nullptr;
    if (equipment) {
        if (TOVRA::GameItem* item = equipmentItem(guideId)) {
            label = engine::TtfLabel::create(qorUtil::atu_rtBuf(qorServerText::cutName(item->m_strName.getStlString()).c_str()),
                                             KTOVRA::defaultFont(), 18);
            if (label != nullptr) label->setColor(engine::Color3(255, 255, 0));
        }
    } else {
        label = engine::TtfLabel::create(qorUtil::atu_rtBuf(condition->getTipsStr().c_str()), KTOVRA::defaultFont(),
                                         18);
        if (label != nullptr) {
            label->setColor(engine::Color3(255, 255, 255));
            if (banner != nullptr && banner->getContentSize().width > 0) {
                // Stretches the banner to the text: a 240 wide label on a 160 wide banner gives
                // 1.5. The width check above prevents a division by zero. Equipment guides keep
                // the banner's own width.
                banner->setScaleX(label->getContentSize().width / banner->getContentSize().width);
            }
        }
    }
    if (label != nullptr) {
        label->setTag(kLabelTag);
        label->setPosition(engine::Point(0, -80));
        content->addChild(label);
    }
    engine::MenuItemSprite* button = CQCommonClass::createMenuItemForButton(
        "ui/n_gongyong/n_jiemian23.png", "ui/n_gongyong/n_jiemian23.png", "ui/n_gongyong/n_jiemian23.png",
        qorUtil::atu_rtBuf("我知道了"), "ui/n_fnt_font/anniu1.fnt",
        engine::ObjectCallback(this, &xpNewFunctionLayer::onClose), false, 0, 1);
    if (button != nullptr) {
        button->setTag(kButtonTag);
        button->setPosition(engine::Point(0, -160));
        engine::Menu* menu = engine::Menu::create(button, nullptr);
        // With the menu at the content's origin, the button's position counts from the popup's
        // centre.
        menu->setPosition(engine::Point(0, 0));
        content->addChild(menu);
    }
    qorUtil::addBgMask(this);
}

void xpNewFunctionLayer::onClose(engine::Object* sender) {
    (void)sender;
    // Nothing happens unless both are set. This method only calls back and removes nothing itself,
    // so taking the popup off the screen falls to the target.
    if (m_pTarget != nullptr && m_pSelector != nullptr) (m_pTarget->*m_pSelector)();
}

bool xpNewFunctionLayer::touchBegan(engine::Touch* touch) {
    (void)touch;
    // The position is not looked at: a touch beside the picture is claimed like one on it, and the
    // swallowing registration keeps it from later handlers.
    return isTouchClaimed();
}

void xpNewFunctionLayer::registerWithTouchDispatcher() {
    engine::Director::getInstance()->getTouchDispatcher()->addTargetedHandler(this, kTouchPriority, true);
}
