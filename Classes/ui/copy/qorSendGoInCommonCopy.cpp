/*
 * Makes an empty, autoreleased entry carrier, which gCOMMONCOPY_SendGoInCommonCopy fills from the
 * message.
 */
#include "ui/copy/qorSendGoInCommonCopy.h"

qorSendGoInCommonCopy* qorSendGoInCommonCopy::create() {
    qorSendGoInCommonCopy* object = new qorSendGoInCommonCopy();
    object->autorelease();
    return object;
}
