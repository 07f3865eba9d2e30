// The attribute polygon: where each value's corner lands on its spoke, and
// what the layer draws for a value list.
#include <gtest/gtest.h>

#include <vector>

#include "engine/render/Renderer.h"
#include "engine/scene/FrameFixture.h"
#include "ui/role/MyPolyLayer.h"

namespace {

class MyPolyLayerTest : public enginetest::FrameFixture {
  protected:
    void SetUp() override {
        FrameFixture::SetUp();
        engine::Renderer::instance().installIntoDirector();
    }
    // The layer at (400, 300) with the values, drawn once: the polygon draws it made.
    std::vector<engine::DrawRecord> drawn(const std::vector<int>& values, int mode) {
        MyPolyLayer* layer = MyPolyLayer::create();
        EXPECT_NE(layer, nullptr);
        layer->setPosition(400, 300);
        DynArray<int> list(static_cast<int>(values.size()));
        for (size_t i = 0; i < values.size(); ++i) list[static_cast<int>(i)] = values[i];
        layer->setPointInfo(list, mode);
        m_vCorners.clear();
        for (int i = 0; i < layer->getCorners().length(); ++i) m_vCorners.push_back(layer->getCorners()[i]);
        scene()->addChild(layer);
        engine::Renderer::instance().clearDrawLog();
        frames(1);
        layer->removeFromParent();
        std::vector<engine::DrawRecord> polygons;
        for (const engine::DrawRecord& record : engine::Renderer::instance().drawLog()) {
            if (record.texture == 0) polygons.push_back(record);
        }
        return polygons;
    }
    std::vector<engine::Point> m_vCorners;
};

TEST(MyPolyLayerCorners, ValuesLandOnTheirSpokeInProportionClampedToItsEndAndTheOrigin) {
    const engine::Point spoke(75, 0);
    const struct {
        int value;
        engine::Point corner;
    } cases[] = {
        {0, {0, 0}},  {1500, {37.5f, 0}}, {3000, {75, 0}},    {4500, {75, 0}},
        {-5, {0, 0}}, {-3000, {0, 0}},    {750, {18.75f, 0}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(MyPolyLayer::getPoint(c.value, MyPolyLayer::kDiamondFullScale, spoke), c.corner) << c.value;
    }
    // A spoke pointing down and left of the pentagon, halfway.
    EXPECT_EQ(MyPolyLayer::getPoint(5000, MyPolyLayer::kPentagonFullScale, engine::Point(-50, -68)),
              engine::Point(-25, -34));
}

TEST_F(MyPolyLayerTest, OneSolidPolygonOfTheCornersInTheLayersSpace) {
    // Mode 0: the diamond's four spokes; halfway, the end, the origin twice.
    std::vector<engine::DrawRecord> polygons = drawn({1500, 4500, 0, -5}, 0);
    ASSERT_EQ(m_vCorners.size(), 4u);
    EXPECT_EQ(m_vCorners[0], engine::Point(37.5f, 0));
    EXPECT_EQ(m_vCorners[1], engine::Point(0, -75));
    EXPECT_EQ(m_vCorners[2], engine::Point(0, 0));
    EXPECT_EQ(m_vCorners[3], engine::Point(0, 0));
    ASSERT_EQ(polygons.size(), 1u);
    // Two triangles from the first corner, placed at the layer's position.
    EXPECT_EQ(polygons[0].vertexCount, 6);
    EXPECT_EQ(polygons[0].quadPositions[0], engine::Point(437.5f, 300));
    EXPECT_EQ(polygons[0].quadPositions[1], engine::Point(400, 225));
    EXPECT_EQ(polygons[0].quadPositions[2], engine::Point(400, 300));

    // Any other mode: the pentagon's five spokes; a sixth value has none.
    polygons = drawn({10000, 10000, 10000, 10000, 10000, 10000}, 3);
    ASSERT_EQ(m_vCorners.size(), 5u);
    const engine::Point ends[] = {{82, 27}, {50, -68}, {-50, -68}, {-82, 27}, {0, 88}};
    for (int i = 0; i < 5; ++i) EXPECT_EQ(m_vCorners[static_cast<size_t>(i)], ends[i]) << i;
    ASSERT_EQ(polygons.size(), 1u);
    EXPECT_EQ(polygons[0].vertexCount, 9);

    // The diamond takes four of six values.
    drawn({1, 2, 3, 4, 5, 6}, 0);
    EXPECT_EQ(m_vCorners.size(), 4u);

    // No values, or a null list: nothing drawn.
    EXPECT_TRUE(drawn({}, 0).empty());
    EXPECT_TRUE(m_vCorners.empty());
    MyPolyLayer* layer = MyPolyLayer::create();
    layer->setPointInfo(DynArray<int>(), 1);
    EXPECT_EQ(layer->getCorners().length(), 0);
}

}  // namespace
