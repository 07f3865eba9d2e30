// The special-notice queue against the screen manager's world scene.
#include <gtest/gtest.h>

#include "qor/base/qorSharedData.h"
#include "qor/shell/ShellFixture.h"
#include "qor/speAction/qorSpeNotify.h"

// Checks that a notice with show type 1 stays queued while the "SceneLoader" layer is absent or
// hidden, and is handed out once that layer is visible.
class qorSharedDataWorldNoticeTest : public shelltest::ShellFixture {};

TEST_F(qorSharedDataWorldNoticeTest, WorldOnlyNoticeWaitsUntilTheWorldSceneIsShown) {
    qorSharedData data;
    qorSpeNotify* worldOnly = qorSpeNotify::create();
    worldOnly->setShowType(1);
    data.pushNotifyMsg(worldOnly);
    // A null pop must leave the notice queued: the same pointer is expected at the end.
    EXPECT_EQ(data.popNotifyMsg(), nullptr);
    engine::Layer* world = open("SceneLoader");
    ASSERT_NE(world, nullptr);
    manager()->setLayerVisable("SceneLoader", false);
    EXPECT_EQ(data.popNotifyMsg(), nullptr);
    manager()->setLayerVisable("SceneLoader", true);
    EXPECT_EQ(data.popNotifyMsg(), worldOnly);
    EXPECT_EQ(data.getNotifyMsgCount(), 0u);
}
