/*
 * Stores view points and converts them to scene points through Director on each request.
 */
#include "engine/touch/Touch.h"

#include "engine/scene/Director.h"

namespace engine {

Point Touch::getLocation() const {
    return Director::getInstance()->convertToGL(m_tPoint);
}

Point Touch::getPreviousLocation() const {
    return Director::getInstance()->convertToGL(m_tPrevPoint);
}

void Touch::setTouchInfo(int id, float viewX, float viewY) {
    m_nId = id;
    // Copied before m_tPoint is overwritten; a first touch gets zero delta.
    m_tPrevPoint = m_bStarted ? m_tPoint : Point(viewX, viewY);
    m_tPoint = Point(viewX, viewY);
    m_bStarted = true;
}

}  // namespace engine
