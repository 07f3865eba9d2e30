// What the bag screen and the bulk-sell screen share about the role's bag:
// applying the server's item results (20/52) and bag arrange results (21/85)
// to the game model, and noticing any change of the bag list, whoever made it
// (the message processor applying a battle's items included), so that a
// screen refills before it shows or sends a stale position.
#pragma once

#include <vector>

#include "ByteArrayInputStream.h"
#include "DataInputStream.h"
#include "DynArray.h"

namespace engine {
class Object;
}
namespace TOVRA {
class GameItem;
}
class OPERATION_GetItem;
class PLAYER_ItemArrangeResult;

class xpBeiBaoItemSync {
  public:
    // What an item result changed besides the bag list.
    struct Changes {
        bool capacityGrew = false;
        // The role's worn equipment (kind 10).
        bool worn = false;
        // Mercenaries whose worn equipment changed (kinds 31 and 32).
        std::vector<int> mercenaries;
    };

    // Applies each element of an item result in order; a battle's result is
    // the message processor's to apply: false, and nothing is applied.
    static bool applyItemResult(OPERATION_GetItem* message, Changes* changes);
    // Replaces the role's bag list from a bag arrange result (a 16-bit count,
    // then the item records); false, and nothing is changed, for another bank mode.
    static bool applyArrange(PLAYER_ItemArrangeResult* message);
    // The position of the entry in the role's bag list, -1 when it is not there.
    static int positionOf(const TOVRA::GameItem* item);

    // A big-endian reader over one element of an item result, past its kind byte.
    struct ElementStream {
        explicit ElementStream(DynArray<signed char>& element) : source(element), in(&source, false) {
            in.readByte();
        }
        bool cut() const { return in.isOverRead(); }
        ByteArrayInputStream source;
        DataInputStream in;
    };

    // Takes the role's bag list as seen.
    xpBeiBaoItemSync();
    // True once for each change of the role's bag list (entries, their order
    // or their counts) since it was last seen; the list is then seen.
    bool takeChange();

  private:
    struct Entry {
        const TOVRA::GameItem* item;
        int makeId;
        int count;
        bool operator==(const Entry& other) const {
            return item == other.item && makeId == other.makeId && count == other.count;
        }
    };
    static Entry entryOf(engine::Object* object);
    static std::vector<Entry> look();

    std::vector<Entry> m_vSeen;
};
