// The records of a keyframed effect timeline: tracks of one property of one
// node, each a list of (time, value) keys in rising time.
#pragma once

#include <string>
#include <vector>

namespace engine {

class Node;

enum class TrackProperty { Position, Scale, Rotation, Opacity, Visible };

struct Keyframe {
    float time = 0;
    float value[2] = {0, 0};  // position and scale use both; the others the first
};

struct Track {
    std::string nodeName;
    TrackProperty property = TrackProperty::Position;
    std::vector<Keyframe> keys;
};

struct Timeline {
    std::string name;
    int id = 0;
    float duration = 0;
    std::vector<Track> tracks;
};

}  // namespace engine
