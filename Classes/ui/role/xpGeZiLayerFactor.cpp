/*
 * Fills a new layer with a grid of cells and returns it. The three builders share emptyPage and
 * place: each makes a cell, reads its size to work out the position, then has place anchor, tag
 * and add it. A page gets its real size only after the loop, from the last cell made, so the cells
 * of one page must be equally large.
 */
#include "ui/role/xpGeZiLayerFactor.h"

#include "engine/base/Assert.h"
#include "engine/scene/Layer.h"
#include "ui/role/xpBeiBaoGeDes.h"
#include "ui/skill/xpJiNengItemDes.h"
#include "ui/yongbing/xpYongBingKaPai.h"

namespace {

// A plain layer (placed by its lower-left corner) of no size yet.
engine::Layer* emptyPage() {
    engine::Layer* page = engine::Layer::create();
    page->setContentSize(engine::Size(0, 0));
    return page;
}

void place(engine::Node* cell, engine::Layer* page, float x, float y, int tag) {
    cell->setAnchorPoint(engine::Point(0, 1));
    cell->setPosition(x, y);
    cell->setTag(tag);
    page->addChild(cell);
}

}  // namespace

engine::Layer* xpGeZiLayerFactor::createGameItemPackages(int columns, int rows, int left, int width, int columnGap,
                                                         int rowGap) {
    engine::Layer* page = emptyPage();
    // A count below 1 returns the empty page, not null, so the caller still gets a layer it can
    // add.
    if (!ENGINE_ASSERT(columns >= 1 && rows >= 1)) return page;
    engine::Size cell;
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columns; ++c) {
            xpBeiBaoGeDes* geZi = xpBeiBaoGeDes::create(xpBeiBaoGeDes::kEmptyImage);
            if (geZi == nullptr) continue;
            cell = geZi->getContentSize();
            // y is the cell's upper edge, counted from the page's bottom: two rows of 80 with a
            // gap of 5 put row 0 at 170 and row 1 at 85, on a page 175 high.
            place(geZi, page, left + (cell.width + columnGap) * c, (cell.height + rowGap) * (rows - r),
                  r * columns + c);
        }
    }
    page->setContentSize(engine::Size(width, (cell.height + rowGap) * rows + 5));
    return page;
}

engine::Layer* xpGeZiLayerFactor::createSkillItemPackages(int columns, int rows, int limit) {
    engine::Layer* page = emptyPage();
    if (!ENGINE_ASSERT(columns >= 1 && rows >= 1)) return page;
    engine::Size cell;
    int made = 0;
    // limit counts cells made, not positions: with 4 columns and a limit of 6, row 0 is full and
    // row 1 gets two. The page size is still worked out from all rows and columns asked for.
    for (int r = 0; r < rows && (limit == 0 || made < limit); ++r) {
        for (int c = 0; c < columns && (limit == 0 || made < limit); ++c) {
            xpJiNengItemDes* skill = xpJiNengItemDes::create();
            if (skill == nullptr) continue;
            cell = skill->getContentSize();
            place(skill, page, (cell.width + 10) * c + 5, (cell.height + 10) * (rows - r), r * columns + c);
            ++made;
        }
    }
    page->setContentSize(engine::Size((cell.width + 10) * columns + 5 - 15, (cell.height + 8) * rows + 5));
    return page;
}

engine::Layer* xpGeZiLayerFactor::createYongBingItemPackages(int columns, int rows) {
    engine::Layer* page = emptyPage();
    if (!ENGINE_ASSERT(columns >= 1 && rows >= 1)) return page;
    engine::Size cell;
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columns; ++c) {
            xpYongBingKaPai* card = xpYongBingKaPai::create();
            // A card that could not be made leaves a gap; the tags of the others stay tied to
            // their row and column.
            if (card == nullptr) continue;
            cell = card->getContentSize();
            place(card, page, (cell.width + 35) * c + 5, (cell.height + 5) * (rows - r - 1), r * columns + c);
        }
    }
    page->setContentSize(engine::Size((cell.width + 35) * columns + 5, (cell.height + 5) * rows + 5));
    return page;
}
