// Fixture of the battle screen tests: the screen manager's scene on a manual
// clock with the real "qorBattleUI", the shared resource manager ready on the
// loopback resource server (which serves the backdrop map, its tiles and the
// monster figures), the loopback game server connected, and helpers that
// write the battle's messages with the battle record writer.
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "BATTLE.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/label/TtfLabel.h"
#include "engine/platform/KeyValueStore.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scheduler.h"
#include "engine/scene/Surface.h"
#include "gameunit/Role.h"
#include "net/socket/qorNetConnect.h"
#include "peer/game/GamePacketWriter.h"
#include "peer/game/GameTestServer.h"
#include "qor/base/NotifyManager.h"
#include "qor/base/qorGameMgr.h"
#include "qor/base/qorLayerInfoNode.h"
#include "qor/base/qorScreenRegistry.h"
#include "qor/base/qorSharedData.h"
#include "qor/base/qorSysGameLayer.h"
#include "qor/base/qorUtil.h"
#include "qor/res/ResFixture.h"
#include "qor/shell/ShellFixture.h"
#include "qor/sptMap/qorAsyncDecodePng.h"
#include "qor/sptMap/qorCryptFileData.h"
#include "qor/sptMap/qorPngResPool.h"
#include "qor/sptMap/qorSptAniPool.h"
#include "qor/sptMap/qorSptAniTexturePool.h"
#include "scene/SceneLoader.h"
#include "support/battle/BattleRecordWriter.h"
#include "support/sptAni/SptAniSetWriter.h"
#include "support/sptMap/MapFileWriter.h"
#include "support/sptMap/PngPackWriter.h"
#include "engine/base/Array.h"
#include "ui/battle/qorBattleCartoon.h"
#include "ui/battle/qorBattleLoading.h"
#include "ui/battle/qorBattleSucLayer.h"
#include "ui/battle/qorBattleUI.h"
#include "ui/guide/xpGuideManagement.h"

namespace battletest {

class BattleScreenFixture : public restest::ResFixture {
  protected:
    // The shared resource manager remembers the files of earlier tests: each
    // test's backdrop is a map of its own.
    int kMapId = nextMapId();
    static int nextMapId() {
        static int s_nNext = 700;
        return ++s_nNext;
    }

    void SetUp() override {
        restest::ResFixture::SetUp();
        engine::Files& files = engine::Files::getInstance();
        m_strOldResources = files.getResourceRoot();
        m_strOldWritable = files.getWritablePath();
        files.setResourceRoot(PROJECT_RESOURCES_DIR);
        files.setWritablePath(m_tWritable.path());
        engine::KeyValueStore::destroyInstance();
        qorCryptFileData::installTextureLoader();
        qorSptAniPool::purgeSharedQorSptAniPool();
        qorAsyncDecodePng::purgeSharedAsyncDecodePng();
        engine::Surface::getInstance()->setFrameSize(960, 640);
        engine::Surface::getInstance()->setDesignResolutionSize(960, 640);
        director()->setOpenSurface(engine::Surface::getInstance());
        qorUtil::setWinSize(engine::Size(960, 640));
        m_pManager = qorGameMgr::sharedGameMgr();
        m_pManager->reset();
        qorScreenRegistry::registerInto(m_pManager, shelltest::testScreens());
        m_pManager->getLayerInfo("qorBattleUI")->setCreateLayerFunc(&qorCreateLayer<TOVRA::qorBattleUI>);
        director()->runWithScene(m_pManager->getSharedScene());
        engine::PoolManager::drainMainPool();
        startSharedReady();

        TOVRA::Role* role = TOVRA::Role::shareRole();
        m_nOldMap = role->getMapId();
        role->setMapId(kMapId);
        qorSharedData* shared = qorSharedData::sharedData();
        shared->setBattleMaster(nullptr);
        shared->setBattleReport(nullptr);
        shared->m_nCopyType = 0;
        shared->setWorldBossDefeated(false);
        // Going home from a copy reopens the last reported map: an earlier
        // test's map, never served in this one.
        shared->getRolePos()->setMapId(-1);
        shared->getRolePos()->setMapPt(engine::Point());
        xpGuideManagement::sharedXpGuideManagement()->closeGuide(true);
        TOVRA::qorBattleUI::mIsAccelerated = false;
        qorBattleSucLayer::s_nCreated = 0;
        qorBattleSucLayer::s_nBossCopyCreated = 0;
        engine::AudioEngine::getInstance()->end();

        ASSERT_TRUE(m_tServer.start());
        net()->startConnection(peer::GameTestServer::host(), m_tServer.port(), 3, 4);
        ASSERT_TRUE(m_tServer.waitForClients(1, 2000));
    }
    void TearDown() override {
        // The downloads still under way hold their screens: let them finish.
        m_pManager->popAllLayer();
        for (int i = 0; i < 20; ++i) frame();
        net()->closeConnection();
        m_tServer.stop();
        m_pManager->reset();
        NotifyManager::shareNotifyManager()->closeAllCircleLoading();
        NotifyManager::shareNotifyManager()->clearAllNotifyMsg();
        while (qorSpeNotify* notice = qorSharedData::sharedData()->popNotifyMsg()) (void)notice;
        qorSharedData* shared = qorSharedData::sharedData();
        shared->setBattleMaster(nullptr);
        shared->setBattleReport(nullptr);
        shared->m_nCopyType = 0;
        shared->setWorldBossDefeated(false);
        // Going home from a copy reopens the last reported map: an earlier
        // test's map, never served in this one.
        shared->getRolePos()->setMapId(-1);
        shared->getRolePos()->setMapPt(engine::Point());
        xpGuideManagement::sharedXpGuideManagement()->closeGuide(false);
        TOVRA::qorBattleUI::mIsAccelerated = false;
        TOVRA::Role::shareRole()->setMapId(m_nOldMap);
        director()->getScheduler()->setTimeScale(1.0f);
        engine::AudioEngine::getInstance()->end();
        engine::PoolManager::drainMainPool();
        qorAsyncDecodePng::purgeSharedAsyncDecodePng();
        qorPngResPool::sharedPngResPool()->initWithFile(m_tWritable.path() + "no-pack");
        qorSptAniPool::purgeSharedQorSptAniPool();
        qorSptAniTexturePool::sharedTexturePool()->removeAllTextures();
        engine::Textures::getInstance().setImageLoader(nullptr);
        engine::Surface::getInstance()->reset();
        restest::ResFixture::TearDown();
        engine::Textures::getInstance().removeAllTextures();
        engine::KeyValueStore::destroyInstance();
        engine::Files& files = engine::Files::getInstance();
        files.setResourceRoot(m_strOldResources);
        files.setWritablePath(m_strOldWritable);
    }

    static qorNetConnect* net() { return qorNetConnect::sharedNetConnect(); }
    qorGameMgr* manager() const { return m_pManager; }
    static TOVRA::qorBattleUI* screen() {
        return dynamic_cast<TOVRA::qorBattleUI*>(qorGameMgr::sharedGameMgr()->getLayer("qorBattleUI"));
    }

    // ---- the battle's messages ----
    // An own player (role job, shipped figure) in slot 2 against an enemy
    // player in slot 5; monsters and pets as the test adds them.
    static battlerec::StartRecord record() {
        battlerec::StartRecord r;
        r.battleId = 41;
        battlerec::Player own;
        own.id = 1001;
        own.name = "Own";
        own.job = 0;
        own.pos = 2;
        own.hp = 80;
        own.hpMax = 100;
        r.players = {own};
        battlerec::Player enemy;
        enemy.id = 501;
        enemy.name = "Foe";
        enemy.job = 8;
        enemy.pos = 5;
        r.enemies = {enemy};
        return r;
    }
    static BATTLE_Init* initMessage(const battlerec::StartRecord& r) {
        auto* message = new BATTLE_Init();
        message->setBytes(battlerec::toArray(battlerec::gzip(battlerec::startBytes(r))));
        return message;
    }
    // A stored round of the given movie records.
    static battlerec::StoredRound round(int number, const std::vector<std::string>& movies) {
        battlerec::StoredRound r;
        r.battleId = 41;
        r.round = number;
        r.movies = battlerec::movieList(movies);
        return r;
    }
    static BATTLE_BattleEnd* endMessage(const std::vector<battlerec::StoredRound>& rounds, int count = -1) {
        std::string bytes;
        for (const battlerec::StoredRound& r : rounds) bytes += battlerec::storedRound(r);
        auto* message = new BATTLE_BattleEnd();
        message->setCount(static_cast<short>(count < 0 ? static_cast<int>(rounds.size()) : count));
        message->setBattleBytes(battlerec::toArray(battlerec::gzip(bytes)));
        return message;
    }
    // Dispatches a message as the connection does with a received one.
    static void deliver(AbstractData* message) {
        net()->processProtocol(message);
        delete message;
    }
    // Opens the screen from a start message, as the message processor does.
    TOVRA::qorBattleUI* openWith(BATTLE_Init* init) {
        qorSharedData::sharedData()->setBattleInitProtocol(init);
        m_pManager->pushLayerAtOnce("qorBattleUI", 0, false);
        qorSharedData::sharedData()->setBattleInitProtocol(nullptr);
        delete init;
        return screen();
    }
    // The real map scene under the battle, held out of play (state 4, which
    // it never leaves on its own) so that only a call back to the scene
    // plays it again (state 3).
    TOVRA::SceneLoader* openHeldMapScene() {
        m_pManager->getLayerInfo("SceneLoader")->setCreateLayerFunc(&qorCreateLayer<TOVRA::SceneLoader>);
        m_pManager->pushLayerAtOnce("SceneLoader", 0, false);
        TOVRA::SceneLoader* scene = mapScene();
        if (scene != nullptr) scene->setGameState(4);
        return scene;
    }
    static TOVRA::SceneLoader* mapScene() {
        return dynamic_cast<TOVRA::SceneLoader*>(qorGameMgr::sharedGameMgr()->getLayer("SceneLoader"));
    }

    // The kinds of the queued cartoons, in order.
    static std::vector<int> kinds(engine::Array* queue) {
        std::vector<int> out;
        for (engine::Object* object : *queue) out.push_back(static_cast<TOVRA::qorBattleCartoon*>(object)->m_nKind);
        return out;
    }

    // ---- the backdrop ----
    // Serves map kMapId (4 x 3 tiles of 64 pixels) and its tiles.
    void serveMap(int columns = 20, int rows = 12) {
        sptmaptest::MapDescription desc = sptmaptest::plainMap(columns, rows, 3);
        const std::string folder =
            qorSetting::sharedQorSetting()->getPhoneType() == 0 ? "export/png8/" : "export/png24/";
        for (size_t i = 0; i < 3; ++i) {
            const std::vector<std::pair<sptAni::Chunk, sptAni::Colour> > fills = {
                {sptAni::Chunk{0, 0, 64, 64, 0},
                 sptAni::Colour{static_cast<unsigned char>(60 + 40 * i), 120, 80, 255}}};
            const std::vector<unsigned char> png = sptAni::encodePng(64, 64, fills);
            serve(folder + desc.images[i], std::string(png.begin(), png.end()));
        }
        serve("export/map" + std::to_string(kMapId) + ".m", sptmaptest::writeMapFile(desc, true));
        // The tiles are drawn from the image pack, by the number in their names.
        std::vector<sptmaptest::PackImage> images;
        for (int i = 0; i < 3; ++i) {
            images.push_back(
                {1000 + i, sptmaptest::solidPng(64, 64, static_cast<uint8_t>(70 + 30 * i), 110, 70)});
        }
        const std::string pack = m_tWritable.write("tiles.bin", sptmaptest::writePack(images));
        qorPngResPool::sharedPngResPool()->initWithFile(pack);
    }
    // Serves a monster figure under the icon id.
    void serveFigure(int icon) {
        sptAni::writeSet(m_tServed.path() + "imageresource/" + std::to_string(icon), std::to_string(icon),
                         sptAni::roleFigure(30));
    }

    // ---- time ----
    // One frame of the game: the root layer ticks the network and the
    // resource manager; the HTTP worker is waited for first.
    void frame(float dt = 1.0f / 60.0f) {
        engine::HttpClient::getInstance()->waitIdle(20000);
        director()->stepFrame(dt);
    }
    void frames(int n, float dt = 1.0f / 60.0f) {
        for (int i = 0; i < n; ++i) frame(dt);
    }
    void seconds(float s) { frames(static_cast<int>(s * 60 + 0.5f)); }
    // Frames until the condition holds (a generous real-time bound for the
    // sockets and downloads on a loaded machine).
    bool framesUntil(const std::function<bool()>& done, int timeoutMs = 20000) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
        while (!done()) {
            if (std::chrono::steady_clock::now() > end) return false;
            frame();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }
    // Frames until the screen has entered its battle; false when it closed
    // (the load timer) or the time ran out first.
    bool untilEntered(TOVRA::qorBattleUI* ui) {
        return framesUntil([&] { return screen() != ui || ui->getIsEnterBattle(); }) && screen() == ui;
    }
    // The screen opened and entered with the rounds given.
    TOVRA::qorBattleUI* enterWith(const battlerec::StartRecord& r,
                                  const std::vector<battlerec::StoredRound>& rounds) {
        serveMap();
        TOVRA::qorBattleUI* ui = openWith(initMessage(r));
        if (ui == nullptr) return nullptr;
        deliver(endMessage(rounds));
        // The screen goes when the load timer fires first.
        int load = -1, map = -1;
        if (!framesUntil([&] {
                if (screen() != ui) return true;
                load = ui->getLoadState();
                map = ui->getMapState();
                return ui->getIsEnterBattle();
            }) ||
            screen() != ui) {
            ADD_FAILURE() << "the battle was not entered: " << (screen() == ui ? "still open" : "closed")
                          << ", load state " << load << ", map state " << map;
            return nullptr;
        }
        return ui;
    }

    // Writes what waits to be sent; the first message of that type the server got.
    // Waits for a message the client is expected to send (a generous bound: the socket is real and
    // the machine may be loaded).
    std::optional<peer::GameTestMessage> sent(signed char mainType, signed char subType,
                                              int timeoutMs = 30000) {
        net()->sendNetData();
        return m_tServer.waitForMessage(mainType, subType, timeoutMs);
    }
    bool nothingSent(signed char mainType, signed char subType) {
        net()->sendNetData();
        return !m_tServer.waitForMessage(mainType, subType, 150).has_value();
    }

    // The texts of the node's own labels, in child order (the result layer's rows).
    static std::vector<std::string> labels(engine::Node* layer) {
        std::vector<std::string> out;
        for (engine::Node* child : layer->getChildren())
            if (auto* label = dynamic_cast<engine::TtfLabel*>(child)) out.push_back(label->getString());
        return out;
    }

    static void tap(float x, float y, int id = 1) {
        engine::Surface* surface = engine::Surface::getInstance();
        surface->handleTouchesBegin(id, x, 640 - y);
        surface->handleTouchesEnd(id, x, 640 - y);
    }
    void snapshot(const std::string& name) {
        director()->setRenderingEnabled(true);
        engine::Renderer::instance().installIntoDirector();
        frame();
        if (const char* dir = std::getenv("WIDGET_PICTURE_DIR")) {
            director()->frame().savePng(std::string(dir) + "/" + name + ".png");
        }
        director()->setRenderingEnabled(false);
    }

    peer::GameTestServer m_tServer;

  private:
    qorGameMgr* m_pManager = nullptr;
    enginetest::TempFolder m_tWritable;
    std::string m_strOldResources;
    std::string m_strOldWritable;
    short m_nOldMap = 0;
};

}  // namespace battletest
