/*
 * Drives the audio engine through its public calls and judges it by its reported state and its
 * call log. The engine is one shared instance, so the fixture resets it around each test. Music is
 * a single current file that can be playing, paused or merely loaded, while effects are addressed
 * by the number playEffect returns.
 */
#include "engine/audio/AudioEngine.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace {

using engine::AudioEngine;

class AudioEngineTest : public ::testing::Test {
  protected:
    // The tests count on a fresh engine: the first effect must get id 1, and the log must begin
    // with the test's own first call.
    void SetUp() override { audio()->reset(); }
    void TearDown() override { audio()->reset(); }
    static AudioEngine* audio() { return AudioEngine::getInstance(); }
};

TEST_F(AudioEngineTest, MusicMovesThroughPlayPauseResumeStop) {
    AudioEngine* a = audio();
    a->playBackgroundMusic("music/login.mp3", true);
    EXPECT_TRUE(a->isBackgroundMusicPlaying());
    EXPECT_TRUE(a->isMusicLooping());
    EXPECT_EQ(a->currentMusic(), "music/login.mp3");

    a->pauseBackgroundMusic();
    EXPECT_FALSE(a->isBackgroundMusicPlaying());
    EXPECT_TRUE(a->isMusicPaused());
    a->resumeBackgroundMusic();
    EXPECT_TRUE(a->isBackgroundMusicPlaying());

    // The flag decides whether the file is dropped as well: false leaves it loaded, true unloads
    // it and empties currentMusic.
    a->stopBackgroundMusic(false);
    EXPECT_FALSE(a->isBackgroundMusicPlaying());
    EXPECT_TRUE(a->isMusicLoaded("music/login.mp3"));
    a->stopBackgroundMusic(true);
    EXPECT_FALSE(a->isMusicLoaded("music/login.mp3"));
    EXPECT_EQ(a->currentMusic(), "");

    // Pausing stopped music does not make a later resume start it.
    a->pauseBackgroundMusic();
    a->resumeBackgroundMusic();
    EXPECT_FALSE(a->isBackgroundMusicPlaying());

    // The log holds commands in call order, including the last pause and resume, which changed
    // nothing. Queries such as isMusicLooping leave no entry.
    const std::vector<std::string> expected = {"playBackgroundMusic(music/login.mp3, true)",
                                               "pauseBackgroundMusic()",
                                               "resumeBackgroundMusic()",
                                               "stopBackgroundMusic(false)",
                                               "stopBackgroundMusic(true)",
                                               "pauseBackgroundMusic()",
                                               "resumeBackgroundMusic()"};
    EXPECT_EQ(a->callLog(), expected);
    a->clearCallLog();
    EXPECT_TRUE(a->callLog().empty());
}

TEST_F(AudioEngineTest, EffectIdsRiseAndOnlyLoopingEffectsStayLive) {
    AudioEngine* a = audio();
    const unsigned int once = a->playEffect("sfx/click.ogg");
    const unsigned int loop1 = a->playEffect("sfx/rain.ogg", true);
    const unsigned int loop2 = a->playEffect("sfx/wind.ogg", true);
    EXPECT_EQ(once, 1u);
    EXPECT_EQ(loop1, 2u);
    EXPECT_EQ(loop2, 3u);
    // An empty path returns 0, which stays distinct from the ids counted up from 1.
    EXPECT_EQ(a->playEffect(""), 0u);
    // The one-shot click is not kept, which leaves ids 2 and 3. The check is fatal because the
    // lookups below need both entries.
    ASSERT_EQ(a->liveEffects().size(), 2u);

    a->pauseEffect(loop1);
    EXPECT_TRUE(a->liveEffects().at(loop1).paused);
    EXPECT_FALSE(a->liveEffects().at(loop2).paused);
    a->pauseAllEffects();
    EXPECT_TRUE(a->liveEffects().at(loop2).paused);
    a->resumeEffect(loop1);
    EXPECT_FALSE(a->liveEffects().at(loop1).paused);
    a->resumeAllEffects();
    EXPECT_FALSE(a->liveEffects().at(loop2).paused);

    a->stopEffect(loop1);
    EXPECT_EQ(a->liveEffects().count(loop1), 0u);
    // Unloading a file also ends the loop that plays it, so loop2 goes without a stopEffect. The
    // click is still loaded although it is not live.
    a->unloadEffect("sfx/wind.ogg");
    EXPECT_TRUE(a->liveEffects().empty());
    EXPECT_FALSE(a->isEffectLoaded("sfx/wind.ogg"));
    EXPECT_TRUE(a->isEffectLoaded("sfx/click.ogg"));

    a->playEffect("sfx/rain.ogg", true);
    a->stopAllEffects();
    EXPECT_TRUE(a->liveEffects().empty());
}

TEST_F(AudioEngineTest, VolumesAreClamped) {
    struct Case {
        float given;
        float kept;
    };
    // NaN compares false with everything, so a clamp built from plain comparisons can let it
    // through; here it has to become 0.
    const Case cases[] = {
        {0.7f, 0.7f}, {-0.5f, 0.0f}, {1.5f, 1.0f}, {std::numeric_limits<float>::quiet_NaN(), 0.0f}};
    for (const Case& c : cases) {
        audio()->setBackgroundMusicVolume(c.given);
        audio()->setEffectsVolume(c.given);
        EXPECT_FLOAT_EQ(audio()->getBackgroundMusicVolume(), c.kept) << c.given;
        EXPECT_FLOAT_EQ(audio()->getEffectsVolume(), c.kept) << c.given;
    }
    // Volumes are logged with two decimals, so 0.7f reads 0.70.
    EXPECT_EQ(audio()->callLog().front(), "setBackgroundMusicVolume(0.70)");
}

TEST_F(AudioEngineTest, EndStopsEverything) {
    AudioEngine* a = audio();
    a->preloadBackgroundMusic("music/a.mp3");
    a->playBackgroundMusic("music/a.mp3", true);
    a->playEffect("sfx/rain.ogg", true);
    // A value other than 1.0, so that the check after end() proves a reset and not an untouched
    // volume.
    a->setEffectsVolume(0.8f);
    a->end();
    EXPECT_FALSE(a->isBackgroundMusicPlaying());
    EXPECT_TRUE(a->liveEffects().empty());
    EXPECT_FALSE(a->isMusicLoaded("music/a.mp3"));
    EXPECT_FLOAT_EQ(a->getEffectsVolume(), 1.0f);
    // The log outlives end(), which is itself the last entry.
    EXPECT_EQ(a->callLog().back(), "end()");
}

}  // namespace
