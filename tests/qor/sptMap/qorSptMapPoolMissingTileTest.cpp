// An image slot for a tile the resource manager knows but has no file for (its download
// failed): the slot is made with no file to decode, and the map goes on without it.
#include <gtest/gtest.h>

#include <string>

#include "engine/base/AutoreleasePool.h"
#include "qor/base/qorNetResMgr.h"
#include "qor/res/ResFixture.h"
#include "qor/sptMap/qorSptMapPng.h"
#include "qor/sptMap/qorSptMapPool.h"

namespace {

class SptMapPoolMissingTileTest : public restest::ResFixture {
  protected:
    void TearDown() override {
        qorNetResMgr::sharedResMgr()->cancleCallBack(recorder());
        engine::PoolManager::drainMainPool();
        restest::ResFixture::TearDown();
    }
};

TEST_F(SptMapPoolMissingTileTest, ATileWhoseDownloadFailedGetsASlotWithoutAFile) {
    startSharedReady();
    qorNetResMgr* manager = qorNetResMgr::sharedResMgr();
    const std::string tile = "tile9001.png";
    const std::string path = qorNetResMgr::getMapPngPathByName(tile);
    // The server never has it: after its attempts the manager knows it, without a place.
    manager->upDateRes_register(path.c_str(), recorder(), rescallfunc_selector(&restest::Recorder::onFile), 0, 0);
    for (int i = 0; i < 10 && recorder()->calls.empty(); ++i) {
        sharedFrame();
        ASSERT_TRUE(engine::HttpClient::getInstance()->waitIdle(20000));
    }
    ASSERT_EQ(recorder()->calls.size(), 1u);
    ASSERT_EQ(manager->getFileTurePath(path.c_str()), nullptr);

    qorSptMapPool* pool = qorSptMapPool::sharedQorSptMapPool();
    pool->createMapPngPool(1);
    qorSptMapPng* slot = nullptr;
    ASSERT_NO_THROW(slot = pool->pushMapPng(tile));
    ASSERT_NE(slot, nullptr);
    EXPECT_EQ(slot->getUseRef(), 1);
    EXPECT_EQ(pool->getUsedMapPng(tile), slot);
    pool->popMapPng(tile);
    EXPECT_EQ(pool->getUsedMapPng(tile), nullptr);
    EXPECT_EQ(pool->getFreeCount(), 1);
}

}  // namespace
