// The bad-network notice: its parts and the OK button that closes it alone.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/label/TtfLabel.h"
#include "engine/render/Renderer.h"
#include "qor/base/NoticeFixture.h"
#include "scene/qorAppErrorLayer.h"
#include "ui/base/qorUiButton.h"

namespace {

// Adds nothing to the notice fixture; it gives the test here a suite name of its own.
class AppErrorLayerTest : public noticetest::NoticeFixture {};

}  // namespace

TEST_F(AppErrorLayerTest, OkRemovesTheNoticeAndNothingElse) {
    engine::Node* host = engine::Node::create();
    engine::Node* neighbour = engine::Node::create();
    // The neighbour shares the notice's parent, so a close that removed too much would show in the
    // host's children.
    host->addChild(neighbour);
    qorAppErrorLayer* notice = qorAppErrorLayer::create();
    ASSERT_NE(notice, nullptr);
    notice->setPosition(engine::Point(480, 320));
    host->addChild(notice);
    scene()->addChild(host);
    EXPECT_TRUE(notice->isTouchEnabled());
    EXPECT_FALSE(notice->isTouchClaimed());

    qorUiButton* ok = nullptr;
    engine::TtfLabel* text = nullptr;
    // The parts are found by their type among the direct children; with two of one type the last
    // would be taken.
    for (engine::Node* child : notice->getChildren()) {
        if (auto* b = dynamic_cast<qorUiButton*>(child)) ok = b;
        if (auto* t = dynamic_cast<engine::TtfLabel*>(child)) text = t;
    }
    ASSERT_NE(ok, nullptr);
    ASSERT_NE(text, nullptr);
    // Relative to the notice at (480, 320), which puts the button at (480, 280), where the second
    // tap lands.
    EXPECT_TRUE(ok->getPosition().equals(engine::Point(0, -40)));
    EXPECT_EQ(std::string(text->getString()), "你的网络实在太差了");

    engine::Renderer::instance().installIntoDirector();
    frames(1);
    // The picture is written only when the variable is set, and no check depends on it.
    if (const char* dir = std::getenv("WIDGET_PICTURE_DIR")) {
        director()->frame().savePng(std::string(dir) + "/app_error_layer.png");
    }

    tap(480, 320);  // the text, not the button
    frames(1);
    // The notice and its neighbour must both still be there before the button is tried.
    ASSERT_EQ(host->getChildrenCount(), 2u);
    tap(480, 280);
    frames(1);
    EXPECT_EQ(host->getChildrenCount(), 1u);
    EXPECT_EQ(neighbour->getParent(), host);
    EXPECT_EQ(host->getParent(), scene());
}
