// Fixture for the instance entrance: the shell's screens on a manual clock with
// the loopback game server connected, the real "xpCopyEntrance" behind its
// registry name (the heads-up layer a test screen), and the shared download
// manager settled against the loopback resource server, which serves a copy
// icon, an elite card picture and a drop icon. The shared state the entrance
// touches (its shared data, the selected node, the task maps, the guide, the
// role's map and stamina) is put back after each test. Pictures are saved when
// WIDGET_PICTURE_DIR is set.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "INSTANCE.h"
#include "engine/base/Array.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Integer.h"
#include "engine/network/HttpClient.h"
#include "engine/platform/TempFolder.h"
#include "engine/render/Renderer.h"
#include "engine/touch/Touch.h"
#include "gameunit/Role.h"
#include "net/socket/NetSocketConnection.h"
#include "net/socket/WNetSocketConnection.h"
#include "peer/http/ResourceTestServer.h"
#include "platform/IFileManager.h"
#include "qor/base/CQNotifyMsg.h"
#include "qor/base/NotifyManager.h"
#include "qor/base/qorNetResMgr.h"
#include "qor/base/qorSetting.h"
#include "qor/base/qorSharedData.h"
#include "scene/qorRolePosOpr.h"
#include "support/records/ChapterRecords.h"
#include "ui/base/qorUiScrollLayer.h"
#include "ui/base/xpUiVirtualMenu.h"
#include "ui/copy/xpCopyEntrance.h"
#include "ui/copy/xpCopyEntranceChapterDesc.h"
#include "ui/copy/xpCopyEntranceCopyDesc.h"
#include "ui/copy/xpCopyEntranceCopyDescNode.h"
#include "ui/copy/xpCopyEntranceShareData.h"
#include "ui/guide/xpGuideManagement.h"
#include "ui/klib/KNetPopupFixture.h"
#include "ui/loagin/CQDataGlobal.h"

namespace copytest {

class CopyEntranceFixture : public klibtest::KNetPopupFixture {
  protected:
    // Icons the resource server has: a copy, an elite card, a drop.
    static constexpr int kCopyIcon = 7101;
    static constexpr int kEliteIcon = 7201;
    static constexpr int kDropIcon = 7301;
    // An icon it does not have.
    static constexpr int kMissingIcon = 7999;

    void SetUp() override {
        KNetPopupFixture::SetUp();
        director()->setRenderingEnabled(false);
        resetShared();
        manager()->getLayerInfo(xpCopyEntrance::kName)->setCreateLayerFunc(&qorCreateLayer<xpCopyEntrance>);
        // The heads-up layer (a test screen) that the entrance hides.
        manager()->pushLayerAtOnce("CQMainSceneLayer", 0, false);
        startResources();
    }
    void TearDown() override {
        manager()->reset();
        engine::PoolManager::drainMainPool();
        resetShared();
        takeNotices();
        engine::HttpClient::destroyInstance();
        qorNetResMgr::sharedResMgr()->setIsEffectDnsByNetwork(true);
        m_tResources.stop();
        IFileManager::m_strWriteablePath = m_strOldWritable;
        KNetPopupFixture::TearDown();
    }
    static void resetShared() {
        xpCopyEntranceShareData* shared = xpCopyEntranceShareData::sharedxpCopyEntranceShareData();
        shared->removeArrObj();
        shared->forgetCityMap();
        shared->setGoInCopy(false);
        shared->setRolePoint(engine::Point());
        xpCopyEntrance::setCurSelectCopyDescNode(nullptr);
        qorSharedData* data = qorSharedData::sharedData();
        setTaskMaps({-1});
        data->setGotoTask(nullptr);
        data->setIsNeedReflashNpc(false);
        xpGuideManagement* guide = xpGuideManagement::sharedXpGuideManagement();
        guide->closeGuide(true);
        guide->setCopyChapterGuideState(0);
        TOVRA::qorRolePosOpr::setIsSendPosChanged(true);
        TOVRA::Role* role = TOVRA::Role::shareRole();
        role->setMapId(0);
        role->setPixelPosition(0, 0);
        role->m_nFatigue = 0;
        role->m_nMaxFatigue = 0;
    }
    // The shared task map list: entry 0 the main task's map.
    static void setTaskMaps(const std::vector<int>& maps) {
        engine::Array* list = engine::Array::create();
        for (int map : maps) list->addObject(engine::Integer::create(map));
        qorSharedData::sharedData()->setTaskMapIdArr(list);
    }

    // The download manager from local copies, settled, serving the test icons.
    void startResources() {
        setenv("no_proxy", "127.0.0.1,localhost", 1);
        setenv("NO_PROXY", "127.0.0.1,localhost", 1);
        engine::HttpClient::getInstance()->setTransport(nullptr);
        qorSetting::sharedQorSetting();
        CQDataGlobal::sharedData()->setGameAreaServer("");
        m_strOldWritable = IFileManager::m_strWriteablePath;
        IFileManager::m_strWriteablePath = m_tCache.path();
        m_tServed.write(iconPath(kCopyIcon), fixture("ui/copy/copy_icon_72.png"));
        m_tServed.write(iconPath(kEliteIcon), fixture("ui/copy/elite_card_164x160.png"));
        m_tServed.write(iconPath(kDropIcon), fixture("ui/klib/list_item_60x60.png"));
        m_tServed.write("resconfig/resconfig_iphone", "");
        ASSERT_TRUE(m_tResources.start());
        m_tCache.write("cache/dnsjson/default.json", m_tResources.dnsDocument("http://game.test/"));
        m_tCache.write("cache/resconfig/resconfig_iphone", "");
        qorNetResMgr* resources = qorNetResMgr::sharedResMgr();
        resources->setIsEffectDnsByNetwork(false);
        resources->startConnectDns(m_tResources.dnsUrl().c_str());
        for (int i = 0; i < 20 && !resources->getIsReady(); ++i) {
            ASSERT_TRUE(engine::HttpClient::getInstance()->waitIdle(20000));
            frames(1);
        }
        ASSERT_TRUE(resources->getIsReady());
    }
    static std::string iconPath(int id) { return "itemimage/itemImage_" + std::to_string(id) + ".png"; }
    static std::string fixture(const std::string& name) {
        std::ifstream in(std::string(TEST_FIXTURES_DIR) + "/" + name, std::ios::binary);
        std::ostringstream bytes;
        bytes << in.rdbuf();
        return bytes.str();
    }

    // ---- chapters ----
    // A normal copy at a point from the background's centre.
    static records::CopyRecord copyAt(int id, int dx, int dy) {
        records::CopyRecord copy;
        copy.copyId = id;
        copy.iconId = kCopyIcon;
        copy.iconDx = dx;
        copy.iconDy = dy;
        return copy;
    }
    static records::CopyRecord eliteCopy(int id) {
        records::CopyRecord copy;
        copy.copyId = id;
        copy.iconId = kEliteIcon;
        copy.name = u8"精英" + std::to_string(id);
        copy.battlePower = 1000 * id;
        return copy;
    }
    static void fillReply(INSTANCE_SendChapterCopies& reply, const records::ChapterRecord& chapter) {
        reply.setDataBytes(records::write(chapter.rows()));
    }
    // Opened and handed the chapter as the map scene does with 108/14.
    xpCopyEntrance* openWith(const records::ChapterRecord& chapter) {
        manager()->pushLayerAtOnce(xpCopyEntrance::kName, 0, true);
        auto* screen = dynamic_cast<xpCopyEntrance*>(manager()->getLayer(xpCopyEntrance::kName));
        EXPECT_NE(screen, nullptr);
        if (screen == nullptr) return nullptr;
        INSTANCE_SendChapterCopies reply;
        fillReply(reply, chapter);
        screen->gINSTANCE_SendChapterCopies(&reply);
        return screen;
    }
    static xpCopyEntrance* entrance() {
        return dynamic_cast<xpCopyEntrance*>(qorGameMgr::sharedGameMgr()->getLayer(xpCopyEntrance::kName));
    }
    // The copy nodes on the screen in record order.
    static std::vector<xpCopyEntranceCopyDescNode*> nodesOf(engine::Node* root) {
        std::vector<xpCopyEntranceCopyDescNode*> nodes;
        collectNodes(root, nodes);
        return nodes;
    }
    // Frames until every node that builds (the open ones, every elite one) is built.
    bool untilBuilt(xpCopyEntrance* screen) {
        return framesUntil(
            [&] {
                for (xpCopyEntranceCopyDescNode* node : nodesOf(screen)) {
                    const bool builds = node->getElite() != 0 || node->getCopyDesc()->getIsOpen() != 0;
                    if (builds && !node->isBuilt()) return false;
                }
                return true;
            },
            20000);
    }
    // The node of the copy id, or null.
    static xpCopyEntranceCopyDescNode* nodeOf(xpCopyEntrance* screen, int copyId) {
        for (xpCopyEntranceCopyDescNode* node : nodesOf(screen)) {
            if (node->getCopyDesc()->getCopyId() == copyId) return node;
        }
        return nullptr;
    }

    // ---- server and screen ----
    // Reply watches the connection keeps (requests waiting for their reply).
    static unsigned int waiting() {
        NetSocketConnection* connection = net()->getNetSocketConnection();
        return connection != nullptr ? connection->getConnection()->getWatchCount() : 0;
    }
    static std::vector<std::string> takeNotices() {
        std::vector<std::string> texts;
        while (CQNotifyMsg* msg = NotifyManager::shareNotifyManager()->popNotifyMsgStringOnly()) {
            texts.push_back(msg->getMsg());
        }
        return texts;
    }
    // A touch down and up on the middle of a node.
    void tapNode(engine::Node* node) {
        const engine::Size size = node->getContentSize();
        const engine::Point at = node->convertToWorldSpace(engine::Point(size.width / 2, size.height / 2));
        tap(at.x, at.y);
        frames(1);
    }
    // Every frame drawn from now on, for pictures.
    void renderFrames() {
        director()->setRenderingEnabled(true);
        engine::Renderer::instance().installIntoDirector();
    }

  private:
    static void collectNodes(engine::Node* node, std::vector<xpCopyEntranceCopyDescNode*>& out) {
        for (engine::Node* child : node->getChildren()) {
            if (auto* found = dynamic_cast<xpCopyEntranceCopyDescNode*>(child)) out.push_back(found);
            collectNodes(child, out);
        }
    }

    enginetest::TempFolder m_tCache;
    enginetest::TempFolder m_tServed;
    peer::ResourceTestServer m_tResources{m_tServed.path()};
    std::string m_strOldWritable;
};

}  // namespace copytest
