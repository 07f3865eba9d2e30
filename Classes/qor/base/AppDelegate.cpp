/*
 * Brings the game up in one fixed run: hook the image reader, set up analytics, bind the drawing
 * surface, pick the design size, read settings, set audio levels, touch the shared objects, then
 * start the game and hand the director its first scene. The chosen size is stored through qorUtil,
 * where layout code reads it back. Going to the background stops the animation and pauses the
 * music, and returning to the foreground starts both again.
 */
#include "qor/base/AppDelegate.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "engine/audio/AudioEngine.h"
#include "engine/base/Log.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Surface.h"
#include "engine/texture/Textures.h"
#include "gameunit/Role.h"
#include "gameunit/Task.h"
#include "platform/IFileManager.h"
#include "platform/WUtil.h"
#include "platform/qorAnalytics.h"
#include "qor/base/GlobalTOVRA.h"
#include "qor/base/qorAudio.h"
#include "qor/base/qorGameMgr.h"
#include "qor/base/qorNetResMgr.h"
#include "qor/base/qorSetting.h"
#include "qor/base/qorUtil.h"
#include "qor/base/qorVideoPlayer.h"
#include "qor/sptMap/qorCryptFileData.h"
#include "ui/battle/qorBattleSkillPool.h"
#include "ui/guide/xpGuideManagement.h"
#include "ui/loagin/CQAppInfo.h"
#include "ui/loagin/CQDataGlobal.h"

namespace {

constexpr float kDesignHeight = 640.0f;
constexpr float kNarrowWidth = 960.0f;
constexpr float kWideWidth = 1136.0f;

// A null value fails the test before its first character is read, and an empty one yields the
// terminator, which matches neither '0' nor '1'. An unset option therefore never triggers its
// branch in the launch code.
bool settingStartsWith(const char* key, char first) {
    const char* value = qorSetting::sharedQorSetting()->getValue(key);
    return value != nullptr && value[0] == first;
}

// The timed map's tiles: 1,820 adds whose ids walk the range and start again
// at the first id after the last (a repeated name is a cache hit).
constexpr int kTileFirst = 2359337;
constexpr int kTileLast = 2360815;
// The range holds 2360815 - 2359337 + 1 = 1479 ids, so 1820 passes load each id once and then
// repeat the first 341: pass 1478 ends on 2360815, and pass 1479 is back at 2359337.
constexpr int kTileCount = 1820;

// Adds every tile of the folder with the extension and logs the time under the routine's name.
void timeTileLoad(const char* folder, const char* extension, const char* routine) {
    qorUtil::useTimePush();
    for (int i = 0; i < kTileCount; ++i) {
        char relative[96];
        std::snprintf(relative, sizeof(relative), "%s/tile%d%s", folder,
                      kTileFirst + i % (kTileLast - kTileFirst + 1), extension);
        const char* full = WUtil::GetAllFilePath(relative);
        // A null path skips the add, but its lookup still falls inside the measured time.
        if (full != nullptr) {
            engine::Textures::getInstance().addImage(std::string(full));
        }
    }
    engine::log("%s = %f", routine, qorUtil::useTimePop());
}

}  // namespace

void testPngUseTime() {
    timeTileLoad("png24", ".png", "testPngUseTime");
}

void testPvrUseTime() {
    timeTileLoad("pvr24", ".pvr.ccz", "testPvrUseTime");
}

AppDelegate::AppDelegate() = default;

AppDelegate::~AppDelegate() {
    qorAudio::sharedEngine()->end();
}

engine::Size AppDelegate::chooseDesignSize(const engine::Size& frameSize) {
    const float w = frameSize.width;
    const float h = frameSize.height;
    if (w >= kNarrowWidth && w <= kWideWidth && h == kDesignHeight) {
        return frameSize;
    }
    // Compares aspects 1.5 and 1.775 with the frame's. For 1024x768 (1.333) the distances are
    // 0.167 and 0.442, giving 960x640; for 1920x1080 (1.778) they are 0.278 and 0.003, giving
    // 1136x640.
    const float ratio = w / h;
    const float narrow = std::fabs(kNarrowWidth / kDesignHeight - ratio);
    const float wide = std::fabs(kWideWidth / kDesignHeight - ratio);
    return narrow < wide ? engine::Size(kNarrowWidth, kDesignHeight)
                         : engine::Size(kWideWidth, kDesignHeight);
}

bool AppDelegate::isReportedMainTask(int taskId) {
    return (taskId >= 0 && taskId <= 33) || taskId == 302;
}

bool AppDelegate::applicationDidFinishLaunching() {
    // Before any image loads: every image file is read through the scrambled-file reader.
    qorCryptFileData::installTextureLoader();
    qorSetting::sharedQorSetting();
    qorAnalytics::sharedAnalytics()->init();
    engine::Director* director = engine::Director::getInstance();
    engine::Surface* surface = engine::Surface::getInstance();
    director->setOpenSurface(surface);
    qorVideoPlayer::playVideo();

    // The size must be stored before any layout runs: the floating text and its strip, for
    // example, take their position and width from getWinSize, not from the device frame.
    qorUtil::setWinSize(chooseDesignSize(surface->getFrameSize()));
    const engine::Size design = qorUtil::getWinSize();
    surface->setDesignResolutionSize(design.width, design.height,
                                     engine::Surface::ResolutionPolicy::ExactFit);

    // In a release version the test stops at the first operand, so the setting is not even read.
    if (!CQDataGlobal::sharedData()->getAppInfo()->isReleaseVersion() &&
        settingStartsWith("showDebugInfo", '1')) {
        director->setDisplayStats(true);
    }
    // The 1.0 keeps this a floating-point division; 1 / 60 in integers would be 0.
    director->setAnimationInterval(1.0 / 60);
    IFileManager::initWriteablePath();
    qorAudio::sharedEngine()->setBackgroundMusicVolume(0.7f);
    qorAudio::sharedEngine()->setEffectsVolume(0.8f);
    qorBattleSkillPool::sharedSkillPool();
    GLOBALTOVRA.getAccount().init();
    TOVRA::Role::shareRole();
    // Closes the guide just for a stored value that begins with '0'; with no value the guide state
    // is left as it is.
    if (settingStartsWith("guidestate", '0')) {
        xpGuideManagement::sharedXpGuideManagement()->closeGuide(true);
    }
    qorGameMgr::registerGameLayerRelation();
    qorNetResMgr::sharedResMgr()->setIsEffectDnsByNetwork(true);
    CQDataGlobal::sharedData()->startGame();
    director->runWithScene(qorGameMgr::sharedGameMgr()->getSharedScene());
    return true;
}

void AppDelegate::applicationDidEnterBackground() {
    TOVRA::Task* task = TOVRA::Role::getAcceptMainTask();
    if (task != nullptr && isReportedMainTask(task->getTaskId())) {
        // The longest name that passes the filter is "task302", seven characters and a terminator.
        char event[32];
        std::snprintf(event, sizeof(event), "task%d", task->getTaskId());
        qorAnalytics::logEvent(event, nullptr);
    }
    engine::Director::getInstance()->stopAnimation();
    qorAudio::sharedEngine()->pauseBackgroundMusic();
}

void AppDelegate::applicationWillEnterForeground() {
    // A video still running on return is stopped, not resumed, before the animation and music
    // restart.
    if (qorVideoPlayer::isPlaying()) {
        qorVideoPlayer::stopVideo();
    }
    engine::Director::getInstance()->startAnimation();
    qorAudio::sharedEngine()->resumeBackgroundMusic();
}
