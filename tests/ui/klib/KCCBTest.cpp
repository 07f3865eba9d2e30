// Effect files read under a root folder, their timelines run by index and by name.
#include <gtest/gtest.h>

#include "engine/effects/AnimationManager.h"
#include "engine/effects/EffectReader.h"
#include "ui/klib/KCCB.h"
#include "ui/klib/KScrollFixture.h"

namespace {

class KCCBTest : public klibtest::KScrollFixture {
  protected:
    // The first child of the root is what the timelines move. at() throws when the root has no
    // children.
    engine::Node* dot(engine::Node* root) { return root->getChildren().at(0); }
};

}  // namespace

TEST_F(KCCBTest, ReadsUnderTheRootWithASlashAddedAndGivesNullForMissingFiles) {
    // A root other than the one passed in: the reader must find the file under "ccb" and then put
    // this value back.
    engine::EffectReader::setRootPath("elsewhere");
    engine::Node* node = KCCB::createNodeWithCCBIFile("ccb", "klib_two_timelines.ccbi");
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(engine::EffectReader::getRootPath(), "elsewhere");
    // The play functions take the manager from the node's user object, so replacing that object
    // would cut the node off from its timelines.
    ASSERT_NE(dynamic_cast<engine::AnimationManager*>(node->getUserObject()), nullptr);
    EXPECT_EQ(node->getChildren().size(), 1u);
    EXPECT_NE(KCCB::createNodeWithCCBIFile("ccb/", "klib_two_timelines.ccbi"), nullptr);
    EXPECT_EQ(KCCB::createNodeWithCCBIFile("ccb", "missing.ccbi"), nullptr);
    EXPECT_EQ(KCCB::createNodeWithCCBIFile("ccb", ""), nullptr);
    EXPECT_EQ(KCCB::createNodeWithCCBIFile("ui", "klib_two_timelines.ccbi"), nullptr);
    // The root path is shared by the whole program, so it is emptied again for the tests that
    // follow.
    engine::EffectReader::setRootPath("");
}

TEST_F(KCCBTest, TimelinesRunByIndexAndByNameAndBadOnesDoNothing) {
    engine::Node* node = KCCB::createNodeWithCCBIFile("ccb", "klib_two_timelines.ccbi");
    ASSERT_NE(node, nullptr);
    scene()->addChild(node);
    auto* manager = static_cast<engine::AnimationManager*>(node->getUserObject());

    // The file has two timelines, so -1 and 2 lie just outside the valid 0 and 1. Names are
    // compared with their letter case, so "Up" does not match "up".
    for (int bad : {-1, 2}) KCCB::playCCBNodeTimelineByIndex(node, bad);
    KCCB::playCCBNodeTimelineByName(node, "Up");
    KCCB::playCCBNodeTimelineByName(node, nullptr);
    KCCB::playCCBNodeTimelineByIndex(nullptr, 0);
    KCCB::playCCBNodeTimelineByIndex(engine::Node::create(), 0);
    EXPECT_EQ(manager->getRunningTimelineName(), "");

    KCCB::playCCBNodeTimelineByIndex(node, 1);
    EXPECT_EQ(manager->getRunningTimelineName(), "up");
    // Thirty frames bring the dot to the end of its timeline.
    frames(30);
    EXPECT_NEAR(dot(node)->getPositionY(), 60, 0.01);
    KCCB::playCCBNodeTimelineByName(node, "right");
    EXPECT_EQ(manager->getRunningTimelineName(), "right");
    frames(30);
    EXPECT_NEAR(dot(node)->getPositionX(), 100, 0.01);
    // Index 0 is "right", so index and name reach the same timeline.
    KCCB::playCCBNodeTimelineByIndex(node, 0);
    EXPECT_EQ(manager->getRunningTimelineName(), "right");
}
