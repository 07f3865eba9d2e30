/*
 * Turns attribute values into the corners of a polygon and fills it: setPointInfo picks the spokes
 * and full scale for the mode and places each value through getPoint, and draw uses the corners
 * stored last.
 */
#include "ui/role/MyPolyLayer.h"

#include <algorithm>

#include "engine/draw/Primitives.h"
#include "engine/render/Gl.h"

namespace {

const engine::Point kDiamondSpokes[] = {{75, 0}, {0, -75}, {-75, 0}, {0, 75}};
// The corners are joined in array order, so the spokes have to go round the shape without
// crossing.
const engine::Point kPentagonSpokes[] = {{82, 27}, {50, -68}, {-50, -68}, {-82, 27}, {0, 88}};
const engine::Color4F kFill(0.5f, 0.5f, 1.0f, 0.5f);

}  // namespace

MyPolyLayer* MyPolyLayer::create() {
    MyPolyLayer* layer = new MyPolyLayer();
    if (!layer->init()) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

MyPolyLayer::MyPolyLayer() : m_arrCorners(0) {}

MyPolyLayer::~MyPolyLayer() {
    m_arrCorners = NullObjectType();
}

void MyPolyLayer::setPointInfo(const DynArray<int>& values, int mode) {
    const bool diamond = mode == kDiamondMode;
    const engine::Point* spokes = diamond ? kDiamondSpokes : kPentagonSpokes;
    const int spokeCount = diamond ? 4 : 5;
    const int fullScale = diamond ? kDiamondFullScale : kPentagonFullScale;
    // A negative length counts as zero, and values are read no further than the shape has spokes.
    const int count = std::min(std::max(values.length(), 0), spokeCount);
    DynArray<engine::Point> corners(count);
    for (int i = 0; i < count; ++i) corners[i] = getPoint(values[i], fullScale, spokes[i]);
    m_arrCorners = corners;
}

engine::Point MyPolyLayer::getPoint(int value, int fullScale, const engine::Point& spoke) {
    if (value <= 0 || fullScale <= 0) return engine::Point(0, 0);
    if (value >= fullScale) return spoke;
    // The cast avoids integer division: 1500 of 3000 on the spoke (75, 0) gives 0.5 and the corner
    // (37.5, 0).
    const double share = static_cast<double>(value) / fullScale;
    return engine::Point(static_cast<float>(spoke.x * share), static_cast<float>(spoke.y * share));
}

void MyPolyLayer::draw() {
    if (m_arrCorners.length() <= 0) return;
    engine::Layer::draw();
    engine::gl::lineWidth(1);
    engine::Primitives::drawSolidPoly(m_arrCorners.getPtr(), static_cast<unsigned int>(m_arrCorners.length()),
                                      kFill);
}
