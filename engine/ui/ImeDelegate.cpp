/*
 * Ties each delegate's lifetime to its registration and forwards attach requests to the
 * dispatcher.
 */
#include "engine/ui/ImeDelegate.h"

#include "engine/ui/ImeDispatcher.h"

namespace engine {

ImeDelegate::ImeDelegate() {
    ImeDispatcher::getInstance()->addDelegate(this);
}

ImeDelegate::~ImeDelegate() {
    // Also drops the attachment, so the dispatcher keeps no pointer to it.
    ImeDispatcher::getInstance()->removeDelegate(this);
}

bool ImeDelegate::attachWithIME() {
    return ImeDispatcher::getInstance()->attachDelegateWithIME(this);
}

bool ImeDelegate::detachWithIME() {
    return ImeDispatcher::getInstance()->detachDelegateWithIME(this);
}

}  // namespace engine
