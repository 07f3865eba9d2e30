// A tile map read from a downloaded map file: tile image names, a grid of
// cells each holding a few tile values (ground tiles the map draws itself,
// object tiles handed to the owning layer), and a passability bit grid of
// 32-pixel cells that the path search works on. Map pixels have their origin
// at the top-left corner, y growing downwards.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/scene/Geometry.h"
#include "engine/sprite/Sprite.h"
#include "lib/brewlib/DynArray.h"
#include "lib/brewlib/SmartPointer.h"
#include "qor/sptMap/qorAStar.h"

namespace engine {
class Array;
}
class DataInputStream;
class IqorSptMapObjOpr;
class qorNetResMgr;
class qorSptTileDes;

class qorSptMap : public engine::Sprite {
  public:
    // The map of the file at path (packed or not), autoreleased; null (logged)
    // when the file is missing, cut short, does not inflate or lies outside
    // the format's limits.
    static qorSptMap* create(const char* path);
    // Registers every usable tile image of the map file with the resource
    // manager in the request group; nothing when fields 1 to 6 of the file
    // do not read whole. Returns the number of images registered.
    static int downloadpngFile(const char* path, int group);
    static int downloadpngFile(const char* path, int group, qorNetResMgr* mgr);
    // The body stream of the map file at path; null when the file is missing,
    // its packed length is past its end or the packed body does not inflate.
    static SmartPointer<DataInputStream> getUnZipStream(const char* path);

    qorSptMap();
    ~qorSptMap() override;
    // Reads the body; false when it does not load.
    bool initWithStream(DataInputStream* body);

    virtual IqorSptMapObjOpr* getIObjOpr() const { return m_pObjOpr; }
    virtual void setIObjOpr(IqorSptMapObjOpr* opr) { m_pObjOpr = opr; }
    virtual engine::Size getWinSize() const { return m_tWinSize; }
    virtual void setWinSize(const engine::Size& size) { m_tWinSize = size; }
    virtual engine::Size getMapSizeByTile() const { return m_tMapSizeByTile; }
    virtual engine::Size getTileSize() const { return m_tTileSize; }

    const std::string& getMapName() const { return m_strName; }
    engine::Size getMapSizeByPixel() const;
    // Columns and rows of the 32-pixel passability grid.
    engine::Size getColSize() const { return m_tColSize; }
    void setShowColInfo(bool show) { m_bShowColInfo = show; }
    bool getShowColInfo() const { return m_bShowColInfo; }

    // Passability of a 32-pixel cell by row-major index, by cell, by map pixel.
    bool canPassByTile(int index) const;
    bool canPassByTile(int x, int y) const;
    bool canPassByXY(int px, int py) const;

    // --- path finding (map pixels in and out) ----------------------------------------
    // Builds the searcher once.
    void pathInit();
    // A walking path from the start pixel to the target pixel, the target
    // moved to the nearest passable cell when its own is blocked; empty when
    // there is none.
    void pathFind(int startX, int startY, int targetX, int targetY, qorPath& out);
    bool pathFindAStar(int startX, int startY, int targetX, int targetY, qorPath& out);
    // The passable cell nearest the target's on the first square ring around
    // it that has one; (-1, -1) when no ring inside the grid has one.
    qorPoint2D<short> pathFindRound(int startX, int startY, int targetX, int targetY) const;
    // The last passable cell on the straight line of cells towards the target.
    qorPoint2D<short> pathFindLine(int startX, int startY, int targetX, int targetY) const;
    // The cells of the last pathFind.
    const qorPath& getLastPath() const { return m_vLastPath; }
    qorAStar* getAStar() const { return m_pAStar; }

    // --- view and drawing ---------------------------------------------------------------
    // The map pixel shown at the screen's top-left corner.
    engine::Point getOrgPt() const { return m_tagOrg; }
    // The requested cells at the current origin: columns origin.x to
    // size.width - 1 and rows origin.y to size.height - 1 (the screen plus
    // four tiles on every side, clipped to the map).
    engine::Rect getViewRect() const;
    // The drawn cells, the same without the margin.
    engine::Rect getDrawRect() const;
    // Moves the view origin, releasing the images of the cells that left the
    // requested window and requesting those of the cells that entered it.
    void moveMapTo(float x, float y);
    // The next moveMapTo requests its whole window afresh (the window
    // requested so far is released first).
    void setRefreshAll();
    void pushObjOnTile(int cell);
    void popObjOnTile(int cell);
    // One more use of image index's slot; the descriptor, or null for an index
    // past the images or a refused name.
    qorSptTileDes* tileAddRef(int index);
    void tileSubRef(int index);
    // The object-tile sprites shown now, in the order they were made.
    std::vector<engine::Sprite*> getObjSprites() const;
    void draw() override;
    // Its drawing is not bounded by a box it can tell: culling always keeps it.
    bool getDrawnBox(engine::Rect*) const override { return false; }

    // --- the model, as loaded -----------------------------------------------------------
    engine::Array* getTileDes() const { return m_pTileDes; }
    const std::vector<std::vector<int32_t> >& getCells() const { return m_vCells; }
    const DynArray<signed char>& getColInfo() const { return m_arrColInfo; }

    // Tile values: image index (bits 0-12), ground or object (top four bits
    // 0 or not), depth offset in rows (bits 28-31, negative with bit 27).
    static int getTileImageIndex(int32_t value) { return value & 0x1FFF; }
    static bool isGroundTile(int32_t value) { return static_cast<uint32_t>(value) < 0x10000000u; }
    static int getTileDepthOffset(int32_t value);

    // The format's limit on the 16-pixel passability cells, which also bounds
    // the cell table.
    static const int kMaxPassCells16 = 8 * 32767;
    // The smallest tile side and the largest map side in pixels that load.
    static const int kMinTileSize = 16;
    static const int kMaxPixelSize = 32767;

    qorSptMap(const qorSptMap&) = delete;
    qorSptMap& operator=(const qorSptMap&) = delete;

  private:
    bool loadMap(DataInputStream* in);
    // Turns the 16-pixel grid of w16 x h16 cells into the 32-pixel grid.
    void convertColInfo(const DynArray<signed char>& grid16, int w16, int h16);
    // A window of cells: columns x0 to x1 - 1, rows y0 to y1 - 1.
    struct CellRect {
        int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
        bool operator==(const CellRect& o) const { return x0 == o.x0 && y0 == o.y0 && x1 == o.x1 && y1 == o.y1; }
        bool contains(int x, int y) const { return x >= x0 && x < x1 && y >= y0 && y < y1; }
    };
    CellRect viewCells() const;
    CellRect drawCells() const;
    // The tile descriptor of an image index that may be shown, or null.
    qorSptTileDes* usableTileDes(int index) const;
    // The cells of b not in a, strip by strip: left and right columns over
    // b's rows, then top and bottom rows over the shared columns.
    static void difference(const CellRect& b, const CellRect& a, std::vector<int>& cells, int columns);
    void requestCell(int cell);
    void releaseCell(int cell);
    void releaseWindow();

    IqorSptMapObjOpr* m_pObjOpr;
    qorAStar* m_pAStar;
    bool m_bShowColInfo;
    engine::Size m_tWinSize;
    engine::Point m_tagOrg;
    std::string m_strName;
    int32_t m_nReserved;
    engine::Size m_tMapSizeByTile;
    engine::Size m_tTileSize;
    engine::Size m_tColSize;
    int m_nReserved11;
    engine::Size m_tReservedPair;
    int32_t m_nReserved14;
    engine::Array* m_pTileDes;
    DynArray<signed char> m_arrColInfo;
    std::vector<std::vector<int32_t> > m_vCells;
    qorPath m_vLastPath;
    bool m_bRefreshAll;
    // An object-tile sprite (retained), its cell and the image it holds a use of.
    struct ObjSprite {
        engine::Sprite* sprite;
        int cell;
        int image;
    };
    std::vector<ObjSprite> m_vObjSprites;
    // The window whose images are requested now, when there is one.
    bool m_bRequested;
    CellRect m_tRequested;
    // Columns and rows of the 32-pixel grid as its bits are laid out.
    int m_nColCols;
    int m_nColRows;
};
