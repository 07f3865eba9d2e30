/*
 * Makes an empty, autoreleased common copy reward for its setters to fill.
 */
#include "ui/copy/qorSendCommonCopyReward.h"

qorSendCommonCopyReward* qorSendCommonCopyReward::create() {
    qorSendCommonCopyReward* object = new qorSendCommonCopyReward();
    object->autorelease();
    return object;
}
