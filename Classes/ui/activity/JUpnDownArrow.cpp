/*
 * Draws two arrows from one picture, one of them flipped, that bob without end and are shown or
 * hidden by a two-bit value. Building starts the motion once; later calls change visibility alone.
 */
#include "ui/activity/JUpnDownArrow.h"

#include "engine/actions/MoveBy.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/Sequence.h"
#include "engine/sprite/Sprite.h"

namespace {

// Forever: by the step, back twice, by the step again; the arrow ends each
// cycle where it began.
void bob(engine::Node* arrow, float dy) {
    // With a step of 5 the arrow's offset runs 5, 0, -5, 0 over four moves, 0.6 seconds in all.
    engine::MoveBy* step = engine::MoveBy::create(JUpnDownArrow::kStepSeconds, engine::Point(0, dy));
    arrow->runAction(engine::RepeatForever::create(
        engine::Sequence::create(step, step->reverse(), step->reverse(), step->clone())));
}

}  // namespace

JUpnDownArrow* JUpnDownArrow::create() {
    JUpnDownArrow* widget = new JUpnDownArrow();
    if (!widget->init()) {
        delete widget;
        return nullptr;
    }
    widget->autorelease();
    return widget;
}

bool JUpnDownArrow::init() {
    if (!engine::Node::init()) return false;
    m_pUpArrow = engine::Sprite::create(kImage);
    m_pDownArrow = engine::Sprite::create(kImage);
    if (m_pUpArrow == nullptr || m_pDownArrow == nullptr) return false;
    const engine::Size size = m_pDownArrow->getContentSize();

    m_pUpArrow->setFlipY(true);
    m_pUpArrow->setAnchorPoint(engine::Point(0.5f, 0.5f));
    m_pUpArrow->setPosition(size.width / 2, size.height / 2 + kStepDistance);
    addChild(m_pUpArrow);
    m_pUpArrow->setVisible(false);
    bob(m_pUpArrow, kStepDistance);

    m_pDownArrow->setAnchorPoint(engine::Point(0.5f, 0.5f));
    m_pDownArrow->setPosition(size.width + 15, size.height / 2 + kStepDistance);
    addChild(m_pDownArrow);
    m_pDownArrow->setVisible(false);
    bob(m_pDownArrow, -kStepDistance);

    HideTarArrow(1);
    // Leaves room for the whole swing: the centres rest 5 above half the height and move 5 each
    // way. The width reaches the right edge of the down arrow, whose centre is at width + 15.
    setContentSize(engine::Size(size.width * 1.5f + 15, size.height + 10));
    return true;
}

void JUpnDownArrow::HideTarArrow(int type) {
    if (type < 0 || type > 3) return;
    // Bit 1 hides the up arrow and bit 2 the down arrow, so 3 hides both and 0 shows both.
    m_pUpArrow->setVisible((type & 1) == 0);
    m_pDownArrow->setVisible((type & 2) == 0);
}
