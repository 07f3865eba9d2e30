// The copy entrance screen; so far only its class-wide requests.
#pragma once

class xpCopyEntrance {
  public:
    // Leaves the copy the role is in (108/7).
    static void rINSTANCE_OverCurInstance();
    // Asks for the copies of the chapter (108/13).
    static void rINSTANCE_GetChapterCopies(int chapterId, int type);
};
