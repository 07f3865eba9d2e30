// Builders of a page of empty cells in rows and columns: bag cells for the
// bag, warehouse, bulk-sell and forging grids, skill cells and mercenary
// cards. Row 0 is the top row; cells are tagged row x columns + column.
#pragma once

namespace engine {
class Layer;
}

class xpGeZiLayerFactor {
  public:
    // columns x rows bag cells (xpBeiBaoGeDes with the empty-cell picture),
    // anchored at their upper-left corners, cell (r, c) at x = left + (cell
    // width + columnGap) x c, y = (cell height + rowGap) x (rows - r); the
    // layer is width by (cell height + rowGap) x rows + 5. Both counts at
    // least 1 (else an empty layer).
    static engine::Layer* createGameItemPackages(int columns, int rows, int left, int width, int columnGap,
                                                 int rowGap);
    // Skill cells at x = (w + 10) x c + 5, y = (h + 10) x (rows - r), the
    // first limit of them when the limit is not 0.
    static engine::Layer* createSkillItemPackages(int columns, int rows, int limit);
    // Mercenary cards at x = (w + 35) x c + 5, y = (h + 5) x (rows - r - 1).
    static engine::Layer* createYongBingItemPackages(int columns, int rows);

  private:
    xpGeZiLayerFactor() = default;
};
