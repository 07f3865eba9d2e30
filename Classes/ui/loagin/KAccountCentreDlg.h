// The account centre. So far only its account logout, which the SDK login
// object, the account login dialog and the server switch call as well.
#pragma once

#include "ui/base/qorUiTouchLayer.h"

class KAccountCentreDlg : public qorUiTouchLayer {
  public:
    // Sends the logout, forgets the account, releases the current server's
    // role and asks for a new SDK login; changes no screen.
    static void logout();
    // The logout request 10/27 (account id 0, empty key); no reply is awaited.
    static void sACCOUNT_Logout();
};
