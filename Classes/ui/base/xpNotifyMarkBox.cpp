/*
 * Shows a scrolling list of rich-text paragraphs in a framed box that is dismissed by touching
 * outside it. init replaces the base layout and stores its own box node, which the inherited
 * opening and closing then work on. initMarkMessage must come after init, because it fills the
 * text panel made there. A touch is judged at both ends: touchBegan records whether it started
 * inside the frame, and touchEnded combines that with where it was lifted.
 */
#include "ui/base/xpNotifyMarkBox.h"

#include "engine/label/BitmapFontLabel.h"
#include "engine/scene/Director.h"
#include "engine/sprite/NineSliceSprite.h"
#include "engine/touch/TouchDispatcher.h"
#include "qor/base/qorUtil.h"
#include "ui/base/qorHyperTextLayer.h"
#include "ui/base/qorUiScrollLayer.h"

namespace {

const char* const kFramePicture = "ui/kuang/ui_kuang01.png";
const char* const kPanelPicture = "ui/kuang/ui_kuang28.png";
const char* const kTitleFont = "ui/fnt_font/zbt.fnt";
const engine::Color3 kTextColor(55, 55, 55);

}  // namespace

xpNotifyMarkBox* xpNotifyMarkBox::create(DynArray<std::string> lines) {
    xpNotifyMarkBox* box = new xpNotifyMarkBox();
    if (!box->init()) {
        delete box;
        return nullptr;
    }
    box->initMarkMessage(lines);
    box->autorelease();
    return box;
}

xpNotifyMarkBox::xpNotifyMarkBox() : xpNotifyBox(kWidth, kHeight) {}

bool xpNotifyMarkBox::init() {
    // Calls the touch layer's init directly and skips xpNotifyBox::init, which would add the base
    // frame and the close button.
    if (!qorUiTouchLayer::init()) return false;
    setTouchEnabled(true, true);
    engine::Node* boxNode = engine::Node::create();
    setBoxNode(boxNode);
    const engine::Size size(kWidth, kHeight);
    engine::NineSliceSprite* frame = qorUtil::create9Sprite(kFramePicture);
    if (frame != nullptr) {
        frame->setContentSize(size);
        boxNode->addChild(frame, 0, 0);
        frame->setAnchorPoint(engine::Point(0, 0));
    }
    boxNode->setContentSize(size);

    m_pTextPanel = qorUtil::create9Sprite(kPanelPicture);
    if (m_pTextPanel != nullptr) {
        m_pTextPanel->setContentSize(engine::Size(438, 239));
        m_pTextPanel->setAnchorPoint(engine::Point(0.5f, 0));
        // The 438 wide panel, centred at x 230, spans 11 to 449 in the 460 wide frame, and 13 to
        // 252 in height. The title's y of 239 + 12 is in panel coordinates, so it sits above the
        // panel, at 264 in the frame.
        m_pTextPanel->setPosition(size.width / 2, 13);
        if (frame != nullptr) frame->addChild(m_pTextPanel);
        engine::BitmapFontLabel* title =
            engine::BitmapFontLabel::create(qorUtil::atu_rtBuf("游戏帮助"), kTitleFont);
        if (title != nullptr) {
            const engine::Size& panel = m_pTextPanel->getContentSize();
            title->setAnchorPoint(engine::Point(0.5f, 0));
            title->setPosition(panel.width / 2, panel.height + 12);
            m_pTextPanel->addChild(title);
        }
    }

    boxNode->setAnchorPoint(engine::Point(0.5f, 0.5f));
    setContentSize(boxNode->getContentSize());
    addChild(boxNode);
    return true;
}

void xpNotifyMarkBox::initMarkMessage(DynArray<std::string> lines) {
    if (m_pTextPanel == nullptr) return;
    const engine::Size& panel = m_pTextPanel->getContentSize();
    m_pScrollLayer = qorUiScrollLayer::create();
    m_pScrollLayer->setTouchEnabled(true, false);
    m_pScrollLayer->setClipPosition(engine::Point(0, 0));
    m_pScrollLayer->setClipContentSize(engine::Size(panel.width - 15, panel.height - 28));
    m_pScrollLayer->setScrollType(0);
    m_pScrollLayer->setPosition(15, 14);
    m_pTextPanel->addChild(m_pScrollLayer);

    const float x = 0;
    // y is the top edge of the next paragraph, as the texts are anchored at their top left. It
    // starts at 239 - 28 = 211, the height of the clip area; after a paragraph 40 high the next
    // one starts at 211 - 40 - 10 = 161. The casts drop fractions, and y goes negative for text
    // longer than the panel.
    float y = static_cast<float>(static_cast<int>(panel.height - 28));
    for (int i = 0; i < lines.length(); ++i) {
        qorHyperTextLayer* text = qorHyperTextLayer::create(
            lines[i].c_str(), static_cast<int>(panel.width - 30), qorUtil::getFontNameChinese(), 18, true);
        text->setAnchorPoint(engine::Point(0, 1));
        text->setPosition(x, y);
        text->setTextColor(kTextColor);
        m_pScrollLayer->addChild(text);
        y = static_cast<float>(static_cast<int>(y - text->getContentSize().height - 10));
    }
    // Runs after the loop so that the calculation can take in every paragraph.
    m_pScrollLayer->autoCalContentSize();
}

void xpNotifyMarkBox::registerWithTouchDispatcher() {
    engine::Director::getInstance()->getTouchDispatcher()->addTargetedHandler(this, kTouchPriority, true);
}

bool xpNotifyMarkBox::isInsideFrame(engine::Touch* touch) const {
    engine::Node* boxNode = getBoxNode();
    // boundingBox is in the coordinates of the box node's parent, which is this layer, so the
    // touch is converted to this layer's space and not to the box node's. With no box node, every
    // touch counts as outside.
    return boxNode != nullptr && boxNode->boundingBox().containsPoint(convertTouchToNodeSpace(touch));
}

bool xpNotifyMarkBox::touchBegan(engine::Touch* touch) {
    m_bBeganInside = isInsideFrame(touch);
    return true;
}

void xpNotifyMarkBox::touchEnded(engine::Touch* touch) {
    // Both ends must lie outside, so a scroll drag that starts on the text and slips over the
    // border doesn't close the box.
    if (!isInsideFrame(touch) && !m_bBeganInside) onClose(nullptr);
}
