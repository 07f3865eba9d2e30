// The copy entrance screen; so far its class-wide requests and the chapter
// record it is handed when the server sends a chapter's copies.
#pragma once

#include "DynArray.h"
#include "ui/base/qorUiTouchLayer.h"

class AbstractData;

class xpCopyEntrance : public qorUiTouchLayer {
  public:
    // The screen, touches on and unclaimed; null when init fails.
    static xpCopyEntrance* create();

    // Leaves the copy the role is in (108/7).
    static void rINSTANCE_OverCurInstance();
    // Asks for the copies of the chapter (108/13).
    static void rINSTANCE_GetChapterCopies(int chapterId, int type);

    // A chapter's copies (108/14): keeps the chapter record it carries.
    virtual void gINSTANCE_SendChapterCopies(AbstractData* message);
    // The chapter record last handed over; empty before.
    const DynArray<signed char>& getChapterBytes() const { return m_aChapterBytes; }

  private:
    xpCopyEntrance() = default;

    DynArray<signed char> m_aChapterBytes;
};
