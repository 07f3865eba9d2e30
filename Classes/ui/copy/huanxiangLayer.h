// The illusion copy screen. So far only what the map scene asks of it:
// whether it shows, and putting the role back where it stood before a copy.
#pragma once

class huanxiangLayer {
  public:
    // The screen "huanxiangLayer" is open and visible.
    static bool isShow();
    // Writes the role position last reported (map id and map pixel point)
    // back into the role; nothing while none was reported.
    static void recoverRole();
};
