/*
 * Computes the centres of both sides' unit slots once in init and serves them through getPos. Bad
 * slots are mapped to the middle slot first.
 */
#include "ui/battle/qorBattlePositionDes.h"

#include "engine/base/Log.h"
#include "qor/base/qorUtil.h"

qorBattlePositionDes* qorBattlePositionDes::create() {
    qorBattlePositionDes* grid = new qorBattlePositionDes();
    if (!grid->init()) {
        delete grid;
        return nullptr;
    }
    grid->autorelease();
    return grid;
}

bool qorBattlePositionDes::init() {
    if (!engine::Layer::init()) return false;
    const engine::Size window = qorUtil::getWinSize();
    const float gap = 64;
    const float half = (960 - 2 * gap) / 2;
    const float x0 = window.width / 2 - half;
    const float x1 = window.width / 2 + half - 3 * kCellSize;
    const float y0 = 2 * (window.height - 3 * kCellSize) / 3;
    for (int i = 0; i < kSlotCount; ++i) {
        const int row = i % 3;
        // Rows count from the top while y grows upwards, hence the subtraction. In a 960 by 640
        // window y0 is about 226.7, so slot 4 lies at y 263.3, with x 214 on side 0 and 746 on
        // side 1.
        const float y = window.height - (y0 + row * kCellSize + kCellSize / 2.0f);
        m_tPoints[0][i] = engine::Point(x0 + (2 - i / 3) * kCellSize + kCellSize / 2.0f, y);
        m_tPoints[1][i] = engine::Point(x1 + (i / 3) * kCellSize + kCellSize / 2.0f, y);
    }
    return true;
}

int qorBattlePositionDes::validSlot(int slot) {
    if (slot >= 0 && slot < kSlotCount) return slot;
    static bool logged = false;
    if (!logged) {
        logged = true;
        engine::log("qorBattlePositionDes: slot %d is off the grid; slot 4 stands for it", slot);
    }
    return 4;
}

engine::Point qorBattlePositionDes::getPos(int slot, int side) const {
    // A side other than 1 reads as side 0, so the index stays in range.
    return m_tPoints[side == 1 ? 1 : 0][validSlot(slot)];
}
