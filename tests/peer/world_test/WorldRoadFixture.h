// Fixture of the game core walking the road against the local world in-process: the login
// road fixture's shell, channel stand-in and real start screens, the real map scene and its
// heads-up layer, the figure and tile pools as the launch sets them up, and the world,
// started with a fault or none. The game finds the world only through the world's settings
// file (its DNS address), as a host would.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioEngine.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/label/LabelProtocol.h"
#include "engine/platform/Files.h"
#include "engine/platform/TempFolder.h"
#include "engine/scene/Surface.h"
#include "gameunit/Npc.h"
#include "gameunit/Role.h"
#include "gameunit/StageDoor.h"
#include "peer/world/LocalWorld.h"
#include "peer/world/WorldIds.h"
#include "platform/IFileManager.h"
#include "platform/WUtil.h"
#include "qor/base/qorAudio.h"
#include "qor/base/qorLayerInfoNode.h"
#include "qor/base/qorNetResMgr.h"
#include "qor/base/qorSetting.h"
#include "qor/sptMap/qorAsyncDecodePng.h"
#include "qor/sptMap/qorCryptFileData.h"
#include "qor/sptMap/qorPngResPool.h"
#include "qor/sptMap/qorSptAniPool.h"
#include "qor/sptMap/qorSptAniTexturePool.h"
#include "qor/sptMap/qorSptMapPool.h"
#include "scene/CQMainSceneLayer.h"
#include "scene/SceneLoader.h"
#include "scene/qorAppSceneLayer.h"
#include "support/records/RoleModel.h"
#include "support/scene/NodeTexts.h"
#include "support/scene/SceneState.h"
#include "ui/loagin/CQFPLayer.h"
#include "ui/loagin/LoginRoadFixture.h"

namespace worldtest {

class WorldRoadFixture : public logintest::LoginRoadFixture {
  protected:
    using Fault = peer::world::LocalWorld::Fault;

    void SetUp() override {
        LoginRoadFixture::SetUp();
        m_strOldWritable = IFileManager::m_strWriteablePath;
        IFileManager::m_strWriteablePath = m_tCache.path();
        records::clearRoleModel();
        scenesupport::resetSharedSceneState();
        engine::AudioEngine::getInstance()->reset();
        qorAudio::sharedEngine()->end();
        qorCryptFileData::installTextureLoader();
        qorSptAniPool::purgeSharedQorSptAniPool();
        qorAsyncDecodePng::purgeSharedAsyncDecodePng();
        qorSptMapPool::sharedQorSptMapPool()->createMapPngPool(64);
        data()->setGameAreaServer("");
        // The registry's screens with their relations, as the launch enters them.
        qorScreenRegistry::registerInto(manager(), qorScreenRegistry::screens());
        manager()->getLayerInfo("SceneLoader")->setCreateLayerFunc(&qorCreateLayer<TOVRA::SceneLoader>);
        manager()->getLayerInfo("CQMainSceneLayer")->setCreateLayerFunc(&qorCreateLayer<CQMainSceneLayer>);
    }
    void TearDown() override {
        if (TOVRA::SceneLoader* open = scene()) {
            for (engine::Node* child : open->getChildren()) qorNetResMgr::sharedResMgr()->cancleCallBack(child);
        }
        manager()->reset();
        engine::PoolManager::drainMainPool();
        engine::JavaShell::getInstance().setVideoPlaying(false);
        qorNetResMgr::sharedResMgr()->setIsEffectDnsByNetwork(true);
        scenesupport::releaseSceneModel();
        data()->useSettings(nullptr);
        LoginRoadFixture::TearDown();
        if (m_pWorld) {
            m_pWorld->stop();
            engine::Files::getInstance().setResourceRoot(m_strOldResources);
        }
        IFileManager::m_strWriteablePath = m_strOldWritable;
    }

    // Starts the world and hands the game its settings, and its resources folder as a host
    // is given it: the project's with the world's settings and packaged DNS document.
    void launchWorld(Fault fault = Fault::None) {
        m_pWorld = std::make_unique<peer::world::LocalWorld>(m_tCache.path() + "world");
        ASSERT_TRUE(m_pWorld->start(fault));
        ASSERT_TRUE(m_pWorld->writeHostResources(PROJECT_RESOURCES_DIR, m_tCache.path() + "resources"));
        m_strOldResources = engine::Files::getInstance().getResourceRoot();
        engine::Files::getInstance().setResourceRoot(m_tCache.path() + "resources/");
        // As the launch does.
        qorPngResPool::sharedPngResPool()->initWithFile(WUtil::GetAllFilePath("cache/qorPngFilePool.bin"));
        m_pSettings = std::make_unique<qorSetting>(m_pWorld->files().settingsPath().c_str());
        data()->useSettings(m_pSettings.get());
        qorNetResMgr::sharedResMgr()->setIsEffectDnsByNetwork(true);
    }
    peer::world::LocalWorld& world() { return *m_pWorld; }

    // From the launch to the open login screen: the first page, its documents and the video.
    void launchToLogin() {
        engine::JavaShell::getInstance().setVideoPlaying(true);
        data()->startGame();
        CQFPLayer* first = dynamic_cast<CQFPLayer*>(manager()->getLayer("CQFPLayer"));
        ASSERT_NE(first, nullptr);
        ASSERT_TRUE(runUntil([&] { return first->getStep() == CQFPLayer::kWaitVideo; }));
        engine::JavaShell::getInstance().setVideoPlaying(false);
        ASSERT_TRUE(runUntil([&] { return manager()->getLayer("CQLoginLayer") != nullptr; }));
    }

    static TOVRA::SceneLoader* scene() {
        return dynamic_cast<TOVRA::SceneLoader*>(qorGameMgr::sharedGameMgr()->getLayer("SceneLoader"));
    }
    // The world scene of this map (by its name) has reached play.
    bool inPlayOn(int mapId, const std::string& name) {
        return runUntil([&] {
            return scene() != nullptr && scene()->getGameState() >= 3 && scene()->getMapName() == name &&
                   TOVRA::Role::shareRole()->getMapId() == mapId;
        });
    }

    // Every text shown under the node (visible labels only).
    static std::vector<std::string> textsUnder(engine::Node* node) { return scenesupport::visibleTexts(node); }
    static bool shows(engine::Node* node, const std::string& text) {
        for (const std::string& shown : textsUnder(node)) {
            if (shown.find(text) != std::string::npos) return true;
        }
        return false;
    }
    bool onScreen(const std::string& text) const { return shows(manager()->getSharedScene(), text); }

    // A touch down and up at a layer point of the map, as a finger on the surface.
    static void touchMap(const engine::Point& layerPoint) {
        const engine::Point at = scene()->getMapLayer()->convertToWorldSpace(layerPoint);
        const float y = engine::Director::getInstance()->getWinSize().height - at.y;
        engine::Surface::getInstance()->handleTouchesBegin(1, at.x, y);
        engine::Surface::getInstance()->handleTouchesEnd(1, at.x, y);
    }
    static engine::Point middleOf(TOVRA::Npc* npc) {
        const engine::Rect outline = npc->getOutRect();
        return npc->getPosition() +
               engine::Point(outline.origin.x + outline.size.width / 2, outline.origin.y + outline.size.height / 2);
    }

    enginetest::TempFolder m_tCache;
    std::unique_ptr<peer::world::LocalWorld> m_pWorld;
    std::unique_ptr<qorSetting> m_pSettings;

  private:
    std::string m_strOldWritable;
    std::string m_strOldResources;
};

}  // namespace worldtest
