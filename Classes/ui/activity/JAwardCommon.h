// What the award panel's tabs share: placing a child by its anchor and reading
// the record stream of a reply.
#pragma once

#include <functional>

#include "DynArray.h"
#include "engine/scene/Geometry.h"

namespace engine {
class Node;
}
class DataInputStream;

namespace JAwardCommon {

// The child with the anchor at (x, y) on the parent at z; nothing when either is null.
void place(engine::Node* parent, engine::Node* child, const engine::Point& anchor, float x, float y,
           int z = 0);
// Reads the bytes through a data stream; false (with a log line naming the
// owner) when the reply carried no bytes.
bool readStream(const DynArray<signed char>& bytes, const char* owner,
                const std::function<void(DataInputStream&)>& read);

}  // namespace JAwardCommon
