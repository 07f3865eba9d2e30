// One talent a mark can take, as the replaceable-talent list carries it: its
// id, icon, name and description and what one replacement costs. Reading a
// record asks for its icon at once, so the file is there by the time an entry
// shows it. The members keep the names of the list's fields.
#pragma once

#include <cstdint>
#include <string>

#include "engine/base/Object.h"
#include "lib/brewlib/DynArray.h"

namespace engine {
class Array;
}
class DataInputStream;

class xpTianFuDes : public engine::Object {
  public:
    // Empty texts, zero numbers, no icon yet; autoreleased.
    static xpTianFuDes* create();
    // Cancels the icon callbacks registered with the record.
    ~xpTianFuDes() override;

    // The seven fields in wire order; true when the record was there whole,
    // and only then is the icon asked for (user data: the talent id).
    bool load(DataInputStream* in);
    void downloadRes_itemIcon_CB(const char* fullPath, const char* name, int userData);

    // The list's groups into groups: an engine array per group (group i: the
    // talents of mark i) of records, in stream order. A group count or a
    // talent count below 0 counts as 0; the reading stops (logged) at the
    // first record not there whole, keeping the groups read so far, the cut
    // one with the records before it. Returns the number of groups made.
    static int readGroups(const DynArray<signed char>& bytes, engine::Array* groups);

    int32_t talentId = 0;
    int32_t iconId = 0;
    std::string name;
    std::string desc;
    std::string costItemName;
    int32_t costItemId = 0;
    int32_t costCount = 0;
    bool iconReady = false;
    std::string iconPath;

  private:
    xpTianFuDes() = default;
};
