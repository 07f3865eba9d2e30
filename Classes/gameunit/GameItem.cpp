/*
 * Makes an empty item that a caller must retain to keep.
 */
#include "gameunit/GameItem.h"

namespace TOVRA {

GameItem* GameItem::create() {
    GameItem* item = new GameItem();
    item->autorelease();
    return item;
}

}  // namespace TOVRA
