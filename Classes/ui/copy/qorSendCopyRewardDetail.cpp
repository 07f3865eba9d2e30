/*
 * Makes an empty, autoreleased magic copy reward for its setters to fill.
 */
#include "ui/copy/qorSendCopyRewardDetail.h"

qorSendCopyRewardDetail* qorSendCopyRewardDetail::create() {
    qorSendCopyRewardDetail* object = new qorSendCopyRewardDetail();
    object->autorelease();
    return object;
}
