/*
 * Lays a row of dot sprites along this node's own x axis, bends it by a sine and then rotates the
 * whole node towards the target, so that the layout needs no trigonometry per direction. The
 * constructor loads the shared dot texture and initCommon measures it to work out how many dots
 * fit. A missing texture is tolerated: the dots become empty sprites spaced by the gap alone.
 */
#include "ui/copy/xpCopyEntranceLine.h"

#include <cmath>

#include "engine/actions/Delay.h"
#include "engine/actions/FadeIn.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Array.h"
#include "engine/base/Clamp.h"
#include "engine/sprite/Sprite.h"
#include "engine/texture/Texture.h"
#include "engine/texture/Textures.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

}  // namespace

xpCopyEntranceLine* xpCopyEntranceLine::create() {
    xpCopyEntranceLine* line = new xpCopyEntranceLine();
    line->autorelease();
    return line;
}

xpCopyEntranceLine::xpCopyEntranceLine() {
    m_pLineTexture = engine::Textures::getInstance().addImage(kDotImage);
    if (m_pLineTexture != nullptr) m_pLineTexture->retain();
    m_pLineArr = engine::Array::create();
    m_pLineArr->retain();
}

xpCopyEntranceLine::~xpCopyEntranceLine() {
    if (m_pLineTexture != nullptr) {
        // The cache lets go of the texture while this line still holds its own reference, which
        // the next call gives up.
        engine::Textures::getInstance().removeTexture(m_pLineTexture);
        m_pLineTexture->release();
    }
    m_pLineArr->release();
}

void xpCopyEntranceLine::initCommon(const engine::Point& from, const engine::Point& to, bool isNew,
                                    engine::FiniteTimeAction* whenDone) {
    setPosition(from);
    const double dx = static_cast<double>(to.x) - from.x;
    const double dy = static_cast<double>(to.y) - from.y;
    const double distance = std::sqrt(dx * dx + dy * dy);
    const int dotWidth = m_pLineTexture != nullptr ? m_pLineTexture->getPixelsWide() : 0;
    const int dots = engine::clampToInt(distance / (dotWidth + kDotGap));
    m_nDotCount = dots;
    // With no dot to carry it, the line itself runs the end action; otherwise a caller waiting for
    // it would never go on.
    if (dots == 0 && whenDone != nullptr) runAction(whenDone);
    const int amplitude = engine::clampToInt(distance / 30 + 20);
    // With dots 20 wide, a path from (0, 0) to (300, 0) gets 300 / 30 = 10 dots, amplitude 30 and
    // a step of 18 degrees, so dot 5 sits at 90 degrees, 30 above the axis.
    const int sign = to.y < from.y ? -1 : 1;
    // Whole degrees per dot: a path of more than 180 dots stays flat.
    const int step = dots > 0 ? 180 / dots : 0;
    int x = 0;
    for (int i = 0; i < dots; ++i) {
        engine::Sprite* dot = m_pLineTexture != nullptr ? engine::Sprite::createWithTexture(m_pLineTexture)
                                                        : engine::Sprite::create();
        const double bend = sign * amplitude * std::sin(static_cast<double>(i) * step * kPi / 180);
        dot->setAnchorPoint(engine::Point(0, 0.5f));
        dot->setPosition(engine::Point(static_cast<float>(x), static_cast<float>(engine::clampToInt(bend))));
        addChild(dot);
        x = engine::clampToInt(static_cast<double>(x) + dot->getContentSize().width + kDotGap);
        if (!isNew) continue;
        dot->setOpacity(0);
        const bool last = i == dots - 1;
        // Dot 3 waits 0.6 s and is opaque at 0.7 s.
        dot->runAction(engine::Sequence::create(engine::Delay::create(kDotDelay * i),
                                                engine::FadeIn::create(kDotFadeIn), last ? whenDone : nullptr));
    }
    setRotation(static_cast<float>(-std::atan2(dy, dx) * 180 / kPi));
}

void xpCopyEntranceLine::setLineTexture(engine::Texture* texture) {
    // Retaining first keeps the texture alive when the one already held is passed in.
    if (texture != nullptr) texture->retain();
    if (m_pLineTexture != nullptr) m_pLineTexture->release();
    m_pLineTexture = texture;
}
