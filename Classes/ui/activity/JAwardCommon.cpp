/*
 * Attaches children for the award tabs and wraps a reply's bytes in a data stream for the caller's
 * reader.
 */
#include "ui/activity/JAwardCommon.h"

#include "ByteArrayInputStream.h"
#include "DataInputStream.h"
#include "engine/base/Log.h"
#include "engine/scene/Node.h"

namespace JAwardCommon {

void place(engine::Node* parent, engine::Node* child, const engine::Point& anchor, float x, float y, int z) {
    if (parent == nullptr || child == nullptr) return;
    child->setAnchorPoint(anchor);
    child->setPosition(x, y);
    parent->addChild(child, z);
}

bool readStream(const DynArray<signed char>& bytes, const char* owner,
                const std::function<void(DataInputStream&)>& read) {
    if (bytes.isNull()) {
        engine::log("%s: a list without its bytes is dropped", owner);
        return false;
    }
    // Declared in this order, the copy outlives both streams that read from it.
    DynArray<signed char> copy(bytes);
    ByteArrayInputStream source(copy);
    DataInputStream in(&source, false);
    // The reader's outcome is not passed on: true says that bytes were there, not that they parsed
    // to the end.
    read(in);
    in.close();
    source.close();
    return true;
}

}  // namespace JAwardCommon
