// The launch on the host, once per process: the order of the launch steps,
// going to the background and back, and a lost GL context that reloads
// instead of launching again. The tests run in order on one launched core.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <list>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "Host.h"
#include "HostOptions.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Object.h"
#include "engine/channel/Framework.h"
#include "engine/jni/JavaBridge.h"
#include "engine/jni/JavaShell.h"
#include "engine/platform/Notifications.h"
#include "engine/platform/TempFolder.h"
#include "engine/render/Gl.h"
#include "engine/scene/Application.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Surface.h"
#include "qor/base/qorAudio.h"
#include "qor/base/qorGameMgr.h"
#include "qor/base/qorNetResMgr.h"
#include "qor/base/qorSysGameLayer.h"
#include "qor/base/qorUtil.h"
#include "qor/sptMap/qorSptMapPool.h"
#include "ui/guide/xpTipTo.h"

namespace {

// Counts "event_come_to_foreground".
class ForegroundObserver : public engine::Object {
  public:
    void onForeground(engine::Object*) { ++m_nPosts; }
    int m_nPosts = 0;
};

std::vector<std::string> javaMethods() {
    std::vector<std::string> methods;
    for (const engine::JavaBridge::Call& call : engine::JavaBridge::getInstance().callLog()) {
        methods.push_back(call.method);
    }
    return methods;
}

int indexOf(const std::vector<std::string>& list, const std::string& item) {
    auto it = std::find(list.begin(), list.end(), item);
    return it == list.end() ? -1 : static_cast<int>(it - list.begin());
}

class HostLaunch : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        s_pWritable = new enginetest::TempFolder();
        HostOptions options;
        options.width = 1280;
        options.height = 720;
        options.frames = 8;
        options.fps = 240;
        options.videoFrames = 1000;
        options.backgroundAt = 2;
        options.foregroundAt = 4;
        options.loseContextAt = 6;
        options.writablePath = s_pWritable->path() + "user/tovra";
        s_pObserver = new ForegroundObserver();
        engine::Notifications::getInstance().addObserver(s_pObserver, &ForegroundObserver::onForeground,
                                                         "event_come_to_foreground", nullptr);
        // Music that was started before going to the background.
        qorAudio::sharedEngine()->playBackgroundMusic("sound/bg.mp3", true);
        s_pHost = new Host(options);
        s_nResult = s_pHost->run();
    }
    static void TearDownTestSuite() {
        delete s_pWritable;
        s_pWritable = nullptr;
    }

    static enginetest::TempFolder* s_pWritable;
    static ForegroundObserver* s_pObserver;
    static Host* s_pHost;
    static int s_nResult;
};

enginetest::TempFolder* HostLaunch::s_pWritable = nullptr;
ForegroundObserver* HostLaunch::s_pObserver = nullptr;
Host* HostLaunch::s_pHost = nullptr;
int HostLaunch::s_nResult = -1;

}  // namespace

TEST_F(HostLaunch, LaunchRunsItsStepsInOrder) {
    ASSERT_EQ(s_nResult, 0);
    EXPECT_EQ(s_pHost->framesRun(), 8);
    engine::Director* director = engine::Director::getInstance();
    // The frame 1280x720 gets the 1136x640 design, stretched to fit.
    EXPECT_EQ(director->getOpenSurface(), engine::Surface::getInstance());
    EXPECT_EQ(engine::Surface::getInstance()->getDesignResolutionSize(), engine::Size(1136, 640));
    EXPECT_EQ(qorUtil::getWinSize(), engine::Size(1136, 640));
    EXPECT_DOUBLE_EQ(director->getAnimationInterval(), 1.0 / 60);
    EXPECT_FALSE(director->isDisplayStats());

    // The video starts before the writable folder is made; the folder exists.
    std::vector<std::string> methods = javaMethods();
    EXPECT_GE(indexOf(methods, "playVideo"), 0);
    EXPECT_LT(indexOf(methods, "playVideo"), indexOf(methods, "GetWriteablePath"));
    EXPECT_EQ(engine::JavaShell::getInstance().videoPlays(), 1);
    EXPECT_TRUE(std::filesystem::is_directory(s_pWritable->path() + "user/tovra"));
    // The default plug-in set: a user, one payment, push and analytics plug-in.
    engine::channel::Config channel = engine::channel::Framework::getInstance().config();
    EXPECT_TRUE(channel.userPlugin && channel.pushPlugin && channel.analyticsPlugin);
    EXPECT_EQ(channel.paymentKeys, std::vector<std::string>{"payment"});

    // Music volume, then effect volume.
    const std::vector<std::string>& audio = engine::AudioEngine::getInstance()->callLog();
    int music = indexOf(audio, "setBackgroundMusicVolume(0.70)");
    int effects = indexOf(audio, "setEffectsVolume(0.80)");
    EXPECT_GE(music, 0);
    EXPECT_LT(music, effects);

    // The registry is filled and the one scene runs, with the tip-prompt layer protected on the root layer.
    qorGameMgr* manager = qorGameMgr::sharedGameMgr();
    EXPECT_EQ(director->getRunningScene(), manager->getSharedScene());
    EXPECT_EQ(manager->getMutexMembers("xp").size(), 39u);
    // The registry read the stored design size: 1136x640 gives 532 map slots.
    EXPECT_EQ(qorSptMapPool::sharedQorSptMapPool()->getMapPngPoolSize(), 532);
    EXPECT_TRUE(qorNetResMgr::sharedResMgr()->getIsEffectDnsByNetwork());
    qorSysGameLayer* root = manager->getSharedLayer();
    engine::Node* tip = root->getChildByTag(564);
    ASSERT_NE(dynamic_cast<xpTipTo*>(tip), nullptr);
    EXPECT_EQ(tip->getZOrder(), 127997);
    EXPECT_TRUE(root->isProtectChild(tip));
    EXPECT_GT(root->getTickTimes(), 0);
    // The shipped development settings open the environment chooser first.
    EXPECT_EQ(manager->getLayerOrder(), std::list<std::string>{"CQSelectServerLayer"});
}

TEST_F(HostLaunch, BackgroundStopsTheLoopAndPausesTheMusicForegroundStopsTheVideoFirst) {
    const std::vector<std::string>& audio = engine::AudioEngine::getInstance()->callLog();
    EXPECT_GE(indexOf(audio, "pauseBackgroundMusic()"), 0);
    EXPECT_GT(indexOf(audio, "resumeBackgroundMusic()"), indexOf(audio, "pauseBackgroundMusic()"));
    EXPECT_TRUE(engine::Director::getInstance()->isAnimating());
    EXPECT_GE(indexOf(javaMethods(), "stopVideo"), 0);
    EXPECT_FALSE(engine::JavaShell::getInstance().isVideoPlaying());
    // Two frames in the background ran no tick: 8 frames, 6 ticks.
    EXPECT_EQ(qorGameMgr::sharedGameMgr()->getSharedLayer()->getTickTimes(), 6);
}

TEST_F(HostLaunch, SecondNativeInitialisationReloadsInsteadOfLaunching) {
    const std::vector<std::string>& events = engine::gl::eventLog();
    std::vector<std::string> expected = {"invalidateStateCache", "reloadDefaultShaders", "initPrimitives",
                                         "reloadAllTextures", "setGLDefaultValues"};
    int at = indexOf(events, "invalidateStateCache");
    ASSERT_GE(at, 0);
    ASSERT_LE(at + expected.size(), events.size());
    EXPECT_EQ(std::vector<std::string>(events.begin() + at, events.begin() + at + expected.size()), expected);
    EXPECT_EQ(s_pObserver->m_nPosts, 1);
    // The texture reload reached the map texture pool's hook.
    EXPECT_EQ(qorSptMapPool::sharedQorSptMapPool()->getReloadCount(), 1);
    EXPECT_EQ(engine::JavaShell::getInstance().videoPlays(), 1);
    EXPECT_TRUE(engine::Application::getInstance()->hasLaunched());
}

TEST(HostOptionsParse, OptionsAndTheirErrors) {
    const char* good[] = {"tovra_host", "--width",   "1136",        "--frames", "30",     "--option",
                          "sound=1",    "--plugins", "two-payment", "--png",    "out.png"};
    HostOptions options;
    std::string error;
    ASSERT_TRUE(options.parse(11, const_cast<char**>(good), error)) << error;
    EXPECT_FALSE(options.fast);
    EXPECT_FALSE(options.rasterEveryFrame);
    // The switches take no value.
    const char* flags[] = {"tovra_host", "--fast", "--raster-every-frame", "--frames", "3"};
    HostOptions switched;
    ASSERT_TRUE(switched.parse(5, const_cast<char**>(flags), error)) << error;
    EXPECT_TRUE(switched.fast);
    EXPECT_TRUE(switched.rasterEveryFrame);
    EXPECT_EQ(switched.frames, 3);
    EXPECT_EQ(options.width, 1136);
    EXPECT_EQ(options.height, 640);
    EXPECT_EQ(options.frames, 30);
    ASSERT_EQ(options.gameOptions.size(), 1u);
    EXPECT_EQ(options.gameOptions[0].second, "1");
    // Every refused value names its option.
    struct Case {
        std::vector<const char*> args;
        const char* named;
    } bad[] = {
        {{"x", "--frames"}, "--frames"},
        {{"x", "--frames", "ten"}, "--frames"},
        {{"x", "--frames", "-1"}, "--frames"},
        {{"x", "--bogus", "1"}, "--bogus"},
        {{"x", "--frames", "3", "--bogus"}, "unknown option --bogus"},
        {{"x", "--plugins", "three"}, "--plugins"},
        {{"x", "--option", "=1"}, "--option"},
        {{"x", "--width", "0"}, "--width"},
        {{"x", "--width", "8193"}, "--width"},
        {{"x", "--height", "100000000"}, "--height"},
        {{"x", "--fps", "60abc"}, "--fps"},
        {{"x", "--fps", "0"}, "--fps"},
        {{"x", "--fps", "0.01"}, "--fps"},
        {{"x", "--fps", "1001"}, "--fps"},
        {{"x", "--fps", "nan"}, "--fps"},
        {{"x", "--frame-ms", "0"}, "--frame-ms"},
        {{"x", "--frame-ms", "-5"}, "--frame-ms"},
        {{"x", "--frame-ms", "16.7ms"}, "--frame-ms"},
        {{"x", "--frame-ms", "60001"}, "--frame-ms"},
        {{"x", "--png-every", "-3"}, "--png-every"},
        {{"x", "--background-at", "-1"}, "--background-at"},
        {{"x", "--writable", "/proc/self/status"}, "--writable"},
        {{"x", "--resources", "/no/such/folder"}, "--resources"},
        {{"x", "--shots", "/proc/self/status"}, "--shots"},
        {{"x", "--script"}, "--script"},
    };
    for (const Case& c : bad) {
        HostOptions parsed;
        error.clear();
        EXPECT_FALSE(parsed.parse(static_cast<int>(c.args.size()), const_cast<char**>(c.args.data()), error))
            << c.named;
        EXPECT_NE(error.find(c.named), std::string::npos) << error;
    }
    // The edges of the ranges are taken.
    const char* edges[] = {"x", "--width",    "8192", "--fps",      "0.0166667", "--frames",
                           "0", "--writable", "/tmp", "--frame-ms", "0.5"};
    HostOptions edge;
    EXPECT_TRUE(edge.parse(11, const_cast<char**>(edges), error)) << error;
    EXPECT_EQ(edge.frameMs, 0.5);
    EXPECT_EQ(HostOptions().frameMs, 16.7);
}

// What the run would only find out late (or never) is refused before the first frame, naming
// the option: a value that is another option, an empty path, a number with a blank, a sign or a
// base, a picture with nowhere to go or that is not a plain file, a writable folder under a file
// or behind a link to nothing, resources without their settings.
TEST(HostOptionsParse, ValuesThatCannotWorkAreRefusedBeforeTheRun) {
    enginetest::TempFolder folder;
    const std::string base = folder.path();
    std::ofstream(base + "afile") << "x";
    ASSERT_EQ(symlink((base + "nowhere").c_str(), (base + "dangling").c_str()), 0);
    ASSERT_EQ(symlink((base + "missing/x.png").c_str(), (base + "lost.png").c_str()), 0);
    ASSERT_EQ(mkfifo((base + "pipe").c_str(), 0600), 0);
    std::filesystem::create_directories(base + "empty");
    struct Case {
        std::vector<std::string> args;
        std::string named;
    } bad[] = {
        {{"--png", "--fast"}, "missing value for --png (--fast is an option)"},
        {{"--script", "--frames", "3"}, "missing value for --script"},
        {{"--png", base + "no/such/dir/x.png"}, "--png has no writable folder"},
        {{"--png", base + "pipe"}, "--png is not a regular file"},
        {{"--png", base + "lost.png"}, "--png has no writable folder " + base + "missing"},
        {{"--png-every", "10"}, "--png-every saves beside --png"},
        {{"--writable", base + "afile/sub"}, "--writable is not a folder: " + base + "afile"},
        {{"--writable", base + "dangling/sub"}, "--writable is a symbolic link to nothing"},
        {{"--shots", base + "afile/shots"}, "--shots is not a folder"},
        {{"--script", ""}, "--script wants a value that is not empty"},
        {{"--writable", ""}, "--writable wants a value that is not empty"},
        {{"--resources", ""}, "--resources wants a value that is not empty"},
        {{"--resources", base + "empty"}, "--resources has no setting.plist"},
        {{"--width", " 100"}, "--width"},
        {{"--width", "+100"}, "--width"},
        {{"--frames", "0x10"}, "--frames"},
        {{"--fps", "0x10"}, "--fps"},
        {{"--fps", " 60"}, "--fps"},
        {{"--fps", "1e2"}, "--fps"},
        {{"--fps", "inf"}, "--fps"},
    };
    for (const Case& c : bad) {
        std::vector<const char*> argv = {"tovra_host"};
        for (const std::string& arg : c.args) argv.push_back(arg.c_str());
        HostOptions parsed;
        std::string error;
        EXPECT_FALSE(parsed.parse(static_cast<int>(argv.size()), const_cast<char**>(argv.data()), error)) << c.named;
        EXPECT_NE(error.find(c.named), std::string::npos) << c.named << " -> " << error;
    }
    // The typed text may be empty, and a picture may go into a new file beside others.
    const std::string png = base + "frame.png";
    const char* fine[] = {"tovra_host", "--keyboard-text", "", "--png", png.c_str(), "--png-every", "5",
                          "--writable", "relative/data"};
    HostOptions options;
    std::string error;
    EXPECT_TRUE(options.parse(9, const_cast<char**>(fine), error)) << error;
    // A relative writable folder becomes absolute, as the downloads' paths need.
    options.applyDefaults();
    ASSERT_FALSE(options.writablePath.empty());
    EXPECT_EQ(options.writablePath[0], '/');
    EXPECT_EQ(options.writablePath, std::filesystem::current_path().string() + "/relative/data");
}
