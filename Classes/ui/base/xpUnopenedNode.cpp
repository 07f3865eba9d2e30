/*
 * Builds the panel in two steps: create() makes and initialises the node and puts it under
 * autorelease, then initCommon() adds the frame and, as the frame's child, the text.
 */
#include "ui/base/xpUnopenedNode.h"

#include "engine/label/TtfLabel.h"
#include "engine/sprite/NineSliceSprite.h"
#include "qor/base/qorUtil.h"

xpUnopenedNode* xpUnopenedNode::create(const std::string& name, const std::string& text) {
    xpUnopenedNode* node = new xpUnopenedNode();
    if (!node->init()) {
        delete node;
        return nullptr;
    }
    node->autorelease();
    node->initCommon(name, text);
    return node;
}

xpUnopenedNode::~xpUnopenedNode() = default;

void xpUnopenedNode::initCommon(const std::string& name, const std::string& text) {
    (void)name;
    setTouchEnabled(true, true);
    engine::NineSliceSprite* frame = qorUtil::create9Sprite(kFramePicture);
    // Without the frame picture the panel stays empty, but the touch setting made above still
    // holds.
    if (frame == nullptr) return;
    frame->setContentSize(engine::Size(904, 558));
    frame->setAnchorPoint(engine::Point(0, 0));
    frame->setPosition(0, 0);
    addChild(frame);
    // The node takes the frame's size, so both cover the same 904 by 558 area from the origin.
    setContentSize(frame->getContentSize());
    engine::TtfLabel* label = engine::TtfLabel::create(text.c_str(), qorUtil::getFontNameChinese(), 20);
    if (label == nullptr) return;
    label->setColor(engine::Color3(255, 0, 0));
    label->setPosition(frame->getContentSize().width / 2, frame->getContentSize().height / 2);
    frame->addChild(label);
}

bool xpUnopenedNode::touchBegan(engine::Touch* touch) {
    (void)touch;
    return true;
}

void xpUnopenedNode::touchEnded(engine::Touch* touch) {
    (void)touch;
}
