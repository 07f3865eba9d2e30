// The unit figure: its defaults and parent adjustments, the downloaded figure
// from the loopback resource server (the temporary figure until it is ready,
// nothing for a node that left the stage, the temporary figure kept when the
// set cannot be had) and the job figures from the resources.
#include <gtest/gtest.h>

#include "engine/base/AutoreleasePool.h"
#include "engine/sprite/Sprite.h"
#include "engine/texture/Texture.h"
#include "qor/sptMap/AnimatePlayer.h"
#include "support/sptAni/SptAniSetWriter.h"
#include "ui/klib/CAnimateNode.h"
#include "ui/klib/KlibAniFixture.h"

namespace {

using KTOVRA::CAnimateNode;

// Stands for the figure step that measures the animation's frame.
class ReadyFigure : public CAnimateNode {
  public:
    static ReadyFigure* create(const engine::Rect& outer) {
        ReadyFigure* node = new ReadyFigure();
        node->init();
        node->autorelease();
        node->m_tOuterRect = outer;
        return node;
    }
};

class CAnimateNodeTest : public klibtest::KlibAniFixture {
  protected:
    // A hidden 10 x 10 holder on the stage with a figure that adjusts it.
    CAnimateNode* figureInHolder(engine::Node** holder) {
        *holder = engine::Node::create();
        (*holder)->setContentSize(engine::Size(10, 10));
        (*holder)->setVisible(false);
        scene()->addChild(*holder);
        CAnimateNode* figure = CAnimateNode::create();
        figure->setIsShowTempImage(true);
        figure->setIsCorrectParentSize(true);
        figure->setIsSetParentVisible(true);
        (*holder)->addChild(figure);
        return figure;
    }
    static bool showsTempImage(const CAnimateNode* figure) {
        auto* sprite = dynamic_cast<engine::Sprite*>(figure->getCurrentChild());
        if (sprite == nullptr || dynamic_cast<TOVRA::AnimatePlayer*>(sprite) != nullptr) return false;
        return sprite->getTexture() != nullptr && sprite->getTexture()->getContentSize().width == 60 &&
               sprite->getTexture()->getContentSize().height == 150 && sprite->getAnchorPoint().y == 0 &&
               sprite->getAnchorPoint().x == 0.5f;
    }
};

}  // namespace

TEST(CAnimateNode, DefaultsAndParentAdjustments) {
    KTOVRA::CAnimateNode* plain = KTOVRA::CAnimateNode::create();
    EXPECT_EQ(plain->getScaleLevel(), 100);
    EXPECT_FALSE(plain->getIsShowTempImage());
    EXPECT_FALSE(plain->getIsCorrectParentSize());
    EXPECT_FALSE(plain->getIsSetParentVisible());
    plain->onScheduleResourceOk(0);         // no parent: nothing
    EXPECT_TRUE(plain->initWithVal(5, 3));  // an unknown mode does nothing
    EXPECT_EQ(plain->getChildrenCount(), 0u);
    EXPECT_EQ(plain->getAniSize().width, 0);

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

TEST_F(CAnimateNodeTest, DownloadedFigureShowsTheTemporaryFigureUntilReady) {
    startReady();
    for (const char* id : {"21", "22"}) {
        ASSERT_FALSE(
            sptAni::writeSet(m_tServed.path() + "imageresource/" + id, id, sptAni::roleFigure(30)).empty());
    }
    engine::Node* holder = nullptr;
    CAnimateNode* figure = figureInHolder(&holder);
    ASSERT_TRUE(figure->initWithVal(21, CAnimateNode::kModeDownload));
    EXPECT_TRUE(showsTempImage(figure));
    EXPECT_EQ(figure->getChildrenCount(), 2u);  // the temporary figure and the empty player
    EXPECT_EQ(figure->getAniSize().height, 0);
    EXPECT_FALSE(holder->isVisible());

    // Not in the download table: ignored.
    figure->onDownloaded(999);
    EXPECT_TRUE(showsTempImage(figure));

    // One that leaves the stage first hears nothing of its download.
    engine::Node* goneHolder = nullptr;
    CAnimateNode* gone = figureInHolder(&goneHolder);
    ASSERT_TRUE(gone->initWithVal(22, CAnimateNode::kModeDownload));
    goneHolder->retain();
    goneHolder->removeFromParent();
    EXPECT_EQ(gone->getPendingCount(), 0u);

    // Not on the server: the temporary figure stays.
    engine::Node* missingHolder = nullptr;
    CAnimateNode* missing = figureInHolder(&missingHolder);
    ASSERT_TRUE(missing->initWithVal(23, CAnimateNode::kModeDownload));

    for (int i = 0; i < 40 && (figure->getPendingCount() > 0 || missing->getPendingCount() > 0); ++i) {
        frame();
        settle();
    }
    ASSERT_EQ(figure->getPendingCount(), 0u);
    auto* player = dynamic_cast<TOVRA::AnimatePlayer*>(figure->getCurrentChild());
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(figure->getChildrenCount(), 1u);  // the temporary figure is gone
    EXPECT_TRUE(player->getAniReady());
    EXPECT_EQ(player->getLoop(), 1);
    EXPECT_EQ(player->getAnimationStatus(), 0);
    EXPECT_FALSE(player->isCurrentAnimationDone());
    const engine::Size size = figure->getAniSize();
    EXPECT_NEAR(size.height, 160, 0.01);  // scale level 100
    EXPECT_TRUE(holder->isVisible());
    EXPECT_FLOAT_EQ(holder->getContentSize().width, size.width);
    EXPECT_FLOAT_EQ(figure->getPositionX(), -player->getOutRect().origin.x);

    EXPECT_TRUE(showsTempImage(gone));
    EXPECT_FALSE(goneHolder->isVisible());
    for (engine::Node* child : gone->getChildren()) {
        if (auto* waiting = dynamic_cast<TOVRA::AnimatePlayer*>(child)) {
            EXPECT_FALSE(waiting->getAniReady());
        }
    }
    goneHolder->release();

    ASSERT_EQ(missing->getPendingCount(), 0u);
    EXPECT_TRUE(showsTempImage(missing));
    EXPECT_EQ(missing->getChildrenCount(), 1u);
    EXPECT_FALSE(missingHolder->isVisible());
    snapshot("kui_animate_node");
}

TEST_F(CAnimateNodeTest, JobFigureIsReadyAtOnceAndAdjustsTheParentNextFrame) {
    struct Case {
        int job;
        float height;  // 0: the file's own size
    };
    const Case cases[] = {{8, 110}, {0, 150}, {12, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.job);
        engine::Node* holder = nullptr;
        CAnimateNode* figure = figureInHolder(&holder);
        ASSERT_TRUE(figure->initWithVal(c.job, CAnimateNode::kModeJob));
        auto* player = dynamic_cast<TOVRA::AnimatePlayer*>(figure->getCurrentChild());
        ASSERT_NE(player, nullptr);
        EXPECT_EQ(figure->getChildrenCount(), 1u);  // never the temporary figure
        EXPECT_EQ(player->getLoop(), 1);
        if (c.height > 0) {
            EXPECT_NEAR(figure->getAniSize().height, c.height, 0.01);
        } else {
            EXPECT_FLOAT_EQ(player->getScaleY(), 1);
        }
        EXPECT_FALSE(holder->isVisible());
        EXPECT_EQ(holder->getContentSize().width, 10);
        frames(1);
        EXPECT_TRUE(holder->isVisible());
        EXPECT_FLOAT_EQ(holder->getContentSize().width, figure->getAniSize().width);

        // A second figure replaces the first.
        ASSERT_TRUE(figure->initWithVal(8, CAnimateNode::kModeJob));
        EXPECT_EQ(figure->getChildrenCount(), 1u);
        EXPECT_NE(figure->getCurrentChild(), player);
    }
}

namespace {

// Counts the figures alive.
class CountedFigure : public CAnimateNode {
  public:
    static CountedFigure* create() {
        CountedFigure* node = new CountedFigure();
        node->init();
        node->autorelease();
        ++s_nAlive;
        return node;
    }
    ~CountedFigure() override { --s_nAlive; }
    static int s_nAlive;
};
int CountedFigure::s_nAlive = 0;

}  // namespace

TEST_F(CAnimateNodeTest, AFigureLetGoWhileItsDownloadRunsIsFreedAndNeverCalled) {
    startReady();
    ASSERT_FALSE(sptAni::writeSet(m_tServed.path() + "imageresource/24", "24", sptAni::roleFigure(30)).empty());
    // Never on the stage, and off it again: the waiting players keep neither alive.
    CountedFigure* never = CountedFigure::create();
    ASSERT_TRUE(never->initWithVal(24, CAnimateNode::kModeDownload));
    engine::Node* holder = engine::Node::create();
    scene()->addChild(holder);
    CountedFigure* left = CountedFigure::create();
    holder->addChild(left);
    ASSERT_TRUE(left->initWithVal(24, CAnimateNode::kModeDownload));
    holder->removeFromParent();
    engine::PoolManager::drainMainPool();
    EXPECT_EQ(CountedFigure::s_nAlive, 0);
    // Their downloads end with nobody to tell.
    deliver();
    deliver();
    EXPECT_EQ(CountedFigure::s_nAlive, 0);
}
