/*
 * Passes music and effect calls on to the engine's audio engine after applying two switches and an
 * optional extension swap. The state is static, so the static setters and the shared instance work
 * on the same switches and remembered track. Music requests are recorded even while music is off,
 * and setMusicOpen replays the record when music comes back. Whether music counts as started is
 * tracked separately, so that a resume after a stop does nothing.
 */
#include "qor/base/qorAudio.h"

#include "engine/audio/AudioEngine.h"

namespace {

engine::AudioEngine* audio() {
    return engine::AudioEngine::getInstance();
}

}  // namespace

std::string qorAudio::s_strSuffix;
std::string qorAudio::s_strLastMusic;
bool qorAudio::s_bLastMusicLoop = false;
bool qorAudio::s_bHasLastMusic = false;
bool qorAudio::s_bMusicPlaying = false;
bool qorAudio::s_bEffectClose = false;
bool qorAudio::s_bMusicClose = false;

qorAudio* qorAudio::sharedEngine() {
    static qorAudio s_audio;
    return &s_audio;
}

void qorAudio::setEffectOpen(bool open) {
    // The stored flag means "closed", hence the negation. A repeated call with the same value
    // returns here, so it neither stops sounds nor restarts the track.
    if (open == !s_bEffectClose) {
        return;
    }
    s_bEffectClose = !open;
    if (!open) {
        audio()->stopAllEffects();
    }
}

void qorAudio::setMusicOpen(bool open) {
    if (open == !s_bMusicClose) {
        return;
    }
    // The flag changes before the replay below, because playBackgroundMusic returns early while it
    // is set.
    s_bMusicClose = !open;
    if (!open) {
        // Stopping leaves the remembered path and loop flag alone, which is what lets the other
        // branch replay them.
        sharedEngine()->stopBackgroundMusic(true);
    } else if (s_bHasLastMusic) {
        sharedEngine()->playBackgroundMusic(s_strLastMusic.c_str(), s_bLastMusicLoop);
    }
}

std::string qorAudio::getTrueFilePath(const char* path) {
    const std::string text = path ? path : "";
    const size_t dot = text.rfind('.');
    // With the suffix "ogg", "bgm/a.mp3" becomes "bgm/a.ogg". A path without a dot is returned as
    // it is, and a null path gives an empty string.
    if (s_strSuffix.empty() || dot == std::string::npos) {
        return text;
    }
    return text.substr(0, dot + 1) + s_strSuffix;
}

void qorAudio::replaceSuffix(const char* suffix) {
    s_strSuffix = suffix ? suffix : "";
}

unsigned int qorAudio::playEffect(const char* path, bool loop) {
    if (s_bEffectClose) {
        return 0;
    }
    return audio()->playEffect(getTrueFilePath(path).c_str(), loop);
}

void qorAudio::stopEffect(unsigned int id) {
    audio()->stopEffect(id);
}

void qorAudio::stopAllEffects() {
    audio()->stopAllEffects();
}

void qorAudio::pauseEffect(unsigned int id) {
    audio()->pauseEffect(id);
}

void qorAudio::pauseAllEffects() {
    audio()->pauseAllEffects();
}

void qorAudio::resumeEffect(unsigned int id) {
    audio()->resumeEffect(id);
}

void qorAudio::resumeAllEffects() {
    audio()->resumeAllEffects();
}

void qorAudio::preloadEffect(const char* path) {
    audio()->preloadEffect(getTrueFilePath(path).c_str());
}

void qorAudio::unloadEffect(const char* path) {
    audio()->unloadEffect(getTrueFilePath(path).c_str());
}

float qorAudio::getEffectsVolume() {
    return audio()->getEffectsVolume();
}

void qorAudio::setEffectsVolume(float volume) {
    audio()->setEffectsVolume(volume);
}

void qorAudio::playBackgroundMusic(const char* path, bool loop) {
    // Recorded before the switch is checked, so a track requested while music is off starts once
    // it is switched on. The unswapped path is kept, and a suffix set later applies to the replay.
    s_strLastMusic = path ? path : "";
    s_bLastMusicLoop = loop;
    // A null path clears the memory, so switching music on again then starts nothing.
    s_bHasLastMusic = path != nullptr;
    if (s_bMusicClose) {
        return;
    }
    s_bMusicPlaying = true;
    audio()->playBackgroundMusic(getTrueFilePath(path).c_str(), loop);
}

void qorAudio::stopBackgroundMusic(bool release) {
    s_bMusicPlaying = false;
    audio()->stopBackgroundMusic(release);
}

void qorAudio::pauseBackgroundMusic() {
    audio()->pauseBackgroundMusic();
}

void qorAudio::resumeBackgroundMusic() {
    // A pause leaves this flag set, while a stop clears it; that is how the two are told apart
    // here.
    if (s_bMusicPlaying) {
        audio()->resumeBackgroundMusic();
    }
}

bool qorAudio::isBackgroundMusicPlaying() {
    return audio()->isBackgroundMusicPlaying();
}

float qorAudio::getBackgroundMusicVolume() {
    return audio()->getBackgroundMusicVolume();
}

void qorAudio::setBackgroundMusicVolume(float volume) {
    audio()->setBackgroundMusicVolume(volume);
}

void qorAudio::preloadBackgroundMusic(const char* path) {
    audio()->preloadBackgroundMusic(getTrueFilePath(path).c_str());
}

void qorAudio::end() {
    audio()->end();
    s_strSuffix.clear();
    s_strLastMusic.clear();
    s_bLastMusicLoop = false;
    s_bHasLastMusic = false;
    s_bMusicPlaying = false;
    s_bEffectClose = false;
    s_bMusicClose = false;
}
