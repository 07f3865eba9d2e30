#include "engine/effects/TimelineAction.h"

#include "engine/base/Clamp.h"
#include "engine/scene/Node.h"
#include "engine/scene/Tintable.h"

namespace engine {

TimelineAction* TimelineAction::create(const Timeline& timeline, const std::vector<Node*>& nodes) {
    TimelineAction* a = new TimelineAction();
    a->initWithDuration(timeline.duration);
    a->m_timeline = timeline;
    a->m_vNodes = nodes;
    a->m_vNodes.resize(timeline.tracks.size(), nullptr);
    for (Node* n : a->m_vNodes) {
        if (n) n->retain();
    }
    a->autorelease();
    return a;
}

TimelineAction::~TimelineAction() {
    for (Node* n : m_vNodes) {
        if (n) n->release();
    }
}

TimelineAction* TimelineAction::clone() const {
    return create(m_timeline, m_vNodes);
}

void TimelineAction::update(float t) {
    applyAt(t * m_timeline.duration);
}

void TimelineAction::applyAt(float seconds) {
    for (size_t i = 0; i < m_timeline.tracks.size(); ++i) {
        Node* node = m_vNodes[i];
        const Track& track = m_timeline.tracks[i];
        if (!node || track.keys.empty()) continue;
        // The key pair around the time; outside the keys the nearest key holds.
        size_t k = 0;
        while (k + 1 < track.keys.size() && track.keys[k + 1].time <= seconds) ++k;
        const Keyframe& a = track.keys[k];
        const Keyframe& b = k + 1 < track.keys.size() ? track.keys[k + 1] : a;
        float f = b.time > a.time ? (seconds - a.time) / (b.time - a.time) : 0.0f;
        if (seconds <= a.time) f = 0;
        float v0 = a.value[0] + (b.value[0] - a.value[0]) * f;
        float v1 = a.value[1] + (b.value[1] - a.value[1]) * f;
        switch (track.property) {
            case TrackProperty::Position:
                node->setPosition(v0, v1);
                break;
            case TrackProperty::Scale:
                node->setScaleX(v0);
                node->setScaleY(v1);
                break;
            case TrackProperty::Rotation:
                node->setRotation(v0);
                break;
            case TrackProperty::Opacity:
                if (Tintable* tint = dynamic_cast<Tintable*>(node)) {
                    // Held in 0 to 255; keys far apart may interpolate to NaN.
                    tint->setOpacity(clampToInt<unsigned char>(v0));
                }
                break;
            case TrackProperty::Visible:
                node->setVisible(a.value[0] != 0);
                break;
        }
    }
}

}  // namespace engine
