// The unit figure's defaults and its parent adjustments once a figure is ready.
#include <gtest/gtest.h>

#include "engine/base/AutoreleasePool.h"
#include "ui/klib/CAnimateNode.h"

namespace {

// Stands for the figure step that measures the animation's frame.
class ReadyFigure : public KTOVRA::CAnimateNode {
  public:
    static ReadyFigure* create(const engine::Rect& outer) {
        ReadyFigure* node = new ReadyFigure();
        node->init();
        node->autorelease();
        node->m_tOuterRect = outer;
        return node;
    }
};

}  // namespace

TEST(CAnimateNode, DefaultsAndParentAdjustments) {
    KTOVRA::CAnimateNode* plain = KTOVRA::CAnimateNode::create();
    EXPECT_EQ(plain->getScaleLevel(), 100);
    EXPECT_FALSE(plain->getIsShowTempImage());
    EXPECT_FALSE(plain->getIsCorrectParentSize());
    EXPECT_FALSE(plain->getIsSetParentVisible());
    plain->onScheduleResourceOk(0);  // no parent: nothing

    struct Case {
        bool correctSize, setVisible;
        float parentWidth, x;
        bool visible;
    };
    const Case cases[] = {
        {true, true, 80, 35, true},
        {true, false, 80, 35, false},
        {false, true, 10, 0, true},
    };
    for (const Case& c : cases) {
        engine::Node* parent = engine::Node::create();
        parent->setContentSize(engine::Size(10, 10));
        parent->setVisible(false);
        ReadyFigure* figure = ReadyFigure::create(engine::Rect(-35, 0, 80, 150));
        figure->setIsCorrectParentSize(c.correctSize);
        figure->setIsSetParentVisible(c.setVisible);
        parent->addChild(figure);
        figure->onScheduleResourceOk(0);
        EXPECT_EQ(parent->getContentSize().width, c.parentWidth);
        EXPECT_EQ(figure->getPositionX(), c.x);
        EXPECT_EQ(parent->isVisible(), c.visible);
    }
    engine::PoolManager::drainMainPool();
}
