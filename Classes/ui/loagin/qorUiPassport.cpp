/*
 * Each createLoginObj call runs InitObj on the shared LoginObjAny before setting the delegate, so
 * all callers receive the same, freshly initialised object.
 */
#include "ui/loagin/qorUiPassport.h"

#include "platform/ChannelSdk.h"
#include "ui/loagin/ILoginObj.h"

namespace qorUiPassport {

ILoginObj* createLoginObj(ILoginObjDelegate* delegate) {
    LoginObjAny* object = LoginObjAny::getInstance();
    object->InitObj();
    object->SetDelegate(delegate);
    return object;
}

void EnterPlatform(IPassportDelegate* /*passportDelegate*/) {
    ChannelSdk::getInstance()->enterPlatform();
}

}  // namespace qorUiPassport
