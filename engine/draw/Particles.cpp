/*
 * Plain setup and cleanup for the emitter store, the texture being the one reference it has to
 * manage.
 */
#include "engine/draw/Particles.h"

#include "engine/texture/Texture.h"

namespace engine {

Particles* Particles::createWithTotalParticles(unsigned int count) {
    Particles* p = new Particles();
    // Runs on a plain Particles, so a preset's override applies only to objects built as that
    // preset.
    p->initWithTotalParticles(count);
    p->autorelease();
    return p;
}

Particles::~Particles() {
    if (m_pTexture) m_pTexture->release();
}

bool Particles::initWithTotalParticles(unsigned int count) {
    if (!Node::init()) return false;
    m_uTotal = count;
    m_bActive = true;
    return true;
}

void Particles::setTexture(Texture* texture) {
    if (texture == m_pTexture) return;
    // Retain comes before release, so the new texture cannot die if the old one held its last
    // reference.
    if (texture) texture->retain();
    if (m_pTexture) m_pTexture->release();
    m_pTexture = texture;
}

}  // namespace engine
