// The music and effect switches on the engine's audio engine, and the intro
// video through the Java bridge.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/audio/AudioEngine.h"
#include "engine/jni/JavaBridge.h"
#include "qor/base/qorAudio.h"
#include "qor/base/qorVideoPlayer.h"

namespace {

// The wrapper and the engine below it are shared by the whole process, so both are ended and reset
// before and after a test. Several tests start playing at once without touching a switch, so they
// rely on music and effects being on at the start.
class QorAudioTest : public ::testing::Test {
  protected:
    void SetUp() override {
        qorAudio::sharedEngine()->end();
        engine().reset();
    }
    void TearDown() override {
        qorAudio::sharedEngine()->end();
        engine().reset();
    }
    static engine::AudioEngine& engine() { return *engine::AudioEngine::getInstance(); }
    static qorAudio* audio() { return qorAudio::sharedEngine(); }
    // Counts log lines equal to the given text, arguments included. The same call with another
    // path or loop flag is not counted, which lets a test check both what reached the engine and
    // how often.
    static int calls(const std::string& line) {
        const auto& log = engine().callLog();
        return static_cast<int>(std::count(log.begin(), log.end(), line));
    }
};

// A request made while music is off does not reach the engine, but its path and loop flag are
// remembered. Switching on then sends it, so a screen does not have to ask for its music again.
TEST_F(QorAudioTest, MusicRequestedWhileOffStartsWhenSwitchedOn) {
    qorAudio::setMusicOpen(false);
    audio()->playBackgroundMusic("music/town.mp3", true);
    EXPECT_FALSE(engine().isBackgroundMusicPlaying());
    EXPECT_EQ(calls("playBackgroundMusic(music/town.mp3, true)"), 0);

    qorAudio::setMusicOpen(true);
    EXPECT_TRUE(engine().isBackgroundMusicPlaying());
    EXPECT_EQ(engine().currentMusic(), "music/town.mp3");
    EXPECT_TRUE(engine().isMusicLooping());

    qorAudio::setMusicOpen(true);  // no change: not played again
    EXPECT_EQ(calls("playBackgroundMusic(music/town.mp3, true)"), 1);
}

TEST_F(QorAudioTest, SwitchingMusicOffStopsAndReleasesIt) {
    audio()->playBackgroundMusic("music/battle.mp3", false);
    EXPECT_TRUE(engine().isBackgroundMusicPlaying());
    qorAudio::setMusicOpen(false);
    EXPECT_FALSE(engine().isBackgroundMusicPlaying());
    // The argument true asks the engine to release the music data as well, which is why the file
    // is no longer loaded afterwards.
    EXPECT_EQ(calls("stopBackgroundMusic(true)"), 1);
    EXPECT_FALSE(engine().isMusicLoaded("music/battle.mp3"));
    qorAudio::setMusicOpen(false);
    // Switching off when already off sends nothing, so the count stays at one.
    EXPECT_EQ(calls("stopBackgroundMusic(true)"), 1);

    // The last request survives: switching on plays it with its own loop flag.
    qorAudio::setMusicOpen(true);
    // One call comes from the request at the top and one from switching back on, which makes two.
    // The loop flag is still false in the second.
    EXPECT_EQ(calls("playBackgroundMusic(music/battle.mp3, false)"), 2);
}

TEST_F(QorAudioTest, SwitchingOnWithoutAnyRequestPlaysNothing) {
    qorAudio::setMusicOpen(false);
    qorAudio::setMusicOpen(true);
    EXPECT_TRUE(engine().currentMusic().empty());
    // rfind with position 0 can match only at the start, so this counts play calls for whatever
    // file and loop flag.
    EXPECT_EQ(std::count_if(engine().callLog().begin(), engine().callLog().end(),
                            [](const std::string& l) { return l.rfind("playBackgroundMusic", 0) == 0; }),
              0);
}

TEST_F(QorAudioTest, ResumeOnlyWhileMusicWasStartedAndNotStopped) {
    audio()->playBackgroundMusic("music/a.mp3", true);
    audio()->pauseBackgroundMusic();
    audio()->resumeBackgroundMusic();
    EXPECT_EQ(calls("resumeBackgroundMusic()"), 1);
    EXPECT_TRUE(engine().isBackgroundMusicPlaying());

    audio()->stopBackgroundMusic(false);
    // After a stop there is nothing to resume, so the wrapper drops the call before the engine
    // sees it. The count stays at the one resume that followed the pause.
    audio()->resumeBackgroundMusic();
    EXPECT_EQ(calls("resumeBackgroundMusic()"), 1);
    EXPECT_FALSE(engine().isBackgroundMusicPlaying());
}

TEST_F(QorAudioTest, EffectsOffStopsThemAndPlaysNothing) {
    // A looping effect does not end by itself, so its removal below can only come from the switch.
    // Ids of started effects are not zero; zero is the answer for an effect that was not played.
    const unsigned int loop = audio()->playEffect("sound/rain.mp3", true);
    EXPECT_NE(loop, 0u);
    EXPECT_EQ(engine().liveEffects().count(loop), 1u);

    qorAudio::setEffectOpen(false);
    EXPECT_TRUE(engine().liveEffects().empty());
    EXPECT_EQ(audio()->playEffect("sound/yinxiao1.mp3"), 0u);
    EXPECT_EQ(calls("playEffect(sound/yinxiao1.mp3, false)"), 0);
    // The second call changes nothing, so stopAllEffects is logged once for both.
    qorAudio::setEffectOpen(false);
    EXPECT_EQ(calls("stopAllEffects()"), 1);

    qorAudio::setEffectOpen(true);
    // Unlike music, an effect refused while the switch was off is not made up for later; it has to
    // be asked for again.
    EXPECT_NE(audio()->playEffect("sound/yinxiao1.mp3"), 0u);
}

TEST_F(QorAudioTest, PassThroughsAndSuffix) {
    audio()->setBackgroundMusicVolume(0.7f);
    audio()->setEffectsVolume(0.8f);
    EXPECT_FLOAT_EQ(audio()->getBackgroundMusicVolume(), 0.7f);
    EXPECT_FLOAT_EQ(audio()->getEffectsVolume(), 0.8f);
    audio()->preloadEffect("sound/a.mp3");
    EXPECT_TRUE(engine().isEffectLoaded("sound/a.mp3"));
    audio()->unloadEffect("sound/a.mp3");
    EXPECT_FALSE(engine().isEffectLoaded("sound/a.mp3"));

    EXPECT_EQ(qorAudio::getTrueFilePath("sound/a.mp3"), "sound/a.mp3");
    // The suffix is what follows the last dot: a.b.mp3 becomes a.b.ogg, and a name without a dot
    // stays as it is. Until a suffix is set, paths pass through unchanged.
    qorAudio::replaceSuffix("ogg");
    EXPECT_EQ(qorAudio::getTrueFilePath("sound/a.b.mp3"), "sound/a.b.ogg");
    EXPECT_EQ(qorAudio::getTrueFilePath("sound/noext"), "sound/noext");
    audio()->playBackgroundMusic("music/town.mp3", false);
    // The wrapper converts the path before handing it on, so callers keep using the mp3 names.
    EXPECT_EQ(engine().currentMusic(), "music/town.ogg");
}

// Handlers may capture locals of a test body by reference, so they are removed when the test ends
// and cannot be called by a later one.
class QorVideoPlayerTest : public ::testing::Test {
  protected:
    void TearDown() override {
        engine::JavaBridge::getInstance().clearHandlers();
        engine::JavaBridge::getInstance().clearCallLog();
    }
    static engine::JavaBridge& bridge() { return engine::JavaBridge::getInstance(); }
};

TEST_F(QorVideoPlayerTest, CallsTheActivityAndAnswersItsState) {
    bool playing = false;
    // Handlers are found by class, method name and JNI signature together: "()V" takes nothing and
    // returns nothing, "()Z" returns a boolean. A changed signature on either side would leave the
    // call without its handler.
    bridge().setHandler(qorVideoPlayer::kActivityClass, "playVideo", "()V", [&](const auto&) {
        playing = true;
        return engine::JavaValue();
    });
    bridge().setHandler(qorVideoPlayer::kActivityClass, "stopVideo", "()V", [&](const auto&) {
        playing = false;
        return engine::JavaValue();
    });
    bridge().setHandler(qorVideoPlayer::kActivityClass, "isPlaying", "()Z",
                        [&](const auto&) { return engine::JavaValue::boolean(playing); });
    EXPECT_FALSE(qorVideoPlayer::isPlaying());
    qorVideoPlayer::playVideo();
    EXPECT_TRUE(qorVideoPlayer::isPlaying());
    qorVideoPlayer::stopVideo();
    EXPECT_FALSE(qorVideoPlayer::isPlaying());
}

TEST_F(QorVideoPlayerTest, MissingMethodsDoNothing) {
    bridge().clearHandlers();
    qorVideoPlayer::playVideo();
    qorVideoPlayer::stopVideo();
    // With no handler to ask, the state reads as not playing, so code waiting for the video to end
    // is not held up.
    EXPECT_FALSE(qorVideoPlayer::isPlaying());
}

}  // namespace
