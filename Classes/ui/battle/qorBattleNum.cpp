/*
 * Makes a floating number from an atlas label and animates it as soon as it enters the scene.
 * create picks picture, glyph size and text by kind and wraps the label in a node; onEnter then
 * runs the whole flight. The node ends by removing itself, so whoever adds it needs no cleanup.
 */
#include "ui/battle/qorBattleNum.h"

#include <string>

#include "engine/actions/Delay.h"
#include "engine/actions/FadeOut.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/RemoveSelf.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Spawn.h"
#include "platform/WUtil.h"
#include "qor/base/qorUtil.h"
#include "ui/base/qorUiLabelAtlas.h"

qorBattleNum* qorBattleNum::create(int value, int kind) {
    const char* picture = "battle/num/ui_zdsz07.png";
    int width = 19;
    int height = 20;
    const char* glyphs = "-0123456789";
    std::string text = std::to_string(value);
    if (kind == 0) {
        picture = "battle/num/ui_zdsz05.png";
        width = 24;
        height = 28;
    } else if (kind == 1) {
        picture = "battle/num/ui_zdsz06.png";
        width = 18;
        glyphs = "+0123456789";
        text = "+" + text;
    } else if (kind == 3) {
        picture = "battle/num/ui_zdsz12.png";
    }
    const char* full = WUtil::GetAllFilePath(picture);
    qorUiLabelAtlas* label = full != nullptr ? qorUiLabelAtlas::create(glyphs, full, width, height, 48) : nullptr;
    if (label == nullptr) return nullptr;
    label->setString(text.c_str());
    label->setCascadeOpacityEnabled(true);
    // The label keeps its default position, so its centre lies on the node's origin and placing
    // the node places the middle of the number.
    label->setAnchorPoint(engine::Point(0.5f, 0.5f));
    qorBattleNum* node = new qorBattleNum();
    node->init();
    node->autorelease();
    node->setContentSize(label->getContentSize());
    node->addChild(label);
    node->m_pLabel = label;
    return node;
}

void qorBattleNum::onEnter() {
    engine::TintNode::onEnter();
    // The fade acts on this node; with cascading on here and on the label it reaches the digits.
    setCascadeOpacityEnabled(true);
    const float duration = qorUtil::battleNumDuration();
    const engine::Point rise(0, qorUtil::battleNumMoveDis());
    // The flight lasts twice the duration plus half a second. RemoveSelf has to stay last, since
    // it ends the node's time in the scene.
    runAction(engine::Sequence::create(engine::MoveBy::create(duration, rise), engine::Delay::create(0.5f),
                                       engine::Spawn::create(engine::MoveBy::create(duration, rise),
                                                             engine::FadeOut::create(duration)),
                                       engine::RemoveSelf::create()));
}
