// One bag cell: its background picture and, once filled, the picture node of
// the item it shows (scaled by the owner when it likes), centred on it.
#pragma once

#include "engine/sprite/Sprite.h"

namespace TOVRA {
class GameItem;
}
class qorUiVirtualMenu;

class xpBeiBaoGeDes : public engine::Sprite {
  public:
    // A cell on that background, autoreleased; null when the picture cannot be loaded.
    static xpBeiBaoGeDes* create(const char* background);
    ~xpBeiBaoGeDes() override;

    // The menu the cell reacts to (not retained; null: none).
    void setqorUiVirtualMenu(qorUiVirtualMenu* menu) { m_pMenu = menu; }
    qorUiVirtualMenu* getqorUiVirtualMenu() const { return m_pMenu; }

    // Shows the item's picture node (its icon is fetched when missing) and
    // remembers the item (retained); a null item empties the cell. The flag
    // adds the stack count to the picture.
    void setGeZiToOwn(TOVRA::GameItem* item, bool showCount);
    TOVRA::GameItem* getItem() const { return m_pItem; }
    // The item's picture node, or null while the cell is empty.
    engine::Sprite* getItemSprite() const { return m_pItemSprite; }

    // The item's icon file is there: the picture node shows it.
    void downloadRes_itemIcon_CB(const char* fullPath, const char* path, int iconId);

  private:
    xpBeiBaoGeDes() = default;

    qorUiVirtualMenu* m_pMenu = nullptr;
    TOVRA::GameItem* m_pItem = nullptr;        // retained
    engine::Sprite* m_pItemSprite = nullptr;  // a child
};
