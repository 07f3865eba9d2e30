// The passport entry: opens the channel SDK's own account page.
#pragma once

class IPassportDelegate;

namespace qorUiPassport {

// Opens the SDK's account page; the delegate is not called back.
void EnterPlatform(IPassportDelegate* passportDelegate);

}  // namespace qorUiPassport
