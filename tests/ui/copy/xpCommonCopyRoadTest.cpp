// The road from the common copy screen into a copy map: the entry answer
// (107/8) fills the common carrier, closes the screen and the map scene loads
// the copy's map with the role on its start tile, also while an illusion
// carrier is still held.
#include <gtest/gtest.h>

#include "COMMONCOPY.h"
#include "qor/base/qorRolePos.h"
#include "scene/SceneLoaderFixture.h"
#include "ui/copy/qorSendGoInCommonCopy.h"
#include "ui/copy/qorSendGoInCopyDetail.h"
#include "ui/copy/xpCommonCopy.h"
#include "ui/copy/xpCommonCopyShareData.h"

namespace scenetest {
namespace {

// The copy screen's layer gets its real creator here, so the test drives the true screen. Both
// carriers and the chapter data live in shared singletons, hence teardown clears them before the
// base fixture goes down; left set, they would reach the next test.
class xpCommonCopyRoadTest : public SceneLoaderFixture {
  protected:
    void SetUp() override {
        SceneLoaderFixture::SetUp();
        manager()->getLayerInfo(xpCommonCopy::kName)->setCreateLayerFunc(&qorCreateLayer<xpCommonCopy>);
    }
    void TearDown() override {
        qorSharedData::sharedData()->setCommonCopy(nullptr);
        qorSharedData::sharedData()->setCopyDetail(nullptr);
        xpCommonCopyShareData::sharedXpCommonCopyShareData()->clear();
        SceneLoaderFixture::TearDown();
    }
    static xpCommonCopy* copyScreen() {
        // Null when no such layer is up, which lets one helper serve both waits: first for the
        // screen to appear, then for it to be gone.
        return dynamic_cast<xpCommonCopy*>(qorGameMgr::sharedGameMgr()->getLayer(xpCommonCopy::kName));
    }
};

TEST_F(xpCommonCopyRoadTest, TheEntryAnswerLoadsTheCopyMapEvenWithAnIllusionCarrierHeld) {
    // Both passes share one test body, so the second relies on the clean-up at the end of the
    // loop.
    for (bool illusionHeld : {false, true}) {
        SCOPED_TRACE(illusionHeld);
        ASSERT_NE(enter(), nullptr);
        // Remembered so that the later wait can tell the copy's scene from this one.
        TOVRA::SceneLoader* town = scene();
        if (illusionHeld) {
            qorSendGoInCopyDetail* detail = qorSendGoInCopyDetail::create();
            // Map and tile differ from those in the answer below, so the checks on the role show
            // which carrier was used.
            detail->setMapId(kMapA);
            detail->setDefTilex(1);
            detail->setDefTiley(1);
            qorSharedData::sharedData()->setCopyDetail(detail);
        }
        manager()->pushLayer(xpCommonCopy::kName, 0, false);
        ASSERT_TRUE(framesUntil([] { return copyScreen() != nullptr; }));
        ASSERT_TRUE(sent(107, 2).has_value());

        COMMONCOPY_SendGoInCommonCopy goIn;
        goIn.setMapId(kMapB);
        goIn.setDefTilex(3);
        goIn.setDefTiley(4);
        goIn.setMonsterBytes(records::write(records::Rows{i8(1)} + copyMonsterRows(9001, 3, 5)));
        deliver(goIn);
        ASSERT_NE(qorSharedData::sharedData()->getCommonCopy(), nullptr);
        EXPECT_EQ(qorSharedData::sharedData()->getCommonCopy()->getCopyName(), "");
        // The scene may be null in the middle of the change, so it is tested before being
        // compared.
        ASSERT_TRUE(
            framesUntil([&] { return scene() != nullptr && scene() != town && copyScreen() == nullptr; }));
        ASSERT_TRUE(untilState(3));
        EXPECT_EQ(TOVRA::Role::shareRole()->getMapId(), kMapB);
        // A tile is 64 pixels wide and high: tile (3, 4) puts the role at (192, 256).
        EXPECT_EQ(TOVRA::Role::shareRole()->getPixelX(), 3 * 64);
        EXPECT_EQ(TOVRA::Role::shareRole()->getPixelY(), 4 * 64);
        // The held illusion carrier still decides the copy type, although map and tile came from
        // the common answer in both passes.
        EXPECT_EQ(scene()->getCopyType(), illusionHeld ? 1 : 2);
        qorSharedData::sharedData()->setCommonCopy(nullptr);
        qorSharedData::sharedData()->setCopyDetail(nullptr);
        manager()->popLayerAtOnce("SceneLoader", false);
        frames(2);
    }
}

}  // namespace
}  // namespace scenetest
