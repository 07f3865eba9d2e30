/*
 * Works out how far a pour bar is filled and animates it there. The sprite gets its final length
 * at once and only its scale moves, from 0 to 1.
 */
#include "ui/skill/xpPourFill.h"

#include <algorithm>
#include <cstdint>

#include "engine/actions/ScaleTo.h"
#include "qor/speAction/qorActionList.h"
#include "ui/base/qorScale2Sprite.h"

int xpPourFill::lengthOf(int cur, int need, int full) {
    if (need == 0) return 0;
    // 30 of 120 points on a 200 long bar give 50. The 64-bit product keeps 30,000,000 x 200 from
    // overflowing an int.
    const int64_t length = static_cast<int64_t>(cur) * full / need;
    return static_cast<int>(std::clamp<int64_t>(length, 0, full));
}

void xpPourFill::grow(qorActionList* list, qorScale2Sprite* fill, int length, float seconds, bool emptiesAtEnd) {
    if (fill == nullptr) return;
    fill->setLength(static_cast<float>(length));
    if (list != nullptr) {
        list->stopRun();
        fill->setScaleX(0);
        list->addSequenceNode(fill, engine::ScaleTo::create(seconds, 1, 1));
        list->startRun();
    } else {
        fill->setScale(1);
        if (emptiesAtEnd) fill->setLength(0);
    }
}
