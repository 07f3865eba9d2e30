// The intro video the Java activity plays: start, stop and poll it through
// the activity's static methods.
#pragma once

class qorVideoPlayer {
  public:
    // Nothing happens when the Java method is missing.
    static void playVideo();
    static void stopVideo();
    // False when the Java method is missing.
    static bool isPlaying();

    static const char* const kActivityClass;
};
