// What a forging tab that is not built yet was asked through the side
// panel's tab contract: its selection callbacks (the last make id and owner
// id) and its clean callbacks, counted.
#pragma once

struct xpZhuangBeiTabCalls {
    int selections = 0;
    int lastMakeId = 0;
    int lastOwnerId = 0;
    int cleans = 0;

    void noteSelection(int makeId, int ownerId) {
        ++selections;
        lastMakeId = makeId;
        lastOwnerId = ownerId;
    }
};
