// What the bag grid and the warehouse grid share: pages of cells on a
// sideways scroll layer that snaps to whole pages, a row of page dots with a
// marker that follows the page shown, the lock buttons of the last page in
// the grid's own virtual menu, and the touch routing that keeps a drag from
// pressing a lock button. Page counts are bounded: at most five pages.
#pragma once

#include "engine/scene/Geometry.h"
#include "engine/sprite/Sprite.h"
#include "ui/base/qorUiTouchLayer.h"

class DataInputStream;
namespace engine {
class Array;
}
namespace TOVRA {
class GameItem;
}
class qorUiScrollLayer;
class qorUiVirtualMenu;
class xpBeiBao;
class xpBeiBaoGeDes;

class xpGeZiPageLayer : public qorUiTouchLayer {
  public:
    static constexpr int kMaxPages = 5;
    static constexpr int kDotsTag = 2;
    static constexpr int kMarkerTag = 1000;
    static constexpr float kMarkerSeconds = 0.2f;
    static constexpr const char* kDotImage = "ui/n_gongyong/n_jiemian21.png";
    static constexpr const char* kMarkerImage = "ui/n_gongyong/n_jiemian22.png";
    static constexpr const char* kLockImage = "ui/beibao/n_beibao02_03.png";
    static constexpr const char* kButtonImage = "ui/n_gongyong/n_jiemian20.png";
    static constexpr const char* kButtonFont = "ui/n_fnt_font/anniu1.fnt";

    ~xpGeZiPageLayer() override;

    // Began: a touch inside the pages' clip window goes to the own menu;
    // every touch is claimed. Moved: marks the drag. Ended: the own menu gets
    // the end, or a cancellation after a drag. Cancelled: the scroll layer
    // stops its drag.
    bool touchBegan(engine::Touch* touch) override;
    void touchMoved(engine::Touch* touch) override;
    void touchEnded(engine::Touch* touch) override;
    void touchCancelled(engine::Touch* touch) override;

    // Empties every cell, then shows the items in list order in the cells in
    // order (no level mark), whatever slot they carry; items past the last
    // cell are not shown. Better equipment the role marks gets the shine.
    void sortOutBeiBaoGe(engine::Array* items);
    // The page shown changed: -1 is ignored; else the operation is logged
    // and the marker moves to that page's dot in 0.2 s.
    void onTagChangeBeiBaoGe(int page);

    // The first filled cell whose item has the make id, or null.
    xpBeiBaoGeDes* findBeiBaoGeDes(int makeId) const;

    // Every cell, page by page, row by row from the top, column by column:
    // the index is the cell's tag.
    engine::Array* getCells() const { return m_pCells; }
    qorUiScrollLayer* getScrollLayer() const { return m_pScroll; }
    qorUiVirtualMenu* getOwnMenu() const { return m_pOwnMenu; }
    // The row of dots (tag 2), or null.
    engine::Node* getPageDots() const { return m_pPageDots; }
    engine::Node* getMarker() const;
    int getPageCount() const { return m_nPageCount; }
    bool hasLockPage() const { return m_bLockPage; }

    // Pages for a capacity: capacity / perPage + 1, the last one a lock
    // page; six or more give five pages and no lock page. A negative
    // capacity counts as 0.
    static int countPages(int capacity, int perPage, bool* lockPage);
    // A 16-bit count (a negative one reads none), then up to that many item
    // records, each given its list position as bag slot; a record that runs
    // past the end is dropped with the rest. Autoreleased, never null.
    static engine::Array* readItems(DataInputStream* in);

  protected:
    // The layout of one kind of grid.
    struct PageSpec {
        int perPage;        // cells of a page
        int columns;
        int rows;
        int width;          // page width given to the page builder
        int columnGap;
        int rowGap;
        int capacity;       // slots the role has
        int cellType;       // 0 bag, 1 bank
        int lockTag;        // tag of the lock buttons: the kind to expand
        engine::Point position;  // of the scroll layer on its parent
        float dotsY;        // base line of the dots on the parent
    };

    xpGeZiPageLayer() = default;
    // Touch on and claiming, the cell list and the own menu.
    bool initGrid(xpBeiBao* target, qorUiVirtualMenu* cellMenu);
    // Empties the cells (their entries leave the cell menu) and forgets
    // them, the lock buttons and the pages.
    void clearPages();
    // The pages, cells, lock buttons and dots of the spec on the parent; the
    // scroll layer is added to the parent and returned.
    qorUiScrollLayer* createPages(engine::Node* parent, const PageSpec& spec);

    xpBeiBao* m_pTarget = nullptr;            // the bag screen, not retained (it holds the grid)
    qorUiVirtualMenu* m_pCellMenu = nullptr;  // retained
    qorUiVirtualMenu* m_pOwnMenu = nullptr;   // retained
    engine::Array* m_pCells = nullptr;        // retained
    qorUiScrollLayer* m_pScroll = nullptr;    // below the grid
    engine::Sprite* m_pPageDots = nullptr;    // below the grid
    int m_nPageCount = 0;
    bool m_bLockPage = false;
    bool m_bTouchInside = false;
    bool m_bTouchMoved = false;
};
