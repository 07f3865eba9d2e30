/*
 * Brings up the engine and the game for a benchmark with made-up files in a temporary folder and
 * no outside network. The engine is set up first, then the map is written and the resource manager
 * started; after that the screens can be opened and the map scene entered. The role, the screen
 * manager and the director are single shared objects, so a process holds one world at a time, and
 * leaving it has to clear them before the next is opened. Requests are waited for between frames,
 * so loading does not depend on how fast the frames run.
 */
#include "support/BenchWorld.h"

#include <cstdio>
#include <cstring>
#include <ctime>
#include <memory>
#include <vector>

#include "engine/base/Array.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Clock.h"
#include "engine/network/HttpClient.h"
#include "engine/platform/Files.h"
#include "engine/platform/TempFolder.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"
#include "engine/scene/Surface.h"
#include "gameunit/Role.h"
#include "platform/IFileManager.h"
#include "qor/base/qorGameMgr.h"
#include "qor/base/qorNetResMgr.h"
#include "qor/base/qorScreenRegistry.h"
#include "qor/base/qorSetting.h"
#include "qor/base/qorUtil.h"
#include "qor/sptMap/qorCryptFileData.h"
#include "qor/sptMap/qorPngResPool.h"
#include "qor/sptMap/qorSptMapPool.h"
#include "scene/SceneLoader.h"
#include "support/BenchResources.h"
#include "support/records/GameRecords.h"
#include "support/records/RecordWriter.h"
#include "support/sptAni/SptAniSetWriter.h"
#include "support/sptMap/MapFileWriter.h"
#include "support/sptMap/PngPackWriter.h"
#include "ui/yongbing/xpYongBingDes.h"

namespace benchworld {

namespace {

// Lives until the program ends, then goes with its files.
enginetest::TempFolder& folder() {
    static enginetest::TempFolder s_folder;
    return s_folder;
}

// The window, the renderer's hooks and rendering: what Director::reset forgets.
void attachDirector() {
    engine::Director* director = engine::Director::getInstance();
    engine::Surface::getInstance()->setFrameSize(kWidth, kHeight);
    engine::Surface::getInstance()->setDesignResolutionSize(kWidth, kHeight);
    director->setOpenSurface(engine::Surface::getInstance());
    qorUtil::setWinSize(engine::Size(kWidth, kHeight));
    engine::Renderer::instance().installIntoDirector();
    director->setRenderingEnabled(true);
}

}  // namespace

void setUpEngine() {
    static bool s_done = false;
    // Later calls change nothing, so another resources folder has to be chosen before the first
    // one.
    if (s_done) return;
    s_done = true;
    engine::Clock::getInstance().useManualTime();
    // The engine's file access and the game's file manager get the same folder, the one writeFile
    // writes to.
    const std::string& root = writablePath();
    engine::Files::getInstance().setResourceRoot(resourcesFolder());
    engine::Files::getInstance().setWritablePath(root);
    IFileManager::m_strWriteablePath = root;
    qorSptMapPool::sharedQorSptMapPool()->createMapPngPool(64);
    qorCryptFileData::installTextureLoader();
    engine::Director::getInstance()->reset();
    // Has to follow the reset, which would undo it.
    attachDirector();
}

const std::string& writablePath() {
    return folder().path();
}

std::string writeFile(const std::string& name, const std::string& bytes) {
    return folder().write(name, bytes);
}

// Writes the map file, the pack of its tiles and, if asked for, each tile as a loose file with the
// same bytes as in the pack. The pack is loaded straight away, so a second call replaces the file
// and loads it anew.
void writeMap(const MapFiles& files) {
    const std::string tiles =
        qorSetting::sharedQorSetting()->getPhoneType() == 0 ? "cache/export/png8/" : "cache/export/png24/";
    const sptmaptest::MapDescription map = sptmaptest::plainMap(files.width, files.height, files.images);
    writeFile("cache/export/map" + std::to_string(files.mapId) + ".m", sptmaptest::writeMapFile(map, true));
    std::vector<sptmaptest::PackImage> pack;
    for (int i = 0; i < files.images; ++i) {
        // Red is cut to 8 bits: a start of 200 with a step of 10 gives 260 - 256 = 4 for the
        // seventh image.
        const std::string png = sptmaptest::solidPng(
            64, 64, static_cast<uint8_t>(files.red + files.redStep * i), files.green, files.blue);
        pack.push_back(sptmaptest::PackImage{1000 + i, png});
        if (files.looseTiles) writeFile(tiles + map.images[static_cast<size_t>(i)], png);
    }
    const std::string packPath = writeFile("cache/qorPngFilePool.bin", sptmaptest::writePack(pack));
    qorPngResPool::sharedPngResPool()->initWithFile(packPath.c_str());
}

void startResourcesOffline() {
    // The addresses in this cached answer point at the local machine.
    writeFile("cache/dnsjson/default.json",
              "{\"gameHttp\":\"http://127.0.0.1:9/\",\"resposthttp\":\"http://127.0.0.1:9/res\"}");
    writeFile("cache/resconfig/resconfig_iphone", "");
    qorNetResMgr* resources = qorNetResMgr::sharedResMgr();
    resources->setIsEffectDnsByNetwork(false);
    resources->startConnectDns("http://127.0.0.1:9/dns");
    // The refresh's request fails at once; each frame waits for its answer.
    for (int i = 0; i < 10 && !resources->getIsReady(); ++i) {
        // The wait stands between the tick and the frame so that the few rounds are not used up
        // while a request is still on its way. The limit of ten keeps a manager that does not
        // become ready from holding up the run for good.
        resources->tick();
        engine::HttpClient::getInstance()->waitIdle(20000);
        engine::Director::getInstance()->stepFrame(kFrameSeconds);
    }
}

// Only the first call's files count: a later call returns at once, even with another map.
void setUpWithMap(const MapFiles& files) {
    static bool s_done = false;
    if (s_done) return;
    s_done = true;
    setUpEngine();
    writeMap(files);
    startResourcesOffline();
}

qorGameMgr* openGameScreens() {
    qorGameMgr* manager = qorGameMgr::sharedGameMgr();
    // Clears what an earlier run left in the manager before the screens are registered and its
    // scene is run.
    manager->reset();
    qorScreenRegistry::registerInto(manager, qorScreenRegistry::screens());
    engine::Director::getInstance()->runWithScene(manager->getSharedScene());
    return manager;
}

// The manager and the director let go of their layers and scene first, so that draining the pool
// can free them. Attaching the director again leaves the engine ready for the next
// openGameScreens.
void closeGameScreens() {
    qorGameMgr::sharedGameMgr()->reset();
    engine::Director::getInstance()->reset();
    engine::PoolManager::drainMainPool();
    attachDirector();
}

void stepFrames(int frames) {
    engine::Director* director = engine::Director::getInstance();
    for (int i = 0; i < frames; ++i) director->stepFrame(kFrameSeconds);
}

// Puts the role on the map, pushes the scene and steps frames until it is in play. On failure it
// returns null and, if why is given, stores the reason there. The screens must have been
// registered by openGameScreens, since the scene is pushed by its name.
TOVRA::SceneLoader* enterMapScene(int mapId, int x, int y, const char* figure,
                                  const std::function<void(TOVRA::SceneLoader*)>& populate,
                                  std::string* why) {
    TOVRA::Role* role = TOVRA::Role::shareRole();
    role->setMapId(mapId);
    role->setPixelPosition(x, y);
    role->setIwcoFullPath(figure);
    role->createAnimatePlayer();
    qorGameMgr* manager = qorGameMgr::sharedGameMgr();
    manager->pushLayerAtOnce("SceneLoader", 0, false);
    // Null both when there is no such layer and when it is of another type.
    auto* scene = dynamic_cast<TOVRA::SceneLoader*>(manager->getLayer("SceneLoader"));
    if (scene == nullptr) {
        if (why != nullptr) *why = "no map scene";
        return nullptr;
    }
    // Runs before the first frame is stepped, so what it adds is already there while the scene
    // enters itself.
    if (populate) populate(scene);
    // The map file and its tiles are in the cache: the resource manager
    // answers them within a few frames and the scene enters itself.
    engine::Director* director = engine::Director::getInstance();
    // State 3 is play. Pending requests are finished before each frame, so the limit of 600 counts
    // frames and not time spent waiting for files.
    for (int i = 0; i < 600 && scene->getGameState() != 3; ++i) {
        engine::HttpClient::getInstance()->waitIdle(20000);
        director->stepFrame(kFrameSeconds);
    }
    // The loop also ends at its limit, so the state is checked once more.
    if (scene->getGameState() != 3) {
        if (why != nullptr) *why = "the scene did not reach play";
        return nullptr;
    }
    // The caller gets the scene after ten frames of play, not in the frame of its entry.
    stepFrames(10);
    return scene;
}

// The role outlives the scene, so it is taken out of its parent and its animated figure deleted
// here, before closeGameScreens drains the pool.
void leaveMapScene() {
    qorGameMgr::sharedGameMgr()->reset();
    TOVRA::Role* role = TOVRA::Role::shareRole();
    role->removeFromParent();
    role->safeDeleteAnimatePlayer(role->m_pCartoonPlayer);
    closeGameScreens();
}

// Replaces the role's mercenaries: a count of 3 gives the ids 70, 71 and 72, and 0 leaves none.
void giveMercenaries(int count) {
    TOVRA::Role* role = TOVRA::Role::shareRole();
    role->m_pMercenaries->removeAllObjects();
    for (int i = 0; i < count; ++i) {
        records::MercenaryRecord record;
        record.id = 70 + i;
        record.name = "Mercenary" + std::to_string(i);
        records::RecordStream in(record.rows());
        xpYongBingDes* mercenary = xpYongBingDes::create();
        mercenary->load(in.get());
        // One whose loading read past the end of its record is left out, so the role can end up
        // with fewer than count.
        if (!in.overRead()) role->m_pMercenaries->addObject(mercenary);
    }
}

// Uses the default animation id of a mercenary record, which giveMercenaries leaves as it is, so
// this one set of files serves them all.
void writeMercenaryFigure() {
    const std::string id = std::to_string(records::MercenaryRecord().aniId);
    // The folder name is appended directly, which relies on writablePath() ending in a slash.
    sptAni::writeSet(writablePath() + "cache/imageresource/" + id, id, sptAni::roleFigure(30));
}

// Reads the VmRSS line of the process's status, which is in kilobytes: 51200 there gives
// 52,428,800 bytes. The result is 0 when the file or the line cannot be read. The file is closed
// on every way out by the pointer's deleter.
long residentBytes() {
    std::unique_ptr<FILE, int (*)(FILE*)> status(std::fopen("/proc/self/status", "r"), &std::fclose);
    if (!status) return 0;
    char line[256];
    while (std::fgets(line, sizeof line, status.get()) != nullptr) {
        long kilobytes = 0;
        if (std::strncmp(line, "VmRSS:", 6) == 0 && std::sscanf(line + 6, "%ld", &kilobytes) == 1) {
            return kilobytes * 1024;
        }
    }
    return 0;
}

}  // namespace benchworld
