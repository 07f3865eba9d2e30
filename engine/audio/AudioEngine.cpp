/*
 * Keeps music and effects as plain state on one shared instance and logs the calls that change
 * playback, loading or volume. These methods record first and check their arguments afterwards, so
 * a refused call still leaves a line. Music is one current path with loop, playing and paused
 * flags, while effects sit in a map by id that holds only looping ones. The loaded sets fill on
 * play as well as on preload. Nothing here takes a lock.
 */
#include "engine/audio/AudioEngine.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>

namespace engine {

namespace {

float clampVolume(float volume) {
    // NaN fails every comparison, so the negated test sends it to 0, where volume < 0 would let it
    // pass. For example -0.2 gives 0 and 1.5 gives 1.
    if (!(volume >= 0.0f)) {  // also NaN
        return 0.0f;
    }
    return std::min(volume, 1.0f);
}

// Passing null to %s is undefined, so a null path is logged as an empty one.
const char* text(const char* path) {
    return path != nullptr ? path : "";
}

const char* flag(bool value) {
    return value ? "true" : "false";
}

}  // namespace

AudioEngine* AudioEngine::getInstance() {
    static AudioEngine instance;
    return &instance;
}

AudioEngine::AudioEngine() {
    reset();
}

// Unlike end(), this also restarts the ids at 1 and empties the log, so ids handed out earlier can
// be given out again.
void AudioEngine::reset() {
    m_strMusic.clear();
    m_bMusicLoop = false;
    m_bMusicPlaying = false;
    m_bMusicPaused = false;
    m_fMusicVolume = 1.0f;
    m_setMusicLoaded.clear();
    m_uNextEffectId = 1;
    m_mEffects.clear();
    m_setEffectsLoaded.clear();
    m_fEffectsVolume = 1.0f;
    m_vCallLog.clear();
}

void AudioEngine::record(const char* format, ...) {
    char line[512];
    va_list args;
    va_start(args, format);
    // Writes at most 511 characters plus the terminator, so a longer line is cut short in the log.
    vsnprintf(line, sizeof line, format, args);
    va_end(args);
    m_vCallLog.emplace_back(line);
}

void AudioEngine::playBackgroundMusic(const char* path, bool loop) {
    record("playBackgroundMusic(%s, %s)", text(path), flag(loop));
    if (path == nullptr || *path == '\0') {
        return;
    }
    // Replaces whatever was current; the earlier path stays in the loaded set.
    m_strMusic = path;
    m_setMusicLoaded.insert(m_strMusic);
    m_bMusicLoop = loop;
    m_bMusicPlaying = true;
    m_bMusicPaused = false;
}

void AudioEngine::stopBackgroundMusic(bool releaseData) {
    record("stopBackgroundMusic(%s)", flag(releaseData));
    m_bMusicPlaying = false;
    m_bMusicPaused = false;
    // Without releaseData the path and loop flag stay, so currentMusic() still names the stopped
    // track.
    if (releaseData) {
        // The name is the key to erase, so it must be cleared afterwards.
        m_setMusicLoaded.erase(m_strMusic);
        m_strMusic.clear();
        m_bMusicLoop = false;
    }
}

void AudioEngine::pauseBackgroundMusic() {
    record("pauseBackgroundMusic()");
    // Paused is set only while playing, and stopping clears both, so paused implies playing.
    if (m_bMusicPlaying) {
        m_bMusicPaused = true;
    }
}

void AudioEngine::resumeBackgroundMusic() {
    record("resumeBackgroundMusic()");
    m_bMusicPaused = false;
}

bool AudioEngine::isBackgroundMusicPlaying() const {
    return m_bMusicPlaying && !m_bMusicPaused;
}

void AudioEngine::preloadBackgroundMusic(const char* path) {
    record("preloadBackgroundMusic(%s)", text(path));
    if (path != nullptr && *path != '\0') {
        m_setMusicLoaded.insert(path);
    }
}

void AudioEngine::setBackgroundMusicVolume(float volume) {
    // Logs the requested value, not the stored one: 1.5 is logged as 1.50 but kept as 1.
    record("setBackgroundMusicVolume(%.2f)", volume);
    m_fMusicVolume = clampVolume(volume);
}

unsigned int AudioEngine::playEffect(const char* path, bool loop) {
    record("playEffect(%s, %s)", text(path), flag(loop));
    if (path == nullptr || *path == '\0') {
        return 0;
    }
    const unsigned int id = m_uNextEffectId++;
    m_setEffectsLoaded.insert(path);
    // A one-shot effect uses up an id without entering the map, so later calls with that id change
    // nothing.
    if (loop) {
        m_mEffects[id] = Effect{path, true, false};
    }
    return id;
}

void AudioEngine::stopEffect(unsigned int id) {
    record("stopEffect(%u)", id);
    m_mEffects.erase(id);
}

void AudioEngine::pauseEffect(unsigned int id) {
    record("pauseEffect(%u)", id);
    auto found = m_mEffects.find(id);
    if (found != m_mEffects.end()) {
        found->second.paused = true;
    }
}

void AudioEngine::resumeEffect(unsigned int id) {
    record("resumeEffect(%u)", id);
    auto found = m_mEffects.find(id);
    if (found != m_mEffects.end()) {
        found->second.paused = false;
    }
}

void AudioEngine::pauseAllEffects() {
    record("pauseAllEffects()");
    for (auto& entry : m_mEffects) {
        entry.second.paused = true;
    }
}

void AudioEngine::resumeAllEffects() {
    record("resumeAllEffects()");
    for (auto& entry : m_mEffects) {
        entry.second.paused = false;
    }
}

void AudioEngine::stopAllEffects() {
    record("stopAllEffects()");
    m_mEffects.clear();
}

void AudioEngine::preloadEffect(const char* path) {
    record("preloadEffect(%s)", text(path));
    if (path != nullptr && *path != '\0') {
        m_setEffectsLoaded.insert(path);
    }
}

void AudioEngine::unloadEffect(const char* path) {
    record("unloadEffect(%s)", text(path));
    const std::string name = text(path);
    m_setEffectsLoaded.erase(name);
    for (auto it = m_mEffects.begin(); it != m_mEffects.end();) {
        // Erasing invalidates the iterator, so the loop goes on from the one erase returns.
        // Several live ids can share a path, and all of them go.
        it = it->second.path == name ? m_mEffects.erase(it) : std::next(it);
    }
}

void AudioEngine::setEffectsVolume(float volume) {
    record("setEffectsVolume(%.2f)", volume);
    m_fEffectsVolume = clampVolume(volume);
}

// The id counter and the log survive, so ids from before the end are not reused by later effects.
void AudioEngine::end() {
    record("end()");
    m_strMusic.clear();
    m_bMusicLoop = false;
    m_bMusicPlaying = false;
    m_bMusicPaused = false;
    m_fMusicVolume = 1.0f;
    m_setMusicLoaded.clear();
    m_mEffects.clear();
    m_setEffectsLoaded.clear();
    m_fEffectsVolume = 1.0f;
}

}  // namespace engine
