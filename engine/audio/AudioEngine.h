// The audio engine: background music and sound effects. There is no sound
// device; it keeps the state the game can query and an ordered log of every
// call, both readable by the host and tests.
#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

namespace engine {

class AudioEngine {
  public:
    struct Effect {
        std::string path;
        bool loop;
        bool paused;
    };

    static AudioEngine* getInstance();

    void playBackgroundMusic(const char* path, bool loop = false);
    // releaseData also forgets the loaded music.
    void stopBackgroundMusic(bool releaseData = false);
    void pauseBackgroundMusic();
    void resumeBackgroundMusic();
    // Playing and not paused.
    bool isBackgroundMusicPlaying() const;
    void preloadBackgroundMusic(const char* path);
    float getBackgroundMusicVolume() const { return m_fMusicVolume; }
    // Clamped to 0-1.
    void setBackgroundMusicVolume(float volume);

    // Ids start at 1 and rise; 0 for no path. An effect that does not loop
    // ends at once (nothing is played); a looping one stays live until stopped.
    unsigned int playEffect(const char* path, bool loop = false);
    void stopEffect(unsigned int id);
    void pauseEffect(unsigned int id);
    void resumeEffect(unsigned int id);
    void pauseAllEffects();
    void resumeAllEffects();
    void stopAllEffects();
    void preloadEffect(const char* path);
    // Forgets the effect's data and stops its live instances.
    void unloadEffect(const char* path);
    float getEffectsVolume() const { return m_fEffectsVolume; }
    // Clamped to 0-1.
    void setEffectsVolume(float volume);

    // Stops everything and forgets loaded data; volumes return to 1.
    void end();

    // State for the host and tests.
    const std::string& currentMusic() const { return m_strMusic; }
    bool isMusicLooping() const { return m_bMusicLoop; }
    bool isMusicPaused() const { return m_bMusicPaused; }
    bool isMusicLoaded(const std::string& path) const { return m_setMusicLoaded.count(path) != 0; }
    bool isEffectLoaded(const std::string& path) const { return m_setEffectsLoaded.count(path) != 0; }
    // Live effects by id (looping ones not yet stopped).
    const std::map<unsigned int, Effect>& liveEffects() const { return m_mEffects; }
    const std::vector<std::string>& callLog() const { return m_vCallLog; }
    void clearCallLog() { m_vCallLog.clear(); }
    // Back to the state of a new engine, log included.
    void reset();

    AudioEngine(const AudioEngine&) = delete;
    AudioEngine& operator=(const AudioEngine&) = delete;

  private:
    AudioEngine();
    void record(const char* format, ...) __attribute__((format(printf, 2, 3)));

    std::string m_strMusic;
    bool m_bMusicLoop;
    bool m_bMusicPlaying;
    bool m_bMusicPaused;
    float m_fMusicVolume;
    std::set<std::string> m_setMusicLoaded;

    unsigned int m_uNextEffectId;
    std::map<unsigned int, Effect> m_mEffects;
    std::set<std::string> m_setEffectsLoaded;
    float m_fEffectsVolume;

    std::vector<std::string> m_vCallLog;
};

}  // namespace engine
