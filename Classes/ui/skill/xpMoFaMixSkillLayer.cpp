/*
 * Lays out the magic mix-skill screen and routes its touches. create runs initSkill for the scroll
 * area and the two virtual menus, then initComponent, which places the scroll area and puts the
 * buttons into the button menu, so that order must stay. Touches reach the buttons through the
 * touch methods here, which hand them to both menus. Either button ends in testMessageBox, which
 * keeps at most one box open in m_pMessageBox, and messageBoxClose gives it up.
 */
#include "ui/skill/xpMoFaMixSkillLayer.h"

#include "engine/label/TtfLabel.h"
#include "engine/menu/MenuItemImage.h"
#include "engine/sprite/Sprite.h"
#include "qor/base/qorUtil.h"
#include "ui/base/qorUiButton.h"
#include "ui/base/qorUiMessageBox.h"
#include "ui/base/qorUiScrollLayer.h"
#include "ui/base/xpUiVirtualMenu.h"

namespace {

constexpr float kCaptionSize = 30;

// An image menu item of the picture with a caption at its centre; null when the picture does not load.
engine::MenuItemImage* captionedButton(const char* gbkCaption, const engine::ObjectCallback& callback,
                                       engine::TtfLabel** caption) {
    engine::MenuItemImage* item = engine::MenuItemImage::create("com/font_lable.png", "", "", callback);
    if (item == nullptr) return nullptr;
    item->setAnchorPoint(engine::Point(0, 0));
    // An empty caption bypasses the text conversion, and the label is still created, so the caller
    // can be given it for a later text.
    engine::TtfLabel* label = engine::TtfLabel::create(gbkCaption[0] != '\0' ? qorUtil::atu_rtBuf(gbkCaption) : "",
                                                       qorUtil::getFontNameChinese(), kCaptionSize);
    if (label != nullptr) {
        const engine::Size size = item->getContentSize();
        label->setPosition(size.width / 2, size.height / 2);
        item->addChild(label);
    }
    // Null is handed out when the label could not be made, so the caller's pointer is set whenever
    // the item exists.
    if (caption != nullptr) *caption = label;
    return item;
}

}  // namespace

xpMoFaMixSkillLayer* xpMoFaMixSkillLayer::create() {
    auto* layer = new xpMoFaMixSkillLayer();
    if (!layer->init()) {
        delete layer;
        return nullptr;
    }
    layer->setTouchEnabled(true, false);
    layer->initSkill();
    layer->initComponent();
    layer->autorelease();
    return layer;
}

xpMoFaMixSkillLayer::~xpMoFaMixSkillLayer() {
    // Each release answers a retain made in this class; the scroll layer is a child and goes with
    // the node tree.
    if (m_pMessageBox != nullptr) m_pMessageBox->release();
    if (m_pTabMenu != nullptr) m_pTabMenu->release();
    if (m_pButtonMenu != nullptr) m_pButtonMenu->release();
}

void xpMoFaMixSkillLayer::initSkill() {
    createSkillDesScrollLayer();
    m_pTabMenu = xpUiVirtualMenu::create();
    // The menus are not added as children, so this reference is what keeps them alive until the
    // destructor.
    m_pTabMenu->retain();
    m_pButtonMenu = xpUiVirtualMenu::create();
    m_pButtonMenu->retain();
    m_pButtonMenu->setVirtualMenuTag(xpUiVirtualMenu::kModeButton);
}

void xpMoFaMixSkillLayer::createSkillDesScrollLayer() {
    m_pScrollLayer = qorUiScrollLayer::create();
    // The layer works without its scroll area; initComponent checks the pointer again before it
    // places it.
    if (m_pScrollLayer == nullptr) return;
    m_pScrollLayer->openScrollBar("com/com_scrollbar_top.png", "com/com_scrollbar_mid.png",
                                  "com/com_scrollbar_end.png");
    m_pScrollLayer->setAnchorPoint(engine::Point(0, 0));
    m_pScrollLayer->setTouchEnabled(true, false);
    m_pScrollLayer->setClipPosition(engine::Point(0, 0));
    m_pScrollLayer->setClipContentSize(engine::Size(262, 270));
    m_pScrollLayer->autoCalContentSize();
    addChild(m_pScrollLayer, kScrollLayerZ, kScrollLayerTag);
}

void xpMoFaMixSkillLayer::initComponent() {
    const engine::Size win = qorUtil::getWinSize();
    engine::Sprite* left = engine::Sprite::create("ui/mofa/mofa_bg01.png");
    engine::Sprite* right = engine::Sprite::create("ui/mofa/mofa_bg02.png");
    if (left != nullptr) {
        left->setAnchorPoint(engine::Point(0, 0));
        left->setPosition(20, 20);
        addChild(left);
    }
    if (right != nullptr) {
        right->setAnchorPoint(engine::Point(0, 0));
        // The right panel starts at the middle of the window, at x 400 for a width of 800, while
        // the left one starts at 20.
        right->setPosition(win.width / 2, 20);
        addChild(right);
    }
    if (m_pScrollLayer != nullptr) m_pScrollLayer->setPosition(40, 120);
    if (engine::TtfLabel* time = engine::TtfLabel::create("00:00", qorUtil::getFontNameChinese(), kCaptionSize)) {
        time->setAnchorPoint(engine::Point(0, 0.5f));
        time->setPosition(win.width / 2 + 40, win.height - 80);
        addChild(time);
    }
    engine::MenuItemImage* reset = captionedButton(
        "重置CD", engine::ObjectCallback(this, &xpMoFaMixSkillLayer::onClickDownResetTime), nullptr);
    engine::MenuItemImage* action = captionedButton(
        "", engine::ObjectCallback(this, &xpMoFaMixSkillLayer::conClickDownLevelOrLearned), &m_pActionLabel);
    if (reset != nullptr) {
        reset->setPosition(win.width / 2 + 200, win.height - 110);
        // Each button is registered twice: in the virtual menu to receive touches and as a child
        // of the layer to be drawn.
        m_pButtonMenu->addItem(reset);
        addChild(reset);
    }
    if (action != nullptr) {
        action->setPosition(win.width / 2 + 200, 60);
        m_pButtonMenu->addItem(action);
        addChild(action);
    }
}

void xpMoFaMixSkillLayer::onClickDownResetTime(engine::Object* /*sender*/) {
    testMessageBox();
}

void xpMoFaMixSkillLayer::conClickDownLevelOrLearned(engine::Object* /*sender*/) {
    testMessageBox();
}

void xpMoFaMixSkillLayer::testMessageBox() {
    engine::Sprite* content = engine::Sprite::create("dialog_bg.png");
    if (content == nullptr) return;
    content->setAnchorPoint(engine::Point(0.5f, 0.5f));
    const engine::Size size = content->getContentSize();
    qorUiButton* ok = qorUiButton::create("button_ok.png", "button_ok_sel.png", nullptr, engine::ObjectCallback());
    qorUiButton* cancel =
        qorUiButton::create("button_cancel.png", "button_cancel_sel.png", nullptr, engine::ObjectCallback());
    qorUiButton* close = qorUiButton::create("close.png", "close_sel.png", nullptr,
                                             engine::ObjectCallback(this, &xpMoFaMixSkillLayer::messageBoxClose));
    // Anchor and position name the same corner, which keeps each button inside the content. With
    // content 400 by 200, the cancel button's lower right corner is at (400, 0) and the close
    // button's upper right corner at (400, 200).
    const struct {
        qorUiButton* button;
        engine::Point anchor;
        engine::Point at;
    } buttons[] = {
        {ok, engine::Point(0, 0), engine::Point(0, 0)},
        {cancel, engine::Point(1, 0), engine::Point(size.width, 0)},
        {close, engine::Point(1, 1), engine::Point(size.width, size.height)},
    };
    for (const auto& entry : buttons) {
        if (entry.button == nullptr) continue;
        entry.button->setAnchorPoint(entry.anchor);
        entry.button->setPosition(entry.at);
        content->addChild(entry.button);
    }
    // The new box is made before the old one is closed, so a failed creation leaves the open box
    // as it was.
    qorUiMessageBox* box = qorUiMessageBox::createMessageBox(content);
    if (box == nullptr) return;
    // Only the newest box is kept, so the one before must not stay behind, unreachable.
    messageBoxClose(nullptr);
    // This reference belongs to m_pMessageBox and is given back by messageBoxClose or the
    // destructor.
    box->retain();
    m_pMessageBox = box;
    box->setPosition(0, 0);
    addChild(box, kMessageBoxZ);
}

void xpMoFaMixSkillLayer::messageBoxClose(engine::Object* /*sender*/) {
    if (m_pMessageBox == nullptr) return;
    qorUiMessageBox* box = m_pMessageBox;
    // Cleared before the box closes, so a nested call finds nothing open and cannot release the
    // box twice.
    m_pMessageBox = nullptr;
    box->directClose();
    // Its own close button may be the caller: the box lives to the end of the frame.
    box->autorelease();
}

void xpMoFaMixSkillLayer::onClickDownNorMenu(engine::Object* /*sender*/) {}

void xpMoFaMixSkillLayer::onClickDownSkillItem(engine::Object* /*sender*/) {}

void xpMoFaMixSkillLayer::onEnter() {
    qorUiTouchLayer::onEnter();
    scheduleUpdate();
}

void xpMoFaMixSkillLayer::onExit() {
    qorUiTouchLayer::onExit();
    unscheduleUpdate();
}

void xpMoFaMixSkillLayer::update(float /*dt*/) {}

bool xpMoFaMixSkillLayer::touchBegan(engine::Touch* touch) {
    // Both menus see every touch that begins, whichever of them it hits, and the layer claims it
    // regardless, so the moves and the end arrive here too.
    m_pTabMenu->touchBegan(touch);
    m_pButtonMenu->touchBegan(touch);
    return true;
}

void xpMoFaMixSkillLayer::touchMoved(engine::Touch* touch) {
    m_pTabMenu->touchMoved(touch);
    m_pButtonMenu->touchMoved(touch);
}

void xpMoFaMixSkillLayer::touchEnded(engine::Touch* touch) {
    m_pTabMenu->touchEnded(touch);
    m_pButtonMenu->touchEnded(touch);
}

void xpMoFaMixSkillLayer::touchCancelled(engine::Touch* /*touch*/) {}
