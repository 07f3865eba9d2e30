/*
 * Draws one copy on the chapter map: a base picture, a hidden selection mark and a banner button
 * with the copy's name and level. The record has to be set before the parts are built, because the
 * banner's side, the name and the level are read from it once. A press goes to the sender, which
 * can get from the button back to the node through the button's user data. While the node is in
 * the scene, a per-frame update picks the normal or the grey shader.
 */
#include "ui/copy/xpCopyDescNode.h"

#include <string>

#include "engine/actions/RepeatForever.h"
#include "engine/actions/RotateBy.h"
#include "engine/label/BitmapFontLabel.h"
#include "engine/label/TtfLabel.h"
#include "engine/menu/MenuItemSprite.h"
#include "engine/shader/Shaders.h"
#include "engine/sprite/Sprite.h"
#include "qor/base/qorUtil.h"
#include "qor/speAction/qorSpeShader.h"
#include "ui/base/qorUiVirtualMenu.h"
#include "ui/copy/xpCommonCopy.h"
#include "ui/copy/xpCopyDesc.h"

namespace {

struct ButtonLook {
    const char* picture;
    const char* overlay;
    engine::Point anchor;
    float dx;  // from the base's centre
};
// The banner reaching left from a copy in the left half, and the one reaching right.
const ButtonLook kLeftBanner = {"ui/commoncopy/n_fuben06_01.png", "ui/commoncopy/n_fuben06_02.png",
                                engine::Point(1, 0), 7};
const ButtonLook kRightBanner = {"ui/commoncopy/n_fuben06_03.png", "ui/commoncopy/n_fuben06_04.png",
                                 engine::Point(0, 0), -3};
const engine::Color3 kLevelColour(2, 242, 0);
constexpr float kLevelSize = 16;
constexpr float kNameX = 80;
constexpr float kNameDrop = 40;

// A missing picture gives an empty sprite, so the code that positions and nests the parts needs no
// null checks.
engine::Sprite* pictureOrEmpty(const char* file) {
    engine::Sprite* sprite = engine::Sprite::create(file);
    return sprite != nullptr ? sprite : engine::Sprite::create();
}

}  // namespace

xpCopyDescNode* xpCopyDescNode::create(qorUiVirtualMenu* menu, xpCommonCopy* sender, xpCopyDesc* copy) {
    // Refused here because building the parts reads the record without checking it.
    if (copy == nullptr) return nullptr;
    xpCopyDescNode* node = new xpCopyDescNode();
    if (!node->init()) {
        delete node;
        return nullptr;
    }
    node->setVarMenu(menu);
    node->setSender(sender);
    node->setCopyDesc(copy);
    node->initCommon();
    node->autorelease();
    return node;
}

xpCopyDescNode::~xpCopyDescNode() {
    setCopyDesc(nullptr);
}

void xpCopyDescNode::setCopyDesc(xpCopyDesc* copy) {
    if (copy == m_pCopyDesc) return;
    // Retained before the old one is released, so the new record stays alive even if the old one
    // held the last reference to it.
    if (copy != nullptr) copy->retain();
    if (m_pCopyDesc != nullptr) m_pCopyDesc->release();
    m_pCopyDesc = copy;
}

xpCopyDescNode* xpCopyDescNode::nodeOfButton(engine::Object* button) {
    // Gives null for an object that is not a sprite button. A sprite button from elsewhere must
    // not be passed, since its user data is cast unchecked.
    auto* item = dynamic_cast<engine::MenuItemSprite*>(button);
    return item != nullptr ? static_cast<xpCopyDescNode*>(item->getUserData()) : nullptr;
}

bool xpCopyDescNode::getSpriteDir() const {
    // The chapter point is where the background moves to, so its negated x is the map x at the
    // window's left edge. With a point of -600 and an icon at 700, the icon stands 100 from that
    // edge, and 100 is compared with the half width.
    const int chapterX = static_cast<int>(-m_pCopyDesc->getChapterPoint().x);
    return m_pCopyDesc->getIconDx() - chapterX <= kHalfWindow;
}

void xpCopyDescNode::initCommon() {
    engine::Sprite* base = pictureOrEmpty(kBaseImage);
    addChild(base);
    const engine::Size baseSize = base->getContentSize();
    m_pSelectMark = pictureOrEmpty(kSelectImage);
    m_pSelectMark->setPosition(baseSize.width / 2, baseSize.height / 2);
    m_pSelectMark->setVisible(false);
    base->addChild(m_pSelectMark);

    // Chosen once: a chapter point set later does not turn the banner round.
    const ButtonLook& look = getSpriteDir() ? kLeftBanner : kRightBanner;
    engine::Sprite* normal = pictureOrEmpty(look.picture);
    // A second sprite of the same picture, because the overlay is added to the pressed look alone.
    engine::Sprite* selected = pictureOrEmpty(look.picture);
    if (engine::Sprite* overlay = engine::Sprite::create(look.overlay)) {
        overlay->setPosition(selected->getContentSize().width / 2, selected->getContentSize().height / 2);
        selected->addChild(overlay);
    }
    m_pCopyButton = engine::MenuItemSprite::create(
        normal, selected, nullptr,
        m_pSender != nullptr ? engine::ObjectCallback(m_pSender, &xpCommonCopy::onClickDownCopyItem)
                             : engine::ObjectCallback());
    // The anchor is the banner's inner lower corner, so it stays near the base's centre whatever
    // the picture's width: the left banner ends 7 right of the centre, the right one starts 3 left
    // of it.
    m_pCopyButton->setAnchorPoint(look.anchor);
    m_pCopyButton->setPosition(baseSize.width / 2 + look.dx, baseSize.height / 2 - 2);
    // Read back by nodeOfButton. It is a plain pointer that keeps nothing alive, so it must not be
    // used once the node is gone.
    m_pCopyButton->setUserData(this);
    base->addChild(m_pCopyButton);
    if (m_pVarMenu != nullptr) m_pVarMenu->addItem(m_pCopyButton);

    const float buttonHeight = m_pCopyButton->getContentSize().height;
    engine::BitmapFontLabel* name =
        engine::BitmapFontLabel::create(m_pCopyDesc->getCopyName().c_str(), kNameFont);
    float nameMiddle = kNameX;
    if (name != nullptr) {
        name->setAnchorPoint(engine::Point(0, 0));
        name->setPosition(kNameX, buttonHeight - kNameDrop);
        m_pCopyButton->addChild(name);
        // Centres the level under the name: a name 60 wide starting at 80 gives 110. Without a
        // name label the level is centred on 80.
        nameMiddle += name->getContentSize().width / 2;
    }
    const std::string level = qorUtil::atu_rtStr("(等级:") + std::to_string(m_pCopyDesc->getCopyLv()) + ")";
    if (engine::TtfLabel* label =
            engine::TtfLabel::create(level.c_str(), qorUtil::getFontNameChinese(), kLevelSize)) {
        label->setColor(kLevelColour);
        label->setAnchorPoint(engine::Point(0.5f, 1));
        // The same height as the name, but anchored at the top, so the level hangs below the line
        // the name stands on.
        label->setPosition(nameMiddle, buttonHeight - kNameDrop);
        m_pCopyButton->addChild(label);
    }
}

void xpCopyDescNode::setSelect() {
    if (m_pSelectMark == nullptr) return;
    // Visibility is itself the selected state, which isSelected reads; no separate flag is kept.
    m_pSelectMark->setVisible(true);
    // Selecting twice would otherwise stack two rotations and double the speed. One turn takes
    // twelve steps of 30 degrees, a second each.
    m_pSelectMark->stopAllActions();
    m_pSelectMark->runAction(engine::RepeatForever::create(engine::RotateBy::create(1.0f, 30)));
}

void xpCopyDescNode::setUnselect() {
    if (m_pSelectMark == nullptr) return;
    m_pSelectMark->setVisible(false);
    m_pSelectMark->stopAllActions();
}

bool xpCopyDescNode::isSelected() const {
    return m_pSelectMark != nullptr && m_pSelectMark->isVisible();
}

void xpCopyDescNode::update(float /*dt*/) {
    if (m_pCopyDesc == nullptr) return;
    // Read again on every update, so a copy that opens while shown loses its grey without the node
    // being rebuilt.
    const char* program =
        m_pCopyDesc->getIsOpen() != 0 ? engine::kPositionTextureColor : qorSpeShader::kGrayShader;
    qorSpeShader::sharedSpeShader()->setShaderType(this, true, program);
}

void xpCopyDescNode::onEnter() {
    engine::Node::onEnter();
    // Paired with the unscheduling in onExit, so updates run only while the node is in a running
    // scene.
    scheduleUpdate();
}

void xpCopyDescNode::onExit() {
    engine::Node::onExit();
    unscheduleUpdate();
}
