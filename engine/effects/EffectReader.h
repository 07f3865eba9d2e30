// Reads the project's effect files: a JSON tree of nodes, sprites and labels
// (position, anchor, scale, rotation, opacity, visibility, children) and
// keyframed timelines, which become the root's AnimationManager.
//
//   { "root": { "type": "node" | "sprite" | "label", "name": "...",
//               "file": "a.png" | "frame": "name",      (sprites)
//               "text": "...", "fontSize": 20,          (labels)
//               "position": [x, y], "anchor": [x, y], "scale": s | [sx, sy],
//               "rotation": deg, "opacity": 0-255, "visible": true, "z": 0, "tag": 1,
//               "children": [ ... ] },
//     "timelines": [ { "name": "...", "id": 0, "duration": 1.5,
//                      "tracks": [ { "node": "name", "property": "position" | "scale" |
//                                    "rotation" | "opacity" | "visible",
//                                    "keys": [ { "time": 0, "value": [x, y] | v }, ... ] } ] } ] }
#pragma once

#include <string>

namespace engine {

class Node;

class EffectReader {
  public:
    // Folder the effect files and the pictures they name are read from.
    static void setRootPath(const std::string& folder);
    static const std::string& getRootPath();

    // An autoreleased tree, or null (logged) when the file is missing or malformed.
    static Node* readNodeGraph(const std::string& file);
    static Node* readNodeGraphFromText(const std::string& text);
};

}  // namespace engine
