// What a map layer offers the map for its object tiles: the map hands each
// object-tile sprite over when it comes into view and takes it back when it
// leaves, so that the layer can depth-sort it with the characters.
#pragma once

namespace engine {
class Node;
}

class IqorSptMapObjOpr {
  public:
    virtual ~IqorSptMapObjOpr() = default;
    virtual void pushObj(engine::Node* node) = 0;
    virtual void popObj(engine::Node* node) = 0;
};
