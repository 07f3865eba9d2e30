// The road into the instance entrance on the map scene: a stage door's answer
// (20/72) asks for its chapter (108/13), the server's chapter (108/14) opens
// the entrance over the hidden heads-up layer, and a second chapter closes
// the open screen and lays itself out on a fresh one.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "INSTANCE.h"
#include "OPERATION.h"
#include "net/socket/qorNetHandleNode.h"
#include "peer/game/GameTestRecords.h"
#include "scene/SceneLoaderFixture.h"
#include "support/records/ChapterRecords.h"
#include "ui/copy/xpCopyEntrance.h"
#include "ui/copy/xpCopyEntranceChapterDesc.h"
#include "ui/copy/xpCopyEntranceCopyDescNode.h"
#include "ui/copy/xpCopyEntranceShareData.h"

namespace scenetest {
namespace {

// One id names both the picture written to the served directory and the icon in each copy record,
// so the icon the copies ask for is the one on offer. Change it in one place only.
constexpr int kIcon = 7101;

class CopyEntranceRoadTest : public SceneLoaderFixture {
  protected:
    // The base class has to set up first: the served directory and the layer manager used below
    // come from it. The create function must be registered before a chapter arrives, because the
    // manager makes the entrance from its name.
    void SetUp() override {
        SceneLoaderFixture::SetUp();
        // Binary mode keeps the PNG's bytes unchanged on platforms that translate line ends.
        std::ifstream in(std::string(TEST_FIXTURES_DIR) + "/ui/copy/copy_icon_72.png", std::ios::binary);
        std::ostringstream bytes;
        bytes << in.rdbuf();
        m_tServed.write("itemimage/itemImage_" + std::to_string(kIcon) + ".png", bytes.str());
        manager()->getLayerInfo(xpCopyEntrance::kName)->setCreateLayerFunc(&qorCreateLayer<xpCopyEntrance>);
    }
    // The share data and the current selection are static, so they outlive a test and are cleared
    // here, before the base class takes the scene down.
    void TearDown() override {
        xpCopyEntranceShareData::sharedxpCopyEntranceShareData()->removeArrObj();
        xpCopyEntrance::setCurSelectCopyDescNode(nullptr);
        SceneLoaderFixture::TearDown();
    }
    // Fills the reply with two copies, ids 1 and 2, that differ only in id and horizontal offset:
    // -150 + 300 * 0 = -150 for the first, 150 for the second.
    static void chapterReply(INSTANCE_SendChapterCopies& reply, int chapterId, const std::string& name) {
        records::ChapterRecord chapter;
        chapter.chapterId = chapterId;
        chapter.name = name;
        for (int id = 1; id <= 2; ++id) {
            records::CopyRecord copy;
            copy.copyId = id;
            copy.iconId = kIcon;
            copy.iconDx = -150 + 300 * (id - 1);
            chapter.copies.push_back(copy);
        }
        reply.setDataBytes(records::write(chapter.rows()));
    }
    // Looks the layer up by name on each call, so it follows a replaced screen. The result is null
    // when no entrance is open.
    static xpCopyEntrance* entrance() {
        return dynamic_cast<xpCopyEntrance*>(qorGameMgr::sharedGameMgr()->getLayer(xpCopyEntrance::kName));
    }
    // Asks whether exactly this screen is registered for the main type; with two screens alive it
    // tells the old one from the new one.
    static bool handles(xpCopyEntrance* screen) {
        qorNetHandleNode* node = net()->getHandleNodeFromMainType(xpCopyEntrance::kMainType);
        return node != nullptr &&
               node->getTargetHandle(screen, handlesegment_selector(&xpCopyEntrance::handleSegmentFunc)) != nullptr;
    }
    // Returns the first copy node in child order, or null while the screen has no background or no
    // copies on it.
    static xpCopyEntranceCopyDescNode* firstNode(xpCopyEntrance* screen) {
        engine::Node* background = screen->getChapterBackground();
        if (background == nullptr) return nullptr;
        for (engine::Node* child : background->getChildren()) {
            if (auto* node = dynamic_cast<xpCopyEntranceCopyDescNode*>(child)) return node;
        }
        return nullptr;
    }
};

TEST_F(CopyEntranceRoadTest, ADoorBringsItsChapterAndASecondChapterLeavesOneFreshScreen) {
    ASSERT_NE(enter(), nullptr);
    engine::Layer* hud = manager()->getLayer("CQMainSceneLayer");
    ASSERT_NE(hud, nullptr);
    // The heads-up layer must be seen visible first, otherwise finding it hidden later would prove
    // nothing about the entrance.
    ASSERT_TRUE(framesUntil([&] { return hud->isVisible(); }, 15000));

    INSTANCE_SendChapterCopies first;
    chapterReply(first, 7, u8"第七章 熔岩");
    // The answer is scripted before the door is delivered, since the door's message is what sets
    // off the request.
    m_tServer.script(108, 13, peer::GameTestReply::of(first));
    OPERATION_TouchDoorResult door;
    door.setChapterId(7);
    deliver(door);
    const std::optional<peer::GameTestMessage> asked = sent(108, 13);
    ASSERT_TRUE(asked.has_value());
    EXPECT_EQ(asked->as<INSTANCE_GetChapterCopies>()->getChapterId(), 7);
    // The door set only a chapter id, so type 0 is what the request carries without further input.
    EXPECT_EQ(asked->as<INSTANCE_GetChapterCopies>()->getChapterType(), 0);
    // Waits for the chapter as well as for the layer, because the lines below read the chapter
    // through its pointer.
    ASSERT_TRUE(framesUntil([] { return entrance() != nullptr && entrance()->getChapter() != nullptr; }, 15000));
    xpCopyEntrance* old = entrance();
    EXPECT_EQ(old->getChapter()->getChapterId(), 7);
    EXPECT_EQ(old->getChapter()->getChapterName(), u8"第七章 熔岩");
    EXPECT_FALSE(hud->isVisible());
    EXPECT_TRUE(handles(old));
    ASSERT_NE(old->getChapterBackground(), nullptr);
    xpCopyEntranceCopyDescNode* oldNode = firstNode(old);
    ASSERT_NE(oldNode, nullptr);
    // The two references keep the old screen and its node alive after the replacement, so they can
    // still be questioned. They also keep the old address in use, which makes the pointer
    // comparison with the fresh screen meaningful.
    old->retain();
    oldNode->retain();

    // A second chapter before the first one's icons came: one screen, the new one.
    INSTANCE_SendChapterCopies second;
    chapterReply(second, 8, u8"第八章 冰原");
    deliver(second);
    EXPECT_EQ(manager()->getLayerInstanceCount(xpCopyEntrance::kName), 1u);
    xpCopyEntrance* fresh = entrance();
    ASSERT_NE(fresh, nullptr);
    EXPECT_NE(fresh, old);
    EXPECT_EQ(fresh->getChapter()->getChapterId(), 8);
    EXPECT_EQ(old->getParent(), nullptr);
    EXPECT_FALSE(handles(old));
    EXPECT_TRUE(handles(fresh));
    // The pending icon callback is registered per node, so it has to go when the node's screen
    // closes, even though this node is still held.
    EXPECT_FALSE(qorNetResMgr::sharedResMgr()->hasCallBack(oldNode));
    EXPECT_FALSE(hud->isVisible());
    // The fresh screen's copies build; the old one's never do.
    ASSERT_TRUE(framesUntil([&] { return firstNode(fresh) != nullptr && firstNode(fresh)->isBuilt(); }, 20000));
    // Both chapters use the same icon, so with the fresh node built the picture is there. Ten more
    // frames leave room for a late callback to the old node to show itself.
    frames(10);
    EXPECT_FALSE(oldNode->isBuilt());
    oldNode->release();
    old->release();

    // Closing it shows the heads-up layer again.
    fresh->onClose(nullptr);
    frames(30);
    EXPECT_EQ(entrance(), nullptr);
    EXPECT_TRUE(hud->isVisible());
}

}  // namespace
}  // namespace scenetest
