/*
 * Sets up an endless gravity emitter along the top edge of the window; create goes through init,
 * which only fixes the particle count and leaves the rest to initWithTotalParticles.
 */
#include "ui/guild/XPParticleRain.h"

#include "engine/scene/Director.h"

XPParticleRain* XPParticleRain::create() {
    XPParticleRain* rain = new XPParticleRain();
    if (!rain->init()) {
        delete rain;
        return nullptr;
    }
    rain->autorelease();
    return rain;
}

bool XPParticleRain::init() {
    return initWithTotalParticles(500);
}

bool XPParticleRain::initWithTotalParticles(unsigned int count) {
    if (!engine::Particles::initWithTotalParticles(count)) return false;
    setDuration(kDurationInfinity);
    setEmitterMode(EmitterMode::Gravity);
    setGravity(engine::Point(10, -10));
    setRadialAccel(0);
    setRadialAccelVar(1);
    setTangentialAccel(0);
    setTangentialAccelVar(1);
    setSpeed(130);
    setSpeedVar(30);
    setAngle(-90);
    setAngleVar(5);
    const engine::Size window = engine::Director::getInstance()->getWinSize();
    setPosition(engine::Point(window.width / 2, window.height));
    // Half the width to either side of the centre covers the whole edge: on a window 960 wide, 480
    // plus or minus 480 gives 0 to 960.
    setPosVar(engine::Point(window.width / 2, 0));
    setLife(4.5f);
    setLifeVar(0);
    setStartSize(8);
    setStartSizeVar(3);
    setEndSize(kStartSizeEqualToEndSize);
    // With a life of 4.5 seconds, 20 drops a second keep about 90 alive, well below 500.
    setEmissionRate(20);
    setStartColor(engine::Color4F(0.7f, 0.8f, 1.0f, 1.0f));
    setStartColorVar(engine::Color4F(0, 0, 0, 0));
    setEndColor(engine::Color4F(0.7f, 0.8f, 1.0f, 0.5f));
    setEndColorVar(engine::Color4F(0, 0, 0, 0));
    setBlendAdditive(false);
    return true;
}
