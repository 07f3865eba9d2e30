// The VIP privileges screen. So far only its request for the VIP content.
#pragma once

class xpVipLayer {
  public:
    // Sends PLAYER_ReqVipContent (21/109) waiting for its reply; the result
    // of the send.
    static bool rPLAYER_ReqVipContent();
};
