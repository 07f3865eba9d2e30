// The item view the forging tabs open over everything: the item of a
// description reply (21/123) read whole, shown in the item details popup
// at the middle of the window on the shared layer, and closed again by its
// tag.
#pragma once

namespace TOVRA {
class GameItem;
}
class PLAYER_SendDescItem;
class xpItemChaKan;

class xpForgeItemView {
  public:
    static constexpr int kTag = 4096;
    static constexpr int kZ = 10000;

    // The described item, autoreleased; null when the record is not read
    // whole (nothing of it stays registered for a download).
    static TOVRA::GameItem* readItem(PLAYER_SendDescItem* reply);
    // The popup for the item, for the role's job and level, on the shared
    // layer; null when there is none to put it on.
    static xpItemChaKan* open(TOVRA::GameItem* item);
    // The open view, or null.
    static xpItemChaKan* find();
    // Removes the open view with clean-up.
    static void close();

  private:
    xpForgeItemView() = delete;
};
