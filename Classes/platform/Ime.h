// Opens and closes the phone's soft keyboard through the engine's GL surface
// view Java class; nothing happens when the method cannot be found.
#pragma once

class Ime {
  public:
    static void openSoftKeyboard();
    static void closeSoftKeyboard();

    static constexpr const char* kSurfaceViewClass = "com/tovra/lib/EngineGLSurfaceView";
};
