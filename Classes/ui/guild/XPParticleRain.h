// A ready-made rain emitter: light blue drops falling from the top edge of
// the window across its whole width, for ever. The owner gives it its texture.
#pragma once

#include "engine/draw/Particles.h"

class XPParticleRain : public engine::Particles {
  public:
    // 500 particles; null when the initialisation fails.
    static XPParticleRain* create();
    bool init() override;
    // The base's n particles, then the rain's parameters; the emitter stands at
    // the top centre of the window as it is now.
    bool initWithTotalParticles(unsigned int count) override;
};
