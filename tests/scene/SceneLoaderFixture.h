// Fixture of the map scene: the shell's screens on a manual clock with the
// loopback game server connected (the net popup fixture), the shared
// download manager started against the loopback resource server, two maps
// with their tile pictures on that server and the same pictures in an image
// pack, NPC figures on the server, the role with the packaged sword figure,
// and the real map scene and heads-up layer behind their registry names.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "engine/audio/AudioEngine.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/network/HttpClient.h"
#include "engine/platform/Files.h"
#include "engine/platform/TempFolder.h"
#include "gameunit/Npc.h"
#include "gameunit/Role.h"
#include "gameunit/StageDoor.h"
#include "peer/http/ResourceTestServer.h"
#include "platform/IFileManager.h"
#include "qor/base/qorAudio.h"
#include "qor/base/qorLayerInfoNode.h"
#include "qor/base/qorNetResMgr.h"
#include "qor/base/qorSetting.h"
#include "qor/base/qorSharedData.h"
#include "qor/sptMap/qorAsyncDecodePng.h"
#include "qor/sptMap/qorCryptFileData.h"
#include "qor/sptMap/qorPngResPool.h"
#include "qor/sptMap/qorSptAniPool.h"
#include "qor/sptMap/qorSptAniTexturePool.h"
#include "qor/sptMap/qorSptMapPool.h"
#include "scene/CQMainSceneLayer.h"
#include "scene/SceneLoader.h"
#include "support/records/MapRecords.h"
#include "support/records/RecordWriter.h"
#include "support/scene/SceneState.h"
#include "support/records/RoleModel.h"
#include "support/sptAni/SptAniSetWriter.h"
#include "support/sptMap/MapFileWriter.h"
#include "support/sptMap/PngPackWriter.h"
#include "ui/guide/xpGuideFirstLayer.h"
#include "ui/guide/xpGuideManagement.h"
#include "ui/klib/KNetPopupFixture.h"
#include "ui/loagin/CQDataGlobal.h"
#include "ui/task/qorPlotManager.h"

namespace scenetest {

using records::i16;
using records::i32;
using records::i8;
using records::text;

using records::NpcRecord;
using records::doorBytes;

// A copy monster record at a tile.
inline records::Rows copyMonsterRows(int id, int tileX, int tileY) {
    return records::Rows{i32(id), text("Guard"), i32(40), i8(0), i16(tileX), i16(tileY), i8(2), text("")};
}

class SceneLoaderFixture : public klibtest::KNetPopupFixture {
  protected:
    static constexpr int kMapA = 5;
    static constexpr int kMapB = 6;
    static constexpr int kFirstImage = 1000;
    static constexpr int kImages = 4;

    void SetUp() override {
        KNetPopupFixture::SetUp();
        director()->setRenderingEnabled(false);
        setenv("no_proxy", "127.0.0.1,localhost", 1);
        setenv("NO_PROXY", "127.0.0.1,localhost", 1);
        records::clearRoleModel();
        resetShared();
        engine::AudioEngine::getInstance()->reset();
        qorAudio::sharedEngine()->end();
        engine::HttpClient::getInstance()->setTransport(nullptr);
        qorSetting::sharedQorSetting();
        CQDataGlobal::sharedData()->setGameAreaServer("");
        m_strOldWritable = IFileManager::m_strWriteablePath;
        IFileManager::m_strWriteablePath = m_tRoot.path();
        engine::Files::getInstance().addSearchPath(m_tPackage.path());
        m_tPackage.write("sound/music2.mp3", "");
        m_tPackage.write("sound/music5.mp3", "");
        qorCryptFileData::installTextureLoader();
        qorSptAniPool::purgeSharedQorSptAniPool();
        qorAsyncDecodePng::purgeSharedAsyncDecodePng();
        qorSptMapPool::sharedQorSptMapPool()->createMapPngPool(64);
        writeMaps();
        ASSERT_TRUE(sptAni::writeSet(m_tServed.path() + "imageresource/40", "40", sptAni::roleFigure(40)).size() > 0);
        ASSERT_TRUE(m_tResServer.start());
        startResources();
        manager()->getLayerInfo("SceneLoader")->setCreateLayerFunc(&qorCreateLayer<TOVRA::SceneLoader>);
        manager()->getLayerInfo("CQMainSceneLayer")->setCreateLayerFunc(&qorCreateLayer<CQMainSceneLayer>);
        TOVRA::Role* role = TOVRA::Role::shareRole();
        role->setMapId(kMapA);
        role->setPixelPosition(640, 400);
        role->setIwcoFullPath("animate/sword/sword.ani");
        role->createAnimatePlayer();
    }
    void TearDown() override {
        manager()->reset();
        engine::PoolManager::drainMainPool();
        engine::HttpClient::destroyInstance();
        qorNetResMgr::sharedResMgr()->setIsEffectDnsByNetwork(true);
        m_tResServer.stop();
        scenesupport::releaseSceneModel();
        IFileManager::m_strWriteablePath = m_strOldWritable;
        engine::Files::getInstance().removeAllSearchPaths();
        KNetPopupFixture::TearDown();
    }
    static void resetShared() { scenesupport::resetSharedSceneState(); }

    // Map 5: 21 x 12 tiles named "Green Vale"; map 6: 16 x 10 tiles. Both on
    // the server with their tiles (under both tile folders), and the tiles in the pack.
    void writeMaps() {
        sptmaptest::MapDescription a = sptmaptest::plainMap(21, 12, kImages);
        a.name = u8"\u7fe0\u8c37";  // the map's own name
        sptmaptest::MapDescription b = sptmaptest::plainMap(16, 10, kImages);
        b.name = "Copy Hall";
        m_tServed.write("export/map5.m", sptmaptest::writeMapFile(a, true));
        m_tServed.write("export/map6.m", sptmaptest::writeMapFile(b, true));
        std::vector<sptmaptest::PackImage> pack;
        const uint8_t colours[kImages][3] = {{70, 140, 60}, {90, 160, 70}, {120, 110, 70}, {60, 120, 90}};
        for (int i = 0; i < kImages; ++i) {
            const std::string png =
                sptmaptest::solidPng(64, 64, colours[i][0], colours[i][1], colours[i][2]);
            const std::string name = "tile" + std::to_string(kFirstImage + i) + ".png";
            m_tServed.write("export/png8/" + name, png);
            m_tServed.write("export/png24/" + name, png);
            pack.push_back(sptmaptest::PackImage{kFirstImage + i, png});
        }
        ASSERT_TRUE(qorPngResPool::sharedPngResPool()->initWithFile(
            m_tRoot.write("cache/qorPngFilePool.bin", sptmaptest::writePack(pack))));
    }

    // The shared manager from local copies, settled with no exchange open.
    void startResources() {
        m_tRoot.write("cache/dnsjson/default.json", m_tResServer.dnsDocument("http://game.test/"));
        m_tRoot.write("cache/resconfig/resconfig_iphone", "");
        m_tServed.write("resconfig/resconfig_iphone", "");
        qorNetResMgr* mgr = qorNetResMgr::sharedResMgr();
        mgr->setIsEffectDnsByNetwork(false);
        mgr->startConnectDns(m_tResServer.dnsUrl().c_str());
        for (int i = 0; i < 10 && !mgr->getIsReady(); ++i) resFrame();
        ASSERT_TRUE(mgr->getIsReady());
        for (int i = 0; i < 3; ++i) resFrame();
    }
    void resFrame() {
        qorNetResMgr::sharedResMgr()->tick();
        ASSERT_TRUE(engine::HttpClient::getInstance()->waitIdle(20000));
        director()->stepFrame(1.0f / 60.0f);
    }

    static TOVRA::SceneLoader* scene() {
        return dynamic_cast<TOVRA::SceneLoader*>(qorGameMgr::sharedGameMgr()->getLayer("SceneLoader"));
    }
    // Frames until the open scene reaches the state (real-time bound for the peers).
    bool untilState(int state, int timeoutMs = 15000) {
        return framesUntil([&] { return scene() != nullptr && scene()->getGameState() >= state; }, timeoutMs);
    }
    // The heads-up layer's buttons and the guide's first page lie over the
    // scene and take the touches that land on them.
    void clearTouchCovers() {
        manager()->setLayerVisable("CQMainSceneLayer", false);
        const std::vector<engine::Node*> shown = manager()->getSharedLayer()->getChildren();
        for (engine::Node* child : shown) {
            if (dynamic_cast<xpGuideFirstLayer*>(child) != nullptr) child->removeFromParent();
        }
    }
    // Opens the map scene now and lets it play.
    TOVRA::SceneLoader* enter() {
        manager()->pushLayerAtOnce("SceneLoader", 0, false);
        EXPECT_TRUE(untilState(3));
        return scene();
    }

    enginetest::TempFolder m_tRoot;
    enginetest::TempFolder m_tPackage;
    enginetest::TempFolder m_tServed;
    peer::ResourceTestServer m_tResServer{m_tServed.path()};

  private:
    std::string m_strOldWritable;
};

}  // namespace scenetest
