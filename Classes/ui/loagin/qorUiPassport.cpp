#include "ui/loagin/qorUiPassport.h"

#include "platform/ChannelSdk.h"

namespace qorUiPassport {

void EnterPlatform(IPassportDelegate* /*passportDelegate*/) {
    ChannelSdk::getInstance()->enterPlatform();
}

}  // namespace qorUiPassport
