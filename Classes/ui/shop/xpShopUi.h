// What the shop's screens build alike: a sprite placed on a parent, the
// screens' frame under the common panel with its caption, a close button
// whose touch area is twice its picture's width, and the reading of the
// stores' counted record lists.
#pragma once

#include <functional>

#include "engine/base/Callback.h"
#include "lib/brewlib/DynArray.h"
#include "engine/scene/Geometry.h"

class DataInputStream;

namespace engine {
class MenuItemSprite;
class Node;
class Sprite;
}  // namespace engine

namespace xpShopUi {

// The picture on the parent with that anchor and position; null when it cannot be loaded.
engine::Sprite* placed(engine::Node* parent, const char* file, const engine::Point& anchor,
                       const engine::Point& position);

// The frame (903 x 571, at frameAt) and over it the common panel at (-3, -2),
// both in the container, which gets the panel's size and the centre anchor
// and goes onto the screen; the caption (GBK) hangs 57 points under the
// panel's top. A picture that cannot be loaded leaves an empty node in its place.
struct Frame {
    engine::Node* frame = nullptr;
    engine::Sprite* panel = nullptr;
};
Frame buildFrame(engine::Node* screen, engine::Node* container, const engine::Point& frameAt,
                 const char* caption);

// The picture as normal and pressed image at (0, 0), its touch area twice as
// wide as the picture.
engine::MenuItemSprite* closeButton(const char* picture, const engine::ObjectCallback& onClose);

// A counted list of records: readCount takes the head and gives the count,
// then readOne takes one record at a time (false: it ran past the bytes)
// while whole ones remain. A cut record ends the reading with a log line
// naming who; a count of 0 or below reads none. True when every counted
// record was whole.
bool readCountedRecords(const DynArray<signed char>& bytes, const char* who,
                        const std::function<int(DataInputStream&)>& readCount,
                        const std::function<bool(DataInputStream&)>& readOne);

}  // namespace xpShopUi
