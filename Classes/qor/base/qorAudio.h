// Music and sound effects through the engine's audio engine, with the
// player's music and effect switches; remembers the last requested music so
// that switching music on again plays it.
#pragma once

#include <string>

class qorAudio {
  public:
    static qorAudio* sharedEngine();

    // On a change only: off stops every effect.
    static void setEffectOpen(bool open);
    // On a change only: off stops the music and releases it; on plays the
    // last requested music again, with its loop flag.
    static void setMusicOpen(bool open);
    static bool getEffectOpen() { return !s_bEffectClose; }
    static bool getMusicOpen() { return !s_bMusicClose; }
    // The path with its extension replaced by the suffix, when a suffix is set.
    static std::string getTrueFilePath(const char* path);
    // Suffix for every path after its last "."; "" passes paths unchanged.
    static void replaceSuffix(const char* suffix);

    // 0 and nothing played while effects are off.
    unsigned int playEffect(const char* path, bool loop = false);
    void stopEffect(unsigned int id);
    void stopAllEffects();
    void pauseEffect(unsigned int id);
    void pauseAllEffects();
    void resumeEffect(unsigned int id);
    void resumeAllEffects();
    void preloadEffect(const char* path);
    void unloadEffect(const char* path);
    float getEffectsVolume();
    void setEffectsVolume(float volume);

    // Always remembered as the last requested music; played only while music is on.
    void playBackgroundMusic(const char* path, bool loop = false);
    void stopBackgroundMusic(bool release = false);
    void pauseBackgroundMusic();
    // Only while music that was started has not been stopped.
    void resumeBackgroundMusic();
    bool isBackgroundMusicPlaying();
    float getBackgroundMusicVolume();
    void setBackgroundMusicVolume(float volume);
    void preloadBackgroundMusic(const char* path);
    // Ends the audio engine and returns the wrapper to its start state
    // (switches on, no suffix, no music remembered).
    void end();

  private:
    qorAudio() = default;

    static std::string s_strSuffix;
    static std::string s_strLastMusic;
    static bool s_bLastMusicLoop;
    static bool s_bHasLastMusic;
    static bool s_bMusicPlaying;
    static bool s_bEffectClose;
    static bool s_bMusicClose;
};
