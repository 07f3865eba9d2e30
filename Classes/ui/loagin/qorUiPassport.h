// The passport entry: the login object and the channel SDK's own account page.
#pragma once

class ILoginObj;
class ILoginObjDelegate;
class IPassportDelegate;

namespace qorUiPassport {

// The one login object, initialised again and given the delegate.
ILoginObj* createLoginObj(ILoginObjDelegate* delegate);
// Opens the SDK's account page; the delegate is not called back.
void EnterPlatform(IPassportDelegate* passportDelegate);

}  // namespace qorUiPassport
