// One item cell of the whole client (bag, warehouse, bulk sell, worn
// equipment, forging, rewards, shops, prompts): its background picture and,
// while it holds an item, a touchable entry with the item's picture (the
// count on stacks), an optional strengthen-level mark and an optional
// rotating shine. The entry joins the owner's virtual menu; it carries the
// cell in its user data and a tag of its own (at least 2) that no other cell
// shares, so removing it from a shared menu by tag removes that entry only.
#pragma once

#include "engine/sprite/Sprite.h"

namespace TOVRA {
class AnimatePlayer;
class GameItem;
}  // namespace TOVRA
class qorUiVirtualMenu;
class xpCCMenuItemSprite;

class xpBeiBaoGeDes : public engine::Sprite {
  public:
    // The empty-cell picture, a child of bag and warehouse cells while they hold nothing.
    static constexpr const char* kEmptyImage = "ui/beibao/n_beibao02_02.png";
    static constexpr int kEmptyTag = 16;
    static constexpr int kEntryZ = 200;
    static constexpr int kShineZ = 10000;
    static constexpr const char* kCountFont = "ui/fnt_font/shuzi01.fnt";
    static constexpr const char* kShineAnimation = "animate/zhaunquan01/zhaunquan01.ani";

    // An empty cell (state 0, type 0, the empty-cell picture shown) on that
    // background, autoreleased; null when the picture cannot be loaded.
    static xpBeiBaoGeDes* create(const char* background);
    // The same from a part of the picture.
    static xpBeiBaoGeDes* create(const char* background, const engine::Rect& rect);
    // The cell whose entry (or whose action button, drag ghost ...) the node
    // is: the cell kept in the node's user data, or null.
    static xpBeiBaoGeDes* getGeZiOf(engine::Node* node);
    ~xpBeiBaoGeDes() override;
    // Removed for good: no icon will reach the cell any more.
    void cleanup() override;

    // Fills the cell with the item (retained; a null item empties it): a new
    // entry with the item's picture, or none until its icon arrives, the
    // strengthen level when showLevel is set; the entry joins the menu.
    void setGeZiToOwn(TOVRA::GameItem* item, bool showLevel);
    // Empties the cell: the entry leaves the cell (with clean-up when asked)
    // and the menu, the item and the shine go, and bag and bank cells show
    // the empty-cell picture again.
    void setGeZiToNone(bool cleanup);
    // The held item's make id; -1 while the cell is empty.
    int getItemMakeId() const;
    // The level node shows the level (below 0 as 0).
    void updateLevelSprite(int level);
    // Shows (again from its start) or removes the rotating shine.
    void createAniplayer();
    void removeAniplayer();
    // The icon of the item of that make id is there (a null full path: it
    // failed). Anything else than the held item's icon changes nothing.
    void downloadRes_itemIcon_CB(const char* fullPath, const char* path, int makeId);
    void setItemBagIndex(int index) { (void)index; }

    // 0 empty, 1 holds an item.
    virtual int getState() const { return m_nState; }
    virtual void setState(int state) { m_nState = state; }
    // 0 bag, 1 bank, 2 worn equipment.
    virtual int getType() const { return m_nType; }
    virtual void setType(int type) { m_nType = type; }
    virtual TOVRA::GameItem* getGameItem() const { return m_pItem; }
    // Retains the new item, releases the old one.
    virtual void setGameItem(TOVRA::GameItem* item);
    // Not retained; null: the entry joins no menu.
    virtual qorUiVirtualMenu* getqorUiVirtualMenu() const { return m_pMenu; }
    virtual void setqorUiVirtualMenu(qorUiVirtualMenu* menu) { m_pMenu = menu; }
    // The cell an item came from when an owner moves it between two grids.
    virtual int getLeftGeZiTag() const { return m_nLeftGeZiTag; }
    virtual void setLeftGeZiTag(int tag) { m_nLeftGeZiTag = tag; }

    // The held item, under the name older callers use.
    TOVRA::GameItem* getItem() const { return m_pItem; }
    // The entry's picture, or null while the cell is empty or its icon is missing.
    engine::Sprite* getItemSprite() const;
    // The entry, or null while the cell is empty.
    xpCCMenuItemSprite* getItemEntry() const { return m_pItemEntry; }
    // The tag every entry of this cell gets.
    int getEntryTag() const { return m_nEntryTag; }
    engine::Node* getLevelNode() const { return m_pLevelNode; }
    TOVRA::AnimatePlayer* getAniPlayer() const { return m_pAniPlayer; }

  private:
    xpBeiBaoGeDes();
    bool initCell();
    void showEmptyPicture();
    // The entry leaves the cell and the menu.
    void dropEntry(bool cleanup);

    int m_nState = 0;
    int m_nType = 0;
    TOVRA::GameItem* m_pItem = nullptr;            // retained
    xpCCMenuItemSprite* m_pItemEntry = nullptr;    // a child
    qorUiVirtualMenu* m_pMenu = nullptr;           // not retained
    engine::Node* m_pLevelNode = nullptr;          // a child of the entry
    int m_nLeftGeZiTag = -1;
    TOVRA::AnimatePlayer* m_pAniPlayer = nullptr;  // a child
    int m_nEntryTag;
};
