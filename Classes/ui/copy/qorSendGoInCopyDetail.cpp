/*
 * Makes the autoreleased illusion copy carrier, which declares no fields of its own.
 */
#include "ui/copy/qorSendGoInCopyDetail.h"

qorSendGoInCopyDetail* qorSendGoInCopyDetail::create() {
    qorSendGoInCopyDetail* object = new qorSendGoInCopyDetail();
    object->autorelease();
    return object;
}
